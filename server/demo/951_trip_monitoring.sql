-- Trip monitoring: company 1 sends its loads to Trafegus, company 2 to the route planner; both
-- APIs answer on 127.0.0.1 (a stub or nothing). Loads 95101 to 95104 of company 1 stand in the
-- four trip states; load 95111 of company 2 has its orders routed; a few calls in the log.
INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
  (95101, 'Trafegus', 'http://127.0.0.1:8951', 'serradourada', 'demonstracao')
ON CONFLICT (id_integracao_api) DO NOTHING;
INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, dominio, url, usuario, senha) VALUES
  (95102, 'PathFind', 'SERRADOURADA', 'http://127.0.0.1:8952', 'roteirizador', 'demonstracao')
ON CONFLICT (id_integracao_api) DO NOTHING;
INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (95101, 95101, 'Authenticate', '/'),
  (95102, 95101, 'BuscarVeiculo', '/veiculo/'),
  (95103, 95101, 'EnviarVeiculo', '/veiculo'),
  (95104, 95101, 'BuscarMotorista', '/motorista/'),
  (95105, 95101, 'EnviarMotorista', '/motorista'),
  (95106, 95101, 'BuscarAjudante', '/ajudante/'),
  (95107, 95101, 'EnviarAjudante', '/ajudante'),
  (95108, 95101, 'BuscarTransportador', '/transportador/'),
  (95109, 95101, 'EnviarTransportador', '/transportador'),
  (95110, 95101, 'InserirViagem', '/viagem'),
  (95111, 95101, 'AtualizarViagem', '/viagem/:id_viagem/status'),
  (95112, 95101, 'cancelarViagem', '/viagem/:id_viagem/status'),
  (95121, 95102, 'Authenticate', '/auth'),
  (95122, 95102, 'confirmarCarregamento', '/rotas/confirmar'),
  (95123, 95102, 'consultarliberacaoViagem', '/rotas/:idRoute/liberar'),
  (95124, 95102, 'liberarViagem', '/rotas/:idRoute/liberar'),
  (95125, 95102, 'consultaliberacaoViagem', '/rotas/:idRoute/status'),
  (95126, 95102, 'reverterliberacaoViagem', '/rotas/:idRoute/reverter')
ON CONFLICT (id_integracao_recurso) DO NOTHING;

INSERT INTO norva_ven.parametros (codigo_empresa) VALUES (1), (2) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE norva_ven.parametros SET layout_integracao = 'T', id_api_carga_trafegus = 95101, codigo_pgr_padrao = '1207',
       utiliza_monitoramento_viagem = 1
 WHERE codigo_empresa = 1;
UPDATE norva_ven.parametros SET layout_integracao = 'P', id_api_carga_pathfind = 95102, utiliza_monitoramento_viagem = 1
 WHERE codigo_empresa = 2;

-- The driver (the demo's person 1006) and the vehicles.
INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES
  (95101, 'JOSÉ CARLOS PEREIRA DA SILVA', 1006)
ON CONFLICT (codigo_funcionario) DO NOTHING;
INSERT INTO norva_fro.equipamento (codigo_equipamento, numero_placa, tipo_rodado, uf_placa) VALUES
  (95101, 'QTR 4B17', '03', 'GO'), (95102, 'PKD 2H90', '01', 'GO')
ON CONFLICT (codigo_equipamento) DO NOTHING;

-- Customers: one in Anápolis served at its delivery place in Brasília, one in Cuiabá.
INSERT INTO norva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, endereco, numero, bairro, cidade, uf, cep,
                               refe_latitude, refe_longitude) VALUES
  (95101, 'AÇOUGUE E MERCEARIA SÃO JOÃO LTDA', 'AÇOUGUE SÃO JOÃO', '21984537000106', 'AVENIDA BRASIL SUL', '1520',
   'CENTRO', 'ANÁPOLIS', 'GO', '75113-010', -16.32861111, -48.95305556),
  (95102, 'CASA DE CARNES PANTANAL LTDA', 'CARNES PANTANAL', '33415622000190', 'AVENIDA HISTORIADOR RUBENS DE MENDONÇA',
   '3300', 'BOSQUE DA SAÚDE', 'CUIABÁ', 'MT', '78050-000', -15.58342200, -56.07964300)
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO norva_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, cidade, uf, cep,
                                     latitude, longitude) VALUES
  (95101, 95101, 'SIA TRECHO 3 LOTE', '625', 'ZONA INDUSTRIAL', 'BRASÍLIA', 'DF', '71200-030', -15.80555600, -47.95583300)
ON CONFLICT (sequencial_local_entrega) DO NOTHING;

