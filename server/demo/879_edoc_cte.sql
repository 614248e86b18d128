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
-- sends pending cancellations within five days (the trip order's insurance at the same insurer below).
UPDATE norva_fis.seguradora SET bo_enviar_averbacao_pendente = 1, numero_dia_envio = 5
 WHERE id_seguradora = 86201 AND bo_enviar_averbacao_pendente IS NULL;
INSERT INTO norva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao,
  nome_seguradora, numero_apolice, valor_carga)
VALUES (87901, 87001, 86201, 4, 'P', 'SEGURADORA CERRADO S.A.', 'AP-862010', 214521.25)
ON CONFLICT (id_cte_seguro) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fis.sq_cte_seguro', (SELECT max(id_cte_seguro) FROM norva_fis.cte_seguro)::bigint); END $$;
DO $$ BEGIN PERFORM setval('norva_fis.sq_mdfe_seguro_averbacao',
  greatest((SELECT max(id_mdfe_seguro_averbacao) FROM norva_fis.mdfe_seguro_averbacao), 1)::bigint); END $$;

-- The demo trip 87901 of load 87001: the tractor 300 and its driver; CT-e 87001 (layout 4.00)
-- and a second CT-e 87902 in layout 3.00 on it; an authorised CT-e 87903 subcontracted to a
-- third-party carrier (Transportadora Rio Verde) with its freight letter and CIOT; two open fuel orders and a cancelled
-- one; a manual-document category; the clerk MSLIMA may print counted second copies.
UPDATE norva_ven.entidade SET endereco = 'RODOVIA BR-050 KM 12', numero = 'SN', bairro = 'DISTRITO INDUSTRIAL',
  cidade = 'UBERLANDIA', fone = '3432101000'
 WHERE id_entidade = 86201 AND endereco IS NULL;
INSERT INTO norva_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema)
VALUES (87901, 'CONHECIMENTO MANUAL', 1, 0)
ON CONFLICT (id_categoria_cte) DO NOTHING;
INSERT INTO norva_fis.cte_viagem (id_cte_viagem, codigo_empresa, data_emissao)
VALUES (87901, 1, localtimestamp(0))
ON CONFLICT (id_cte_viagem) DO NOTHING;
UPDATE norva_fis.cte_viagem SET id_emitente = 86201, codigo_veiculo = 300 WHERE id_cte_viagem = 87901 AND id_emitente IS NULL;
INSERT INTO norva_fis.cte_viagem_motorista (id_cte_viagem_motorista, id_cte_viagem, nome, cpf)
VALUES (87901, 87901, 'JOSE APARECIDO DA SILVA', '12345678909')
ON CONFLICT (id_cte_viagem_motorista) DO NOTHING;
INSERT INTO norva_fis.cte (id_cte, codigo_empresa, numero_cte, serie, especie, situacao, fechado, forma_emissao,
  id_categoria_cte, versao_modal, tipo_cte, valor_prestacao_servico_total, data_emissao, chave_acesso)
VALUES
  (87902, 1, 5502, '1', 'CTe', 'D', 1, 1, 87001, '3.00', 0, 2150.00, localtimestamp(0),
   '31261203487152000159570010000055021000879022'),
  (87903, 1, 5503, '1', 'CTe', 'A', 1, 1, 87001, '4.00', 0, 4100.00, localtimestamp(0),
   '31261203487152000159570010000055031000879038')
ON CONFLICT (id_cte) DO NOTHING;
UPDATE norva_fis.cte SET id_cte_viagem = 87901 WHERE id_cte IN (87001, 87902, 87903) AND id_cte_viagem IS NULL;
UPDATE norva_fis.cte SET subcontratado_id_entidade = 1003, subcontratado_adiantamento = 800.00,
  emitente_razao_social = 'FRIGORIFICO SERRA DOURADA LTDA', emitente_cnpj = '03487152000159',
  produto_predominante = 'CARNE BOVINA CONGELADA', valor_total_carga = 98400.00
 WHERE id_cte = 87903 AND subcontratado_id_entidade IS NULL;
