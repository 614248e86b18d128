-- The rates of the taxes a service's taker retains (INSS, IRRF, CSLL) and of its ISS, beside
-- the PIS and COFINS rates the service items carry already; the NFS-e checking document and
-- the RPS read them.
ALTER TABLE norva_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS aliquota_percentual_csll numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_irrf numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_inss numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_iss numeric(9,4);
