-- NORVA.SET_NLS_PARAMETERS: the connection's national settings, run once after connecting.
-- Dates typed as text are day first ("25/03/2024"); dates are still returned in ISO form.
-- Text made of numbers and dates reads as in Brazil: "1,5", "17/12/2026" (compat.oracle_text),
-- and TO_CHAR's D and G formats follow the Brazilian locale when the server has it.
CREATE OR REPLACE FUNCTION norva.set_nls_parameters()
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  PERFORM set_config('datestyle', 'ISO, DMY', false);
  PERFORM set_config('norva.nls_date_format', 'DD/MM/YYYY', false);
  PERFORM set_config('norva.nls_numeric_characters', ',.', false);
  BEGIN
    PERFORM set_config('lc_numeric', 'pt_BR.UTF-8', false);
  EXCEPTION WHEN invalid_parameter_value THEN
    NULL;  -- a server without the locale keeps its own
  END;
END
$$;