INSERT INTO norva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte)
VALUES (87901, 87901, 87001), (87902, 87901, 87902), (87903, 87901, 87903)
ON CONFLICT (id_cte_viagem_pedido) DO NOTHING;
UPDATE norva_fis.cte_viagem_pedido SET registro_ciot = '123456789012', carta_frete_pedagio_valor = 120.00,
  valor_inss_subcontratado = 45.10, valor_sest_senat_subcontratado = 6.77, valor_irrf_subcontratado = 0,
  carta_frete_seguro_valor = 18.00
 WHERE id_cte_viagem_pedido = 87903 AND registro_ciot IS NULL;
INSERT INTO norva_fis.cte_carta_frete (id_cte_carta_frete, id_cte, serie, numero_documento, valor_subcontratacao,
  total_subcontratacao, outros_descontos)
VALUES (87901, 87903, '1', 5503, 3600.00, 3600.00, 25.00)
ON CONFLICT (id_cte_carta_frete) DO NOTHING;
INSERT INTO norva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, codigo_ordem_abastecimento, id_cte_viagem,
  codigo_fornecedor, quantidade, completar_tanque, data_cancelamento)
VALUES (87901, 8790101, 87901, NULL, NULL, 1, NULL), (87902, 8790102, 87901, NULL, 300, 0, NULL),
  (87903, 8790103, 87901, NULL, 150, 0, current_date)
ON CONFLICT (id_cte_viagem_abastecimento) DO NOTHING;
INSERT INTO norva_fis.parametros_usuario_2via (usuario) VALUES ('MSLIMA') ON CONFLICT (usuario) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fis.sq_cte_carta_frete_emissao',
  greatest((SELECT max(id_cte_carta_frete_emissao) FROM norva_fis.cte_carta_frete_emissao), 1)::bigint); END $$;
-- The trip order of CT-e 87001 insured at the same insurer.
INSERT INTO norva_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido_seguro, id_cte_viagem_pedido, id_seguradora)
SELECT 87901, vp.id_cte_viagem_pedido, 86201 FROM norva_fis.cte_viagem_pedido vp WHERE vp.id_cte = 87001
 ORDER BY vp.id_cte_viagem_pedido LIMIT 1
ON CONFLICT (id_cte_viagem_pedido_seguro) DO NOTHING;

-- The gross weights of the day's load 87001 for its grid.
UPDATE norva_nfe.nota_fiscal SET peso_bruto = 6020.500 WHERE id_nota_fiscal = 87001 AND peso_bruto IS NULL;
UPDATE norva_nfe.nota_fiscal SET peso_bruto = 1610.250 WHERE id_nota_fiscal = 87002 AND peso_bruto IS NULL;
UPDATE norva_nfe.nota_fiscal SET peso_bruto = 18360.000 WHERE id_nota_fiscal = 87003 AND peso_bruto IS NULL;

-- The load's notes reach the trip's CT-e through their orders (one trip order per note), and
-- the MDF-e of the day belongs to the load: the load page shows the trip and MDF-e tabs.
INSERT INTO norva_ven.pedido (sequencial_pedido, codigo_empresa)
VALUES (87901, 1), (87902, 1), (87903, 1)
ON CONFLICT (sequencial_pedido) DO NOTHING;
UPDATE norva_mat.nota_saida SET sequencial_pedido = sequencial_nota_saida + 900
 WHERE sequencial_nota_saida IN (87001, 87002, 87003) AND sequencial_pedido IS NULL;
UPDATE norva_fis.cte_viagem_pedido SET sequencial_pedido = id_cte_viagem_pedido
 WHERE id_cte_viagem_pedido IN (87901, 87902, 87903) AND sequencial_pedido IS NULL;
UPDATE norva_fis.mdfe SET sequencial_romaneio = 87001
 WHERE id_mdfe = 87001 AND sequencial_romaneio IS NULL AND id_cte_viagem IS NULL;

-- The trip's papers: trip 87901 is subcontracted (its contract prints), and CT-e 87903's
-- service is taken by its receiver, the butcher's shop of 863 that asks for a declaration.
UPDATE norva_fis.cte_viagem SET subcontratacao = 1 WHERE id_cte_viagem = 87901 AND subcontratacao IS NULL;
UPDATE norva_fis.cte SET tomador_papel = 3, id_entidade_destinatario = 86310,
  destinatario_razao_social = 'CASA DE CARNES PAULISTA LTDA', destinatario_cnpj = '61585865000151'
 WHERE id_cte = 87903 AND tomador_papel IS NULL;
