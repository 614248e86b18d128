-- NORVA_MAT.PKG_ITEM_ENTRADA and its neighbours: what the item screens call while an item is
-- typed and stored (rate difference, social-security retention, assets, credit instalments,
-- lots, cost distribution).

-- Rate-difference base: single base ("U" and any letter but "D") is the goods value; double
-- base takes the origin ICMS out and puts the internal one in. A released base is the typed
-- one. NULL when the internal rate leaves nothing to divide by.
CREATE OR REPLACE FUNCTION norva_mat.pkg_item_entrada__calcula_base_dif_aliquota(
  p_forma_calculo_difal text, p_valor_mercadoria numeric, p_diferencial_aliquota numeric,
  p_aliquota_estado_origem numeric, p_aliquota_icms_interno numeric, p_libera_base_dif_aliquota numeric,
  p_base_diferencial_aliquota numeric)
RETURNS numeric
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF coalesce(p_libera_base_dif_aliquota, 0) = 1 THEN
    RETURN p_base_diferencial_aliquota;
  END IF;
  IF p_forma_calculo_difal IS DISTINCT FROM 'D' THEN
    RETURN round(coalesce(p_valor_mercadoria, 0), 2);
  END IF;
  IF coalesce(p_aliquota_icms_interno, 0) >= 100 THEN
    RETURN NULL;
  END IF;
  RETURN round(coalesce(p_valor_mercadoria, 0) * (1 - coalesce(p_aliquota_estado_origem, 0) / 100)
               / (1 - coalesce(p_aliquota_icms_interno, 0) / 100), 2);
END
$$;

-- Rate-difference value: single base, the difference over the base; double base, the
-- internal ICMS of the base less the origin ICMS of the goods (NULL, like the base, when the
-- internal rate reaches 100).
CREATE OR REPLACE FUNCTION norva_mat.pkg_item_entrada__calcula_valor_dif_aliquota(
  p_forma_calculo_difal text, p_valor_mercadoria numeric, p_base_diferencial_aliquota numeric,
  p_diferencial_aliquota numeric, p_aliquota_icms_interno numeric, p_aliquota_estado_origem numeric)
RETURNS numeric
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF p_base_diferencial_aliquota IS NULL THEN
    RETURN NULL;
  END IF;
  IF p_forma_calculo_difal IS DISTINCT FROM 'D' THEN
    RETURN round(p_base_diferencial_aliquota * coalesce(p_diferencial_aliquota, 0) / 100, 2);
  END IF;
  IF coalesce(p_aliquota_icms_interno, 0) >= 100 THEN
    RETURN NULL;
  END IF;
  RETURN round(p_base_diferencial_aliquota * coalesce(p_aliquota_icms_interno, 0) / 100
               - coalesce(p_valor_mercadoria, 0) * coalesce(p_aliquota_estado_origem, 0) / 100, 2);
END
$$;

-- Social-security retention: the principal on its base, the additional one summed over the
-- 15, 20 and 25-year special-retirement bases.
CREATE OR REPLACE FUNCTION norva_mat.pkg_item_entrada__calcular_impostos_previdencia(
  p_prev_base_calculo numeric, p_prev_aliquota numeric, INOUT p_valor_principal numeric,
  p_prev_base_15_anos numeric, p_prev_aliquota_15_anos numeric,
  p_prev_base_20_anos numeric, p_prev_aliquota_20_anos numeric,
  p_prev_base_25_anos numeric, p_prev_aliquota_25_anos numeric,
  INOUT p_valor_adicional numeric)
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  p_valor_principal := round(coalesce(p_prev_base_calculo, 0) * coalesce(p_prev_aliquota, 0) / 100, 2);
  p_valor_adicional := round(coalesce(p_prev_base_15_anos, 0) * coalesce(p_prev_aliquota_15_anos, 0) / 100, 2)
                     + round(coalesce(p_prev_base_20_anos, 0) * coalesce(p_prev_aliquota_20_anos, 0) / 100, 2)
                     + round(coalesce(p_prev_base_25_anos, 0) * coalesce(p_prev_aliquota_25_anos, 0) / 100, 2);
