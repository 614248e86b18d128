-- The item pages' demo: an asset acquisition (three carcass saws with their ICMS credit in
-- 48 instalments and a cost distribution), a vaccine kept in lots, an imported knife with its
-- declaration and additions, a maintenance service with social-security retention, an
-- apportionment table, the unified chart's accounts and cost objects (allowed to every demo
-- user) and the trip expenses of the demo carrier.

INSERT INTO norva_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, ativa, utiliza_permissao_usuario, obrigatorio_titulo_pagar, livro_fiscal,
   contabilizar, devolucao, frete, imprime_nota_devolucao, id_modelo_documento_efd, controle_patrimonial,
   operacao_controle_patrimonial, objeto_custo_item_nota_entrada, importacao)
VALUES
  (4501, 'AQUISIÇÃO DE IMOBILIZADO', 1, 0, 1, 1, 1, 0, 0, 0, 2001, 1, 'A', 1, 0),
  (4502, 'IMPORTAÇÃO DE INSUMOS', 1, 0, 1, 1, 1, 0, 0, 0, 2001, 0, NULL, 0, 1),
  (4503, 'SERVIÇOS COM RETENÇÃO DO INSS', 1, 0, 1, 1, 1, 0, 0, 0, 2001, 0, NULL, 0, 0)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_categoria_nota_entrada',
  greatest((SELECT max(sequencial_categoria_entrada) FROM norva_mat.categoria_nota_entrada), 1)::bigint); END $$;

INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material, utiliza_lote_validade,
  codigo_familia, codigo_grupo)
VALUES
  (4501, 'SERRA ELÉTRICA PARA CARCAÇA BOVINA', 'UN', 'M', 'N', 45, 1),
  (4502, 'VACINA CONTRA FEBRE AFTOSA 50 DOSES', 'UN', 'M', 'S', 45, 2),
  (4503, 'FACA DE DESOSSA AÇO INOX 6 POL', 'UN', 'M', 'N', 45, 1),
  (4504, 'SERVIÇO DE MANUTENÇÃO ELÉTRICA', 'UN', 'S', 'N', 45, 3)
ON CONFLICT (codigo_material) DO NOTHING;
-- Machines and tools may go to any account; vaccines to the sanitary one.
INSERT INTO norva_mat.grupo (codigo_familia, codigo_grupo, descricao, codigo_empenho, permite_todas_contas_consumo) VALUES
  (45, 1, 'MÁQUINAS E FERRAMENTAS', NULL, 1), (45, 2, 'PRODUTOS VETERINÁRIOS', 4502, 0), (45, 3, 'SERVIÇOS', NULL, 1)
ON CONFLICT (codigo_familia, codigo_grupo) DO NOTHING;
INSERT INTO norva_mat.estoque (codigo_material, codigo_almoxarifado, codigo_empresa, ativo) VALUES
  (4501, 3001, 1, 1), (4502, 3001, 1, 1), (4503, 3001, 1, 1), (4504, 3001, 1, 1)
ON CONFLICT (codigo_material, codigo_almoxarifado) DO NOTHING;
INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida, descricao)
VALUES (4501, 'VAC-AFT50', 4502, 'UN', 'VACINA AFTOSA FRASCO 50 DOSES')
ON CONFLICT (sequencial_produto) DO NOTHING;

-- Asset register references.
INSERT INTO norva_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao, vida_util) VALUES
  (4501, 'MÁQUINAS E EQUIPAMENTOS INDUSTRIAIS', 1, 10, 10)
ON CONFLICT (id_categoria) DO NOTHING;
INSERT INTO norva_fis.marca_bem (id_marca_bem, codigo, descricao) VALUES (4501, 'JARVIS', 'JARVIS PRODUCTS')
ON CONFLICT (id_marca_bem) DO NOTHING;
INSERT INTO norva_fis.modelo_bem (id_modelo_bem, id_marca_bem, codigo, descricao) VALUES (4501, 4501, 'EBB', 'SERRA EBB')
ON CONFLICT (id_modelo_bem) DO NOTHING;

