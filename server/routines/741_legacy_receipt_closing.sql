-- The older note detail form's closing and conference: the physical-reception comparison of
-- a note, the principal material of a composition and an item's unit value net of the note's
-- discount.

-- NORVA_VEN.PKG_PRODUTO.PPL_COMPOSICAO: the principal product of a composition (the component
-- marked principal, else the first), the product itself when it has no composition.
CREATE OR REPLACE FUNCTION norva_ven.pkg_produto__ppl_composicao(p_sequencial_produto numeric)
RETURNS TABLE (sequencial_produto numeric, codigo_material numeric)
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT p.sequencial_produto, p.codigo_material
    FROM norva_ven.produto p
   WHERE p.sequencial_produto = coalesce(
           (SELECT c.sequencial_produto_item FROM norva_ven.composicao c
             WHERE c.sequencial_produto = p_sequencial_produto
             ORDER BY coalesce(c.principal, 0) DESC, c.id_composicao LIMIT 1),
           p_sequencial_produto);
$$;

-- NORVA_MAT.CALCULA_VALOR_UNITARIO: the value of the note's items of a material less their
-- share of the note's discount (the share of the products total they make).
CREATE OR REPLACE FUNCTION norva_mat.calcula_valor_unitario(p_sequencial_nota_entrada numeric,
                                                            p_codigo_material numeric, p_descontos numeric,
                                                            p_total_produtos numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(sum(i.valor_total), 0)
         - CASE WHEN coalesce(p_total_produtos, 0) = 0 THEN 0
                ELSE round(coalesce(sum(i.valor_total), 0) * coalesce(p_descontos, 0) / p_total_produtos, 2) END
    FROM norva_mat.item_entrada i
   WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada AND i.codigo_material = p_codigo_material;
$$;

-- NORVA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA: per material of the note's items, the note's
-- weight (KG materials) or pieces (any other unit; a KG item's boxes) against what was
-- received (receptions of the note's number, series and company, and the return lots of its
-- occurrence reports), refactured, adjusted, shipped (the reports' items), complemented
-- (closed complement notes) and returned (issued return notes); a component of a composed
-- product counts for that product. Rows only when something was received or moved for the
-- note. A difference is what came less what the note says: DIFERENCA = RECEPCAO +
-- REFATURAMENTO + COMPLEMENTO + DEVOLUCAO + AJUSTE_ENTRADA - AJUSTE_SAIDA - NOTA, so a short
-- reception is negative. DIFERENCA_AJUSTE_MANUAL is the part of the difference (weight for KG,
-- pieces otherwise) beyond the product's tolerance, a percentage of the note's side.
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
    SELECT n.sequencial_nota_entrada, n.nota_entrada, n.serie, n.codigo_empresa, n.codigo_fornecedor,
           n.codigo_cliente, coalesce(c.devolucao, 0) AS devolucao
      FROM norva_mat.nota_entrada n
      LEFT JOIN norva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
     WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada),
  materiais AS (
    SELECT i.codigo_material, max(mt.nome)::varchar AS nome,
           coalesce(max(mt.codigo_unidade_medida), 'KG')::varchar AS unidade,
           sum(coalesce(i.quantidade, 0)) AS quantidade, sum(coalesce(i.quantidade_caixa, 0)) AS caixas
      FROM norva_mat.item_entrada i
      LEFT JOIN norva_mat.material mt ON mt.codigo_material = i.codigo_material
     WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
     GROUP BY i.codigo_material),
  movimentos AS (
    -- received materials and products
    SELECT im.codigo_material, 'R' AS tipo, coalesce(im.peso, 0) AS peso, coalesce(im.quantidade, 0) AS qtde
      FROM nota
      JOIN norva_ven.recepcao_produto r ON r.numero_nota_entrada = nota.nota_entrada AND r.serie = nota.serie
                                      AND r.codigo_empresa = nota.codigo_empresa
      JOIN norva_ven.item_recepcao_material im ON im.id_recepcao_produto = r.id_recepcao_produto
    UNION ALL
    SELECT p.codigo_material, 'R', coalesce(ip.peso, 0), coalesce(ip.quantidade, 0)
      FROM nota
      JOIN norva_ven.recepcao_produto r ON r.numero_nota_entrada = nota.nota_entrada AND r.serie = nota.serie
                                      AND r.codigo_empresa = nota.codigo_empresa
      JOIN norva_ven.item_recepcao_produto ip ON ip.id_recepcao_produto = r.id_recepcao_produto
      JOIN norva_ven.produto p ON p.sequencial_produto = coalesce(ip.sequencial_produto_origem, ip.sequencial_produto)
    UNION ALL
    -- return lots of the reports
    SELECT p.codigo_material, 'R', coalesce(l.peso, 0), coalesce(l.quantidade, 0)
      FROM norva_ven.boletim_ocorrencia_dev b
      JOIN norva_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
      JOIN norva_ven.item_lote_devolucao l ON l.id_boletim_ocorrencia_dev_item = bi.id_boletim_ocorrencia_dev_item
      JOIN norva_ven.produto p ON p.sequencial_produto = coalesce(l.sequencial_produto, bi.sequencial_produto)
     WHERE b.sequencial_nota_entrada = p_sequencial_nota_entrada
    UNION ALL
    -- refactured sales-order items
    SELECT p.codigo_material, 'F',
           CASE WHEN ip.tipo_unidade = 'P' THEN coalesce(ip.quantidade, 0)
                WHEN coalesce(p.unidade_peso, p.codigo_unidade_medida) = 'KG'
                THEN coalesce(p.peso_liquido, 0) * coalesce(ip.quantidade, 0)
                ELSE coalesce(p.peso_liquido, 0) * coalesce(ip.quantidade, 0)
                     / coalesce(nullif(p.quantidade_embalagem, 0), 1) END,
           coalesce(nullif(ip.quantidade_expedida, 0), 1)
      FROM norva_ven.boletim_ocorrencia_dev b
      JOIN norva_ven.item_pedido ip ON ip.sequencial_pedido = b.sequencial_pedido
      JOIN norva_ven.produto p ON p.sequencial_produto = ip.sequencial_produto
     WHERE b.sequencial_nota_entrada = p_sequencial_nota_entrada AND ip.refaturamento = 1
       AND coalesce(ip.recepcao_fisica, 0) = 0
    UNION ALL
    -- what the reports say left
    SELECT p.codigo_material, 'S', coalesce(bi.peso, 0), coalesce(bi.quantidade, 0)
      FROM norva_ven.boletim_ocorrencia_dev b
      JOIN norva_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
      JOIN norva_ven.produto p ON p.sequencial_produto = bi.sequencial_produto
     WHERE b.sequencial_nota_entrada = p_sequencial_nota_entrada
    UNION ALL
    -- closed complement notes
    SELECT ic.codigo_material, 'C', coalesce(ic.quantidade, 0), coalesce(ic.quantidade_caixa, 0)
      FROM nota
      JOIN norva_mat.nota_entrada nc ON nc.nota_complemento = nota.nota_entrada AND nc.serie_complemento = nota.serie
       AND nc.situacao = 'F'
       AND ((nota.devolucao = 1 AND nc.codigo_cliente = nota.codigo_cliente)
            OR (nota.devolucao <> 1 AND nc.codigo_fornecedor = nota.codigo_fornecedor))
      JOIN norva_mat.item_entrada ic ON ic.sequencial_nota_entrada = nc.sequencial_nota_entrada
    UNION ALL
    -- issued return notes
    SELECT idv.codigo_material, 'D', coalesce(idv.quantidade_digitada, 0), coalesce(idv.quantidade_caixa_digitada, 0)
      FROM norva_mat.entrada_nota_devolucao ed
      JOIN norva_mat.nota_devolucao nd ON nd.id_nota_devolucao = ed.id_nota_devolucao
      JOIN norva_mat.nota_saida ns ON ns.sequencial_nota_saida = nd.sequencial_nota_saida AND ns.situacao = 'I'
      JOIN norva_mat.item_nota_devolucao idv ON idv.id_nota_devolucao = nd.id_nota_devolucao
     WHERE ed.sequencial_nota_entrada = p_sequencial_nota_entrada
    UNION ALL
    -- stock adjustments of the note
    SELECT a.codigo_material, CASE a.operacao WHEN 'E' THEN 'E' ELSE 'X' END, coalesce(a.quantidade, 0), 0
      FROM norva_mat.conta_corrente_estoque_ajuste a
     WHERE a.sequencial_nota_entrada = p_sequencial_nota_entrada AND a.operacao IN ('E', 'S')),
  -- a component counts for the product of the note it belongs to
  pais AS (
    SELECT coalesce(
             (SELECT m.codigo_material FROM materiais m WHERE m.codigo_material = v.codigo_material),
             (SELECT max(pp.codigo_material)
                FROM norva_ven.produto pp
                JOIN materiais m ON m.codigo_material = pp.codigo_material
                JOIN norva_ven.composicao c ON c.sequencial_produto = pp.sequencial_produto
                JOIN norva_ven.produto pc ON pc.sequencial_produto = c.sequencial_produto_item
               WHERE pc.codigo_material = v.codigo_material)) AS codigo_material,
           v.tipo, v.peso, v.qtde
      FROM movimentos v),
  somas AS (
    SELECT m.codigo_material, m.nome, m.unidade,
           CASE WHEN upper(m.unidade) = 'KG' THEN m.quantidade ELSE 0 END AS peso_nota,
           CASE WHEN upper(m.unidade) = 'KG' THEN m.caixas ELSE m.quantidade END AS qtde_nota,
           coalesce(sum(v.peso) FILTER (WHERE v.tipo = 'R'), 0) AS peso_recepcao,
           coalesce(sum(v.qtde) FILTER (WHERE v.tipo = 'R'), 0) AS qtde_recepcao,
           coalesce(sum(v.peso) FILTER (WHERE v.tipo = 'F'), 0) AS peso_refaturamento,
           coalesce(sum(v.qtde) FILTER (WHERE v.tipo = 'F'), 0) AS qtde_refaturamento,
           coalesce(sum(v.peso) FILTER (WHERE v.tipo = 'E'), 0) AS ajuste_entrada,
           coalesce(sum(v.qtde) FILTER (WHERE v.tipo = 'E'), 0) AS ajuste_entrada_pc,
           coalesce(sum(v.peso) FILTER (WHERE v.tipo = 'X'), 0) AS ajuste_saida,
           coalesce(sum(v.qtde) FILTER (WHERE v.tipo = 'X'), 0) AS ajuste_saida_pc,
           coalesce(sum(v.peso) FILTER (WHERE v.tipo = 'S'), 0) AS peso_saida,
           coalesce(sum(v.qtde) FILTER (WHERE v.tipo = 'S'), 0) AS quantidade_saida,
           coalesce(sum(v.peso) FILTER (WHERE v.tipo = 'C'), 0) AS peso_nf_complemento,
           coalesce(sum(v.qtde) FILTER (WHERE v.tipo = 'C'), 0) AS qtde_nf_complemento,
           coalesce(sum(v.peso) FILTER (WHERE v.tipo = 'D'), 0) AS peso_nf_devolucao,
           coalesce(sum(v.qtde) FILTER (WHERE v.tipo = 'D'), 0) AS qtde_nf_devolucao
      FROM materiais m LEFT JOIN pais v ON v.codigo_material = m.codigo_material
     WHERE EXISTS (SELECT 1 FROM movimentos)
     GROUP BY m.codigo_material, m.nome, m.unidade, m.quantidade, m.caixas),
  diferencas AS (
    SELECT s.*, coalesce(p.tolerancia_recepcao, 0) AS tolerancia,
           s.peso_recepcao + s.peso_refaturamento + s.peso_nf_complemento + s.peso_nf_devolucao
             + s.ajuste_entrada - s.ajuste_saida - s.peso_nota AS diferenca_peso,
           s.qtde_recepcao + s.qtde_refaturamento + s.qtde_nf_complemento + s.qtde_nf_devolucao
             + s.ajuste_entrada_pc - s.ajuste_saida_pc - s.qtde_nota AS diferenca_qtde
      FROM somas s
      LEFT JOIN LATERAL (SELECT * FROM norva_ven.produto pr WHERE pr.codigo_material = s.codigo_material
                          ORDER BY pr.sequencial_produto LIMIT 1) p ON true)
  SELECT d.codigo_material, d.nome, d.unidade, d.tolerancia,
         d.peso_nota, d.qtde_nota, d.peso_recepcao, d.qtde_recepcao, d.peso_refaturamento, d.qtde_refaturamento,
         d.ajuste_entrada, d.ajuste_entrada_pc, d.ajuste_saida, d.ajuste_saida_pc, d.peso_saida,
         d.quantidade_saida, d.peso_nf_complemento, d.qtde_nf_complemento, d.peso_nf_devolucao, d.qtde_nf_devolucao,
         d.diferenca_peso, d.diferenca_qtde,
         CASE WHEN upper(d.unidade) = 'KG'
              THEN greatest(abs(d.diferenca_peso) - d.peso_nota * d.tolerancia / 100, 0)
              ELSE greatest(abs(d.diferenca_qtde) - d.qtde_nota * d.tolerancia / 100, 0) END,
         (CASE WHEN d.diferenca_peso = 0 AND d.diferenca_qtde = 0 THEN 'Sem divergência.'
               WHEN (CASE WHEN upper(d.unidade) = 'KG' THEN d.diferenca_peso ELSE d.diferenca_qtde END) < 0
               THEN 'Recebido menos que o faturado: solicite nota de devolução ao fornecedor ou ajuste o estoque.'
               ELSE 'Recebido mais que o faturado: solicite nota complementar ao fornecedor ou ajuste o estoque.'
          END)::varchar
    FROM diferencas d
   ORDER BY d.codigo_material;
$$;
