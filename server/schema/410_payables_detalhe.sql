-- The payable title's detail form: what its tabs read besides the title (payment history
-- with invoice payments, workflow and reversals, conversions, advances, cancellations,
-- attachments), the rights and parameters of its checks, and the neighbours its queries
-- join. Tables other areas share are created with their key only and grow column by column.

CREATE SCHEMA IF NOT EXISTS norva_ger;
CREATE SCHEMA IF NOT EXISTS norva_pec;

-- Settings, rights and parameters ------------------------------------------------------------
ALTER TABLE norva.config_norva
  ADD COLUMN IF NOT EXISTS mascara_cnpj varchar(30),                -- edit mask of a CNPJ
  ADD COLUMN IF NOT EXISTS mascara_cpf varchar(30);

ALTER TABLE norva_rh.funcionario
  ADD COLUMN IF NOT EXISTS alterar_distribuicao numeric(1),        -- 0 = not on approved or seen titles
  ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1),  -- 0 or empty = no allocation changes
  ADD COLUMN IF NOT EXISTS permite_excluir_ocorrencia numeric(1);

ALTER TABLE norva_fin.parametros
  ADD COLUMN IF NOT EXISTS id_parametro numeric(10),
  ADD COLUMN IF NOT EXISTS dias_minimo_vencimento numeric(5),      -- days between issue and due date
  ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar numeric(5),
  ADD COLUMN IF NOT EXISTS ocorrencia_adiantamento numeric(10);    -- occurrence that compensates an advance

CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_parametros_empenho;
CREATE TABLE IF NOT EXISTS norva_fin.parametros_empenho (
  id_parametros_empenho numeric(10) NOT NULL CONSTRAINT pk_parametros_empenho PRIMARY KEY
);
ALTER TABLE norva_fin.parametros_empenho
  ADD COLUMN IF NOT EXISTS id_parametro numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),
  ADD COLUMN IF NOT EXISTS dias_minimo_vencimento numeric(5);

CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_parametro_local_cobranca;
CREATE TABLE IF NOT EXISTS norva_fin.parametro_local_cobranca (
  id_parametro_local_cobranca numeric(10) NOT NULL CONSTRAINT pk_parametro_local_cobranca PRIMARY KEY
);
ALTER TABLE norva_fin.parametro_local_cobranca
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local numeric(4),
  ADD COLUMN IF NOT EXISTS usuario varchar(30);

CREATE TABLE IF NOT EXISTS norva_fis.historico (
  id_historico numeric(10) NOT NULL CONSTRAINT pk_historico PRIMARY KEY
);
ALTER TABLE norva_fis.historico
  ADD COLUMN IF NOT EXISTS codigo_historico numeric(10),
  ADD COLUMN IF NOT EXISTS descricao varchar(200);

CREATE TABLE IF NOT EXISTS norva_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss numeric(10) NOT NULL CONSTRAINT pk_parametro_pagamento_inss PRIMARY KEY
);
ALTER TABLE norva_rh.parametro_pagamento_inss
  ADD COLUMN IF NOT EXISTS codigo_parametro varchar(20),
  ADD COLUMN IF NOT EXISTS descricao varchar(4000);

-- Neighbours the queries join -----------------------------------------------------------------
ALTER TABLE norva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS descricao varchar(100);
ALTER TABLE norva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS data_emissao date,
  ADD COLUMN IF NOT EXISTS origem varchar(1);
ALTER TABLE norva_mat.fornecedor
  ADD COLUMN IF NOT EXISTS tipo_conta varchar(5),
  ADD COLUMN IF NOT EXISTS tipo_chave varchar(5),
  ADD COLUMN IF NOT EXISTS chave_pix varchar(100);
ALTER TABLE norva_fin.conta_corrente_entidade
  ADD COLUMN IF NOT EXISTS ativa numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido varchar(1);
