-- The older detail form's financial tab and attachments: note 74002 has part of its value
-- distributed (the rest left, so its titles wait), compensates two receivables of a customer
-- (one settled in a compensation transaction) and pays a CT-e's freight letter; it carries a
-- small PDF. The closed note 74003 has four titles, one tied through a due-date row, for the
-- payment protocol (two pages).

INSERT INTO norva_mat.nota_entrada_custo
  (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, codigo_conta_contabil, valor,
   origem)
VALUES (83001, 74002, 4501, 4501, 4501, 2500.00, 'M'), (83002, 74002, 4502, 4501, 4502, 1000.00, 'M')
ON CONFLICT (id_nota_entrada_custo) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada_custo',
  greatest((SELECT max(id_nota_entrada_custo) FROM norva_mat.nota_entrada_custo), 1)::bigint); END $$;

INSERT INTO norva_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo, data_emissao, data_vencimento, valor,
   mora_diaria, multa, codigo_indice, data_baixa)
VALUES
  (83001, 1, 2001, 'CR-83001', current_date - 40, (current_date - 10)::timestamp, 850.00, 0.85, 2, 1, current_date - 2),
  (83002, 1, 2001, 'CR-83002', current_date - 40, (current_date + 20)::timestamp, 620.00, 0.62, 2, 1, NULL)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO norva_mat.nota_entrada_compensacao
  (id_nota_entrada_compensacao, sequencial_nota_entrada, sequencial_titulo_receber, id_transacao)
VALUES (83001, 74002, 83001, 83001), (83002, 74002, 83002, NULL)
ON CONFLICT (id_nota_entrada_compensacao) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada_compensacao',
  greatest((SELECT max(id_nota_entrada_compensacao) FROM norva_mat.nota_entrada_compensacao), 1)::bigint); END $$;
INSERT INTO norva_fin.transacao_receber_pagar (id_transacao, data_transacao, usuario)
VALUES (83001, localtimestamp(0) - interval '2 day', 'MSLIMA')
ON CONFLICT (id_transacao) DO NOTHING;
INSERT INTO norva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao, sequencial_titulo_receber)
VALUES (83001, 83001, 83001)
ON CONFLICT (id_transacao_titulo_receber) DO NOTHING;
INSERT INTO norva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, data_recebimento,
  valor_liquido)
VALUES (83001, 83001, current_date - 2, 850.00)
ON CONFLICT (id_recebimento_fatura) DO NOTHING;
INSERT INTO norva_fin.transacao_baixas_efetuadas (id_transacao_baixas_efetuadas, id_transacao, id_recebimento_fatura)
VALUES (83001, 83001, 83001)
ON CONFLICT (id_transacao_baixas_efetuadas) DO NOTHING;

INSERT INTO norva_fis.cte (id_cte, codigo_empresa, serie, numero_cte, valor_total_servico)
VALUES (83001, 1, '1', 15220, 4180.00)
ON CONFLICT (id_cte) DO NOTHING;
INSERT INTO norva_fis.cte_carta_frete (id_cte_carta_frete, id_cte, serie, numero_documento, valor_subcontratacao)
VALUES (83001, 83001, '2', 3301, 3650.00)
ON CONFLICT (id_cte_carta_frete) DO NOTHING;
UPDATE norva_mat.nota_entrada SET sequencial_carta_frete = 83001
 WHERE sequencial_nota_entrada = 74002 AND sequencial_carta_frete IS NULL;

INSERT INTO norva_mat.nota_entrada_anexos
  (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo, arquivo)
VALUES (83001, 74002, 'DANFE digitalizada', 'danfe_9402.pdf',
        convert_to('%PDF-1.4' || chr(10) || '1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj' || chr(10)
                   || '2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj' || chr(10)
                   || 'trailer << /Root 1 0 R >>' || chr(10) || '%%EOF', 'UTF8'))
ON CONFLICT (id_nota_entrada_anexos) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada_anexos',
  greatest((SELECT max(id_nota_entrada_anexos) FROM norva_mat.nota_entrada_anexos), 1)::bigint); END $$;

UPDATE norva_mat.fornecedor SET numero = '120', bairro = 'SETOR INDUSTRIAL', cep = '74000-100'
 WHERE codigo_fornecedor = 2002 AND numero IS NULL;
INSERT INTO norva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, sequencial_nota_entrada, numero_titulo,
   numero_titulo_banco, data_emissao, data_vencimento, valor, origem, codigo_indice, observacao)
VALUES
  (83001, 1, 2002, 74003, '9410-1', '9410', current_date - 7, current_date + 23, 30.00, 'M', 1, 'Primeira parcela'),
  (83002, 1, 2002, 74003, '9410-2', '9410', current_date - 7, current_date + 53, 30.00, 'M', 1, NULL),
  (83003, 1, 2002, 74003, '9410-3', '9410', current_date - 7, current_date + 83, 26.00, 'M', 1, NULL),
  (83004, 1, 2002, 74004, '9415-1', '9415', current_date - 3, current_date + 90, 12.40, 'M', 1, 'Ligado à nota 9410')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
INSERT INTO norva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)
VALUES (74003, 83004, 12.40)
ON CONFLICT DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_titulo_pagar',
  greatest((SELECT max(sequencial_titulo_pagar) FROM norva_fin.titulo_pagar), 1)::bigint); END $$;
