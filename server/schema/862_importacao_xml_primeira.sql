-- The first-generation XML import: a CFOP's default IPI situation, which becomes the row's own
-- IPI situation once the clerk's CFOP is accepted (empty: the row keeps its own).
ALTER TABLE norva_mat.natureza_operacao ADD COLUMN IF NOT EXISTS cst_padrao_ipi varchar(3);
