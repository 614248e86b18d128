-- The NF-e text file's other kinds of note, one of each for company 1: a billed sale on a load
-- (F, outgoing note 90501), a stand-alone sale with a discount and instalments (A, 90511), a
-- return of supplies to the supplier of entry note 88001 (DE, 90521), a member's milk
-- delivery (EC, entry note 90531) and the company's own entry note of a cattle settlement
-- (FE, entry note 90541); the goods receipt's demo note 88001 gets the NF-e row its conference
-- print reads. Customer 86601 and its supplier side 2001 (the same agricultural company),
-- carrier 2001, supplier 2002, the goods-receipt category 88001 and the materials are reused.

-- The towns the recipients live in carry their IBGE codes; the company's postal code is
-- written in digits, as the postal-code table keeps them, and is registered in its town (the
-- NF-e texts read the issuer's town through it).
UPDATE norva_fis.empresa SET cep = '74475115' WHERE codigo_empresa = 1 AND cep = '74475-115';
INSERT INTO norva_fin.cep (cep, codigo_cidade) VALUES ('74475115', 78002) ON CONFLICT DO NOTHING;
UPDATE norva_fin.cidade SET codigo_municipio_ibge = 5208707 WHERE codigo_cidade = 55002 AND codigo_municipio_ibge IS NULL;

INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao) VALUES
  (1101, 'COMPRA PARA INDUSTRIALIZAÇÃO'), (5101, 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO'),
  (5201, 'DEV. COMPRA INDUSTRIALIZAÇÃO'), (5949, 'OUTRAS SAÍDAS')
ON CONFLICT DO NOTHING;

-- The tallow product customer 86601 buys, the by-products sale category and the payment
-- condition on instalments.
INSERT INTO norva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao)
VALUES (90501, '15021019', 'SEBO BOVINO')
ON CONFLICT DO NOTHING;
INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_unidade_peso,
  id_classificacao_fiscal)
VALUES (90501, '90501', 'SEBO BOVINO', 'SEBO BOVINO INDUSTRIAL', 'KG', 90501)
ON CONFLICT DO NOTHING;
INSERT INTO norva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, nota_complemento,
  calcula_icms_sobre_frete, categoria_serosa)
VALUES (90501, 'VENDA DE SUBPRODUTOS', 0, 0, 0)
ON CONFLICT DO NOTHING;
INSERT INTO norva_ven.condicao_pagamento (codigo_condicao_pagamento, descricao, tipo_condicao)
VALUES (90501, '30/60 DIAS', 1)
ON CONFLICT DO NOTHING;
INSERT INTO norva_fin.representante (codigo_representante, razao_social)
VALUES (90501, 'REPRESENTAÇÕES CENTRO-OESTE')
ON CONFLICT DO NOTHING;

-- F: load 90501 driven by Antônio with seal L-9981, order 4051 delivered at the customer's port
-- warehouse; 800 kg of tallow in 40 boxes, ICMS 00 and PIS/COFINS 01, one instalment.
INSERT INTO norva_rh.funcionario (codigo_funcionario, nome) VALUES (90501, 'ANTÔNIO FERREIRA DOS SANTOS')
ON CONFLICT DO NOTHING;
INSERT INTO norva_ven.romaneio (sequencial_romaneio, codigo_empresa, placa, uf_placa, numero_lacre, codigo_motorista)
VALUES (90501, 1, 'MNO-4455', 'GO', 'L-9981', 90501)
ON CONFLICT DO NOTHING;
INSERT INTO norva_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, cidade, uf, cep)
VALUES (90501, 86601, 'RUA DO PORTO', '55', 'DISTRITO INDUSTRIAL', 'GOIÂNIA', 'GO', '74000000')
ON CONFLICT DO NOTHING;
INSERT INTO norva_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, codigo_empresa,
  codigo_condicao_pagamento, sequencial_local_entrega, ordem_carregamento)
