-- The older item form's demo: salt bought in 25 kg bags on a stock-moving category, its price
-- complement (no quantity) that makes the unit stock cost 12,00, a maintenance service with
-- a discount of its own, the blocked knife, and a return from storage that names the output
-- note issued to the same entity.

INSERT INTO norva_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, ativa, utiliza_permissao_usuario, obrigatorio_titulo_pagar, livro_fiscal,
   contabilizar, devolucao, frete, imprime_nota_devolucao, credito_ciap, id_modelo_documento_efd, estoque,
   credita_icms, credita_ipi, realizar_apontamento_ret_rem)
VALUES
  (85101, 'COMPRA DE INSUMOS PARA ESTOQUE', 1, 0, 0, 1, 1, 0, 0, 0, 0, 2001, 1, 0, 0, 0),
  (85102, 'RETORNO DE REMESSA PARA ARMAZENAGEM', 1, 0, 0, 1, 1, 0, 0, 0, 0, 2001, 1, 0, 0, 1)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_categoria_nota_entrada',
  greatest((SELECT max(sequencial_categoria_entrada) FROM norva_mat.categoria_nota_entrada), 1)::bigint); END $$;

-- The storage shipment: an issued output note to the supplier's entity with the salt.
INSERT INTO norva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem)
VALUES (85101, 'REMESSA PARA ARMAZENAGEM', 1)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida, situacao, codigo_cliente, sequencial_categoria_pedido,
  data_saida, data_emissao, codigo_empresa, valor_total, especie, serie)
VALUES (85101, 15201, 'I', 3001, 85101, current_date - 12, (current_date - 12)::timestamp, 1, 500.00, 'NFe', '1')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO norva_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto, quantidade)
VALUES (85101, 85101, 1402, 20)
ON CONFLICT (sequencial_item_saida) DO NOTHING;

INSERT INTO norva_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, sequencial_categoria_entrada,
   situacao, data_emissao, data_entrada, total_produtos, valor_total, descontos, despesas_acessorias, frete, valor_ipi,
   substituicao_icms, valor_servico, origem, conferida, codigo_indice, importada, nota_complemento, serie_complemento,
   id_modelo_documento_efd, tipo_frete, data_criacao, usuario)
VALUES
  (85101, 1, 2002, 15101, '1', 'NFe', 85101, 'A', (current_date - 4)::timestamp, (current_date - 3)::timestamp, 1084.00,
   1084.00, 0, 0, 0, 0, 0, 0, 'M', 'N', 1, 0, NULL, NULL, 2001, 'C', localtimestamp(0) - interval '3 day', 'MSLIMA'),
  (85102, 1, 2002, 15102, '1', 'NFe', 85101, 'A', (current_date - 1)::timestamp, current_date::timestamp, 200.00,
   200.00, 0, 0, 0, 0, 0, 0, 'M', 'N', 1, 0, 15101, '1', 2001, 'C', localtimestamp(0), 'MSLIMA'),
  (85103, 1, 2002, 15103, '1', 'NFe', 85101, 'A', (current_date - 2)::timestamp, (current_date - 2)::timestamp, 600.00,
   550.00, 50.00, 0, 0, 0, 0, 600.00, 'M', 'N', 1, 0, NULL, NULL, 2001, 'C', localtimestamp(0) - interval '2 day', 'MSLIMA'),
  (85104, 1, 2002, 15104, '1', 'NFe', 85102, 'A', (current_date - 1)::timestamp, (current_date - 1)::timestamp, 0,
   0, 0, 0, 0, 0, 0, 0, 'M', 'N', 1, 0, NULL, NULL, 2001, 'C', localtimestamp(0) - interval '1 day', 'MSLIMA')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada',
  greatest((SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada), 1)::bigint); END $$;

INSERT INTO norva_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, quantidade, quantidade_und,
   quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario, valor_unitario_item, valor_total,
   valor_mercadoria, percentual_desconto_item, valor_desconto_item, codigo_natureza_operacao, codigo_situacao_tributaria,
   icms, credita_icms, credita_ipi, credita_pis, credita_cofins, situacao_tributaria_pis, situacao_tributaria_cofins,
   aplicacao_direta, utilizacao, sequencial_nota_saida)
VALUES
  -- 85101: 4 bags of salt (100 kg at 10,00; 12,00 a kilo with the complement) and two knives, a
  -- material blocked since.
  (85101, 85101, 1402, 1401, 100, 100, 4, 'KG', 'SC', 12.00, 250.00, 1000.00, 1000.00, 0, 0, 1102, '040', 0, 0, 0, 0,
   0, '70', '70', 0, 'C', NULL),
  (85102, 85101, 1406, 1402, 2, 2, 2, 'UN', 'UN', 42.00, 42.00, 84.00, 84.00, 0, 0, 1556, '040', 0, 0, 0, 0, 0,
   '70', '70', 0, 'C', NULL),
  -- 85102: the salt's price complement, without quantity; its cost is the bags' over their 100 kg.
  (85103, 85102, 1402, 1401, 0, 0, 0, 'KG', 'KG', 12.00, 0, 200.00, 200.00, 0, 0, 1102, '040', 0, 0, 0, 0, 0, '70', '70',
   0, 'C', NULL),
  -- 85103: the cold room's maintenance, 50,00 off.
  (85104, 85103, 1405, 1402, 1, 1, 1, 'SV', 'SV', 550.00, 600.00, 550.00, 550.00, 0, 50.00, 1556, '090', 0, 0, 0, 0, 0,
   '70', '70', 1, 'C', NULL),
  -- 85104: salt back from storage, tied to its output note.
  (85105, 85104, 1402, 1401, 50, 50, 2, 'KG', 'SC', 0, 0, 0, 0, 0, 0, 1101, '040', 0, 0, 0, 0, 0, '70', '70', 0, 'C',
   85101)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
-- The item figures the form shows as amounts: zero, not empty.
UPDATE norva_mat.item_entrada SET despesas_acessorias = 0, desconto_nota = 0, valor_ipi = 0, valor_frete = 0,
       base_calculo_icms = 0, valor_icms_nfe = 0, valor_icms_destacado_nfe = 0
 WHERE sequencial_item_entrada BETWEEN 85101 AND 85199 AND despesas_acessorias IS NULL;
DO $$ BEGIN PERFORM setval('norva_mat.sq_item_entrada',
  greatest((SELECT max(sequencial_item_entrada) FROM norva_mat.item_entrada), 1)::bigint); END $$;

-- The salt is lot-controlled: its lots add up to each item's stock quantity.
INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, quantidade, data_validade,
  numero_lote_fabrica, etiqueta_impressa)
VALUES (85101, 85101, 60, (current_date + 720)::timestamp, 'SG-2611', 0),
       (85102, 85101, 40, (current_date + 730)::timestamp, 'SG-2612', 0),
       (85103, 85105, 50, (current_date + 700)::timestamp, 'SG-2609', 0)
ON CONFLICT (id_lote_validade) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_lote_validade',
  greatest((SELECT max(id_lote_validade) FROM norva_mat.lote_validade), 1)::bigint); END $$;
