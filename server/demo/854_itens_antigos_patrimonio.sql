-- The older item form's "Patrimônio" tab on three notes of the same week, one per asset
-- operation: three carcass saws bought for the slaughter room (acquisition, ICMS credit of
-- 96,00 a saw in 48 instalments of 2,00, two saws in the slaughter room and one in the boning
-- room), a saw handed over by the sister plant (transfer, 120,00 left of an original 480,00
-- credit in 12 instalments) and a used saw back from the workshop (repair return, copied from
-- the asset register, in the maintenance room with its person in charge).

INSERT INTO norva_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, ativa, utiliza_permissao_usuario, obrigatorio_titulo_pagar, livro_fiscal,
   contabilizar, devolucao, frete, imprime_nota_devolucao, id_modelo_documento_efd, controle_patrimonial,
   operacao_controle_patrimonial, objeto_custo_item_nota_entrada, importacao, estoque)
VALUES
  (85401, 'AQUISIÇÃO DE IMOBILIZADO COM CIAP', 1, 0, 1, 1, 1, 0, 0, 0, 2001, 1, 'A', 0, 0, 1),
  (85402, 'TRANSFERÊNCIA DE IMOBILIZADO ENTRE FILIAIS', 1, 0, 0, 1, 1, 0, 0, 0, 2001, 1, 'T', 0, 0, 1),
  (85403, 'RETORNO DE CONSERTO DE IMOBILIZADO', 1, 0, 0, 1, 1, 0, 0, 0, 2001, 1, 'R', 0, 0, 1)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_categoria_nota_entrada',
  greatest((SELECT max(sequencial_categoria_entrada) FROM norva_mat.categoria_nota_entrada), 1)::bigint); END $$;

-- The saws are bought and stocked by the unit.
INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)
SELECT 4501, 'UN', 1 WHERE EXISTS (SELECT 1 FROM norva_mat.material m WHERE m.codigo_material = 4501)
ON CONFLICT (codigo_material, codigo_unidade_medida) DO NOTHING;

-- The maintenance room's place and the used saw of the register that went to the workshop.
INSERT INTO norva_fis.local (id_local, descricao, codigo_objeto_custo)
SELECT 85401, 'OFICINA DE MANUTENÇÃO', 4503
 WHERE EXISTS (SELECT 1 FROM norva_ger.objeto_custo o WHERE o.codigo_objeto_custo = 4503)
ON CONFLICT (id_local) DO NOTHING;
INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, complemento, id_categoria, id_marca_bem,
  id_modelo_bem, valor_aquisicao, valor_base_depreciacao, vida_util, taxa_depreciacao, valor_depreciacao_acumulada,
  codigo_objeto_custo, id_local, responsavel)
SELECT 85409, 85409, 1, 'SERRA ELÉTRICA EBB (USADA)', 'MOTOR REBOBINADO NA OFICINA', 4501, 4501, 4501, 8500.00,
       8500.00, 10, 10, 3000.00, 4503, 85401, 'CARLOS MENDES'
 WHERE EXISTS (SELECT 1 FROM norva_fis.local l WHERE l.id_local = 85401)
   AND EXISTS (SELECT 1 FROM norva_fis.categoria c WHERE c.id_categoria = 4501)
ON CONFLICT (id_bem) DO NOTHING;

INSERT INTO norva_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, sequencial_categoria_entrada,
   situacao, data_emissao, data_entrada, total_produtos, valor_total, descontos, despesas_acessorias, frete, valor_ipi,
   substituicao_icms, valor_servico, origem, conferida, codigo_indice, importada, id_modelo_documento_efd, tipo_frete,
   data_criacao, usuario)
