-- The electronic-document manager's day: company 1's document server on the local stub
-- (edoc_stub on port 8091), its outgoing NF-e in every situation, and the clerk's print
-- preference.
UPDATE norva_nfe.parametros
   SET edoc_host = '127.0.0.1', edoc_porta = 8091, edoc_usuario = 'serradourada', edoc_grupo = 'SERRADOURADA',
       edoc_senha = 'demo-serra', edoc_motivos_contingencia = 'SEFAZ fora do ar;Falha de comunicação com a SEFAZ;',
       impressoras_edoc = 'Impressora Padrão eDoc;EXPEDICAO-HP;FATURAMENTO-EPSON', qtd_dias_notificacao = 30,
       ativa_controle_epec = 0, controle_epec_intervalo = 10
 WHERE codigo_empresa = 1 AND edoc_host IS NULL;
INSERT INTO norva_nfe.parametros (codigo_empresa, edoc_usuario, edoc_senha, edoc_host, edoc_porta, edoc_grupo,
  edoc_delimitador, edoc_motivos_contingencia, impressoras_edoc, identificacao_ambiente_nfe, qtd_dias_notificacao)
VALUES (2, 'serraanapolis', 'demo-anapolis', '127.0.0.1', 8091, 'SERRAANAPOLIS', '|',
  'SEFAZ fora do ar;Queda de energia', 'Impressora Padrão eDoc;ANAPOLIS-HP', 2, 30)
ON CONFLICT (codigo_empresa) DO NOTHING;

UPDATE norva_fis.empresa SET cidade = 'GOIÂNIA' WHERE codigo_empresa = 1 AND cidade IS NULL;
UPDATE norva_fis.empresa SET cidade = 'ANÁPOLIS' WHERE codigo_empresa = 2 AND cidade IS NULL;
UPDATE norva_ven.parametros SET permite_contigencia_fsda = 0, nfe_tarja_cancelada = 1, imprime_documento_pdf = 0
 WHERE codigo_empresa = 1 AND permite_contigencia_fsda IS NULL;

-- Outgoing NF-e of company 1, one per situation: typed, in processing, authorised, cancelled
-- and denied.
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, situacao, emitente, forma_emissao,
  tipo_documento, numero_documento, serie, especie, data_emissao, entidade, razao_social, valor_total,
  numero_protocolo, data_autorizacao, usuario_transmissao, protocolo_cancelamento, data_cancelamento,
  usuario_cancelamento, origem, usuario_criacao, data_criacao)
VALUES
  (87001, 1, NULL, 'D', 1, 1, 1, NULL, '1', 'NFE', current_date, 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA',
   48210.50, NULL, NULL, NULL, NULL, NULL, NULL, 'V', 'MSLIMA', localtimestamp(0)),
  (87002, 1, '52261203487152000159550010000870021000870029', 'P', 1, 1, 1, 87002, '1', 'NFE', current_date,
   1002, 'EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA', 12890.00, NULL, NULL, 'MSLIMA', NULL, NULL, NULL, 'V',
   'MSLIMA', localtimestamp(0)),
  (87003, 1, '52261203487152000159550010000870031000870035', 'A', 1, 1, 1, 87003, '1', 'NFE', current_date - 1,
   1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 153420.75, '152260000871234', localtimestamp(0) - interval '1 day',
   'MSLIMA', NULL, NULL, NULL, 'V', 'MSLIMA', localtimestamp(0) - interval '1 day'),
  (87004, 1, '52261203487152000159550010000870041000870040', 'C', 1, 1, 1, 87004, '1', 'NFE', current_date - 3,
   1004, 'QUÍMICA SANTA LUZIA LTDA', 7320.00, '152260000869876', localtimestamp(0) - interval '3 day', 'MSLIMA',
   '152260000870011', localtimestamp(0) - interval '2 day', 'MSLIMA', 'V', 'MSLIMA', localtimestamp(0) - interval '3 day'),
  (87005, 1, '52261203487152000159550010000870051000870056', 'G', 1, 1, 1, 87005, '1', 'NFE', current_date - 2,
   1006, 'JOSÉ CARLOS PEREIRA DA SILVA', 2150.00, NULL, NULL, 'MSLIMA', NULL, NULL, NULL, 'V', 'MSLIMA',
   localtimestamp(0) - interval '2 day')
ON CONFLICT (id_nota_fiscal) DO NOTHING;

-- The clerk prints through the document server on the dispatch printer.
INSERT INTO norva.usuario_preferencias (id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade)
VALUES (87001, 1, 'EXPEDICAO-HP', 1007)
ON CONFLICT (id_usuario_preferencias) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva.sq_usuario_preferencias',
  greatest((SELECT max(id_usuario_preferencias) FROM norva.usuario_preferencias), 1)::bigint); END $$;

-- The day's load 87001 with its three outgoing notes (one a redelivery), a CT-e of the trip,
-- the load's MDF-e and a service note.
INSERT INTO norva_ven.romaneio (sequencial_romaneio, data_romaneio, placa, uf_placa)
VALUES (87001, localtimestamp(0), 'QRX4B21', 'GO')
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, situacao, emitente, forma_emissao,
  tipo_documento, numero_documento, serie, especie, data_emissao, entidade, razao_social, valor_total, origem,
  usuario_criacao, data_criacao)
VALUES
  (87006, 1, NULL, 'D', 1, 1, 1, NULL, '1', 'NFSE', current_date, 1002, 'EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA',
   1850.00, 'V', 'MSLIMA', localtimestamp(0))
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, reentrada, codigo_empresa,
  valor_total)
VALUES
  (87001, 87001, 87001, 0, 1, 48210.50),
  (87002, 87002, 87001, 1, 1, 12890.00),
  (87003, 87003, 87001, 0, 1, 153420.75),
  (87006, 87006, NULL, 0, 1, 1850.00)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO norva_fis.categoria_cte (id_categoria_cte, descricao, documento_manual)
VALUES (87001, 'TRANSPORTE DE CARGA PRÓPRIA', 0)
ON CONFLICT (id_categoria_cte) DO NOTHING;
INSERT INTO norva_fis.cte (id_cte, codigo_empresa, numero_cte, serie, especie, situacao, fechado, forma_emissao,
  id_categoria_cte, valor_prestacao_servico_total, data_emissao)
VALUES (87001, 1, 5501, '1', 'CTe', 'D', 1, 1, 87001, 3450.00, localtimestamp(0))
ON CONFLICT (id_cte) DO NOTHING;
INSERT INTO norva_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao_mdfe, situacao_fechamento, forma_emissao,
  chave_acesso, emitente_cnpj, total_valor_mercadoria_transp, total_quantidade_doc)
VALUES (87001, 1, 301, '1', 'A', 'F', 1, '52261203487152000159580010000003011000003015', '03487152000159', 214521.25, 3)
ON CONFLICT (id_mdfe) DO NOTHING;
