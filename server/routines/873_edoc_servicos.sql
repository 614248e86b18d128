-- NORVA_PDV.FORMAT_VALOR_NFCE: a value of the point-of-sale documents as their texts carry it,
-- with the given number of decimals, "." as separator and no thousands (2.5, 2 -> '2.50');
-- NULL stays NULL.
CREATE OR REPLACE FUNCTION norva_pdv.format_valor_nfce(p_valor numeric, p_casas numeric)
RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT round(p_valor, p_casas::int)::text
$$;
