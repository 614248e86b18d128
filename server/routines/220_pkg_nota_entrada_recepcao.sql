-- NORVA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA, the note against what was received, is
-- defined with the older screens' conference (741_legacy_receipt_closing.sql).

-- NORVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM: the note's automatic tax lines (origin
-- A) from its items, one per CFOP, tax (1 ICMS, 2 IPI, 3 PIS, 4 COFINS), kind and rate. An item
-- with the tax's value is taxed (1): its base, rate and value, credited when the item credits
-- that tax; an item without it counts its merchandise as "other" (3). Lines already there are
-- kept: the callers delete the automatic ones first when they regenerate.
CREATE OR REPLACE FUNCTION norva_mat.pkg_tributacao_entrada__gera_tributacao_item(numeric)  -- the note's key
RETURNS void
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$
  WITH impostos AS (
    SELECT i.codigo_natureza_operacao::text AS cfop, x.tipo, coalesce(x.valor, 0) AS valor,
           coalesce(x.base, 0) AS base, coalesce(x.aliquota, 0) AS aliquota, coalesce(x.credita, 0) AS credita,
           coalesce(i.valor_mercadoria, 0) AS mercadoria
      FROM norva_mat.item_entrada i
     CROSS JOIN LATERAL (VALUES
       (1, i.valor_icms_nfe, i.base_calculo_icms, i.icms, i.credita_icms),
       (2, i.valor_ipi, i.base_calculo_ipi, i.ipi, i.credita_ipi),
       (3, i.valor_pis_nfe, i.base_calculo_pis, i.aliquota_pis, i.credita_pis),
       (4, i.valor_cofins_nfe, i.base_calculo_cofins, i.aliquota_cofins, i.credita_cofins)) AS x (tipo, valor, base, aliquota, credita)
     WHERE i.sequencial_nota_entrada = $1),
  linhas AS (
    SELECT cfop, tipo, CASE WHEN valor > 0 THEN 1 ELSE 3 END AS tributacao,
           CASE WHEN valor > 0 THEN aliquota ELSE 0 END AS aliquota,
           sum(CASE WHEN valor > 0 THEN base ELSE mercadoria END) AS base,
           sum(valor) AS calculado, sum(CASE WHEN credita = 1 THEN valor ELSE 0 END) AS creditado
      FROM impostos
     GROUP BY 1, 2, 3, 4)
  INSERT INTO norva_mat.tributacao_entrada
    (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_natureza_operacao, codigo_tipo_imposto,
     codigo_tipo_tributacao, base_calculo, aliquota, imposto_calculado, imposto_creditado, reducao_base_icms, origem)
  SELECT nextval('norva_mat.sq_tributacao_entrada'), $1, l.cfop, l.tipo, l.tributacao,
         l.base, l.aliquota, l.calculado, l.creditado, 0, 'A'
    FROM linhas l
   ORDER BY l.cfop, l.tipo, l.tributacao, l.aliquota;
$$;