VALUES (90501, 4051, 86601, 1, 90501, 90501, 1)
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, codigo_cliente,
  sequencial_romaneio, sequencial_pedido, sequencial_categoria_pedido, codigo_natureza_operacao, data_emissao,
  data_saida, total_produtos, desconto_valor, valor_ipi, despesas_acessorias, frete, valor_total, tipo_frete,
  sequencial_transportadora, quantidade_volumes, especie_volumes, marca, peso_liquido, peso_bruto,
  observacoes_adicionais)
VALUES (90501, 9051, '1', 1, 86601, 90501, 90501, 90501, 5101, current_date, current_date, 2000, 0, 0, 0, 0, 2000,
  'C', 2001, 40, 'CAIXA', 'SERRA DOURADA', 800, 840, 'Entregar na doca 2')
ON CONFLICT DO NOTHING;
INSERT INTO norva_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto,
  codigo_natureza_operacao, quantidade, peso, tipo_unidade, codigo_unidade_medida, valor_unitario,
  situacao_tributaria_icms, modalidade_icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe,
  situacao_tributaria_pis, base_calculo_pis, aliquota_percentual_pis, valor_pis_nfe, situacao_tributaria_cofins,
  base_calculo_cofins, aliquota_percentual_cofins, valor_cofins_nfe)
VALUES (90501, 90501, 90501, 5101, 40, 800, 'P', 'KG', 2.5, '000', 3, 2000, 12, 240, '01', 2000, 1.65, 33, '01',
  2000, 7.6, 152)
ON CONFLICT DO NOTHING;
INSERT INTO norva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
  codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
VALUES (90501, 90501, 1, 1, 5101, 2000, 12, 240), (90502, 90501, 3, 1, 5101, 2000, 1.65, 33),
  (90503, 90501, 4, 1, 5101, 2000, 7.6, 152)
ON CONFLICT DO NOTHING;
INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,
  data_vencimento, valor, desconto, codigo_indice, codigo_representante)
VALUES (90501, 1, 86601, '9051/1', current_date + 30, 2000, 0, 1, 90501)
ON CONFLICT DO NOTHING;
INSERT INTO norva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
  sequencial_nota_saida)
VALUES (90501, 90501, 90501)
ON CONFLICT DO NOTHING;

-- A: stand-alone note 9052 (NF-e 90511) of 400 kg of tallow and a service line without product,
-- freight 150, a discount of 50 and two instalments of the representative.
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, codigo_cliente,
  id_nota_fiscal, sequencial_categoria_pedido, codigo_condicao_pagamento, codigo_natureza_operacao, data_emissao,
  data_saida, total_produtos, despesas_acessorias, frete, valor_total, tipo_frete, sequencial_transportadora,
  placa_veiculo, uf_placa, quantidade_volumes, especie_volumes, marca, peso_liquido, peso_bruto, observacoes_corpo,
  observacoes_adicionais)
VALUES (90511, 9052, '1', 1, 86601, 90511, 90501, 90501, 5949, current_date, current_date, 1300, 0, 150, 1400, 'F',
  2001, 'ABC-1234', 'GO', 12, 'CAIXA', 'SERRA', 400, 412.5, 'Venda de subprodutos', 'Pedido de balcão')
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.desconto_nota_saida (id_desconto_nota_saida, sequencial_nota_saida, descricao, valor)
VALUES (90511, 90511, 'ACORDO COMERCIAL', 50)
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao,
  codigo_unidade_medida, codigo_produto, quantidade, peso, valor_unitario, valor_total, situacao_tributaria_icms,
  modalidade_icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, situacao_tributaria_pis,
  situacao_tributaria_cofins)
VALUES (90511, 90511, 'SEBO BOVINO INDUSTRIAL', 'SC', '90501', 10, 400, 2.5, 1000, '000', 3, 1000, 12, 120, '07', '07'),
  (90512, 90511, 'FRETE DE RETORNO DE EMBALAGENS', NULL, NULL, 3, NULL, 100, 300, '041', NULL, NULL, NULL, NULL, '08',
   '08')
ON CONFLICT DO NOTHING;
INSERT INTO norva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
  codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)
