-- Slips of two approved outgoing notes: receivable titles on Banco do Brasil (the bank's
-- counter) and Bradesco (the account's counter), accounts with their ranges near the end,
-- the customer's financial e-mails, the notice text, and a reader row for the demo workstation.

INSERT INTO norva_fin.agencia (codigo_banco, codigo_agencia, digito_agencia, nome) VALUES
  (1, '1234', '5', 'CENTRO'), (237, '3381', '0', 'AGRONEGÓCIO')
ON CONFLICT (codigo_banco, codigo_agencia) DO NOTHING;
UPDATE norva_fin.banco SET tipo_numeracao_boleto = 'B', numero_boleto = 29547120000012344
 WHERE codigo_banco = 1 AND numero_boleto IS NULL;
UPDATE norva_fin.banco SET tipo_numeracao_boleto = 'C' WHERE codigo_banco = 237;
INSERT INTO norva_fin.conta_corrente
  (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia, numero_conta, digito_conta, nome, carteira,
   codigo_cedente, numero_boleto, nosso_numero_ini, nosso_numero_fim, flag_mensagem, quantidade_resta_msg)
VALUES
  (51001, 1, 1, '1234', '29547', '1', 'COBRANÇA BB', '17', '2954712', NULL, 29547120000000001, 29547120000012400, 1, 100),
  (51002, 1, 237, '3381', '0012345', '0', 'COBRANÇA BRADESCO', '09', NULL, 4216, 1, 4300, 1, 50)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_conta_corrente',
  greatest((SELECT max(sequencial_conta_corrente) FROM norva_fin.conta_corrente), 1)::bigint); END $$;

INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, numero_nota, situacao) VALUES
  (51001, 9101, 'I'), (51002, 9102, 'I')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO norva_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_cliente, codigo_banco, sequencial_conta_corrente, numero_titulo,
   valor, data_vencimento, situacao_aprovacao)
VALUES
  (51001, 1, 2001, 1, 51001, '9101-1', 1234.56, current_date + 30, 'A'),
  (51002, 1, 2002, 237, 51002, '9102-1', 980.50, current_date + 45, 'A')
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
-- Once per title and note (a later file adds the note's order to the row).
INSERT INTO norva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT v.titulo, v.nota FROM (VALUES (51001, 51001), (51002, 51002)) AS v (titulo, nota)
 WHERE NOT EXISTS (SELECT 1 FROM norva_fin.relacionamento_titulo_receber r
                    WHERE r.sequencial_titulo_receber = v.titulo AND r.sequencial_nota_saida = v.nota);

INSERT INTO norva.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (1, 'ENVIO DE BOLETOS', 'cobranca@frigorificonorva.com.br')
ON CONFLICT (id_processo_notificacao) DO NOTHING;
INSERT INTO norva.auto_texto (id_auto_texto, id_processo_notificacao, codigo_empresa, assunto, mensagem) VALUES
  (51001, 1, 1, 'Boleto da nota <TITULO_NUMERO_NOTA>',
   'Prezado(a) <CLIENTE_RAZAO_SOCIAL>, segue o boleto com vencimento em <TITULO_DATA_VENCIMENTO>: <LISTA_ANEXO>. '
   || '<EMPRESA_RAZAO_SOCIAL>')
ON CONFLICT (id_auto_texto) DO NOTHING;
INSERT INTO norva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE norva_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 51001 WHERE codigo_empresa = 1;
INSERT INTO norva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (51001, 1006, 'FI', 'financeiro.josecarlos@exemplo.com.br'),
  (51002, 1007, 'FI', 'mariana.lima@exemplo.com.br')
ON CONFLICT (id_entidade_email) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_ven.sq_entidade_email',
  greatest((SELECT max(id_entidade_email) FROM norva_ven.entidade_email), 1)::bigint); END $$;

-- The reader of the demo workstation (the host's name, as the module reads it).
INSERT INTO norva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, bits_segundos_leitor, bits_dados_leitor,
                                         bits_parada_leitor, paridade_leitor, controle_fluxo_leitor)
