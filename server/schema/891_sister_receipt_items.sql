-- The sister module's goods receipt: the note's items as the detail form and the item form
-- read them.

-- The NF-e items the note's items point at (the NF-e side adds the columns it reads).
CREATE TABLE IF NOT EXISTS norva_nfe.item_nota (
  id_item_nota numeric CONSTRAINT pk_item_nota PRIMARY KEY);
ALTER TABLE norva_nfe.item_nota
  ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric,
  ADD COLUMN IF NOT EXISTS ncm varchar(10);

-- The material families: whether a purchase's batches carry a document and a reference.
CREATE TABLE IF NOT EXISTS norva_mat.familia (
  codigo_familia numeric CONSTRAINT pk_familia PRIMARY KEY);
ALTER TABLE norva_mat.familia
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS lote_validade_compra numeric(1) DEFAULT 0;

-- The units a material may be entered in besides its conversions.
CREATE TABLE IF NOT EXISTS norva_mat.unidade_equivalente (
  codigo_material numeric NOT NULL,
  codigo_unidade_medida varchar(6) NOT NULL,
  CONSTRAINT pk_unidade_equivalente PRIMARY KEY (codigo_material, codigo_unidade_medida));

CREATE INDEX IF NOT EXISTS ix_item_entrada_nota ON norva_mat.item_entrada (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS ix_lote_validade_item ON norva_mat.lote_validade (sequencial_item_entrada);

-- The item with what its screens show by name: the material's and warehouse's names and
-- batch flag, the ICMS situation's taxation type and the descriptions of the situations and
-- credits, the CFOP's operation and kind, the supplier's code of the material, the outgoing
-- shipment note, the average cost and the note's totals the unit cost is worked out from.
CREATE OR REPLACE VIEW norva_mat.v_item_entrada AS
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
  LEFT JOIN norva_fis.situacao_tributaria sti ON sti.codigo_situacao_tributaria = i.situacao_tributaria_ipi
  LEFT JOIN norva_fis.situacao_tributaria stp ON stp.codigo_situacao_tributaria = i.situacao_tributaria_pis
  LEFT JOIN norva_mat.natureza_operacao no ON no.codigo_natureza_operacao = i.codigo_natureza_operacao
  LEFT JOIN norva_fis.base_credito_pis_cofins bc ON bc.codigo_base_credito = i.codigo_base_credito
  LEFT JOIN norva_fis.tipo_credito_pis_cofins tc ON tc.codigo_tipo_credito = i.codigo_tipo_credito
  LEFT JOIN norva_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida;

-- What the checks of the described, species and customer-return items read and write.
ALTER TABLE norva_pec.item_descricao_nota
  ADD COLUMN IF NOT EXISTS ncm varchar(10),
  ADD COLUMN IF NOT EXISTS icms_diferido numeric(7,4),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins varchar(3);
ALTER TABLE norva_pec.item_especie_nota
  ADD COLUMN IF NOT EXISTS ncm varchar(10),
  ADD COLUMN IF NOT EXISTS icms_diferido numeric(7,4),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric;
ALTER TABLE norva_ven.devolucao_cliente_item
  ADD COLUMN IF NOT EXISTS ncm varchar(10),
  ADD COLUMN IF NOT EXISTS icms_diferido numeric(7,4),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric,
  ADD COLUMN IF NOT EXISTS codigo_produto varchar(20),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric;
