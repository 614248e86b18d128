-- The supplier XML import's learned mappings: the firm's CFOP and tax situations for the
-- supplier's, per entry category, and the CT-e freight row's parameters. The import reads
-- them when it builds its grid and learns them back from the clerk's choices when it saves.

CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_depara_natureza_operacao;
CREATE TABLE IF NOT EXISTS norva_mat.depara_natureza_operacao (
  id_depara_natureza_operacao numeric(10) NOT NULL CONSTRAINT pk_depara_natureza_operacao PRIMARY KEY
);
ALTER TABLE norva_mat.depara_natureza_operacao
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao_de numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao_para numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10);
CREATE INDEX IF NOT EXISTS depara_natureza_operacao_de
  ON norva_mat.depara_natureza_operacao (codigo_natureza_operacao_de, sequencial_categoria_entrada);

CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_depara_situacao_tributaria;
CREATE TABLE IF NOT EXISTS norva_mat.depara_situacao_tributaria (
  id_depara_situacao_tributaria numeric(10) NOT NULL CONSTRAINT pk_depara_situacao_tributaria PRIMARY KEY
);
ALTER TABLE norva_mat.depara_situacao_tributaria
  ADD COLUMN IF NOT EXISTS codigo_st_de varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_st_para varchar(3),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10);
CREATE INDEX IF NOT EXISTS depara_situacao_tributaria_de
  ON norva_mat.depara_situacao_tributaria (codigo_st_de, sequencial_categoria_entrada);

CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_depara_st_ipi;
CREATE TABLE IF NOT EXISTS norva_mat.depara_situacao_tributaria_ipi (
  id_depara_st_ipi numeric(10) NOT NULL CONSTRAINT pk_depara_situacao_tributaria_ipi PRIMARY KEY
);
ALTER TABLE norva_mat.depara_situacao_tributaria_ipi
  ADD COLUMN IF NOT EXISTS codigo_situacao_ipi_de varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_situacao_ipi_para varchar(3),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10);
CREATE INDEX IF NOT EXISTS depara_situacao_tributaria_ipi_de
  ON norva_mat.depara_situacao_tributaria_ipi (codigo_situacao_ipi_de, sequencial_categoria_entrada);

CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_depara_st_pis_cofins;
CREATE TABLE IF NOT EXISTS norva_mat.depara_st_pis_cofins (
  id_depara_st_pis_cofins numeric(10) NOT NULL CONSTRAINT pk_depara_st_pis_cofins PRIMARY KEY
);
ALTER TABLE norva_mat.depara_st_pis_cofins
  ADD COLUMN IF NOT EXISTS codigo_st_pis_cofins_de varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_st_pis_cofins_para varchar(3),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4);
CREATE INDEX IF NOT EXISTS depara_st_pis_cofins_de
  ON norva_mat.depara_st_pis_cofins (codigo_st_pis_cofins_de, sequencial_categoria_entrada, codigo_empresa);

-- The freight row of a CT-e: one row per entry category (description "FRETE").
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_parametro_import_xml_cte;
CREATE TABLE IF NOT EXISTS norva_mat.parametro_import_xml_cte (
  id_parametro_import_xml_cte numeric(10) NOT NULL CONSTRAINT pk_parametro_import_xml_cte PRIMARY KEY
);
ALTER TABLE norva_mat.parametro_import_xml_cte
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS material_descricao_de varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS cst_icms varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_icms numeric(7,4),
  ADD COLUMN IF NOT EXISTS cst_ipi varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_ipi numeric(7,4),
  ADD COLUMN IF NOT EXISTS cst_pis_cofins varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_pis numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_cofins numeric(7,4);

-- 1 or empty = non-cumulative PIS/COFINS (the learned situation's non-cumulative rates apply).
ALTER TABLE norva_fis.empresa ADD COLUMN IF NOT EXISTS incidencia_trib_pis_cofins numeric(1);

-- The supplier codes the import learns, with their own key.
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_material_fornecedor;
ALTER TABLE norva_mat.material_fornecedor
  ADD COLUMN IF NOT EXISTS sequencial_material_fornecedor numeric(10) DEFAULT nextval('norva_mat.sq_material_fornecedor'),
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);
ALTER TABLE norva_mat.conversao_unidade ADD COLUMN IF NOT EXISTS unidade_default numeric(1);

-- The documents a note refers to, and what the import finds them in.
ALTER TABLE norva_mat.nota_entrada_documentos
  ADD COLUMN IF NOT EXISTS nota_saida_relacionada numeric(10),
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44),
  ADD COLUMN IF NOT EXISTS id_nota_fiscal_produtor numeric(10),
  ADD COLUMN IF NOT EXISTS modelo varchar(3),          -- NFE, NF, NFP
  ADD COLUMN IF NOT EXISTS numero_documento numeric(10),
  ADD COLUMN IF NOT EXISTS serie varchar(5),
  ADD COLUMN IF NOT EXISTS data_emissao date;
ALTER TABLE norva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS tipo_documento numeric(1),  -- 1 = an outgoing note
  ADD COLUMN IF NOT EXISTS sequencial_nota numeric(10);
CREATE TABLE IF NOT EXISTS norva_pec.nota_fiscal_produtor (
  id_nota_fiscal_produtor numeric(10) NOT NULL CONSTRAINT pk_nota_fiscal_produtor PRIMARY KEY
);
ALTER TABLE norva_pec.nota_fiscal_produtor
  ADD COLUMN IF NOT EXISTS especie varchar(7),
  ADD COLUMN IF NOT EXISTS numero_nota_fiscal_produtor numeric(10),
  ADD COLUMN IF NOT EXISTS serie varchar(5),
  ADD COLUMN IF NOT EXISTS data_emissao date,
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44);

-- The cities of a CT-e's route, by their IBGE code.
CREATE TABLE IF NOT EXISTS norva_fin.cidade (
  codigo_cidade numeric(10) NOT NULL CONSTRAINT pk_cidade PRIMARY KEY
);
ALTER TABLE norva_fin.cidade
  ADD COLUMN IF NOT EXISTS id_cidade numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_municipio_ibge numeric(7);

-- What a delivery settles of a purchase order, and from when deliveries wait for the close.
ALTER TABLE norva_mat.item_compra
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_recebida numeric(15,4);
ALTER TABLE norva.config_norva ADD COLUMN IF NOT EXISTS inicio_baixa_oc_fechamento date;
