-- NORVA.PKG_RPL: replication mode of the connection. Between ENABLE and DISABLE a
-- connection writes rows as they come from another installation: the server's triggers
-- that check or derive data leave such changes alone (they ask IS_REPLICATION_MODE).
CREATE OR REPLACE FUNCTION norva.pkg_rpl__enable_replication_mode()
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  PERFORM set_config('norva.replication_mode', '1', false);
END
$$;

CREATE OR REPLACE FUNCTION norva.pkg_rpl__disable_replication_mode()
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  PERFORM set_config('norva.replication_mode', '0', false);
END
$$;

CREATE OR REPLACE FUNCTION norva.pkg_rpl__is_replication_mode()
RETURNS boolean
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN coalesce(current_setting('norva.replication_mode', true), '') = '1';
END
$$;
