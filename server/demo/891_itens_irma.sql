-- The items of the sister module's day: note 89001 (packing film, rock salt under ST with a
-- batch, diesel for the fleet's maintenance with its cost distribution) and note 89002 (a blocked knife,
-- detergent), each with its NF-e item.

INSERT INTO norva_nfe.item_nota (id_item_nota, id_nota_fiscal, ncm) VALUES
  (97101, NULL, '39232190'), (97102, NULL, '25010020'), (97103, NULL, '27101921'),
  (97104, 89002, '82119100'), (97105, 89002, '34022000')
ON CONFLICT (id_item_nota) DO NOTHING;

INSERT INTO norva_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, id_item_nota, codigo_material, codigo_almoxarifado,
   codigo_natureza_operacao, codigo_unidade_medida, unidade_entrada, quantidade_conversao, quantidade_und,
   quantidade, valor_unitario_item, percentual_desconto_item, valor_desconto_item, valor_mercadoria, valor_ipi,
   valor_frete, valor_total, desconto_nota, despesas_acessorias, valor_unitario, custo_medio_unitario,
   codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins,
   icms, reducao_icms, base_calculo_icms, valor_icms_nfe, credita_icms, ipi, credita_ipi,
   base_calculo_icms_st, aliquota_icms_st, valor_icms_st, credita_icms_st, formato_icms_st_retido,
   aliquota_percentual_pis, aliquota_percentual_cofins, aliquota_pis, aliquota_cofins, base_calculo_pis,
   base_calculo_cofins, valor_pis_nfe, valor_cofins_nfe, credita_pis, credita_cofins, icms_diferido,
   aplicacao_direta, utilizacao, ncm, codigo_base_credito, codigo_tipo_credito)
VALUES
  (97101, 89001, 97101, 1401, 1401, 1102, 'KG', 'KG', 1500, 1500, 1500, 12.30, 0, 0, 18450.00, 0, 0, 18450.00, 0, 0,
   12.30, 12.30, '000', '49', '50', '50', 18, 0, 18450.00, 3321.00, 1, 0, 0, 0, 0, 0, 0, NULL,
   1.65, 7.60, 1.65, 7.60, 18450.00, 18450.00, 304.43, 1402.20, 1, 1, 0, 0, 'C', '39232190', 1, 101),
  (97102, 89001, 97102, 1402, 1401, 1403, 'KG', 'KG', 100000, 100000, 100000, 1.20, 0, 0, 120000.00, 0, 0,
   120000.00, 0, 0, 1.20, 1.20, '010', '49', '70', '70', 12, 0, 120000.00, 14400.00, 1, 0, 0, 150000.00, 18,
   0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'C', '25010020', 1, 101),
  (97103, 89001, 97103, 1404, 1402, 1556, 'LT', 'LT', 8000, 8000, 8000, 6.00, 0, 0, 48000.00, 0, 0, 48000.00, 0, 0,
   6.00, 6.00, '060', '49', '70', '70', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
   0, 1, 'C', '27101921', 1, 101),
  (97104, 89002, 97104, 1406, 1402, 1102, 'UN', 'UN', 10, 10, 10, 64.05, 0, 0, 640.50, 0, 0, 640.50, 0, 0,
   64.05, 64.05, '000', '49', '50', '50', 18, 0, 640.50, 115.29, 1, 0, 0, 0, 0, 0, 0, NULL,
   1.65, 7.60, 1.65, 7.60, 640.50, 640.50, 10.57, 48.68, 1, 1, 0, 0, 'C', NULL, 1, 101),
  (97105, 89002, 97105, 1403, 1401, 1102, 'UN', 'UN', 1000, 1000, 1000, 12.00, 0, 0, 12000.00, 0, 0, 12000.00, 0,
   0, 12.00, 12.00, '020', '49', '50', '50', 18, 33.33, 8000.40, 1440.07, 1, 0, 0, 0, 0, 0, 0, NULL,
   1.65, 7.60, 1.65, 7.60, 12000.00, 12000.00, 198.00, 912.00, 1, 1, 0, 0, 'C', '34022000', 1, 101)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_item_entrada',
  greatest((SELECT max(sequencial_item_entrada) FROM norva_mat.item_entrada), 1)::bigint); END $$;

INSERT INTO norva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor,
                                           sequencial_material_fornecedor, descricao, codigo_unidade_medida)
SELECT 1401, 2001, 'STR-500-23', 97101, 'FILME STRETCH 500MM X 23MI', 'KG'
 WHERE NOT EXISTS (SELECT 1 FROM norva_mat.material_fornecedor WHERE codigo_material = 1401 AND codigo_fornecedor = 2001);

-- Diesel's fiscal classification.
INSERT INTO norva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao)
SELECT 97101, '2710.19.21', 'ÓLEO DIESEL'
 WHERE NOT EXISTS (SELECT 1 FROM norva_fis.classificacao_fiscal WHERE norva.so_numero(codigo_ncm) = '27101921');

-- Diesel for the fleet takes the same PIS/COFINS credit as the other purchases.
INSERT INTO norva_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao)
SELECT 1, 1556 WHERE NOT EXISTS (SELECT 1 FROM norva_fis.base_credito_cfop WHERE codigo_base_credito = 1 AND codigo_natureza_operacao = 1556);
INSERT INTO norva_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao)
SELECT 101, 1556 WHERE NOT EXISTS (SELECT 1 FROM norva_fis.tipo_credito_cfop WHERE codigo_tipo_credito = 101 AND codigo_natureza_operacao = 1556);

-- The rock salt's batch, as the receipt generated it.
INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade,
                                     data_validade, numero_lote_fabrica, documento)
VALUES (97101, 97102, 1401, 100000, current_date + 365, 'SG-2612-07', '48320')
ON CONFLICT (id_lote_validade) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_lote_validade',
  greatest((SELECT max(id_lote_validade) FROM norva_mat.lote_validade), 1)::bigint); END $$;

-- The diesel goes to the maintenance cost object.
INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,
                                                 codigo_material, codigo_almoxarifado, valor, codigo_empenho,
                                                 codigo_objeto_custo, quantidade_combustivel)
VALUES (97101, 89001, 1404, 1402, 48000.00, 4501, 4503, 8000)
ON CONFLICT (id_objeto_custo_item_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_objeto_custo_item_entrada',
  greatest((SELECT max(id_objeto_custo_item_entrada) FROM norva_mat.objeto_custo_item_entrada), 1)::bigint); END $$;
