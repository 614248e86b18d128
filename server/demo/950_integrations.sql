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

DO $$ BEGIN
  PERFORM setval('norva_mat.sq_integracao_api', (SELECT max(id_integracao_api) FROM norva_mat.integracao_api)::bigint);
  PERFORM setval('norva_mat.sq_integracao_recurso', (SELECT max(id_integracao_recurso) FROM norva_mat.integracao_recurso)::bigint);
  PERFORM setval('norva_mat.sq_integracao_log', (SELECT max(id_integracao_log) FROM norva_mat.integracao_log)::bigint);
END $$;
