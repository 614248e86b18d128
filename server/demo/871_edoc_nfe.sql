-- The NF-e a fiscal clerk of company 1 sends on a day: typed notes ready to send (a sale to
-- Uberaba (MG) paid in three instalments, an export sale, an entry note), one authorised note
-- whose order has a return occurrence, one cancelled note, the customer's and the carrier's
-- invoice addresses and the technical notes' start dates.
UPDATE norva_nfe.parametros
   SET versao_xml = '4.00', versao_procedimento = 'RECV 2.0', reponsavel_tecnico_cnpj = '03487152000159',
       reponsavel_tecnico_contato = 'SUPORTE FISCAL', reponsavel_tecnico_email = 'fiscal@serradourada.com.br',
       reponsavel_tecnico_fone = '6232124000', envia_hash_resp_tecnico = 0
 WHERE codigo_empresa = 1 AND versao_xml IS NULL;
UPDATE norva_fis.empresa
   SET regime_tributario = 3, codigo_municipio = '5208707', endereco = 'RODOVIA GO-060 KM 8', numero = 'SN',
       bairro = 'SETOR INDUSTRIAL', cep = '74475-115', telefone = '(62) 3212-4000'
 WHERE codigo_empresa = 1 AND regime_tributario IS NULL;

INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, forma_emissao, tipo_documento,
  numero_documento, serie, especie, modelo_documento, data_emissao, data_saida_entrada, natureza_operacao,
  finalidade_emissao, origem, entidade, razao_social, id_entidade_dest, nome_dest, cnpj_cpf_dest, logradouro_dest,
  numero_dest, bairro_dest, codigo_municipio_dest, municipio_dest, uf_dest, cep_dest, codigo_pais_dest, pais_dest,
  inscricao_estadual_dest, identificacao_ie_destinatario, base_calculo_icms, valor_icms, total_produtos, valor_pis,
  valor_cofins, valor_total, valor_total_impostos, modalidade_frete, sequencial_transportadora, quantidade_volumes,
  especie_volumes, peso_liquido, peso_bruto, informacoes_complementares, usuario_criacao, data_criacao)
VALUES
  (86501, 1, 'D', 1, 1, 1, NULL, '1', 'NFE', '55', current_date, localtimestamp(0),
   'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, 'F', 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 1001,
   'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '61585865000151', 'AVENIDA LEOPOLDINO DE OLIVEIRA', '3200', 'CENTRO',
   '3170107', 'UBERABA', 'MG', '38010000', '1058', 'BRASIL', '6470123450085', 1, 24350.00, 2922.00, 24350.00, 401.78, 1850.60, 24350.00,
   5174.38, 0, 2001, 12, 'CAIXAS', 5800.000, 6020.500, 'PEDIDO 7781. ENTREGA NA DOCA 3', 'MSLIMA', localtimestamp(0)),
  (86502, 1, 'D', 1, 1, 1, NULL, '1', 'NFE', '55', current_date, localtimestamp(0), 'VENDA PARA O EXTERIOR', 1, 'F',
   NULL, 'AL KHALEEJ FOOD TRADING LLC', NULL, 'AL KHALEEJ FOOD TRADING LLC', 'AE100234567', 'JEBEL ALI FREE ZONE',
   'LOB 15', 'JAFZA', '9999999', 'EXTERIOR', 'EX', NULL, '2445', 'EMIRADOS ARABES UNIDOS', NULL, 9, NULL, NULL,
   96000.00, 0, 0, 96000.00, 0, 0, 2001, 1200, 'CAIXAS', 24000.000, 25200.000, 'CONTAINER MSKU 4471120',
   'MSLIMA', localtimestamp(0)),
  (86503, 1, 'D', 1, 1, 0, NULL, '1', 'NFE', '55', current_date, localtimestamp(0), 'ENTRADA DE BOVINOS PARA ABATE', 1,
   'ES', 1006, 'JOSÉ CARLOS PEREIRA DA SILVA', 1006, 'JOSÉ CARLOS PEREIRA DA SILVA', '38120576462',
   'FAZENDA BOA ESPERANÇA', 'SN', 'ZONA RURAL', '5208707', 'GOIANIA', 'GO', '74000000', '1058', 'BRASIL', NULL, 9,
   NULL, NULL, 58320.00, 0, 0, 58320.00, 0, 9, NULL, 36, 'CABECAS', 18360.000, 18360.000, NULL, 'MSLIMA',
   localtimestamp(0))
ON CONFLICT (id_nota_fiscal) DO NOTHING;

INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, situacao, emitente, forma_emissao,
  tipo_documento, numero_documento, serie, especie, modelo_documento, data_emissao, natureza_operacao,
  finalidade_emissao, origem, entidade, razao_social, id_entidade_dest, nome_dest, uf_dest, valor_total,
  numero_protocolo, data_autorizacao, protocolo_cancelamento, data_cancelamento, justificativa_cancelamento,
  usuario_criacao, data_criacao)
VALUES
  (86504, 1, '52261203487152000159550010000865041000865048', 'A', 1, 1, 1, 86504, '1', 'NFE', '55', current_date,
   'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, 'F', 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 1001,
   'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 'GO', 18240.00, '152260000865041', localtimestamp(0), NULL, NULL, NULL,
   'MSLIMA', localtimestamp(0)),
  (86505, 1, '52261203487152000159550010000865051000865053', 'C', 1, 1, 1, 86505, '1', 'NFE', '55', current_date,
   'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, 'F', 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 1001,
   'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 'GO', 9120.00, '152260000865051', localtimestamp(0), '152260000865059',
   localtimestamp(0), 'Erro na quantidade faturada ao cliente', 'MSLIMA', localtimestamp(0))
