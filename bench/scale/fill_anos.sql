-- What years of use add over fill.sql's rows (bench/scale/database runs it once, also on a
-- database fill.sql made before it): the titles paid through bank payments and slips, more
-- customer invoices behind the titles' notes and one supplier with tens of thousands of learned
-- codes (the MT supplier 2004, whose document the import bench imports). Every key is fixed
-- and each insert skips rows already there, so a second run adds nothing.
\set ON_ERROR_STOP 1
SET client_min_messages = warning;
SET session_replication_role = replica;
SET synchronous_commit = off;
SET maintenance_work_mem = '512MB';
SET work_mem = '256MB';

-- Two paying accounts per company.
INSERT INTO norva_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia,
                                      numero_conta, digito_conta)
  SELECT 90000000 + g, 1 + (g - 1) / 2, (ARRAY[237, 341])[1 + g % 2], lpad((1000 + g)::text, 4, '0'),
         (40000 + 17 * g)::text, (g % 10)::text
    FROM generate_series(1, 10) g
  ON CONFLICT DO NOTHING;

-- Every written-off title of the bench paid by one bank movement of its company's accounts
-- on its write-off day, its paid value set; one in five (about 38,000) sent to the bank as a
-- slip (PagFor) and returned, with the slip as its payment modality.
CREATE TEMP TABLE titulo_pago AS
  SELECT t.sequencial_titulo_pagar AS chave, t.sequencial_titulo_pagar - 30000000 AS g, t.codigo_empresa,
         t.data_baixa::date AS pago, t.valor
    FROM norva_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar > 30000000 AND t.data_baixa IS NOT NULL;
INSERT INTO norva_fin.movimento_bancario (sequencial_movimento, sequencial_conta_corrente, codigo_especie_movimento,
                                          documento, situacao, data, valor)
  SELECT 80000000 + p.g, 90000000 + 2 * (p.codigo_empresa - 1) + 1 + p.g % 2,
         CASE WHEN p.g % 5 = 0 THEN 'BOL' ELSE 'TED' END, (100000 + p.g)::text, 'C', p.pago, p.valor
    FROM titulo_pago p
  ON CONFLICT DO NOTHING;
INSERT INTO norva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento,
                                        codigo_tipo_baixa, data_pagamento, valor, valor_juros, valor_multa,
                                        valor_desconto, usuario)
  SELECT 80000000 + p.g, p.chave, 80000000 + p.g, 1, p.pago, p.valor, 0, 0, 0, 'BENCH'
    FROM titulo_pago p
  ON CONFLICT DO NOTHING;
UPDATE norva_fin.titulo_pagar t SET valor_pago = p.valor, codigo_tipo_baixa = 1
  FROM titulo_pago p
 WHERE t.sequencial_titulo_pagar = p.chave AND t.valor_pago IS DISTINCT FROM p.valor;
INSERT INTO norva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
                                               modalidade_pagamento, descricao_modalidade)
  SELECT 80000000 + p.g, p.chave, p.valor, '31', 'BOLETO'
    FROM titulo_pago p WHERE p.g % 5 = 0
  ON CONFLICT DO NOTHING;
INSERT INTO norva_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, data_envio,
                                                 data_retorno, id_titulo_pagar_modalidade)
  SELECT 80000000 + p.g, p.chave, p.pago - 2, p.pago, 80000000 + p.g
    FROM titulo_pago p WHERE p.g % 5 = 0
  ON CONFLICT DO NOTHING;

-- 20,000 more customer invoices (120,000 in all), on the second notes the titles list among
-- their due dates.
INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_entrada, numero_ordem_venda,
                                      numero_referencia_frigorifico, numero_referencia_cliente)
  SELECT 50100000 + g, 10000000 + 10 * g + 5, 'OV' || (100000 + g), 'RF' || (g % 997), 'RC' || (g % 89)
    FROM generate_series(1, 20000) g
  ON CONFLICT DO NOTHING;

-- The MT supplier's years of learned codes: 40,000 of the bench's materials, their digits
-- (7000001 ...) far from the import bench's BENCH-1000001 ..., half written with a prefix.
INSERT INTO norva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor,
                                           sequencial_material_fornecedor)
  SELECT 8000001 + g % 5000, 2004, CASE WHEN g % 2 = 0 THEN 'MT-' ELSE '' END || (7000000 + g),
         nextval('norva_mat.sq_material_fornecedor')
    FROM generate_series(1, 40000) g
   WHERE NOT EXISTS (SELECT 1 FROM norva_mat.material_fornecedor m
                      WHERE m.codigo_fornecedor = 2004 AND m.codigo_material = 8000001 + g % 5000
                        AND m.codigo_material_fornecedor = CASE WHEN g % 2 = 0 THEN 'MT-' ELSE '' END || (7000000 + g));

RESET session_replication_role;

CREATE TABLE IF NOT EXISTS public.recv_bench_anos (preenchida_em timestamptz NOT NULL DEFAULT now(), fill_md5 text);