SELECT v.* FROM (VALUES
  (85401::numeric, 1::numeric, 2002::numeric, 15401::numeric, '1', 'NFe', 85401::numeric, 'A',
   (current_date - 3)::timestamp, (current_date - 2)::timestamp, 27000.00::numeric, 27000.00::numeric, 0::numeric,
   0::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric, 'M', 'N', 1::numeric, 0::numeric, 2001::numeric, 'C',
   localtimestamp(0), 'MSLIMA'),
  (85402, 1, 2002, 15402, '1', 'NFe', 85402, 'A', (current_date - 2)::timestamp, (current_date - 1)::timestamp,
   6000.00, 6000.00, 0, 0, 0, 0, 0, 0, 'M', 'N', 1, 0, 2001, 'C', localtimestamp(0), 'MSLIMA'),
  (85403, 1, 2002, 15403, '1', 'NFe', 85403, 'A', (current_date - 1)::timestamp, current_date::timestamp,
   1500.00, 1500.00, 0, 0, 0, 0, 0, 0, 'M', 'N', 1, 0, 2001, 'C', localtimestamp(0), 'MSLIMA'))
  AS v (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie,
        sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos, valor_total, descontos,
        despesas_acessorias, frete, valor_ipi, substituicao_icms, valor_servico, origem, conferida, codigo_indice,
        importada, id_modelo_documento_efd, tipo_frete, data_criacao, usuario)
 WHERE EXISTS (SELECT 1 FROM norva_mat.fornecedor f WHERE f.codigo_fornecedor = v.codigo_fornecedor)
   AND EXISTS (SELECT 1 FROM norva_mat.material m WHERE m.codigo_material = 4501)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada',
  greatest((SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada), 1)::bigint); END $$;

-- The units' serial rows come first: storing an item with an initial code then registers its
-- assets from that code on, one per row.
INSERT INTO norva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada, numero_serie, numero_placa_registro)
SELECT v.* FROM (VALUES (85401::numeric, 85401::numeric, 'EBB-31104', 'PAT-0451'), (85402, 85401, 'EBB-31105', 'PAT-0452'),
                        (85403, 85401, 'EBB-31106', 'PAT-0453'), (85404, 85402, 'EBB-20977', 'PAT-0198'))
  AS v (id, item, serie, placa)
 WHERE EXISTS (SELECT 1 FROM norva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = v.item)
   AND NOT EXISTS (SELECT 1 FROM norva_mat.item_entrada i WHERE i.sequencial_item_entrada = v.item)
ON CONFLICT (id_item_entrada_bem) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_item_entrada_bem',
  greatest((SELECT max(id_item_entrada_bem) FROM norva_mat.item_entrada_bem), 1)::bigint); END $$;

INSERT INTO norva_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, quantidade, quantidade_und,
   quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario_item, valor_unitario, valor_total,
   valor_mercadoria, utilizacao, codigo_natureza_operacao, codigo_situacao_tributaria, aplicacao_direta,
   codigo_bem_inicial, id_bem, descricao_bem, complemento_bem, id_categoria_bem, id_marca_bem, id_modelo_bem,
   calcular_depreciacao, taxa_depreciacao_bem, vida_util_bem, valor_base_depreciacao_bem, valor_depreciacao_acumulada,
   codigo_objeto_custo_bem, id_local_bem, responsavel_bem, observacao_local_bem, gerar_ciap_bem, valor_base_ciap_bem,
   numero_parcela_ciap_bem, valor_original_ciap_bem, credita_icms, credita_ipi, credita_pis, credita_cofins)
