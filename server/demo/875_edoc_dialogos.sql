-- The manager's dialogs: company 1's NF-e issued in EPEC contingency on the day the tax
-- authority was out (pending, denied, typed and one authorised since), and the observations of
-- an outgoing note, a CT-e and an MDF-e.
UPDATE norva_ven.entidade SET codigo_entidade = 1001 WHERE id_entidade = 1001 AND codigo_entidade IS NULL;

INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, codigo_empresa, chave_acesso, situacao, emitente,
  forma_emissao, tipo_documento, numero_documento, serie, especie, data_emissao, data_saida_entrada, entidade,
  id_entidade_dest, razao_social, valor_total, peso_bruto, origem, categoria, usuario_criacao, data_criacao)
VALUES
  (87501, 87501, 1, '52261203487152000159554010000875011000875013', 'P', 1, 4, 1, 87501, '1', 'NFE', current_date,
   current_date, 1001, 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 86340.20, 4210.500, 'F', 86002,
   'MSLIMA', localtimestamp(0)),
  (87502, 87502, 1, '52261203487152000159554010000875021000875028', 'R', 1, 4, 1, 87502, '1', 'NFE', current_date,
   current_date, 1001, 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 12975.00, 612.000, 'F', 86002,
   'MSLIMA', localtimestamp(0)),
  (87503, 87503, 1, NULL, 'D', 1, 4, 1, 87503, '1', 'NFE', current_date, current_date, 1001, 1001,
   'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 4380.45, 198.300, 'F', 86002, 'RCOSTA', localtimestamp(0)),
  (87504, 87504, 1, '52261203487152000159554010000875041000875044', 'A', 1, 4, 1, 87504, '1', 'NFE', current_date,
   current_date, 1001, 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 231004.90, 10880.000, 'F', 86002,
   'MSLIMA', localtimestamp(0)),
  (87505, 87505, 1, NULL, 'D', 1, 1, 1, 87505, '1', 'NFE', current_date, current_date, 1001, 1001,
   'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 9120.00, 402.000, 'F', 86002, 'RCOSTA', localtimestamp(0))
ON CONFLICT (id_nota_fiscal) DO NOTHING;

INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, reentrada, codigo_empresa, valor_total,
  observacoes_corpo)
VALUES
  (87501, 87501, 0, 1, 86340.20, NULL),
  (87502, 87502, 0, 1, 12975.00, NULL),
  (87505, 87505, 0, 1, 9120.00, E'Mercadoria refrigerada: manter entre 0 °C e 4 °C.\r\nEntrega no CD de Goiânia até 18h.\r\n')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO norva_fis.cte (id_cte, codigo_empresa, numero_cte, serie, especie, situacao, fechado, forma_emissao,
  id_categoria_cte, valor_prestacao_servico_total, data_emissao, observacoes_gerais)
VALUES (87501, 1, 5502, '1', 'CTe', 'D', 1, 1, 87001, 2180.00, localtimestamp(0), E'Frete CIF. Carga lacrada na origem.\r\n')
ON CONFLICT (id_cte) DO NOTHING;
INSERT INTO norva_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao_mdfe, situacao_fechamento, forma_emissao,
  total_valor_mercadoria_transp, total_quantidade_doc, informacao_complementar)
VALUES (87501, 1, 302, '1', 'D', 'A', 1, 9120.00, 1, E'Lacres 1020 a 1024.\r\n')
ON CONFLICT (id_mdfe) DO NOTHING;