END
$$;

-- The serial and plate rows of an item's assets: one per unit of the stock quantity.
CREATE OR REPLACE FUNCTION norva_mat.pkg_item_entrada__gera_item_entrada_bem(
  p_sequencial_item_entrada numeric, p_quantidade numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  DELETE FROM norva_mat.item_entrada_bem WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  INSERT INTO norva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada)
  SELECT nextval('norva_mat.sq_item_entrada_bem'), p_sequencial_item_entrada
    FROM generate_series(1, greatest(trunc(coalesce(p_quantidade, 0))::integer, 0));
END
$$;

-- The item's assets go; their serial and plate rows stay, unlinked.
CREATE OR REPLACE FUNCTION norva_mat.pkg_item_entrada__excluir_bem(p_sequencial_item_entrada numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  UPDATE norva_mat.item_entrada_bem SET id_bem = NULL WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  DELETE FROM norva_fis.bem WHERE sequencial_item_entrada = p_sequencial_item_entrada;
END
$$;

-- Creates an item's assets, coded from the initial code on, one per serial and plate row
-- (rows are added up to the quantity). The asset data comes as the item's columns.
CREATE OR REPLACE FUNCTION norva_mat.pkg_item_entrada__cria_bens(
  p_sequencial_item_entrada numeric, p_quantidade numeric, p_codigo_empresa numeric,
  p_codigo_bem_inicial numeric, p_dados jsonb)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_quantidade integer := greatest(trunc(coalesce(p_quantidade, 0))::integer, 0);
  v_linha record;
  v_id_bem numeric;
  v_n integer := 0;
BEGIN
  INSERT INTO norva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada)
  SELECT nextval('norva_mat.sq_item_entrada_bem'), p_sequencial_item_entrada
    FROM generate_series(1, v_quantidade - (SELECT count(*) FROM norva_mat.item_entrada_bem
                                            WHERE sequencial_item_entrada = p_sequencial_item_entrada)::integer);
  FOR v_linha IN SELECT id_item_entrada_bem FROM norva_mat.item_entrada_bem
                  WHERE sequencial_item_entrada = p_sequencial_item_entrada
                  ORDER BY id_item_entrada_bem LIMIT v_quantidade LOOP
    v_id_bem := nextval('norva_fis.sq_bem');
    INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada, descricao, complemento,
                               id_categoria, id_marca_bem, id_modelo_bem, valor_aquisicao, valor_base_depreciacao,
                               vida_util, taxa_depreciacao, valor_depreciacao_acumulada, codigo_objeto_custo,
                               id_local, responsavel, observacao_local, valor_base_ciap, credita_pis, aliquota_pis,
                               credita_cofins, aliquota_cofins, id_agregado, numero_parcela_ciap,
                               valor_original_ciap)
    VALUES (v_id_bem, p_codigo_bem_inicial + v_n, p_codigo_empresa, p_sequencial_item_entrada,
            p_dados->>'descricao_bem', p_dados->>'complemento_bem',
            (nullif(p_dados->>'id_categoria_bem', ''))::numeric, (nullif(p_dados->>'id_marca_bem', ''))::numeric,
            (nullif(p_dados->>'id_modelo_bem', ''))::numeric, (p_dados->>'valor_unitario_item')::numeric,
            (p_dados->>'valor_base_depreciacao_bem')::numeric, (p_dados->>'vida_util_bem')::numeric,
            (p_dados->>'taxa_depreciacao_bem')::numeric, (p_dados->>'valor_depreciacao_acumulada')::numeric,
            (nullif(p_dados->>'codigo_objeto_custo_bem', ''))::numeric, (nullif(p_dados->>'id_local_bem', ''))::numeric,
            p_dados->>'responsavel_bem', p_dados->>'observacao_local_bem', (p_dados->>'valor_base_ciap_bem')::numeric,
            (p_dados->>'credita_pis')::numeric, (p_dados->>'aliquota_pis')::numeric,
            (p_dados->>'credita_cofins')::numeric, (p_dados->>'aliquota_cofins')::numeric,
            (nullif(p_dados->>'id_agregado', ''))::numeric, (p_dados->>'numero_parcela_ciap_bem')::numeric,
            (p_dados->>'valor_original_ciap_bem')::numeric);
    UPDATE norva_mat.item_entrada_bem SET id_bem = v_id_bem WHERE id_item_entrada_bem = v_linha.id_item_entrada_bem;
    v_n := v_n + 1;
  END LOOP;
