-- The older note detail form's items and taxes: moving an item's cost distribution along with
-- its shares of the note's discount and expenses.

-- NORVA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC(item, old discount share, old
-- expenses share, new discount share, new expenses share): the item's distribution rows move
-- by the change of its cost (expenses up, discount down), each in proportion to its value;
-- the last row takes the cents left over. Rows of an item without distribution stay as they are.
CREATE OR REPLACE FUNCTION norva_mat.pkg_item_entrada__atualizar_distribuicao_financ(
  p_sequencial_item_entrada numeric, p_old_desconto numeric, p_old_despesas numeric,
  p_new_desconto numeric, p_new_despesas numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_item record;
  v_delta numeric := (coalesce(p_new_despesas, 0) - coalesce(p_old_despesas, 0))
                     - (coalesce(p_new_desconto, 0) - coalesce(p_old_desconto, 0));
  v_soma numeric;
  v_ultimo numeric;
BEGIN
  IF v_delta = 0 THEN
    RETURN;
  END IF;
  SELECT sequencial_nota_entrada, codigo_material, codigo_almoxarifado INTO v_item
    FROM norva_mat.item_entrada WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  SELECT sum(valor), max(id_objeto_custo_item_entrada) INTO v_soma, v_ultimo
    FROM norva_mat.objeto_custo_item_entrada
   WHERE sequencial_nota_entrada = v_item.sequencial_nota_entrada AND codigo_material = v_item.codigo_material
     AND codigo_almoxarifado = v_item.codigo_almoxarifado;
  IF coalesce(v_soma, 0) = 0 THEN
    RETURN;
  END IF;
  UPDATE norva_mat.objeto_custo_item_entrada
     SET valor = valor + round(v_delta * valor / v_soma, 2)
   WHERE sequencial_nota_entrada = v_item.sequencial_nota_entrada AND codigo_material = v_item.codigo_material
     AND codigo_almoxarifado = v_item.codigo_almoxarifado AND id_objeto_custo_item_entrada <> v_ultimo;
  UPDATE norva_mat.objeto_custo_item_entrada
     SET valor = v_soma + v_delta - coalesce((SELECT sum(o.valor) FROM norva_mat.objeto_custo_item_entrada o
                                               WHERE o.sequencial_nota_entrada = v_item.sequencial_nota_entrada
                                                 AND o.codigo_material = v_item.codigo_material
                                                 AND o.codigo_almoxarifado = v_item.codigo_almoxarifado
                                                 AND o.id_objeto_custo_item_entrada <> v_ultimo), 0)
   WHERE id_objeto_custo_item_entrada = v_ultimo;
END;
$$;

-- NORVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA(note): the note's items from what its delivered
-- purchase orders still have open, one per order item whose material the note does not carry
-- yet, in the first active warehouse of the note's company that keeps the material (an item
-- without one is left out); the value is the order's in proportion to the open quantity. A
-- note without delivered orders gets nothing. The caller's block commits.
CREATE OR REPLACE FUNCTION norva_mat.pkg_item_entrada__gera_item_entrada(numeric)  -- the note's key
RETURNS void
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$
  WITH abertos AS (
    SELECT ic.id_item_compra, ic.codigo_material, ic.codigo_unidade_medida,
           ic.quantidade - coalesce(ic.quantidade_entregue, 0) AS quantidade,
           coalesce(ic.valor_total, 0) / ic.quantidade AS unitario,
           (SELECT min(e.codigo_almoxarifado) FROM norva_mat.estoque e
             WHERE e.codigo_material = ic.codigo_material AND e.codigo_empresa = n.codigo_empresa
               AND coalesce(e.ativo, 1) = 1) AS almoxarifado
      FROM norva_mat.nota_entrada n
      JOIN norva_mat.ordem_compra_entregue oe ON oe.sequencial_nota_entrada = n.sequencial_nota_entrada
      JOIN norva_mat.item_compra ic ON ic.numero_ordem_compra = oe.numero_ordem_compra
                                   AND ic.ano_ordem_compra = oe.ano_ordem_compra
     WHERE n.sequencial_nota_entrada = $1
       AND coalesce(ic.quantidade, 0) > coalesce(ic.quantidade_entregue, 0)
       AND NOT EXISTS (SELECT 1 FROM norva_mat.item_entrada i
                        WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada
                          AND i.codigo_material = ic.codigo_material))
  INSERT INTO norva_mat.item_entrada
    (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, unidade_entrada,
     quantidade, quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria, valor_total)
  SELECT nextval('norva_mat.sq_item_entrada'), $1, a.codigo_material, a.almoxarifado,
         a.codigo_unidade_medida, a.quantidade, a.quantidade, a.quantidade, round(a.unitario, 7),
         round(a.unitario * a.quantidade, 2), round(a.unitario * a.quantidade, 2)
    FROM abertos a
   WHERE a.almoxarifado IS NOT NULL
   ORDER BY a.id_item_compra;
$$;
