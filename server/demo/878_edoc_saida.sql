-- The expedition file of a day's load: load 86601 with its authorised note 86601 to the
-- customer Vale do Araguaia (entity 1001), whose preferences ask for the CSV layout; the
-- layouts of each file kind with their fields; the boxes the loading-bay readers recorded;
-- and the auto text of the expedition e-mail (process 7).
INSERT INTO norva.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (7, 'ARQUIVO EXPEDIÇÃO FATURAMENTO', 'faturamento@serradourada.com.br')
ON CONFLICT (id_processo_notificacao) DO NOTHING;
INSERT INTO norva.auto_texto (id_auto_texto, id_processo_notificacao, codigo_empresa, assunto, mensagem) VALUES
  (86601, 7, 1, 'Arquivo de expedição do pedido <NUMERO_PEDIDO>',
   'Prezado cliente, segue em anexo o arquivo de expedição do pedido <NUMERO_PEDIDO>.')
ON CONFLICT (id_auto_texto) DO NOTHING;
UPDATE norva_ven.parametros SET id_auto_texto_exped_fat_email = 86601
 WHERE codigo_empresa = 1 AND id_auto_texto_exped_fat_email IS NULL;

INSERT INTO norva_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, ativo, expedicao, formato) VALUES
  (86601, 'POSICIONAL ATACADÃO', 1, 1, 'F'),
  (86602, 'PONTO E VÍRGULA', 1, 1, 'P'),
  (86603, 'PIPE', 1, 1, 'I'),
  (86604, 'VÍRGULA', 1, 1, 'T'),
  (86605, 'CSV VALE DO ARAGUAIA', 1, 1, 'E'),
  (86606, 'JSON INTEGRAÇÃO', 1, 1, 'J'),
  (86607, 'RECEPÇÃO DE FORNECEDOR', 1, 0, 'P'),
  (86608, 'LAYOUT ANTIGO', 0, 1, 'F')
ON CONFLICT (id_layout_arquivo_exp_rec) DO NOTHING;
INSERT INTO norva_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, ordem, campo, formato)
SELECT 86610 + (l.id - 86601) * 7 + c.ordem, l.id, c.ordem, c.campo, c.formato
  FROM (VALUES (86601), (86602), (86603), (86604), (86605), (86606), (86607), (86608)) l (id)
 CROSS JOIN (VALUES (1, 'NUMERO_NOTA', '000000000'), (2, 'DATA_EXPEDICAO', 'DD/MM/YYYY'),
                    (3, 'HORA_EXPEDICAO', 'HH24:MI'), (4, 'ETIQUETA', 'XXXXXXXXXXXXXXXXXXXX'),
                    (5, 'CODIGO_PRODUTO', '000000'), (6, 'QUANTIDADE_CAIXAS', '0000'),
                    (7, 'PESO_LIQUIDO', '000000000,000')) c (ordem, campo, formato)
ON CONFLICT (id_layout_exp_rec_campos) DO NOTHING;
DO $$ BEGIN
  PERFORM setval('norva_ven.sq_layout_arquivo_exp_rec',
    greatest((SELECT max(id_layout_arquivo_exp_rec) FROM norva_ven.layout_arquivo_exp_rec), 1)::bigint);
  PERFORM setval('norva_ven.sq_layout_exp_rec_campos',
    greatest((SELECT max(id_layout_exp_rec_campos) FROM norva_ven.layout_exp_rec_campos), 1)::bigint);
END $$;

INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, uf,
  enviar_arquivo_expedicao_email, id_layout_arquivo_exp_rec)
VALUES (86601, 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 'VALE DO ARAGUAIA', '07621438000136', 'GO', 1, 86605)
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO norva_ven.romaneio (sequencial_romaneio, data_romaneio, placa, uf_placa)
VALUES (86601, localtimestamp(0), 'RBK7C42', 'GO')
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, situacao, emitente, forma_emissao,
  tipo_documento, numero_documento, serie, especie, modelo_documento, data_emissao, entidade, razao_social,
  id_entidade_dest, nome_dest, cnpj_cpf_dest, valor_total, origem, usuario_criacao, data_criacao)
