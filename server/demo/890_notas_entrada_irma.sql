-- The sister module's day of work: the notes a clerk finished today in both companies, with
-- the open, divergent and warned notes the finished-note list leaves out (a written-off note
-- is closed in the demo, as the day's file keeps it).

-- The cost system starts before the demo's notes (the detail's "Financeiro" tab needs it).
UPDATE norva.config_norva SET data_sistema_custo_ne = DATE '2024-01-01' WHERE data_sistema_custo_ne IS NULL;

-- The energy-bill model the detail form knows.
INSERT INTO norva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico)
VALUES (89001, '06', 'NOTA FISCAL/CONTA DE ENERGIA ELÉTRICA', 0)
ON CONFLICT (id_modelo_documento_efd) DO NOTHING;

-- The categories' flags the detail form reads, where the category has none yet.
UPDATE norva_mat.categoria_nota_entrada SET estoque = 1 WHERE sequencial_categoria_entrada IN (2001, 2002) AND estoque IS NULL;
UPDATE norva_mat.categoria_nota_entrada SET servicos = 1, estoque = 0 WHERE sequencial_categoria_entrada = 4503 AND servicos IS NULL;

-- NF-e: one the company issued itself (authorised), one the supplier issued.
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, situacao, emitente, forma_emissao,
  usuario_criacao, data_criacao, numero_documento, serie, especie, data_emissao)
VALUES
  (89001, 1, '52261203487152000159550010000089011000890011', 'A', 0, 1, 'MSLIMA', localtimestamp(0) - interval '2 hour',
   8901, '1', 'NFe', current_date),
  (89002, 1, '52261211209347000165550020000094121220173409', 'A', 1, 1, 'MSLIMA', localtimestamp(0) - interval '3 hour',
   9412, '2', 'NFe', current_date - 1)
ON CONFLICT (id_nota_fiscal) DO NOTHING;

INSERT INTO norva_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente, nota_entrada, serie, especie,
   sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos, valor_total, descontos,
   despesas_acessorias, frete, valor_ipi, substituicao_icms, valor_servico, origem, conferida, codigo_indice,
   chave_acesso_nfe, id_nota_fiscal, data_baixa_divergencia, usuario_baixa_divergencia, id_modelo_documento_efd,
   tipo_frete, sequencial_transportadora, usuario, observacoes)
