-- The older item form: the indexes its lookups run on large tables (the complement chain of
-- the unit stock cost, the supplier's material code, the storage-shipment note). Its columns
-- are the item record's (310_itens_registro.sql, 760_legacy_receipt_items_taxes.sql).

CREATE INDEX IF NOT EXISTS nota_entrada_complemento
  ON norva_mat.nota_entrada (nota_complemento, serie_complemento);
CREATE INDEX IF NOT EXISTS material_fornecedor_codigo_fornecedor
  ON norva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor);
CREATE INDEX IF NOT EXISTS nota_saida_numero ON norva_mat.nota_saida (nota_saida);