VALUES
  (86601, 1, '52261203487152000159550010000866011000866017', 'A', 1, 1, 1, 86601, '1', 'NFE', '55', current_date,
   1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136',
   38640.00, 'V', 'MSLIMA', localtimestamp(0))
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, reentrada, codigo_empresa,
  valor_total)
VALUES (86601, 86601, 86601, 0, 1, 38640.00)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO norva_ven.expedicao_leitora (id_expedicao_leitora, id_nota_fiscal, sequencial_romaneio, codigo_produto,
  descricao_produto, etiqueta, quantidade_caixas, peso_liquido, peso_bruto, data_leitura, data_validade, codigo_sif)
VALUES
  (86601, 86601, 86601, 10020, 'CARNE BOVINA DIANTEIRO RESFRIADO', '7891234567895001', 40, 1212.400, 1260.400,
   date_trunc('day', localtimestamp(0)) + interval '6 hour 12 minute', current_date + 30, '2231'),
  (86602, 86601, 86601, 10031, 'CARNE BOVINA TRASEIRO RESFRIADO', '7891234567895002', 36, 1088.150, 1131.350,
   date_trunc('day', localtimestamp(0)) + interval '6 hour 25 minute', current_date + 30, '2231'),
  (86603, 86601, 86601, 20110, 'MIUDOS BOVINOS CONGELADOS', '7891234567895003', 25, 499.450, 529.450,
   date_trunc('day', localtimestamp(0)) + interval '6 hour 41 minute', current_date + 180, '2231')
ON CONFLICT (id_expedicao_leitora) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_ven.sq_expedicao_leitora',
  greatest((SELECT max(id_expedicao_leitora) FROM norva_ven.expedicao_leitora), 1)::bigint); END $$;

-- Billing on load 86601: today's billing date open, yesterday's closed, tomorrow's pending;
-- two typed notes beside the authorised one, the first a redelivery, the second drawing
-- retained ICMS-ST units from entry note 2001 (whose units load 87001's first note uses too).
INSERT INTO norva_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, data_faturamento,
  situacao)
VALUES (86601, 1, current_date, 'A'), (86602, 1, current_date - 1, 'F'), (86603, 1, current_date + 1, 'P')
ON CONFLICT (id_controle_data_faturamento) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fis.sq_controle_data_faturamento',
  greatest((SELECT max(id_controle_data_faturamento) FROM norva_fis.controle_data_faturamento), 1)::bigint); END $$;
UPDATE norva_nfe.nota_fiscal SET data_saida_entrada = localtimestamp(0) WHERE id_nota_fiscal = 86601;
INSERT INTO norva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_romaneio)
VALUES (86601, 55101, 1, 86601), (86602, 55102, 1, 86601), (86603, 55103, 1, 86601)
ON CONFLICT (sequencial_pedido) DO NOTHING;
UPDATE norva_mat.nota_saida SET sequencial_pedido = 86601 WHERE sequencial_nota_saida = 86601 AND sequencial_pedido IS NULL;
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, forma_emissao, tipo_documento,
  numero_documento, serie, especie, modelo_documento, data_emissao, data_saida_entrada, entidade, razao_social,
  id_entidade_dest, nome_dest, cnpj_cpf_dest, valor_total, origem, usuario_criacao, data_criacao)
VALUES
  (86602, 1, 'D', 1, 1, 1, NULL, '1', 'NFE', '55', current_date, localtimestamp(0), 1001,
   'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 6420.00, 'F',
   'MSLIMA', localtimestamp(0)),
  (86603, 1, 'D', 1, 1, 1, NULL, '1', 'NFE', '55', current_date, localtimestamp(0), 1001,
   'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 15880.00, 'F',
   'MSLIMA', localtimestamp(0))
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, reentrada, codigo_empresa,
  valor_total, sequencial_pedido)