VALUES (90511, 90511, 1, 1, 5949, 1000, 12, 120, 'Operação normal'), (90512, 90511, 3, 2, 5949, 1000, 1.65, 0, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,
  data_vencimento, data_vencimento_original, valor, desconto, codigo_indice, codigo_representante)
VALUES (90511, 1, 86601, '9052/1', current_date + 30, current_date + 30, 700, 2, 1, 90501),
  (90512, 1, 86601, '9052/2', current_date + 60, current_date + 60, 700, 0, 1, 90501)
ON CONFLICT DO NOTHING;
INSERT INTO norva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
  sequencial_nota_saida)
VALUES (90511, 90511, 90511), (90512, 90512, 90511)
ON CONFLICT DO NOTHING;

-- DE: outgoing note 9053, the return to supplier 2002 of 5 rolls that came in on entry note
-- 88001, carried by carrier 2001 on the company's freight.
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, codigo_fornecedor,
  data_emissao, data_saida, total_produtos, descontos, despesas_acessorias, frete, valor_total, peso_liquido,
  peso_bruto, observacoes_corpo, observacoes_adicionais)
VALUES (90521, 9053, '1', 1, 2002, current_date, current_date, 175, 0, 0, 0, 175, 40, 42,
  'Devolução por divergência de qualidade', 'Laudo 77/2026')
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, codigo_natureza_operacao, tipo_frete,
  sequencial_transportadora, quantidade_volumes, especie_volumes)
VALUES (90521, 90521, 5201, 'C', 2001, 5, 'ROLOS')
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.entrada_nota_devolucao (sequencial_nota_entrada, id_nota_devolucao) VALUES (88001, 90521)
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, codigo_material,
  quantidade_digitada, valor_unitario, valor_total, situacao_tributaria_icms, modalidade_icms, base_calculo_icms,
  aliquota_icms_nfe, valor_icms_nfe, situacao_tributaria_pis, base_calculo_pis, aliquota_percentual_pis,
  valor_pis_nfe, situacao_tributaria_cofins, base_calculo_cofins, aliquota_percentual_cofins, valor_cofins_nfe)
VALUES (90521, 90521, 1401, 5, 35, 175, '000', 3, 175, 12, 21, '01', 175, 1.65, 2.89, '01', 175, 7.6, 13.3)
ON CONFLICT DO NOTHING;
INSERT INTO norva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
  codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
VALUES (90521, 90521, 1, 1, 5201, 175, 12, 21), (90522, 90521, 3, 1, 5201, 175, 1.65, 2.89),
  (90523, 90521, 4, 1, 5201, 175, 7.6, 13.3)
ON CONFLICT DO NOTHING;

-- EC: supplier 2001's milk delivery as a member, from its cooperative property: 1498.6 litres
-- of chilled raw milk with 45.3 of fat paid on top; the bonus component does not print.
INSERT INTO norva_coop.propriedade_rural (id_propriedade_rural, id_entidade, endereco, bairro, cep, telefone,
  inscricao_estadual, uf)
VALUES (90531, 1001, 'FAZENDA BOA ÁGUA', 'ZONA RURAL', '75901000', '(64) 3622-1188', '11.223.344-5', 'GO')
ON CONFLICT DO NOTHING;
INSERT INTO norva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao)
VALUES (90531, '04011010', 'LEITE CRU')
ON CONFLICT DO NOTHING;
INSERT INTO norva_coop.tipo_leite (id_tipo_leite, descricao, id_classificacao_fiscal, imprime_nota)
VALUES (90531, 'LEITE CRU REFRIGERADO', 90531, 1), (90532, 'GORDURA', 90531, 1), (90533, 'BONIFICAÇÃO CCS', NULL, 0)
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
  especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos, descontos,
  despesas_acessorias, frete, valor_total, tipo_frete, observacoes, origem, codigo_indice, id_propriedade_rural)
