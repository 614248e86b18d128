-- What the application role may use: every object of the NORVA schemas and of their stand-ins
-- for database links (a link's prefix before the schema name: master_norva_ven, and
-- master_public for the objects named without a schema), and the Oracle compatibility schemas
-- on the connections' search path. Run at the end of every upgrade,
-- so the objects each area adds are covered.
DO $$
DECLARE
  esquema text;
BEGIN
  FOR esquema IN
    SELECT nspname FROM pg_catalog.pg_namespace
     WHERE nspname = 'norva' OR nspname LIKE 'norva\_%'
        OR nspname ~ '^[a-z0-9_]+_(norva(_[a-z0-9_]+)?|public)$'
  LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO norva_user', esquema);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO norva_user', esquema);
    EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO norva_user', esquema);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO norva_user', esquema);
  END LOOP;
  FOR esquema IN
    SELECT nspname FROM pg_catalog.pg_namespace WHERE nspname IN ('compat', 'oracle')
  LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO norva_user', esquema);
    EXECUTE format('GRANT SELECT ON ALL TABLES IN SCHEMA %I TO norva_user', esquema);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO norva_user', esquema);
  END LOOP;
END
$$;
