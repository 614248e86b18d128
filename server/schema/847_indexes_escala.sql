-- Indexes the screens' lookups need on a large installation (a million notes): each serves a
-- statement that otherwise reads the whole table.

-- The import's IPI situation from the supplier's history of the material and CFOP.
CREATE INDEX IF NOT EXISTS item_entrada_material_natureza
  ON norva_mat.item_entrada (codigo_material, codigo_natureza_operacao);

-- The lists' transfer count per note and their "not a customer return" test.
CREATE INDEX IF NOT EXISTS entrada_transferencia_nota ON norva_mat.entrada_transferencia (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS devolucao_cliente_nota ON norva_ven.devolucao_cliente (sequencial_nota_entrada);

-- A note by its number: the duplicate check on save, the complement note's origin, the
-- freight form's number lookup.
CREATE INDEX IF NOT EXISTS nota_entrada_numero ON norva_mat.nota_entrada (nota_entrada, serie);

-- The note that took a contract's title (the import's open-titles search).
CREATE INDEX IF NOT EXISTS nota_entrada_titulo_pagar ON norva_mat.nota_entrada (sequencial_titulo_pagar);

-- A supplier's titles: the import's advances of the supplier and its head office.
CREATE INDEX IF NOT EXISTS titulo_pagar_fornecedor ON norva_fin.titulo_pagar (codigo_fornecedor);