VALUES (90531, 1, 2001, 9054, '1', 'NFe', 88001, 'F', current_date, current_date, 3245.35, 0, 0, 0, 3245.35, 'C',
  'Coleta da quinzena', 'M', 1, 90531)
ON CONFLICT DO NOTHING;
INSERT INTO norva_coop.recepcao_leite (id_recepcao_leite, sequencial_nota_entrada, id_tipo_leite,
  codigo_natureza_operacao, quantidade, quantidade_convertida, valor_unitario)
VALUES (90531, 90531, 90531, 1101, 1500, 1498.6, 2.15)
ON CONFLICT DO NOTHING;
INSERT INTO norva_coop.recepcao_leite_componente (id_recepcao_leite_componente, id_recepcao_leite, id_tipo_leite,
  quantidade_convertida, valor_unitario)
VALUES (90531, 90531, 90532, 45.3, 0.5), (90532, 90531, 90533, 10, 0.1)
ON CONFLICT DO NOTHING;

-- FE: settlement 90541 of 20 fat steers bought from the producer 2001 on its property under
-- purchase order 90541, received in two trucks of carrier 2001 and weighed; two producer notes,
-- two payments, the producer tax shown.
INSERT INTO norva_pec.pecuarista (codigo_pecuarista, id_entidade, possui_cnpj, cpf_cnpj, nome, destaca_funrural)
VALUES (90541, 1001, 1, '07621438000136', 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 1)
ON CONFLICT DO NOTHING;
INSERT INTO norva_pec.propriedade_rural (id_propriedade_rural, codigo_pecuarista, descricao, inscricao_produtor,
  endereco, bairro, cep)
VALUES (90541, 90541, 'FAZENDA SANTA LUZIA', '11.222.333-4', 'FAZENDA SANTA LUZIA', 'ZONA RURAL', '75901000')
ON CONFLICT DO NOTHING;
INSERT INTO norva_pec.parametro_ordem_compra_gado (codigo_empresa, descricao_funrural, percentual_funrural)
VALUES (1, 'FUNRURAL', 1.5)
ON CONFLICT DO NOTHING;
INSERT INTO norva_pec.grupo_especie (id_grupo_especie, descricao) VALUES (90541, 'BOVINOS')
ON CONFLICT DO NOTHING;
INSERT INTO norva_pec.especie_gado (id_especie_gado, descricao, sexo, id_grupo_especie)
VALUES (90541, 'BOI GORDO PARA ABATE', 'M', 90541)
ON CONFLICT DO NOTHING;
INSERT INTO norva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural) VALUES (90541, 90541)
ON CONFLICT DO NOTHING;
INSERT INTO norva_pec.acerto (id_acerto, id_ordem_compra_gado, valor_adiantamento, valor_funrural)
VALUES (90541, 90541, 1000, 150)
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
  especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos, descontos,
  despesas_acessorias, valor_total, tipo_frete, observacoes_adicionais, origem, codigo_indice, id_propriedade_rural)
VALUES (90541, 1, 2001, 9055, '1', 'NFe', 88001, 'F', current_date, current_date, 10000, 0, 0, 10000, 'C',
  'GTA 123456', 'M', 1, 90541)
ON CONFLICT DO NOTHING;
INSERT INTO norva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada)
VALUES (90541, 90541, 90541)
ON CONFLICT DO NOTHING;
INSERT INTO norva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, quantidade_dias, valor,
  data_vencimento)
VALUES (90541, 90541, 30, 4000, current_date + 30), (90542, 90541, 60, 4000, current_date + 60)
ON CONFLICT DO NOTHING;
INSERT INTO norva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, sequencial_transportadora)
VALUES (90541, 90541, 2001), (90542, 90541, 2001)
ON CONFLICT DO NOTHING;
INSERT INTO norva_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, data_pesagem, placa_caminhao, peso_bruto,
  peso_liquido)
VALUES (90541, 90541, current_date + time '06:40', 'KDJ-4521', 5200, 4950),
  (90542, 90541, current_date + time '07:10', 'QWE-9876', 5300, 5050)
