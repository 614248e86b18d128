-- The point of sale of company 1 on a day of counter sales: two PDVs (the counter, online,
-- printing through the document server, and the butcher's shop, offline), the server
-- parameters on the edoc_stub port (8091), coupons in typing (cash with change for a
-- registered customer, a meal-voucher card through the terminal for an unidentified
-- consumer, a model-55 sale to a restaurant), one authorised, one in processing, yesterday's
-- cash closing of the counter and the card operators.
INSERT INTO norva_pdv.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, endereco, numero, bairro, cidade, uf,
  cep, fone, inscricao_estadual, regime_tributario)
VALUES (1, 'FRIGORÍFICO SERRA DOURADA LTDA', 'SERRA DOURADA CARNES', '03.487.152/0001-59', 'AV. ANHANGUERA ', '1500',
  'SETOR CENTRAL', 'GOIÂNIA', 'GO', '74230-010', '(62) 3212-4500', '10.482.113-7', 3)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO norva_pdv.cidade (id_cidade, nome, uf, codigo_ibge)
VALUES (86901, 'GOIÂNIA', 'GO', '5208707'), (86902, 'ANÁPOLIS', 'GO', '5201108') ON CONFLICT (id_cidade) DO NOTHING;
INSERT INTO norva_pdv.cep (codigo_cep, id_cidade)
VALUES ('74230010', 86901), ('74810100', 86901), ('75110770', 86902) ON CONFLICT (codigo_cep) DO NOTHING;
INSERT INTO norva_pdv.parametros (codigo_empresa, sat_delimitador, identificacao_ambiente_nfce, edoc_usuario, edoc_host,
  edoc_porta, edoc_grupo, edoc_senha, edoc_serie_scan, edoc_motivos_contingencia, edoc_delimitador, versao_xml_nfce,
  versao_xml, impressoras_edoc, cnpj_resp_tecnico, nome_resp_tecnico, email_resp_tecnico, fone_resp_tecnico)
VALUES (1, '|', 1, 'serradourada', '127.0.0.1', 8091, 'SERRADOURADA', 'demo-pdv', '900',
  'Sem comunicação com a SEFAZ; Queda da internet do caixa;', '|', '4.00', '4.00', 'CAIXA 01;BALCAO 1',
  '16716114000172', 'NORVA SISTEMAS', 'suporte@norva.com.br', '6232124599')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO norva_pdv.parametros_venda (codigo_empresa, serie) VALUES (1, '2') ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO norva_pdv.pdv (sequencial_pdv, codigo_empresa, numero_pdv, nfce_impressora, forma_impressao, serie_nota,
  tipo_emissao, ativo, modo_integracao)
VALUES (86901, 1, 1, 'CAIXA 01', 'E', '1', 1, 1, 'ONLINE'),
       (86902, 1, 2, NULL, 'L', '1', 1, 1, 'OFFLINE'),
       (86903, 1, 3, NULL, 'E', '1', 1, 0, 'ONLINE')
ON CONFLICT (sequencial_pdv) DO NOTHING;

INSERT INTO norva_pdv.natureza_operacao (codigo_natureza_operacao, descricao)
VALUES (5102, 'VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS'),
       (5405, 'VENDA DE MERCADORIA COM SUBSTITUIÇÃO TRIBUTÁRIA, NA CONDIÇÃO DE SUBSTITUÍDO')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;
INSERT INTO norva_pdv.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_cest)
VALUES (86901, '0201.30.00', NULL), (86902, '4402.90.00', NULL), (86903, '1601.00.00', '17.077.00'),
       (86904, '0407.21.00', NULL)
ON CONFLICT (id_classificacao_fiscal) DO NOTHING;
INSERT INTO norva_pdv.produto (codigo_produto, descricao, codigo_unidade_medida, id_classificacao_fiscal)
VALUES (86901, 'PICANHA BOVINA MATURADA', 'KG', 86901), (86902, 'CARVÃO VEGETAL 5 KG', 'UN', 86902),
       (86903, 'LINGUIÇA TOSCANA', 'KG', 86903), (86904, 'COSTELA BOVINA JANELA', 'KG', 86901),
       (86905, 'OVOS BRANCOS DÚZIA', 'DZ', 86904)