ALTER TABLE norva_fin.banco ADD COLUMN IF NOT EXISTS leiaute_pagfor varchar(20);
ALTER TABLE norva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS linha_digitavel_boleto varchar(60);
ALTER TABLE norva_fin.item_pagamento_eletronico
  ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10),
  ADD COLUMN IF NOT EXISTS retorno varchar(1);                     -- E sent, O ok, R rejected, F finished
ALTER TABLE norva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_baixa date,
  ADD COLUMN IF NOT EXISTS sequencial_titulo_adiantamento numeric(10);  -- the supplier advance it reimburses

-- Payment history -------------------------------------------------------------------------------
ALTER TABLE norva_fin.pagamento_titulo
  ADD COLUMN IF NOT EXISTS moeda_pagamento numeric(5),
  ADD COLUMN IF NOT EXISTS valor_abatimento numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_bruto numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_cotacao numeric(18,8),
  ADD COLUMN IF NOT EXISTS observacao varchar(4000),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10);
ALTER TABLE norva_fin.pagamento_fatura
  ADD COLUMN IF NOT EXISTS valor_abatimento numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_bruto numeric(15,2),
  ADD COLUMN IF NOT EXISTS observacao varchar(4000),
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);
ALTER TABLE norva_fin.estorno_pagamento
  ADD COLUMN IF NOT EXISTS sequencial_movimento numeric(10);       -- the movement the reversal made

CREATE SEQUENCE IF NOT EXISTS norva_ger.sq_pagamento_fatura_wf;
CREATE TABLE IF NOT EXISTS norva_ger.pagamento_fatura_wf (
  id_pagamento_fatura_wf numeric(10) NOT NULL CONSTRAINT pk_pagamento_fatura_wf PRIMARY KEY
);
ALTER TABLE norva_ger.pagamento_fatura_wf
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(5),
  ADD COLUMN IF NOT EXISTS data_pagamento date,
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_juros numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_multa numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_desconto numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_abatimento numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_bruto numeric(15,2),
  ADD COLUMN IF NOT EXISTS observacao varchar(4000),
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS situacao varchar(1);                    -- P pending approval

CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_nota_devolucao_abatimento;
CREATE TABLE IF NOT EXISTS norva_mat.nota_devolucao_abatimento (
  id_nota_devolucao_abatimento numeric(10) NOT NULL CONSTRAINT pk_nota_devolucao_abatimento PRIMARY KEY
);
ALTER TABLE norva_mat.nota_devolucao_abatimento
  ADD COLUMN IF NOT EXISTS id_pagamento_fatura numeric(10),
  ADD COLUMN IF NOT EXISTS numero_nota_devolucao numeric(10);

-- Advances, conversions and cancellations -------------------------------------------------------
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_pagamento_tit_com_adiantamento;
CREATE TABLE IF NOT EXISTS norva_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiantamento numeric(10) NOT NULL CONSTRAINT pk_pagamento_tit_com_adiantamento PRIMARY KEY
);
ALTER TABLE norva_fin.pagamento_tit_com_adiantamento
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),         -- the title paid
  ADD COLUMN IF NOT EXISTS sequencial_titulo_adiantamento numeric(10),  -- the advance that paid it
  ADD COLUMN IF NOT EXISTS valor_pago numeric(15,2);

CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_adiantamento_viagem;
CREATE TABLE IF NOT EXISTS norva_ven.adiantamento_viagem (
  id_adiantamento_viagem numeric(10) NOT NULL CONSTRAINT pk_adiantamento_viagem PRIMARY KEY
);
ALTER TABLE norva_ven.adiantamento_viagem ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10);

CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_conversao_titulo_pagar;
CREATE TABLE IF NOT EXISTS norva_fin.conversao_titulo_pagar (
  sequencial_conversao numeric(10) NOT NULL CONSTRAINT pk_conversao_titulo_pagar PRIMARY KEY
);
ALTER TABLE norva_fin.conversao_titulo_pagar
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS data date,
  ADD COLUMN IF NOT EXISTS valor numeric(15,2);
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_item_conversao_pagar;
CREATE TABLE IF NOT EXISTS norva_fin.item_conversao_pagar (
  id_item_conversao_pagar numeric(10) NOT NULL CONSTRAINT pk_item_conversao_pagar PRIMARY KEY
);
ALTER TABLE norva_fin.item_conversao_pagar
  ADD COLUMN IF NOT EXISTS sequencial_conversao numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_origem numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_destino numeric(10),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2);

CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_historico_cancelamento_pagfor;
CREATE TABLE IF NOT EXISTS norva_fin.historico_cancelamento_pagfor (
  id_historico_cancelamento_pagfor numeric(10) NOT NULL CONSTRAINT pk_historico_cancelamento_pagfor PRIMARY KEY
);
ALTER TABLE norva_fin.historico_cancelamento_pagfor
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10),
  ADD COLUMN IF NOT EXISTS numero_pagamento numeric(10),
  ADD COLUMN IF NOT EXISTS data_pagamento date,
  ADD COLUMN IF NOT EXISTS retorno varchar(1),
  ADD COLUMN IF NOT EXISTS data_baixa date,
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento timestamp(0);

CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_historico_cancelamento_liquida;
CREATE TABLE IF NOT EXISTS norva_fin.historico_cancelamento_liquida (
  id_historico_cancelamento_liquida numeric(10) NOT NULL CONSTRAINT pk_historico_cancelamento_liquida PRIMARY KEY
);
ALTER TABLE norva_fin.historico_cancelamento_liquida
  ADD COLUMN IF NOT EXISTS tipo varchar(1),                        -- P payable, R receivable
  ADD COLUMN IF NOT EXISTS sequencial_titulo numeric(10),
  ADD COLUMN IF NOT EXISTS data date,
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);

-- Livestock settlements paid by titles ----------------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_pec.acerto (
  id_acerto numeric(10) NOT NULL CONSTRAINT pk_acerto PRIMARY KEY
);
ALTER TABLE norva_pec.acerto
  ADD COLUMN IF NOT EXISTS valor_adiantamento numeric(15,2),
  ADD COLUMN IF NOT EXISTS ordem_compra_gado numeric(10),
  ADD COLUMN IF NOT EXISTS data_ordem_compra_gado date;
CREATE TABLE IF NOT EXISTS norva_pec.acerto_nota_fiscal (
  id_acerto_nota_fiscal numeric(10) NOT NULL CONSTRAINT pk_acerto_nota_fiscal PRIMARY KEY
);
ALTER TABLE norva_pec.acerto_nota_fiscal
  ADD COLUMN IF NOT EXISTS id_acerto numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);
CREATE TABLE IF NOT EXISTS norva_pec.acerto_forma_pagamento (
  id_acerto_forma_pagamento numeric(10) NOT NULL CONSTRAINT pk_acerto_forma_pagamento PRIMARY KEY
);
ALTER TABLE norva_pec.acerto_forma_pagamento
  ADD COLUMN IF NOT EXISTS id_acerto numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10);

-- Occurrences and attachments -------------------------------------------------------------------
ALTER TABLE norva_fin.historico_ocorrencia
  ADD COLUMN IF NOT EXISTS valor_anterior varchar(200);            -- what a title-updating occurrence replaced

CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_titulo_pagar_anexos;
CREATE TABLE IF NOT EXISTS norva_fin.titulo_pagar_anexos (
  id_titulo_pagar_anexos numeric(10) NOT NULL CONSTRAINT pk_titulo_pagar_anexos PRIMARY KEY
);
ALTER TABLE norva_fin.titulo_pagar_anexos
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS descricao varchar(200),
  ADD COLUMN IF NOT EXISTS nome_arquivo varchar(500),
  ADD COLUMN IF NOT EXISTS arquivo bytea,
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);
CREATE INDEX IF NOT EXISTS titulo_pagar_anexos_titulo ON norva_fin.titulo_pagar_anexos (sequencial_titulo_pagar);

-- Commitments, cost objects and accounts of the cost allocation ---------------------------------
ALTER TABLE norva_ger.empenho
  ADD COLUMN IF NOT EXISTS ativo numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_empenho_financeiro numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_grupo_empenho numeric(10);
