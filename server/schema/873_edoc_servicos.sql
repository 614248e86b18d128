-- The manager's side services: voided NF-e, NFS-e and CT-e number ranges, the RPS series of
-- each company, the carriers that issue CT-e, and the cargo insurance of a CT-e with its
-- insurers (the endorsement client reads the CT-e's XML and the insurer's web-service login).

-- Voided NF-e and NFS-e ranges, one row per range the document server voided.
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_inutilizacao_nfe;
CREATE TABLE IF NOT EXISTS norva_mat.inutilizacao_nfe (
  id_inutilizacao_nfe numeric(10) NOT NULL CONSTRAINT pk_inutilizacao_nfe PRIMARY KEY
);
ALTER TABLE norva_mat.inutilizacao_nfe
  ADD COLUMN IF NOT EXISTS serie varchar(5),
  ADD COLUMN IF NOT EXISTS numero_inicial numeric(10),
  ADD COLUMN IF NOT EXISTS numero_final numeric(10),
  ADD COLUMN IF NOT EXISTS motivo varchar(500),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS numero_protocolo varchar(60),
  ADD COLUMN IF NOT EXISTS indicador_operacao numeric(1);           -- 0 entrada, 1 saída
CREATE INDEX IF NOT EXISTS inutilizacao_nfe_empresa ON norva_mat.inutilizacao_nfe (codigo_empresa, data_criacao);

-- Voided CT-e ranges of one emitter (a carrier entity of the firm).
CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_cte_inutilizacao;
CREATE TABLE IF NOT EXISTS norva_fis.cte_inutilizacao (
  id_cte_inutilizacao numeric(10) NOT NULL CONSTRAINT pk_cte_inutilizacao PRIMARY KEY
);
ALTER TABLE norva_fis.cte_inutilizacao
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS numero_inicial numeric(10),
  ADD COLUMN IF NOT EXISTS numero_final numeric(10),
  ADD COLUMN IF NOT EXISTS motivo varchar(500),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),              -- NULL: no carrier of the company's own
  ADD COLUMN IF NOT EXISTS numero_protocolo varchar(60),
  ADD COLUMN IF NOT EXISTS id_entidade_emit numeric(10);
CREATE INDEX IF NOT EXISTS cte_inutilizacao_emitente ON norva_fis.cte_inutilizacao (id_entidade_emit, data_criacao);

-- The RPS series of the company's service notes; carriers that issue transport documents.
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS serie_nfse varchar(5);
ALTER TABLE norva_ven.transportadora ADD COLUMN IF NOT EXISTS gerar_conhecimento_transporte numeric(1);
CREATE INDEX IF NOT EXISTS transportadora_entidade ON norva_ven.transportadora (id_entidade);
CREATE INDEX IF NOT EXISTS entidade_codigo_entidade ON norva_ven.entidade (codigo_entidade);

-- The CT-e's kind (0 normal), its XML and its cancellation's XML.
ALTER TABLE norva_fis.cte
  ADD COLUMN IF NOT EXISTS tipo_cte numeric(1),
  ADD COLUMN IF NOT EXISTS arquivo_cte text,
  ADD COLUMN IF NOT EXISTS xml_cancelamento text;

-- Insurers and the insurance rows of a CT-e. The web-service password is a setting the
-- insurer gave; it is sent to the insurer's service only.
CREATE TABLE IF NOT EXISTS norva_fis.seguradora (
  id_seguradora numeric(10) NOT NULL CONSTRAINT pk_seguradora PRIMARY KEY
);
ALTER TABLE norva_fis.seguradora
  ADD COLUMN IF NOT EXISTS nome varchar(100),
  ADD COLUMN IF NOT EXISTS utiliza_web_service numeric(1),          -- 1 = endorsements through the web service
  ADD COLUMN IF NOT EXISTS codigo_atm varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_web_service varchar(60),
  ADD COLUMN IF NOT EXISTS senha_web_service varchar(60);
CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_cte_seguro;
CREATE TABLE IF NOT EXISTS norva_fis.cte_seguro (
  id_cte_seguro numeric(10) NOT NULL CONSTRAINT pk_cte_seguro PRIMARY KEY
);
ALTER TABLE norva_fis.cte_seguro
  ADD COLUMN IF NOT EXISTS id_cte numeric(10),
  ADD COLUMN IF NOT EXISTS id_seguradora numeric(10),
  ADD COLUMN IF NOT EXISTS responsavel_seguro numeric(1),          -- 4 = the carrier's own
  ADD COLUMN IF NOT EXISTS situacao_averbacao varchar(1);           -- P pending (NULL too), A endorsed, C cancelled
