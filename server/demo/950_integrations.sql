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

-- Traceability on for the Anápolis branch (company 2): a load of two orders to a supermarket
-- taking part, each with its boxes of striploin deboned from quarters of one slaughtered
-- animal, whose lot, purchase, farm and documents close the chain; and the notification text
-- sent to the traceability contact when an export fails.
UPDATE norva_fis.empresa SET sif = '2231', cidade = coalesce(cidade, 'ANÁPOLIS') WHERE codigo_empresa = 2;
INSERT INTO norva.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (95011, 'RASTREABILIDADE SAFE TRACE', 'rastreabilidade@serradourada.com.br')
ON CONFLICT (id_processo_notificacao) DO NOTHING;
INSERT INTO norva.auto_texto (id_auto_texto, id_processo_notificacao, codigo_empresa, assunto, mensagem) VALUES
  (95011, 95011, 2, 'Safe Trace: romaneio <SEQUENCIAL_ROMANEIO> pendente',
   'O romaneio <SEQUENCIAL_ROMANEIO> não foi aceito pela Safe Trace. Retorno: ')
ON CONFLICT (id_auto_texto) DO NOTHING;
UPDATE norva_ven.parametros
   SET integra_safe_trace = 1, url_safe_trace = 'https://ws.safetrace.com.br/leitorcarnes',
       usuario_safe_trace = 'serradourada.anapolis', senha_safe_trace = 'demonstracao',
       destinatario_safe_trace = 'qualidade@serradourada.com.br', id_auto_texto_safe_trace = 95011
 WHERE codigo_empresa = 2;

INSERT INTO norva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, cgc_matriz, uf, ativo_safe_trace) VALUES
  (95011, 'SUPERMERCADO BOA MESA LTDA', 'BOA MESA', '14753698000120', NULL, 'GO', 1),
  (95012, 'SUPERMERCADO BOA MESA LTDA - LOJA 2', 'BOA MESA LOJA 2', '14753698000201', '14753698000120', 'GO', 0)
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra) VALUES
  (95011, '95011', 'CONTRAFILÉ BOVINO RESFRIADO VÁCUO', '7898765432109')
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO norva_ven.produto_ean (id_produto_ean, sequencial_produto, codigo_empresa, codigo_ean, padrao) VALUES
  (95011, 95011, 2, '7898765432116', '13')
ON CONFLICT (id_produto_ean) DO NOTHING;

-- Load 95011: an order of the head store and one of its second store.
INSERT INTO norva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
                              data_emissao)
VALUES (95021, 95021, 2, 95011, 95011, '2026-03-10 07:40:00'), (95022, 95022, 2, 95012, 95011, '2026-03-10 07:45:00')
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) VALUES
  (95021, 95021, 95011, 3), (95022, 95022, 95011, 1)
ON CONFLICT (sequencial_item_pedido) DO NOTHING;
INSERT INTO norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso) VALUES
  (95021, 95021, 95011, 18.42), (95022, 95021, 95011, 17.95), (95023, 95021, 95011, 19.08), (95024, 95022, 95011, 18.6)
ON CONFLICT (id_item_pedido_lote) DO NOTHING;
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida, codigo_empresa, sequencial_romaneio)
VALUES (95021, 95021, 48213, 2, 95011), (95022, 95022, 48214, 2, 95011)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

-- The deboning of the quarters into boxes.
INSERT INTO norva_pcp.familia (id_familia, descricao) VALUES (95011, 'TRASEIRO') ON CONFLICT (id_familia) DO NOTHING;
INSERT INTO norva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao, id_familia) VALUES
  (95011, 2, 'D', '2026-03-09 06:00:00', 95011)
ON CONFLICT (id_tabela_pcp) DO NOTHING;
INSERT INTO norva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto, data_abate, sif) VALUES
  (95011, 95011, 95011, '2026-03-07 00:00:00', '2231')
ON CONFLICT (id_ordem_producao) DO NOTHING;
INSERT INTO norva_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, peso, id_item_pedido_lote,
                                    numero_caixa, data_producao, data_abate, codigo_sif, id_pallet_expedicao)
