-- What the meat packer receives and where it keeps it: packaging film by the kilo, salt in
-- 25 kg bags, cleaning chemicals in boxes of twelve, diesel, a maintenance service and a
-- blocked material; the units and their conversions; warehouses of both companies and one
-- of every company; stock records (one inactive); the sales products of the salt.

INSERT INTO norva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
  ('KG', 'QUILOGRAMA'), ('SC', 'SACO'), ('UN', 'UNIDADE'), ('CX', 'CAIXA'), ('LT', 'LITRO'), ('SV', 'SERVIÇO')
ON CONFLICT (codigo_unidade_medida) DO NOTHING;

INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo) VALUES
  (1401, 'ALMOXARIFADO DE EMBALAGENS E INSUMOS', 1, 1),
  (1402, 'ALMOXARIFADO DE MANUTENÇÃO', 1, 1),
  (1403, 'ALMOXARIFADO FILIAL MT', 2, 1),
  (1404, 'TANQUE DE COMBUSTÍVEL', NULL, 1)
ON CONFLICT (codigo_almoxarifado) DO NOTHING;

INSERT INTO norva_mat.material
  (codigo_material, nome, codigo_unidade_medida, situacao, tipo_material, aplicacao_direta, utiliza_lote_validade,
   codigo_almoxarifado, destaca_ipi_base_calculo_icms)
VALUES
  (1401, 'FILME STRETCH PARA PALETES', 'KG', 'D', 'M', 0, 'N', 1401, 0),
  (1402, 'SAL GROSSO PARA SALGA', 'KG', 'D', 'P', 0, 'S', 1401, 0),
  (1403, 'DETERGENTE ALCALINO CLORADO 5L', 'UN', 'D', 'M', 0, 'N', 1401, 0),
  (1404, 'ÓLEO DIESEL S10', 'LT', 'D', 'M', 1, 'N', 1404, 0),
  (1405, 'MANUTENÇÃO DE CÂMARA FRIA', 'SV', 'D', 'S', 1, 'N', 1402, 0),
  (1406, 'FACA DE DESOSSA 6 POLEGADAS', 'UN', 'B', 'M', 0, 'N', 1402, 1)
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao) VALUES
  (1401, 'KG', 1), (1402, 'KG', 1), (1402, 'SC', 25), (1403, 'UN', 1), (1403, 'CX', 12), (1404, 'LT', 1)
ON CONFLICT (codigo_material, codigo_unidade_medida) DO NOTHING;

INSERT INTO norva_mat.estoque (codigo_material, codigo_almoxarifado, codigo_empresa, ativo, quantidade, custo_medio) VALUES
  (1401, 1401, 1, 1, 850, 14.20), (1402, 1401, 1, 1, 12500, 0.92), (1403, 1401, 1, 1, 96, 38.50),
  (1403, 1403, 2, 1, 24, 39.10), (1404, 1404, 1, 1, 3000, 5.89), (1406, 1402, 1, 0, 10, 42.00),
  (1402, 1403, 2, 0, 0, 0)
ON CONFLICT (codigo_material, codigo_almoxarifado) DO NOTHING;

INSERT INTO norva_ven.produto
  (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida, quantidade_caixa, substituicao_pis_cofins,
   descricao_exportacao, descricao_faturamento)
VALUES
  (1401, '9001', 1402, 'KG', 1, 0, 'COARSE SALT', 'SAL GROSSO A GRANEL'),
  (1402, '9002', 1402, 'SC', 25, 0, 'COARSE SALT 25KG BAG', 'SAL GROSSO SACO 25KG')
ON CONFLICT (sequencial_produto) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_ven.sq_produto',
  greatest((SELECT max(sequencial_produto) FROM norva_ven.produto), 1)::bigint); END $$;

INSERT INTO norva_mat.parametro_materiais (codigo_empresa, desconto_automatico_custo, percentual_desconto_custo) VALUES
  (1, 0, 0), (2, 1, 2.5)
ON CONFLICT (codigo_empresa) DO UPDATE
  SET desconto_automatico_custo = coalesce(norva_mat.parametro_materiais.desconto_automatico_custo, excluded.desconto_automatico_custo),
      percentual_desconto_custo = coalesce(norva_mat.parametro_materiais.percentual_desconto_custo, excluded.percentual_desconto_custo);

UPDATE norva.config_norva
   SET compra_grade = coalesce(compra_grade, 0),
       utiliza_material_fornecedor = coalesce(utiliza_material_fornecedor, 1),
       plano_contas_unificado = coalesce(plano_contas_unificado, 0);
