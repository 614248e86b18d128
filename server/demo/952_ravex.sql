-- Ravex: two more branches of the demo firm. Company codes are numeric(4) in every table, so
-- the branches take the codes 9521 and 9522 (this file's number times ten plus n, the
-- company-code exception of the demo rows); every other key is in 95201-95299.
--   9521 integrates its loads with Ravex over REST (layout "X"): load 95201 of two orders with
--        issued notes, items with lots, authorised NF-e and CT-e, on a vehicle with owner and
--        fleet type; load 95202 came from a route Ravex planned, with the inconsistency of a
--        route whose plate has no vehicle.
--   9522 sends its trips to the partner's SOAP service (layout "R"): load 95211 sent and
--        accepted ("A"), load 95212 refused ("P").
-- Both services answer on 127.0.0.1 (a stub or nothing).
INSERT INTO norva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, uf, ramo_atividade,
                               endereco, numero, bairro, cidade, cep) VALUES
  (9521, 'FRIGORÍFICO SERRA DOURADA LTDA - FILIAL RIO VERDE', 'SERRA DOURADA RIO VERDE', '03.487.152/0003-10',
   '10.633.201-5', 'GO', 'FRIGORÍFICO', 'RODOVIA BR-060 KM 388', '1200', 'DISTRITO AGROINDUSTRIAL', 'RIO VERDE', '75901000'),
  (9522, 'FRIGORÍFICO SERRA DOURADA LTDA - FILIAL JATAÍ', 'SERRA DOURADA JATAÍ', '03.487.152/0004-00',
   '10.633.202-3', 'GO', 'FRIGORÍFICO', 'RODOVIA BR-364 KM 190', '300', 'ZONA INDUSTRIAL', 'JATAÍ', '75800000')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO norva_fin.cidade (codigo_cidade, codigo, nome, uf, codigo_municipio_ibge) VALUES
  (95201, 95201, 'RIO VERDE', 'GO', 5218805), (95202, 95202, 'JATAÍ', 'GO', 5211909)
ON CONFLICT (codigo_cidade) DO NOTHING;
INSERT INTO norva_fin.cep (cep, codigo_cidade) VALUES ('75901000', 95201), ('75800000', 95202)
ON CONFLICT (cep) DO NOTHING;
INSERT INTO norva_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (95201, 'SUDOESTE GOIANO')
ON CONFLICT (sequencial_regiao_venda) DO NOTHING;

-- The Ravex API with every resource its drivers call.
INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
  (95201, 'Ravex', 'http://127.0.0.1:8953', 'serradourada', 'demonstracao')
ON CONFLICT (id_integracao_api) DO NOTHING;
INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (95201, 95201, 'Authenticate', '/oauth/token'),
  (95202, 95201, 'enviarGrupoReferencia', '/grupos-referencia'),
  (95203, 95201, 'obterEstado', '/estados?sigla=:sigla&pais=:pais'),
  (95204, 95201, 'obterCidade', '/estados/:estadoId/cidades?nome=:nome'),
  (95205, 95201, 'enviarPontoReferencia', '/pontos-referencia'),
  (95206, 95201, 'AlterarPontoReferencia', '/pontos-referencia/'),
  (95207, 95201, 'enviarProdutos', '/produtos'),
  (95208, 95201, 'enviarPedido', '/pedidos'),
  (95209, 95201, 'enviarItensPedido', '/pedidos/:id_pedido/itens'),
  (95210, 95201, 'enviarTipoVeiculo', '/tipos-veiculo'),
  (95211, 95201, 'localizarTransportadora', '/transportadoras/cnpj/'),
  (95212, 95201, 'enviarVeiculo', '/veiculos'),
  (95213, 95201, 'alterarVeiculo', '/veiculos/'),
  (95214, 95201, 'localizarViagemFaturadaIdentificador', '/viagens-faturadas/identificador/'),
  (95215, 95201, 'enviarViagemFaturada', '/viagens-faturadas'),
  (95216, 95201, 'localizarEntrega', '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido'),
  (95217, 95201, 'enviarEntregas', '/viagens-faturadas/:id_viagem_monitoramento/entregas'),
  (95218, 95201, 'enviarNotasFiscais',
   '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais'),
  (95219, 95201, 'enviarItensNotasFiscais',
   '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais/:id_integracao_monitoramento_nota/itens'),
  (95220, 95201, 'cancelarViagemFaturada', '/viagens-faturadas/:id_viagem_monitoramento/cancelar'),
  (95221, 95201, 'obterRotas', '/roteirizacoes?'),
  (95222, 95201, 'obterItensRota', '/roteirizacoes/:id_rota/itens'),
  (95223, 95201, 'cancelarRota', '/roteirizacoes/:roteiro_integracao_ravex/cancelar'),
  (95224, 95201, 'cancelarPedido', '/roteirizacoes/:roteiro_integracao_ravex/pedidos/cancelar')
