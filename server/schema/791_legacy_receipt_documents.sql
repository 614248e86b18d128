-- The older note detail form's related documents: the value of a note apportioned by hand
-- over the documents it refers to.
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_nota_entrada_documentos;
ALTER TABLE norva_mat.nota_entrada_documentos
  ADD COLUMN IF NOT EXISTS valor_rateio numeric(15,2);
