-- The detail form's demo: materials in the companies' warehouses, the items of the demo
-- notes, the divergences of the notes with divergences (D) and warnings (V), payable titles of
-- some notes, a settled advance of a supplier, and an open receivable of a supplier that is
-- also a customer (for the compensation).

INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo) VALUES
  (3001, 'ALMOXARIFADO CENTRAL', 1, 1),
  (3002, 'ALMOXARIFADO DE EMBALAGENS', 1, 1),
  (3003, 'ALMOXARIFADO FILIAL', 2, 1)
ON CONFLICT (codigo_almoxarifado) DO NOTHING;

INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES
  (3001, 'SAL MINERAL BOVINO 30KG', 'SC'),
  (3002, 'CAIXA DE PAPELÃO 60X40', 'UN'),
  (3003, 'DETERGENTE ALCALINO CLORADO', 'LT'),
  (3004, 'BOVINO MACHO PARA ABATE', 'KG')
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO norva_mat.estoque (codigo_material, codigo_almoxarifado, codigo_empresa, ativo) VALUES
  (3001, 3001, 1, 1), (3002, 3002, 1, 1), (3003, 3001, 1, 1), (3004, 3001, 1, 1),
  (3002, 3003, 2, 1), (3003, 3003, 2, 0)
ON CONFLICT (codigo_material, codigo_almoxarifado) DO NOTHING;

-- Items: the merchandise adds up to the note's products except on the D notes.
INSERT INTO norva_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, quantidade,
   quantidade_und, quantidade_conversao, codigo_unidade_medida, valor_unitario, valor_total, valor_mercadoria,
   desconto_nota, despesas_acessorias, valor_frete, valor_icms_st, valor_icms_st_retido, quantidade_conferida)
SELECT v.* FROM (VALUES
  (3001::numeric, 2001::numeric, 3002::numeric, 3002::numeric, 4000::numeric, 4000::numeric, 4000::numeric, 'UN', 2.105::numeric, 8420.00::numeric, 8420.00::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric, NULL::numeric),
  (3002, 2002, 3004, 3001, 18000, 18000, 18000, 'KG', 9.5, 171000.00, 171000.00, 0, 0, 0, 0, 0, NULL),
  (3003, 2003, 3001, 3001, 42, 42, 42, 'SC', 30, 1260.00, 1260.00, 0, 0, 0, 0, 0, 40),
  (3004, 2004, 3004, 3001, 16100, 16100, 16100, 'KG', 9.4968, 152900.00, 152900.00, 0, 0, 0, 0, 0, NULL),
  (3005, 2008, 3004, 3001, 15800, 15800, 15800, 'KG', 9.4, 148520.00, 148520.00, 0, 0, 0, 0, 0, NULL),
  (3006, 2009, 3002, 3003, 1400, 1400, 1400, 'UN', 2.1289, 2980.40, 2980.40, 0, 0, 0, 0, 0, NULL),
  (3007, 2012, 3002, 3003, 2880, 2880, 2880, 'UN', 2.125, 6120.00, 6120.00, 0, 0, 0, 0, 0, NULL),
  (3008, 2015, 3001, 3001, 68, 68, 68, 'SC', 30.0735, 2045.00, 2045.00, 0, 0, 0, 0, 0, NULL))
  AS v (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, quantidade,
        quantidade_und, quantidade_conversao, codigo_unidade_medida, valor_unitario, valor_total, valor_mercadoria,
        desconto_nota, despesas_acessorias, valor_frete, valor_icms_st, valor_icms_st_retido, quantidade_conferida)
 WHERE EXISTS (SELECT 1 FROM norva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = v.sequencial_nota_entrada)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
-- The purchase price per unit: the purchase and stock units are the same here.
UPDATE norva_mat.item_entrada SET valor_unitario_item = valor_unitario
 WHERE sequencial_item_entrada BETWEEN 3001 AND 3008 AND valor_unitario_item IS NULL;

-- Species DUP and the titles of notes 2001, 2003, 2004 and 2012 (2001's still short).
INSERT INTO norva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, necessita_aprovacao)
VALUES (1, 'DUP', 'DUPLICATA', 0)
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
INSERT INTO norva_fin.parametros (codigo_empresa, aprova_titulo_fechamento_nota, permite_aprovacao_criador)
VALUES (1, 0, 0), (2, 0, 0)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO norva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo,
   sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento_original, data_vencimento, data_baixa,
   valor, valor_pago, multa, mora_diaria, desconto, abatimento, despesas, numero_titulo_banco, situacao_aprovacao,
   origem, sequencial_nota_entrada, usuario_criacao)
