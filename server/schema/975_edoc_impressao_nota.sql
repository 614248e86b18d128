-- The conventional invoice print's data: the VAT rate of a note's item (0 exempt, 5 or 10),
-- the ship and Incoterms of an export order, and the indexes of the print's joins (a note's
-- return bulletin through its goods-receipt note, an export order's invoice).

ALTER TABLE norva_nfe.item_nota ADD COLUMN IF NOT EXISTS aliquota_iva numeric(5,2);

ALTER TABLE norva_ven.ordem_venda
  ADD COLUMN IF NOT EXISTS navio varchar(60),
  ADD COLUMN IF NOT EXISTS incoterms varchar(3);

CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_nota_entrada
  ON norva_ven.boletim_ocorrencia_dev (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS invoice_ordem_venda ON norva_ven.invoice (id_ordem_venda);
