-- Older goods-receipt screens: the freight letter a note pays, the settlement of the
-- receivables a note compensates, and the account columns the cost distribution reads.
-- Columns of tables other areas own are added only when missing, with the owner's types.

-- CT-e documents and the freight letter of a subcontracted CT-e.
CREATE TABLE IF NOT EXISTS norva_fis.cte (
  id_cte numeric(10) NOT NULL CONSTRAINT pk_cte PRIMARY KEY
);
ALTER TABLE norva_fis.cte
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS numero_cte numeric(10),
  ADD COLUMN IF NOT EXISTS valor_total_servico numeric(15,2);
ALTER TABLE norva_fis.cte_carta_frete
  ADD COLUMN IF NOT EXISTS id_cte numeric(10),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS numero_documento numeric(10),
  ADD COLUMN IF NOT EXISTS valor_subcontratacao numeric(15,2);

-- Receipts of receivables, and the settlement transactions that tie a receivable to the
-- receipts and payables it was settled with.
CREATE TABLE IF NOT EXISTS norva_fin.recebimento_fatura (
  id_recebimento_fatura numeric(10) NOT NULL CONSTRAINT pk_recebimento_fatura PRIMARY KEY
);
ALTER TABLE norva_fin.recebimento_fatura
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric(10),
  ADD COLUMN IF NOT EXISTS data_recebimento date,
  ADD COLUMN IF NOT EXISTS valor_liquido numeric(15,2);
CREATE TABLE IF NOT EXISTS norva_fin.transacao_titulo_receber (
  id_transacao_titulo_receber numeric(10) NOT NULL CONSTRAINT pk_transacao_titulo_receber PRIMARY KEY
);
ALTER TABLE norva_fin.transacao_titulo_receber
  ADD COLUMN IF NOT EXISTS id_transacao numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric(10);
CREATE TABLE IF NOT EXISTS norva_fin.transacao_receber_pagar (
  id_transacao numeric(10) NOT NULL CONSTRAINT pk_transacao_receber_pagar PRIMARY KEY
);
ALTER TABLE norva_fin.transacao_receber_pagar
  ADD COLUMN IF NOT EXISTS data_transacao timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario varchar(30);
CREATE TABLE IF NOT EXISTS norva_fin.transacao_baixas_efetuadas (
  id_transacao_baixas_efetuadas numeric(10) NOT NULL CONSTRAINT pk_transacao_baixas_efetuadas PRIMARY KEY
);
ALTER TABLE norva_fin.transacao_baixas_efetuadas
  ADD COLUMN IF NOT EXISTS id_transacao numeric(10),
  ADD COLUMN IF NOT EXISTS id_recebimento_fatura numeric(10);
-- The settlement transaction a compensation was made in.
ALTER TABLE norva_mat.nota_entrada_compensacao ADD COLUMN IF NOT EXISTS id_transacao numeric(10);

-- Ledger accounts: only active ones take distribution rows.
ALTER TABLE norva_fis.conta_contabil
  ADD COLUMN IF NOT EXISTS ativa numeric(1),
  ADD COLUMN IF NOT EXISTS classificacao varchar(30);

-- The ledger account a commitment implies for a company and cost object, when the
-- commitment names none itself.
ALTER TABLE norva_ger.empenho_conta ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric(10);

-- What the payment protocol prints of the supplier paid.
ALTER TABLE norva_mat.fornecedor
  ADD COLUMN IF NOT EXISTS numero varchar(10),
  ADD COLUMN IF NOT EXISTS bairro varchar(60),
  ADD COLUMN IF NOT EXISTS cep varchar(9),
  ADD COLUMN IF NOT EXISTS nome_vendedor varchar(60);
