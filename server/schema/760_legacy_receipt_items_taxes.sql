-- The older note detail form's items, totals, tax lines, other and withheld taxes, equipment
-- history and accounting fields: what they read beyond the tables of the other areas, and the
-- registers they own. Shared tables grow column by column, so the areas land in any order.

-- Items -----------------------------------------------------------------------------------------
ALTER TABLE norva_mat.item_entrada
  ADD COLUMN IF NOT EXISTS desconto_nota numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo_nota numeric(15,2),
  ADD COLUMN IF NOT EXISTS tributacao_alterada_manual numeric(1),
  ADD COLUMN IF NOT EXISTS destaca_ipi_base_calculo_icms numeric(1),
  ADD COLUMN IF NOT EXISTS nao_considera_desconto numeric(1),
  ADD COLUMN IF NOT EXISTS quantidade_caixa numeric(15,4);

ALTER TABLE norva_mat.lote_validade
  ADD COLUMN IF NOT EXISTS etiqueta_impressa numeric(1);                -- 1 = labels printed

ALTER TABLE norva_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS gerar_titulo_pagar_difal numeric(1),        -- 1 = DIFAL payable titles
  ADD COLUMN IF NOT EXISTS codigo_tipo_ligacao numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_grupo_tensao numeric(10);

ALTER TABLE norva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS credita_ipi numeric(1),
  ADD COLUMN IF NOT EXISTS credita_icms numeric(1),
  ADD COLUMN IF NOT EXISTS credita_diferencial_aliquota numeric(1),
  ADD COLUMN IF NOT EXISTS ressarcimento_st numeric(1),
  ADD COLUMN IF NOT EXISTS objeto_custo_item_nota_entrada numeric(1),
  ADD COLUMN IF NOT EXISTS nota_transferencia_icms numeric(1),
  ADD COLUMN IF NOT EXISTS importacao numeric(1);

ALTER TABLE norva_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS substituicao_tributaria numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_tipo_reducao numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(1);

-- Packaging of a sales product: its weight enters the note's gross weight.
CREATE TABLE IF NOT EXISTS norva_ven.embalagem (
  id_embalagem numeric(10) NOT NULL CONSTRAINT pk_embalagem PRIMARY KEY
);
ALTER TABLE norva_ven.embalagem
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS peso numeric(15,4);
ALTER TABLE norva_ven.produto
  ADD COLUMN IF NOT EXISTS id_embalagem numeric(10),
  ADD COLUMN IF NOT EXISTS embalagem_individual numeric(15,4),
  ADD COLUMN IF NOT EXISTS embalagem_coletiva numeric(15,4);

-- What an order item asks for and what notes have delivered of it.
ALTER TABLE norva_mat.item_compra
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_entregue numeric(15,4);

ALTER TABLE norva_ven.item_pedido ADD COLUMN IF NOT EXISTS modo_embarque varchar(1);  -- L shipped loose

ALTER TABLE norva_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS nome varchar(100) GENERATED ALWAYS AS (descricao) STORED;

-- Tax lines -------------------------------------------------------------------------------------
-- A line typed by hand carries no origin in some paths: it counts as typed (M), so that the
-- regeneration of the automatic lines never removes it.
ALTER TABLE norva_mat.tributacao_entrada
  ADD COLUMN IF NOT EXISTS destacado numeric(1),                        -- 1 = shown on the note
  ADD COLUMN IF NOT EXISTS id_tipo_retencao_irrf numeric(10),
  ADD COLUMN IF NOT EXISTS liberado_imposto_creditado numeric(1),       -- 1 = value typed by hand
  ADD COLUMN IF NOT EXISTS diferencial_aliquota numeric(9,4);
ALTER TABLE norva_mat.tributacao_entrada ALTER COLUMN origem SET DEFAULT 'M';