ON CONFLICT (id_integracao_recurso) DO NOTHING;

INSERT INTO norva_ven.parametros (codigo_empresa) VALUES (9521), (9522) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE norva_ven.parametros SET layout_integracao = 'X', utiliza_monitoramento_viagem = 1, id_api_ravex = 95201,
       id_empresa_ravex = 3301, id_embarcador_ravex = 880, frete_padrao = '0'
 WHERE codigo_empresa = 9521;
UPDATE norva_ven.parametros SET layout_integracao = 'R', utiliza_monitoramento_viagem = 1,
       web_service_url = 'http://127.0.0.1:8954/SiviraFullWebService.asmx', web_service_usuario = 'serradourada',
       web_service_senha = 'demonstracao', codigo_cancelamento = '12', temperatura_minima = -18,
       temperatura_maxima = -12, tipo_monitoramento = 'REFRIGERADO'
 WHERE codigo_empresa = 9522;

-- Customers, their type, the sales representative and the products.
INSERT INTO norva_fin.tipo_cliente (sequencial_tipo_cliente, descricao, id_integracao_ravex) VALUES
  (95201, 'SUPERMERCADO', '4471'), (95202, 'AÇOUGUE', NULL)
ON CONFLICT (sequencial_tipo_cliente) DO NOTHING;
INSERT INTO norva_fin.cliente (codigo_cliente, sequencial_tipo_cliente, razao_social, nome_fantazia, cgc,
                               inscricao_estadual, email, contato, endereco, numero, bairro, cidade, uf, cep, refe_latitude,
                               refe_longitude, id_integracao_ravex, id_uf_ravex, id_cidade_ravex) VALUES
  (95201, 95201, 'SUPERMERCADO BOM PREÇO LTDA', 'BOM PREÇO', '14523698000177', '10.442.118-0', 'compras@bompreco.com.br',
   'MARCOS', 'AVENIDA PRESIDENTE VARGAS', '880', 'CENTRO', 'RIO VERDE', 'GO', '75901-040', -17.79750000, -50.92640000,
   '90211', '9', '5218805'),
  (95202, 95202, 'AÇOUGUE BOI GORDO LTDA', 'BOI GORDO', '25698741000133', '10.558.320-9', 'boigordo@email.com',
   'LUCIA', 'RUA GOIÁS', '45', 'SETOR CENTRAL', 'JATAÍ', 'GO', '75800-020', -17.88140000, -51.71440000, NULL, NULL, NULL)
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO norva_fin.representante (codigo_representante, razao_social, nome_fantasia, fone, e_mail) VALUES
  (95201, 'REPRESENTAÇÕES CERRADO LTDA', 'CERRADO', '(64) 3621-7788', 'vendas@cerrado.com.br')
