-- Oracle behaviour the screens' SQL relies on, ahead of pg_catalog on the driver's search
-- path (compat, oracle, pg_catalog, public). Bodies name pg_catalog's operators explicitly so
-- they never resolve to the operators defined here.
CREATE SCHEMA IF NOT EXISTS compat;

-- SYSDATE: the server's local date and time of the statement, whole seconds.
CREATE OR REPLACE FUNCTION compat.sysdate() RETURNS timestamp(0)
  LANGUAGE sql STABLE PARALLEL SAFE
  AS $$ SELECT pg_catalog.date_trunc('second', pg_catalog.statement_timestamp()::timestamp)::timestamp(0) $$;

-- '||' skips NULL operands: 'x' || NULL = 'x'; NULL || NULL stays NULL.
CREATE OR REPLACE FUNCTION compat.concat(a text, b text) RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$ SELECT CASE WHEN a IS NULL AND b IS NULL THEN NULL ELSE pg_catalog.concat(a, b) END $$;
CREATE OR REPLACE FUNCTION compat.concat(a anynonarray, b text) RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$ SELECT CASE WHEN a IS NULL AND b IS NULL THEN NULL ELSE pg_catalog.concat(a, b) END $$;
CREATE OR REPLACE FUNCTION compat.concat(a text, b anynonarray) RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$ SELECT CASE WHEN a IS NULL AND b IS NULL THEN NULL ELSE pg_catalog.concat(a, b) END $$;
CREATE OPERATOR compat.|| (LEFTARG = text, RIGHTARG = text, FUNCTION = compat.concat);
CREATE OPERATOR compat.|| (LEFTARG = anynonarray, RIGHTARG = text, FUNCTION = compat.concat);
CREATE OPERATOR compat.|| (LEFTARG = text, RIGHTARG = anynonarray, FUNCTION = compat.concat);

-- Date arithmetic in days: date + 1.5, date - 0.125, date - date as a number of days.
CREATE OR REPLACE FUNCTION compat.add_days(d timestamp, days numeric) RETURNS timestamp
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$ SELECT d OPERATOR(pg_catalog.+) (days::double precision OPERATOR(pg_catalog.*) interval '1 day') $$;
CREATE OR REPLACE FUNCTION compat.add_days(days numeric, d timestamp) RETURNS timestamp
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$ SELECT compat.add_days(d, days) $$;
CREATE OR REPLACE FUNCTION compat.subtract_days(d timestamp, days numeric) RETURNS timestamp
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$ SELECT compat.add_days(d, OPERATOR(pg_catalog.-) days) $$;
CREATE OR REPLACE FUNCTION compat.days_between(a timestamp, b timestamp) RETURNS numeric
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$ SELECT EXTRACT(epoch FROM a OPERATOR(pg_catalog.-) b) OPERATOR(pg_catalog./) 86400 $$;
CREATE OR REPLACE FUNCTION compat.add_days(d timestamp, days integer) RETURNS timestamp
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$ SELECT d OPERATOR(pg_catalog.+) (days OPERATOR(pg_catalog.*) interval '1 day') $$;
CREATE OR REPLACE FUNCTION compat.add_days(days integer, d timestamp) RETURNS timestamp
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$ SELECT compat.add_days(d, days) $$;
CREATE OR REPLACE FUNCTION compat.subtract_days(d timestamp, days integer) RETURNS timestamp
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$ SELECT compat.add_days(d, OPERATOR(pg_catalog.-) days) $$;
-- Integer forms too, so "SYSDATE + 1" is not ambiguous with orafce's operators on its own date.
CREATE OPERATOR compat.+ (LEFTARG = timestamp, RIGHTARG = integer, FUNCTION = compat.add_days);
CREATE OPERATOR compat.+ (LEFTARG = integer, RIGHTARG = timestamp, FUNCTION = compat.add_days);
CREATE OPERATOR compat.- (LEFTARG = timestamp, RIGHTARG = integer, FUNCTION = compat.subtract_days);
CREATE OPERATOR compat.+ (LEFTARG = timestamp, RIGHTARG = numeric, FUNCTION = compat.add_days);
CREATE OPERATOR compat.+ (LEFTARG = numeric, RIGHTARG = timestamp, FUNCTION = compat.add_days);
CREATE OPERATOR compat.- (LEFTARG = timestamp, RIGHTARG = numeric, FUNCTION = compat.subtract_days);
CREATE OPERATOR compat.- (LEFTARG = timestamp, RIGHTARG = timestamp, FUNCTION = compat.days_between);

-- With orafce's schema ahead of pg_catalog, "DATE '2024-01-01'" and "CAST(x AS DATE)" name
-- orafce's date (a timestamp): its difference is a number of days too.
CREATE OR REPLACE FUNCTION compat.days_between(a oracle.date, b oracle.date) RETURNS numeric
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$ SELECT compat.days_between(a::pg_catalog.timestamp, b::pg_catalog.timestamp) $$;
CREATE OPERATOR compat.- (LEFTARG = oracle.date, RIGHTARG = oracle.date, FUNCTION = compat.days_between);

GRANT USAGE ON SCHEMA compat TO PUBLIC;