-- Unified chart: a group of expenses, two accounts (commitments), their cost objects.
INSERT INTO norva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (4501, 'DESPESAS INDUSTRIAIS', 'D')
ON CONFLICT (codigo_grupo_empenho) DO NOTHING;
INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  (4501, 'SALA DE ABATE', 1), (4502, 'DESOSSA', 1), (4503, 'MANUTENÇÃO', 1)
ON CONFLICT (codigo_objeto_custo) DO NOTHING;
INSERT INTO norva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, codigo_grupo_empenho,
  possui_centro_custo) VALUES
  (4501, '4501', 'MANUTENÇÃO DE MÁQUINAS INDUSTRIAIS', 1, 4501, 1),
  (4502, '4502', 'MATERIAL SANITÁRIO', 1, 4501, 1),
  (4503, '4503', 'DESPESAS DE VIAGEM', 1, 4501, 0)
ON CONFLICT (codigo_conta_contabil) DO NOTHING;
INSERT INTO norva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho,
  codigo_conta_contabil, codigo_empresa) VALUES
  (4501, 'MANUTENÇÃO DE MÁQUINAS INDUSTRIAIS', 1, 1, 4501, 4501, 1),
  (4502, 'MATERIAL SANITÁRIO', 1, 1, 4501, 4502, 1),
  (4503, 'DESPESAS DE VIAGEM', 1, 1, 4501, 4503, 1)
ON CONFLICT (codigo_empenho) DO NOTHING;
INSERT INTO norva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (4501, 4501), (4501, 4502), (4501, 4503), (4502, 4501)
ON CONFLICT DO NOTHING;
INSERT INTO norva_ger.empenho_conta (codigo_empenho, codigo_objeto_custo, codigo_empresa) VALUES
  (4501, 4501, 1), (4501, 4502, 1), (4502, 4501, 1)
ON CONFLICT DO NOTHING;
INSERT INTO norva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
SELECT o.codigo_objeto_custo, f.codigo_funcionario
  FROM norva_ger.objeto_custo o CROSS JOIN norva_rh.funcionario f
 WHERE o.codigo_objeto_custo IN (4501, 4502, 4503)
ON CONFLICT DO NOTHING;

-- Apportionment table: 60 % slaughter, 40 % deboning.
INSERT INTO norva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (4501, 'ABATE 60% / DESOSSA 40%')
ON CONFLICT (id_tabela_rateio) DO NOTHING;
INSERT INTO norva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo,
  percentual) VALUES (4501, 4501, 4501, 4501, 60), (4502, 4501, 4501, 4502, 40)
ON CONFLICT (id_tabela_rateio_item) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_ger.sq_tabela_rateio',
  greatest((SELECT max(id_tabela_rateio) FROM norva_ger.tabela_rateio), 1)::bigint);
  PERFORM setval('norva_ger.sq_tabela_rateio_item',
  greatest((SELECT max(id_tabela_rateio_item) FROM norva_ger.tabela_rateio_item), 1)::bigint); END $$;

-- Retention: the entry tax type with its EFD-Reinf rates and a service classification.
INSERT INTO norva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, reinf_retencao_previdenciaria,
  permitir_todas_categorias, reinf_aliquota_principal, reinf_aliquota_cprb, reinf_aliquota_15_anos,
  reinf_aliquota_20_anos, reinf_aliquota_25_anos, permitir_aliquotas_diversas) VALUES
  (4501, 'INSS RETIDO SOBRE SERVIÇOS', 1, 1, 1, 11, 3.5, 4, 3, 2, 0)
ON CONFLICT (codigo_tipo_imposto) DO NOTHING;
INSERT INTO norva_fis.tipo_servico (codigo_tipo_servico, descricao) VALUES
  (100000014, 'Manutenção de instalações, de máquinas ou de equipamentos')
ON CONFLICT (codigo_tipo_servico) DO NOTHING;
INSERT INTO norva_fis.reinf_processo (id_reinf_processo, numero_processo, codigo_tipo_processo, codigo_empresa,
  inicio_validade) VALUES (4501, '50012342020401350', 2, 1, date '2024-01-01')
ON CONFLICT (id_reinf_processo) DO NOTHING;
INSERT INTO norva_fis.reinf_processo_suspensao (id_reinf_processo_suspensao, id_reinf_processo, codigo_suspensao,
  codigo_indicativo_suspensao, data_decisao) VALUES (4501, 4501, '1', '01', date '2024-02-15')
