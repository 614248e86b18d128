-- NORVA.PKG_NORVA: the connection's session (current company, acting user) and the rights
-- of the logged-in user. Session values live in the connection's norva.* settings.

-- The company the connection works for; company 1 until SET_EMPRESA chose one.
CREATE OR REPLACE FUNCTION norva.pkg_norva__get_empresa()
RETURNS integer
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN coalesce(nullif(current_setting('norva.empresa', true), '')::integer, 1);
END
$$;

CREATE OR REPLACE FUNCTION norva.pkg_norva__set_empresa(p_empresa numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF p_empresa IS NULL THEN
    RAISE EXCEPTION 'Empresa não informada!';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM norva_fis.empresa e WHERE e.codigo_empresa = p_empresa) THEN
    RAISE EXCEPTION 'Empresa % não cadastrada!', p_empresa;
  END IF;
  PERFORM set_config('norva.empresa', p_empresa::integer::text, false);
END
$$;

-- The user on whose behalf the connection acts, as the server routines record it (audit,
-- authorship of documents). Blank goes back to the logged-in user.
CREATE OR REPLACE FUNCTION norva.pkg_norva__set_usuario(p_usuario text)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  PERFORM set_config('norva.usuario', coalesce(upper(btrim(p_usuario)), ''), false);
END
$$;

CREATE OR REPLACE FUNCTION norva.pkg_norva__get_usuario()
RETURNS text
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN coalesce(nullif(current_setting('norva.usuario', true), ''), upper(session_user::text));
END
$$;

-- Record rights of the logged-in user (1 = denied), from the user's employee row. They
-- follow the login, never the user named with SET_USUARIO, so a connection cannot borrow
-- someone else's rights. Without an employee row the administrator (a superuser or a
-- member of the owner of the NORVA schemas) has every right and any other login none.
CREATE OR REPLACE FUNCTION norva.pkg_norva__direitos(
  OUT no_insert integer, OUT no_update integer, OUT no_delete integer)
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  administrador boolean;
BEGIN
  SELECT coalesce(f.no_insert, 0), coalesce(f.no_update, 0), coalesce(f.no_delete, 0)
    INTO no_insert, no_update, no_delete
    FROM norva_rh.funcionario f
   WHERE upper(f.username) = upper(session_user::text);
  IF NOT FOUND THEN
    SELECT pg_has_role(session_user, n.nspowner, 'MEMBER') INTO administrador
      FROM pg_namespace n WHERE n.nspname = 'norva';
    no_insert := CASE WHEN administrador THEN 0 ELSE 1 END;
    no_update := no_insert;
    no_delete := no_insert;
  END IF;
END
$$;

CREATE OR REPLACE FUNCTION norva.pkg_norva__get_no_insert()
RETURNS integer
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN (norva.pkg_norva__direitos()).no_insert;
END
$$;

CREATE OR REPLACE FUNCTION norva.pkg_norva__get_no_update()
RETURNS integer
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN (norva.pkg_norva__direitos()).no_update;
END
$$;

CREATE OR REPLACE FUNCTION norva.pkg_norva__get_no_delete()
RETURNS integer
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN (norva.pkg_norva__direitos()).no_delete;
END
$$;
