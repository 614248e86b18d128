-- NORVA_MAT.CONCATENA_CFOP_ENTRADA: the names of the distinct operation codes of a note's
-- items, in code order, joined by " / ". A customer return keeps its operation codes on its
-- returned items and a member's milk delivery on its receptions, so those count too (defined
-- here, after the return items' columns and the milk tables exist).
CREATE OR REPLACE FUNCTION norva_mat.concatena_cfop_entrada(p_sequencial numeric)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT string_agg(coalesce(n.nome, n.descricao), ' / ' ORDER BY n.codigo_natureza_operacao)
    FROM norva_mat.natureza_operacao n
   WHERE n.codigo_natureza_operacao IN (SELECT i.codigo_natureza_operacao FROM norva_mat.item_entrada i
                                         WHERE i.sequencial_nota_entrada = p_sequencial
                                        UNION
                                        SELECT d.codigo_natureza_operacao
                                          FROM norva_ven.devolucao_cliente_item d
                                          JOIN norva_ven.devolucao_cliente c ON c.id_devolucao_cliente = d.id_devolucao_cliente
                                         WHERE c.sequencial_nota_entrada = p_sequencial
                                        UNION
                                        SELECT r.codigo_natureza_operacao FROM norva_coop.recepcao_leite r
                                         WHERE r.sequencial_nota_entrada = p_sequencial)
$$;

-- NORVA_VEN.CONCATENA_CFOP_SAIDA: the names of the distinct operation codes of an outgoing
-- note, in code order, joined by " / ": its own, those of its tax lines and of its return
-- record.
CREATE OR REPLACE FUNCTION norva_ven.concatena_cfop_saida(p_sequencial numeric)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT string_agg(coalesce(n.nome, n.descricao), ' / ' ORDER BY n.codigo_natureza_operacao)
    FROM norva_mat.natureza_operacao n
   WHERE n.codigo_natureza_operacao IN (SELECT s.codigo_natureza_operacao FROM norva_mat.nota_saida s
                                         WHERE s.sequencial_nota_saida = p_sequencial
                                        UNION
                                        SELECT t.codigo_natureza_operacao FROM norva_fis.tributacao_saida t
                                         WHERE t.sequencial_nota_saida = p_sequencial
                                        UNION
                                        SELECT d.codigo_natureza_operacao FROM norva_mat.nota_devolucao d
                                         WHERE d.sequencial_nota_saida = p_sequencial)
$$;

-- The ICMS totals of an outgoing note: base and value from its ICMS tax lines (type 1), the
-- substitution base and value from its returned items.
CREATE OR REPLACE FUNCTION norva_fis.base_icms(p_sequencial numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(sum(t.base_calculo), 0) FROM norva_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_sequencial AND t.codigo_tipo_imposto = 1
$$;
CREATE OR REPLACE FUNCTION norva_fis.valor_icms(p_sequencial numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(sum(t.imposto_debitado), 0) FROM norva_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_sequencial AND t.codigo_tipo_imposto = 1
$$;
CREATE OR REPLACE FUNCTION norva_fis.base_icms_substituicao(p_sequencial numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(sum(i.base_calculo_icms_st), 0)
    FROM (SELECT m.base_calculo_icms_st FROM norva_mat.item_nota_devolucao m
            JOIN norva_mat.nota_devolucao d ON d.id_nota_devolucao = m.id_nota_devolucao
           WHERE d.sequencial_nota_saida = p_sequencial
          UNION ALL
          SELECT g.base_calculo_icms_st FROM norva_pec.item_nota_devolucao g
            JOIN norva_mat.nota_devolucao d ON d.id_nota_devolucao = g.id_nota_devolucao
           WHERE d.sequencial_nota_saida = p_sequencial) i
$$;
CREATE OR REPLACE FUNCTION norva_fis.valor_icms_substituicao(p_sequencial numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(sum(i.valor_icms_st), 0)
    FROM (SELECT m.valor_icms_st FROM norva_mat.item_nota_devolucao m
            JOIN norva_mat.nota_devolucao d ON d.id_nota_devolucao = m.id_nota_devolucao
           WHERE d.sequencial_nota_saida = p_sequencial
          UNION ALL
          SELECT g.valor_icms_st FROM norva_pec.item_nota_devolucao g
            JOIN norva_mat.nota_devolucao d ON d.id_nota_devolucao = g.id_nota_devolucao
           WHERE d.sequencial_nota_saida = p_sequencial) i
$$;
