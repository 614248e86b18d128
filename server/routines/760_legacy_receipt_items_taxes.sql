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
