-- Oracle behaviour added to compat (001): numbers and dates turned into text as the session's
-- national settings say (norva.set_nls_parameters), ADD_MONTHS with any month count, and the
-- row identity that ROWID reads. Bodies name pg_catalog's objects explicitly, as in 001.

-- The session's national settings; Brazilian when a connection has not set them.
CREATE OR REPLACE FUNCTION compat.nls_date_format() RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE
  AS $$ SELECT COALESCE(NULLIF(pg_catalog.current_setting('norva.nls_date_format', true), ''), 'DD/MM/YYYY') $$;
CREATE OR REPLACE FUNCTION compat.nls_decimal_separator() RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE
  AS $$ SELECT COALESCE(pg_catalog.left(NULLIF(pg_catalog.current_setting('norva.nls_numeric_characters', true), ''), 1), ',') $$;

-- A number as Oracle writes it without a format: no trailing zeros, no zero before the
-- decimal separator (0.5 -> ",5"), the session's decimal separator.
CREATE OR REPLACE FUNCTION compat.number_text(n numeric) RETURNS text
  LANGUAGE plpgsql STABLE PARALLEL SAFE
  AS $$
DECLARE
  t text := pg_catalog.trim_scale(n)::text;
BEGIN
  IF t LIKE '0.%' THEN
    t := pg_catalog.substr(t, 2);
  ELSIF t LIKE '-0.%' THEN
    t := '-' OPERATOR(pg_catalog.||) pg_catalog.substr(t, 3);
  END IF;
  RETURN pg_catalog.replace(t, '.', compat.nls_decimal_separator());
END
$$;

-- Any value as the text Oracle makes of it when it needs one (concatenation, TO_CHAR without a
-- format, a DECODE whose first result is a text): numbers and dates by the national settings.
CREATE OR REPLACE FUNCTION compat.oracle_text(v anynonarray) RETURNS text
  LANGUAGE plpgsql STABLE PARALLEL SAFE
  AS $$
DECLARE
  kind pg_catalog.regtype := pg_catalog.pg_typeof(v);
BEGIN
  IF v IS NULL THEN
    RETURN NULL;
  ELSIF kind IN ('pg_catalog.numeric'::pg_catalog.regtype, 'pg_catalog.int2'::pg_catalog.regtype,
                 'pg_catalog.int4'::pg_catalog.regtype, 'pg_catalog.int8'::pg_catalog.regtype,
                 'pg_catalog.float4'::pg_catalog.regtype, 'pg_catalog.float8'::pg_catalog.regtype) THEN
    RETURN compat.number_text(v::text::numeric);
  ELSIF kind IN ('pg_catalog.timestamp'::pg_catalog.regtype, 'pg_catalog.date'::pg_catalog.regtype,
                 'oracle.date'::pg_catalog.regtype) THEN
    RETURN pg_catalog.to_char(v::text::pg_catalog.timestamp, compat.nls_date_format());
  ELSIF kind = 'pg_catalog.timestamptz'::pg_catalog.regtype THEN
    RETURN pg_catalog.to_char(v::text::pg_catalog.timestamptz, compat.nls_date_format());
  END IF;
  RETURN v::text;
END
$$;

CREATE OR REPLACE FUNCTION compat.concat(a anynonarray, b text) RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE
  AS $$ SELECT CASE WHEN a IS NULL AND b IS NULL THEN NULL ELSE pg_catalog.concat(compat.oracle_text(a), b) END $$;
CREATE OR REPLACE FUNCTION compat.concat(a text, b anynonarray) RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE
  AS $$ SELECT CASE WHEN a IS NULL AND b IS NULL THEN NULL ELSE pg_catalog.concat(a, compat.oracle_text(b)) END $$;

-- TO_CHAR without a format (orafce writes ISO dates and "." decimals).
CREATE OR REPLACE FUNCTION compat.to_char(n numeric) RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT compat.number_text(n) $$;
CREATE OR REPLACE FUNCTION compat.to_char(n double precision) RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT compat.number_text(n::numeric) $$;
CREATE OR REPLACE FUNCTION compat.to_char(d timestamp) RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT pg_catalog.to_char(d, compat.nls_date_format()) $$;

-- ADD_MONTHS with a month count of any numeric type (a bound float): the fraction is dropped,
-- as Oracle does; the last day of a month stays the last day; the time of day is kept.
CREATE OR REPLACE FUNCTION compat.add_months(d timestamp, months integer) RETURNS timestamp
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$ SELECT oracle.add_months(d::pg_catalog.date, months)::pg_catalog.timestamp
               OPERATOR(pg_catalog.+) (d OPERATOR(pg_catalog.-) pg_catalog.date_trunc('day', d)) $$;
CREATE OR REPLACE FUNCTION compat.add_months(d timestamp, months numeric) RETURNS timestamp
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$ SELECT compat.add_months(d, pg_catalog.trunc(months)::integer) $$;

-- REPLACE as Oracle's: with '' written as NULL (the driver does), a NULL replacement removes
-- what it searches, and a NULL search leaves the text as it is.
CREATE OR REPLACE FUNCTION compat.replace(t text, search text, replacement text) RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$ SELECT CASE WHEN search IS NULL OR search = '' THEN t
                    ELSE pg_catalog.replace(t, search, COALESCE(replacement, '')) END $$;
CREATE OR REPLACE FUNCTION compat.replace(t text, search text) RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$ SELECT compat.replace(t, search, NULL) $$;

-- ROWID: the row's physical identity as text, for selecting a row again.
CREATE OR REPLACE FUNCTION compat.rowid(t tid) RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT t::text $$;

GRANT USAGE ON SCHEMA compat TO PUBLIC;
