-- The import offers the supplier's open advances: for each advance title it sums what was
-- already reimbursed on the customer side (the receivable titles that name the advance). On
-- years of receivables that sum read the whole table once per advance; by this index it reads
-- the few rows of that advance.
CREATE INDEX IF NOT EXISTS titulo_receber_adiantamento
  ON norva_fin.titulo_receber (sequencial_titulo_pagar_adiant);
