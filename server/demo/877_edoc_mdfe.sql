-- The demo manifest of the document manager completed for sending: its issue data, two loading
-- towns, the route, a CT-e and an NF-e unloaded in São Paulo, seals, CIOT, two drivers, a
-- trailer, a toll voucher, insurance with an endorsement and a freight payment in two
-- instalments; and an authorised and a closed manifest of the same company.
INSERT INTO norva_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge)
VALUES (87701, 'SÃO PAULO', 'SP', 3550308)
ON CONFLICT (codigo_cidade) DO NOTHING;

UPDATE norva_fis.mdfe
   SET chave_acesso_digito = 5, tipo_ambiente = 2, tipo_emitente = 2, tipo_transportador = 'ETC',
       modalidade_transporte = 1, data_emissao = localtimestamp(0), processo_emissao = 0,
       processo_emissao_versao = 'RECV 3.00', uf_carregamento_inicial = 'GO', uf_descarregamento_final = 'SP',
       total_quantidade_cte = 1, total_quantidade_nfe = 1, total_unidade_medida_carga = '01',
       total_peso_bruto = 18250.5000, tipo_carga = 5, produto_predominante = 'CARNE BOVINA CONGELADA',
       cep_inicial = '74000-000', cep_final = '03102-000', rntrc = '4455667', veiculo1_codigo = 'CV01',
       veiculo1_placa = 'QRT4E21', veiculo1_tara = 9800, veiculo1_capacidade_kg = 27000, veiculo1_capacidade_m3 = 90,
       veiculo1_tipo_rodado = '03', veiculo1_tipo_carroceria = '02', veiculo1_uf = 'GO', veiculo1_outro_proprietario = 0,
       veiculo2_codigo = 'CR07', veiculo2_placa = 'RTA2B19', veiculo2_tara = 7200, veiculo2_capacidade_kg = 30000,
       veiculo2_capacidade_m3 = 95, veiculo2_tipo_carroceria = '02', veiculo2_uf = 'GO', veiculo2_outro_proprietario = 0
 WHERE id_mdfe = 87001;

INSERT INTO norva_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, codigo_municipio, nome_municipio)
VALUES (87701, 87001, 5208707, 'GOIÂNIA'), (87702, 87001, 5201405, 'APARECIDA DE GOIÂNIA')
ON CONFLICT (id_mdfe_local_carregamento) DO NOTHING;
INSERT INTO norva_fis.mdfe_uf_percurso (id_mdfe_uf_percurso, id_mdfe, uf)
VALUES (87701, 87001, 'GO'), (87702, 87001, 'MG'), (87703, 87001, 'SP')
ON CONFLICT (id_mdfe_uf_percurso) DO NOTHING;
INSERT INTO norva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, chave_acesso)
VALUES (87701, 87001, 1, 87701, '52261203487152000159570010000055011000870013'),
       (87702, 87001, 3, 87701, '52261203487152000159550010000045121000871015')
ON CONFLICT (id_mdfe_documento) DO NOTHING;
INSERT INTO norva_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, numero_lacre)
VALUES (87701, 87001, 'LC-0098812'), (87702, 87001, 'LC-0098813')
ON CONFLICT (id_mdfe_lacre) DO NOTHING;
INSERT INTO norva_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, numero_ciot, cnpj_cpf)
VALUES (87701, 87001, 1234567890, '03487152000159')
ON CONFLICT (id_mdfe_ciot) DO NOTHING;
INSERT INTO norva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf)
VALUES (87701, 87001, 'JOÃO BATISTA FERREIRA', '52998224725'), (87702, 87001, 'MARCOS ANTÔNIO LIMA', '11144477735')
ON CONFLICT (id_mdfe_motorista) DO NOTHING;
INSERT INTO norva_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, cnpj_fornecedor, cnpj_pagador, numero_compra,
  valor, tipo_vale, combinacao_veicular)
VALUES (87701, 87001, '04088208000165', '03487152000159', '55001234', 380.50, 1, 7)
ON CONFLICT (id_mdfe_vale_pedagio) DO NOTHING;
INSERT INTO norva_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora,
  cnpj_seguradora, numero_apolice)
