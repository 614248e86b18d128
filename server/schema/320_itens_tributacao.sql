-- What the item's CFOP and tax-situation entry and its tax recomputation read: the ICMS ST
-- and reduction flags of a situation, the average-cost and base-exception flags of a
-- PIS/COFINS situation, the company's PIS/COFINS regime and default rates, the presumed
-- PIS/COFINS credit of a classification and the PIS/COFINS rate per CFOP.
ALTER TABLE norva_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS substituicao_tributaria numeric(1),  -- 1 = ICMS ST with credit
  ADD COLUMN IF NOT EXISTS codigo_tipo_reducao numeric(2),      -- 0 = no base reduction allowed
  ADD COLUMN IF NOT EXISTS diferimento numeric(1);

CREATE TABLE IF NOT EXISTS norva_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_pis_cofins varchar(3) NOT NULL CONSTRAINT pk_situacao_tributaria_pis_cofins PRIMARY KEY
);
ALTER TABLE norva_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS incide_custo_medio numeric(1),       -- 1 = the taxes leave the average cost
  ADD COLUMN IF NOT EXISTS possui_excecao_base_pis_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_base_pis numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_base_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins numeric(1);

ALTER TABLE norva_fis.empresa
  ADD COLUMN IF NOT EXISTS incidencia_trib_pis_cofins numeric(1),  -- 1 or empty non-cumulative, else cumulative
  ADD COLUMN IF NOT EXISTS aliq_pis_nao_cumulativo numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_pis_cumulativo numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_cofins_nao_cumulativo numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_cofins_cumulativo numeric(7,4);

CREATE TABLE IF NOT EXISTS norva_ven.produto (
  sequencial_produto numeric(10) NOT NULL CONSTRAINT pk_produto PRIMARY KEY
);
ALTER TABLE norva_ven.produto ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10);

CREATE TABLE IF NOT EXISTS norva_fis.classificacao_fiscal (
  id_classificacao_fiscal numeric(10) NOT NULL CONSTRAINT pk_classificacao_fiscal PRIMARY KEY
);
ALTER TABLE norva_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS credito_presumido_pis_cofins numeric(7,4);  -- % of the rate credited

-- The tax rate of an operation nature per company (an empty company holds for all).
-- Tax types: 3 PIS, 4 COFINS.
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_observacao_imposto;
CREATE TABLE IF NOT EXISTS norva_mat.observacao_imposto (
  id_observacao_imposto numeric(10) NOT NULL CONSTRAINT pk_observacao_imposto PRIMARY KEY
);
ALTER TABLE norva_mat.observacao_imposto
  ADD COLUMN IF NOT EXISTS sequencial_natureza_operacao numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_tipo_imposto numeric(2),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS aliquota numeric(7,4);
CREATE INDEX IF NOT EXISTS observacao_imposto_natureza
  ON norva_mat.observacao_imposto (sequencial_natureza_operacao, codigo_tipo_imposto);