ON CONFLICT (id_nota_fiscal) DO NOTHING;

INSERT INTO norva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, cfop, ean,
  unidade_medida, quantidade, valor_unitario, total_item, origem, cst_icms, modalidade_icms, base_calculo_icms,
  aliquota_icms, valor_icms, modalidade_icms_st, base_calculo_st, aliquota_icms_st, valor_icms_st,
  base_calculo_icms_st_retido, valor_icms_st_retido, codigo_enquadramento, cst_ipi, cst_pis, base_calculo_pis,
  aliquota_pis, valor_pis, cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins, valor_total_impostos)
VALUES
  (865011, 86501, 1, '10020', 'CARNE BOVINA DIANTEIRO RESFRIADO', '02013000', '6101', '7891234567895', 'KG',
   2500.0000, 4.2000000000, 10500.00, 0, '000', 3, 10500.00, 12.0000, 1260.00, NULL, NULL, NULL, NULL, NULL, NULL,
   '999', '53', '01', 10500.00, 1.6500, 173.25, '01', 10500.00, 7.6000, 798.00, 2231.25),
  (865012, 86501, 2, '10031', 'CARNE BOVINA TRASEIRO RESFRIADO', '02013000', '6101', NULL, 'KG', 1500.0000,
   7.0000000000, 10500.00, 0, '010', 3, 10500.00, 12.0000, 1260.00, 4, 13650.00, 18.0000, 402.00, NULL, NULL, '999',
   '53', '01', 10500.00, 1.6500, 173.25, '01', 10500.00, 7.6000, 798.00, 2633.25),
  (865013, 86501, 3, '20110', 'MIUDOS BOVINOS CONGELADOS', '02062900', '6101', NULL, 'KG', 1500.0000, 2.2333333333,
   3350.00, 0, '060', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3350.00, 603.00, '999', '53', '03', NULL, NULL,
   55.28, '03', NULL, NULL, 254.60, 309.88),
  (865021, 86502, 1, '10020', 'CARNE BOVINA DESOSSADA CONGELADA', '02023000', '7101', NULL, 'KG', 24000.0000,
   4.0000000000, 96000.00, 0, '041', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '999', '53', '08',
   NULL, NULL, NULL, '08', NULL, NULL, NULL, 0),
  (865031, 86503, 1, '90001', 'BOVINOS PARA ABATE', '01022990', '1101', NULL, 'CB', 36.0000, 1620.0000000000,
   58320.00, 0, '041', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '999', '53', '98', NULL, NULL,
   NULL, '98', NULL, NULL, NULL, 0)
ON CONFLICT (id_item_nota) DO NOTHING;

-- The sale's instalments: the receivable titles of its outgoing note.
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, valor_total, sequencial_pedido)
VALUES (86501, 86501, 1, 24350.00, NULL), (86504, 86504, 1, 18240.00, 86504)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, valor)
VALUES (86501, 1, '86501-1', current_date + 30, 8116.68), (86502, 1, '86501-2', current_date + 45, 8116.66),
       (86503, 1, '86501-3', current_date + 60, 8116.66)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO norva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT t, 86501 FROM (VALUES (86501), (86502), (86503)) v(t)
 WHERE NOT EXISTS (SELECT 1 FROM norva_fin.relacionamento_titulo_receber r WHERE r.sequencial_titulo_receber = v.t);

-- The authorised note's order had part of its goods returned.
INSERT INTO norva_ven.pedido (sequencial_pedido) VALUES (86504) ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, situacao, sequencial_pedido)
VALUES (86504, 'A', 86504) ON CONFLICT (id_boletim_ocorrencia_dev) DO NOTHING;
INSERT INTO norva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev)
VALUES (86504, 86504) ON CONFLICT (id_boletim_ocorrencia_dev_item) DO NOTHING;

-- The invoice addresses ("FA") of the customer and of the carrier.
INSERT INTO norva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (86501, 1001, 'FA', 'faturamento@valedoaraguaia.com.br'), (86502, 1001, 'FA', 'fiscal@valedoaraguaia.com.br'),
       (86503, 1003, 'FA', 'expedicao@transrioverde.com.br')
ON CONFLICT (id_entidade_email) DO NOTHING;

-- The technical notes in force, for every company.
INSERT INTO norva_pdv.nota_tecnica_vigencia (codigo, versao, modelo, ambiente, codigo_empresa, data_vigencia)
VALUES ('2020.006', '1', '55', 'H', NULL, DATE '2021-04-05'), ('2020.006', '1', '55', 'P', NULL, DATE '2021-04-05'),
       ('2020.006', '1.10', '55', 'H', NULL, DATE '2021-04-05'), ('2020.006', '1.10', '55', 'P', NULL, DATE '2021-04-05'),
       ('2020.006', '1.20', '55', 'H', NULL, DATE '2022-06-01'), ('2020.006', '1.20', '55', 'P', NULL, DATE '2022-06-01'),
       ('2020.005', '1.00', '55', 'H', NULL, DATE '2022-06-01'), ('2020.005', '1.00', '55', 'P', NULL, DATE '2022-06-01'),
       ('2020.005', '1.20', '55', 'H', NULL, DATE '2023-02-01'), ('2020.005', '1.20', '55', 'P', NULL, DATE '2023-02-01')
ON CONFLICT DO NOTHING;
SELECT setval('norva_nfe.sq_numero_lote', greatest((SELECT last_value FROM norva_nfe.sq_numero_lote), 86500));
