-- The sister module's own NF-e 89001 (the purchase of 62 steers): its authorisation, two
-- correction letters and the events the document server already reported.
UPDATE norva_nfe.nota_fiscal
   SET numero_protocolo = '152260000897311', data_autorizacao = localtimestamp(0) - interval '110 minute',
       tipo_documento = 0, valor_total = coalesce(valor_total, 284300.00),
       nome_dest = coalesce(nome_dest, (SELECT razao_social FROM norva_mat.fornecedor WHERE codigo_fornecedor = 2001))
 WHERE id_nota_fiscal = 89001 AND numero_protocolo IS NULL;
-- Its state's authority, recipient (the supplier of the steers, whose invoice addresses get
-- the letters' XML) and entry date.
UPDATE norva_nfe.nota_fiscal
   SET uf = 52, id_entidade_dest = 1001,
       cnpj_cpf_dest = (SELECT cgc FROM norva_mat.fornecedor WHERE codigo_fornecedor = 2001),
       data_saida_entrada = data_emissao
 WHERE id_nota_fiscal = 89001 AND uf IS NULL;

-- An own NF-e the authority denied: no letter can correct it.
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, situacao, emitente, forma_emissao,
  usuario_criacao, data_criacao, numero_documento, serie, especie, data_emissao, tipo_documento)
VALUES (97301, 1, '52261203487152000159550010000089121000973015', 'R', 0, 1, 'MSLIMA', localtimestamp(0) - interval '5 hour',
        8912, '1', 'NFe', current_date, 0)
ON CONFLICT (id_nota_fiscal) DO NOTHING;
UPDATE norva_nfe.nota_fiscal SET uf = 52 WHERE id_nota_fiscal = 97301 AND uf IS NULL;

-- The first letter was e-mailed to the recipient, the second not yet.
INSERT INTO norva_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, sequencial_evento, texto_correcao,
  numero_protocolo, data_registro_evento, usuario_criacao, data_criacao, data_ultimo_email, usuario_ultimo_email)
VALUES
  (97301, 89001, 1, 'Peso líquido correto: 31.620,000 kg.', '152260000897312', localtimestamp(0) - interval '90 minute',
   'MSLIMA', localtimestamp(0) - interval '90 minute', localtimestamp(0) - interval '89 minute', 'MSLIMA'),
  (97302, 89001, 2, 'Placa do veículo correta: QTR-4B17.', '152260000897313', localtimestamp(0) - interval '60 minute',
   'MSLIMA', localtimestamp(0) - interval '60 minute', NULL, NULL)
ON CONFLICT (id_nota_fiscal_cce) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_nfe.sq_nota_fiscal_cce',
  greatest((SELECT max(id_nota_fiscal_cce) FROM norva_nfe.nota_fiscal_cce), 1)::bigint); END $$;

INSERT INTO norva_nfe.nota_fiscal_eventos (id_nota_fiscal_eventos, id_nota_fiscal, handle_edoc, data_hora, tipo,
  protocolo, situacao, motivo, xml)
VALUES
  (97301, 89001, 4101, current_date, 'Autorizacao', '152260000897311', 'AUTORIZADA', 'Autorizado o uso da NF-e',
   convert_to('<procEventoNFe><retEvento><cStat>100</cStat></retEvento></procEventoNFe>', 'UTF8')),
  (97302, 89001, 4102, current_date, 'Carta de Correcao', '152260000897312', 'REGISTRADO',
   'Evento registrado e vinculado a NF-e',
   convert_to('<procEventoNFe><evento><detEvento><xCorrecao>Peso liquido correto</xCorrecao></detEvento></evento></procEventoNFe>', 'UTF8')),
  (97303, 89001, 4103, current_date, 'Carta de Correcao', '152260000897313', 'REGISTRADO',
   'Evento registrado e vinculado a NF-e', NULL)
ON CONFLICT (id_nota_fiscal_eventos) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_nfe.sq_nota_fiscal_eventos',
  greatest((SELECT max(id_nota_fiscal_eventos) FROM norva_nfe.nota_fiscal_eventos), 1)::bigint); END $$;
