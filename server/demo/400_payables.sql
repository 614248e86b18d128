-- Payable titles of the demo suppliers in every situation: open and not due, overdue, settled
-- by bank movement and by invoice, a reversed payment, approved, visaed, waiting for the
-- bank's return, and a title split in instalments with its cost rows. Dates follow the day
-- the demo is loaded.

INSERT INTO norva_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES
  (1, 'REAL', 'R$', '###,###,##0.00'),
  (2, 'DÓLAR AMERICANO', 'US$', '###,###,##0.00')
ON CONFLICT (codigo_indice) DO NOTHING;
-- An index the receipt demo wrote first keeps its description and gains its symbol.
UPDATE norva_fin.indice i
   SET cifra = coalesce(i.cifra, v.cifra), mascara = coalesce(i.mascara, '###,###,##0.00')
  FROM (VALUES (1, 'R$'), (2, 'US$')) AS v (codigo, cifra)
 WHERE i.codigo_indice = v.codigo;
INSERT INTO norva_fin.valor_indice (codigo_indice, data, valor) VALUES
  (2, current_date - 30, 5.0120),
  (2, current_date - 1, 5.1340)
ON CONFLICT (codigo_indice, data) DO NOTHING;
UPDATE norva_fis.empresa SET codigo_indice = 1 WHERE codigo_indice IS NULL;

INSERT INTO norva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (1, 'DUP', 'DUPLICATA'),
  (2, 'TIT', 'TÍTULO'),
  (3, 'NF', 'NOTA FISCAL')
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_especie_titulo',
  greatest((SELECT max(sequencial_especie_titulo) FROM norva_fin.especie_titulo), 1)::bigint); END $$;
INSERT INTO norva_fin.especie_titulo_usuario (id_especie_titulo, usuario)
SELECT e.sequencial_especie_titulo, u.usuario
  FROM norva_fin.especie_titulo e
 CROSS JOIN (VALUES ('MSLIMA'), (upper(session_user::text))) u (usuario)
 WHERE e.sequencial_especie_titulo IN (1, 2, 3)
ON CONFLICT DO NOTHING;
-- The demo clerk and the login that loads the demo see every clerk's titles.
INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username)
SELECT 40001, 'ADMINISTRADOR DA DEMONSTRAÇÃO', upper(session_user::text)
 WHERE NOT EXISTS (SELECT 1 FROM norva_rh.funcionario f WHERE upper(f.username) = upper(session_user::text))
ON CONFLICT (codigo_funcionario) DO NOTHING;
UPDATE norva_rh.funcionario SET visualizar_titulo_pagar = 1
 WHERE codigo_funcionario = 1 OR upper(username) = upper(session_user::text);

INSERT INTO norva_fin.banco (codigo_banco, nome) VALUES
  (237, 'BANCO BRADESCO S.A.'),
  (341, 'ITAÚ UNIBANCO S.A.')
ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO norva_fin.conta_corrente
  (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia, numero_conta, digito_conta)
VALUES
  (40001, 1, 237, '1234', '45678', '9'),
  (40002, 1, 341, '0871', '12034', '5')
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;
INSERT INTO norva_fin.especie_movimento (codigo_especie_movimento, descricao) VALUES
  ('TED', 'TRANSFERÊNCIA ELETRÔNICA'),
  ('CH', 'CHEQUE')
ON CONFLICT (codigo_especie_movimento) DO NOTHING;
INSERT INTO norva_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES
  (1, 'PAGAMENTO BANCÁRIO', 1, 'B'),
  (2, 'PAGAMENTO EM CHEQUE', 1, 'C')
ON CONFLICT (codigo_tipo_baixa) DO NOTHING;