ON CONFLICT (codigo_representante) DO NOTHING;
INSERT INTO norva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'QUILOGRAMA')
ON CONFLICT (codigo_unidade_medida) DO NOTHING;
INSERT INTO norva_ven.embalagem (id_embalagem, descricao, peso) VALUES (95201, 'CAIXA PAPELÃO 20 KG', 0.8)
ON CONFLICT (id_embalagem) DO NOTHING;
INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, unidade_medida_indea,
                               peso_bruto, peso_liquido, preco_venda, id_embalagem, embalagem_individual,
                               quantidade_embalagem, id_integracao_ravex) VALUES
  (95201, '95201', 'PICANHA BOVINA RESFRIADA', 'KG', 'KG', 1.05, 1.00, 69.90, 95201, 0.02, 20, '70031'),
  (95202, '95202', 'COSTELA BOVINA CONGELADA', 'KG', 'KG', 1.04, 1.00, 24.50, 95201, 0.02, 20, NULL)
ON CONFLICT (sequencial_produto) DO NOTHING;

-- The vehicles with their owner and fleet type.
INSERT INTO norva_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf, id_integracao_ravex) VALUES
  (95201, 'TRANSPORTES RIO VERDE LTDA', '07412589000144', '3390')
ON CONFLICT (codigo_proprietario) DO NOTHING;
INSERT INTO norva_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg, id_integracao_ravex) VALUES
  (95201, 'TRUCK FRIGORÍFICO', 48.5, 14000.0, '512')
ON CONFLICT (codigo_tipo) DO NOTHING;
INSERT INTO norva_fro.equipamento (codigo_equipamento, numero_placa, tipo_rodado, uf_placa, ativo_inativo,
                                   codigo_proprietario, codigo_tipo, tara_kg, numero_patrimonio, id_integracao_ravex) VALUES
  (95201, 'RVX 1A23', '02', 'GO', 'A', 95201, 95201, 8450.0, 'FR-201', '66120'),
  (95202, 'JTA 4B56', '00', 'GO', 'A', 95201, 95201, 9100.0, 'FR-202', NULL)
ON CONFLICT (codigo_equipamento) DO NOTHING;

-- The loads: 95201 (Ravex, ready to send), 95202 (imported route), 95211 and 95212 (SOAP).
INSERT INTO norva_pec.pesagem (id_pesagem, peso_bruto) VALUES (95201, 23480.0), (95202, 22115.5)
ON CONFLICT (id_pesagem) DO NOTHING;
INSERT INTO norva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, codigo_motorista,
                                sequencial_transportadora, situacao, data_saida, km_final, placa_veiculo,
                                sequencial_regiao_venda, id_pesagem, possui_romaneio_transbordo, status_monitoramento,
                                protocolo_envio_moni, data_envio_monitoramento, usuario_envio_monitoramento,
                                xml_envio_monitoramento, xml_retorno_monitoramento) VALUES
  (95201, 9521, 95201, 95101, 2001, 'A', '2026-03-10 18:30:00', 412.5, 'RVX1A23', 95201, NULL, 0, NULL, NULL, NULL,
   NULL, NULL, NULL),
  (95211, 9522, 95202, 95101, 2001, 'A', '2026-03-10 05:40:00', 238.0, 'JTA4B56', 95201, 95201, 0, 'A', 775501,
   '2026-03-10 05:52:13', 'RECV_DEMO',
   '<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><ImportarViagem xmlns="http://127.0.0.1:8954/SiviraFullWebService.asmx"><Login>serradourada</Login><Senha>********</Senha><Viagem><Identificador>95211</Identificador></Viagem></ImportarViagem></soap:Body></soap:Envelope>',
   '<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><ImportarViagemResponse xmlns="http://127.0.0.1:8954/SiviraFullWebService.asmx"><ImportarViagemResponse><Id>775501</Id><Mensagem>Viagem importada</Mensagem><Identificador>95211</Identificador></ImportarViagemResponse></ImportarViagemResponse></soap:Body></soap:Envelope>'),
  (95212, 9522, 95202, 95101, 2001, 'A', '2026-03-10 06:15:00', 238.0, 'JTA4B56', 95201, 95202, 0, 'P', NULL, NULL,
   NULL,
   '<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><ImportarViagem xmlns="http://127.0.0.1:8954/SiviraFullWebService.asmx"><Login>serradourada</Login><Senha>********</Senha><Viagem><Identificador>95212</Identificador></Viagem></ImportarViagem></soap:Body></soap:Envelope>',
   '<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><ImportarViagemResponse xmlns="http://127.0.0.1:8954/SiviraFullWebService.asmx"><ImportarViagemResponse><Id>0</Id><Mensagem>Veículo sem rastreador homologado</Mensagem><Identificador>95212</Identificador></ImportarViagemResponse></ImportarViagemResponse></soap:Body></soap:Envelope>')
