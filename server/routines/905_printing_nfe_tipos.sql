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