-- The remark a tax line of a CFOP, tax and kind takes; a row without company serves all.
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_observacao_imposto;
CREATE TABLE IF NOT EXISTS norva_mat.observacao_imposto (
  id_observacao_imposto numeric(10) NOT NULL CONSTRAINT pk_observacao_imposto PRIMARY KEY
);
ALTER TABLE norva_mat.observacao_imposto
  ADD COLUMN IF NOT EXISTS sequencial_natureza_operacao numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_tipo_imposto numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS observacao varchar(200);

ALTER TABLE norva_fis.tipo_imposto
  ADD COLUMN IF NOT EXISTS retencao_fonte numeric(1),                  -- 1 = withheld at source
  ADD COLUMN IF NOT EXISTS base_calculo_cumulativa numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_aliquota_imp_retencao varchar(1),       -- F fixed rate
  ADD COLUMN IF NOT EXISTS aliquota_fixa_imp_retencao numeric(9,4),
  ADD COLUMN IF NOT EXISTS incluir_dirf numeric(1),                     -- 1 = asks the retention code
  ADD COLUMN IF NOT EXISTS entrada numeric(1),                          -- 1 = an entry tax
  ADD COLUMN IF NOT EXISTS permitir_todas_categorias numeric(1),        -- empty = every category
  ADD COLUMN IF NOT EXISTS gera_titulo_pagar numeric(1);

-- The entry categories a tax type restricted to some categories is allowed for.
CREATE TABLE IF NOT EXISTS norva_fis.tipo_imposto_categoria_entrada (
  codigo_tipo_imposto numeric(10) NOT NULL,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  CONSTRAINT pk_tipo_imposto_categoria_entrada PRIMARY KEY (codigo_tipo_imposto, sequencial_categoria_entrada)
);

CREATE TABLE IF NOT EXISTS norva_fis.pais_tipo_imposto (
  id_pais numeric(10) NOT NULL,
  codigo_tipo_imposto numeric(10) NOT NULL,
  CONSTRAINT pk_pais_tipo_imposto PRIMARY KEY (id_pais, codigo_tipo_imposto)
);
CREATE TABLE IF NOT EXISTS norva_fis.tipo_retencao_irrf (
  id_tipo_retencao_irrf numeric(10) NOT NULL CONSTRAINT pk_tipo_retencao_irrf PRIMARY KEY
);
ALTER TABLE norva_fis.tipo_retencao_irrf
  ADD COLUMN IF NOT EXISTS codigo_retencao varchar(10),
  ADD COLUMN IF NOT EXISTS descricao varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_tipo_imposto numeric(10);
-- The retention codes a withheld tax may carry.
CREATE TABLE IF NOT EXISTS norva_fis.tipo_imposto_ret_permitido (
  codigo_tipo_imposto numeric(10) NOT NULL,
  id_tipo_retencao_irrf numeric(10) NOT NULL,
  CONSTRAINT pk_tipo_imposto_ret_permitido PRIMARY KEY (codigo_tipo_imposto, id_tipo_retencao_irrf)
);
CREATE TABLE IF NOT EXISTS norva_fis.tipo_imposto_titulo (
  codigo_tipo_imposto numeric(10) NOT NULL,
  codigo_empresa numeric(4) NOT NULL,
  CONSTRAINT pk_tipo_imposto_titulo PRIMARY KEY (codigo_tipo_imposto, codigo_empresa)
);
ALTER TABLE norva_fis.tipo_imposto_titulo
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS dia_vencimento numeric(2);

-- Equipment history -----------------------------------------------------------------------------
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_historico_nota_equipamento;
CREATE TABLE IF NOT EXISTS norva_mat.historico_nota_equipamento (
  id_historico_nota_equipamento numeric(10) NOT NULL CONSTRAINT pk_historico_nota_equipamento PRIMARY KEY
);
ALTER TABLE norva_mat.historico_nota_equipamento
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS id_bem numeric(10),
  ADD COLUMN IF NOT EXISTS observacoes varchar(512);
ALTER TABLE norva_mat.objeto_custo_item_entrada ADD COLUMN IF NOT EXISTS id_bem numeric(10);
CREATE INDEX IF NOT EXISTS historico_nota_equipamento_nota
  ON norva_mat.historico_nota_equipamento (sequencial_nota_entrada);
