-- The older goods-receipt screens' server routines.

-- Marks the connection while the older note list is open (1) or closed (0).
CREATE OR REPLACE FUNCTION norva_mat.pkg_nota_entrada__set_nota_suprimento(p_valor numeric)
RETURNS void
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT set_config('norva.nota_suprimento', coalesce(p_valor, 0)::text, false);
$$;

CREATE OR REPLACE FUNCTION norva_mat.pkg_nota_entrada__get_nota_suprimento()
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(nullif(current_setting('norva.nota_suprimento', true), ''), '0')::numeric;
$$;

-- The next number of a note the company issues itself: one above its highest own-issued
-- entry note (origin D) and outbound NF-e, 1 when none. Callers hold the header lock of the
-- company's notes while they take it, so two saves do not get the same number.
CREATE OR REPLACE FUNCTION norva_mat.gerar_numero_nfe(p_codigo_empresa numeric, p_tipo text)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT greatest(
           coalesce((SELECT max(n.nota_entrada) FROM norva_mat.nota_entrada n
                      WHERE n.codigo_empresa = p_codigo_empresa AND n.origem = 'D'), 0),
           coalesce((SELECT max(substr(f.chave_acesso, 26, 9)::numeric) FROM norva_nfe.nota_fiscal f
                      WHERE f.codigo_empresa = p_codigo_empresa AND f.emitente = 1
                        AND f.chave_acesso ~ '^[0-9]{44}$'), 0)) + 1;
$$;
