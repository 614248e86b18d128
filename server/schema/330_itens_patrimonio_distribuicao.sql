-- The item's assets and their register data, the spread of an item over cost objects, the
-- ICMS asset credit instalments and the lots of an item.

-- Asset register and its reference tables.
ALTER TABLE norva_fis.bem
  ADD COLUMN IF NOT EXISTS numero_serie varchar(60),
  ADD COLUMN IF NOT EXISTS data_baixa timestamp(0);
CREATE INDEX IF NOT EXISTS bem_codigo ON norva_fis.bem (codigo_bem);

ALTER TABLE norva_fis.categoria
  ADD COLUMN IF NOT EXISTS calcular_depreciacao numeric(1),
  ADD COLUMN IF NOT EXISTS taxa_depreciacao numeric(9,4),   -- annual per cent; 0 = typed per asset
  ADD COLUMN IF NOT EXISTS vida_util numeric(5);

CREATE TABLE IF NOT EXISTS norva_fis.local (
  id_local numeric(10) NOT NULL CONSTRAINT pk_local PRIMARY KEY
);
ALTER TABLE norva_fis.local
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10);

CREATE TABLE IF NOT EXISTS norva_ger.objeto_custo (
  codigo_objeto_custo numeric(10) NOT NULL CONSTRAINT pk_objeto_custo PRIMARY KEY
);
ALTER TABLE norva_ger.objeto_custo
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS ativo numeric(1);

-- The item spread over cost objects, handed to its assets when the item form closes.
CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_localizacao_bem;
ALTER TABLE norva_fis.localizacao_bem
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);
CREATE INDEX IF NOT EXISTS localizacao_bem_item ON norva_fis.localizacao_bem (sequencial_item_entrada);

-- Lots of an item and lots of other items handed to it.
ALTER TABLE norva_mat.lote_validade
  ADD COLUMN IF NOT EXISTS documento varchar(30),
  ADD COLUMN IF NOT EXISTS referencia varchar(30),
  ADD COLUMN IF NOT EXISTS referencia2 varchar(30),
  ADD COLUMN IF NOT EXISTS id_item_compra numeric(10),
  ADD COLUMN IF NOT EXISTS id_devolucao_cliente_item numeric(10),
  ADD COLUMN IF NOT EXISTS etiqueta_impressa numeric(1);
CREATE TABLE IF NOT EXISTS norva_mat.lote_validade_transferencia (
  id_lote_validade        numeric(10) NOT NULL,
  sequencial_item_entrada numeric(10) NOT NULL,
  CONSTRAINT pk_lote_validade_transferencia PRIMARY KEY (id_lote_validade, sequencial_item_entrada)
);
ALTER TABLE norva_mat.lote_validade_transferencia ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);
