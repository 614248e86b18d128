-- The banks enabled for electronic payment with their layouts, the database lists of
-- Banrisul, Safra, Sofisa and Sicoob, tax payment parameters, a bar-code type with its field
-- maps for banks 1, 33, 237 and 341, and payment modalities on the demo titles.

INSERT INTO norva_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) VALUES
  (1, 'BANCO DO BRASIL S.A.', 'CNAB 240', 'c:\pagfor\remessa'),
  (33, 'BANCO SANTANDER (BRASIL) S.A.', 'CNAB 240', 'c:\pagfor\remessa'),
  (41, 'BANCO DO ESTADO DO RIO GRANDE DO SUL S.A.', 'CNAB 240', 'c:\pagfor\remessa'),
  (237, 'BANCO BRADESCO S.A.', 'CNAB 240', 'c:\pagfor\remessa'),
  (341, 'ITAÚ UNIBANCO S.A.', 'CNAB 240', 'c:\pagfor\remessa'),
  (356, 'BANCO REAL S.A.', 'CNAB 240', 'c:\pagfor\remessa'),
  (399, 'HSBC BANK BRASIL S.A.', 'CNAB 240', 'c:\pagfor\remessa'),
  (409, 'UNIBANCO S.A.', 'CNAB 240', 'c:\pagfor\remessa'),
  (422, 'BANCO SAFRA S.A.', 'CNAB 240', 'c:\pagfor\remessa'),
  (637, 'BANCO SOFISA S.A.', 'CNAB 240', 'c:\pagfor\remessa'),
  (745, 'BANCO CITIBANK S.A.', 'CNAB 240', 'c:\pagfor\remessa'),
  (756, 'BANCO COOPERATIVO SICOOB S.A.', 'CNAB 240', 'c:\pagfor\remessa')
ON CONFLICT (codigo_banco) DO UPDATE
  SET leiaute_pagfor = excluded.leiaute_pagfor, remessa_pagamento_eletronico = excluded.remessa_pagamento_eletronico;

INSERT INTO norva_fin.modalidade_pagamento_banco (codigo_banco, modalidade_pagamento, descricao_modalidade, tipo) VALUES
  (41, '01', 'Crédito em Conta Corrente', 'C'), (41, '03', 'DOC/TED', 'C'), (41, '05', 'Crédito em Conta Poupança', 'C'),
  (41, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'B'), (41, '16', 'Tributo - DARF Normal', 'T'),
  (41, '17', 'Tributo - GPS (Guia da Previdência Social)', 'T'), (41, '30', 'Liquidação de Títulos do Próprio Banco', 'B'),
  (41, '31', 'Pagamento de Títulos de Outros Bancos', 'B'), (41, '41', 'TED - Outra Titularidade', 'C'),
  (41, '43', 'TED - Mesma Titularidade', 'C'), (41, '45', 'Transferências via PIX', 'P'),
  (422, 'CC', 'Crédito em Conta Corrente', 'C'), (422, 'DOC', 'DOC', 'C'), (422, 'TED', 'TED', 'C'),
  (422, 'CHQ', 'Cheque Administrativo', 'C'), (422, 'CAB', 'Cobrança Safra', 'B'), (422, 'COB', 'Cobrança Outros Bancos', 'B'),
  (637, '01', 'Crédito em Conta Corrente', 'C'), (637, '03', 'DOC/TED', 'C'), (637, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'B'),
  (637, '16', 'Tributo - DARF Normal', 'T'), (637, '30', 'Liquidação de Títulos do Próprio Banco', 'B'),
  (637, '31', 'Pagamento de Títulos de Outros Bancos', 'B'), (637, '41', 'TED - Outra Titularidade', 'C'),
  (637, '45', 'Pix Transferência', 'P'), (637, '47', 'Pix QR-CODE', 'P'),
  (756, '01', 'Crédito em Conta Corrente', 'C'), (756, '03', 'DOC/TED', 'C'), (756, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'B'),
  (756, '16', 'Tributo - DARF Normal', 'T'), (756, '30', 'Liquidação de Títulos do Próprio Banco', 'B'),
  (756, '31', 'Pagamento de Títulos de Outros Bancos', 'B'), (756, '41', 'TED - Outra Titularidade', 'C')
