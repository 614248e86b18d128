-- Indexes that years of use ask for: tables that stay small on a new installation but grow
-- with every import and every payment.

-- The learned supplier code the import updates by its own key (one update per item).
CREATE INDEX IF NOT EXISTS material_fornecedor_sequencial
  ON norva_mat.material_fornecedor (sequencial_material_fornecedor);

-- The payable list's sale orders and references: a title's invoices by note, and the notes
-- that list a title among their due dates.
CREATE INDEX IF NOT EXISTS titulo_receber_nota ON norva_fin.titulo_receber (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS vencimentos_nota_titulo ON norva_mat.vencimentos_nota (sequencial_titulo_pagar);

-- A title click on the note lists (date filter off) sorts by a stored column of the note: its
-- index gives the first page in order without sorting every note of the company.
CREATE INDEX IF NOT EXISTS nota_entrada_data_emissao ON norva_mat.nota_entrada (data_emissao);
CREATE INDEX IF NOT EXISTS nota_entrada_valor_total ON norva_mat.nota_entrada (valor_total);
CREATE INDEX IF NOT EXISTS nota_entrada_serie ON norva_mat.nota_entrada (serie);