VALUES (86602, 86602, 86601, 1, 1, 6420.00, 86602), (86603, 86603, 86601, 0, 1, 15880.00, 86603)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO norva_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_saida, sequencial_nota_entrada,
  codigo_material, unidades_utilizadas, unidades_disponiveis)
VALUES (86601, 86603, 2001, 3002, 1200, 1300), (86602, 87001, 2001, 3002, 1500, 2500)
ON CONFLICT (id_controle_icmsst_retido) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_ven.sq_controle_icmsst_retido',
  greatest((SELECT max(id_controle_icmsst_retido) FROM norva_ven.controle_icmsst_retido), 1)::bigint); END $$;

-- The conventional print of company 2 (which issues no NF-e): a layout listing the items under
-- the note's header with the total in words, a sales category printing with it and one
-- without a layout; two typed notes with items and a typed note of the category without one.
INSERT INTO norva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) VALUES
  (86667, 'NOTA FISCAL CONVENCIONAL', convert_to(
'<?xml version="1.0"?>
<recvReport version="1" name="NOTA FISCAL CONVENCIONAL" pipeline="RBpp_ItemNota">
  <page documentName="Nota Fiscal" width="180" height="180" orientation="portrait" marginTop="8" marginBottom="8" marginLeft="8" marginRight="8" copies="1"/>
  <band kind="header" height="24">
    <dbText name="ppDBNumero" left="120" top="0" width="44" height="6" pipeline="RBpp_NotaFiscal" field="NUMERO_DOCUMENTO" alignment="right" autoSize="false" wordWrap="false" stretch="false"><font name="Arial" size="11" bold="true" italic="false" underline="false" color="#000000"/></dbText>
    <dbText name="ppDBDestinatario" left="0" top="8" width="120" height="5" pipeline="RBpp_NotaFiscal" field="NOME_DESTINATARIO" alignment="left" autoSize="false" wordWrap="false" stretch="false"><font name="Arial" size="9" bold="false" italic="false" underline="false" color="#000000"/></dbText>
    <dbText name="ppDBNatureza" left="0" top="14" width="120" height="5" pipeline="RBpp_NotaFiscal" field="NATUREZA_OPERACAO" alignment="left" autoSize="false" wordWrap="false" stretch="false"><font name="Arial" size="9" bold="false" italic="false" underline="false" color="#000000"/></dbText>
  </band>
  <band kind="detail" height="5">
    <dbText name="ppDBItem" left="0" top="0" width="130" height="5" pipeline="RBpp_ItemNota" field="DESCRICAO_ITEM" alignment="left" autoSize="false" wordWrap="false" stretch="false"><font name="Arial" size="8" bold="false" italic="false" underline="false" color="#000000"/></dbText>
    <dbText name="ppDBTotalItem" left="134" top="0" width="30" height="5" pipeline="RBpp_ItemNota" field="TOTAL_ITEM" alignment="right" autoSize="false" wordWrap="false" stretch="false"><font name="Arial" size="8" bold="false" italic="false" underline="false" color="#000000"/></dbText>
  </band>
  <band kind="summary" height="14">
    <dbText name="ppDBTotal" left="120" top="0" width="44" height="5" pipeline="RBpp_NotaFiscal" field="VALOR_TOTAL" alignment="right" autoSize="false" wordWrap="false" stretch="false"><font name="Arial" size="9" bold="true" italic="false" underline="false" color="#000000"/></dbText>
    <dbText name="ppDBExtenso" left="0" top="6" width="164" height="5" pipeline="RBpp_NotaFiscal" field="VALOR_TOTAL_EXTENSO_INGLES" alignment="left" autoSize="false" wordWrap="false" stretch="false"><font name="Arial" size="8" bold="false" italic="false" underline="false" color="#000000"/></dbText>
  </band>
</recvReport>
', 'UTF8'))
ON CONFLICT (id_layout_nota_fiscal) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fis.sq_layout_nota_fiscal',
  greatest((SELECT max(id_layout_nota_fiscal) FROM norva_fis.layout_nota_fiscal), 1)::bigint); END $$;
INSERT INTO norva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal) VALUES
  (86667, 'VENDA FORMULÁRIO', 86667), (86668, 'VENDA SEM LAYOUT', NULL)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, forma_emissao, tipo_documento,
  numero_documento, serie, especie, modelo_documento, data_emissao, data_saida_entrada, entidade, razao_social,
  id_entidade_dest, nome_dest, cnpj_cpf_dest, natureza_operacao, categoria, total_produtos, valor_total, origem,
  usuario_criacao, data_criacao)
