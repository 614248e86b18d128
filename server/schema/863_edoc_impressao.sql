-- E-documents printing and notices: the entity's own address shown by the notification
-- composer.
ALTER TABLE norva_ven.entidade ADD COLUMN IF NOT EXISTS e_mail varchar(200);
CREATE INDEX IF NOT EXISTS entidade_email_entidade ON norva_ven.entidade_email (id_entidade);

-- Conventional invoice print layouts: a template per description (unique ignoring case, the
-- template is looked up by it); the categories name the layout their notes print with.
CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_layout_nota_fiscal;
CREATE TABLE IF NOT EXISTS norva_fis.layout_nota_fiscal (
  id_layout_nota_fiscal numeric(10) NOT NULL CONSTRAINT pk_layout_nota_fiscal PRIMARY KEY
);
ALTER TABLE norva_fis.layout_nota_fiscal
  ADD COLUMN IF NOT EXISTS descricao varchar(40),
  ADD COLUMN IF NOT EXISTS layout bytea;                            -- the report template, UTF-8 XML
CREATE UNIQUE INDEX IF NOT EXISTS uk_layout_nota_fiscal_descricao ON norva_fis.layout_nota_fiscal (lower(descricao));
ALTER TABLE norva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS id_layout_nota_fiscal numeric(10);
ALTER TABLE norva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS id_layout_nota_fiscal numeric(10);

-- IVA retention vouchers (5 % and 10 % withheld) of a supplier's paid invoices, and the
-- company's retention parameters.
CREATE TABLE IF NOT EXISTS norva_fis.comprovante_retencao_iva (
  id_relacionamento_retencao_iva numeric(10) NOT NULL CONSTRAINT pk_comprovante_retencao_iva PRIMARY KEY
);
ALTER TABLE norva_fis.comprovante_retencao_iva
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_indice numeric(5),
  ADD COLUMN IF NOT EXISTS numero_comprovante_retencao varchar(20),
  ADD COLUMN IF NOT EXISTS data_pagamento_fatura date,
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_transacao numeric(15,2),
  ADD COLUMN IF NOT EXISTS iva_incluido numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total_transacao numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_retencao5 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_retencao10 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total_retencao numeric(15,2);
CREATE TABLE IF NOT EXISTS norva_fis.parametro_retencao_iva (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametro_retencao_iva PRIMARY KEY
);
ALTER TABLE norva_fis.parametro_retencao_iva
  ADD COLUMN IF NOT EXISTS id_layout_comprovante_retencao numeric(10),
  ADD COLUMN IF NOT EXISTS retencao_aliquota_5 numeric(5,2),
  ADD COLUMN IF NOT EXISTS retencao_aliquota_10 numeric(5,2);
-- The payable titles a voucher withholds on.
ALTER TABLE norva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS id_relacionamento_retencao_iva numeric(10);
CREATE INDEX IF NOT EXISTS titulo_pagar_retencao_iva ON norva_fin.titulo_pagar (id_relacionamento_retencao_iva);

-- Document models: report templates ("R") or word-processor files, in folders of document
-- groups whose users may print them, with the queries that feed them and their parameters.
CREATE TABLE IF NOT EXISTS norva.modelo_documento (
  id_modelo_documento numeric(10) NOT NULL CONSTRAINT pk_modelo_documento PRIMARY KEY
);
ALTER TABLE norva.modelo_documento
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS tipo varchar(10),                         -- R report template, else a word-processor file
  ADD COLUMN IF NOT EXISTS nome_arquivo varchar(260),                -- the file's name, extension included
  ADD COLUMN IF NOT EXISTS modelo bytea,                             -- the template text or the file's bytes
  ADD COLUMN IF NOT EXISTS id_grupo_documento_pasta numeric(10);
CREATE TABLE IF NOT EXISTS norva.grupo_documento_pasta (
  id_grupo_documento_pasta numeric(10) NOT NULL CONSTRAINT pk_grupo_documento_pasta PRIMARY KEY
);
ALTER TABLE norva.grupo_documento_pasta ADD COLUMN IF NOT EXISTS id_grupo_documento numeric(10);
CREATE TABLE IF NOT EXISTS norva.grupo_documento_usuario (
  id_grupo_documento numeric(10) NOT NULL,
  usuario varchar(30) NOT NULL,
  CONSTRAINT pk_grupo_documento_usuario PRIMARY KEY (id_grupo_documento, usuario)
);
CREATE TABLE IF NOT EXISTS norva.modelo_documento_query (
  id_modelo_documento_query numeric(10) NOT NULL CONSTRAINT pk_modelo_documento_query PRIMARY KEY
);
ALTER TABLE norva.modelo_documento_query
  ADD COLUMN IF NOT EXISTS id_modelo_documento numeric(10),
  ADD COLUMN IF NOT EXISTS nome varchar(60),                         -- names its dataset, data source and pipeline
  ADD COLUMN IF NOT EXISTS comando_sql text,
  ADD COLUMN IF NOT EXISTS id_query_master numeric(10),              -- null or 0: a top-level query
  ADD COLUMN IF NOT EXISTS pesquisa numeric(1);                      -- 1 a parameter's lookup query
CREATE INDEX IF NOT EXISTS modelo_documento_query_modelo ON norva.modelo_documento_query (id_modelo_documento);
CREATE TABLE IF NOT EXISTS norva.modelo_documento_parametro (
  id_modelo_documento numeric(10) NOT NULL,
  nome varchar(60) NOT NULL,
  CONSTRAINT pk_modelo_documento_parametro PRIMARY KEY (id_modelo_documento, nome)
);
ALTER TABLE norva.modelo_documento_parametro
  ADD COLUMN IF NOT EXISTS label varchar(60),
  ADD COLUMN IF NOT EXISTS tipo varchar(30),                         -- Caracter, Numérico, Data, Lista de Valores
  ADD COLUMN IF NOT EXISTS tamanho numeric(5),                       -- the input box's width in pixels
  ADD COLUMN IF NOT EXISTS ordem numeric(5),
  ADD COLUMN IF NOT EXISTS valor_default varchar(200),
  ADD COLUMN IF NOT EXISTS pesquisa_descricao numeric(1),
  ADD COLUMN IF NOT EXISTS parametro_interno numeric(1),
  ADD COLUMN IF NOT EXISTS id_modelo_documento_query numeric(10);

-- Trip papers of the CT-e: the company's service-provision contract model (printed for
-- subcontracted trips), the declaration models each service taker asks for, and the trip's
-- subcontracting mark.
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS id_modelo_documento_contrato numeric(10);
CREATE TABLE IF NOT EXISTS norva_ven.documentos_transportadora (
  id_documentos_transportadora numeric(10) NOT NULL CONSTRAINT pk_documentos_transportadora PRIMARY KEY
);
ALTER TABLE norva_ven.documentos_transportadora
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),                  -- the service taker
  ADD COLUMN IF NOT EXISTS id_modelo_documento numeric(10);
CREATE INDEX IF NOT EXISTS documentos_transportadora_entidade
  ON norva_ven.documentos_transportadora (id_entidade, codigo_empresa);
ALTER TABLE norva_fis.cte_viagem ADD COLUMN IF NOT EXISTS subcontratacao numeric(1);
