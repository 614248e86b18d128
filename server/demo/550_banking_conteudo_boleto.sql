-- What the demo slips print: the notes' orders, each bank's portfolio through its collection
-- species, the beneficiary data of the two accounts, the customers' addresses, observation
-- texts with placeholders, and an account whose slips the outside component prints.

INSERT INTO norva_ven.pedido (sequencial_pedido, codigo_cliente, numero_pedido, codigo_representante) VALUES
  (55001, 2001, 88101, 11), (55002, 2002, 88102, 12)
ON CONFLICT (sequencial_pedido) DO NOTHING;
UPDATE norva_mat.nota_saida SET sequencial_pedido = 55001, nota_saida = numero_nota
 WHERE sequencial_nota_saida = 51001 AND sequencial_pedido IS NULL;
UPDATE norva_mat.nota_saida SET sequencial_pedido = 55002, nota_saida = numero_nota
 WHERE sequencial_nota_saida = 51002 AND sequencial_pedido IS NULL;
UPDATE norva_fin.relacionamento_titulo_receber SET sequencial_pedido = 55000 + sequencial_nota_saida - 51000
 WHERE sequencial_titulo_receber IN (51001, 51002) AND sequencial_pedido IS NULL;

INSERT INTO norva_fin.carteira (id_carteira, codigo_banco, codigo_carteira, carteira_impressao, especie_boleto,
                                dias_protesto, cobranca_registrada, tipo_cobranca_carteira) VALUES
  (55001, 1, '17', NULL, 'DM', 5, 1, 0),
  (55002, 237, '09', '09', 'DM', 3, 1, 0)
ON CONFLICT (id_carteira) DO NOTHING;
UPDATE norva_fin.especie_cobranca SET id_carteira = 55001, multa = 2 WHERE id_especie_cobranca = 1 AND id_carteira IS NULL;
INSERT INTO norva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, nao_emite_boleto_faturamento, id_carteira,
                                        multa) VALUES
  (55002, 'COBRANÇA BRADESCO', 'CO', 0, 55002, 2)
ON CONFLICT (id_especie_cobranca) DO NOTHING;
UPDATE norva_fin.titulo_receber SET id_especie_cobranca = 55002 WHERE sequencial_titulo_receber = 51002 AND id_especie_cobranca = 1;

UPDATE norva_fin.banco SET local_pagamento = 'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO',
       observacao_boleto = 'Após o vencimento cobrar multa de R$ <valor multa>. Nota <numero nota>, pedido <numero pedido>.'
 WHERE codigo_banco = 1 AND observacao_boleto IS NULL;
UPDATE norva_fin.conta_corrente SET nome = 'FRIGORÍFICO NORVA S.A.', aceite_cobranca = 'N', digito_cedente = '0',
       utiliza_observacao_boleto = 1, gerar_obs_padrao_variaveis = 1,
       observacao_boleto = 'Cliente <codigo cliente>.<valor abatimento> Juros de R$ <valor mora diaria> ao dia. <dias protesto>.'
 WHERE sequencial_conta_corrente = 51002 AND observacao_boleto IS NULL;

-- The customers' billing addresses and cities.
INSERT INTO norva_fin.cidade (codigo_cidade, nome, uf) VALUES (55001, 'CUIABÁ', 'MT'), (55002, 'GOIÂNIA', 'GO')
ON CONFLICT DO NOTHING;
INSERT INTO norva_fin.cep (cep, codigo_cidade) VALUES ('78005000', 55001), ('74000000', 55002)
ON CONFLICT DO NOTHING;
UPDATE norva_fin.cliente SET endereco_cobranca = 'AV. GETÚLIO VARGAS', numero_cobranca = '1200',
       bairro_cobranca = 'CENTRO', cep_cobranca = '78005-000'
 WHERE codigo_cliente = 2001 AND endereco_cobranca IS NULL;
UPDATE norva_fin.cliente SET endereco = coalesce(endereco, 'RUA 3'), numero = '455', bairro = 'SETOR CENTRAL',
       cep = '74000-000'
 WHERE codigo_cliente = 2002 AND numero IS NULL;

-- An account of Banco do Brasil whose slips the outside component prints, with its images.
INSERT INTO norva_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia, numero_conta,
                                      digito_conta, nome, codigo_cedente, utiliza_cobrebemx)
VALUES (55003, 1, 1, '1234', '31000', '7', 'COBRANÇA BB COMPONENTE', '2954712', 1)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;
UPDATE norva_fin.parametros SET caminho_imagens_cobrebemx = 'C:\CobreBemX\Imagens'
 WHERE codigo_empresa = 1 AND caminho_imagens_cobrebemx IS NULL;
DO $$ BEGIN PERFORM setval('norva_fin.sq_conta_corrente',
  greatest((SELECT max(sequencial_conta_corrente) FROM norva_fin.conta_corrente), 1)::bigint); END $$;
-- Banco do Brasil's own receipt layout for the component.
UPDATE norva_fin.banco
   SET html_boleto_cobrebemx = '<html><body><p><b>RECIBO DO PAGADOR</b></p><p>Banco do Brasil S.A.</p>'
                               || '<p>Pagável em qualquer banco até o vencimento</p></body></html>'
 WHERE codigo_banco = 1 AND html_boleto_cobrebemx IS NULL;