ON CONFLICT (sequencial_romaneio) DO NOTHING;

-- Orders: two on each load; their items, lots, issued notes with items, NF-e and CT-e.
INSERT INTO norva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              sequencial_romaneio, ordem_carregamento, valor, observacao, situacao, data_emissao,
                              data_entrega, id_integracao_ravex) VALUES
  (95201, 95201, 9521, 95201, 95201, 95201, 1, 13980.00, 'ENTREGA PELA DOCA 2', 'A', '2026-03-09 09:15:00',
   '2026-03-11 07:00:00', '88120'),
  (95202, 95202, 9521, 95202, 95201, 95201, 2, 4900.00, NULL, 'A', '2026-03-09 10:40:00', '2026-03-11 10:00:00', NULL),
  (95211, 95211, 9522, 95201, 95201, 95211, 1, 6990.00, NULL, 'A', '2026-03-09 08:00:00', '2026-03-10 14:00:00', NULL),
  (95212, 95212, 9522, 95202, 95201, 95211, 2, 2450.00, NULL, 'A', '2026-03-09 08:20:00', '2026-03-10 16:00:00', NULL),
  (95213, 95213, 9522, 95201, 95201, 95212, 1, 3495.00, NULL, 'A', '2026-03-09 08:40:00', '2026-03-10 15:00:00', NULL),
  (95214, 95214, 9522, 95202, 95201, 95212, 2, 1225.00, NULL, 'A', '2026-03-09 09:00:00', '2026-03-10 17:00:00', NULL),
  (95215, 95215, 9521, 95201, 95201, NULL, NULL, 2100.00, NULL, 'A', '2026-03-10 11:00:00', '2026-03-12 08:00:00', NULL)
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, quantidade_peso, quantidade_faturar, expedido, modo_embarque,
                                   id_integracao_ravex) VALUES
  (95201, 95201, 95201, 200, 69.90, 200.0, 10, 1, 'P', '91001'),
  (95202, 95202, 95202, 200, 24.50, 200.0, 10, 1, 'P', NULL),
  (95211, 95211, 95201, 100, 69.90, 100.0, 5, 1, 'P', NULL),
  (95212, 95212, 95202, 100, 24.50, 100.0, 5, 1, 'P', NULL),
  (95213, 95213, 95201, 50, 69.90, 50.0, 3, 1, 'P', NULL),
  (95214, 95214, 95202, 50, 24.50, 50.0, 3, 1, 'P', NULL)
ON CONFLICT (sequencial_item_pedido) DO NOTHING;
INSERT INTO norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, quantidade)
VALUES (95201, 95201, 95201, 200.0, 10), (95202, 95202, 95202, 200.0, 10), (95211, 95211, 95201, 100.0, 5),
       (95212, 95212, 95202, 100.0, 5)
