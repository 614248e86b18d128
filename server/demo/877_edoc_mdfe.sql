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
