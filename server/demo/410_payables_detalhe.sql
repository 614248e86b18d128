-- What the payable title's detail form shows on the demo titles: commitments and cost objects
-- granted to the demo clerk, an apportionment table, the occurrence types with a history, a
-- PDF attachment, an advance with its compensation, a conversion, a title paid in dollars and
-- the modality rows of banks 237 and 341.

-- The demo clerk (and the login that loads the demo) may change allocations and occurrences.
UPDATE norva_rh.funcionario
   SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 1, permite_excluir_ocorrencia = 1
 WHERE codigo_funcionario IN (1, 40001) OR upper(username) = upper(session_user::text);

INSERT INTO norva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES
  (41001, 'DESPESAS OPERACIONAIS', 'D')
ON CONFLICT (codigo_grupo_empenho) DO NOTHING;
INSERT INTO norva_ger.empenho (codigo_empenho, descricao, codigo_empresa, ativo, tipo_empenho_financeiro,
                               codigo_grupo_empenho) VALUES
  (41001, 'COMPRA DE GADO', 1, 1, 1, 41001),
  (41002, 'MATERIAL DE EMBALAGEM', 1, 1, 1, 41001)
ON CONFLICT (codigo_empenho) DO NOTHING;
UPDATE norva_ger.objeto_custo SET ativo = 1 WHERE codigo_objeto_custo IN (40001, 40002) AND ativo IS NULL;
INSERT INTO norva_ger.empenho_conta (codigo_empenho, codigo_objeto_custo, codigo_empresa) VALUES
  (41001, 40001, 1),
  (41002, 40002, 1),
  (41002, 40001, 1)
ON CONFLICT DO NOTHING;
INSERT INTO norva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
SELECT o.objeto, f.codigo_funcionario
  FROM (VALUES (40001), (40002)) AS o (objeto)
  JOIN norva_rh.funcionario f ON upper(f.username) = upper(session_user::text)
ON CONFLICT DO NOTHING;
-- The instalments of note 8841 are charged to packaging material.
UPDATE norva_fin.custo_titulo_pagar SET codigo_empenho = 41002
 WHERE id_custo_titulo_pagar IN (40001, 40002, 40003) AND codigo_empenho IS NULL;

INSERT INTO norva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (41001, 'ABATE E EMBALAGEM 70/30')
ON CONFLICT (id_tabela_rateio) DO NOTHING;
INSERT INTO norva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,
                                          codigo_objeto_custo, percentual) VALUES
  (41001, 41001, 41002, 40001, 70),
  (41002, 41001, 41002, 40002, 30)
ON CONFLICT (id_tabela_rateio_item) DO NOTHING;
DO $$ BEGIN
  PERFORM setval('norva_ger.sq_tabela_rateio', greatest((SELECT max(id_tabela_rateio) FROM norva_ger.tabela_rateio), 1)::bigint);
  PERFORM setval('norva_ger.sq_tabela_rateio_item',
    greatest((SELECT max(id_tabela_rateio_item) FROM norva_ger.tabela_rateio_item), 1)::bigint);
END $$;

-- Occurrence types: a date, a text that renames the title, none to type, no complement, and an abatement.
INSERT INTO norva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
                                        campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES
  (41001, 'PRORROGAÇÃO DE VENCIMENTO', 1, 'D', NULL, NULL, 1),
  (41002, 'ALTERAÇÃO DO NÚMERO DO TÍTULO', 1, 'C', 'U', NULL, 1),
  (41003, 'ENVIO A PROTESTO', 1, 'V', NULL, NULL, 0),
  (41004, 'CONTATO COM O FORNECEDOR', 0, NULL, NULL, NULL, 0),
  (41005, 'ABATIMENTO CONCEDIDO', 1, 'N', 'A', 'A', 1)