ON CONFLICT (codigo_produto) DO NOTHING;
INSERT INTO norva_pdv.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao)
VALUES (86965, '65', 'NOTA FISCAL DE CONSUMIDOR ELETRÔNICA'), (86955, '55', 'NOTA FISCAL ELETRÔNICA')
ON CONFLICT (id_modelo_documento_efd) DO NOTHING;
INSERT INTO norva_pdv.categoria_pedido (sequencial_categoria_pedido, descricao, utiliza_intermediador)
VALUES (86901, 'VENDA BALCÃO', 0) ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;
INSERT INTO norva_pdv.entidade (id_entidade, nome, cpf_cnpj, nao_contribuinte_icms)
VALUES (86901, 'ALELO INSTITUIÇÃO DE PAGAMENTO S.A.', '04740876000125', 0),
       (86902, 'JOSÉ CARLOS PEREIRA DA SILVA', '38120576462', 1),
       (86903, 'RESTAURANTE BRASA VIVA LTDA', '21554873000160', 0)
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO norva_pdv.cartao_operadora (id_cartao_operadora, descricao, id_rede, id_entidade)
VALUES (86901, 'ALELO REFEIÇÃO', 1, 86901) ON CONFLICT (id_cartao_operadora) DO NOTHING;
INSERT INTO norva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, ativo)
VALUES (86901, 'DINHEIRO', '01', 1), (86903, 'CARTÃO DE CRÉDITO', '03', 1), (86910, 'VALE REFEIÇÃO', '10', 1)
ON CONFLICT (id_forma_pagamento) DO NOTHING;
INSERT INTO norva_pdv.cliente (codigo_cliente, razao_social, endereco, numero, bairro, codigo_cep, id_entidade, cidade,
  fone, tipo, inscricao_estadual)
VALUES (86901, 'JOSÉ CARLOS PEREIRA DA SILVA', 'RUA 7 ', '120', 'SETOR OESTE ', '74810100', 86902, 'GOIÂNIA',
        '(62) 99812-3344', 'F', NULL),
       (86903, 'RESTAURANTE BRASA VIVA LTDA', 'AV. BRASIL SUL', NULL, 'JUNDIAÍ', '75110770', 86903, 'ANÁPOLIS',
        '(62) 3324-1010', 'J', '10.555.201-4')
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO norva_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, numero_cupom, codigo_cliente, cpf, criacao_user,
  criacao_data, situacao, chave_acesso, tipo_emissao_nfce, data_emissao, codigo_modelo_documento, serie, serie_nfe,
  numero_documento, tipo_nota, id_modelo_documento_efd, sequencial_categoria_pedido, valor_troco, email, observacoes,
  numero_protocolo, data_autorizacao)
VALUES
  (86901, 86901, 1, 86901, 86901, '38120576462', 'CAIXA01', localtimestamp(0) - interval '2 hour', 'D',
   '52261203487152000159650010000869011000869015', 1, localtimestamp(0) - interval '2 hour', '65', '1', NULL, NULL,
   'NFCE', 86965, 86901, 18.54, NULL, 'Volte sempre!', NULL, NULL),
  (86902, 86901, 1, 86902, NULL, '00000000000', 'CAIXA01', localtimestamp(0) - interval '1 hour', 'D',
   '52261203487152000159650010000869021000869020', 1, localtimestamp(0) - interval '1 hour', '65', '1', NULL, NULL,
   'NFCE', 86965, 86901, NULL, NULL, NULL, NULL, NULL),
  (86903, 86901, 1, 86903, 86903, '21554873000160', 'CAIXA01', localtimestamp(0) - interval '50 minute', 'D',
   '52261203487152000159550020000869031000869030', 1, localtimestamp(0) - interval '50 minute', '55', '1', '2', 86903,
   'NFE', 86955, 86901, NULL, 'compras@brasaviva.com.br', NULL, NULL, NULL),
  (86904, 86901, 1, 86904, NULL, '00000000000', 'CAIXA01', localtimestamp(0) - interval '30 minute', 'A',
   '52261203487152000159650010000869041000869041', 1, localtimestamp(0) - interval '30 minute', '65', '1', NULL, NULL,
   'NFCE', 86965, 86901, NULL, NULL, NULL, '152260000869041', localtimestamp(0) - interval '29 minute'),
  (86905, 86902, 1, 86905, NULL, '00000000000', 'ACOUGUE', localtimestamp(0) - interval '20 minute', 'P',
   '52261203487152000159650010000869059000869052', 9, localtimestamp(0) - interval '20 minute', '65', '1', NULL, NULL,
   'NFCE', 86965, 86901, NULL, NULL, NULL, NULL, NULL)
ON CONFLICT (id_cupom) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_pdv.sq_cupom', (SELECT max(id_cupom) FROM norva_pdv.cupom)::bigint); END $$;

INSERT INTO norva_pdv.cupom_item (id_cupom, sequencial_ins, codigo_produto, quantidade, valor_unitario, valor_bruto,
  codigo_barra, codigo_natureza_operacao, origem, icms_cst, icms_base_calculo, icms_aliquota, icms_valor,
  icms_st_base_calculo, icms_st_valor, pis_cst, pis_base_calculo, pis_aliquota, pis_valor, cofins_cst,
  cofins_base_calculo, cofins_aliquota, cofins_valor, valor_aproximado_tributos, valor_total_tributos)