VALUES (87701, 87001, 1, '03487152000159', 'SEGURADORA CENTRAL', '33041062000109', 'AP-771200')
ON CONFLICT (id_mdfe_seguro) DO NOTHING;
INSERT INTO norva_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao)
VALUES (87701, 87701, 'AV0001998877')
ON CONFLICT (id_mdfe_seguro_averbacao) DO NOTHING;
INSERT INTO norva_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, nome_responsavel, tipo_entidade,
  documento_responsavel, valor_contrato, tipo_pagamento, codigo_banco, codigo_agencia, digito_agencia)
VALUES (87701, 87001, 'TRANSPORTES CERRADO LTDA', 'J', '07526557000100', 4200.00, 1, 1, '3344', '5')
ON CONFLICT (id_mdfe_pagamento_frete) DO NOTHING;
INSERT INTO norva_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete,
  tipo_componente, valor, descricao)
VALUES (87701, 87701, 99, 4200.00, 'FRETE PESO')
ON CONFLICT (id_mdfe_componentes_pag_frete) DO NOTHING;
INSERT INTO norva_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento_frete, data_vencimento, valor)
VALUES (87701, 87701, current_date + 15, 2100.00), (87702, 87701, current_date + 30, 2100.00)
ON CONFLICT (id_mdfe_pagamento_prazo) DO NOTHING;

INSERT INTO norva_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao_mdfe, situacao_fechamento, forma_emissao,
  chave_acesso, emitente_cnpj, total_valor_mercadoria_transp, total_quantidade_doc, data_autorizacao, numero_protocolo,
  data_encerramento, numero_protocolo_encerramento)
VALUES (87701, 1, 303, '1', 'A', 'F', 1, '52261203487152000159580010000003031000877013', '03487152000159', 48200.00, 2,
        localtimestamp(0) - interval '2 hours', '152260000011223', NULL, NULL),
       (87702, 1, 304, '1', 'E', 'F', 1, '52261203487152000159580010000003041000877028', '03487152000159', 51750.00, 3,
        localtimestamp(0) - interval '3 days', '152260000011187', localtimestamp(0) - interval '1 day', '152260000011299')
ON CONFLICT (id_mdfe) DO NOTHING;

-- A driver of the company's fleet, whom the manifests' driver search lists: the cattle supplier
-- José Carlos drives for the plant too (his registered person gives the CPF).
UPDATE norva.config_norva SET codigo_funcao_motorista = 87701 WHERE codigo_funcao_motorista IS NULL;
INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, id_entidade, codigo_funcao)
VALUES (87701, 'JOSÉ CARLOS PEREIRA DA SILVA', 1006, 87701)
ON CONFLICT (codigo_funcionario) DO NOTHING;

-- Two service notes of the company to the packaging supplier, typed for sending: the slaughter
-- service with one title, the boning service with three; the taker's municipal inscription and
-- billing addresses.
UPDATE norva_fis.empresa SET inscricao_municipal = '0012345' WHERE codigo_empresa = 1 AND inscricao_municipal IS NULL;
UPDATE norva_ven.entidade SET inscricao_municipal = '3344556' WHERE id_entidade = 1002 AND inscricao_municipal IS NULL;
UPDATE norva_fin.cliente SET endereco_cobranca = 'CAIXA POSTAL 4410' WHERE codigo_cliente = 3001 AND endereco_cobranca IS NULL;
INSERT INTO norva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (87701, 1002, 'FA', 'fiscal@planalto.ind.br'), (87702, 1002, 'FA', 'compras@planalto.ind.br')
ON CONFLICT (id_entidade_email) DO NOTHING;
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, forma_emissao, tipo_documento,
  numero_documento, serie, data_emissao, entidade, razao_social, id_entidade_dest, nome_dest, logradouro_dest,
  numero_dest, bairro_dest, municipio_dest, codigo_municipio_dest, uf_dest, pais_dest, cep_dest, telefone_dest,
  cnpj_cpf_dest, inscricao_estadual_dest, tipo_dest, valor_total, origem, usuario_criacao, data_criacao)
