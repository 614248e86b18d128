-- Customer note print layouts: the note's nature of operation (the highest CFOP of its items,
-- printed as code and name), its IPI amount and its highest ICMS rate.

CREATE OR REPLACE FUNCTION norva_mat.f_natureza_operacao(p_sequencial numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT max(i.codigo_natureza_operacao) FROM norva_mat.item_entrada i
   WHERE i.sequencial_nota_entrada = p_sequencial
$$;

CREATE OR REPLACE FUNCTION norva_mat.natureza_devolucao(p_sequencial numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT max(i.codigo_natureza_operacao) FROM norva_mat.item_entrada i
   WHERE i.sequencial_nota_entrada = p_sequencial
$$;

CREATE OR REPLACE FUNCTION norva_mat.f_valor_ipi(p_sequencial numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(sum(t.imposto_creditado), 0) FROM norva_mat.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_sequencial AND t.codigo_tipo_imposto = 2
$$;

CREATE OR REPLACE FUNCTION norva_mat.f_aliquota_icms(p_sequencial numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(max(t.aliquota), 0) FROM norva_mat.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_sequencial AND t.codigo_tipo_imposto = 1
$$;
