-- The connection hand-over of norva.norva_session: the rows of one connection are read once,
-- by that connection alone, and what a connection that ended left behind is purged.

-- This connection's "*BDE*" rows in n_value order, deleted by the same statement that reads
-- them. The connection is named outright, so a superuser (whom row security does not
-- restrict) takes no other connection's rows either.
CREATE OR REPLACE FUNCTION norva.norva_session__toma_parametros()
RETURNS TABLE (name varchar, value varchar)
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN QUERY
    WITH lidas AS (
      DELETE FROM norva.norva_session s
       WHERE s.name LIKE '*BDE*%'
         AND s.sessao = pg_backend_pid()
         AND s.inicio = norva.norva_session__inicio()
      RETURNING s.name, s.value, s.n_value)
    SELECT l.name, l.value FROM lidas l ORDER BY l.n_value;
END
$$;

-- Deletes the rows whose connection has ended; answers how many. It runs with its owner's
-- rights, the only ones that see when other logins' connections started.
CREATE OR REPLACE FUNCTION norva.norva_session__limpa()
RETURNS integer
LANGUAGE plpgsql
SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  apagadas integer;
BEGIN
  DELETE FROM norva.norva_session s
   WHERE NOT EXISTS (SELECT 1 FROM pg_stat_get_activity(NULL) a
                      WHERE a.pid = s.sessao AND a.backend_start = s.inicio);
  GET DIAGNOSTICS apagadas = ROW_COUNT;
  RETURN apagadas;
END
$$;
