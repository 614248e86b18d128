-- The NORVA schemas, one per application area, and the application role that a
-- connection enables with SET ROLE after logging in.
CREATE SCHEMA IF NOT EXISTS norva;
CREATE SCHEMA IF NOT EXISTS norva_mat;
CREATE SCHEMA IF NOT EXISTS norva_fin;
CREATE SCHEMA IF NOT EXISTS norva_fis;
CREATE SCHEMA IF NOT EXISTS norva_ger;
CREATE SCHEMA IF NOT EXISTS norva_nfe;
CREATE SCHEMA IF NOT EXISTS norva_ven;
CREATE SCHEMA IF NOT EXISTS norva_rh;
CREATE SCHEMA IF NOT EXISTS norva_pdv;
CREATE SCHEMA IF NOT EXISTS norva_fro;
CREATE SCHEMA IF NOT EXISTS norva_pec;
CREATE SCHEMA IF NOT EXISTS norva_coop;

-- Roles belong to the whole instance: a second database on it finds the role in place.
-- The role has no login and no password of its own; logins are granted membership in it.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = 'norva_user') THEN
    CREATE ROLE norva_user NOLOGIN;
  END IF;
END
$$;