ON CONFLICT (id_reinf_processo_suspensao) DO NOTHING;

-- The notes: the asset acquisition, the import, the service and the vaccines.
INSERT INTO norva_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie,
   sequencial_categoria_entrada, situacao, data_emissao, data_entrada, data_livro, total_produtos, valor_total,
   descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms, valor_servico, senha, origem, conferida,
   codigo_indice, importada, id_modelo_documento_efd, tipo_frete, usuario)
SELECT v.* FROM (VALUES
  (4501::numeric, 1::numeric, 2002::numeric, 77120::numeric, '1', 'NFe', 4501::numeric, 'A', (current_date - 2)::timestamp,
   (current_date - 1)::timestamp, (current_date - 1)::timestamp, 36000.00::numeric, 36000.00::numeric, 0::numeric,
   0::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric, 4501::numeric, 'M', 'N', 1::numeric, 0::numeric,
   2001::numeric, 'C', 'MSLIMA'),
  (4502, 1, 2004, 88410, '1', 'NFe', 4502, 'A', (current_date - 6)::timestamp, (current_date - 5)::timestamp,
   (current_date - 5)::timestamp, 4800.00, 4800.00, 0, 0, 0, 0, 0, 0, 4502, 'M', 'N', 1, 0, 2001, 'C', 'MSLIMA'),
  (4503, 1, 2005, 3510, '1', 'NFSe', 4503, 'A', (current_date - 3)::timestamp, (current_date - 2)::timestamp,
   (current_date - 2)::timestamp, 0, 1000.00, 0, 0, 0, 0, 0, 1000.00, 4503, 'M', 'N', 1, 0, 2001, 'C', 'MSLIMA'),
  (4504, 1, 2001, 48230, '1', 'NFe', 2002, 'A', (current_date - 4)::timestamp, (current_date - 3)::timestamp,
   (current_date - 3)::timestamp, 1900.00, 1900.00, 0, 0, 0, 0, 0, 0, 4504, 'M', 'N', 1, 0, 2001, 'C', 'MSLIMA'))
  AS v (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie,
        sequencial_categoria_entrada, situacao, data_emissao, data_entrada, data_livro, total_produtos, valor_total,
        descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms, valor_servico, senha, origem, conferida,
        codigo_indice, importada, id_modelo_documento_efd, tipo_frete, usuario)
 WHERE EXISTS (SELECT 1 FROM norva_mat.fornecedor f WHERE f.codigo_fornecedor = v.codigo_fornecedor)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada',
  greatest((SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada), 1)::bigint);
  PERFORM setval('norva_mat.sq_senha_nota', greatest((SELECT max(senha) FROM norva_mat.nota_entrada), 1)::bigint); END $$;

-- The saws' serial rows come first: storing the item then registers assets 4501-4503.
INSERT INTO norva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada, numero_serie)
SELECT v.* FROM (VALUES (4501::numeric, 4501::numeric, 'EBB-22817'), (4502, 4501, 'EBB-22818'), (4503, 4501, 'EBB-22819'))
  AS v (id, item, serie)
 WHERE EXISTS (SELECT 1 FROM norva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 4501)
   AND NOT EXISTS (SELECT 1 FROM norva_mat.item_entrada i WHERE i.sequencial_item_entrada = 4501)
ON CONFLICT (id_item_entrada_bem) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_item_entrada_bem',
  greatest((SELECT max(id_item_entrada_bem) FROM norva_mat.item_entrada_bem), 1)::bigint); END $$;

INSERT INTO norva_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, quantidade, quantidade_und,
   quantidade_conversao, codigo_unidade_medida, valor_unitario_item, valor_unitario, valor_total, valor_mercadoria,
   utilizacao, codigo_situacao_tributaria, aplicacao_direta, codigo_bem_inicial, descricao_bem, id_categoria_bem,
   id_marca_bem, id_modelo_bem, calcular_depreciacao, taxa_depreciacao_bem, vida_util_bem, valor_base_depreciacao_bem,
   gerar_ciap_bem, valor_base_ciap_bem, numero_parcela_ciap_bem, valor_original_ciap_bem, credita_icms, credita_ipi,
   credita_pis, credita_cofins, tipo_di, numero_di, data_registro_di, uf_desembaraco, local_desembaraco,
   data_desembaraco, tpvia_transporte_intermediario, import_tipo_intermediador, prev_possui_contribuicao,
   codigo_tipo_imposto, codigo_tipo_servico, prev_base_calculo, prev_aliquota, prev_retencao_principal)
