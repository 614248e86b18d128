-- What the supplier XML import's save writes beside the note: the occurrence bulletins it
-- settles and whether their sales order was paid by card.

ALTER TABLE norva_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS operacao varchar(1),        -- R: a redelivery, never linked to a note
  ADD COLUMN IF NOT EXISTS nota_entrada numeric(1);    -- 1: the firm's own return note is not printed

ALTER TABLE norva_ven.pedido ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric(10);

CREATE TABLE IF NOT EXISTS norva_fin.especie_cobranca (
  id_especie_cobranca numeric(10) NOT NULL CONSTRAINT pk_especie_cobranca PRIMARY KEY
);
ALTER TABLE norva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS tipo varchar(2);            -- CT: card


-- The cost lines of a purchase order's item: how a direct-application order shares its cost.
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_item_compra_custo;
CREATE TABLE IF NOT EXISTS norva_mat.item_compra_custo (
  id_item_compra_custo numeric(10) NOT NULL CONSTRAINT pk_item_compra_custo PRIMARY KEY
);
ALTER TABLE norva_mat.item_compra_custo
  ADD COLUMN IF NOT EXISTS id_item_compra numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2);

-- The stock account of a material family and group, by company (a freight's cost follows the
-- goods it carried).
ALTER TABLE norva_mat.grupo_conta_contabil ADD COLUMN IF NOT EXISTS conta_estoque numeric(10);