-- The demo suppliers: the one of each entity when there is one already, else a new one.
INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc)
SELECT v.codigo, v.entidade, v.nome, v.cgc
  FROM (VALUES (40001, 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136'),
               (40002, 1002, 'EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA', '11209347000165'),
               (40003, 1004, 'QUÍMICA SANTA LUZIA LTDA', '22904175000166')) AS v (codigo, entidade, nome, cgc)
 WHERE NOT EXISTS (SELECT 1 FROM norva_mat.fornecedor f WHERE f.id_entidade = v.entidade)
ON CONFLICT (codigo_fornecedor) DO NOTHING;
UPDATE norva_mat.fornecedor f
   SET nome_fantasia = coalesce(f.nome_fantasia, v.fantasia), tipo_pessoa = coalesce(f.tipo_pessoa, 'J'),
       situacao = coalesce(f.situacao, 'A'), codigo_banco = coalesce(f.codigo_banco, v.banco),
       codigo_agencia = coalesce(f.codigo_agencia, v.agencia), digito_agencia = coalesce(f.digito_agencia, v.dv_agencia),
       conta_corrente = coalesce(f.conta_corrente, v.conta), digito_conta_corrente = coalesce(f.digito_conta_corrente, v.dv_conta)
  FROM (VALUES (1001, 'VALE DO ARAGUAIA', '237', '1234', '5', '99881', '2'),
               (1002, 'EMBALAGENS PLANALTO', '341', '0871', '1', '55002', '3'),
               (1004, 'SANTA LUZIA', NULL, NULL, NULL, NULL, NULL))
       AS v (entidade, fantasia, banco, agencia, dv_agencia, conta, dv_conta)
 WHERE f.id_entidade = v.entidade;
DO $$ BEGIN PERFORM setval('norva_mat.sq_fornecedor',
  greatest((SELECT max(codigo_fornecedor) FROM norva_mat.fornecedor), 1)::bigint); END $$;

INSERT INTO norva_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, valor_total, nota_entrada, serie, especie,
   data_entrada, situacao, codigo_indice)
VALUES
  (40001, 1, (SELECT min(codigo_fornecedor) FROM norva_mat.fornecedor WHERE id_entidade = 1001), 48000.00, 15230, '1', 'NF', current_date - 40, 'F', 1),
  (40002, 1, (SELECT min(codigo_fornecedor) FROM norva_mat.fornecedor WHERE id_entidade = 1002), 3000.50, 8841, '1', 'NF', current_date - 20, 'F', 1),
  (40003, 2, (SELECT min(codigo_fornecedor) FROM norva_mat.fornecedor WHERE id_entidade = 1004), 1250.00, 772, '1', 'NF', current_date - 5, 'A', 1)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES
  (40001, 'ABATE'),
  (40002, 'EMBALAGEM')
ON CONFLICT (codigo_objeto_custo) DO NOTHING;

INSERT INTO norva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo,
   sequencial_especie_titulo, origem, sequencial_nota_entrada, data_emissao, data_vencimento_original,
   data_vencimento, data_baixa, valor, codigo_indice, multa, mora_diaria, juros_multa, juros_mora,
   valor_juros, desconto, tipo_desconto, desconto_diario, abatimento, despesas, valor_carteira,
   taxa_boleto, numero_titulo_banco, modalidade_pagamento, situacao_aprovacao, usuario_criacao, observacao)
VALUES
  -- open, not due
  (40001, 1, 1, (SELECT min(codigo_fornecedor) FROM norva_mat.fornecedor WHERE id_entidade = 1001), '15230-1', 1, 'M', 40001, current_date - 40, current_date + 20, current_date + 20, NULL,
   16000.00, 1, 0, 0, 0, 0, 0, 0, 'P', 0, 0, 0, 0, 0, '.', '00', 'N', 'MSLIMA', 'COMPRA DE GADO - 1ª PARCELA'),
  -- overdue
  (40002, 1, 1, (SELECT min(codigo_fornecedor) FROM norva_mat.fornecedor WHERE id_entidade = 1001), '15230-2', 1, 'M', 40001, current_date - 40, current_date - 10, current_date - 10, NULL,
   16000.00, 1, 320.00, 5.00, 0, 0, 0, 0, 'P', 0, 0, 0, 0, 0, '.', '00', 'N', 'MSLIMA', 'COMPRA DE GADO - 2ª PARCELA'),
  -- settled by a bank movement, approved
  (40003, 1, 1, (SELECT min(codigo_fornecedor) FROM norva_mat.fornecedor WHERE id_entidade = 1001), '15230-3', 1, 'M', 40001, current_date - 40, current_date - 25, current_date - 25, current_date - 25,
   16000.00, 1, 0, 0, 0, 0, 0, 0, 'P', 0, 0, 0, 0, 0, '.', '00', 'A', 'MSLIMA', 'COMPRA DE GADO - 3ª PARCELA'),
  -- settled by invoice
  (40004, 1, 1, (SELECT min(codigo_fornecedor) FROM norva_mat.fornecedor WHERE id_entidade = 1002), '8841-1', 1, 'M', 40002, current_date - 20, current_date - 2, current_date - 2, current_date - 2,
   1000.00, 1, 0, 0, 0, 0, 0, 0, 'P', 0, 0, 0, 0, 0, '.', '00', 'N', 'MSLIMA', NULL),
  -- a payment reversed: open again; visaed
  (40005, 1, 1, (SELECT min(codigo_fornecedor) FROM norva_mat.fornecedor WHERE id_entidade = 1002), '8841-2', 1, 'M', 40002, current_date - 20, current_date + 10, current_date + 10, NULL,
   1000.00, 1, 0, 0, 0, 0, 0, 0, 'P', 0, 0, 0, 0, 0, '.', '00', 'V', 'MSLIMA', NULL),
  -- waiting for the bank's return
  (40006, 1, 1, (SELECT min(codigo_fornecedor) FROM norva_mat.fornecedor WHERE id_entidade = 1002), '8841-3', 1, 'M', 40002, current_date - 20, current_date + 40, current_date + 40, NULL,
   1000.50, 1, 0, 0, 0, 0, 0, 0, 'P', 0, 0, 0, 0, 0, '000000884103', '01', 'N', 'MSLIMA', NULL),
  -- typed title in dollars at the branch
  (40007, 2, 2, (SELECT min(codigo_fornecedor) FROM norva_mat.fornecedor WHERE id_entidade = 1004), 'IMP-2024/07', 2, 'D', NULL, current_date - 5, current_date + 25, current_date + 25, NULL,
   1250.00, 2, 0, 0, 0, 0, 0, 0, 'P', 0, 0, 0, 0, 0, '.', '00', 'N', 'MSLIMA', 'IMPORTAÇÃO DE REAGENTES')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_titulo_pagar',
  greatest((SELECT max(sequencial_titulo_pagar) FROM norva_fin.titulo_pagar), 1)::bigint); END $$;