ON CONFLICT (id_item_pedido_lote) DO NOTHING;
INSERT INTO norva_pcp.lote_entrada (id_lote_entrada, sequencial_produto, id_item_pedido_lote, peso, quantidade,
                                    tara_total, data_producao, data_validade) VALUES
  (95201, 95201, 95201, 200.0, 10, 8.0, '2026-03-02 06:00:00', '2026-04-01 06:00:00'),
  (95202, 95202, 95202, 200.0, 10, 8.0, '2026-02-20 06:00:00', '2026-08-20 06:00:00'),
  (95211, 95201, 95211, 100.0, 5, 4.0, '2026-03-03 06:00:00', '2026-04-02 06:00:00'),
  (95212, 95202, 95212, 100.0, 5, 4.0, '2026-02-21 06:00:00', '2026-08-21 06:00:00')
ON CONFLICT (id_lote_entrada) DO NOTHING;
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, valor_total, situacao,
                                   peso_bruto, peso_liquido, quantidade_volumes) VALUES
  (95201, 9521, 52101, '1', 13980.00, 'A', 208.0, 200.0, 10), (95202, 9521, 52102, '1', 4900.00, 'A', 208.0, 200.0, 10),
  (95211, 9522, 52201, '1', 6990.00, 'A', 104.0, 100.0, 5), (95212, 9522, 52202, '1', 2450.00, 'A', 104.0, 100.0, 5)
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO norva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, unidade_medida,
                                 quantidade, valor_unitario, total_item, quantidade_volumes) VALUES
  (95201, 95201, 1, '95201', 'PICANHA BOVINA RESFRIADA', 'KG', 200, 69.90, 13980.00, 10),
  (95202, 95202, 1, '95202', 'COSTELA BOVINA CONGELADA', 'KG', 200, 24.50, 4900.00, 10),
  (95211, 95211, 1, '95201', 'PICANHA BOVINA RESFRIADA', 'KG', 100, 69.90, 6990.00, 5),
  (95212, 95212, 1, '95202', 'COSTELA BOVINA CONGELADA', 'KG', 100, 24.50, 2450.00, 5)
ON CONFLICT (id_item_nota) DO NOTHING;
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida, serie, situacao, codigo_empresa,
                                  sequencial_romaneio, codigo_cliente, id_nota_fiscal, valor_total, peso_bruto,
                                  peso_liquido, quantidade_volumes, data_saida, observacoes_corpo, uf, uf_dest) VALUES
  (95201, 95201, 52101, '1', 'I', 9521, 95201, 95201, 95201, 13980.00, 208.0, 200.0, 10, '2026-03-10', 'PEDIDO 95201', 'GO', 'GO'),
  (95202, 95202, 52102, '1', 'I', 9521, 95201, 95202, 95202, 4900.00, 208.0, 200.0, 10, '2026-03-10', 'PEDIDO 95202', 'GO', 'GO'),
  (95211, 95211, 52201, '1', 'I', 9522, 95211, 95201, 95211, 6990.00, 104.0, 100.0, 5, '2026-03-10', 'PEDIDO 95211', 'GO', 'GO'),
  (95212, 95212, 52202, '1', 'I', 9522, 95211, 95202, 95212, 2450.00, 104.0, 100.0, 5, '2026-03-10', 'PEDIDO 95212', 'GO', 'GO')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO norva_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto, quantidade,
                                          valor_unitario, peso, codigo_unidade_medida) VALUES
  (95201, 95201, 95201, 200, 69.90, 200.0, 'KG'), (95202, 95202, 95202, 200, 24.50, 200.0, 'KG'),
  (95211, 95211, 95201, 100, 69.90, 100.0, 'KG'), (95212, 95212, 95202, 100, 24.50, 100.0, 'KG')
ON CONFLICT (sequencial_item_saida) DO NOTHING;
INSERT INTO norva_fis.cte_viagem (id_cte_viagem, codigo_empresa, sequencial_transportadora) VALUES
  (95201, 9521, 2001), (95202, 9522, 2001)
ON CONFLICT (id_cte_viagem) DO NOTHING;
INSERT INTO norva_fis.cte (id_cte, id_cte_viagem, codigo_empresa, numero_cte, serie, valor_prestacao_servico_total,
                           valor_total_carga, data_emissao, situacao) VALUES
  (95201, 95201, 9521, 22101, '1', 1850.00, 18880.00, '2026-03-10 17:45:00', 'A'),
  (95202, 95202, 9522, 22201, '1', 960.00, 9440.00, '2026-03-10 05:10:00', 'A')
