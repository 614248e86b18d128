-- The older detail form's closing demo: a note whose composed product was received short at
-- the plant (RECV_SONDA_NOTA=74101 with the probe's conference tab), a note left with
-- divergences, a note with warnings, a customer return backed by an
-- occurrence report (and a free report of a card-paid order), a closed ICMS/IPI period, a
-- finished inventory, approved titles with an approval hierarchy, and company 2 writing its
-- divergences off through the workflow with a request pending.

-- Products: a hindquarter shipped as its cuts.
INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao) VALUES
  (74101, 'TRASEIRO BOVINO COM OSSO', 'KG', 'A'), (74102, 'PICANHA BOVINA', 'KG', 'A'),
  (74103, 'FRALDINHA BOVINA', 'KG', 'A')
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, codigo_unidade_medida,
  romaneio_composicao, tolerancia_recepcao, peso_liquido)
VALUES (74101, '7410', 74101, 'TRASEIRO BOVINO COM OSSO', 'KG', 0, 0.5, 1),
       (74102, '7411', 74102, 'PICANHA BOVINA', 'KG', 0, 0, 1),
       (74103, '7412', 74103, 'FRALDINHA BOVINA', 'KG', 0, 0, 1)
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO norva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_item, quantidade, principal) VALUES
  (74101, 74101, 74102, 1, 1), (74102, 74101, 74103, 1, 0)
ON CONFLICT (id_composicao) DO NOTHING;

INSERT INTO norva_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, ativa, utiliza_permissao_usuario, obrigatorio_titulo_pagar, livro_fiscal,
   contabilizar, devolucao, frete, imprime_nota_devolucao, solicitar_boletim_ocorrencia, possui_recepcao_fisica,
   id_modelo_documento_efd)
VALUES
  (74101, 'COMPRA DE CARNE COM RECEPÇÃO FÍSICA', 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 2001),
  (74102, 'DEVOLUÇÃO DE VENDA (B.O.)', 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 2001)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_categoria_nota_entrada',
  greatest((SELECT max(sequencial_categoria_entrada) FROM norva_mat.categoria_nota_entrada), 1)::bigint); END $$;

INSERT INTO norva_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente, nota_entrada, serie, especie,
   sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos, valor_total, descontos,
   despesas_acessorias, frete, valor_ipi, substituicao_icms, valor_servico, senha, origem, conferida, codigo_indice,
   importada, id_modelo_documento_efd, tipo_frete, data_criacao, usuario)
VALUES
  (74101, 1, 2001, NULL, 48301, '1', 'NFe', 74101, 'A', current_date::timestamp, current_date::timestamp, 21000.00,
   21000.00, 0, 0, 0, 0, 0, 0, 74101, 'M', 'N', 1, 0, 2001, 'C', localtimestamp(0), 'MSLIMA'),
  (74102, 1, 2002, NULL, 9460, '2', 'NFe', 2001, 'V', (current_date - 2)::timestamp, (current_date - 2)::timestamp,
   640.00, 640.00, 0, 0, 0, 0, 0, 0, 74102, 'M', 'N', 1, 0, 2001, 'C', localtimestamp(0) - interval '2 day', 'MSLIMA'),
  (74103, 2, NULL, 2001, 5120, '1', 'NFe', 74102, 'A', (current_date - 1)::timestamp, (current_date - 1)::timestamp,
   1180.00, 1180.00, 0, 0, 0, 0, 0, 0, 74103, 'M', 'N', 1, 0, 2001, 'C', localtimestamp(0) - interval '1 day', 'MSLIMA'),
  (74104, 2, 2004, NULL, 120588, '1', 'NFe', 2001, 'V', (current_date - 3)::timestamp, (current_date - 3)::timestamp,
   870.00, 870.00, 0, 0, 0, 0, 0, 0, 74104, 'M', 'N', 1, 0, 2001, 'C', localtimestamp(0) - interval '3 day', 'MSLIMA'),
  (74105, 1, 2002, NULL, 9470, '2', 'NFe', 2001, 'F', (current_date - 5)::timestamp, (current_date - 5)::timestamp,
   330.00, 330.00, 0, 0, 0, 0, 0, 0, 74105, 'M', 'N', 1, 0, 2001, 'C', localtimestamp(0) - interval '5 day', 'MSLIMA'),
  (74106, 1, 2001, NULL, 48302, '1', 'NFe', 2002, 'D', (current_date - 1)::timestamp, (current_date - 1)::timestamp,
   5400.00, 5400.00, 0, 0, 0, 0, 0, 0, 74106, 'M', 'N', 1, 0, 2001, 'C', localtimestamp(0) - interval '1 day', 'MSLIMA')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada',
  greatest((SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada), 1)::bigint);
  PERFORM setval('norva_mat.sq_senha_nota', greatest((SELECT max(senha) FROM norva_mat.nota_entrada), 1)::bigint); END $$;

INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
  codigo_almoxarifado, quantidade, quantidade_caixa, quantidade_und, valor_unitario, valor_total, valor_mercadoria)
VALUES (74101, 74101, 74101, 1401, 1000, 40, 1000, 21, 21000.00, 21000.00),
       (74102, 74102, 74102, 1401, 20, 2, 20, 32, 640.00, 640.00),
       (74103, 74105, 74103, 1401, 15, 1, 15, 22, 330.00, 330.00)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_item_entrada',
  greatest((SELECT max(sequencial_item_entrada) FROM norva_mat.item_entrada), 1)::bigint); END $$;

-- The plant received the hindquarter's cuts 25 kg short.
INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, placa_veiculo,
  id_entidade, numero_nota_entrada, serie, sequencial_nota_entrada)
VALUES (74101, 1, localtimestamp(0), 'RBX2C45', 1001, 48301, '1', 74101)
ON CONFLICT (id_recepcao_produto) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_ven.sq_recepcao_produto',
  greatest((SELECT max(id_recepcao_produto) FROM norva_ven.recepcao_produto), 1)::bigint); END $$;
INSERT INTO norva_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto, codigo_material, peso,
  quantidade)
VALUES (74101, 74101, 74102, 580, 20), (74102, 74101, 74103, 395, 20)
ON CONFLICT (id_item_recepcao_material) DO NOTHING;

INSERT INTO norva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo,
  tipo_divergencia, descricao, valor_a, valor_b)
VALUES
  (74101, 74106, 'O', NULL, 'Nota sem itens.', 0, 0),
  (74102, 74101, 'A', 'RF', 'Diferença de peso na recepção física (material 74101).', 1000, 975),
  (74103, 74102, 'A', NULL, 'Quantidade conferida difere da quantidade do item (material 74102).', 19, 20),
  (74104, 74104, 'A', NULL, 'Total dos títulos a pagar difere do valor total da nota.', 0, 870.00)
ON CONFLICT (id_nota_entrada_divergencia) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada_divergencia',
  greatest((SELECT max(id_nota_entrada_divergencia) FROM norva_mat.nota_entrada_divergencia), 1)::bigint); END $$;

-- Company 2 writes its divergences off through the workflow; note 74104's request waits.
UPDATE norva_mat.nota_entrada_parametros SET forma_baixar_divergencia = 1 WHERE codigo_empresa = 2;
UPDATE norva_mat.nota_entrada_parametros SET forma_baixar_divergencia = 0
 WHERE codigo_empresa = 1 AND forma_baixar_divergencia IS NULL;
INSERT INTO norva_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow, sequencial_nota_entrada, data,
  usuario, situacao, justificativa)
VALUES (74101, 74104, localtimestamp(0) - interval '2 hour', 'MSLIMA', 'P', 'Títulos lançados pelo financeiro.')
ON CONFLICT (id_aprovacao_diverg_workflow) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_aprovacao_diverg_workflow',
  greatest((SELECT max(id_aprovacao_diverg_workflow) FROM norva_mat.aprovacao_divergencia_workflow), 1)::bigint); END $$;

-- Customer returns: report 74101 backs note 74103; 74102, of an order paid by card, is free.
INSERT INTO norva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso) VALUES
  (74101, 'AVARIA NO TRANSPORTE', 0), (74102, 'QUEBRA DE PESO', 1)
ON CONFLICT (codigo_motivo_devolucao_venda) DO NOTHING;
INSERT INTO norva_ven.pedido (sequencial_pedido, codigo_cliente, forma_pagamento) VALUES
  (74101, 2001, 'BO'), (74102, 2001, 'CC')
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa, codigo_cliente, especie,
  serie, nota_saida, situacao)
