-- The older goods-receipt screens' demo: transport modes, a fixed-asset category and one the
-- purchasing board alone may use, a receipt stamp, a gate reception, and notes beside the
-- unified list's: one imported through the API, one with a delivered purchase order, a
-- complement chain (a complement of a complement), one with the stamp and one received at
-- the gate. Dates follow the day the demo is loaded, so the list's default window shows them.

-- Both generations of the goods-receipt screens open (only 0 closes the unified one, only 1
-- the older one).
UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 2;

INSERT INTO norva_mat.modalidade_transporte (id_modalidade_transporte, codigo, descricao, utiliza_placa) VALUES
  (74001, 1, 'RODOVIÁRIO', 1), (74002, 2, 'FERROVIÁRIO', 0), (74003, 3, 'AQUAVIÁRIO', 0), (74004, 4, 'AÉREO', 0)
ON CONFLICT (id_modalidade_transporte) DO NOTHING;

UPDATE norva_fis.modelo_documento_efd SET eletronico = 1, serie_padrao = '1', especie_padrao = 'NFe'
 WHERE codigo = '55' AND eletronico IS NULL;
UPDATE norva_fis.modelo_documento_efd SET eletronico = 1, serie_padrao = '1', especie_padrao = 'CTe'
 WHERE codigo = '57' AND eletronico IS NULL;
UPDATE norva_fis.modelo_documento_efd SET eletronico = 0, especie_padrao = 'NF'
 WHERE codigo = '01' AND eletronico IS NULL;
UPDATE norva_mat.estado SET codigo_orgao_sefaz = 52 WHERE uf = 'GO' AND codigo_orgao_sefaz IS NULL;
UPDATE norva_mat.estado SET codigo_orgao_sefaz = 51 WHERE uf = 'MT' AND codigo_orgao_sefaz IS NULL;

INSERT INTO norva_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, ativa, utiliza_permissao_usuario, obrigatorio_titulo_pagar, livro_fiscal,
   contabilizar, devolucao, frete, imprime_nota_devolucao, credito_ciap, id_modelo_documento_efd)
VALUES
  (74001, 'AQUISIÇÃO DE ATIVO IMOBILIZADO (CRÉDITO CIAP)', 1, 0, 1, 1, 1, 0, 0, 0, 1, 2001),
  (74002, 'COMPRAS DA DIRETORIA', 1, 1, 1, 1, 1, 0, 0, 0, 0, 2001)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;
INSERT INTO norva_mat.categoria_entrada_usuario (sequencial_categoria_entrada, username) VALUES (74002, 'MSLIMA')
ON CONFLICT DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_categoria_nota_entrada',
  greatest((SELECT max(sequencial_categoria_entrada) FROM norva_mat.categoria_nota_entrada), 1)::bigint); END $$;

INSERT INTO norva_fis.controle_timbrado (id_controle_timbrado, id_entidade, numero_timbrado, data_validade) VALUES
  (74001, 1005, '14802233', (current_date + 300)::timestamp)
ON CONFLICT (id_controle_timbrado) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fis.sq_controle_timbrado',
  greatest((SELECT max(id_controle_timbrado) FROM norva_fis.controle_timbrado), 1)::bigint); END $$;

INSERT INTO norva_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie,
   sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos, valor_total, descontos,
   despesas_acessorias, frete, valor_ipi, substituicao_icms, valor_servico, senha, origem, conferida, codigo_indice,
   importada, importacao_zentrova_api, chave_acesso_nfe, nota_complemento, serie_complemento, id_controle_timbrado,
   id_recepcao_produto, id_modalidade_transporte, id_modelo_documento_efd, tipo_frete, data_criacao, usuario)
VALUES
  (74001, 1, 2001, 48233, '1', 'NFe', 2002, 'A', (current_date - 2)::timestamp, (current_date - 1)::timestamp, 97450.00, 97450.00, 0, 0, 0, 0, 0, 0, 74001, 'M', 'N', 1, 1, 1, '52261207621438000136550010000482331104823313', NULL, NULL, NULL, NULL, 74001, 2001, 'C', localtimestamp(0) - interval '1 day', 'MSLIMA'),
  (74002, 1, 2002, 9402, '2', 'NFe', 2002, 'A', (current_date - 6)::timestamp, (current_date - 6)::timestamp, 4180.00, 4180.00, 0, 0, 0, 0, 0, 0, 74002, 'M', 'N', 1, 0, 0, NULL, NULL, NULL, NULL, NULL, 74001, 2001, 'C', localtimestamp(0) - interval '6 day', 'MSLIMA'),
  (74003, 1, 2002, 9410, '2', 'NFe', 2001, 'F', (current_date - 7)::timestamp, (current_date - 7)::timestamp, 86.00, 86.00, 0, 0, 0, 0, 0, 0, 74003, 'M', 'N', 1, 0, 0, NULL, 9402, '2', NULL, NULL, 74001, 2001, 'C', localtimestamp(0) - interval '7 day', 'MSLIMA'),
  (74004, 1, 2002, 9415, '2', 'NFe', 2001, 'A', (current_date - 3)::timestamp, (current_date - 3)::timestamp, 12.40, 12.40, 0, 0, 0, 0, 0, 0, 74004, 'M', 'N', 1, 0, 0, NULL, 9410, '2', NULL, NULL, 74001, 2001, 'C', localtimestamp(0) - interval '3 day', 'MSLIMA'),
  (74005, 2, 2005, 3410, '1', 'NF', 74001, 'A', (current_date - 4)::timestamp, (current_date - 4)::timestamp, 38900.00, 38900.00, 0, 0, 0, 0, 0, 0, 74005, 'M', 'N', 1, 0, 0, NULL, NULL, NULL, 74001, NULL, 74001, 2003, 'C', localtimestamp(0) - interval '4 day', 'MSLIMA'),
  (74006, 2, 2004, 120560, '1', 'NFe', 74002, 'D', (current_date - 1)::timestamp, current_date::timestamp, 5120.00, 5120.00, 0, 0, 0, 0, 0, 0, 74006, 'M', 'N', 1, 0, 0, NULL, NULL, NULL, NULL, 74001, 74001, 2001, 'C', localtimestamp(0), 'MSLIMA')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada',
  greatest((SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada), 1)::bigint);
  PERFORM setval('norva_mat.sq_senha_nota', greatest((SELECT max(senha) FROM norva_mat.nota_entrada), 1)::bigint); END $$;

INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, placa_veiculo,
  sequencial_nota_entrada)
VALUES (74001, 2, localtimestamp(0) - interval '1 day', 'QTA4B21', 74006)
ON CONFLICT (id_recepcao_produto) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_ven.sq_recepcao_produto',
  greatest((SELECT max(id_recepcao_produto) FROM norva_ven.recepcao_produto), 1)::bigint); END $$;

-- The purchase order the second note delivered: that note cannot be deleted.
INSERT INTO norva_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra, ano_ordem_compra)
VALUES (74002, 1188, extract(year FROM current_date))
ON CONFLICT DO NOTHING;