ON CONFLICT (id_cte) DO NOTHING;
INSERT INTO norva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, sequencial_pedido) VALUES
  (95201, 95201, 95201, 95201), (95202, 95202, 95202, 95211)
ON CONFLICT (id_cte_viagem_pedido) DO NOTHING;

-- A route Ravex planned, imported as load 95202 with order 95215, and a route whose plate has
-- no vehicle.
INSERT INTO norva_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao, nome_arquivo,
                                            situacao) VALUES
  (95201, 9521, '2026-03-10 12:00:05', 'Retorno Integração RAVEX', 'F')
ON CONFLICT (id_retorno_roteirizador) DO NOTHING;
INSERT INTO norva_ven.romaneio (sequencial_romaneio, codigo_empresa, id_integracao_ravex, id_retorno_roteirizador,
                                exportacao, tipo_transporte, expedido, liberado, valor_frete, local_expedicao,
                                possui_romaneio_transbordo, codigo_modalidade_frete, frete, data, data_saida, km_final,
                                km_inicial, usuario_visto, codigo_veiculo, valor_pedagio, situacao) VALUES
  (95202, 9521, 'RT-7781', 95201, 0, 'PR', 0, 1, 0, 'L', 0, '0', 'E', '2026-03-10 12:00:05', '2026-03-10 12:00:05',
   186.4, 0, 'RECV_DEMO', 95202, 0, 'A')
ON CONFLICT (sequencial_romaneio) DO NOTHING;
UPDATE norva_ven.pedido SET sequencial_romaneio = 95202, usuario_inclusao_romaneio = 'RECV_DEMO',
       data_inclusao_romaneio = '2026-03-10 12:00:06'
 WHERE sequencial_pedido = 95215 AND sequencial_romaneio IS NULL;
INSERT INTO norva_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador, codigo_empresa,
                                                   placa, ordem_carregamento, sequencial_pedido) VALUES
  (95201, 95201, 9521, 'JTA-4B56', 1, 95215)
ON CONFLICT (id_retorno_roteirizador_pedido) DO NOTHING;
INSERT INTO norva_ven.retorno_roteirizador_inconsis (id_inconsistencia, sequencial_romaneio, descricao_inconsistencia,
                                                     codigo_empresa, data_importacao, sequencial_pedido, placa) VALUES
  (95201, 95203, 'Veículo não cadastrado.', 9521, '2026-03-10 12:00:07', 0, 'QWE-9Z87')
ON CONFLICT (id_inconsistencia) DO NOTHING;

DO $$ BEGIN
  PERFORM setval('norva_mat.sq_integracao_api', (SELECT max(id_integracao_api) FROM norva_mat.integracao_api)::bigint);
  PERFORM setval('norva_mat.sq_integracao_recurso', (SELECT max(id_integracao_recurso) FROM norva_mat.integracao_recurso)::bigint);
  PERFORM setval('norva_ven.sq_romaneio', greatest(100000, (SELECT max(sequencial_romaneio) FROM norva_ven.romaneio))::bigint);
  PERFORM setval('norva_ven.sq_retorno_roteirizador', greatest(100000,
                 (SELECT max(id_retorno_roteirizador) FROM norva_ven.retorno_roteirizador))::bigint);
  PERFORM setval('norva_ven.sq_retorno_roteirizador_pedido', greatest(100000,
                 (SELECT max(id_retorno_roteirizador_pedido) FROM norva_ven.retorno_roteirizador_pedido))::bigint);
  PERFORM setval('norva_ven.sq_retorno_roteirizador_incon', greatest(100000,
                 (SELECT max(id_inconsistencia) FROM norva_ven.retorno_roteirizador_inconsis))::bigint);
END $$;
