-- A title click on the finished-note list reads its first page in the order of an index on
-- the note, filtering as it goes.
-- The dates carry the book date, which the list filters on: a click on a date over the last
-- days skips the years before them in the index, never on the rows.
CREATE INDEX IF NOT EXISTS nota_entrada_data_emissao_livro ON norva_mat.nota_entrada (data_emissao, data_livro);
CREATE INDEX IF NOT EXISTS nota_entrada_data_entrada_livro ON norva_mat.nota_entrada (data_entrada, data_livro);
-- Every company's notes ("<Todas>") by species, and anyone's by category.
CREATE INDEX IF NOT EXISTS nota_entrada_especie ON norva_mat.nota_entrada (especie);
CREATE INDEX IF NOT EXISTS nota_entrada_categoria ON norva_mat.nota_entrada (sequencial_categoria_entrada);
-- The categories kept for some users are few: without this the planner takes the list's
-- category condition for one category in two hundred and joins the notes once per category.
CREATE STATISTICS IF NOT EXISTS norva_mat.categoria_nota_entrada_permissao
  ON (coalesce(utiliza_permissao_usuario, 0)) FROM norva_mat.categoria_nota_entrada;
ANALYZE norva_mat.categoria_nota_entrada;
