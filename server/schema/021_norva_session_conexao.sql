-- The hand-over rows of norva.norva_session belong to one connection: its server process and
-- the moment that process started, since a process number comes back once the process ends.

-- When this connection's server process started. Its owner's rights read it: the server shows
-- it only to a role with the rights of the login, which the application role is not.
CREATE FUNCTION norva.norva_session__inicio()
RETURNS timestamptz
LANGUAGE sql STABLE
SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$ SELECT a.backend_start FROM pg_catalog.pg_stat_get_activity(pg_catalog.pg_backend_pid()) a $$;

-- Rows of the earlier form have no connection to go back to: their passwords go.
ALTER TABLE norva.norva_session ADD COLUMN inicio timestamptz;
DELETE FROM norva.norva_session;
ALTER TABLE norva.norva_session
  ALTER COLUMN inicio SET DEFAULT norva.norva_session__inicio(),
  ALTER COLUMN inicio SET NOT NULL;

DROP INDEX norva.norva_session_sessao;
CREATE INDEX norva_session_conexao ON norva.norva_session (sessao, inicio, name);

DROP POLICY norva_session_da_propria_conexao ON norva.norva_session;
CREATE POLICY norva_session_da_propria_conexao ON norva.norva_session
  USING (sessao = pg_catalog.pg_backend_pid() AND inicio = norva.norva_session__inicio())
  WITH CHECK (sessao = pg_catalog.pg_backend_pid() AND inicio = norva.norva_session__inicio());