-- Loads of company 1: 95101 not sent, 95102 trip inserted, 95103 made effective, 95104 cancelled.
INSERT INTO norva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, codigo_motorista, codigo_entregador,
                                sequencial_transportadora, situacao, status_monitoramento, id_viagem_trafegus) VALUES
  (95101, 1, 95101, 95101, NULL, 2001, 'A', '0', NULL),
  (95102, 1, 95101, 95101, NULL, 2001, 'A', '1', 880412),
  (95103, 1, 95102, 95101, NULL, 2001, 'A', '2', 880398),
  (95104, 1, 95102, 95101, NULL, 2001, 'A', '3', 880377)
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO norva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, codigo_motorista, situacao,
                                status_monitoramento) VALUES
  (95111, 2, 95102, 95101, 'A', '0')
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO norva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
                              ordem_carregamento, sequencial_local_entrega, rota_monitoramento_id, rota_monitoramento_poi,
                              data_emissao) VALUES
  (95101, 95101, 1, 95101, 95101, 1, 95101, NULL, NULL, '2026-03-10 07:10:00'),
  (95102, 95102, 1, 95102, 95101, 2, NULL, NULL, NULL, '2026-03-10 07:25:00'),
  (95103, 95103, 1, 95101, 95102, 1, NULL, NULL, NULL, '2026-03-09 08:00:00'),
  (95104, 95104, 1, 95102, 95103, 1, NULL, NULL, NULL, '2026-03-08 08:00:00'),
  (95105, 95105, 1, 95101, 95104, 1, NULL, NULL, NULL, '2026-03-07 08:00:00'),
  (95111, 95111, 2, 95101, 95111, 1, NULL, 'RT-20260310-07', 'POI-ANAPOLIS-01', '2026-03-10 06:50:00'),
  (95112, 95112, 2, 95101, 95111, 2, NULL, 'RT-20260310-07', 'POI-ANAPOLIS-01', '2026-03-10 06:55:00')
ON CONFLICT (sequencial_pedido) DO NOTHING;

-- The authorised NF-e of load 95101 (one to Cuiabá: interstate) and its CT-e.
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, numero_documento, serie, valor_total, situacao, codigo_empresa) VALUES
  (95101, 48301, 1, 18450.75, 'A', 1), (95102, 48302, 1, 9320.40, 'A', 1)
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida, codigo_empresa, sequencial_romaneio,
                                  codigo_cliente, id_nota_fiscal, valor_total, uf, uf_dest) VALUES
  (95101, 95101, 48301, 1, 95101, 95101, 95101, 18450.75, 'GO', 'DF'),
  (95102, 95102, 48302, 1, 95101, 95102, 95102, 9320.40, 'GO', 'MT')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO norva_fis.cte_viagem (id_cte_viagem, codigo_empresa, sequencial_transportadora) VALUES (95101, 1, 2001)
ON CONFLICT (id_cte_viagem) DO NOTHING;
INSERT INTO norva_fis.cte (id_cte, id_cte_viagem, codigo_empresa, numero_cte, serie, valor_prestacao_servico_total,
                           situacao) VALUES
  (95101, 95101, 1, 12044, 1, 1240.00, 'A'), (95102, 95101, 1, 12045, 1, 2310.50, 'A')
ON CONFLICT (id_cte) DO NOTHING;
INSERT INTO norva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, sequencial_pedido) VALUES
  (95101, 95101, 95101, 95101), (95102, 95101, 95102, 95102)
ON CONFLICT (id_cte_viagem_pedido) DO NOTHING;

INSERT INTO norva_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,
                                      situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao) VALUES
  (95101, 95110, '09/03/2026 08:12:40', 'InserirViagem Romaneio: 95102 INCLUSÃO', '95102', 'Integração Concluida', '{}',
   '{"cod_viagem":"880412"}', 'Sucesso', 0),
  (95102, 95111, '09/03/2026 08:12:41', 'Efetivando viagem INCLUSÃO', '95102', 'Integração Pendente (Cliente)', '{}',
   '{"mensagem":["Viagem sem rastreador ativo"]}', 'Falha', 1)
ON CONFLICT (id_integracao_log) DO NOTHING;

DO $$ BEGIN
  PERFORM setval('norva_mat.sq_integracao_api', (SELECT max(id_integracao_api) FROM norva_mat.integracao_api)::bigint);
  PERFORM setval('norva_mat.sq_integracao_recurso', (SELECT max(id_integracao_recurso) FROM norva_mat.integracao_recurso)::bigint);
  PERFORM setval('norva_mat.sq_integracao_log', (SELECT max(id_integracao_log) FROM norva_mat.integracao_log)::bigint);
END $$;
