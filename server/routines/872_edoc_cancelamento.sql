-- NORVA_VEN.PKG_ITEM_PEDIDO_LOTE, the box side of order items, and NORVA_MAT.COMPOSICAO_VIRTUAL;
-- the same routines of the master database behind the link MASTER (schemas master_*).

-- ATUALIZA_ITEM_PEDIDO: the item's shipped quantity and weight from the boxes read into it.
CREATE OR REPLACE FUNCTION norva_ven.pkg_item_pedido_lote__atualiza_item_pedido(p_sequencial_item_pedido numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  UPDATE norva_ven.item_pedido ip
     SET quantidade_expedida = coalesce(l.quantidade, 0),
         peso_expedido = coalesce(l.peso, 0)
    FROM (SELECT sum(coalesce(quantidade, 1)) quantidade, sum(coalesce(peso, 0)) peso
            FROM norva_ven.item_pedido_lote WHERE sequencial_item_pedido = p_sequencial_item_pedido) l
   WHERE ip.sequencial_item_pedido = p_sequencial_item_pedido;
END
$$;

-- ATUALIZA_CONSIST_ITEM_RECEPCAO: the box's reception consistency rows follow its item (the
-- order they were made for stays, so the order's category can remove them).
CREATE OR REPLACE FUNCTION norva_ven.pkg_item_pedido_lote__atualiza_consist_item_recepcao(p_id_item_pedido_lote numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  UPDATE norva_ven.consistencia_item_recepcao c
     SET sequencial_item_pedido = l.sequencial_item_pedido
    FROM norva_ven.item_pedido_lote l
   WHERE l.id_item_pedido_lote = p_id_item_pedido_lote
     AND c.id_item_pedido_lote = l.id_item_pedido_lote;
END
$$;

-- COMPOSICAO_VIRTUAL: 1 when a product of the material is made of components, else 0.
CREATE OR REPLACE FUNCTION norva_mat.composicao_virtual(p_codigo_material numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN CASE WHEN EXISTS (SELECT 1 FROM norva_ven.produto p
                             JOIN norva_ven.composicao c ON c.sequencial_produto = p.sequencial_produto
                            WHERE p.codigo_material = p_codigo_material) THEN 1 ELSE 0 END;
END
$$;

-- The master's copies --------------------------------------------------------------------------
CREATE OR REPLACE FUNCTION master_norva.pkg_rpl__enable_replication_mode()
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  PERFORM set_config('master_norva.replication_mode', '1', false);
END
$$;

CREATE OR REPLACE FUNCTION master_norva.pkg_rpl__disable_replication_mode()
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  PERFORM set_config('master_norva.replication_mode', '0', false);
END
$$;

CREATE OR REPLACE FUNCTION master_norva.pkg_rpl__is_replication_mode()
RETURNS boolean
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN coalesce(current_setting('master_norva.replication_mode', true), '') = '1';
END
$$;

CREATE OR REPLACE FUNCTION master_norva_ven.pkg_item_pedido_lote__atualiza_item_pedido(p_sequencial_item_pedido numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  UPDATE master_norva_ven.item_pedido ip
     SET quantidade_expedida = coalesce(l.quantidade, 0),
         peso_expedido = coalesce(l.peso, 0)
    FROM (SELECT sum(coalesce(quantidade, 1)) quantidade, sum(coalesce(peso, 0)) peso
            FROM master_norva_ven.item_pedido_lote WHERE sequencial_item_pedido = p_sequencial_item_pedido) l
   WHERE ip.sequencial_item_pedido = p_sequencial_item_pedido;
END
$$;

-- The master keeps no reception consistency of its own: nothing follows the box there.
CREATE OR REPLACE FUNCTION master_norva_ven.pkg_item_pedido_lote__atualiza_consist_item_recepcao(p_id_item_pedido_lote numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  PERFORM 1 FROM master_norva_ven.item_pedido_lote WHERE id_item_pedido_lote = p_id_item_pedido_lote;
END
$$;

CREATE OR REPLACE FUNCTION master_norva_mat.composicao_virtual(p_codigo_material numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN CASE WHEN EXISTS (SELECT 1 FROM master_norva_ven.produto p
                             JOIN master_norva_ven.composicao c ON c.sequencial_produto = p.sequencial_produto
                            WHERE p.codigo_material = p_codigo_material) THEN 1 ELSE 0 END;
END
$$;