VALUES
  (86667, 2, 'D', 1, 1, 1, 4601, '1', 'NF', '01', current_date, localtimestamp(0), 1001,
   'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 'VENDA',
   86667, 3215.50, 3215.50, 'F', 'MSLIMA', localtimestamp(0)),
  (86668, 2, 'D', 1, 1, 1, 4602, '1', 'NF', '01', current_date, localtimestamp(0), 1001,
   'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 'VENDA',
   86667, 1840.00, 1840.00, 'F', 'MSLIMA', localtimestamp(0)),
  (86669, 2, 'D', 1, 1, 1, 4603, '1', 'NF', '01', current_date, localtimestamp(0), 1001,
   'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 'VENDA',
   86668, 920.00, 920.00, 'F', 'MSLIMA', localtimestamp(0))
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO norva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, unidade_medida,
  quantidade, quantidade_volumes, valor_unitario, total_item)
VALUES
  (86667, 86667, 1, '3002', 'CONTRAFILÉ BOVINO RESFRIADO', 'KG', 84.20, 6, 28.50, 2399.70),
  (86668, 86667, 2, '3004', 'ACÉM BOVINO CONGELADO', 'KG', 40.80, 3, 20.00, 815.80),
  (86669, 86668, 1, '3002', 'CONTRAFILÉ BOVINO RESFRIADO', 'KG', 64.56, 4, 28.50, 1840.00),
  (86670, 86669, 1, '3004', 'ACÉM BOVINO CONGELADO', 'KG', 46.00, 3, 20.00, 920.00)
ON CONFLICT (id_item_nota) DO NOTHING;

-- "Documentos" on load 86671 of company 1, three authorised notes to Vale do Araguaia: 86671
-- in the customer's wallet (a duplicate), 86672 by bank slip on account 31234-5 (slips made by
-- the slip run, homologated for both kinds), 86673 paid by card (authorised, the voucher).
INSERT INTO norva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (86671, 'CARTEIRA', 'CA')
ON CONFLICT (id_especie_cobranca) DO NOTHING;
INSERT INTO norva_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito_conta, tipo_remessa)
VALUES (86671, 1, '31234', '5', NULL)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;
INSERT INTO norva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca,
  conta_corrente, digito_conta_corrente, homologado)
VALUES (86671, 86671, 1, '31234', '5', 1), (86672, 86671, 86671, '31234', '5', 1)
ON CONFLICT DO NOTHING;
-- The typed NF-e's and the manifests' notes' titles are slips of this account too: their slip
-- run names a real account and species (homologated) instead of "conta -, espécie 00000".
UPDATE norva_fin.titulo_receber SET codigo_banco = 1, sequencial_conta_corrente = 86671, id_especie_cobranca = 1
 WHERE sequencial_titulo_receber IN (86501, 86502, 86503, 87711, 87712, 87713, 87714)
   AND sequencial_conta_corrente IS NULL AND id_especie_cobranca IS NULL;
-- A slip run reaches a note's titles through its order: the typed sale and the manifests' notes
-- get orders of their own, and their titles' relations name them.
INSERT INTO norva_ven.pedido (sequencial_pedido) VALUES (86501), (87711), (87712) ON CONFLICT (sequencial_pedido) DO NOTHING;
UPDATE norva_mat.nota_saida SET sequencial_pedido = sequencial_nota_saida
 WHERE sequencial_nota_saida IN (86501, 87711, 87712) AND sequencial_pedido IS NULL;