END
$$;

-- The item's assets from the values the item form holds (the item row may not be stored yet).
CREATE OR REPLACE FUNCTION norva_mat.pkg_item_entrada__incluir_bem(
  p_sequencial_nota_entrada numeric, p_quantidade numeric, p_sequencial_item_entrada numeric,
  p_descricao_bem text, p_complemento_bem text, p_id_categoria_bem numeric, p_id_marca_bem numeric,
  p_id_modelo_bem numeric, p_valor_total numeric, p_valor_base_depreciacao_bem numeric,
  p_vida_util_bem numeric, p_taxa_depreciacao_bem numeric, p_valor_depreciacao_acumulada numeric,
  p_codigo_objeto_custo_bem text, p_id_local_bem text, p_responsavel_bem text, p_id_bem numeric,
  p_observacao_local_bem text, p_codigo_bem_inicial text, p_valor_base_ciap numeric, p_credita_pis numeric,
  p_aliquota_pis numeric, p_credita_cofins numeric, p_aliquota_cofins numeric, p_id_agregado text,
  p_numero_parcela_ciap_bem numeric, p_valor_original_ciap_bem numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  PERFORM norva_mat.pkg_item_entrada__excluir_bem(p_sequencial_item_entrada);
  PERFORM norva_mat.pkg_item_entrada__cria_bens(
    p_sequencial_item_entrada, p_quantidade,
    (SELECT codigo_empresa FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = p_sequencial_nota_entrada),
    (nullif(trim(p_codigo_bem_inicial), ''))::numeric,
    jsonb_build_object(
      'descricao_bem', p_descricao_bem, 'complemento_bem', p_complemento_bem,
      'id_categoria_bem', p_id_categoria_bem, 'id_marca_bem', p_id_marca_bem, 'id_modelo_bem', p_id_modelo_bem,
      'valor_unitario_item', p_valor_total, 'valor_base_depreciacao_bem', p_valor_base_depreciacao_bem,
      'vida_util_bem', p_vida_util_bem, 'taxa_depreciacao_bem', p_taxa_depreciacao_bem,
      'valor_depreciacao_acumulada', p_valor_depreciacao_acumulada,
      'codigo_objeto_custo_bem', trim(p_codigo_objeto_custo_bem), 'id_local_bem', trim(p_id_local_bem),
      'responsavel_bem', p_responsavel_bem, 'observacao_local_bem', p_observacao_local_bem,
      'valor_base_ciap_bem', p_valor_base_ciap, 'credita_pis', p_credita_pis, 'aliquota_pis', p_aliquota_pis,
      'credita_cofins', p_credita_cofins, 'aliquota_cofins', p_aliquota_cofins,
      'id_agregado', trim(p_id_agregado), 'numero_parcela_ciap_bem', p_numero_parcela_ciap_bem,
      'valor_original_ciap_bem', p_valor_original_ciap_bem));
END
$$;

-- A stored item whose serial and plate rows were generated but that has no assets yet (its
-- initial code was free) gets them from its own columns. Read through jsonb: the asset
-- columns belong to the item record and may not be there yet.
CREATE OR REPLACE FUNCTION norva_mat.item_entrada__gera_bens()
RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_dados jsonb := to_jsonb(NEW);
BEGIN
  IF nullif(v_dados->>'codigo_bem_inicial', '') IS NULL
     OR NOT EXISTS (SELECT 1 FROM norva_mat.item_entrada_bem WHERE sequencial_item_entrada = NEW.sequencial_item_entrada)
     OR EXISTS (SELECT 1 FROM norva_fis.bem WHERE sequencial_item_entrada = NEW.sequencial_item_entrada) THEN
    RETURN NULL;
  END IF;
  PERFORM norva_mat.pkg_item_entrada__cria_bens(
    NEW.sequencial_item_entrada, (v_dados->>'quantidade_und')::numeric,
    (SELECT codigo_empresa FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = NEW.sequencial_nota_entrada),
    (v_dados->>'codigo_bem_inicial')::numeric, v_dados);
  RETURN NULL;
END
$$;
-- Only an item with an initial asset code reaches the function: the rest skip the row's
-- conversion to jsonb.
CREATE OR REPLACE TRIGGER item_entrada_gera_bens
  AFTER INSERT ON norva_mat.item_entrada
  FOR EACH ROW WHEN (NEW.codigo_bem_inicial IS NOT NULL) EXECUTE FUNCTION norva_mat.item_entrada__gera_bens();

-- The value an item's cost distribution must reach: total, less its share of the note's
-- discount, plus freight and expenses, plus withheld ST when no ST is charged.
CREATE OR REPLACE FUNCTION norva_mat.item_entrada__valor_rateio(p_sequencial_item_entrada numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(i.valor_total, 0)
         - CASE WHEN coalesce(n.descontos, 0) > 0
                     AND coalesce(n.total_produtos, 0) + coalesce(n.valor_servico, 0) > 0
                THEN coalesce(i.desconto_nota, 0) ELSE 0 END
         + coalesce(i.valor_frete, 0) + coalesce(i.despesas_acessorias, 0)
         + CASE WHEN coalesce(i.valor_icms_st, 0) <= 0 THEN coalesce(i.valor_icms_st_retido, 0) ELSE 0 END
    FROM norva_mat.item_entrada i
    JOIN norva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
   WHERE i.sequencial_item_entrada = p_sequencial_item_entrada
$$;

-- Rescales the item's distribution rows to the item's value, keeping their proportions; the
-- last row takes the cents left over.
CREATE OR REPLACE FUNCTION norva_mat.pkg_item_entrada__atualizar_distribuicao_financ(
  p_sequencial_item_entrada numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_item record;
  v_alvo numeric := norva_mat.item_entrada__valor_rateio(p_sequencial_item_entrada);
  v_soma numeric;
  v_ultimo numeric;
BEGIN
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
     SET valor = round(valor * v_alvo / v_soma, 2)
   WHERE sequencial_nota_entrada = v_item.sequencial_nota_entrada AND codigo_material = v_item.codigo_material
     AND codigo_almoxarifado = v_item.codigo_almoxarifado AND id_objeto_custo_item_entrada <> v_ultimo;
  UPDATE norva_mat.objeto_custo_item_entrada
     SET valor = v_alvo - coalesce((SELECT sum(o.valor) FROM norva_mat.objeto_custo_item_entrada o
                                     WHERE o.sequencial_nota_entrada = v_item.sequencial_nota_entrada
                                       AND o.codigo_material = v_item.codigo_material
                                       AND o.codigo_almoxarifado = v_item.codigo_almoxarifado
                                       AND o.id_objeto_custo_item_entrada <> v_ultimo), 0)
   WHERE id_objeto_custo_item_entrada = v_ultimo;
END
$$;

-- The item's credit instalments 1..n of the parcel value; the last takes what is left of
-- the credit.
CREATE OR REPLACE FUNCTION norva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(
  p_sequencial_item_entrada numeric, p_numero_parcelas numeric, p_valor_credito numeric, p_valor_parcela numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_parcelas integer := greatest(trunc(coalesce(p_numero_parcelas, 0))::integer, 0);
  v_parcela numeric := round(coalesce(p_valor_parcela, 0), 4);
BEGIN
  DELETE FROM norva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  IF v_parcelas = 0 THEN
    RETURN;
  END IF;
  INSERT INTO norva_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, numero_parcela, valor)
  SELECT nextval('norva_mat.sq_item_entrada_bem_ciap'), p_sequencial_item_entrada, n,
         CASE WHEN n < v_parcelas THEN v_parcela
              ELSE coalesce(p_valor_credito, 0) - v_parcela * (v_parcelas - 1) END
    FROM generate_series(1, v_parcelas) n;
END
$$;

-- An item kept in lots starts with one lot of its whole stock quantity, on the material's
-- first product in the stock unit. Items that already have lots are left alone.
CREATE OR REPLACE FUNCTION norva_mat.pkg_lote_validade__gera_lote_validade(
  p_sequencial_item numeric, p_codigo_material numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_produto numeric;
BEGIN
  IF EXISTS (SELECT 1 FROM norva_mat.lote_validade l WHERE l.sequencial_item_entrada = p_sequencial_item) THEN
    RETURN;
  END IF;
  SELECT p.sequencial_produto INTO v_produto
    FROM norva_ven.produto p JOIN norva_mat.material m ON m.codigo_material = p.codigo_material
   WHERE p.codigo_material = p_codigo_material AND p.codigo_unidade_medida = m.codigo_unidade_medida
   ORDER BY p.sequencial_produto LIMIT 1;
  IF v_produto IS NULL THEN
    RETURN;
  END IF;
  INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade)
  SELECT nextval('norva_mat.sq_lote_validade'), i.sequencial_item_entrada, v_produto, coalesce(i.quantidade_und, 0)
    FROM norva_mat.item_entrada i WHERE i.sequencial_item_entrada = p_sequencial_item;
END
$$;

-- A row per line of the apportionment table, of the amount the item still has to
-- distribute; the last row takes the cents left over.
CREATE OR REPLACE FUNCTION norva_ger.pkg_tabela_rateio_item__incluir_distribuicao_entrada(
  p_id_tabela_rateio numeric, p_codigo_almoxarifado numeric, p_codigo_material numeric,
  p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_item numeric;
  v_restante numeric;
  v_linhas integer;
  v_n integer := 0;
  v_distribuido numeric := 0;
  v_valor numeric;
  v_linha record;
BEGIN
  SELECT sequencial_item_entrada INTO v_item FROM norva_mat.item_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada AND codigo_material = p_codigo_material
     AND codigo_almoxarifado = p_codigo_almoxarifado
   ORDER BY sequencial_item_entrada LIMIT 1;
  IF v_item IS NULL THEN
    RETURN;
  END IF;
  v_restante := norva_mat.item_entrada__valor_rateio(v_item)
              - coalesce((SELECT sum(valor) FROM norva_mat.objeto_custo_item_entrada
                           WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
                             AND codigo_material = p_codigo_material
                             AND codigo_almoxarifado = p_codigo_almoxarifado), 0);
  SELECT count(*) INTO v_linhas FROM norva_ger.tabela_rateio_item WHERE id_tabela_rateio = p_id_tabela_rateio;
  IF v_restante <= 0 OR v_linhas = 0 THEN
    RETURN;
  END IF;
  FOR v_linha IN SELECT codigo_empenho, codigo_objeto_custo, percentual FROM norva_ger.tabela_rateio_item
                  WHERE id_tabela_rateio = p_id_tabela_rateio ORDER BY id_tabela_rateio_item LOOP
    v_n := v_n + 1;
    v_valor := CASE WHEN v_n < v_linhas THEN round(v_restante * coalesce(v_linha.percentual, 0) / 100, 2)
                    ELSE v_restante - v_distribuido END;
    v_distribuido := v_distribuido + v_valor;
    INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, codigo_material,
                                                     codigo_almoxarifado, sequencial_nota_entrada, codigo_empenho,
                                                     codigo_objeto_custo, valor)
    VALUES (nextval('norva_mat.sq_objeto_custo_item_entrada'), p_codigo_material, p_codigo_almoxarifado,
            p_sequencial_nota_entrada, v_linha.codigo_empenho, v_linha.codigo_objeto_custo, v_valor);
  END LOOP;
END
$$;