VALUES
  (95011, NULL, NULL, 62.4, NULL, NULL, NULL, '2026-03-07 00:00:00', '2231', NULL),
  (95021, 95011, 95011, 18.42, 95021, '2231000950210001', '2026-03-09 09:12:30', '2026-03-07 00:00:00', '2231', 'P-0412'),
  (95022, 95011, 95011, 17.95, 95022, '2231000950210002', '2026-03-09 09:13:02', '2026-03-07 00:00:00', '2231', 'P-0412'),
  (95023, 95011, 95011, 19.08, 95023, '2231000950210003', '2026-03-09 09:13:41', '2026-03-07 00:00:00', '2231', 'P-0412'),
  (95024, 95011, 95011, 18.6, 95024, '2231000950210004', '2026-03-09 09:14:15', '2026-03-07 00:00:00', '2231', 'P-0413')
ON CONFLICT (id_lote_entrada) DO NOTHING;
INSERT INTO norva_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES
  (95011, 95011, 95011, 1)
ON CONFLICT (id_quarteio) DO NOTHING;
INSERT INTO norva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso, id_lote_entrada,
                                       id_registro_abate, data_movimento)
VALUES (95011, 95011, 95011, 62.4, 95011, 95011, '2026-03-09 08:50:00')
ON CONFLICT (id_pesagem_desossa) DO NOTHING;

-- The animal: its slaughter lot, purchase, farm, carcass weighing and receipt documents.
INSERT INTO norva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (95011, 'MEDIANA')
ON CONFLICT (id_qualidade_carcaca) DO NOTHING;
INSERT INTO norva_fin.cidade (codigo_cidade, nome, uf, latitude, longitude) VALUES
  (95011, 'NIQUELÂNDIA', 'GO', '-14.4738', '-48.4599')
ON CONFLICT (codigo_cidade) DO NOTHING;
INSERT INTO norva_fin.cep (cep, codigo_cidade) VALUES ('76420000', 95011) ON CONFLICT (cep) DO NOTHING;
INSERT INTO norva_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep, nirf, numero_car) VALUES
  (95011, 'FAZENDA SANTA LUZIA', 1006, '76420000', '5.123.884-1', 'GO-5214606-8A3C1F0B')
ON CONFLICT (id_propriedade_rural) DO NOTHING;
INSERT INTO norva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, data_emissao,
                                         id_entidade_proprietario)
VALUES (95011, 95011, '2026-03-05 10:00:00', 1006)
ON CONFLICT (id_ordem_compra_gado) DO NOTHING;
INSERT INTO norva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia) VALUES
  (95011, 95011, '2026-03-07 05:30:00', 12)
ON CONFLICT (id_lote_abate) DO NOTHING;
INSERT INTO norva_pec.registro_abate (id_registro_abate, id_lote_abate, codigo_empresa, sequencia_abate, sexo,
                                      numero_dentes)
VALUES (95011, 95011, 2, 148, 'M', 4)
ON CONFLICT (id_registro_abate) DO NOTHING;
INSERT INTO norva_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, id_qualidade_carcaca, peso1, peso2) VALUES
  (95011, 95011, 95011, 132.8, 131.9)
ON CONFLICT (id_carcaca_pesagem) DO NOTHING;
INSERT INTO norva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_emissao) VALUES
  (95011, 95011, '2026-03-06 16:20:00')
ON CONFLICT (id_recebimento_gado) DO NOTHING;
INSERT INTO norva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, especie, numero_nota_fiscal_produtor, serie,
                                            data_emissao, id_ordem_compra_gado, id_entidade, id_recebimento_gado)
VALUES (95011, 'NFP', 3317, '1', '2026-03-06', 95011, 1006, 95011)
ON CONFLICT (id_nota_fiscal_produtor) DO NOTHING;
INSERT INTO norva_pec.gta (id_gta, id_recebimento_gado, numero_gta) VALUES (95011, 95011, '052847')
ON CONFLICT (id_gta) DO NOTHING;
INSERT INTO norva_pec.grupo_especie (id_grupo_especie, descricao) VALUES (95011, 'BOVINO')
ON CONFLICT (id_grupo_especie) DO NOTHING;
INSERT INTO norva_pec.especie_gado (id_especie_gado, id_grupo_especie) VALUES (95011, 95011)
ON CONFLICT (id_especie_gado) DO NOTHING;
INSERT INTO norva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado) VALUES
  (95011, 95011, 95011)
ON CONFLICT (id_item_recebimento_gado) DO NOTHING;