CREATE INDEX IF NOT EXISTS cte_seguro_cte ON norva_fis.cte_seguro (id_cte);

-- Point of sale: the PDV with its SAT service, the company's SAT parameters, the CF-e SAT
-- coupon and its buyer (a customer, or a rural property) with their CEP and city.
CREATE TABLE IF NOT EXISTS norva_pdv.pdv (
  sequencial_pdv numeric(10) NOT NULL CONSTRAINT pk_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.pdv
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS numero_pdv numeric(3),
  ADD COLUMN IF NOT EXISTS sat_ip varchar(60),
  ADD COLUMN IF NOT EXISTS sat_porta numeric(5),
  ADD COLUMN IF NOT EXISTS sat_serie varchar(10),
  ADD COLUMN IF NOT EXISTS sat_versao varchar(10),
  ADD COLUMN IF NOT EXISTS sat_id_modelo_documento numeric(10),
  ADD COLUMN IF NOT EXISTS sat_sign_ac varchar(400),
  ADD COLUMN IF NOT EXISTS nfce_impressora varchar(100),
  ADD COLUMN IF NOT EXISTS forma_impressao varchar(1);           -- E printer, else PDF
CREATE TABLE IF NOT EXISTS norva_pdv.parametros (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametros_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.parametros
  ADD COLUMN IF NOT EXISTS sat_delimitador varchar(1),
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfce numeric(1); -- 1 production, 2 test
CREATE TABLE IF NOT EXISTS norva_pdv.parametro_empresa (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametro_empresa_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.parametro_empresa
  ADD COLUMN IF NOT EXISTS cnpj_software_house varchar(14),
  ADD COLUMN IF NOT EXISTS tipo_emissao_nfce numeric(1);
CREATE TABLE IF NOT EXISTS norva_pdv.cidade (
  id_cidade numeric(10) NOT NULL CONSTRAINT pk_cidade_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.cidade
  ADD COLUMN IF NOT EXISTS nome varchar(100),
  ADD COLUMN IF NOT EXISTS uf varchar(2);
CREATE TABLE IF NOT EXISTS norva_pdv.cep (
  codigo_cep varchar(8) NOT NULL CONSTRAINT pk_cep_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.cep ADD COLUMN IF NOT EXISTS id_cidade numeric(10);
CREATE TABLE IF NOT EXISTS norva_pdv.cliente (
  codigo_cliente numeric(10) NOT NULL CONSTRAINT pk_cliente_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.cliente
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero varchar(10),
  ADD COLUMN IF NOT EXISTS bairro varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_cep varchar(8);
CREATE TABLE IF NOT EXISTS norva_pdv.propriedade_rural (
  id_propriedade_rural numeric(10) NOT NULL CONSTRAINT pk_propriedade_rural_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.propriedade_rural
  ADD COLUMN IF NOT EXISTS cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero varchar(10),
  ADD COLUMN IF NOT EXISTS bairro varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_cep varchar(8);
CREATE SEQUENCE IF NOT EXISTS norva_pdv.sq_cupom;
CREATE TABLE IF NOT EXISTS norva_pdv.cupom (
  id_cupom numeric(10) NOT NULL CONSTRAINT pk_cupom PRIMARY KEY
);
ALTER TABLE norva_pdv.cupom
  ADD COLUMN IF NOT EXISTS sequencial_pdv numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS numero_cupom numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(10),
  ADD COLUMN IF NOT EXISTS cpf varchar(14),
  ADD COLUMN IF NOT EXISTS criacao_user varchar(30),
  ADD COLUMN IF NOT EXISTS txt2 text,
  ADD COLUMN IF NOT EXISTS situacao varchar(1),
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44),
  ADD COLUMN IF NOT EXISTS numero_documento numeric(10),
  ADD COLUMN IF NOT EXISTS serie_nfe varchar(10),
  ADD COLUMN IF NOT EXISTS data_autorizacao timestamp(0);
CREATE INDEX IF NOT EXISTS cupom_pdv ON norva_pdv.cupom (sequencial_pdv);

-- The coupon's items with their products and fiscal classification, its receipts by payment
-- method and the TEF operations of a card receipt; the coupon's tax estimate and change.
ALTER TABLE norva_pdv.cupom
  ADD COLUMN IF NOT EXISTS valor_aproximado_tributos numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total_tributos numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_troco numeric(15,2);
CREATE TABLE IF NOT EXISTS norva_pdv.ncm (
  id_ncm numeric(10) NOT NULL CONSTRAINT pk_ncm_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.ncm ADD COLUMN IF NOT EXISTS codigo varchar(10);           -- with dots, as registered
CREATE TABLE IF NOT EXISTS norva_pdv.cest (
  id_cest numeric(10) NOT NULL CONSTRAINT pk_cest_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.cest ADD COLUMN IF NOT EXISTS codigo varchar(9);
CREATE TABLE IF NOT EXISTS norva_pdv.produto (
  codigo_produto numeric(10) NOT NULL CONSTRAINT pk_produto_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.produto
  ADD COLUMN IF NOT EXISTS descricao varchar(120),
  ADD COLUMN IF NOT EXISTS unidade varchar(6),
  ADD COLUMN IF NOT EXISTS id_ncm numeric(10),
  ADD COLUMN IF NOT EXISTS id_cest numeric(10);
CREATE TABLE IF NOT EXISTS norva_pdv.cupom_item (
  id_cupom numeric(10) NOT NULL,
  sequencial_ins numeric(5) NOT NULL,
  CONSTRAINT pk_cupom_item PRIMARY KEY (id_cupom, sequencial_ins)
);
ALTER TABLE norva_pdv.cupom_item
  ADD COLUMN IF NOT EXISTS codigo_produto numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_desconto numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_desconto_rateado numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_acrescimo numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_acrescimo_rateado numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_aproximado_tributos numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total_tributos numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(5),
  ADD COLUMN IF NOT EXISTS origem numeric(1),
  ADD COLUMN IF NOT EXISTS icms_cst varchar(3),
  ADD COLUMN IF NOT EXISTS icms_aliquota numeric(7,2),
  ADD COLUMN IF NOT EXISTS pis_cst varchar(2),
  ADD COLUMN IF NOT EXISTS pis_base numeric(15,2),
  ADD COLUMN IF NOT EXISTS pis_aliquota numeric(9,4),
  ADD COLUMN IF NOT EXISTS pis_valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS cofins_cst varchar(2),
  ADD COLUMN IF NOT EXISTS cofins_base numeric(15,2),
  ADD COLUMN IF NOT EXISTS cofins_aliquota numeric(9,4),
  ADD COLUMN IF NOT EXISTS cofins_valor numeric(15,2);
CREATE TABLE IF NOT EXISTS norva_pdv.forma_pagamento (
  id_forma_pagamento numeric(10) NOT NULL CONSTRAINT pk_forma_pagamento_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.forma_pagamento
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_forma_pgto_sefaz varchar(2);           -- 01 cash
CREATE TABLE IF NOT EXISTS norva_pdv.cupom_recebimento (
  id_cupom_recebimento numeric(10) NOT NULL CONSTRAINT pk_cupom_recebimento PRIMARY KEY
);
ALTER TABLE norva_pdv.cupom_recebimento
  ADD COLUMN IF NOT EXISTS id_cupom numeric(10),
  ADD COLUMN IF NOT EXISTS id_forma_pagamento numeric(10),
  ADD COLUMN IF NOT EXISTS origem varchar(1),                             -- T TEF, M (or empty) manual
  ADD COLUMN IF NOT EXISTS valor_recebido numeric(15,2);
CREATE INDEX IF NOT EXISTS cupom_recebimento_cupom ON norva_pdv.cupom_recebimento (id_cupom);
CREATE TABLE IF NOT EXISTS norva_pdv.tef_operacao (
  id_tef_operacao numeric(10) NOT NULL CONSTRAINT pk_tef_operacao PRIMARY KEY
);
ALTER TABLE norva_pdv.tef_operacao
  ADD COLUMN IF NOT EXISTS id_cupom_recebimento numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_operacao varchar(3);                      -- CRT sale, CNC cancelled
CREATE INDEX IF NOT EXISTS tef_operacao_recebimento ON norva_pdv.tef_operacao (id_cupom_recebimento);