VALUES
  (87711, 1, 'D', 1, 1, 1, 1311, '1', current_date, 1002, 'EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA', 1002,
   'EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA', 'AVENIDA ANHANGUERA', '4500', 'SETOR CAMPINAS', 'GOIÂNIA',
   '5208707', 'GO', 'BRASIL', '74520010', '6232124400', '11209347000165', '104938510', 'J', 5460.00, 'V', 'MSLIMA',
   localtimestamp(0)),
  (87712, 1, 'D', 1, 1, 1, 1312, '1', current_date, 1002, 'EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA', 1002,
   'EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA', 'AVENIDA ANHANGUERA', '4500', 'SETOR CAMPINAS', 'GOIÂNIA',
   '5208707', 'GO', 'BRASIL', '74520010', '6232124400', '11209347000165', '104938510', 'J', 6060.00, 'V', 'MSLIMA',
   localtimestamp(0))
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, valor_total,
  codigo_atividade_servico, observacoes_corpo)
VALUES (87711, 87711, 1, 5460.00, '0107', 'Abate de bovinos sob contrato 55/2026'),
       (87712, 87712, 1, 6060.00, '0107', 'Desossa e embalagem sob contrato 55/2026')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO norva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, quantidade,
  valor_unitario, valor_total, base_calculo_pis, aliquota_percentual_pis, base_calculo_cofins,
  aliquota_percentual_cofins, aliquota_percentual_csll, aliquota_percentual_irrf, aliquota_percentual_inss,
  aliquota_percentual_iss)
VALUES (87711, 87711, 'ABATE DE BOVINOS', 120, 45.50, 5460.00, 5460.00, 0.65, 5460.00, 3, 1, 1.5, 0, 2.5),
       (87712, 87712, 'DESOSSA', 240, 20.00, 4800.00, 4800.00, 0.65, 4800.00, 3, 1, 1.5, 0, 5),
       (87713, 87712, 'EMBALAGEM A VACUO', 420, 3.00, 1260.00, 1260.00, 0.65, 1260.00, 3, 1, 1.5, 0, 5)
ON CONFLICT (sequencial_item_nota_servico) DO NOTHING;
INSERT INTO norva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, descricao, cfop, quantidade)
VALUES (87711, 87711, 1, 'ABATE DE BOVINOS', '5933', 120),
       (87712, 87712, 1, 'DESOSSA', '5933', 240),
       (87713, 87712, 2, 'EMBALAGEM A VACUO', '5933', 420)
ON CONFLICT (id_item_nota) DO NOTHING;
INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,
  data_vencimento, valor)
VALUES (87711, 1, 3001, '1311-1', current_date + 30, 5460.00),
       (87712, 1, 3001, '1312-1', current_date + 30, 2020.00),
       (87713, 1, 3001, '1312-2', current_date + 60, 2020.00),
       (87714, 1, 3001, '1312-3', current_date + 90, 2020.00)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO norva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT t, n FROM (VALUES (87711, 87711), (87712, 87712), (87713, 87712), (87714, 87712)) v (t, n)
 WHERE NOT EXISTS (SELECT 1 FROM norva_fin.relacionamento_titulo_receber r
                    WHERE r.sequencial_titulo_receber = v.t AND r.sequencial_nota_saida = v.n);
DO $$ BEGIN
  PERFORM setval('norva_rh.sq_funcionario', greatest((SELECT max(codigo_funcionario) FROM norva_rh.funcionario), 1)::bigint);
  PERFORM setval('norva_ven.sq_entidade_email',
    greatest((SELECT max(id_entidade_email) FROM norva_ven.entidade_email), 1)::bigint);
  PERFORM setval('norva_fin.sq_titulo_receber',
    greatest((SELECT max(sequencial_titulo_receber) FROM norva_fin.titulo_receber), 1)::bigint);
END $$;
