-- The older item form's taxes on a day's purchases: detergent bought from the MT supplier
-- (CFOP 2102, rates 12/18, poverty fund 2, double base: destination 80,00, fund 20,00), an
-- ST purchase of stretch film whose retained ICMS is the item's ST, film from a supplier with a
-- court order that takes the highlighted ICMS out of its PIS base, a "090" transfer of film
-- between branches at the rate typed, and a cold-room cleaning service with its social-security
-- withholding and a suspension process.

-- The supplier with the court order.
INSERT INTO norva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz, uf, liminar_excluir_icms_base_pis,
  forma_calculo_difal)
VALUES (85201, 'EMBALAGENS SERRA DOURADA LTDA', '31504862000107', '31504862000107', 'GO', 1, 'U')
ON CONFLICT (codigo_fornecedor) DO NOTHING;
-- Company 1 takes the highlighted ICMS out of the PIS base of such suppliers, not the COFINS.
UPDATE norva_fis.empresa SET deduz_icms_pis = 1, deduz_icms_cofins = 0
 WHERE codigo_empresa = 1 AND deduz_icms_pis IS NULL;
DO $$ BEGIN PERFORM setval('norva_mat.sq_fornecedor',
  greatest((SELECT max(codigo_fornecedor) FROM norva_mat.fornecedor), 1)::bigint); END $$;

INSERT INTO norva_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, sequencial_categoria_entrada,
   situacao, data_emissao, data_entrada, total_produtos, valor_total, descontos, despesas_acessorias, frete, valor_ipi,
   substituicao_icms, valor_servico, origem, conferida, codigo_indice, importada, id_modelo_documento_efd, tipo_frete,
   data_criacao, usuario)
VALUES
  (85201, 1, 2004, 15201, '1', 'NFe', 85101, 'A', (current_date - 2)::timestamp, (current_date - 1)::timestamp, 1600.00,
   1640.00, 0, 0, 0, 0, 40.00, 0, 'M', 'N', 1, 0, 2001, 'C', localtimestamp(0) - interval '1 day', 'MSLIMA'),
  (85202, 1, 85201, 15202, '1', 'NFe', 85101, 'A', (current_date - 1)::timestamp, current_date::timestamp, 1000.00,
   1000.00, 0, 0, 0, 0, 0, 0, 'M', 'N', 1, 0, 2001, 'C', localtimestamp(0), 'MSLIMA'),
  (85203, 1, 2001, 15203, '1', 'NFe', 1504, 'A', (current_date - 1)::timestamp, current_date::timestamp, 500.00,
   500.00, 0, 0, 0, 0, 0, 0, 'M', 'N', 1, 0, 2001, 'C', localtimestamp(0), 'MSLIMA'),
  (85204, 1, 2002, 15204, '1', 'NFe', 85101, 'A', (current_date - 1)::timestamp, current_date::timestamp, 0,
   1000.00, 0, 0, 0, 0, 0, 1000.00, 'M', 'N', 1, 0, 2001, 'C', localtimestamp(0), 'MSLIMA')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada',
  greatest((SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada), 1)::bigint); END $$;

INSERT INTO norva_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, quantidade, quantidade_und,
   quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario, valor_unitario_item, valor_total,
   valor_mercadoria, percentual_desconto_item, valor_desconto_item, codigo_natureza_operacao, codigo_situacao_tributaria,
   icms, base_calculo_icms, valor_icms_nfe, situacao_tributaria_pis, situacao_tributaria_cofins, aliquota_percentual_pis,
   aliquota_percentual_cofins, base_calculo_pis, base_calculo_cofins, valor_pis_nfe, valor_cofins_nfe,
   aplicacao_direta, utilizacao)