ON CONFLICT DO NOTHING;
INSERT INTO norva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, numero_nota_fiscal_produtor, data_emissao,
  valor_total, id_ordem_compra_gado)
VALUES (90541, 1501, current_date - 1, 5000, 90541), (90542, 1502, current_date - 1, 5000, 90541)
ON CONFLICT DO NOTHING;
INSERT INTO norva_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, ncm,
  quantidade, valor_unitario, valor_total, situacao_tributaria_icms, situacao_tributaria_pis,
  situacao_tributaria_cofins)
VALUES (90541, 90541, 90541, '0102.29.90', 20, 500, 10000, '041', '50', '50')
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,
  codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
VALUES (90541, 90541, 1, 1, '1101', 0, 0, 0), (90542, 90541, 6, 1, '1101', 10000, 2.3, 230)
ON CONFLICT DO NOTHING;

-- The goods receipt's conference print: NF-e 90551 behind demo note 88001, its two items.
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, tipo_documento,
  natureza_operacao, data_emissao, data_saida_entrada, nome_dest, cnpj_cpf_dest, logradouro_dest, numero_dest,
  bairro_dest, municipio_dest, uf_dest, cep_dest, base_calculo_icms, valor_icms, total_produtos, valor_total,
  modalidade_frete, quantidade_volumes, especie_volumes, peso_bruto, informacoes_complementares)
SELECT 90551, 1, ne.nota_entrada, ne.serie, 0, 'COMPRA PARA INDUSTRIALIZACAO', ne.data_emissao, ne.data_entrada,
  'EMBALAGENS PLANALTO INDUSTRIA E COMERCIO LTDA', '11209347000165', 'AV. ANHANGUERA', '4500', 'SETOR CAMPINAS',
  'Goiania', 'GO', '74000000', 2350, 282, 2350, 2350, 1, 90, 'VOLUMES', 1260, 'Mercadoria conferida na recepção'
  FROM norva_mat.nota_entrada ne
 WHERE ne.sequencial_nota_entrada = 88001 AND ne.id_nota_fiscal IS NULL
ON CONFLICT DO NOTHING;
UPDATE norva_mat.nota_entrada SET id_nota_fiscal = 90551
 WHERE sequencial_nota_entrada = 88001 AND id_nota_fiscal IS NULL
   AND EXISTS (SELECT 1 FROM norva_nfe.nota_fiscal WHERE id_nota_fiscal = 90551);
INSERT INTO norva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, cst_icms,
  cfop, unidade_medida, quantidade, valor_unitario, total_item, base_calculo_icms, aliquota_icms, valor_icms)
SELECT v.id, 90551, v.n, v.codigo, v.descricao, v.ncm, '000', '1101', v.unidade, v.quantidade, v.unitario, v.total,
       v.total, 12, v.icms
  FROM (VALUES (90551, 1, '1401', 'FILME STRETCH PARA PALETES', '39232190', 'RL', 50, 35, 1750, 210),
               (90552, 2, '1403', 'DETERGENTE ALCALINO CLORADO 5L', '34022000', 'GL', 40, 15, 600, 72))
       AS v (id, n, codigo, descricao, ncm, unidade, quantidade, unitario, total, icms)
 WHERE EXISTS (SELECT 1 FROM norva_nfe.nota_fiscal WHERE id_nota_fiscal = 90551)
ON CONFLICT DO NOTHING;

DO $$ BEGIN
  PERFORM setval('norva_ven.sq_produto', greatest((SELECT max(sequencial_produto) FROM norva_ven.produto), 1)::bigint);
  PERFORM setval('norva_ven.sq_romaneio', greatest((SELECT max(sequencial_romaneio) FROM norva_ven.romaneio), 1)::bigint);
  PERFORM setval('norva_mat.sq_nota_entrada',
    greatest((SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada), 1)::bigint);
  PERFORM setval('norva_fin.sq_titulo_receber',
    greatest((SELECT max(sequencial_titulo_receber) FROM norva_fin.titulo_receber), 1)::bigint);
END $$;
