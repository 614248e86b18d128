-- The older XML import form (NF-e 3.10, CT-e 2.00) completes a CT-e's referenced NF-e from
-- the notes the firm issued itself: their species and issue date.
ALTER TABLE norva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS especie varchar(5),
  ADD COLUMN IF NOT EXISTS data_emissao date;
