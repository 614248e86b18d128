-- What the supplier XML import's save calls besides its statements. None of them commits:
-- they run inside the import's one transaction.

-- The box counts of the transfer orders a note settles: a stand-in with no effect here.
CREATE OR REPLACE FUNCTION norva_pcp.pkg_ordem_transferencia__atualiza_qtde_cx_nota_entrada(
  p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  NULL;
END
$$;

-- NORVA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA: the note's item quantities of each
-- delivered order's materials are added to what the order received, never above what it
-- ordered.
CREATE OR REPLACE FUNCTION norva_mat.pkg_nota_entrada__atualizaordemcompra(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  UPDATE norva_mat.item_compra ic
     SET quantidade_recebida = least(coalesce(ic.quantidade, 0), coalesce(ic.quantidade_recebida, 0) + r.quantidade)
    FROM (SELECT oe.ano_ordem_compra, oe.numero_ordem_compra, i.codigo_material, sum(coalesce(i.quantidade, 0)) quantidade
            FROM norva_mat.ordem_compra_entregue oe
            JOIN norva_mat.item_entrada i ON i.sequencial_nota_entrada = oe.sequencial_nota_entrada
           WHERE oe.sequencial_nota_entrada = p_sequencial_nota_entrada
           GROUP BY oe.ano_ordem_compra, oe.numero_ordem_compra, i.codigo_material) r
   WHERE ic.ano_ordem_compra = r.ano_ordem_compra AND ic.numero_ordem_compra = r.numero_ordem_compra
     AND ic.codigo_material = r.codigo_material;
END
$$;
