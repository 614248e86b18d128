-- The older detail form's freight and import demo: the carrier's vehicle, two cities, a CT-e freight note
-- whose freight is apportioned over two purchase notes of the same entry day, and a gate
-- reception of the supplier still free for a note.

UPDATE norva_ven.transportadora SET placa_veiculo = 'QTA4B21', uf_placa = 'GO'
 WHERE sequencial_transportadora = 2001 AND placa_veiculo IS NULL;

INSERT INTO norva_fin.cidade (codigo_cidade, nome, uf) VALUES
  (78001, 'RIO VERDE', 'GO'), (78002, 'GOIÂNIA', 'GO')
ON CONFLICT (codigo_cidade) DO NOTHING;

INSERT INTO norva_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie,
   sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos, valor_total, descontos,
   despesas_acessorias, frete, valor_ipi, substituicao_icms, valor_servico, senha, origem, conferida, codigo_indice,
   sequencial_transportadora, placa_veiculo, uf_placa, id_modalidade_transporte, origem_frete, destino_frete,
   tipo_frete, id_modelo_documento_efd, data_criacao, usuario)
VALUES
  (78001, 1, 2002, 3315, '1', 'CTe', 2002, 'A', (current_date - 6)::timestamp, (current_date - 6)::timestamp,
   640.00, 640.00, 0, 0, 0, 0, 0, 0, 78001, 'M', 'N', 1, 2001, 'QTA4B21', 'GO', 74001, 78001, 78002, 'F',
   2002, localtimestamp(0), 'DEMO')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada',
  greatest((SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada), 1)::bigint);
  PERFORM setval('norva_mat.sq_senha_nota', greatest((SELECT max(senha) FROM norva_mat.nota_entrada), 1)::bigint); END $$;

INSERT INTO norva_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete, sequencial_nota_entrada)
VALUES (78001, 78001, 74002)
ON CONFLICT (sequencial_frete_nota_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_frete_nota_entrada',
  greatest((SELECT max(sequencial_frete_nota_entrada) FROM norva_mat.frete_nota_entrada), 1)::bigint); END $$;

INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, placa_veiculo,
  id_entidade, numero_romaneio, numero_nota_entrada, serie)
SELECT 78001, 1, localtimestamp(0) - interval '2 hours', 'QTA4B21', f.id_entidade, 5512, 9470, '2'
  FROM norva_mat.fornecedor f WHERE f.codigo_fornecedor = 2002
ON CONFLICT (id_recepcao_produto) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_ven.sq_recepcao_produto',
  greatest((SELECT max(id_recepcao_produto) FROM norva_ven.recepcao_produto), 1)::bigint); END $$;

-- Two export invoices of a sales order, and the API-imported note's expenses split over them.
INSERT INTO norva_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao) VALUES
  (78001, 1, 'EXPORTAÇÃO DE CORTES BOVINOS - HONG KONG')
ON CONFLICT (id_ordem_venda) DO NOTHING;
INSERT INTO norva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES
  (78001, 'INV-78001/26', 78001), (78002, 'INV-78002/26', 78001)
ON CONFLICT (id_invoice) DO NOTHING;
INSERT INTO norva_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice, valor) VALUES
  (78001, 74001, 78001, 1200.00), (78002, 74001, 78002, 800.00)
ON CONFLICT (id_nota_entrada_invoice) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada_invoice',
  greatest((SELECT max(id_nota_entrada_invoice) FROM norva_mat.nota_entrada_invoice), 1)::bigint); END $$;