ON CONFLICT (id_ocorrencia_pagar) DO NOTHING;
INSERT INTO norva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar,
                                            data, usuario, complemento, observacao, data_criacao) VALUES
  (41001, 41004, 40002, current_date - 3, 'MSLIMA', '.', 'Fornecedor avisado do atraso; pagamento previsto para a próxima semana.',
   localtimestamp(0) - interval '3 days'),
  (41002, 41003, 40002, current_date - 1, 'MSLIMA', '.', 'Título enviado ao cartório.', localtimestamp(0) - interval '1 day')
ON CONFLICT (id_historico_ocorrencia) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_historico_ocorrencia',
  greatest((SELECT max(id_historico_ocorrencia) FROM norva_fin.historico_ocorrencia), 1)::bigint); END $$;

-- A scanned invoice attached to the first instalment.
INSERT INTO norva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo,
                                           arquivo, usuario, data_criacao) VALUES
  (41001, 40001, 'Nota fiscal digitalizada', 'nf_15230.pdf',
   convert_to('%PDF-1.4' || chr(10) || '1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj' || chr(10) ||
              '2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj' || chr(10) || 'trailer << /Root 1 0 R >>' ||
              chr(10) || '%%EOF', 'UTF8'),
   'MSLIMA', localtimestamp(0) - interval '30 days')
ON CONFLICT (id_titulo_pagar_anexos) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_titulo_pagar_anexos',
  greatest((SELECT max(id_titulo_pagar_anexos) FROM norva_fin.titulo_pagar_anexos), 1)::bigint); END $$;

-- An advance paid to the cattle supplier, partly compensated by the overdue instalment; a
-- conversion of the branch's dollar title; a title paid in dollars.
INSERT INTO norva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo,
   sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, data_vencimento, data_baixa, valor,
   codigo_indice, multa, mora_diaria, juros_multa, juros_mora, valor_juros, desconto, tipo_desconto, desconto_diario,
   abatimento, despesas, valor_carteira, taxa_boleto, numero_titulo_banco, modalidade_pagamento, situacao_aprovacao,
   usuario_criacao, observacao)
VALUES
  (41001, 1, 1, (SELECT min(codigo_fornecedor) FROM norva_mat.fornecedor WHERE id_entidade = 1001), 'ADT-41001', 2, 'A',
   current_date - 60, current_date - 55, current_date - 55, current_date - 55, 5000.00, 1, 0, 0, 0, 0, 0, 0, 'P', 0, 0, 0,
   0, 0, '.', '00', 'A', 'MSLIMA', 'ADIANTAMENTO PARA COMPRA DE GADO'),
  (41002, 2, 2, (SELECT min(codigo_fornecedor) FROM norva_mat.fornecedor WHERE id_entidade = 1004), 'CONV-41002', 2, 'O',
   current_date - 2, current_date + 58, current_date + 58, NULL, 6400.00, 1, 0, 0, 0, 0, 0, 0, 'P', 0, 0, 0, 0, 0, '.',
   '00', 'N', 'MSLIMA', 'CONVERSÃO DO TÍTULO DE IMPORTAÇÃO'),
  (41003, 1, 1, (SELECT min(codigo_fornecedor) FROM norva_mat.fornecedor WHERE id_entidade = 1004), 'IMP-41003', 2, 'D',
   current_date - 35, current_date - 5, current_date - 5, current_date - 4, 800.00, 2, 0, 0, 0, 0, 0, 0, 'P', 0, 0, 0, 0,
   0, '.', '00', 'A', 'MSLIMA', 'REAGENTES IMPORTADOS PAGOS EM DÓLAR')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_titulo_pagar',
  greatest((SELECT max(sequencial_titulo_pagar) FROM norva_fin.titulo_pagar), 1)::bigint); END $$;
INSERT INTO norva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                          codigo_objeto_custo, valor) VALUES
  (41001, 41001, 41001, 40001, 5000.00)
ON CONFLICT (id_custo_titulo_pagar) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_custo_titulo_pagar',
  greatest((SELECT max(id_custo_titulo_pagar) FROM norva_fin.custo_titulo_pagar), 1)::bigint); END $$;
