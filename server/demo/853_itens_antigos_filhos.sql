-- The older item form's lot tab on a day's purchase: 100 kg of salt whose lots are one of its
-- own (60 kg) and 40 kg handed to it from the salt bought the day before, so the tab lists both
-- and their total agrees with the item. The earlier salt lots name their product (salt in kg),
-- which the lot total converts into the stock unit.

UPDATE norva_ven.produto SET descricao = descricao_faturamento
 WHERE sequencial_produto IN (1401, 1402) AND descricao IS NULL;
UPDATE norva_mat.lote_validade SET sequencial_produto = 1401
 WHERE id_lote_validade BETWEEN 85101 AND 85103 AND sequencial_produto IS NULL;

INSERT INTO norva_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, sequencial_categoria_entrada,
   situacao, data_emissao, data_entrada, total_produtos, valor_total, descontos, despesas_acessorias, frete, valor_ipi,
   substituicao_icms, valor_servico, origem, conferida, codigo_indice, importada, id_modelo_documento_efd, tipo_frete,
   data_criacao, usuario)
SELECT 85301, 1, 2004, 15301, '1', 'NFe', 85101, 'A', (current_date - 1)::timestamp, current_date::timestamp, 1200.00,
       1200.00, 0, 0, 0, 0, 0, 0, 'M', 'N', 1, 0, 2001, 'C', localtimestamp(0), 'MSLIMA'
 WHERE EXISTS (SELECT 1 FROM norva_mat.categoria_nota_entrada c WHERE c.sequencial_categoria_entrada = 85101)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada',
  greatest((SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada), 1)::bigint); END $$;

INSERT INTO norva_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, quantidade, quantidade_und,
   quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario, valor_unitario_item, valor_total,
   valor_mercadoria, percentual_desconto_item, valor_desconto_item, codigo_natureza_operacao, codigo_situacao_tributaria,
   icms, base_calculo_icms, valor_icms_nfe, situacao_tributaria_pis, situacao_tributaria_cofins, aplicacao_direta,
   utilizacao, despesas_acessorias, desconto_nota, valor_ipi, valor_frete, valor_icms_destacado_nfe)
SELECT 85301, 85301, 1402, 1401, 100, 100, 100, 'KG', 'KG', 12.00, 12.00, 1200.00, 1200.00, 0, 0, 1102, '040', 0, 0, 0,
       '70', '70', 0, 'C', 0, 0, 0, 0, 0
 WHERE EXISTS (SELECT 1 FROM norva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 85301)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_item_entrada',
  greatest((SELECT max(sequencial_item_entrada) FROM norva_mat.item_entrada), 1)::bigint); END $$;

INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade,
  data_validade, numero_lote_fabrica, etiqueta_impressa)
SELECT 85301, 85301, 1401, 60, (current_date + 720)::timestamp, 'SG-2620', 0
 WHERE EXISTS (SELECT 1 FROM norva_mat.item_entrada i WHERE i.sequencial_item_entrada = 85301)
ON CONFLICT (id_lote_validade) DO NOTHING;
-- 40 kg of the day before's lot SG-2612 handed to this item.
INSERT INTO norva_mat.lote_validade_transferencia (id_lote_validade, sequencial_item_entrada, quantidade)
SELECT 85102, 85301, 40
 WHERE EXISTS (SELECT 1 FROM norva_mat.lote_validade l WHERE l.id_lote_validade = 85102)
   AND EXISTS (SELECT 1 FROM norva_mat.item_entrada i WHERE i.sequencial_item_entrada = 85301)
ON CONFLICT (id_lote_validade, sequencial_item_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_lote_validade',
  greatest((SELECT max(id_lote_validade) FROM norva_mat.lote_validade), 1)::bigint); END $$;

-- The older item form's distribution tab: the carrier's truck workshop bill (an electrical
-- maintenance service of 2.000,00 bought for direct application) split so far between the
-- slaughter room's machine account (1.200,00) and the travel-expense account, this one from
-- one of the carrier's trip expenses (310,00); 490,00 are left, and the carrier's earlier
-- trip expenses (045) wait unlinked in "Despesa".
INSERT INTO norva_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, ativa, utiliza_permissao_usuario, obrigatorio_titulo_pagar, livro_fiscal,
   contabilizar, devolucao, frete, imprime_nota_devolucao, id_modelo_documento_efd, controle_patrimonial,
   objeto_custo_item_nota_entrada, importacao)
