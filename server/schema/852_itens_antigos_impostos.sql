-- The older item form's tax pages: the index the withholding's process sums and dialog run on
-- (an item's process rows by type). Its columns are the item record's (310_itens_registro.sql);
-- the routines are the item package's (300_itens_pkg_item_entrada.sql).

CREATE INDEX IF NOT EXISTS item_entrada_processo_item_tipo
  ON norva_mat.item_entrada_processo (sequencial_item_entrada, tipo);