SELECT v.* FROM (VALUES
  (85401::numeric, 85401::numeric, 4501::numeric, 3001::numeric, 3::numeric, 3::numeric, 3::numeric, 'UN', 'UN',
   9000.00::numeric, 8904.00::numeric, 27000.00::numeric, 27000.00::numeric, 'I', 1102::numeric, '000', 1::numeric,
   85401::numeric, NULL::numeric, 'SERRA ELÉTRICA PARA CARCAÇA BOVINA', 'LÂMINA DE 24 POL', 4501::numeric,
   4501::numeric, 4501::numeric, 1::numeric, 10::numeric, 10::numeric, 8808.00::numeric, 0::numeric, NULL::numeric,
   NULL::numeric, NULL, NULL, 1::numeric, 96.00::numeric, 48::numeric, 96.00::numeric, 1::numeric, 0::numeric,
   0::numeric, 0::numeric),
  (85402, 85402, 4501, 3001, 1, 1, 1, 'UN', 'UN', 6000.00, 6000.00, 6000.00, 6000.00, 'I', 1102, '040', 1, 85404,
   NULL, 'SERRA ELÉTRICA PARA CARCAÇA BOVINA', 'RECEBIDA DA FILIAL DE CÁCERES', 4501, 4501, 4501, 1, 10, 10, 5880.00,
   1200.00, NULL, NULL, NULL, NULL, 1, 120.00, 12, 480.00, 0, 0, 0, 0),
  (85403, 85403, 4501, 3001, 1, 1, 1, 'UN', 'UN', 1500.00, 1500.00, 1500.00, 1500.00, 'I', 1102, '040', 1, NULL,
   85409, 'SERRA ELÉTRICA EBB (USADA)', 'MOTOR REBOBINADO NA OFICINA', 4501, 4501, 4501, 1, 10, 10, 8500.00,
   3000.00, 4503, 85401, 'CARLOS MENDES', 'VOLTA À SALA DE ABATE APÓS O TESTE', 0, 0, 0, 0, 0, 0, 0, 0))
  AS v (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, quantidade,
        quantidade_und, quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario_item,
        valor_unitario, valor_total, valor_mercadoria, utilizacao, codigo_natureza_operacao,
        codigo_situacao_tributaria, aplicacao_direta, codigo_bem_inicial, id_bem, descricao_bem, complemento_bem,
        id_categoria_bem, id_marca_bem, id_modelo_bem, calcular_depreciacao, taxa_depreciacao_bem, vida_util_bem,
        valor_base_depreciacao_bem, valor_depreciacao_acumulada, codigo_objeto_custo_bem, id_local_bem,
        responsavel_bem, observacao_local_bem, gerar_ciap_bem, valor_base_ciap_bem, numero_parcela_ciap_bem,
        valor_original_ciap_bem, credita_icms, credita_ipi, credita_pis, credita_cofins)
 WHERE EXISTS (SELECT 1 FROM norva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = v.sequencial_nota_entrada)
   AND (v.id_bem IS NULL OR EXISTS (SELECT 1 FROM norva_fis.bem b WHERE b.id_bem = v.id_bem))
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_item_entrada',
  greatest((SELECT max(sequencial_item_entrada) FROM norva_mat.item_entrada), 1)::bigint);
  PERFORM setval('norva_fis.sq_bem', greatest((SELECT max(id_bem) FROM norva_fis.bem), 1)::bigint); END $$;

-- The credits' instalments and where the units stand.
DO $$ BEGIN
  IF EXISTS (SELECT 1 FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 85401)
     AND NOT EXISTS (SELECT 1 FROM norva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 85401) THEN
    PERFORM norva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(85401, 48, 96, 2);
  END IF;
  IF EXISTS (SELECT 1 FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 85402)
     AND NOT EXISTS (SELECT 1 FROM norva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 85402) THEN
    PERFORM norva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(85402, 12, 120, 10);
  END IF;
END $$;
INSERT INTO norva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade)
SELECT v.* FROM (VALUES (85401::numeric, 85401::numeric, 4501::numeric, 2::numeric), (85402, 85401, 4502, 1),
                        (85403, 85402, 4501, 1)) AS v (a, b, c, d)
 WHERE EXISTS (SELECT 1 FROM norva_mat.item_entrada i WHERE i.sequencial_item_entrada = v.b)
ON CONFLICT (id_localizacao_bem) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fis.sq_localizacao_bem',
  greatest((SELECT max(id_localizacao_bem) FROM norva_fis.localizacao_bem), 1)::bigint); END $$;
