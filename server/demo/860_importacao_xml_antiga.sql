-- The older screens' XML import: the NF-e the demo CT-e 3.00 carries (key ...88001) as an
-- electronic document the company holds, so that the import form's referenced documents show
-- its day, series and number beside the key it cannot find.
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, situacao, emitente, forma_emissao,
  usuario_criacao, data_criacao, especie, serie, numero_documento, data_emissao)
VALUES (86001, 1, '35261261584223000138550020000880011880019999', 'A', 0, 1, 'MSLIMA', localtimestamp(0) - interval '9 day',
  'NFe', '2', 88001, current_date - 9)
ON CONFLICT (id_nota_fiscal) DO NOTHING;

-- The import forms' column lookups over a day's rows: protective gloves, whose group names no
-- ledger account and lists two for its family and group (the other groups of family 45 name
-- one or allow them all); the safety-equipment account with two cost objects, one of them the
-- demo login's; and the outgoing notes of the packaging supplier's own client (its entity): a
-- storage remittance of sacks of salt (material 1402) issued, a sale of the same and a
-- cancelled remittance, which the shipment-note lookup leaves out.
INSERT INTO norva_mat.grupo (codigo_familia, codigo_grupo, descricao, codigo_empenho, permite_todas_contas_consumo)
VALUES (45, 86, 'EQUIPAMENTOS DE PROTEÇÃO INDIVIDUAL', NULL, 0)
ON CONFLICT (codigo_familia, codigo_grupo) DO NOTHING;
INSERT INTO norva_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo, codigo_empenho) VALUES
  (45, 86, 4501), (45, 86, 4503)
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material, utiliza_lote_validade,
  codigo_familia, codigo_grupo)
VALUES (86001, 'LUVA NITRÍLICA TAMANHO G', 'UN', 'M', 'N', 45, 86)
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO norva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, codigo_grupo_empenho,
  possui_centro_custo, possui_objeto_custo)
VALUES (86001, '86001', 'EQUIPAMENTOS DE PROTEÇÃO', 1, 4501, 1, 2)
ON CONFLICT (codigo_conta_contabil) DO NOTHING;
INSERT INTO norva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (86001, 4501), (86001, 40001)
ON CONFLICT DO NOTHING;

INSERT INTO norva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem) VALUES
  (86001, 'REMESSA PARA ARMAZENAGEM', 1), (86002, 'VENDA DE MERCADORIA', 0)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida, situacao, codigo_cliente,
  sequencial_categoria_pedido, data_saida, data_emissao, numero_nota, codigo_empresa, valor_total, especie, serie)
SELECT n.seq, n.nota, n.situacao, c.codigo_cliente, n.categoria, current_date - n.dias, localtimestamp(0) - n.dias * interval '1 day',
       n.nota, 1, n.valor, 'NFe', '1'
  FROM (VALUES (86001, 86001, 'I', 86001, 6, 1840.00), (86002, 86002, 'I', 86002, 4, 920.00),
               (86003, 86003, 'C', 86001, 2, 460.00)) AS n (seq, nota, situacao, categoria, dias, valor)
  JOIN norva_mat.fornecedor f ON f.codigo_fornecedor = 2002
  JOIN norva_fin.cliente c ON c.id_entidade = f.id_entidade
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO norva_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto, quantidade)
VALUES (86001, 86001, 1401, 80), (86002, 86002, 1401, 40), (86003, 86003, 1401, 20)
ON CONFLICT (sequencial_item_saida) DO NOTHING;

-- The demo cities' municipality codes (IBGE), which a CT-e names its transport's start and end by.
-- Goiânia's code belongs to one demo city (78002), so that a CT-e's end finds one city.
UPDATE norva_fin.cidade c
   SET codigo_municipio_ibge = coalesce(c.codigo_municipio_ibge, m.ibge), codigo = coalesce(c.codigo, m.ibge)
  FROM (VALUES (55001, 5103403), (78001, 5218805), (78002, 5208707)) AS m (cidade, ibge)
 WHERE c.codigo_cidade = m.cidade;
