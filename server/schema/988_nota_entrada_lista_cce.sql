-- The count of correction letters (CCe) of the note's NF-e, kept on the note beside its other
-- list columns: a title click on it reads the notes in the order of its index instead of
-- counting the letters of every note of the period first (seconds over a few years).
ALTER TABLE norva_mat.nota_entrada ADD COLUMN IF NOT EXISTS lista_cce bigint NOT NULL DEFAULT 0;

CREATE OR REPLACE FUNCTION norva_mat.nota_entrada_lista_cce()
RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  NEW.lista_cce := (SELECT count(*) FROM norva_nfe.nota_fiscal_cce c WHERE c.id_nota_fiscal = NEW.id_nota_fiscal);
  RETURN NEW;
END
$$;

-- Writing the count (as the triggers below do) counts again.
CREATE OR REPLACE TRIGGER nota_entrada_lista_cce
  BEFORE INSERT OR UPDATE OF id_nota_fiscal, lista_cce ON norva_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION norva_mat.nota_entrada_lista_cce();

-- A letter written, moved or removed: the notes of its NF-e count again.
CREATE OR REPLACE FUNCTION norva_nfe.nota_fiscal_cce_lista_nota()
RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF TG_OP = 'TRUNCATE' THEN
    UPDATE norva_mat.nota_entrada SET lista_cce = 0 WHERE lista_cce <> 0;
    RETURN NULL;
  END IF;
  IF TG_OP <> 'INSERT' THEN
    UPDATE norva_mat.nota_entrada SET lista_cce = 0 WHERE id_nota_fiscal = OLD.id_nota_fiscal;
  END IF;
  IF TG_OP <> 'DELETE' AND (TG_OP = 'INSERT' OR NEW.id_nota_fiscal IS DISTINCT FROM OLD.id_nota_fiscal) THEN
    UPDATE norva_mat.nota_entrada SET lista_cce = 0 WHERE id_nota_fiscal = NEW.id_nota_fiscal;
  END IF;
  RETURN NULL;
END
$$;

CREATE OR REPLACE TRIGGER nota_fiscal_cce_lista_nota
  AFTER INSERT OR DELETE OR UPDATE OF id_nota_fiscal ON norva_nfe.nota_fiscal_cce
  FOR EACH ROW EXECUTE FUNCTION norva_nfe.nota_fiscal_cce_lista_nota();
CREATE OR REPLACE TRIGGER nota_fiscal_cce_lista_nota_esvaziada
  AFTER TRUNCATE ON norva_nfe.nota_fiscal_cce
  FOR EACH STATEMENT EXECUTE FUNCTION norva_nfe.nota_fiscal_cce_lista_nota();

-- The notes already entered.
UPDATE norva_mat.nota_entrada SET lista_cce = 0
 WHERE id_nota_fiscal IN (SELECT c.id_nota_fiscal FROM norva_nfe.nota_fiscal_cce c);

-- Almost every note has no letter: the book date beside the count lets a click over the
-- last days skip the older notes in the index.
CREATE INDEX IF NOT EXISTS nota_entrada_lista_cce ON norva_mat.nota_entrada (lista_cce, data_livro);
