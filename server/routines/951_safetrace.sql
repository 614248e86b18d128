-- TO_CHAR with a number format and its own NLS argument: 'NLS_NUMERIC_CHARACTERS = ''dg'''
-- names the decimal and the group characters the G and D of the format stand for, whatever
-- the session's settings. Without that argument the format is read as the session's.
CREATE OR REPLACE FUNCTION compat.to_char(n numeric, fmt text, nls text) RETURNS text
  LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  caracteres text[] := regexp_match(nls, 'NLS_NUMERIC_CHARACTERS\s*=\s*''(.)(.)''', 'i');
BEGIN
  IF caracteres IS NULL THEN
    RETURN pg_catalog.to_char(n, fmt);
  END IF;
  RETURN translate(pg_catalog.to_char(n, translate(fmt, 'GgDd', ',,..')), ',.',
                   caracteres[2] || caracteres[1]);
END
$$;
CREATE OR REPLACE FUNCTION compat.to_char(n double precision, fmt text, nls text) RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE SET search_path = pg_catalog, pg_temp
  AS $$ SELECT compat.to_char(n::numeric, fmt, nls) $$;
