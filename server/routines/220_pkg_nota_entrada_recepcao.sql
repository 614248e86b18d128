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
