-- The demo CT-e 87001 of the trip page as the send composes it: layout 4.00, its parties, the
-- service from Uberlândia to São Paulo, ICMS of CST 00, one NF-e carried, the tractor and its
-- driver.
UPDATE norva_fis.cte SET
  versao_modal = '4.00', chave_acesso = '31261203487152000159570010000055011000870011', cct = '00087001',
  cfop = '6352', cfop_descricao = 'PRESTACAO DE SERVICO DE TRANSPORTE', modelo_documento_fiscal = '57',
  tipo_impressao = 1, chave_acesso_dv = 1, tipo_ambiente = 2, tipo_cte = 0, processo_emissao_cte = 0,
  processo_emissao_cte_versao = 'RECV 2.0', emitente_uf_codigo_ibge = '31', emitente_cnpj = '03487152000159',
  emitente_inscricao_estadual = '7021234560012', emitente_razao_social = 'FRIGORIFICO SERRA DOURADA LTDA',
  emitente_logradouro = 'RODOVIA BR-050 KM 12', emitente_numero = 'SN', emitente_bairro = 'DISTRITO INDUSTRIAL',
  emitente_cidade_codigo_ibge = '3170206', emitente_cidade = 'UBERLANDIA', emitente_cep = '38402000',
  emitente_uf = 'MG', modal = '01', tipo_servico = 0, cidade_inicio_codigo_ibge = '3170206',
  cidade_inicio = 'UBERLANDIA', uf_inicio = 'MG', cidade_fim_codigo_ibge = '3550308', cidade_fim = 'SAO PAULO',
  uf_fim = 'SP', retira = 1, tomador_papel = 0, rem_naocontribuinte_icms = 0,
  remetente_cnpj = '03487152000159', remetente_inscricao_estadual = '7021234560012',
  remetente_razao_social = 'FRIGORIFICO SERRA DOURADA LTDA', remetente_logradouro = 'RODOVIA BR-050 KM 12',
  remetente_numero = 'SN', remetente_bairro = 'DISTRITO INDUSTRIAL', remetente_cidade_codigo_ibge = '3170206',
  remetente_cidade = 'UBERLANDIA', remetente_cep = '38402000', remetente_uf = 'MG',
  destinatario_cnpj = '61585865000151', destinatario_inscri_estadual = '110042490114',
  destinatario_razao_social = 'CASA DE CARNES PAULISTA LTDA', destinatario_logradouro = 'RUA DOS ACOUGUEIROS',
  destinatario_numero = '120', destinatario_bairro = 'MOOCA', destinatario_cidade_cod_ibge = '3550308',
  destinatario_cidade = 'SAO PAULO', destinatario_cep = '03102000', destinatario_uf = 'SP',
  regime_tributario = 3, valor_prestacao_serv_receber = 3450.00, icms_cst = '00', icms_base_calculo = 3450.00,
  icms_aliquota = 12.00, icms_valor = 414.00, valor_total_carga = 214521.25,
  produto_predominante = 'CARNE BOVINA CONGELADA', mrodo_rntrc = '44556677'
 WHERE id_cte = 87001 AND chave_acesso IS NULL;

INSERT INTO norva_fis.cte_documento (id_cte_documento, id_cte, modelo, nfe_chave_acesso)
VALUES (87901, 87001, 55, '31261203487152000159550010000045121000871015')
ON CONFLICT (id_cte_documento) DO NOTHING;
INSERT INTO norva_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_equipamento, renavam, placa_veiculo, tara,
  capacidade_kg, tipo_propriedade_veiculo, tipo_rodado, tipo_carroceria, uf_veiculo)
VALUES (87901, 87001, 300, '987654321', 'QRT4E21', 9200, 30000, 'P', '03', '02', 'MG')
ON CONFLICT (id_cte_veiculo) DO NOTHING;
INSERT INTO norva_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf)
VALUES (87901, 87001, 'JOSE APARECIDO DA SILVA', '12345678909')
ON CONFLICT (id_cte_motorista) DO NOTHING;

-- Its cargo insured by the carrier itself at Seguradora Cerrado (web service on), which also
-- sends pending cancellations within five days; the trip order's insurance at the same insurer.
UPDATE norva_fis.seguradora SET bo_enviar_averbacao_pendente = 1, numero_dia_envio = 5
 WHERE id_seguradora = 86201 AND bo_enviar_averbacao_pendente IS NULL;
INSERT INTO norva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao,
  nome_seguradora, numero_apolice, valor_carga)
VALUES (87901, 87001, 86201, 4, 'P', 'SEGURADORA CERRADO S.A.', 'AP-862010', 214521.25)
ON CONFLICT (id_cte_seguro) DO NOTHING;
INSERT INTO norva_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido_seguro, id_cte_viagem_pedido, id_seguradora)
SELECT 87901, vp.id_cte_viagem_pedido, 86201 FROM norva_fis.cte_viagem_pedido vp WHERE vp.id_cte = 87001
 ORDER BY vp.id_cte_viagem_pedido LIMIT 1
ON CONFLICT (id_cte_viagem_pedido_seguro) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fis.sq_cte_seguro', (SELECT max(id_cte_seguro) FROM norva_fis.cte_seguro)::bigint); END $$;
DO $$ BEGIN PERFORM setval('norva_fis.sq_mdfe_seguro_averbacao',
  greatest((SELECT max(id_mdfe_seguro_averbacao) FROM norva_fis.mdfe_seguro_averbacao), 1)::bigint); END $$;
