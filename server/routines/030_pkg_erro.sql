-- NORVA.PKG_ERRO: the user's wording of a server error text.
--
-- MENSAGEM_PKG(text) keeps the message itself: it drops what the server adds after it
-- (DETAIL, HINT, CONTEXT, QUERY and LINE lines, an Oracle-style call stack) and the prefixes
-- before it (the severity "ERROR:" and error codes "ORA-nnnnn:"), and trims the rest.
-- Nothing left gives NULL.
--
-- MENSAGEM_ERRO(text) does the same and, when the text names a constraint listed in
-- NORVA.MENSAGEM_CONSTRAINT (as "name" or as (SCHEMA.NAME)), answers that row's message.
CREATE OR REPLACE FUNCTION norva.pkg_erro__mensagem_pkg(p_mensagem text)
RETURNS text
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  texto text;
BEGIN
  texto := regexp_replace(p_mensagem,
    '\n[ \t]*(DETAIL|HINT|CONTEXT|QUERY|LINE [0-9]+|DETALHE|DICA|CONTEXTO|CONSULTA|LINHA [0-9]+|ORA-06512):.*$', '');
  texto := regexp_replace(texto, '^\s*((ERROR|ERRO|FATAL|ORA-[0-9]{5}):\s*)+', '');
  RETURN nullif(btrim(texto, E' \t\r\n'), '');
END
$$;

CREATE OR REPLACE FUNCTION norva.pkg_erro__mensagem_erro(p_mensagem text)
RETURNS text
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  traduzida text;
BEGIN
  SELECT m.mensagem INTO traduzida
    FROM regexp_matches(p_mensagem, '"([^"]+)"|\(([A-Za-z0-9_$#]+\.)?([A-Za-z0-9_$#]+)\)', 'g')
         WITH ORDINALITY AS nome(partes, ordem)
    JOIN norva.mensagem_constraint m
      ON m.nome_constraint = lower(coalesce(nome.partes[1], nome.partes[3]))
   ORDER BY nome.ordem
   LIMIT 1;
  RETURN coalesce(traduzida, norva.pkg_erro__mensagem_pkg(p_mensagem));
END
$$;
