-- Outside integrations: the firm's webhook API with its reclassification resource, kept
-- without an address, so the demo's note saves announce nothing; and a few calls of its log,
-- one of each outcome, as an installation that once had it on would show them.
INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, dominio, url, usuario)
VALUES (95001, 'ZentrovaWebhooks', NULL, NULL, 'integracao')
ON CONFLICT (id_integracao_api) DO NOTHING;
INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          ponteiro_integracao, ultima_mensagem)
VALUES (95001, 95001, 'Reclassificacao', 'webhooks/reclassificacao', '09/03/2026 17:42:10', 'Integração OK')
ON CONFLICT (id_integracao_recurso) DO NOTHING;

INSERT INTO norva_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,
                                      situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao,
                                      id_resolve_integracao)
VALUES
  (95001, 95001, '2026-03-09 08:12:40', 'INCLUSÃO', '2001', 'Conexão Recusada (Servidor não está online)',
   '{"documento":"Reclassificacao","operacao":"insert","id_integracao":2001}',
   '{"errorCode":"404","status":"Erro","message":"Erro de comunicação HTTP: não foi possível conectar ao servidor"}',
   '{"errorCode":"404","status":"Erro","message":"Erro de comunicação HTTP: não foi possível conectar ao servidor"}',
   0, 95002),
  (95002, 95001, '2026-03-09 09:05:13', 'INCLUSÃO', '2001', 'Integração Concluida',
   '{"documento":"Reclassificacao","operacao":"insert","id_integracao":2001}',
   '{"status":"OK","message":"Reclassificação recebida"}', '{"status":"OK","message":"Reclassificação recebida"}', 0, NULL),
  (95003, 95001, '2026-03-09 14:30:02', 'INCLUSÃO', '2002', 'Integração Pendente (Servidor)',
   '{"documento":"Reclassificacao","operacao":"insert","id_integracao":2002}',
   'Serviço temporariamente indisponível', 'Serviço temporariamente indisponível', 1, NULL),
  (95004, 95001, '2026-03-09 17:42:10', 'EXCLUSÃO', '2003', 'Integração Pendente (Cliente)',
   '{"documento":"Reclassificacao","operacao":"delete","id_integracao":2003}',
   '{"errorCode":"404","status":"Erro","message":"403 : Permissão negada"}',
   '{"errorCode":"404","status":"Erro","message":"403 : Permissão negada"}', 1, NULL)
ON CONFLICT (id_integracao_log) DO NOTHING;

-- The card checkout: its API (credentials kept by the host ERP), its nine resources, the card
-- species and two orders of customer 2001, one with its payment link sent, one captured.
INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, url) VALUES
  (95002, 'Cielo Checkout', 'https://cieloecommerce.cielo.com.br')
ON CONFLICT (id_integracao_api) DO NOTHING;
INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (95002, 95002, 'Token', 'api/public/v2/token'),
  (95003, 95002, 'CriarLinkPagamento', 'api/public/v1/products'),
  (95004, 95002, 'AtualizarLinkPagamento', 'api/public/v1/products'),
  (95005, 95002, 'ConsultarLinkPagamento', 'api/public/v1/products'),
  (95006, 95002, 'ExcluirLinkPagamento', 'api/public/v1/products'),
  (95007, 95002, 'ConsultarPagamentoIDLink', 'api/public/v1/products'),
  (95008, 95002, 'ConsultarPagamentoCheckoutOrderNumber', 'api/public/v2/orders'),
  (95009, 95002, 'CapturarTransacao', 'api/public/v2/orders'),
  (95010, 95002, 'CancelarTransacao', 'api/public/v2/orders')
ON CONFLICT (id_integracao_recurso) DO NOTHING;
INSERT INTO norva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api, id_integracao_api,
                                        percentual_pre_autorizacao)
VALUES (95001, 'CARTÃO DE CRÉDITO - LINK DE PAGAMENTO', 'CC', 1, 95002, 10)
ON CONFLICT (id_especie_cobranca) DO NOTHING;
INSERT INTO norva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, id_especie_cobranca,
                              data_emissao, data_entrega, situacao, cartao_situacao, id_link, url_link, order_number_link,
                              percentual_pre_autorizacao)
VALUES
  (95001, 95001, 1, 2001, 95001, '2026-03-09 10:15:00', '2026-03-16 00:00:00', 'E', 'P',
   '6f1d2c3b-95a1-4c7e-9d21-0a5b7e3c9f11', 'https://cielolink.com.br/3kd8Tq', NULL, 10),
  (95002, 95002, 1, 2001, 95001, '2026-03-05 08:40:00', '2026-03-12 00:00:00', 'A', 'A',
   '0c9e7b14-2f6d-4a83-b5e2-7d41c8a96e05', 'https://cielolink.com.br/9Hx2Lm', 'b7a9e3c41d2f', 10)
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, tipo_unidade_medida, expedido, quantidade_peso)
VALUES (95001, 95001, 1401, 500, 1.2, 'P', 0, NULL), (95002, 95002, 1402, 20, 28.5, 'U', 1, 500)
ON CONFLICT (sequencial_item_pedido) DO NOTHING;
INSERT INTO norva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
                                                  data_evento, vigencia_autorizacao, valor, status, bandeira,
                                                  codigo_autorizacao, link_preautorizacao)
VALUES
  (95001, 95001, 'A', '2026-03-09 10:16:02', '2026-03-09 10:16:02', '2026-03-24 10:16:02', 660.00, 1, NULL, NULL,
   'https://cielolink.com.br/3kd8Tq'),
  (95002, 95002, 'A', '2026-03-05 08:41:10', '2026-03-05 08:41:10', '2026-03-20 08:41:10', 627.00, 1, NULL, NULL,
   'https://cielolink.com.br/9Hx2Lm'),
  (95003, 95002, 'F', '2026-03-05 09:02:45', '2026-03-05 09:01:58', '2026-03-20 09:01:58', 627.00, 2, 'Visa', '004512', NULL),
  (95004, 95002, 'V', '2026-03-06 14:20:31', '2026-03-06 14:20:31', NULL, 570.00, 2, NULL, NULL, NULL)
ON CONFLICT (id_historico_transacao_cartao) DO NOTHING;

DO $$ BEGIN
  PERFORM setval('norva_mat.sq_integracao_api', (SELECT max(id_integracao_api) FROM norva_mat.integracao_api)::bigint);
  PERFORM setval('norva_mat.sq_integracao_recurso', (SELECT max(id_integracao_recurso) FROM norva_mat.integracao_recurso)::bigint);
  PERFORM setval('norva_mat.sq_integracao_log', (SELECT max(id_integracao_log) FROM norva_mat.integracao_log)::bigint);
  PERFORM setval('norva_ven.sq_historico_transacao_cartao',
                 (SELECT max(id_historico_transacao_cartao) FROM norva_ven.historico_transacao_cartao)::bigint);
END $$;
