-- NORVA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA: the note against what the gate received,
-- one row per material of the note's items, only when a reception of the note's number,
-- series and company weighed or counted something. A material in KG compares weights, any
-- other unit pieces. The columns of refacturing, adjustments, outbound, complement and
-- return notes are zero here: nothing in this schema feeds them yet. DIFERENCA_AJUSTE_MANUAL
-- is the difference left to adjust by hand (the closing step refuses a weight-loss return
-- with one of 1 or more).
CREATE OR REPLACE FUNCTION norva_mat.pkg_nota_entrada__ppl_divergencia_nota(p_sequencial_nota_entrada numeric)
RETURNS TABLE (codigo_material numeric, descricao_material varchar, codigo_unidade_medida varchar,
               tolerancia numeric, peso_nota numeric, qtde_nota numeric, peso_recepcao numeric,
               qtde_recepcao numeric, peso_refaturamento numeric, qtde_refaturamento numeric,
               ajuste_entrada numeric, ajuste_entrada_pc numeric, ajuste_saida numeric, ajuste_saida_pc numeric,
               peso_saida numeric, quantidade_saida numeric, peso_nf_complemento numeric,
               qtde_nf_complemento numeric, peso_nf_devolucao numeric, qtde_nf_devolucao numeric,
               diferenca_peso numeric, diferenca_qtde numeric, diferenca_ajuste_manual numeric,
               como_resolver varchar)
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  WITH nota AS (
    SELECT n.nota_entrada, n.serie, n.codigo_empresa
      FROM norva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada),
  recebido AS (
    SELECT m.codigo_material, sum(coalesce(m.peso, 0)) AS peso, sum(coalesce(m.quantidade, 0)) AS qtde
      FROM nota
      JOIN norva_ven.recepcao_produto r ON r.numero_nota_entrada = nota.nota_entrada AND r.serie = nota.serie
                                      AND r.codigo_empresa = nota.codigo_empresa
      JOIN norva_ven.item_recepcao_material m ON m.id_recepcao_produto = r.id_recepcao_produto
     GROUP BY m.codigo_material),
  notado AS (
    SELECT i.codigo_material, max(mt.nome)::varchar AS nome, max(mt.codigo_unidade_medida)::varchar AS unidade,
           sum(coalesce(i.quantidade, 0)) AS quantidade
      FROM norva_mat.item_entrada i
      LEFT JOIN norva_mat.material mt ON mt.codigo_material = i.codigo_material
     WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
     GROUP BY i.codigo_material),
  lado AS (
    SELECT t.codigo_material, t.nome, t.unidade,
           CASE WHEN upper(t.unidade) = 'KG' THEN t.quantidade ELSE 0 END AS peso_nota,
           CASE WHEN upper(t.unidade) = 'KG' THEN 0 ELSE t.quantidade END AS qtde_nota,
           coalesce(r.peso, 0) AS peso_recepcao, coalesce(r.qtde, 0) AS qtde_recepcao
      FROM notado t LEFT JOIN recebido r ON r.codigo_material = t.codigo_material
     WHERE EXISTS (SELECT 1 FROM recebido))
  SELECT l.codigo_material, l.nome, l.unidade, 0::numeric,
         l.peso_nota, l.qtde_nota, l.peso_recepcao, l.qtde_recepcao,
         0::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric,
         0::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric,
         l.peso_recepcao - l.peso_nota, l.qtde_recepcao - l.qtde_nota,
         CASE WHEN upper(l.unidade) = 'KG' THEN abs(l.peso_recepcao - l.peso_nota)
              ELSE abs(l.qtde_recepcao - l.qtde_nota) END,
         (CASE WHEN l.peso_recepcao = l.peso_nota AND l.qtde_recepcao = l.qtde_nota
               THEN 'Sem divergência.'
               WHEN (CASE WHEN upper(l.unidade) = 'KG' THEN l.peso_recepcao - l.peso_nota
                          ELSE l.qtde_recepcao - l.qtde_nota END) < 0
               THEN 'Recebido menos que o faturado: solicite nota de devolução ao fornecedor ou ajuste o estoque.'
               ELSE 'Recebido mais que o faturado: solicite nota complementar ao fornecedor ou ajuste o estoque.'
          END)::varchar
    FROM lado l
   ORDER BY l.codigo_material;
$$;

-- NORVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM: the note's automatic tax lines (origin
-- A) from its items, one per CFOP, tax (1 ICMS, 2 IPI, 3 PIS, 4 COFINS), kind and rate. An item
-- with the tax's value is taxed (1): its base, rate and value, credited when the item credits
-- that tax; an item without it counts its merchandise as "other" (3). Lines already there are
-- kept: the callers delete the automatic ones first when they regenerate.
CREATE OR REPLACE FUNCTION norva_mat.pkg_tributacao_entrada__gera_tributacao_item(numeric)  -- the note's key
RETURNS void
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$
  WITH impostos AS (
    SELECT i.codigo_natureza_operacao::text AS cfop, x.tipo, coalesce(x.valor, 0) AS valor,
           coalesce(x.base, 0) AS base, coalesce(x.aliquota, 0) AS aliquota, coalesce(x.credita, 0) AS credita,
           coalesce(i.valor_mercadoria, 0) AS mercadoria
      FROM norva_mat.item_entrada i
     CROSS JOIN LATERAL (VALUES
       (1, i.valor_icms_nfe, i.base_calculo_icms, i.icms, i.credita_icms),
       (2, i.valor_ipi, i.base_calculo_ipi, i.ipi, i.credita_ipi),
       (3, i.valor_pis_nfe, i.base_calculo_pis, i.aliquota_pis, i.credita_pis),
       (4, i.valor_cofins_nfe, i.base_calculo_cofins, i.aliquota_cofins, i.credita_cofins)) AS x (tipo, valor, base, aliquota, credita)
     WHERE i.sequencial_nota_entrada = $1),
  linhas AS (
    SELECT cfop, tipo, CASE WHEN valor > 0 THEN 1 ELSE 3 END AS tributacao,
           CASE WHEN valor > 0 THEN aliquota ELSE 0 END AS aliquota,
           sum(CASE WHEN valor > 0 THEN base ELSE mercadoria END) AS base,
           sum(valor) AS calculado, sum(CASE WHEN credita = 1 THEN valor ELSE 0 END) AS creditado
      FROM impostos
     GROUP BY 1, 2, 3, 4)
  INSERT INTO norva_mat.tributacao_entrada
    (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_natureza_operacao, codigo_tipo_imposto,
     codigo_tipo_tributacao, base_calculo, aliquota, imposto_calculado, imposto_creditado, reducao_base_icms, origem)
  SELECT nextval('norva_mat.sq_tributacao_entrada'), $1, l.cfop, l.tipo, l.tributacao,
         l.base, l.aliquota, l.calculado, l.creditado, 0, 'A'
    FROM linhas l
   ORDER BY l.cfop, l.tipo, l.tributacao, l.aliquota;
$$;
