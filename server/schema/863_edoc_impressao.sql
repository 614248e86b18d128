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
