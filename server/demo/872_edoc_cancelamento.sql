-- The cancellation of a load's notes: load 86101 of company 1 with three approved orders
-- shipped with the bar-code reader (86101 plain products with six boxes, 86102 a churrasco
-- kit made of its cuts, 86103 a free destination without boxes), the two authorised notes of
-- the first two orders, the closed physical reception of the second one's returned goods, an
-- order that lives only in the master database (86104, reached through the link MASTER), and
-- company 1's cancellation flags.
UPDATE norva_ven.parametros SET exige_recepcao_cancelamento = 1, realiza_recepcao_auto = 0
 WHERE codigo_empresa = 1 AND exige_recepcao_cancelamento IS NULL;
UPDATE norva_ven.entidade SET fantasia = 'VALE DO ARAGUAIA' WHERE id_entidade = 1001 AND fantasia IS NULL;

INSERT INTO norva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_consistencia_entrada)
VALUES (86101, 'VENDA COM CONSISTÊNCIA DE ENTRADA', 1)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;
INSERT INTO norva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa, uf_placa, expedido)
VALUES (86101, 1, localtimestamp(0), 'QRT4F21', 'GO', 0)
ON CONFLICT (sequencial_romaneio) DO NOTHING;

INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, codigo_unidade_medida,
  romaneio_composicao)
VALUES
  (86101, '86101', 86101, 'PICANHA BOVINA RESFRIADA VÁCUO', 'KG', 0),
  (86102, '86102', 86102, 'ALCATRA BOVINA RESFRIADA VÁCUO', 'KG', 0),
  (86103, '86103', 86103, 'KIT CHURRASCO BOVINO', 'KG', 1),
  (86104, '86104', 86104, 'FRALDINHA BOVINA RESFRIADA', 'KG', 0)
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO norva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_item, quantidade, principal)
VALUES (86101, 86103, 86101, 1, 1), (86102, 86103, 86102, 1, 0)
ON CONFLICT (id_composicao) DO NOTHING;

INSERT INTO norva_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, codigo_empresa, situacao, data_emissao,
  sequencial_romaneio, sequencial_categoria_pedido)
VALUES
  (86101, 86101, 2001, 1, 'A', localtimestamp(0) - interval '1 day', 86101, 86101),
  (86102, 86102, 2001, 1, 'A', localtimestamp(0) - interval '1 day', 86101, 86101),
  (86103, 86103, 2001, 1, 'A', localtimestamp(0), 86101, 86101)
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
  quantidade_expedida, peso_expedido, expedido, modo_embarque)
VALUES
  (86101, 86101, 86101, 4, 4, 98.70, 1, 'L'),
  (86102, 86101, 86102, 2, 2, 39.60, 1, 'L'),
  (86103, 86102, 86103, 2, 2, 46.10, 1, 'L'),
  (86104, 86103, 86101, 4, 0, 0, 0, 'L'),
  (86105, 86103, 86102, 2, 0, 0, 0, 'L')
ON CONFLICT (sequencial_item_pedido) DO NOTHING;
INSERT INTO norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_caixa,
  peso, quantidade, id_lote, data_producao, data_movimentacao, liberado, usuario_criacao)
VALUES
  (86101, 86101, 86101, '000861010001', 24.50, 1, 86101, current_date - 3, localtimestamp(0), 1, 'EXPEDICAO'),
  (86102, 86101, 86101, '000861010002', 23.80, 1, 86101, current_date - 3, localtimestamp(0), 1, 'EXPEDICAO'),
  (86103, 86101, 86101, '000861010003', 25.10, 1, 86101, current_date - 3, localtimestamp(0), 1, 'EXPEDICAO'),
  (86104, 86101, 86101, '000861010004', 25.30, 1, 86101, current_date - 3, localtimestamp(0), 1, 'EXPEDICAO'),
  (86105, 86102, 86102, '000861020001', 19.90, 1, 86102, current_date - 2, localtimestamp(0), 1, 'EXPEDICAO'),
  (86106, 86102, 86102, '000861020002', 19.70, 1, 86102, current_date - 2, localtimestamp(0), 1, 'EXPEDICAO'),
  (86107, 86103, 86101, '000861010005', 23.20, 1, 86101, current_date - 3, localtimestamp(0), 1, 'EXPEDICAO'),
  (86108, 86103, 86102, '000861020003', 22.90, 1, 86102, current_date - 2, localtimestamp(0), 1, 'EXPEDICAO')
