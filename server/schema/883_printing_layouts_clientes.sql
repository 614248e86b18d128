-- The customer note layouts of the Belquino, Dulvastro, company-3, Varnesca, Quelmor, Morvanta
-- and Tesquira forms: the company parameters' note species and series (the numbering of the
-- Belquino form) and whether the Tesquira form marks the note's type.

ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS especie varchar(5);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS serie varchar(3);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS imprime_tipo_nota numeric(1);

-- The next-number query's maxima run over a company's notes of one species.
CREATE INDEX IF NOT EXISTS nota_entrada_empresa_especie ON norva_mat.nota_entrada (codigo_empresa, especie, serie);

-- The fiscal classification's own code, which company 3's form prints beside the item.
ALTER TABLE norva_fis.classificacao_fiscal ADD COLUMN IF NOT EXISTS codigo_classificacao varchar(20);

-- Read by the note queries of the forms (the Morvanta and Varnesca forms select them).
ALTER TABLE norva_mat.nota_entrada ADD COLUMN IF NOT EXISTS sequencial_lancamento numeric(10);
ALTER TABLE norva_ven.entidade ADD COLUMN IF NOT EXISTS regime_especial numeric(1);
ALTER TABLE norva_ven.transportadora ADD COLUMN IF NOT EXISTS bairro varchar(60);
