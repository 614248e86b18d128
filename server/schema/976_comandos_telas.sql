-- Commands walked on the demo: the ordered unit of a purchase-order item, which the
-- first-generation import lists beside the document's items.
ALTER TABLE norva_mat.item_compra ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);
