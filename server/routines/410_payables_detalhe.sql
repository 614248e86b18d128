-- Routines the payable title's detail form reads.

-- The purchase orders a note delivered, "number/year" joined by ", ".
CREATE OR REPLACE FUNCTION norva_mat.pkg_ordem_compra_entregue__concatena_ordem_compra(p_nota numeric)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT string_agg(DISTINCT o.numero_ordem_compra::text || '/' || o.ano_ordem_compra::text, ', ')
    FROM norva_mat.ordem_compra_entregue o
   WHERE o.sequencial_nota_entrada = p_nota
$$;
