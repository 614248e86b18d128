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

-- The ST proportional annulment the item form takes beside the ST reduction (a rate, as the
-- return item's).
ALTER TABLE norva_mat.item_entrada ADD COLUMN IF NOT EXISTS anulacao_proporcional numeric(9,4);

-- The item's IPI and PIS/COFINS situation descriptions come from their own registers (the
-- view is built again: its item columns are the table's as it now stands, the proportional
-- annulment among them).
DROP VIEW IF EXISTS norva_mat.v_item_entrada;
CREATE VIEW norva_mat.v_item_entrada AS
SELECT i.*,
       m.nome AS nome_material,
       a.nome AS nome_almoxarifado,
       m.utiliza_lote_validade,
       m.id_classificacao_fiscal,
       st.codigo_tipo_tributacao,
       st.descricao AS descricao_situacao_tributaria,
       sti.descricao AS descricao_situacao_ipi,
       stp.descricao AS descricao_situacao_pis,
       no.operacao,
       no.tipo_natureza,
       no.descricao AS descricao_natureza_operacao,
       bc.descricao AS descricao_base_credito,
       tc.descricao AS descricao_tipo_credito,
       ns.nota_saida AS nota_remessa,
       i.custo_medio_unitario AS custo_medio,
       (SELECT max(mf.codigo_material_fornecedor) FROM norva_mat.material_fornecedor mf
         WHERE mf.codigo_material = i.codigo_material AND mf.codigo_fornecedor = n.codigo_fornecedor)
         AS codigo_material_fornecedor,
       n.codigo_empresa,
       n.total_produtos AS total_produtos_nota,
       n.descontos AS descontos_nota,
       n.despesas_acessorias AS despesas_acessorias_nota,
       n.frete AS frete_nota
  FROM norva_mat.item_entrada i
  JOIN norva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
  LEFT JOIN norva_mat.material m ON m.codigo_material = i.codigo_material
  LEFT JOIN norva_mat.almoxarifado a ON a.codigo_almoxarifado = i.codigo_almoxarifado
  LEFT JOIN norva_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
  LEFT JOIN norva_fis.situacao_tributaria_ipi sti ON sti.codigo_situacao_ipi = i.situacao_tributaria_ipi
  LEFT JOIN norva_fis.situacao_tributaria_pis_cofins stp ON stp.codigo_situacao_pis_cofins = i.situacao_tributaria_pis
  LEFT JOIN norva_mat.natureza_operacao no ON no.codigo_natureza_operacao = i.codigo_natureza_operacao
  LEFT JOIN norva_fis.base_credito_pis_cofins bc ON bc.codigo_base_credito = i.codigo_base_credito
  LEFT JOIN norva_fis.tipo_credito_pis_cofins tc ON tc.codigo_tipo_credito = i.codigo_tipo_credito
  LEFT JOIN norva_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida;