UPDATE norva_fin.relacionamento_titulo_receber r SET sequencial_pedido = ns.sequencial_pedido
  FROM norva_mat.nota_saida ns
 WHERE ns.sequencial_nota_saida = r.sequencial_nota_saida AND r.sequencial_pedido IS NULL
   AND r.sequencial_titulo_receber IN (86501, 86502, 86503, 87711, 87712, 87713, 87714);
INSERT INTO norva_ven.romaneio (sequencial_romaneio, data_romaneio, placa, uf_placa)
VALUES (86671, localtimestamp(0), 'QTR4D18', 'GO')
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO norva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
  id_especie_cobranca)
VALUES (86671, 55171, 1, 86601, 86671, 86671), (86672, 55172, 1, 86601, 86671, 1),
       (86673, 55173, 1, 86601, 86671, 95001)
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, situacao, emitente, forma_emissao,
  tipo_documento, numero_documento, serie, especie, modelo_documento, data_emissao, entidade, razao_social,
  id_entidade_dest, nome_dest, cnpj_cpf_dest, valor_total, origem, usuario_criacao, data_criacao)
SELECT n.id, 1, '5226120348715200015955001' || LPAD(n.id::text, 9, '0') || '1' || LPAD(n.id::text, 8, '0') || '7',
       'A', 1, 1, 1, n.id, '1', 'NFE', '55', current_date, 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 1001,
       'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', n.valor, 'V', 'MSLIMA',
       date_trunc('day', localtimestamp(0)) + interval '7 hour'
  FROM (VALUES (86671, 12480.00), (86672, 8350.00), (86673, 4275.00)) n (id, valor)
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, sequencial_pedido,
  nota_saida, reentrada, codigo_empresa, valor_total)
VALUES (86671, 86671, 86671, 86671, 86671, 0, 1, 12480.00), (86672, 86672, 86671, 86672, 86672, 0, 1, 8350.00),
       (86673, 86673, 86671, 86673, 86673, 0, 1, 4275.00)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,
  data_emissao, data_vencimento, valor, codigo_banco, sequencial_conta_corrente, id_especie_cobranca)
VALUES (86671, 1, 86601, '86671-1', current_date, current_date + 28, 12480.00, 1, 86671, 86671),
       (86672, 1, 86601, '86672-1', current_date, current_date + 21, 8350.00, 1, 86671, 1)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO norva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
  sequencial_nota_saida, sequencial_pedido)
VALUES (86671, 86671, 86671, 86671), (86672, 86672, 86672, 86672)
ON CONFLICT DO NOTHING;
INSERT INTO norva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
  vigencia_autorizacao, valor, status, bandeira, codigo_autorizacao)
VALUES (86671, 86673, 'F', date_trunc('day', localtimestamp(0)) + interval '6 hour 48 minute', current_date + 7,
        4275.00, 7, 'VISA', '834201')
ON CONFLICT (id_historico_transacao_cartao) DO NOTHING;
DO $$ BEGIN
  PERFORM setval('norva_fin.sq_titulo_receber',
    greatest((SELECT max(sequencial_titulo_receber) FROM norva_fin.titulo_receber), 1)::bigint);
  PERFORM setval('norva_fin.sq_relacionamento_titulo_receber',
    greatest((SELECT max(id_relacionamento_titulo_receber) FROM norva_fin.relacionamento_titulo_receber), 1)::bigint);
  PERFORM setval('norva_fin.sq_conta_corrente',
    greatest((SELECT max(sequencial_conta_corrente) FROM norva_fin.conta_corrente), 1)::bigint);
  PERFORM setval('norva_ven.sq_historico_transacao_cartao',
    greatest((SELECT max(id_historico_transacao_cartao) FROM norva_ven.historico_transacao_cartao), 1)::bigint);
END $$;