INSERT INTO norva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, data, tipo, usuario) VALUES
  (40003, current_date - 30, 'V', 'MSLIMA'),
  (40003, current_date - 28, 'A', 'MSLIMA'),
  (40005, current_date - 15, 'V', 'MSLIMA')
ON CONFLICT DO NOTHING;

INSERT INTO norva_fin.movimento_bancario
  (sequencial_movimento, sequencial_conta_corrente, codigo_especie_movimento, documento, situacao, data, valor)
VALUES
  (40001, 40001, 'TED', '100234', 'C', current_date - 25, 16000.00),
  (40002, 40002, 'TED', '100871', 'C', current_date - 12, 1000.00)
ON CONFLICT (sequencial_movimento) DO NOTHING;
INSERT INTO norva_fin.pagamento_titulo
  (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento, codigo_tipo_baixa, data_pagamento,
   valor, valor_juros, valor_multa, valor_desconto, usuario)
VALUES
  (40001, 40003, 40001, 1, current_date - 25, 16000.00, 0, 0, 0, 'MSLIMA'),
  (40002, 40005, 40002, 1, current_date - 12, 1000.00, 0, 0, 0, 'MSLIMA')
ON CONFLICT (id_pagamento_titulo) DO NOTHING;
INSERT INTO norva_fin.pagamento_fatura
  (id_pagamento_fatura, sequencial_titulo_pagar, numero_fatura, codigo_tipo_baixa, data_pagamento,
   valor, valor_juros, valor_multa, valor_desconto)
VALUES (40001, 40004, 'FAT-8841', 2, current_date - 2, 1000.00, 0, 0, 0)
ON CONFLICT (id_pagamento_fatura) DO NOTHING;
INSERT INTO norva_fin.estorno_pagamento (id_estorno_pagamento, data_estorno, usuario, motivo)
VALUES (40001, current_date - 11, 'MSLIMA', 'TED DEVOLVIDA PELO BANCO')
ON CONFLICT (id_estorno_pagamento) DO NOTHING;
INSERT INTO norva_fin.estorno_pagamento_titulo
  (id_estorno_pagamento_titulo, id_estorno_pagamento, sequencial_titulo_pagar, id_pagamento_titulo)
VALUES (40001, 40001, 40005, 40002)
ON CONFLICT (id_estorno_pagamento_titulo) DO NOTHING;
INSERT INTO norva_fin.item_pagamento_eletronico
  (id_item_pagamento_eletronico, sequencial_titulo_pagar, data_envio, data_retorno)
VALUES (40001, 40006, current_date - 1, NULL)
ON CONFLICT (id_item_pagamento_eletronico) DO NOTHING;

-- The instalments of note 8841 share its cost rows.
INSERT INTO norva_fin.custo_titulo_pagar
  (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, valor, origem)
VALUES
  (40001, 40004, 40002, 1000.00, 'M'),
  (40002, 40005, 40002, 1000.00, 'M'),
  (40003, 40006, 40002, 1000.50, 'M')
ON CONFLICT (id_custo_titulo_pagar) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_custo_titulo_pagar',
  greatest((SELECT max(id_custo_titulo_pagar) FROM norva_fin.custo_titulo_pagar), 1)::bigint); END $$;
