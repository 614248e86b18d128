-- The sister item form's fiscal classification: the PIS/COFINS rates per fiscal
-- classification, CFOP and situation for a company supplier and for a natural person, with the
-- revenue nature and the observation they carry, and the DIEF operations an entry with ICMS-ST
-- may declare.

CREATE TABLE IF NOT EXISTS norva_fis.natureza_receita_pis_cofins (
  id_natureza_receita numeric(10) NOT NULL CONSTRAINT pk_natureza_receita_pis_cofins PRIMARY KEY
);
ALTER TABLE norva_fis.natureza_receita_pis_cofins
  ADD COLUMN IF NOT EXISTS codigo varchar(3),
  ADD COLUMN IF NOT EXISTS descricao varchar(200);

CREATE TABLE IF NOT EXISTS norva_fis.observacao_pis_cofins (
  id_observacao_pis_cofins numeric(10) NOT NULL CONSTRAINT pk_observacao_pis_cofins PRIMARY KEY
);
ALTER TABLE norva_fis.observacao_pis_cofins ADD COLUMN IF NOT EXISTS descricao varchar(500);

-- One table per kind of supplier: a company ("J") and a natural person.
CREATE TABLE IF NOT EXISTS norva_fis.classificacao_fiscal_pc (
  id_classificacao_fiscal_pc numeric(10) NOT NULL CONSTRAINT pk_classificacao_fiscal_pc PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS norva_fis.classificacao_fiscal_pc_fisica (
  id_classificacao_fiscal_pc numeric(10) NOT NULL CONSTRAINT pk_classificacao_fiscal_pc_fisica PRIMARY KEY
);
DO $$
DECLARE t text;
BEGIN
  FOREACH t IN ARRAY ARRAY['classificacao_fiscal_pc', 'classificacao_fiscal_pc_fisica'] LOOP
    EXECUTE format('ALTER TABLE norva_fis.%I
      ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10),
      ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(10),
      ADD COLUMN IF NOT EXISTS codigo_situacao_pis_cofins varchar(3),
      ADD COLUMN IF NOT EXISTS aliquota_pis numeric(7,4),
      ADD COLUMN IF NOT EXISTS aliquota_cofins numeric(7,4),
      ADD COLUMN IF NOT EXISTS id_natureza_receita numeric(10),
      ADD COLUMN IF NOT EXISTS id_observacao_pis_cofins numeric(10)', t);
    EXECUTE format('CREATE INDEX IF NOT EXISTS %I ON norva_fis.%I
      (id_classificacao_fiscal, codigo_natureza_operacao, codigo_situacao_pis_cofins)', 'ix_' || t || '_regra', t);
  END LOOP;
END $$;

-- The DIEF operations of an entry with ICMS-ST; the item keeps the code as text.
CREATE OR REPLACE VIEW norva_fis.v_op_st_dief_entrada (codigo, descricao) AS
  VALUES ('1'::varchar(2), 'ENTRADA COM ICMS ST RETIDO PELO REMETENTE'::varchar(100)),
         ('2', 'ENTRADA INTERESTADUAL COM ICMS ST A RECOLHER NA ENTRADA'),
         ('3', 'ENTRADA DE MERCADORIA ISENTA OU NÃO TRIBUTADA'),
         ('4', 'ENTRADA COM ICMS ST RECOLHIDO ANTERIORMENTE'),
         ('5', 'OUTRAS ENTRADAS SEM ICMS ST');

CREATE INDEX IF NOT EXISTS ix_observacao_imposto_empresa
  ON norva_mat.observacao_imposto (sequencial_natureza_operacao, codigo_tipo_imposto, codigo_empresa);
