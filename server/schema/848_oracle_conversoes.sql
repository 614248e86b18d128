-- Oracle conversions the screens' SQL relies on, added to compat (001, 005): a text compared
-- with a number, and ROWID read through a view. Bodies name pg_catalog's objects explicitly.

-- A text compared with a number is read as a number, as Oracle does ('0123' = 123): blanks
-- around it and the session's decimal separator allowed. A text that is no number matches
-- nothing (Oracle stops the statement with "invalid number" instead).
CREATE OR REPLACE FUNCTION compat.texto_numero(t text) RETURNS numeric
  LANGUAGE plpgsql STABLE PARALLEL SAFE
  AS $$
DECLARE
  s text := pg_catalog.replace(pg_catalog.btrim(t), compat.nls_decimal_separator(), '.');
BEGIN
  IF s OPERATOR(pg_catalog.~) '^[-+]?([0-9]+(\.[0-9]*)?|\.[0-9]+)$' THEN
    RETURN s::numeric;
  END IF;
  RETURN NULL;
END
$$;

-- Operators for a text (varchar, char) beside a number (a bound integer or float, a number
-- literal or column). Only these operand types: a text beside a text, or beside a quoted
-- literal, still compares as text, through pg_catalog's operators and their indexes.
DO $$
DECLARE
  op record;
BEGIN
  FOR op IN SELECT * FROM (VALUES ('=', 'igual'), ('<>', 'diferente'), ('<', 'menor'), ('<=', 'menor_igual'),
                                  ('>', 'maior'), ('>=', 'maior_igual')) AS o(simbolo, nome) LOOP
    EXECUTE pg_catalog.format(
      'CREATE OR REPLACE FUNCTION compat.texto_%s_numero(a text, b numeric) RETURNS boolean '
      'LANGUAGE sql STABLE PARALLEL SAFE AS $f$ SELECT compat.texto_numero(a) OPERATOR(pg_catalog.%s) b $f$',
      op.nome, op.simbolo);
    EXECUTE pg_catalog.format(
      'CREATE OR REPLACE FUNCTION compat.numero_%s_texto(a numeric, b text) RETURNS boolean '
      'LANGUAGE sql STABLE PARALLEL SAFE AS $f$ SELECT a OPERATOR(pg_catalog.%s) compat.texto_numero(b) $f$',
      op.nome, op.simbolo);
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_operator
                    WHERE oprname = op.simbolo AND oprnamespace = 'compat'::regnamespace
                      AND oprleft = 'text'::regtype AND oprright = 'numeric'::regtype) THEN
      EXECUTE pg_catalog.format('CREATE OPERATOR compat.%s (LEFTARG = text, RIGHTARG = numeric, FUNCTION = compat.texto_%s_numero)',
                                op.simbolo, op.nome);
      EXECUTE pg_catalog.format('CREATE OPERATOR compat.%s (LEFTARG = numeric, RIGHTARG = text, FUNCTION = compat.numero_%s_texto)',
                                op.simbolo, op.nome);
    END IF;
  END LOOP;
END $$;

-- ROWID through a view: X.ROWID is read as compat.rowid(X.ctid). A simple view shows its base
-- table's ctid as a column of that name; on any other view "X.ctid" finds this function
-- (PostgreSQL reads a missing column of a row as a call with the row), which says so.
CREATE OR REPLACE FUNCTION compat.ctid(linha anyelement) RETURNS tid
  LANGUAGE plpgsql STABLE PARALLEL SAFE
  AS $$
BEGIN
  RAISE EXCEPTION 'ROWID não disponível para a visão %', pg_catalog.upper(pg_catalog.pg_typeof(linha)::text)
    USING ERRCODE = 'feature_not_supported';
END
$$;

-- The material view of the searches reads one table: its rows carry that table's ctid.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_attribute
                  WHERE attrelid = 'norva_mat.v_material'::regclass AND attname = 'ctid') THEN
    CREATE OR REPLACE VIEW norva_mat.v_material AS
      SELECT m.codigo_material, m.nome, m.situacao, m.codigo_unidade_medida, m.codigo_produto_importacao, m.ctid
        FROM norva_mat.material m;
  END IF;
END $$;

GRANT USAGE ON SCHEMA compat TO PUBLIC;
