-- What the supplier XML import's links call.

-- NORVA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO: the order's payment conditions,
-- joined by ", " in their order; NULL when it has none.
CREATE OR REPLACE FUNCTION norva_mat.pkg_ordem_compra__concatena_forma_pagamento(
  p_ano_ordem_compra numeric, p_numero_ordem_compra numeric)
RETURNS varchar
LANGUAGE sql
STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT string_agg(f.descricao, ', ' ORDER BY o.sequencia)
    FROM norva_mat.ordem_compra_forma_pagamento o
    JOIN norva_mat.forma_pagamento f ON f.codigo_forma_pagamento = o.codigo_forma_pagamento
   WHERE o.ano_ordem_compra = p_ano_ordem_compra AND o.numero_ordem_compra = p_numero_ordem_compra
$$;
