-- The municipality code of a city as the second-generation XML import compares it with a
-- CT-e's start and end municipality (after ID_CIDADE): a number of at most seven digits, as
-- the IBGE code.
ALTER TABLE norva_fin.cidade ADD COLUMN IF NOT EXISTS codigo numeric(7);
CREATE INDEX IF NOT EXISTS ix_cidade_id_cidade ON norva_fin.cidade (id_cidade);
CREATE INDEX IF NOT EXISTS ix_cidade_codigo ON norva_fin.cidade (codigo);
