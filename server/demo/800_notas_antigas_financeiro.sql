-- The older detail form's order demo: the order note 74002 delivers and a second open order of
-- the same supplier to add, and two fuel supply orders of a freight trip of that supplier, one
-- cancelled.

INSERT INTO norva_mat.ordem_compra
  (numero_ordem_compra, ano_ordem_compra, codigo_empresa, codigo_fornecedor, data_emissao, valor_total,
   valor_descontos, valor_acrescimos, ipi, codigo_indice, enviada, aprovado, previsao_entrega)
VALUES
  (1188, extract(year FROM current_date), 1, 2002, (current_date - 20)::timestamp, 4180.00, 0, 0, 0, 1, 1, 'S',
   (current_date - 8)::timestamp),
  (1189, extract(year FROM current_date), 1, 2002, (current_date - 12)::timestamp, 1350.00, 50.00, 0, 0, 1, 1, 'S',
   (current_date - 2)::timestamp)
ON CONFLICT (numero_ordem_compra, ano_ordem_compra) DO NOTHING;

INSERT INTO norva_mat.item_compra
  (id_item_compra, numero_ordem_compra, ano_ordem_compra, codigo_material, codigo_unidade_medida, quantidade,
   quantidade_recebida, quantidade_entregue, valor_unitario, valor_total, aprovado)
VALUES
  (80001, 1188, extract(year FROM current_date), 4501, 'UN', 2, 2, 2, 2090, 4180.00, 1),
  (80002, 1189, extract(year FROM current_date), 4503, 'UN', 10, 0, 0, 85, 850.00, 1),
  (80003, 1189, extract(year FROM current_date), 4504, 'UN', 1, 0, 0, 500, 500.00, 1)
ON CONFLICT (id_item_compra) DO NOTHING;

INSERT INTO norva_fis.cte_viagem (id_cte_viagem, codigo_empresa, data_emissao)
VALUES (80001, 1, (current_date - 5)::timestamp)
ON CONFLICT (id_cte_viagem) DO NOTHING;
INSERT INTO norva_fis.cte_viagem_abastecimento
  (id_cte_viagem_abastecimento, codigo_ordem_abastecimento, id_cte_viagem, codigo_fornecedor, data_cancelamento,
   quantidade, valor_total)
VALUES
  (80001, 801, 80001, 2002, NULL, 350, 2065.00),
  (80002, 802, 80001, 2002, (current_date - 1)::timestamp, 120, 708.00)
ON CONFLICT (id_cte_viagem_abastecimento) DO NOTHING;