VALUES
  -- 85201: 100 cans of detergent from Mato Grosso, ICMS 12 % and the DIFAL of Goiás.
  (85201, 85201, 1403, 1401, 100, 100, 100, 'UN', 'UN', 10.00, 10.00, 1000.00, 1000.00, 0, 0, 2102, '000', 12, 1000.00,
   120.00, '50', '50', 1.65, 7.60, 1000.00, 1000.00, 16.50, 76.00, 0, 'C'),
  -- 85202: film bought under tax substitution: the retained ICMS (format 1) is the item's ST.
  (85202, 85201, 1401, 1401, 60, 60, 60, 'KG', 'KG', 10.67, 10.00, 640.00, 600.00, 0, 0, 2102, '010', 12, 600.00, 72.00,
   '70', '70', 0, 0, 0, 0, 0, 0, 0, 'C'),
  -- 85203: film of the court-order supplier, its ICMS highlighted on the invoice.
  (85203, 85202, 1401, 1401, 100, 100, 100, 'KG', 'KG', 10.00, 10.00, 1000.00, 1000.00, 0, 0, 1102, '040', 0, 0, 0,
   '50', '50', 1.65, 7.60, 880.00, 1000.00, 14.52, 76.00, 0, 'C'),
  -- 85204: film transferred from the other branch: "090" at the rate the clerk typed.
  (85204, 85203, 1401, 1401, 50, 50, 50, 'KG', 'KG', 10.00, 10.00, 500.00, 500.00, 0, 0, 1102, '090', 12, 500.00, 60.00,
   '70', '70', 0, 0, 0, 0, 0, 0, 0, 'C'),
  -- 85205: the cold room's cleaning, INSS withheld at 11 %, 20,00 of it suspended by a process.
  (85205, 85204, 1405, 1402, 1, 1, 1, 'SV', 'SV', 1000.00, 1000.00, 1000.00, 1000.00, 0, 0, 1556, '090', 0, 0, 0,
   '70', '70', 0, 0, 0, 0, 0, 0, 1, 'C')
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

UPDATE norva_mat.item_entrada SET despesas_acessorias = 0, desconto_nota = 0, valor_ipi = 0, valor_frete = 0,
       valor_icms_destacado_nfe = 0
 WHERE sequencial_item_entrada BETWEEN 85201 AND 85299 AND despesas_acessorias IS NULL;
UPDATE norva_mat.item_entrada
   SET forma_calculo_difal = 'D', difal_aliquota_interestadual = 12, difal_aliquota_icms_destino = 18,
       difal_percentual_pobreza = 2, difal_percentual_partilha = 100, difal_aliquota_reducao_destino = 0,
       difal_base_icms_destino = 1100.00, difal_valor_icms_destino = 80.00, difal_valor_icms_inicio = 0,
       difal_valor_combate_pobreza = 20.00, aliquota_icms_interno = 18, aliquota_estado_origem = 12,
       diferencial_aliquota = 6, base_diferencial_aliquota = 1073.17, valor_diferencial_aliquota = 73.17,
       credita_diferencial_aliquota = 0
 WHERE sequencial_item_entrada = 85201 AND difal_aliquota_icms_destino IS NULL;
UPDATE norva_mat.item_entrada
   SET formato_icms_st_retido = '1', base_calculo_icms_st_retido = 800.00, aliquota_icms_st_retido = 17,
       aliquota_red_icms_st_retido = 0, valor_icms_st_retido = 40.00, valor_icms_st = 40.00, credita_icms_st = 1
 WHERE sequencial_item_entrada = 85202 AND formato_icms_st_retido IS NULL;
UPDATE norva_mat.item_entrada SET valor_icms_destacado_nfe = 120.00
 WHERE sequencial_item_entrada = 85203 AND valor_icms_destacado_nfe = 0;
UPDATE norva_mat.item_entrada
   SET prev_possui_contribuicao = 1, codigo_tipo_imposto = 4501, codigo_tipo_servico = 100000014,
       prev_base_calculo = 1000.00, prev_aliquota = 11, prev_retencao_principal = 110.00,
       prev_retencao_subcontratado = 0, prev_base_15_anos = 0, prev_base_20_anos = 0, prev_base_25_anos = 0,
       prev_aliquota_15_anos = 4, prev_aliquota_20_anos = 3, prev_aliquota_25_anos = 2, prev_retencao_adicional = 0,
       libera_retencao_principal = 0, libera_retencao_adicional = 0
 WHERE sequencial_item_entrada = 85205 AND prev_possui_contribuicao IS NULL;
-- The CFOPs' credit base and type, as their exits fill them.
UPDATE norva_mat.item_entrada SET codigo_base_credito = 1, codigo_tipo_credito = 101
 WHERE sequencial_item_entrada IN (85201, 85202, 85203, 85204) AND codigo_base_credito IS NULL;
DO $$ BEGIN PERFORM setval('norva_mat.sq_item_entrada',
  greatest((SELECT max(sequencial_item_entrada) FROM norva_mat.item_entrada), 1)::bigint); END $$;

-- The cleaning's suspension process: 20,00 of the principal not withheld.
INSERT INTO norva_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo,
  id_reinf_processo_suspensao, valor)
VALUES (85201, 85205, 'P', 4501, 20.00)
ON CONFLICT (id_item_entrada_processo) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_item_entrada_processo',
  greatest((SELECT max(id_item_entrada_processo) FROM norva_mat.item_entrada_processo), 1)::bigint); END $$;