ON CONFLICT (codigo_banco, modalidade_pagamento) DO NOTHING;
INSERT INTO norva_fin.finalidade_doc_pagto (codigo_banco, finalidade_doc, descricao_finalidade_doc)
SELECT b.codigo, v.codigo, v.descricao
  FROM (VALUES (41), (422), (637), (756)) AS b (codigo),
       (VALUES ('20', 'Pagamento Fornecedores'), ('3', 'Pagamento de Títulos'), ('98', 'Pagamentos Diversos')) AS v (codigo, descricao)
ON CONFLICT (codigo_banco, finalidade_doc) DO NOTHING;
INSERT INTO norva_fin.comp_tipo_servico_pagto (codigo_banco, comp_tipo_servico, descricao_comp_tipo_servico)
SELECT b.codigo, v.codigo, v.descricao
  FROM (VALUES (41), (422), (637), (756)) AS b (codigo),
       (VALUES ('01', 'Crédito em Conta'), ('02', 'Pagamento de Aluguel')) AS v (codigo, descricao)
ON CONFLICT (codigo_banco, comp_tipo_servico) DO NOTHING;
INSERT INTO norva_fin.finalidade_ted_pagto (codigo_banco, finalidade_ted, descricao_finalidade_ted)
SELECT b.codigo, v.codigo, v.descricao
  FROM (VALUES (41), (422), (637), (756)) AS b (codigo),
       (VALUES ('5', 'Pagamento de Fornecedores'), ('10', 'Crédito em Conta')) AS v (codigo, descricao)
ON CONFLICT (codigo_banco, finalidade_ted) DO NOTHING;

INSERT INTO norva_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES
  (5001, '2100', 'EMPRESAS EM GERAL - CNPJ'),
  (5002, '2208', 'CONTRIBUINTE INDIVIDUAL - CNPJ'),
  (5003, '0561', 'IRRF - RENDIMENTO DO TRABALHO ASSALARIADO')
ON CONFLICT (id_parametro_pagamento_inss) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_rh.sq_parametro_pagamento_inss',
  greatest((SELECT max(id_parametro_pagamento_inss) FROM norva_rh.parametro_pagamento_inss), 1)::bigint); END $$;

-- One standard type per bank. The line map spreads CAMPO_LIVRE over its three fields, which
-- the split joins in order.
INSERT INTO norva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
  (5001, 1, 'PADRÃO', 1), (5002, 33, 'PADRÃO', 1), (5003, 237, 'PADRÃO', 1), (5004, 341, 'PADRÃO', 1)
ON CONFLICT (id_tipo_codbar) DO NOTHING;
INSERT INTO norva_fin.config_boleto (id_config_boleto, id_tipo_codbar, tipo, ordem, nome_campo, descricao, posicao, tamanho)
SELECT (t.id_tipo_codbar - 5000) * 20 + 5000 + m.n, t.id_tipo_codbar, m.tipo, m.ordem, m.campo, m.descricao, m.posicao, m.tamanho
  FROM norva_fin.tipo_codbar t,
       (VALUES (1, 0, 1, 'CODIGO_BANCO', 'Banco', 1, 3), (2, 0, 2, 'MOEDA', 'Moeda', 4, 1),
               (3, 0, 3, 'FATOR_VENCIMENTO', 'Fator de Vencimento', 6, 4), (4, 0, 4, 'VALOR_DOCUMENTO', 'Valor', 10, 10),
               (5, 0, 5, 'CAMPO_LIVRE', 'Campo Livre', 20, 25),
               (6, 1, 1, 'CODIGO_BANCO', 'Banco', 1, 3), (7, 1, 2, 'MOEDA', 'Moeda', 4, 1),
               (8, 1, 3, 'CAMPO_LIVRE', 'Campo Livre', 5, 5), (9, 1, 4, 'CAMPO_LIVRE', 'Campo Livre', 11, 10),
               (10, 1, 5, 'CAMPO_LIVRE', 'Campo Livre', 22, 10), (11, 1, 6, 'FATOR_VENCIMENTO', 'Fator de Vencimento', 34, 4),
               (12, 1, 7, 'VALOR_DOCUMENTO', 'Valor', 38, 10))
       AS m (n, tipo, ordem, campo, descricao, posicao, tamanho)
 WHERE t.id_tipo_codbar BETWEEN 5001 AND 5004
