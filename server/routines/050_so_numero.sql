-- NORVA.SO_NUMERO: the digits of a text, in order; NULL when it has none.
CREATE OR REPLACE FUNCTION norva.so_numero(p_texto text)
RETURNS text
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '');
END
$$;