SELECT v.* FROM (VALUES
  (4501::numeric, 4501::numeric, 4501::numeric, 3001::numeric, 3::numeric, 3::numeric, 3::numeric, 'UN',
   12000::numeric, 11520::numeric, 36000.00::numeric, 36000.00::numeric, 'I', '000', 1::numeric, 4501::numeric,
   'SERRA ELÉTRICA PARA CARCAÇA BOVINA', 4501::numeric, 4501::numeric, 4501::numeric, 1::numeric, 10::numeric,
   10::numeric, 11040::numeric, 1::numeric, 480::numeric, 48::numeric, 480::numeric, 1::numeric, 0::numeric,
   0::numeric, 0::numeric, NULL::numeric, NULL, NULL::timestamp, NULL, NULL, NULL::timestamp, NULL::numeric,
   NULL::numeric, 0::numeric, NULL::numeric, NULL::numeric, NULL::numeric, NULL::numeric, NULL::numeric),
  (4502, 4502, 4503, 3001, 400, 400, 400, 'UN', 12, 12, 4800.00, 4800.00, 'C', '100', 0, NULL, NULL, NULL, NULL, NULL,
   1, NULL, NULL, NULL, 0, 0, NULL, 0, 1, 0, 0, 0, 0, '2641587302', (current_date - 20)::timestamp, 'SP',
   'PORTO DE SANTOS', (current_date - 12)::timestamp, 1, 1, 0, NULL, NULL, NULL, NULL, NULL),
  (4503, 4503, 4504, 3001, 1, 1, 1, 'UN', 1000, 1000, 1000.00, 1000.00, 'C', '041', 0, NULL, NULL, NULL, NULL, NULL,
   1, NULL, NULL, NULL, 0, 0, NULL, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 4501,
   100000014, 1000, 11, 110),
  (4504, 4504, 4502, 3001, 100, 100, 100, 'UN', 19, 19, 1900.00, 1900.00, 'C', '000', 0, NULL, NULL, NULL, NULL, NULL,
   1, NULL, NULL, NULL, 0, 0, NULL, 0, 1, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL,
   NULL, NULL, NULL))
  AS v (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, quantidade,
        quantidade_und, quantidade_conversao, codigo_unidade_medida, valor_unitario_item, valor_unitario, valor_total,
        valor_mercadoria, utilizacao, codigo_situacao_tributaria, aplicacao_direta, codigo_bem_inicial, descricao_bem,
        id_categoria_bem, id_marca_bem, id_modelo_bem, calcular_depreciacao, taxa_depreciacao_bem, vida_util_bem,
        valor_base_depreciacao_bem, gerar_ciap_bem, valor_base_ciap_bem, numero_parcela_ciap_bem,
        valor_original_ciap_bem, credita_icms, credita_ipi, credita_pis, credita_cofins, tipo_di, numero_di,
        data_registro_di, uf_desembaraco, local_desembaraco, data_desembaraco, tpvia_transporte_intermediario,
        import_tipo_intermediador, prev_possui_contribuicao, codigo_tipo_imposto, codigo_tipo_servico,
        prev_base_calculo, prev_aliquota, prev_retencao_principal)
 WHERE EXISTS (SELECT 1 FROM norva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = v.sequencial_nota_entrada)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_item_entrada',
  greatest((SELECT max(sequencial_item_entrada) FROM norva_mat.item_entrada), 1)::bigint); END $$;

-- The saws' credit, their cost objects and distribution; the knife's additions; the
-- service's suspended retention; the vaccines' lot.
DO $$ BEGIN
  IF EXISTS (SELECT 1 FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 4501)
     AND NOT EXISTS (SELECT 1 FROM norva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 4501) THEN
    PERFORM norva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(4501, 48, 480, 10);
  END IF;
