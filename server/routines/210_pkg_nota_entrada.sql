-- The goods-receipt detail form's server side: the note's validation that writes its
-- divergences, the items' text in the titles' observation, the quantity in the stock unit and
-- the key of a compensation row, and the open amount of a receivable.

-- NORVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA: rewrites the note's divergence rows. Obligatory
-- (O): no items; the items' merchandise total before their own discounts (the document's
-- products value is gross, an item's merchandise value is net of its discount) differs from
-- products plus services by more than 0.01. Warnings (A): the payable titles do not add up to the note total; an item whose
-- conferred quantity (once conferred) differs from its quantity; an item whose ICMS credited
-- under the entry rule differs from the ICMS its document states; for categories with physical
-- reception, a material whose received weight differs beyond its tolerance (TIPO_DIVERGENCIA
-- "RF", rewritten each time). VALOR_A and VALOR_B are the two sides compared.
CREATE OR REPLACE FUNCTION norva_mat.pkg_nota_entrada__validar_nota(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_nota     record;
  v_itens    integer;
  v_mercad   numeric;
  v_titulos  numeric;
  v_item     record;
BEGIN
  SELECT n.sequencial_nota_entrada, coalesce(n.total_produtos, 0) AS total_produtos,
         coalesce(n.valor_servico, 0) AS valor_servico, coalesce(n.valor_total, 0) AS valor_total
    INTO v_nota
    FROM norva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de entrada % não encontrada!', p_sequencial_nota_entrada;
  END IF;

  DELETE FROM norva_mat.nota_entrada_divergencia d
   WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND coalesce(d.tipo_divergencia, '') <> 'RF';

  -- An item's gross value as the item form derives it back: the discount amount added, or the
  -- percentage taken out when the discount was given as one.
  SELECT count(*),
         coalesce(sum(CASE WHEN coalesce(i.percentual_desconto_item, 0) > 0 AND i.percentual_desconto_item < 100
                           THEN coalesce(i.valor_mercadoria, 0) * 100 / (100 - i.percentual_desconto_item)
                           ELSE coalesce(i.valor_mercadoria, 0) + coalesce(i.valor_desconto_item, 0) END), 0)
    INTO v_itens, v_mercad
    FROM norva_mat.item_entrada i WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada;

  IF v_itens = 0 THEN
    INSERT INTO norva_mat.nota_entrada_divergencia
      (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, descricao, valor_a, valor_b)
    VALUES (nextval('norva_mat.sq_nota_entrada_divergencia'), p_sequencial_nota_entrada, 'O',
            'Nota sem itens.', 0, 0);
  ELSIF abs(v_mercad - (v_nota.total_produtos + v_nota.valor_servico)) > 0.01 THEN
    INSERT INTO norva_mat.nota_entrada_divergencia
      (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, descricao, valor_a, valor_b)
    VALUES (nextval('norva_mat.sq_nota_entrada_divergencia'), p_sequencial_nota_entrada, 'O',
            'Total das mercadorias dos itens difere do total de produtos e serviços da nota.',
            v_mercad, v_nota.total_produtos + v_nota.valor_servico);
  END IF;

  SELECT coalesce(sum(t.valor), 0) INTO v_titulos
    FROM norva_fin.titulo_pagar t
   WHERE coalesce(t.situacao_aprovacao, 'X') <> 'C'
     AND (t.sequencial_nota_entrada = p_sequencial_nota_entrada
          OR t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM norva_mat.vencimentos_nota v
                                            WHERE v.sequencial_nota_entrada = p_sequencial_nota_entrada));
  IF abs(v_titulos - v_nota.valor_total) > 0.01 THEN
    INSERT INTO norva_mat.nota_entrada_divergencia
      (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, descricao, valor_a, valor_b)
    VALUES (nextval('norva_mat.sq_nota_entrada_divergencia'), p_sequencial_nota_entrada, 'A',
            'Total dos títulos a pagar difere do valor total da nota.', v_titulos, v_nota.valor_total);
  END IF;

  FOR v_item IN
    SELECT i.sequencial_item_entrada, i.codigo_material, coalesce(i.quantidade, 0) AS quantidade,
           i.quantidade_conferida
      FROM norva_mat.item_entrada i
     WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
       AND i.quantidade_conferida IS NOT NULL
       AND i.quantidade_conferida <> coalesce(i.quantidade, 0)
     ORDER BY i.sequencial_item_entrada
  LOOP
    INSERT INTO norva_mat.nota_entrada_divergencia
      (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, descricao, valor_a, valor_b)
    VALUES (nextval('norva_mat.sq_nota_entrada_divergencia'), p_sequencial_nota_entrada, 'A',
            'Quantidade conferida difere da quantidade do item (material ' ||
              coalesce(v_item.codigo_material::text, '') || ').',
            v_item.quantidade_conferida, v_item.quantidade);
  END LOOP;

  -- The document's ICMS against the entry rule's: a warning per item credited with ICMS whose
  -- credited value (the rule's rate over the item's base) differs from the ICMS the supplier
  -- stated; the rule's rate in the text, the credited and the stated values as the two sides.
  FOR v_item IN
    SELECT i.sequencial_item_entrada, i.codigo_material, coalesce(i.icms, 0) AS aliquota_regra,
           coalesce(i.valor_icms_nfe, 0) AS creditado, i.valor_icms_destacado_nfe AS destacado
      FROM norva_mat.item_entrada i
     WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
       AND i.valor_icms_destacado_nfe IS NOT NULL AND coalesce(i.credita_icms, 0) = 1
       AND abs(coalesce(i.valor_icms_nfe, 0) - i.valor_icms_destacado_nfe) > 0.01
     ORDER BY i.sequencial_item_entrada
  LOOP
    INSERT INTO norva_mat.nota_entrada_divergencia
      (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, descricao, valor_a, valor_b)
    VALUES (nextval('norva_mat.sq_nota_entrada_divergencia'), p_sequencial_nota_entrada, 'A',
            'ICMS da regra de entrada (alíquota ' || replace(to_char(v_item.aliquota_regra, 'FM990.00'), '.', ',') ||
              '%) difere do ICMS destacado no documento (material ' ||
              coalesce(v_item.codigo_material::text, '') || ').',
            v_item.creditado, v_item.destacado);
  END LOOP;

  -- Physical reception (categories that have it): a warning per material whose weight
  -- difference against the reception goes beyond the product's tolerance.
  IF EXISTS (SELECT 1 FROM norva_mat.nota_entrada n
               JOIN norva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
              WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada AND coalesce(c.possui_recepcao_fisica, 0) = 1)
  THEN
    DELETE FROM norva_mat.nota_entrada_divergencia d
     WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada AND d.tipo_divergencia = 'RF';
    INSERT INTO norva_mat.nota_entrada_divergencia
      (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, tipo_divergencia, descricao, valor_a, valor_b)
    SELECT nextval('norva_mat.sq_nota_entrada_divergencia'), p_sequencial_nota_entrada, 'A', 'RF',
           'Diferença de peso na recepção física (material ' || x.codigo_material::text || ').',
           x.peso_nota, x.peso_nota - x.diferenca_peso
      FROM norva_mat.pkg_nota_entrada__ppl_divergencia_nota(p_sequencial_nota_entrada) x
     WHERE x.diferenca_ajuste_manual > 0
     ORDER BY x.codigo_material;
  END IF;