VALUES (74101, 74101, 2, 2001, 'NFe', '1', 30871, 'I'), (74102, 74102, 2, 2001, 'NFe', '1', 30902, 'I')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, data, sequencial_pedido, codigo_cliente,
  codigo_empresa, gera_recepcao_fisica, operacao, opcao_devolucao, nota_entrada, sequencial_nota_entrada,
  codigo_motivo_devolucao_venda, situacao)
VALUES (74101, current_date - 2, 74101, 2001, 2, 1, 'P', 'C', 1, 74103, 74101, 'A'),
       (74102, current_date - 1, 74102, 2001, 2, 0, 'I', 'C', 0, NULL, 74102, 'A')
ON CONFLICT (id_boletim_ocorrencia_dev) DO NOTHING;
UPDATE norva_mat.nota_entrada SET id_boletim_ocorrencia_dev = 74101
 WHERE sequencial_nota_entrada = 74103 AND id_boletim_ocorrencia_dev IS NULL;
INSERT INTO norva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,
  sequencial_produto, codigo_unidade_medida, peso, quantidade, valor_unitario)
VALUES (74101, 74101, 74102, 'KG', 40, 2, 29.50), (74102, 74102, 74103, 'KG', 25, 1, 22.00)
ON CONFLICT (id_boletim_ocorrencia_dev_item) DO NOTHING;
INSERT INTO norva_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev) VALUES (74101, 74101)
ON CONFLICT (id_lote_devolucao) DO NOTHING;
INSERT INTO norva_ven.item_lote_devolucao (id_item_lote_devolucao, id_lote_devolucao, id_boletim_ocorrencia_dev_item,
  sequencial_produto, peso, quantidade)
VALUES (74101, 74101, 74101, 74102, 39.2, 2)
ON CONFLICT (id_item_lote_devolucao) DO NOTHING;

-- Last month's ICMS/IPI assessment of company 1 is closed.
INSERT INTO norva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final, data_fechamento)
VALUES (74101, 1, date_trunc('month', current_date) - interval '1 month',
        date_trunc('month', current_date) - interval '1 day', date_trunc('month', current_date))
ON CONFLICT (id_apuracao_icms) DO NOTHING;

-- A finished count of the packaging warehouse.
INSERT INTO norva_pcp.parametros (codigo_empresa, utiliza_data_base_inventario) VALUES (1, 0)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO norva_pcp.operacao_inventario (codigo_operacao, tipo_operacao, realizar_contagem_endereco,
  realizar_contagem_pallet)
VALUES (74101, 'C', 0, 0)
ON CONFLICT (codigo_operacao) DO NOTHING;
INSERT INTO norva_pcp.inventario (id_inventario, codigo_operacao, codigo_almoxarifado, situacao, data_fim_contagem)
VALUES (74101, 74101, 1401, 2, current_date - 40)
ON CONFLICT (id_inventario) DO NOTHING;
INSERT INTO norva_pcp.inventario_produto (id_inventario, sequencial_produto) VALUES (74101, 74101)
ON CONFLICT DO NOTHING;

-- Titles that need approval, approved by the purchasing manager's hierarchy.
INSERT INTO norva_ger.tipo_alcada (id_tipo_alcada, descricao) VALUES (74101, 'COMPRAS DE MATÉRIA-PRIMA')
ON CONFLICT (id_tipo_alcada) DO NOTHING;
INSERT INTO norva_ger.alcada (id_alcada, id_tipo_alcada, descricao) VALUES (74101, 74101, 'GERÊNCIA DE COMPRAS')
ON CONFLICT (id_alcada) DO NOTHING;
INSERT INTO norva_ger.alcada_hierarquia (id_alcada_hierarquia, id_alcada, codigo_funcionario, tipo)
VALUES (74101, 74101, 1, 'A')
ON CONFLICT (id_alcada_hierarquia) DO NOTHING;
INSERT INTO norva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, necessita_aprovacao,
  id_tipo_alcada)
VALUES (74101, 'DPA', 'DUPLICATA COM APROVAÇÃO', 1, 74101)
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
  sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento, valor, situacao_aprovacao, origem,
  sequencial_nota_entrada)
VALUES (74101, 1, 2002, '9470/1', 74101, 1, current_date - 5, current_date + 25, 330.00, 'A', 'M', 74105)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_titulo_pagar',
  greatest((SELECT max(sequencial_titulo_pagar) FROM norva_fin.titulo_pagar), 1)::bigint); END $$;