ALTER TABLE norva_ger.objeto_custo ADD COLUMN IF NOT EXISTS ativo numeric(1);
CREATE TABLE IF NOT EXISTS norva_ger.grupo_empenho (
  codigo_grupo_empenho numeric(10) NOT NULL CONSTRAINT pk_grupo_empenho PRIMARY KEY
);
ALTER TABLE norva_ger.grupo_empenho
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS tipo varchar(1);                        -- D expenses, I non-operating
CREATE TABLE IF NOT EXISTS norva_ger.empenho_conta (
  codigo_empenho      numeric(10) NOT NULL,
  codigo_objeto_custo numeric(10) NOT NULL,
  codigo_empresa      numeric(4) NOT NULL,
  CONSTRAINT pk_empenho_conta PRIMARY KEY (codigo_empenho, codigo_objeto_custo, codigo_empresa)
);
CREATE TABLE IF NOT EXISTS norva_ger.objeto_custo_funcionario (
  codigo_objeto_custo numeric(10) NOT NULL,
  codigo_funcionario  numeric(10) NOT NULL,
  CONSTRAINT pk_objeto_custo_funcionario PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);
ALTER TABLE norva_fis.conta_contabil ADD COLUMN IF NOT EXISTS possui_centro_custo numeric(1);
-- The cost objects of an account, and the branches of a company (codigo_filial).
CREATE TABLE IF NOT EXISTS norva_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric(10) NOT NULL,
  codigo_objeto_custo   numeric(10) NOT NULL,
  CONSTRAINT pk_conta_contabil_objeto_custo PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);
CREATE TABLE IF NOT EXISTS norva_fis.filial (
  codigo_empresa numeric(4) NOT NULL,
  codigo_filial  numeric(4) NOT NULL,
  CONSTRAINT pk_filial PRIMARY KEY (codigo_empresa, codigo_filial)
);

-- Contracts and enrolments the origin lookups list ------------------------------------------------
ALTER TABLE norva_fin.contrato
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS data_emissao date,
  ADD COLUMN IF NOT EXISTS data_vencimento date,
  ADD COLUMN IF NOT EXISTS valor numeric(15,2);
ALTER TABLE norva_fin.tipo_contrato ADD COLUMN IF NOT EXISTS codigo_fornecedor_tit numeric(10);
CREATE TABLE IF NOT EXISTS norva_acad.pessoa (
  codigo_pessoa numeric(10) NOT NULL CONSTRAINT pk_pessoa PRIMARY KEY
);
ALTER TABLE norva_acad.pessoa ADD COLUMN IF NOT EXISTS nome varchar(100);
ALTER TABLE norva_acad.matricula
  ADD COLUMN IF NOT EXISTS numero_matricula numeric(10),
  ADD COLUMN IF NOT EXISTS ano numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_pessoa numeric(10),
  ADD COLUMN IF NOT EXISTS situacao varchar(20);

CREATE TABLE IF NOT EXISTS norva_fin.ocorrencia_logistica (
  id_ocorrencia_logistica numeric(10) NOT NULL,
  id_historico_ocorrencia numeric(10) NOT NULL,
  CONSTRAINT pk_ocorrencia_logistica PRIMARY KEY (id_ocorrencia_logistica, id_historico_ocorrencia)
);

CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_nota_entrada_anexos;
CREATE TABLE IF NOT EXISTS norva_mat.nota_entrada_anexos (
  id_nota_entrada_anexos numeric(10) NOT NULL CONSTRAINT pk_nota_entrada_anexos PRIMARY KEY
);
ALTER TABLE norva_mat.nota_entrada_anexos
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS descricao varchar(250),
  ADD COLUMN IF NOT EXISTS nome_arquivo varchar(500),
  ADD COLUMN IF NOT EXISTS arquivo bytea;

ALTER TABLE norva_fin.custo_titulo_pagar ADD COLUMN IF NOT EXISTS observacao varchar(500);