VALUES
  (89001, 1, 2001, NULL, 48320, '1', 'NFe', 2002, 'F', current_date - 1, current_date, 186450.00, 186450.00, 0, 0, 0, 0, 0, 0,
   'M', 'S', 1, '52261207621438000136550010000483201104832013', NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA',
   'Sal mineral para o confinamento, lote de dezembro.'),
  (89002, 1, 2002, NULL, 9412, '2', 'NFe', 2001, 'F', current_date - 1, current_date, 12640.50, 12640.50, 0, 0, 0, 0, 0, 0,
   'M', 'S', 1, '52261211209347000165550020000094121220173409', 89002, NULL, NULL, 2001, 'C', NULL, 'MSLIMA', NULL),
  (89003, 1, 2001, NULL, 8901, '1', 'NFe', 1501, 'F', current_date, current_date, 284300.00, 284300.00, 0, 0, 0, 0, 0, 0,
   'F', 'S', 1, '52261203487152000159550010000089011000890011', 89001, NULL, NULL, 2001, 'C', NULL, 'MSLIMA',
   'Compra de 62 bois gordos para abate.'),
  (89004, 1, 2005, NULL, 3402, '1', 'NF', 2001, 'C', current_date - 2, current_date, 1480.00, 1480.00, 0, 0, 0, 0, 0, 0,
   'M', 'N', 1, NULL, NULL, NULL, NULL, 2003, 'C', NULL, 'MSLIMA', 'Cancelada: pedido em duplicidade.'),
  (89005, 1, 2004, NULL, 120611, '1', 'NFe', 2002, 'R', current_date - 1, current_date, 3980.00, 3980.00, 0, 0, 0, 0, 0, 0,
   'M', 'N', 1, NULL, NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA', NULL),
  (89006, 1, 2002, NULL, 9420, '2', 'NFe', 2001, 'D', current_date - 1, current_date, 640.00, 640.00, 0, 0, 0, 0, 0, 0,
   'M', 'S', 1, NULL, NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA', NULL),
  (89007, 1, 2002, NULL, 9421, '2', 'NFe', 2001, 'A', current_date, current_date, 410.00, 410.00, 0, 0, 0, 0, 0, 0,
   'M', 'N', 1, NULL, NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA', NULL),
  (89008, 1, 2001, NULL, 48330, '1', 'NFe', 2002, 'D', current_date, current_date, 9200.00, 9200.00, 0, 0, 0, 0, 0, 0,
   'M', 'N', 1, NULL, NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA', NULL),
  (89009, 1, 2005, NULL, 3405, '1', 'NF', 2001, 'V', current_date, current_date, 260.00, 260.00, 0, 0, 0, 0, 0, 0,
   'M', 'N', 1, NULL, NULL, NULL, NULL, 2003, 'C', NULL, 'MSLIMA', NULL),
  (89010, 1, NULL, 2001, 322, '1', 'NFe', 2004, 'F', current_date - 1, current_date, 720.00, 720.00, 0, 0, 0, 0, 0, 0,
   'M', 'S', 1, NULL, NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA', 'Devolução de 40 kg de picanha.'),
  (89011, 1, 2003, NULL, 7760, '1', 'CTe', 2003, 'F', current_date - 1, current_date, 0, 2150.00, 0, 0, 0, 0, 0, 2150.00,
   'M', 'S', 1, NULL, NULL, NULL, NULL, 2002, 'C', 2001, 'MSLIMA', NULL),
  (89012, 1, 2002, NULL, 1877, '1', 'NFS', 4503, 'F', current_date - 1, current_date, 0, 3400.00, 0, 0, 0, 0, 0, 3400.00,
   'M', 'S', 1, NULL, NULL, NULL, NULL, 2003, 'C', NULL, 'MSLIMA', 'Manutenção da câmara fria 2.'),
  (89013, 1, 2005, NULL, 552190, '1', 'NF', 2001, 'F', current_date - 3, current_date, 18740.32, 18740.32, 0, 0, 0, 0, 0, 0,
   'M', 'S', 1, NULL, NULL, NULL, NULL, 89001, 'C', NULL, 'MSLIMA', 'Energia elétrica de novembro.'),
  (89014, 2, 2004, NULL, 120620, '1', 'NFe', 2002, 'F', current_date - 1, current_date, 5870.00, 5870.00, 0, 0, 0, 0, 0, 0,
   'M', 'S', 1, NULL, NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA', NULL),
  (89015, 2, 2004, NULL, 120598, '1', 'NFe', 2001, 'C', current_date - 2, current_date, 830.00, 830.00, 0, 0, 0, 0, 0, 0,
   'M', 'N', 1, NULL, NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA', NULL)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada',
  greatest((SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada), 1)::bigint); END $$;

-- The NF-e access keys agree with the notes as typed (state, month of emission, issuer,
-- model, series, number) and carry their modulo-11 check digit.
CREATE FUNCTION pg_temp.chave_nfe(p_uf numeric, p_emissao timestamp, p_cnpj text, p_serie text, p_numero numeric,
                                  p_codigo numeric) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  v_base text := lpad(p_uf::text, 2, '0') || to_char(p_emissao, 'YYMM') || lpad(regexp_replace(p_cnpj, '\D', '', 'g'), 14, '0') || '55'
                 || lpad(p_serie, 3, '0') || lpad(p_numero::text, 9, '0') || '1' || lpad(p_codigo::text, 8, '0');
  v_soma integer := 0;
  v_peso integer := 2;
  v_dv integer;
BEGIN
  FOR i IN REVERSE length(v_base)..1 LOOP
    v_soma := v_soma + substr(v_base, i, 1)::integer * v_peso;
    v_peso := CASE WHEN v_peso = 9 THEN 2 ELSE v_peso + 1 END;
  END LOOP;
  v_dv := 11 - v_soma % 11;
  RETURN v_base || CASE WHEN v_dv >= 10 THEN 0 ELSE v_dv END;
END $$;
UPDATE norva_mat.nota_entrada n
   SET chave_acesso_nfe = pg_temp.chave_nfe(es.codigo_orgao_sefaz, n.data_emissao,
                                            CASE WHEN nf.emitente = 0 THEN e.cgc ELSE f.cgc END, n.serie, n.nota_entrada,
                                            n.sequencial_nota_entrada)
  FROM norva_mat.fornecedor f, norva_mat.estado es, norva_fis.empresa e, norva_mat.categoria_nota_entrada t,
       norva_mat.nota_entrada n2 LEFT JOIN norva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n2.id_nota_fiscal
 WHERE n.sequencial_nota_entrada BETWEEN 89001 AND 89099 AND n2.sequencial_nota_entrada = n.sequencial_nota_entrada
   AND f.codigo_fornecedor = n.codigo_fornecedor AND es.uf = f.uf AND e.codigo_empresa = n.codigo_empresa
   AND t.sequencial_categoria_entrada = n.sequencial_categoria_entrada AND coalesce(t.imprime_nota_devolucao, 0) = 0
   AND n.id_modelo_documento_efd = 2001;
UPDATE norva_nfe.nota_fiscal nf SET chave_acesso = n.chave_acesso_nfe
  FROM norva_mat.nota_entrada n
 WHERE n.id_nota_fiscal = nf.id_nota_fiscal AND n.sequencial_nota_entrada BETWEEN 89001 AND 89099;

-- The customer return and the livestock purchase's species lines.
INSERT INTO norva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada) VALUES (89001, 89010)
ON CONFLICT (id_devolucao_cliente) DO NOTHING;
INSERT INTO norva_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada) VALUES (89001, 89003), (89002, 89003)
ON CONFLICT (id_item_especie_nota) DO NOTHING;

-- The finished supplies note's financial distribution, split by the abate table.
INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
  codigo_objeto_custo, codigo_conta_contabil, valor, origem)
VALUES (89001, 89001, 41001, 4501, NULL, 111870.00, 'M'), (89002, 89001, 41001, 4502, NULL, 74580.00, 'M')
ON CONFLICT (id_nota_entrada_custo) DO NOTHING;
-- The other notes entered by hand go whole to the maintenance of the plant (the cost system
-- wants every note distributed).
INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
  codigo_objeto_custo, codigo_conta_contabil, valor, origem)
SELECT n.sequencial_nota_entrada + 1, n.sequencial_nota_entrada, 41002, 4503, NULL, n.valor_total, 'M'
  FROM norva_mat.nota_entrada n
 WHERE n.sequencial_nota_entrada BETWEEN 89002 AND 89098 AND n.origem = 'M'
ON CONFLICT (id_nota_entrada_custo) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada_custo',
  greatest((SELECT max(id_nota_entrada_custo) FROM norva_mat.nota_entrada_custo), 1)::bigint); END $$;

-- What changed on the supplies note after it was entered.
INSERT INTO norva_mat.historico_alteracao_nf_entrada (id_historico_alteracao, sequencial_nota_entrada, data, usuario,
  nome_tabela, nome_campo, valor_anterior, valor_novo)
VALUES
  (89001, 89001, localtimestamp(0) - interval '40 minute', 'MSLIMA', 'NOTA_ENTRADA', 'DATA_EMISSAO',
   to_char(current_date - 2, 'DD/MM/YYYY'), to_char(current_date - 1, 'DD/MM/YYYY')),
  (89002, 89001, localtimestamp(0) - interval '35 minute', 'MSLIMA', 'NOTA_ENTRADA', 'OBSERVACOES', NULL,
   'Sal mineral para o confinamento, lote de dezembro.'),
  (89003, 89002, localtimestamp(0) - interval '20 minute', 'MSLIMA', 'ITEM_ENTRADA', 'QUANTIDADE', '1200', '1250')
ON CONFLICT (id_historico_alteracao) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_historico_alteracao_nf_entrada',
  greatest((SELECT max(id_historico_alteracao) FROM norva_mat.historico_alteracao_nf_entrada), 1)::bigint); END $$;