VALUES (85302, 'MANUTENÇÃO COM DISTRIBUIÇÃO FINANCEIRA', 1, 0, 1, 1, 1, 0, 0, 0, 2001, 0, 1, 0)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_categoria_nota_entrada',
  greatest((SELECT max(sequencial_categoria_entrada) FROM norva_mat.categoria_nota_entrada), 1)::bigint); END $$;

INSERT INTO norva_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, sequencial_categoria_entrada,
   situacao, data_emissao, data_entrada, total_produtos, valor_total, descontos, despesas_acessorias, frete, valor_ipi,
   substituicao_icms, valor_servico, origem, conferida, codigo_indice, importada, id_modelo_documento_efd, tipo_frete,
   data_criacao, usuario)
SELECT 85302, 1, 2003, 15302, '1', 'NFe', 85302, 'A', (current_date - 1)::timestamp, current_date::timestamp, 2000.00,
       2000.00, 0, 0, 0, 0, 0, 0, 'M', 'N', 1, 0, 2001, 'C', localtimestamp(0), 'MSLIMA'
 WHERE EXISTS (SELECT 1 FROM norva_mat.fornecedor f WHERE f.codigo_fornecedor = 2003)
   AND EXISTS (SELECT 1 FROM norva_mat.material m WHERE m.codigo_material = 4504)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada',
  greatest((SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada), 1)::bigint); END $$;

INSERT INTO norva_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, quantidade, quantidade_und,
   quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario, valor_unitario_item, valor_total,
   valor_mercadoria, percentual_desconto_item, valor_desconto_item, codigo_natureza_operacao, codigo_situacao_tributaria,
   icms, base_calculo_icms, valor_icms_nfe, situacao_tributaria_pis, situacao_tributaria_cofins, aplicacao_direta,
   utilizacao, despesas_acessorias, desconto_nota, valor_ipi, valor_frete, valor_icms_destacado_nfe)
SELECT 85302, 85302, 4504, 3001, 1, 1, 1, 'UN', 'UN', 2000.00, 2000.00, 2000.00, 2000.00, 0, 0, 1102, '040', 0, 0, 0,
       '70', '70', 1, 'C', 0, 0, 0, 0, 0
 WHERE EXISTS (SELECT 1 FROM norva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 85302)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_item_entrada',
  greatest((SELECT max(sequencial_item_entrada) FROM norva_mat.item_entrada), 1)::bigint); END $$;

INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
  codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor)
SELECT v.* FROM (VALUES (85301::numeric, 85302::numeric, 4504::numeric, 3001::numeric, 4501::numeric, 4501::numeric,
                         1200.00::numeric),
                        (85302, 85302, 4504, 3001, 4503, NULL, 310.00)) AS v (a, b, c, d, e, f, g)
 WHERE EXISTS (SELECT 1 FROM norva_mat.item_entrada i WHERE i.sequencial_item_entrada = 85302)
   AND EXISTS (SELECT 1 FROM norva_ger.empenho e WHERE e.codigo_empenho = v.e)
ON CONFLICT (id_objeto_custo_item_entrada) DO NOTHING;
INSERT INTO norva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor, quantidade,
  despesa_valor, id_bem, codigo_conta_contabil, codigo_objeto_custo, id_objeto_custo_item_entrada)
SELECT 85301, 85301, 2003, 0, 310.00, NULL, 4503, NULL, 85302
 WHERE EXISTS (SELECT 1 FROM norva_mat.objeto_custo_item_entrada o WHERE o.id_objeto_custo_item_entrada = 85302)
ON CONFLICT (id_cte_viagem_despesa) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_objeto_custo_item_entrada',
  greatest((SELECT max(id_objeto_custo_item_entrada) FROM norva_mat.objeto_custo_item_entrada), 1)::bigint); END $$;
