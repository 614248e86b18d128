-- The older screens' XML import: the NF-e the demo CT-e 3.00 carries (key ...88001) as an
-- electronic document the company holds, so that the import form's referenced documents show
-- its day, series and number beside the key it cannot find.
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, situacao, emitente, forma_emissao,
  usuario_criacao, data_criacao, especie, serie, numero_documento, data_emissao)
VALUES (86001, 1, '35261261584223000138550020000880011880019999', 'A', 0, 1, 'MSLIMA', localtimestamp(0) - interval '9 day',
  'NFe', '2', 88001, current_date - 9)
ON CONFLICT (id_nota_fiscal) DO NOTHING;