VALUES
  (3001, 1, 1, 2002, '9311/1', 1, 1, current_date - 5, current_date + 25, current_date + 25, NULL,
   4000.00, 0, 0, 0, 0, 0, 0, '.', NULL, 'M', 2001, 'MSLIMA'),
  (3002, 1, 1, 2005, '3380/1', 1, 1, current_date - 16, current_date + 14, current_date + 14, NULL,
   1260.00, 0, 0, 0, 0, 0, 0, '.', NULL, 'M', 2003, 'MSLIMA'),
  (3003, 1, 1, 2001, '48102/1', 1, 1, current_date - 12, current_date + 18, current_date + 18, NULL,
   76450.00, 0, 0, 0, 0, 0, 0, '.', 'A', 'M', 2004, 'MSLIMA'),
  (3004, 1, 1, 2001, '48102/2', 1, 1, current_date - 12, current_date + 48, current_date + 48, NULL,
   76450.00, 0, 0, 0, 0, 0, 0, '.', NULL, 'M', 2004, 'MSLIMA'),
  (3005, 2, 2, 2002, '9201/1', 1, 1, current_date - 19, current_date + 11, current_date + 11, NULL,
   6120.00, 0, 0, 0, 0, 0, 0, '.', NULL, 'M', 2012, 'MSLIMA'),
  -- a settled advance paid to supplier 2002 before its notes
  (3006, 1, 1, 2002, 'ADT-0042', 1, 1, current_date - 40, current_date - 40, current_date - 40, current_date - 40,
   1500.00, 0, 0, 0, 0, 0, 0, '.', 'A', 'A', NULL, 'MSLIMA')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
INSERT INTO norva_fin.pagamento_titulo
  (id_pagamento_titulo, sequencial_titulo_pagar, codigo_tipo_baixa, data_pagamento, valor, valor_juros, valor_multa,
   valor_desconto, usuario)
VALUES (3001, 3006, 1, current_date - 40, 1500.00, 0, 0, 0, 'MSLIMA')
ON CONFLICT (id_pagamento_titulo) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_pagamento_titulo',
  greatest((SELECT max(id_pagamento_titulo) FROM norva_fin.pagamento_titulo), 1)::bigint); END $$;
DO $$ BEGIN PERFORM setval('norva_fin.sq_titulo_pagar',
  greatest((SELECT max(sequencial_titulo_pagar) FROM norva_fin.titulo_pagar), 1)::bigint); END $$;

-- Supplier 2002 (EMBALAGENS PLANALTO) also buys from the firm: an open receivable.
INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, cgc_matriz, uf)
SELECT 3001, 1002, 'EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA', 'EMBALAGENS PLANALTO', '11209347000165',
       '11209347000165', 'GO'
 WHERE NOT EXISTS (SELECT 1 FROM norva_fin.cliente c WHERE c.id_entidade = 1002)
ON CONFLICT (codigo_cliente) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_cliente',
  greatest((SELECT max(codigo_cliente) FROM norva_fin.cliente), 1)::bigint); END $$;
INSERT INTO norva_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo, data_vencimento, valor)
SELECT 3001, 1, c.codigo_cliente, '55120/1', current_date + 10, 2300.00
  FROM norva_fin.cliente c WHERE c.id_entidade = 1002
 ORDER BY c.codigo_cliente LIMIT 1
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_titulo_receber',
  greatest((SELECT max(sequencial_titulo_receber) FROM norva_fin.titulo_receber), 1)::bigint); END $$;

-- Divergences of the D notes (obligatory) and the V notes (warnings).
INSERT INTO norva_mat.nota_entrada_divergencia
  (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, descricao, valor_a, valor_b)
SELECT v.* FROM (VALUES
  (3001::numeric, 2002::numeric, 'O', 'Total das mercadorias dos itens difere do total de produtos e serviços da nota.', 171000.00::numeric, 171300.00::numeric),
  (3002, 2002, 'A', 'Total dos títulos a pagar difere do valor total da nota.', 0, 171300.00),
  (3003, 2008, 'O', 'Total das mercadorias dos itens difere do total de produtos e serviços da nota.', 148520.00, 149800.00),
  (3004, 2011, 'O', 'Nota sem itens.', 0, 0),
  (3005, 2003, 'A', 'Quantidade conferida difere da quantidade do item (material 3001).', 40, 42),
  (3006, 2012, 'A', 'Quantidade conferida difere da quantidade do item (material 3002).', 2870, 2880))
  AS v (id, nota, tipo, descricao, valor_a, valor_b)
 WHERE EXISTS (SELECT 1 FROM norva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = v.nota)
ON CONFLICT (id_nota_entrada_divergencia) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada_divergencia',
  greatest((SELECT max(id_nota_entrada_divergencia) FROM norva_mat.nota_entrada_divergencia), 1)::bigint); END $$;

-- The gate weighed the cattle of note 2002 (its category compares the note with the gate):
-- 50 kg short, shown on its "Conferência" tab.
UPDATE norva_mat.categoria_nota_entrada SET possui_recepcao_fisica = 1
 WHERE sequencial_categoria_entrada = 2002 AND possui_recepcao_fisica IS NULL;
UPDATE norva_ven.entidade SET codigo_entidade = 2001 WHERE id_entidade = 1001 AND codigo_entidade IS NULL;
INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, id_entidade,
  numero_nota_entrada, serie, tipo_documento)
SELECT 3001, n.codigo_empresa, n.data_entrada, 1001, n.nota_entrada, n.serie, 'N'
  FROM norva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 2002
ON CONFLICT (id_recepcao_produto) DO NOTHING;
INSERT INTO norva_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto, codigo_material, peso,
  quantidade)
SELECT 3001, 3001, 3004, 17950, 0 WHERE EXISTS (SELECT 1 FROM norva_ven.recepcao_produto WHERE id_recepcao_produto = 3001)
ON CONFLICT (id_item_recepcao_material) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_ven.sq_recepcao_produto',
  greatest((SELECT max(id_recepcao_produto) FROM norva_ven.recepcao_produto), 1)::bigint); END $$;
