-- A note's return flag is its category's: the XML import writes it so, and the detail's save,
-- which lists its own columns, leaves it out. The list and detail read DEVOLUCAO from the note
-- (the category's flag of the same name follows it in their rows), so every note written
-- keeps the flag of the category it has now.
CREATE OR REPLACE FUNCTION norva_mat.nota_entrada_devolucao_da_categoria() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  SELECT coalesce(c.devolucao, 0) INTO NEW.devolucao
    FROM norva_mat.categoria_nota_entrada c
   WHERE c.sequencial_categoria_entrada = NEW.sequencial_categoria_entrada;
  IF NOT FOUND THEN
    NEW.devolucao := coalesce(NEW.devolucao, 0);
  END IF;
  RETURN NEW;
END;
$$;

CREATE OR REPLACE TRIGGER nota_entrada_devolucao
  BEFORE INSERT OR UPDATE OF sequencial_categoria_entrada ON norva_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION norva_mat.nota_entrada_devolucao_da_categoria();
