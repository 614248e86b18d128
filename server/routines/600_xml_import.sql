-- Advance titles as the supplier XML import offers them.

-- NORVA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO: what the supplier has reimbursed of
-- an advance, the value of the receivables raised for it; 0 when none.
CREATE OR REPLACE FUNCTION norva_fin.pkg_adiantamento_fornecedor__valor_ressarcimento(p_titulo numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(sum(r.valor), 0)
    FROM norva_fin.titulo_receber r
   WHERE r.sequencial_titulo_pagar_adiant = p_titulo
$$;

-- NORVA_FIN.PKG_TITULO_PAGAR.ValorCompensacaoAdiantamento: what goods-receipt notes have
-- compensated of an advance title; 0 when none.
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__valorcompensacaoadiantamento(p_titulo numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(sum(c.valor), 0)
    FROM norva_mat.nota_entrada_compensacao c
   WHERE c.sequencial_titulo_pagar = p_titulo
$$;
