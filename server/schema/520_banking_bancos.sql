-- Banking: the bank register (identity, electronic-payment files, cheque layout), the
-- mapping of statement texts to bank histories and the financial products of each bank.

ALTER TABLE norva_fin.banco
  ADD COLUMN IF NOT EXISTS home_page varchar(200),
  ADD COLUMN IF NOT EXISTS banco_correspondente numeric(1),
  ADD COLUMN IF NOT EXISTS retorno_pagamento_eletronico varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_ispb varchar(8),
  ADD COLUMN IF NOT EXISTS versao_leiaute_arquivo_pagfor varchar(3),
  ADD COLUMN IF NOT EXISTS densidade_gravacao_pagfor varchar(5),
  ADD COLUMN IF NOT EXISTS numero_inicial_remessa_pagfor numeric(5),
  ADD COLUMN IF NOT EXISTS quantidade_linhas numeric(5),
  ADD COLUMN IF NOT EXISTS largura numeric(5),
  ADD COLUMN IF NOT EXISTS digito_impressora_cheque varchar(5),
  ADD COLUMN IF NOT EXISTS quantidade_cheques numeric(5),
  ADD COLUMN IF NOT EXISTS linha_valor numeric(5), ADD COLUMN IF NOT EXISTS coluna_valor numeric(5),
  ADD COLUMN IF NOT EXISTS linha_extenso1 numeric(5), ADD COLUMN IF NOT EXISTS coluna_extenso1 numeric(5),
  ADD COLUMN IF NOT EXISTS linha_extenso2 numeric(5), ADD COLUMN IF NOT EXISTS coluna_extenso2 numeric(5),
  ADD COLUMN IF NOT EXISTS linha_nominal numeric(5), ADD COLUMN IF NOT EXISTS coluna_nominal numeric(5),
  ADD COLUMN IF NOT EXISTS linha_data numeric(5), ADD COLUMN IF NOT EXISTS coluna_data numeric(5),
  ADD COLUMN IF NOT EXISTS linha_ano numeric(5), ADD COLUMN IF NOT EXISTS coluna_ano numeric(5),
  ADD COLUMN IF NOT EXISTS linha_vencimento numeric(5), ADD COLUMN IF NOT EXISTS coluna_vencimento numeric(5),
  ADD COLUMN IF NOT EXISTS ano_quantidade_casas numeric(1),
  ADD COLUMN IF NOT EXISTS descricao_vencimento varchar(30),
  ADD COLUMN IF NOT EXISTS numero_documento_boleto varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10);

-- An account's agency by key, and the account another account corresponds to.
ALTER TABLE norva_fin.agencia ADD COLUMN IF NOT EXISTS sequencial_agencia numeric(10);
ALTER TABLE norva_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS sequencial_agencia numeric(10),
  ADD COLUMN IF NOT EXISTS seq_conta_correspondente numeric(10);

CREATE TABLE IF NOT EXISTS norva_fin.historico_bancario (
  codigo_historico_bancario numeric(10) NOT NULL CONSTRAINT pk_historico_bancario PRIMARY KEY
);
ALTER TABLE norva_fin.historico_bancario
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_especie_movimento varchar(5);
ALTER TABLE norva_fin.especie_movimento ADD COLUMN IF NOT EXISTS tipo varchar(1);  -- C credit, D debit
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_histor_conciliacao_extrato;
CREATE TABLE IF NOT EXISTS norva_fin.historico_conciliacao_extrato (
  id_histor_conciliacao_extrato numeric(10) NOT NULL CONSTRAINT pk_historico_conciliacao_extrato PRIMARY KEY
);
ALTER TABLE norva_fin.historico_conciliacao_extrato
  ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
  ADD COLUMN IF NOT EXISTS historico_correspondente varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_historico_bancario numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_historico_bancario_deb numeric(10),
  ADD COLUMN IF NOT EXISTS atualiza_extrato numeric(1),
  ADD COLUMN IF NOT EXISTS forma_busca_hist_bancario numeric(1);
CREATE TABLE IF NOT EXISTS norva_fin.produto_financeiro (
  id_produto_financeiro numeric(10) NOT NULL CONSTRAINT pk_produto_financeiro PRIMARY KEY
);
ALTER TABLE norva_fin.produto_financeiro ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_banco_produto_financeiro;
CREATE TABLE IF NOT EXISTS norva_fin.banco_produto_financeiro (
  id_banco_produto_financeiro numeric(10) NOT NULL CONSTRAINT pk_banco_produto_financeiro PRIMARY KEY
);
ALTER TABLE norva_fin.banco_produto_financeiro
  ADD COLUMN IF NOT EXISTS id_produto_financeiro numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_banco numeric(5);