END $$;
INSERT INTO norva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade)
SELECT v.* FROM (VALUES (4501::numeric, 4501::numeric, 4501::numeric, 2::numeric), (4502, 4501, 4502, 1)) AS v (a, b, c, d)
 WHERE EXISTS (SELECT 1 FROM norva_mat.item_entrada i WHERE i.sequencial_item_entrada = 4501)
ON CONFLICT (id_localizacao_bem) DO NOTHING;
INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
  codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor)
SELECT v.* FROM (VALUES (4501::numeric, 4501::numeric, 4501::numeric, 3001::numeric, 4501::numeric, 4501::numeric,
                         24000.00::numeric),
                        (4502, 4501, 4501, 3001, 4501, 4502, 12000.00)) AS v (a, b, c, d, e, f, g)
 WHERE EXISTS (SELECT 1 FROM norva_mat.item_entrada i WHERE i.sequencial_item_entrada = 4501)
ON CONFLICT (id_objeto_custo_item_entrada) DO NOTHING;
INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao, uf)
SELECT 4501, 1004, 'QUÍMICA SANTA LUZIA LTDA', 'A', 'MT'
 WHERE NOT EXISTS (SELECT 1 FROM norva_mat.fornecedor f WHERE f.id_entidade = 1004)
ON CONFLICT (codigo_fornecedor) DO NOTHING;
UPDATE norva_mat.fornecedor SET situacao = 'A' WHERE situacao IS NULL;
INSERT INTO norva_mat.item_entrada_adicao (id_item_entrada_adicao, sequencial_item_entrada, numero_adicao,
  codigo_fabricante, desconto)
SELECT v.* FROM (VALUES (4501::numeric, 4502::numeric, '001', 1004::numeric, 0::numeric),
                        (4502, 4502, '002', 1004, 120.00)) AS v (a, b, c, d, e)
 WHERE EXISTS (SELECT 1 FROM norva_mat.item_entrada i WHERE i.sequencial_item_entrada = 4502)
ON CONFLICT (id_item_entrada_adicao) DO NOTHING;
INSERT INTO norva_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo,
  id_reinf_processo_suspensao, valor)
SELECT 4501, 4503, 'P', 4501, 30.00
 WHERE EXISTS (SELECT 1 FROM norva_mat.item_entrada i WHERE i.sequencial_item_entrada = 4503)
ON CONFLICT (id_item_entrada_processo) DO NOTHING;
INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade,
  data_validade, numero_lote_fabrica)
SELECT 4501, 4504, 4501, 100, current_date + 365, 'AFT-2611'
 WHERE EXISTS (SELECT 1 FROM norva_mat.item_entrada i WHERE i.sequencial_item_entrada = 4504)
ON CONFLICT (id_lote_validade) DO NOTHING;

-- Trip expenses of the carrier's CT-e, not yet distributed.
INSERT INTO norva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor, quantidade,
  despesa_valor, id_bem, codigo_conta_contabil, codigo_objeto_custo) VALUES
  (4501, 4501, 2003, 310, 1890.00, NULL, 4503, NULL),
  (4502, 4501, 2003, 0, 145.00, NULL, 4503, NULL)
ON CONFLICT (id_cte_viagem_despesa) DO NOTHING;

DO $$ BEGIN
  PERFORM setval('norva_fis.sq_localizacao_bem', greatest((SELECT max(id_localizacao_bem) FROM norva_fis.localizacao_bem), 1)::bigint);
  PERFORM setval('norva_mat.sq_objeto_custo_item_entrada',
    greatest((SELECT max(id_objeto_custo_item_entrada) FROM norva_mat.objeto_custo_item_entrada), 1)::bigint);
  PERFORM setval('norva_mat.sq_item_entrada_adicao',
    greatest((SELECT max(id_item_entrada_adicao) FROM norva_mat.item_entrada_adicao), 1)::bigint);
  PERFORM setval('norva_mat.sq_item_entrada_processo',
    greatest((SELECT max(id_item_entrada_processo) FROM norva_mat.item_entrada_processo), 1)::bigint);
  PERFORM setval('norva_mat.sq_lote_validade', greatest((SELECT max(id_lote_validade) FROM norva_mat.lote_validade), 1)::bigint);
  PERFORM setval('norva_fis.sq_bem', greatest((SELECT max(id_bem) FROM norva_fis.bem), 1)::bigint);
END $$;
