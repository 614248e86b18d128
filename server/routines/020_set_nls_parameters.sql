-- NORVA.SET_NLS_PARAMETERS: the connection's national settings, run once after connecting.
-- Dates typed as text are day first ("25/03/2024"); dates are still returned in ISO form.
CREATE OR REPLACE FUNCTION norva.set_nls_parameters()
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  PERFORM set_config('datestyle', 'ISO, DMY', false);
END
$$;