ON CONFLICT (id_item_pedido_lote) DO NOTHING;
INSERT INTO norva_pcp.lote_entrada (id_lote_entrada, sequencial_produto, numero_caixa, codigo_sif)
SELECT 86100 + n, CASE WHEN n <= 4 OR n = 7 THEN 86101 ELSE 86102 END,
       (ARRAY['000861010001', '000861010002', '000861010003', '000861010004', '000861020001', '000861020002',
              '000861010005', '000861020003'])[n], '4507'
  FROM generate_series(1, 8) n
ON CONFLICT (id_lote_entrada) DO NOTHING;
INSERT INTO norva_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, id_item_pedido_lote, sequencial_pedido,
  sequencial_item_pedido, codigo_empresa_origem)
VALUES (86101, 86101, 86101, 86101, 1), (86102, 86102, 86101, 86101, 1)
ON CONFLICT (id_consistencia_item_recepcao) DO NOTHING;

-- The two notes of the load, authorised.
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, codigo_empresa, chave_acesso, situacao, emitente,
  forma_emissao, tipo_documento, numero_documento, serie, especie, data_emissao, data_saida_entrada, entidade,
  id_entidade_dest, razao_social, valor_total, peso_bruto, origem, usuario_criacao, data_criacao)
VALUES
  (86101, 86101, 1, '52261203487152000159550010000861011000861016', 'A', 1, 1, 1, 86101, '1', 'NFE', current_date,
   current_date, 1001, 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 6890.40, 145.300, 'F', 'MSLIMA', localtimestamp(0)),
  (86102, 86102, 1, '52261203487152000159550010000861021000861021', 'A', 1, 1, 1, 86102, '1', 'NFE', current_date,
   current_date, 1001, 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 2305.00, 48.100, 'F', 'MSLIMA',
   localtimestamp(0) + interval '1 minute')
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_pedido, sequencial_romaneio,
  reentrada, codigo_empresa, valor_total, observacoes_corpo)
VALUES
  (86101, 86101, 86101, 86101, 0, 1, 6890.40, E'Carga paletizada, 6 caixas.\r\n'),
  (86102, 86102, 86102, 86101, 0, 1, 2305.00, NULL)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
-- The goods of note 86102 came back: its physical reception, closed.
INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao,
  data_encerramento, sequencial_nota_saida)
VALUES (86101, 1, 'N', localtimestamp(0) - interval '2 hours', localtimestamp(0) - interval '1 hour', 86102)
ON CONFLICT (id_recepcao_produto) DO NOTHING;
INSERT INTO norva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, peso,
  quantidade)
VALUES (86101, 86101, 86103, 46.10, 2)
ON CONFLICT (id_item_recepcao_produto) DO NOTHING;

-- The master database: an order of another branch, with two boxes of picanha.
INSERT INTO master_norva_fin.cliente (codigo_cliente, razao_social) VALUES (2001, 'JOSÉ CARLOS PEREIRA DA SILVA')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO master_norva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, romaneio_composicao)
VALUES (86101, '86101', 'PICANHA BOVINA RESFRIADA VÁCUO', 86101, 0), (86102, '86102', 'ALCATRA BOVINA RESFRIADA VÁCUO', 86102, 0)
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO master_norva_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, codigo_empresa, situacao,
  data_emissao)
VALUES (86104, 86104, 2001, 1, 'A', localtimestamp(0))
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO master_norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
  quantidade_expedida, peso_expedido, expedido, modo_embarque)
VALUES (86106, 86104, 86101, 2, 2, 49.30, 1, 'L'), (86107, 86104, 86102, 2, 0, 0, 0, 'L')
ON CONFLICT (sequencial_item_pedido) DO NOTHING;
INSERT INTO master_norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
  numero_caixa, peso, quantidade, data_producao, liberado)
VALUES (86111, 86106, 86101, '000861040001', 24.60, 1, current_date - 1, 1),
       (86112, 86106, 86101, '000861040002', 24.70, 1, current_date - 1, 1)
ON CONFLICT (id_item_pedido_lote) DO NOTHING;

DO $$ BEGIN PERFORM setval('norva_ven.sq_item_pedido_lote',
  greatest((SELECT max(id_item_pedido_lote) FROM norva_ven.item_pedido_lote), 1)::bigint); END $$;
