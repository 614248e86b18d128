-- The manager's side services over company 1: its RPS series, the NF-e, NFS-e and CT-e ranges
-- voided earlier this year, the firm's own carrier (company 1's CNPJ) beside Transportadora Rio
-- Verde, and two CT-e insured by the carrier itself, at an insurer that takes endorsements
-- through its web service and at one that does not.
UPDATE norva_ven.parametros SET serie_nfse = '900' WHERE codigo_empresa = 1 AND serie_nfse IS NULL;

INSERT INTO norva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, ativa, codigo_entidade)
VALUES (86201, 'TRANSPORTES SERRA DOURADA LTDA', 'J', '03487152000159', '10.482.113-7', 'GO', 1, 86201)
ON CONFLICT (id_entidade) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_ven.sq_entidade', (SELECT max(id_entidade) FROM norva_ven.entidade)::bigint); END $$;
UPDATE norva_ven.entidade SET codigo_entidade = 1003 WHERE id_entidade = 1003 AND codigo_entidade IS NULL;

UPDATE norva_ven.transportadora SET gerar_conhecimento_transporte = 1
 WHERE sequencial_transportadora = 2001 AND gerar_conhecimento_transporte IS NULL;
INSERT INTO norva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc,
  gerar_conhecimento_transporte)
VALUES (86201, 86201, 'TRANSPORTES SERRA DOURADA LTDA', '03487152000159', 1)
ON CONFLICT (sequencial_transportadora) DO NOTHING;

INSERT INTO norva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo, data_criacao,
  usuario_criacao, codigo_empresa, numero_protocolo, indicador_operacao)
VALUES
  (86201, '1', 86980, 86984, 'Numeração pulada por queda do sistema durante o faturamento',
   localtimestamp(0) - interval '20 day', 'MSLIMA', 1, '152260000861201', 1),
  (86202, '1', 86990, 86990, 'Nota de entrada não emitida: devolução desfeita pelo fornecedor',
   localtimestamp(0) - interval '6 day', 'MSLIMA', 1, '152260000861202', 0),
  (86203, '900', 412, 415, 'RPS cancelados antes do envio à prefeitura',
   localtimestamp(0) - interval '3 day', 'MSLIMA', 1, '152260000861203', 1)
ON CONFLICT (id_inutilizacao_nfe) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_inutilizacao_nfe', (SELECT max(id_inutilizacao_nfe) FROM norva_mat.inutilizacao_nfe)::bigint); END $$;

INSERT INTO norva_fis.cte_inutilizacao (id_cte_inutilizacao, serie, numero_inicial, numero_final, motivo, data_criacao,
  usuario_criacao, codigo_empresa, numero_protocolo, id_entidade_emit)
VALUES
  (86201, '1', 3301, 3304, 'CT-e pulados na troca do certificado digital', localtimestamp(0) - interval '12 day',
   'MSLIMA', 1, '152260000862201', 86201),
  (86202, '1', 3310, 3310, 'CT-e não emitido: carga transferida para outro carro', localtimestamp(0) - interval '2 day',
   'MSLIMA', 1, '152260000862202', 86201)
ON CONFLICT (id_cte_inutilizacao) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fis.sq_cte_inutilizacao', (SELECT max(id_cte_inutilizacao) FROM norva_fis.cte_inutilizacao)::bigint); END $$;

-- Cargo insurance: the firm's own carrier endorses at Seguradora Cerrado (web service) and, for
-- the second CT-e, at Seguros Planalto (endorsed by hand); the third CT-e is insured by the
-- shipper and needs no endorsement.
INSERT INTO norva_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service,
  senha_web_service)
VALUES
  (86201, 'SEGURADORA CERRADO S.A.', 1, '86201ATM', 'serradourada.atm', 'demo-atm'),
  (86202, 'SEGUROS PLANALTO S.A.', 0, NULL, NULL, NULL)
ON CONFLICT (id_seguradora) DO NOTHING;

INSERT INTO norva_fis.cte (id_cte, codigo_empresa, numero_cte, serie, especie, chave_acesso, data_emissao, situacao,
  valor_prestacao_servico_total, id_entidade_emitente, tipo_cte, arquivo_cte, xml_cancelamento)
VALUES
  (86201, 1, 3320, '1', 'CTe', '52261203487152000159570010000033201000033206', localtimestamp(0) - interval '1 day',
   'A', 2840.00, 86201, 0,
   '<cteProc versao="3.00"><CTe><infCte Id="CTe52261203487152000159570010000033201000033206"><ide><nCT>3320</nCT>'
   '</ide></infCte></CTe></cteProc>', NULL),
  (86202, 1, 3321, '1', 'CTe', '52261203487152000159570010000033211000033211', localtimestamp(0) - interval '1 day',
   'C', 1960.00, 86201, 0,
   '<cteProc versao="3.00"><CTe><infCte Id="CTe52261203487152000159570010000033211000033211"><ide><nCT>3321</nCT>'
   '</ide></infCte></CTe></cteProc>',
   '<procEventoCTe versao="3.00"><eventoCTe><infEvento><chCTe>52261203487152000159570010000033211000033211</chCTe>'
   '<tpEvento>110111</tpEvento></infEvento></eventoCTe></procEventoCTe>'),
  (86203, 1, 3322, '1', 'CTe', '52261203487152000159570010000033221000033227', localtimestamp(0),
   'A', 1120.00, 86201, 0, NULL, NULL)
ON CONFLICT (id_cte) DO NOTHING;