ON CONFLICT (id_config_boleto) DO NOTHING;
DO $$ BEGIN
  PERFORM setval('norva_fin.sq_tipo_codbar', greatest((SELECT max(id_tipo_codbar) FROM norva_fin.tipo_codbar), 1)::bigint);
  PERFORM setval('norva_fin.sq_config_boleto', greatest((SELECT max(id_config_boleto) FROM norva_fin.config_boleto), 1)::bigint);
END $$;

-- Modalities of the open demo titles: a credit, a Bradesco slip with its bar code, a DARF,
-- and the two PIX launch forms.
INSERT INTO norva_fin.titulo_pagar_modalidade
  (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade,
   codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,
   conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido,
   cnpj_cpf_favorecido, tipo_conta, finalidade_doc, codigo_indice, valor_receita_bruta_acumulada, pagamento_fgts,
   valor_outras_entidades, tipo_chave, chave_pix, pix_qrcode, id_tipo_codbar, codigo_banco, moeda,
   fator_vencimento, valor_documento, campo_livre, codigo_receita_tributo, exercicio, tipo_contribuinte)
VALUES
  (5001, 40001, 6000.00, '01', 'Crédito em Conta Corrente' || chr(9), 237, '237', '1234', '5', '99881', '2',
   'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 'J', '07621438000136', '1', '01', 1, 0, 0, 0, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (5002, 40001, 980.50, '31', 'Pagamento de Títulos de Outros Bancos', 237, '237', NULL, NULL, NULL, NULL,
   'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 'J', '07621438000136', '1', '20', 1, 0, 0, 0, NULL, NULL, NULL,
   5003, 237, '9', '1016', 980.50, '3381090000000421700123450', NULL, NULL, NULL),
  (5003, 40002, 1500.00, '16', 'Tributo - DARF Normal' || chr(9), 237, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, '1', '22', 1, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '0561', '31122024', '1'),
  (5004, 40005, 400.00, '45', 'PIX TRANSFERÊNCIA', 341, NULL, NULL, NULL, NULL, NULL,
   'EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA', 'J', '11209347000165', '01', '20', 1, 0, 0, 0, '03', '11209347000165', NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (5005, 40005, 300.00, '47', 'PIX QR-CODE', 341, NULL, NULL, NULL, NULL, NULL,
   'EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA', 'J', '11209347000165', '01', '20', 1, 0, 0, 0, NULL, NULL,
   '00020126580014BR.GOV.BCB.PIX0136123e4567-e12b-12d1-a456-4266554400005204000053039865406300.005802BR5913EMBALAGENS PL6008BRASILIA62070503***6304ABCD',
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;
UPDATE norva_fin.titulo_pagar_modalidade
   SET codigo_barra_boleto = '23794101600000980503381090000000421700123450',
       linha_digitavel_boleto = '23793381029000000042317001234503410160000098050'
 WHERE id_titulo_pagar_modalidade = 5002 AND codigo_barra_boleto IS NULL;
DO $$ BEGIN PERFORM setval('norva_fin.sq_titulo_pagar_modalidade',
  greatest((SELECT max(id_titulo_pagar_modalidade) FROM norva_fin.titulo_pagar_modalidade), 1)::bigint); END $$;
