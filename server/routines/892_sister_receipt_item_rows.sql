-- The sister module's goods receipt: the note's tax lines from its livestock items and the
-- customer return's values carried into its note. None of them commits: the callers' blocks
-- and saves do.

-- The note's automatic tax lines (origin A) rebuilt from its species items and, for a
-- customer-return note, its returned items (p_especies true), or from its described NF-e
-- items: one line per CFOP, tax (1 ICMS, 2 IPI, 3 PIS, 4 COFINS),
-- taxation kind of the item's situation (3 "other" when the situation is unknown) and rate,
-- with the bases and values summed; the values count as credited.
CREATE OR REPLACE FUNCTION norva_mat.tributacao_resumida_itens(p_nota numeric, p_especies boolean)
RETURNS void
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$
  DELETE FROM norva_mat.tributacao_entrada WHERE sequencial_nota_entrada = p_nota AND origem = 'A';
  WITH itens AS (
    SELECT i.codigo_natureza_operacao, i.codigo_situacao_tributaria AS cst_icms, i.situacao_tributaria_ipi AS cst_ipi,
           i.situacao_tributaria_pis AS cst_pis, coalesce(i.valor_total, 0) AS total,
           coalesce(i.base_calculo_icms, i.valor_total, 0) AS base_icms, i.aliquota_icms, i.valor_icms_nfe,
           coalesce(i.base_calculo_ipi, i.valor_total, 0) AS base_ipi, i.aliquota_ipi_nfe AS aliquota_ipi,
           i.valor_ipi_nfe AS valor_ipi, coalesce(i.base_calculo_pis, i.valor_total, 0) AS base_pis,
           i.aliquota_percentual_pis, i.aliquota_percentual_cofins, i.valor_pis_nfe, i.valor_cofins_nfe
      FROM norva_pec.item_especie_nota i
     WHERE p_especies AND i.sequencial_nota_entrada = p_nota
    UNION ALL
    SELECT i.codigo_natureza_operacao, i.codigo_situacao_tributaria, i.situacao_tributaria_ipi,
           i.situacao_tributaria_pis,
           round(coalesce(i.valor_unitario, 0) * CASE WHEN i.codigo_unidade_medida = 'KG' THEN coalesce(i.peso, 0)
                                                    ELSE coalesce(i.quantidade, 0) END, 2),
           NULL, i.aliquota_icms, i.valor_icms_nfe, NULL, i.aliquota_ipi, i.valor_ipi,
           coalesce(i.base_calculo_pis, 0), i.aliquota_percentual_pis, i.aliquota_percentual_cofins,
           i.valor_pis_nfe, i.valor_cofins_nfe
      FROM norva_pec.item_descricao_nota i
     WHERE NOT p_especies AND i.sequencial_nota_entrada = p_nota
    UNION ALL
    SELECT i.codigo_natureza_operacao, i.situacao_tributaria_icms, i.situacao_tributaria_ipi,
           i.situacao_tributaria_pis,
           round(coalesce(i.valor_unitario, 0) *
                 CASE WHEN p.codigo_unidade_medida = 'KG' AND coalesce(i.peso, 0) <> 0 THEN i.peso
                      ELSE coalesce(i.quantidade, 0) END, 2),
           i.base_calculo_icms, i.aliquota_icms_nfe, i.valor_icms_nfe, i.base_calculo_ipi, i.aliquota_ipi_nfe,
           i.valor_ipi_nfe, i.base_calculo_pis, i.aliquota_percentual_pis, i.aliquota_percentual_cofins,
           i.valor_pis_nfe, i.valor_cofins_nfe
      FROM norva_ven.devolucao_cliente d
      JOIN norva_ven.devolucao_cliente_item i ON i.id_devolucao_cliente = d.id_devolucao_cliente
      LEFT JOIN norva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
     WHERE p_especies AND d.sequencial_nota_entrada = p_nota),
  impostos AS (
    SELECT i.codigo_natureza_operacao::text AS cfop, x.tipo,
           coalesce(x.tributacao, 3) AS tributacao, coalesce(x.aliquota, 0) AS aliquota,
           coalesce(x.base, i.total) AS base, coalesce(x.valor, 0) AS valor
      FROM itens i
     CROSS JOIN LATERAL (VALUES
       (1, (SELECT s.codigo_tipo_tributacao FROM norva_fis.situacao_tributaria s
             WHERE s.codigo_situacao_tributaria = i.cst_icms), i.aliquota_icms, i.base_icms, i.valor_icms_nfe),
       (2, (SELECT s.codigo_tipo_tributacao FROM norva_fis.situacao_tributaria_ipi s
             WHERE s.codigo_situacao_ipi = i.cst_ipi), i.aliquota_ipi, i.base_ipi, i.valor_ipi),
       (3, (SELECT s.codigo_tipo_tributacao FROM norva_fis.situacao_tributaria_pis_cofins s
             WHERE s.codigo_situacao_pis_cofins = i.cst_pis), i.aliquota_percentual_pis, i.base_pis, i.valor_pis_nfe),
       (4, (SELECT s.codigo_tipo_tributacao FROM norva_fis.situacao_tributaria_pis_cofins s
             WHERE s.codigo_situacao_pis_cofins = i.cst_pis), i.aliquota_percentual_cofins, i.base_pis,
        i.valor_cofins_nfe)) AS x (tipo, tributacao, aliquota, base, valor))
  INSERT INTO norva_mat.tributacao_entrada
    (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_natureza_operacao, codigo_tipo_imposto,
     codigo_tipo_tributacao, base_calculo, aliquota, imposto_calculado, imposto_creditado, reducao_base_icms, origem)
  SELECT nextval('norva_mat.sq_tributacao_entrada'), p_nota, l.cfop, l.tipo, l.tributacao, l.base, l.aliquota,
         l.valor, l.valor, 0, 'A'
    FROM (SELECT cfop, tipo, tributacao, aliquota, sum(base) AS base, sum(valor) AS valor
            FROM impostos GROUP BY 1, 2, 3, 4) l
   ORDER BY l.cfop, l.tipo, l.tributacao, l.aliquota;
