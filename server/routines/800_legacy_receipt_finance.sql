-- Older goods-receipt screens, finance side.

-- NORVA_FIN.COMPLEMENTO_TITULO: the number a note's payable title carries: the note's number,
-- followed by the parameter text and the note's complement number when it has one (0 or
-- NULL: none). An unknown note gives NULL.
CREATE OR REPLACE FUNCTION norva_fin.complemento_titulo(
  p_sequencial_nota_entrada numeric, p_complemento_titulo text, p_numero_complemento numeric,
  OUT p_complemento_titulo_numero text)
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT n.nota_entrada::text
         || CASE WHEN coalesce(p_numero_complemento, 0) <> 0
                 THEN coalesce(p_complemento_titulo, '') || p_numero_complemento::text
                 ELSE '' END
    FROM norva_mat.nota_entrada n
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada
$$;

-- NORVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA(note, year, order): the items one delivered
-- order still has open, as the note's items; the same rule as the whole note's generation,
-- limited to that order. The caller's block commits.
CREATE OR REPLACE FUNCTION norva_mat.pkg_item_entrada__gera_item_entrada(
  p_sequencial_nota numeric, p_ano numeric, p_ordem numeric)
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
      JOIN norva_mat.item_compra ic ON ic.numero_ordem_compra = p_ordem AND ic.ano_ordem_compra = p_ano
     WHERE n.sequencial_nota_entrada = p_sequencial_nota
       AND coalesce(ic.quantidade, 0) > coalesce(ic.quantidade_entregue, 0)
       AND NOT EXISTS (SELECT 1 FROM norva_mat.item_entrada i
                        WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada
                          AND i.codigo_material = ic.codigo_material))
  INSERT INTO norva_mat.item_entrada
    (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, unidade_entrada,
     quantidade, quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria, valor_total)
  SELECT nextval('norva_mat.sq_item_entrada'), p_sequencial_nota, a.codigo_material, a.almoxarifado,
         a.codigo_unidade_medida, a.quantidade, a.quantidade, a.quantidade, round(a.unitario, 7),
         round(a.unitario * a.quantidade, 2), round(a.unitario * a.quantidade, 2)
    FROM abertos a
   WHERE a.almoxarifado IS NOT NULL
   ORDER BY a.id_item_compra;
$$;

-- NORVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO: cost rows of a note from an
-- apportionment table: each line of the table takes its percentage of what the note's total
-- has not yet distributed, in cents; the last line takes the cents left, so the rows add up
-- to that amount. Nothing is written when nothing is left. The caller's block commits.
CREATE OR REPLACE FUNCTION norva_ger.pkg_tabela_rateio_item__incluir_nota_entrada_custo(
  p_id_tabela_rateio numeric, p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_restante numeric;
  v_distribuido numeric := 0;
  v_valor numeric;
  v_linhas integer;
  v_linha integer := 0;
  r record;
BEGIN
  SELECT coalesce(n.valor_total, 0)
         - coalesce((SELECT sum(c.valor) FROM norva_mat.nota_entrada_custo c
                      WHERE c.sequencial_nota_entrada = n.sequencial_nota_entrada), 0)
    INTO v_restante
    FROM norva_mat.nota_entrada n
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF coalesce(v_restante, 0) <= 0 THEN
    RETURN;
  END IF;
  SELECT count(*) INTO v_linhas FROM norva_ger.tabela_rateio_item i WHERE i.id_tabela_rateio = p_id_tabela_rateio;
  FOR r IN SELECT i.codigo_empenho, i.codigo_objeto_custo, coalesce(i.percentual, 0) AS percentual
             FROM norva_ger.tabela_rateio_item i
            WHERE i.id_tabela_rateio = p_id_tabela_rateio
            ORDER BY i.id_tabela_rateio_item LOOP
    v_linha := v_linha + 1;
    IF v_linha = v_linhas THEN
      v_valor := v_restante - v_distribuido;
    ELSE
      v_valor := round(v_restante * r.percentual / 100, 2);
    END IF;
    v_distribuido := v_distribuido + v_valor;
    INSERT INTO norva_mat.nota_entrada_custo
      (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor)
    VALUES (nextval('norva_mat.sq_nota_entrada_custo'), p_sequencial_nota_entrada, r.codigo_empenho,
            r.codigo_objeto_custo, v_valor);
  END LOOP;
END
$$;

-- NORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_NOTA_FRETE: the cost rows of a freight note
-- (origin 'A', rewritten on each call): what the rows typed by hand leave of its total,
-- spread over the cost distributions of the notes whose freight it carries in proportion
-- to their values, in cents, the last share taking the cents left. A note that carries no
-- freight, or whose carried notes have no distribution, gets nothing. The caller's block
-- commits.
CREATE OR REPLACE FUNCTION norva_mat.pkg_nota_entrada_custo__gera_custo_nota_frete(p_sequencial_nota numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_restante numeric;
  v_peso_total numeric;
  v_distribuido numeric := 0;
  v_valor numeric;
  v_linhas integer;
  v_linha integer := 0;
  r record;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM norva_mat.frete_nota_entrada f WHERE f.sequencial_nota_frete = p_sequencial_nota) THEN
    RETURN;
  END IF;
  DELETE FROM norva_mat.nota_entrada_custo c
   WHERE c.sequencial_nota_entrada = p_sequencial_nota AND c.origem = 'A';
  SELECT coalesce(n.valor_total, 0)
         - coalesce((SELECT sum(c.valor) FROM norva_mat.nota_entrada_custo c
                      WHERE c.sequencial_nota_entrada = n.sequencial_nota_entrada), 0)
    INTO v_restante
    FROM norva_mat.nota_entrada n
   WHERE n.sequencial_nota_entrada = p_sequencial_nota;
  IF coalesce(v_restante, 0) <= 0 THEN
    RETURN;
  END IF;
  SELECT count(*), sum(d.peso) INTO v_linhas, v_peso_total
    FROM (SELECT sum(c.valor) AS peso
            FROM norva_mat.frete_nota_entrada f
            JOIN norva_mat.nota_entrada_custo c ON c.sequencial_nota_entrada = f.sequencial_nota_entrada
           WHERE f.sequencial_nota_frete = p_sequencial_nota
           GROUP BY c.codigo_empenho, c.codigo_objeto_custo, c.codigo_conta_contabil
          HAVING sum(c.valor) > 0) d;
  IF v_linhas = 0 THEN
    RETURN;
  END IF;
  FOR r IN SELECT c.codigo_empenho, c.codigo_objeto_custo, c.codigo_conta_contabil, sum(c.valor) AS peso
             FROM norva_mat.frete_nota_entrada f
             JOIN norva_mat.nota_entrada_custo c ON c.sequencial_nota_entrada = f.sequencial_nota_entrada
            WHERE f.sequencial_nota_frete = p_sequencial_nota
            GROUP BY c.codigo_empenho, c.codigo_objeto_custo, c.codigo_conta_contabil
           HAVING sum(c.valor) > 0
            ORDER BY c.codigo_empenho, c.codigo_objeto_custo, c.codigo_conta_contabil LOOP
    v_linha := v_linha + 1;
    IF v_linha = v_linhas THEN
      v_valor := v_restante - v_distribuido;
    ELSE
      v_valor := round(v_restante * r.peso / v_peso_total, 2);
    END IF;
    v_distribuido := v_distribuido + v_valor;
    INSERT INTO norva_mat.nota_entrada_custo
      (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, codigo_conta_contabil,
       valor, origem)
    VALUES (nextval('norva_mat.sq_nota_entrada_custo'), p_sequencial_nota, r.codigo_empenho, r.codigo_objeto_custo,
            r.codigo_conta_contabil, v_valor, 'A');
  END LOOP;
END
$$;