INSERT INTO norva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao)
VALUES
  (86201, 86201, 86201, 4, 'P'),
  (86202, 86202, 86202, 4, NULL),
  (86203, 86203, 86201, 0, 'P')
ON CONFLICT (id_cte_seguro) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fis.sq_cte_seguro', (SELECT max(id_cte_seguro) FROM norva_fis.cte_seguro)::bigint); END $$;

-- The butcher shop's counter PDV with its SAT service on the document server of the demo
-- (edoc_stub, port 8091), a coupon to a registered customer and one to an unnamed buyer.
INSERT INTO norva_pdv.parametros (codigo_empresa, sat_delimitador, identificacao_ambiente_nfce)
VALUES (1, '|', 2) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO norva_pdv.parametro_empresa (codigo_empresa, cnpj_software_house, tipo_emissao_nfce)
VALUES (1, '16716114000172', 1) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO norva_pdv.pdv (sequencial_pdv, codigo_empresa, numero_pdv, sat_ip, sat_porta, sat_serie, sat_versao,
  sat_id_modelo_documento, sat_sign_ac, nfce_impressora, forma_impressao)
VALUES (86201, 1, 1, '127.0.0.1', 8091, '900123456', '0.07', 59, 'SGR-SAT-ASSINATURA-DEMO', 'BALCAO 1', 'E')
ON CONFLICT (sequencial_pdv) DO NOTHING;
INSERT INTO norva_pdv.cidade (id_cidade, nome, uf) VALUES (86201, 'GOIÂNIA', 'GO') ON CONFLICT (id_cidade) DO NOTHING;
INSERT INTO norva_pdv.cep (codigo_cep, id_cidade) VALUES ('74015010', 86201) ON CONFLICT (codigo_cep) DO NOTHING;
INSERT INTO norva_pdv.cliente (codigo_cliente, razao_social, endereco, numero, bairro, codigo_cep)
VALUES (86201, 'JOSÉ CARLOS PEREIRA DA SILVA', 'RUA 7', '120', 'SETOR CENTRAL', '74015010')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO norva_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, numero_cupom, codigo_cliente, cpf, criacao_user,
  situacao)
VALUES
  (86201, 86201, 1, 86201, 86201, '38120576462', 'MSLIMA', 'P'),
  (86202, 86201, 1, 86202, NULL, '00000000000', 'MSLIMA', 'P')
ON CONFLICT (id_cupom) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_pdv.sq_cupom', (SELECT max(id_cupom) FROM norva_pdv.cupom)::bigint); END $$;

-- The registered customer's coupon: picanha (ICMS 000, PIS/COFINS 01) and charcoal (CSOSN 102,
-- PIS/COFINS 03), paid by a TEF debit card, a manual credit card and cash with change.
UPDATE norva_pdv.cupom SET valor_aproximado_tributos = 0, valor_total_tributos = 21.37, valor_troco = 2.50
 WHERE id_cupom = 86201 AND valor_total_tributos IS NULL;
INSERT INTO norva_pdv.ncm (id_ncm, codigo) VALUES (86201, '0201.30.00'), (86202, '4402.90.00')
ON CONFLICT (id_ncm) DO NOTHING;
INSERT INTO norva_pdv.cest (id_cest, codigo) VALUES (86201, '17.084.00') ON CONFLICT (id_cest) DO NOTHING;
INSERT INTO norva_pdv.produto (codigo_produto, descricao, unidade, id_ncm, id_cest)
VALUES (86201, 'PICANHA BOVINA MATURADA', 'KG', 86201, 86201), (86202, 'CARVÃO VEGETAL 5 KG', 'UN', 86202, NULL)
ON CONFLICT (codigo_produto) DO NOTHING;
INSERT INTO norva_pdv.cupom_item (id_cupom, sequencial_ins, codigo_produto, quantidade, valor_unitario, valor_desconto,
  valor_desconto_rateado, valor_acrescimo, valor_acrescimo_rateado, valor_aproximado_tributos, valor_total_tributos,
  codigo_natureza_operacao, origem, icms_cst, icms_aliquota, pis_cst, pis_base, pis_aliquota, pis_valor, cofins_cst,
  cofins_base, cofins_aliquota, cofins_valor)
VALUES
  (86201, 1, 86201, 1.254, 69.90, 0, 0, 0, 0, 18.20, 0, 5102, 0, '000', 12, '01', 87.65, 1.65, 1.45, '01', 87.65, 7.6, 6.66),
  (86201, 2, 86202, 2, 19.90, 1.50, 0.30, 0, 0, 0, 3.17, 5102, 0, '102', 0, '03', 0, 0, 0.25, '03', 0, 0, 1.15)
ON CONFLICT (id_cupom, sequencial_ins) DO NOTHING;
INSERT INTO norva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz)
VALUES (86201, 'DINHEIRO', '01'), (86203, 'CARTÃO DE CRÉDITO', '03'), (86204, 'CARTÃO DE DÉBITO', '04')
ON CONFLICT (id_forma_pagamento) DO NOTHING;
INSERT INTO norva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, origem, valor_recebido)
VALUES (86201, 86201, 86204, 'T', 80.00), (86202, 86201, 86203, 'M', 15.47), (86203, 86201, 86201, 'M', 20.00)
ON CONFLICT (id_cupom_recebimento) DO NOTHING;
INSERT INTO norva_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo_operacao)
VALUES (86201, 86201, 'CRT') ON CONFLICT (id_tef_operacao) DO NOTHING;