END
$$;

-- The observation text of a note's titles carries its items between these two marks.
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__apagar_itens_obs_titulo(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  UPDATE norva_fin.titulo_pagar t
     SET observacao = nullif(btrim(regexp_replace(coalesce(t.observacao, ''), '\s*\[Itens: [^\]]*\]', '', 'g')), '')
   WHERE (t.sequencial_nota_entrada = p_sequencial_nota_entrada
          OR t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM norva_mat.vencimentos_nota v
                                            WHERE v.sequencial_nota_entrada = p_sequencial_nota_entrada))
     AND t.observacao LIKE '%[Itens: %';
END
$$;

-- Appends the note's items (material name and quantity, in item order) to its titles'
-- observation; an earlier list is replaced, so closing twice writes it once.
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__concatena_itens_obs_titulo(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_itens text;
BEGIN
  PERFORM norva_fin.pkg_titulo_pagar__apagar_itens_obs_titulo(p_sequencial_nota_entrada);
  SELECT string_agg(coalesce(m.nome, i.codigo_material::text, '') || ' ' ||
                    trim(to_char(coalesce(i.quantidade, 0), 'FM999999990.####'), '.'), '; '
                    ORDER BY i.sequencial_item_entrada)
    INTO v_itens
    FROM norva_mat.item_entrada i
    LEFT JOIN norva_mat.material m ON m.codigo_material = i.codigo_material
   WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF v_itens IS NULL THEN
    RETURN;
  END IF;
  UPDATE norva_fin.titulo_pagar t
     SET observacao = left(btrim(coalesce(t.observacao, '') || ' [Itens: ' || replace(v_itens, ']', ')') || ']'), 4000)
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada
      OR t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM norva_mat.vencimentos_nota v
                                        WHERE v.sequencial_nota_entrada = p_sequencial_nota_entrada);
END
$$;

-- NORVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA: the quantity in the material's
-- stock unit; 0 when the unit has no conversion factor.
CREATE OR REPLACE FUNCTION norva_mat.pkg_conta_corrente_estoque__quantidade_convertida(
  p_codigo_material numeric, p_quantidade numeric, p_unidade text)
RETURNS numeric
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_fator numeric := norva_mat.f_fator_conversao_compra(p_codigo_material, p_unidade);
BEGIN
  IF v_fator IS NULL THEN
    RETURN 0;
  END IF;
  RETURN coalesce(p_quantidade, 0) * v_fator;
END
$$;

-- A compensation row inserted without key takes the next one of its sequence.
CREATE OR REPLACE FUNCTION norva_mat.nota_entrada_compensacao_id()
RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF NEW.id_nota_entrada_compensacao IS NULL THEN
    NEW.id_nota_entrada_compensacao := nextval('norva_mat.sq_nota_entrada_compensacao');
  END IF;
  RETURN NEW;
END
$$;
CREATE OR REPLACE TRIGGER nota_entrada_compensacao_id
  BEFORE INSERT ON norva_mat.nota_entrada_compensacao
  FOR EACH ROW EXECUTE FUNCTION norva_mat.nota_entrada_compensacao_id();

-- NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO: what is still to be received on a receivable; 0
-- once it is settled (DATA_BAIXA), never below 0.
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_receber__valor_aberto(p_titulo numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE WHEN r.data_baixa IS NOT NULL THEN 0 ELSE greatest(coalesce(r.valor, 0), 0) END
    FROM norva_fin.titulo_receber r
   WHERE r.sequencial_titulo_receber = p_titulo
$$;