VALUES
  (86901, 1, 86901, 2.35, 64.90, 152.52, '7891234560017', 5102, 0, '000', 152.52, 12, 18.30, NULL, NULL,
   '01', 152.52, 1.65, 2.52, '01', 152.52, 7.6, 11.59, 0, 38.13),
  (86901, 2, 86902, 1, 24.90, 24.90, 'SEM GTIN', 5405, 0, '060', NULL, NULL, NULL, NULL, NULL,
   '04', NULL, NULL, NULL, '04', NULL, NULL, NULL, 6.22, 6.22),
  (86901, 3, 86903, 1.2, 29.90, 35.88, 'SEM GTIN', 5405, 0, '010', 35.88, 12, 4.31, 43.06, 0.86,
   '01', 35.88, 1.65, 0.59, '01', 35.88, 7.6, 2.73, 0, 8.97),
  (86901, 4, 86904, 3, 32.50, 97.50, 'SEM GTIN', 5102, 0, '020', 65.00, 12, 7.80, NULL, NULL,
   '01', 97.50, 1.65, 1.61, '01', 97.50, 7.6, 7.41, 0, 24.38),
  (86901, 5, 86905, 2, 9.90, 19.80, '7896004000011', 5102, 0, '040', NULL, NULL, NULL, NULL, NULL,
   '06', NULL, NULL, NULL, '06', NULL, NULL, NULL, 0, 2.18),
  (86902, 1, 86901, 1, 64.90, 64.90, '7891234560017', 5102, 0, '000', 64.90, 12, 7.79, NULL, NULL,
   '01', 64.90, 1.65, 1.07, '01', 64.90, 7.6, 4.93, 0, 16.23),
  (86903, 1, 86902, 10, 24.90, 249.00, 'SEM GTIN', 5102, 0, '000', 249.00, 12, 29.88, NULL, NULL,
   '01', 249.00, 1.65, 4.11, '01', 249.00, 7.6, 18.92, 0, 62.25),
  (86904, 1, 86903, 1.5, 29.90, 44.85, 'SEM GTIN', 5405, 0, '060', NULL, NULL, NULL, NULL, NULL,
   '04', NULL, NULL, NULL, '04', NULL, NULL, NULL, 11.21, 11.21),
  (86905, 1, 86903, 0.8, 29.90, 23.92, 'SEM GTIN', 5405, 0, '060', NULL, NULL, NULL, NULL, NULL,
   '04', NULL, NULL, NULL, '04', NULL, NULL, NULL, 5.98, 5.98)
ON CONFLICT (id_cupom, sequencial_ins) DO NOTHING;
-- The cash coupon's ST item carries its margin and modality, the rib its base reduction, the eggs
-- their exemption with the relieved ICMS.
UPDATE norva_pdv.cupom_item SET icms_modalidade = 4 WHERE id_cupom = 86901 AND sequencial_ins = 3 AND icms_modalidade IS NULL;
UPDATE norva_pdv.cupom_item SET icms_aliquota_reducao = 33.33, icms_modalidade = 3
 WHERE id_cupom = 86901 AND sequencial_ins = 4 AND icms_aliquota_reducao IS NULL;
UPDATE norva_pdv.cupom_item SET valor_desoneracao_beneficio = 2.38, icms_modalidade = 9, codigo_beneficio_icms = 'GO811006'
 WHERE id_cupom = 86901 AND sequencial_ins = 5 AND valor_desoneracao_beneficio IS NULL;
INSERT INTO norva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, origem, valor,
  id_cartao_operadora, nome_adm_cartao, protocolo_autorizacao)
VALUES (86901, 86901, 86901, 'M', 331.46, NULL, NULL, NULL),
       (86902, 86902, 86910, 'T', 64.90, 86901, 'ALELO', 'A8F3K2'),
       (86903, 86903, 86903, 'M', 249.00, NULL, NULL, NULL),
       (86904, 86904, 86901, 'M', 44.85, NULL, NULL, NULL),
       (86905, 86905, 86901, 'M', 23.92, NULL, NULL, NULL)
ON CONFLICT (id_cupom_recebimento) DO NOTHING;
INSERT INTO norva_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo_operacao)
VALUES (86901, 86902, 'CRT') ON CONFLICT (id_tef_operacao) DO NOTHING;

-- Yesterday's cash closing of the counter.
INSERT INTO norva_pdv.fechamento (id_fechamento, sequencial_pdv, data_fechamento)
VALUES (86901, 86901, localtimestamp(0) - interval '1 day') ON CONFLICT (id_fechamento) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_pdv.sq_fechamento', (SELECT max(id_fechamento) FROM norva_pdv.fechamento)::bigint); END $$;

-- Technical note 2020.006 for the consumer invoice.
INSERT INTO norva_pdv.nota_tecnica_vigencia (codigo, versao, modelo, ambiente, codigo_empresa, data_vigencia)
VALUES ('2020.006', '1', '65', 'H', NULL, DATE '2021-04-05'), ('2020.006', '1', '65', 'P', NULL, DATE '2021-04-05'),
       ('2020.006', '1.10', '65', 'H', NULL, DATE '2021-04-05'), ('2020.006', '1.10', '65', 'P', NULL, DATE '2021-04-05'),
       ('2020.006', '1.20', '65', 'H', NULL, DATE '2022-06-01'), ('2020.006', '1.20', '65', 'P', NULL, DATE '2022-06-01')
ON CONFLICT DO NOTHING;
