-- The supplier XML import's links: open purchase orders of the MT chemical supplier (one of
-- direct application, with its cost lines; one by requisition) with their payment terms, a
-- cattle order, an open return bulletin of customer 2001, an expense contract of the MT
-- supplier with two open instalments, and today's XML divergences of company 1.

INSERT INTO norva_mat.forma_pagamento (codigo_forma_pagamento, descricao) VALUES
  (63001, '30 DIAS'), (63002, '60 DIAS')
ON CONFLICT (codigo_forma_pagamento) DO NOTHING;

INSERT INTO norva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa,
  codigo_fornecedor, data_emissao, previsao_entrega, valor_total, codigo_indice, codigo_empenho, enviada, aprovado,
  direta)
VALUES
  (2026, 63001, 1, 2004, current_date - 20, current_date - 2, 1500.00, 1, 101, 1, 'S', 1),
  (2026, 63002, 1, 2004, current_date - 15, current_date + 5, 900.00, 1, 102, 1, 'S', 0)
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.ordem_compra_forma_pagamento (ano_ordem_compra, numero_ordem_compra, sequencia,
  codigo_forma_pagamento)
VALUES (2026, 63001, 1, 63001), (2026, 63001, 2, 63002), (2026, 63002, 1, 63001)
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
  quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado, tipo_aplicacao)
VALUES
  (63001, 2026, 63001, 1403, 100, 0, 15.00, 1500.00, 1, 'A'),
  (63002, 2026, 63002, 1401, 60, 0, 15.00, 900.00, 1, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.item_compra_custo (id_item_compra_custo, id_item_compra, codigo_empenho, valor) VALUES
  (63001, 63001, 101, 1000.00), (63002, 63001, 102, 500.00)
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_material, tipo,
  codigo_empenho) VALUES
  (63001, 63002, 1401, 1, 103)
ON CONFLICT DO NOTHING;

-- A farmer's property and its cattle order.
INSERT INTO norva_pec.pecuarista (codigo_pecuarista, id_entidade, nome) VALUES (63001, 1006, 'JOSÉ CARLOS PEREIRA DA SILVA')
ON CONFLICT DO NOTHING;
INSERT INTO norva_pec.propriedade_rural (id_propriedade_rural, codigo_pecuarista, descricao) VALUES
  (63001, 63001, 'FAZENDA BOA VISTA')
ON CONFLICT DO NOTHING;
INSERT INTO norva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, data_emissao, valor_total) VALUES
  (63001, 63001, current_date - 3, 48500.00)
ON CONFLICT DO NOTHING;

-- Customer 2001's open return bulletin of company 1, with one item.
INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_cliente, codigo_empresa, data,
  sequencial_pedido, operacao, nota_entrada, gera_recepcao_fisica)
VALUES (63001, 2001, 1, current_date - 1, NULL, 'I', 0, 1)
ON CONFLICT DO NOTHING;
INSERT INTO norva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,
  quantidade) VALUES (63001, 63001, 2)
ON CONFLICT DO NOTHING;

-- The MT supplier's expense contract and its two open instalments.
INSERT INTO norva_fin.contrato (id_contrato, codigo_fornecedor, codigo_empresa, descricao, valor) VALUES
  (63001, 2004, 1, 'MANUTENÇÃO DA ESTAÇÃO DE TRATAMENTO', 2400.00)
ON CONFLICT DO NOTHING;
INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
  data_emissao, data_vencimento, valor, origem, id_contrato)
VALUES
  (63001, 1, 2004, 'CT-63001/1', current_date - 10, current_date + 20, 1200.00, 'C', 63001),
  (63002, 1, 2004, 'CT-63001/2', current_date - 10, current_date + 50, 1200.00, 'C', 63001)
ON CONFLICT DO NOTHING;

INSERT INTO norva_mat.divergencias_sefaz (codigo_retorno_sefaz, descricao) VALUES
  (539, 'Duplicidade de NF-e com diferença na Chave de Acesso'),
  (611, 'Valor total do ICMS difere do somatório dos itens')
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.divergencia_xml (id_divergencia_xml, data_importacao, usuario_importacao, chave_nfe,
  codigo_empresa, codigo_retorno_sefaz)
VALUES
  (63001, localtimestamp(0), 'MSLIMA', '51261222904175000166550010001234561482130571', 1, 611),
  (63002, localtimestamp(0) - interval '1 day', 'MSLIMA', '51261222904175000166550010001204011309912049', 1, 539)
ON CONFLICT DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_divergencia_xml',
  greatest((SELECT max(id_divergencia_xml) FROM norva_mat.divergencia_xml), 1)::bigint); END $$;
