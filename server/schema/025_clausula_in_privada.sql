-- NORVA.CLAUSULA_IN is a work table every screen fills under small fixed keys (1 for the
-- advances, 0 for the receipt's titles...): shared, one clerk's LimpaClausulaIn(1) emptied
-- another's list. Its rows now belong to the database object of the module that wrote them:
-- the module draws a token once per database object and sets it on every connection it
-- opens (norva.clausula_in), so a reconnect finds its rows again and a reused server process
-- number finds none. A session that set no token (the host's connection, psql) gets one of
-- its own server process. The view keeps the table's name and columns: every statement
-- reading or writing NORVA.CLAUSULA_IN stays as it was.

CREATE FUNCTION norva.clausula_in__token()
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT COALESCE(NULLIF(current_setting('norva.clausula_in', true), ''),
                  'sessao:' || pg_backend_pid() || '@' || norva.norva_session__inicio())
$$;

ALTER TABLE norva.clausula_in RENAME TO clausula_in_linhas;
DROP INDEX norva.clausula_in_chave;
ALTER TABLE norva.clausula_in_linhas ADD COLUMN token text;
UPDATE norva.clausula_in_linhas SET token = 'antigo';
ALTER TABLE norva.clausula_in_linhas
  ALTER COLUMN token SET DEFAULT norva.clausula_in__token(),
  ALTER COLUMN token SET NOT NULL;
CREATE INDEX clausula_in_linhas_token_chave ON norva.clausula_in_linhas (token, chave);

CREATE VIEW norva.clausula_in AS
  SELECT chave, numero, data, caracter
    FROM norva.clausula_in_linhas
   WHERE token = norva.clausula_in__token();
