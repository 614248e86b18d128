-- The fiscal books' parameters of a company: the base folder that the XML export writes its
-- tree of supplier documents under (company CNPJ, then year-month).
CREATE TABLE IF NOT EXISTS norva_fis.parametro_livros (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametro_livros PRIMARY KEY
);
ALTER TABLE norva_fis.parametro_livros
  ADD COLUMN IF NOT EXISTS caminho_base varchar(500);