INSERT INTO norva_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento, sequencial_titulo_pagar,
                                                      sequencial_titulo_adiantamento, valor_pago) VALUES
  (41001, 40002, 41001, 3000.00)
ON CONFLICT (id_pagamento_tit_com_adiantamento) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_pagamento_tit_com_adiantamento',
  greatest((SELECT max(id_pagamento_tit_com_adiantamento) FROM norva_fin.pagamento_tit_com_adiantamento), 1)::bigint); END $$;

INSERT INTO norva_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data, valor)
VALUES (41001, 2, current_date - 2, 6400.00)
ON CONFLICT (sequencial_conversao) DO NOTHING;
INSERT INTO norva_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, sequencial_titulo_origem,
                                            sequencial_titulo_destino, valor)
VALUES (41001, 41001, 40007, 41002, 6400.00)
ON CONFLICT (id_item_conversao_pagar) DO NOTHING;
DO $$ BEGIN
  PERFORM setval('norva_fin.sq_conversao_titulo_pagar',
    greatest((SELECT max(sequencial_conversao) FROM norva_fin.conversao_titulo_pagar), 1)::bigint);
  PERFORM setval('norva_fin.sq_item_conversao_pagar',
    greatest((SELECT max(id_item_conversao_pagar) FROM norva_fin.item_conversao_pagar), 1)::bigint);
END $$;

INSERT INTO norva_fin.movimento_bancario
  (sequencial_movimento, sequencial_conta_corrente, codigo_especie_movimento, documento, situacao, data, valor)
VALUES (41001, 40002, 'TED', '200415', 'C', current_date - 4, 4107.20)
ON CONFLICT (sequencial_movimento) DO NOTHING;
INSERT INTO norva_fin.pagamento_titulo
  (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento, codigo_tipo_baixa, data_pagamento, valor,
   valor_juros, valor_multa, valor_desconto, usuario, moeda_pagamento, valor_cotacao, data_criacao)
VALUES (41001, 41003, 41001, 1, current_date - 4, 800.00, 0, 0, 0, 'MSLIMA', 2, 5.1340, localtimestamp(0) - interval '4 days')
ON CONFLICT (id_pagamento_titulo) DO NOTHING;
DO $$ BEGIN
  PERFORM setval('norva_fin.sq_movimento_bancario', greatest((SELECT max(sequencial_movimento) FROM norva_fin.movimento_bancario), 1)::bigint);
  PERFORM setval('norva_fin.sq_pagamento_titulo', greatest((SELECT max(id_pagamento_titulo) FROM norva_fin.pagamento_titulo), 1)::bigint);
END $$;

-- The first instalment's credit and DOC/TED (with the banking demo's credit and bank slip the
-- modalities total the title's 16.000,00); the banks are the payables demo's, or new here.
INSERT INTO norva_fin.banco (codigo_banco, nome) VALUES
  (237, 'BANCO BRADESCO S.A.'),
  (341, 'ITAÚ UNIBANCO S.A.')
ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO norva_fin.titulo_pagar_modalidade
  (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade,
   codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,
   conta_corrente_fornecedor, digito_conta_fornecedor, tipo_conta, codigo_indice, valor_receita_bruta_acumulada,
   pagamento_fgts, valor_outras_entidades)
VALUES
  (41001, 40001, 3019.50, '01', 'Crédito Conta Corrente', 237, '237', '1234', '5', '99881', '2', '1', 1, 0, 0, 0),
  (41002, 40001, 6000.00, '03', 'DOC/TED', 341, '237', '1234', '5', '99881', '2', '1', 1, 0, 0, 0)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_titulo_pagar_modalidade',
  greatest((SELECT max(id_titulo_pagar_modalidade) FROM norva_fin.titulo_pagar_modalidade), 1)::bigint); END $$;
