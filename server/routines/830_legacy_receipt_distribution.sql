-- Older goods-receipt screens, cost distribution side.

-- NORVA_MAT.F_EMPENHO_SOLICITACAO(order, year): the commitment of the purchase requests the
-- order's items were bought for, the first request's that names one; NULL when none does.
CREATE OR REPLACE FUNCTION norva_mat.f_empenho_solicitacao(p_numero_ordem_compra numeric, p_ano_ordem_compra numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT s.codigo_empenho
    FROM norva_mat.item_compra ic
    JOIN norva_mat.solicitacao_compra s ON s.id_item_compra = ic.id_item_compra
   WHERE ic.numero_ordem_compra = p_numero_ordem_compra
     AND ic.ano_ordem_compra = p_ano_ordem_compra
     AND s.codigo_empenho IS NOT NULL
   ORDER BY s.id_solicitacao_compra
   LIMIT 1
$$;