VALUES (1, 'DEMO', 'COM1', 9600, 8, 1, 'Nenhum', 'Nenhum')
ON CONFLICT (codigo_empresa, estacao) DO NOTHING;

-- The demo's users see the merged slips on screen instead of printing them.
UPDATE norva_rh.funcionario SET modo_emissao_documento_edoc = 'V' WHERE modo_emissao_documento_edoc IS NULL;

-- The notes' totals and the titles' fine and interest, for the duplicate and the updated value.
UPDATE norva_mat.nota_saida SET codigo_empresa = 1, valor_total = 1234.56 WHERE sequencial_nota_saida = 51001 AND valor_total IS NULL;
UPDATE norva_mat.nota_saida SET codigo_empresa = 1, valor_total = 980.50 WHERE sequencial_nota_saida = 51002 AND valor_total IS NULL;
UPDATE norva_fin.titulo_receber SET data_emissao = current_date, multa = 2, mora_diaria = 0.40
 WHERE sequencial_titulo_receber IN (51001, 51002) AND data_emissao IS NULL;
INSERT INTO norva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, nao_emite_boleto_faturamento) VALUES
  (1, 'COBRANÇA SIMPLES', 'CO', 0)
ON CONFLICT (id_especie_cobranca) DO NOTHING;
UPDATE norva_fin.titulo_receber SET id_especie_cobranca = 1
 WHERE sequencial_titulo_receber IN (51001, 51002) AND id_especie_cobranca IS NULL;

-- Statement mappings and financial products of Banco do Brasil and Bradesco.
UPDATE norva_fin.especie_movimento SET tipo = 'D' WHERE codigo_especie_movimento IN ('TED', 'CH') AND tipo IS NULL;
INSERT INTO norva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
  ('DEP', 'DEPÓSITO', 'C'), ('TAR', 'TARIFA BANCÁRIA', 'D')
ON CONFLICT (codigo_especie_movimento) DO NOTHING;
INSERT INTO norva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento) VALUES
  (51001, 'DEPÓSITO EM CONTA', 'DEP'), (51002, 'TARIFA DE COBRANÇA', 'TAR'), (51003, 'TED ENVIADA', 'TED')
ON CONFLICT (codigo_historico_bancario) DO NOTHING;
INSERT INTO norva_fin.historico_conciliacao_extrato
  (id_histor_conciliacao_extrato, codigo_banco, historico_correspondente, codigo_historico_bancario,
   codigo_historico_bancario_deb, atualiza_extrato, forma_busca_hist_bancario)
VALUES
  (51001, 1, 'DEPOSITO ONLINE', 51001, NULL, 1, 0),
  (51002, 1, 'TAR COBRANCA', NULL, 51002, 1, 1),
  (51003, 237, 'TED DIFERENTE TITULARIDADE', 51001, 51003, 1, 1),
  (51004, 237, 'TARIFA BANCARIA', NULL, 51002, 0, 0)
ON CONFLICT (id_histor_conciliacao_extrato) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_histor_conciliacao_extrato',
  greatest((SELECT max(id_histor_conciliacao_extrato) FROM norva_fin.historico_conciliacao_extrato), 1)::bigint); END $$;
INSERT INTO norva_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES
  (51001, 'CAPITAL DE GIRO'), (51002, 'DESCONTO DE DUPLICATAS'), (51003, 'COBRANÇA REGISTRADA')
ON CONFLICT (id_produto_financeiro) DO NOTHING;
INSERT INTO norva_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco) VALUES
  (51001, 51001, 1), (51002, 51003, 1), (51003, 51002, 237), (51004, 51003, 237)
ON CONFLICT (id_banco_produto_financeiro) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_banco_produto_financeiro',
  greatest((SELECT max(id_banco_produto_financeiro) FROM norva_fin.banco_produto_financeiro), 1)::bigint); END $$;