$$;

-- NORVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_RESUMIDA(note): from the species items, or
-- the returned items of a customer-return note.
CREATE OR REPLACE FUNCTION norva_mat.pkg_tributacao_entrada__gera_tributacao_resumida(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$ SELECT norva_mat.tributacao_resumida_itens(p_sequencial_nota_entrada, true) $$;

-- NORVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIB_GADO_AVULSA(note, company): from the described
-- items; the company names the note's owner and changes nothing in the lines.
CREATE OR REPLACE FUNCTION norva_mat.pkg_tributacao_entrada__gera_trib_gado_avulsa(
  p_sequencial_nota_entrada numeric, p_codigo_empresa numeric)
RETURNS void
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$ SELECT norva_mat.tributacao_resumida_itens(p_sequencial_nota_entrada, false) $$;

-- NORVA_VEN.PKG_DEVOLUCAO_CLIENTE.ATUALIZAR_NOTA(return, note): the note's goods, IPI, ST and
-- total from the return's items, with the return's freight and insurance.
CREATE OR REPLACE FUNCTION norva_ven.pkg_devolucao_cliente__atualizar_nota(
  p_id_devolucao_cliente numeric, p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$
  WITH itens AS (
    SELECT coalesce(sum(round(coalesce(i.valor_unitario, 0) *
                              CASE WHEN p.codigo_unidade_medida = 'KG' AND coalesce(i.peso, 0) <> 0 THEN i.peso
                                   ELSE coalesce(i.quantidade, 0) END, 2)), 0) AS produtos,
           coalesce(sum(i.valor_ipi_nfe), 0) AS ipi, coalesce(sum(i.valor_icms_st), 0) AS st
      FROM norva_ven.devolucao_cliente_item i
      LEFT JOIN norva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
     WHERE i.id_devolucao_cliente = p_id_devolucao_cliente),
  devolucao AS (
    SELECT coalesce(d.valor_frete, 0) AS frete, coalesce(d.valor_seguro, 0) AS seguro
      FROM norva_ven.devolucao_cliente d WHERE d.id_devolucao_cliente = p_id_devolucao_cliente)
  UPDATE norva_mat.nota_entrada n
     SET total_produtos = i.produtos, valor_ipi = i.ipi, substituicao_icms = i.st,
         valor_total = i.produtos + i.ipi + i.st + coalesce(d.frete, 0) + coalesce(d.seguro, 0)
                       + coalesce(n.despesas_acessorias, 0) - coalesce(n.descontos, 0)
    FROM itens i LEFT JOIN devolucao d ON true
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
$$;
