-- The payable list opens on the open titles (not yet written off) due from today on, or
-- overdue: a few thousand among the years of paid ones. A partial index of the open titles by
-- due date reads them without going through the whole table, and stays as small as the open
-- titles themselves.
CREATE INDEX IF NOT EXISTS titulo_pagar_abertos_vencimento
  ON norva_fin.titulo_pagar (data_vencimento) WHERE data_baixa IS NULL;
