-- The bench database of a million notes, filled once over the demo rows (bench/scale/database
-- runs it): 5 companies, 3,000 suppliers, 500 customers, 5,000 materials, 1,000,000 notes
-- entered over the 5 years up to the day of the fill, 2,000,000 items, 200,000 payable titles,
-- 300,000 learned supplier codes, 20,000 transfers, 10,000 customer returns, 100,000
-- received NF-e and 100,000 emitted NF-e in 5,000 loads. Every row is a copy of a demo row of
-- the same table with its keys, partners, dates, situations and values drawn anew, so each
-- column the screens read holds a believable value. Generated keys start far above the demo's
-- and the application's sequences: a note the import adds never meets one of them.
\set ON_ERROR_STOP 1
SET client_min_messages = warning;
-- No foreign-key checks or row triggers while filling (the rows reference rows that exist).
SET session_replication_role = replica;
SET synchronous_commit = off;
SET maintenance_work_mem = '512MB';
SET work_mem = '256MB';

-- Inserts into TABLE the rows of FROM_ (whose template row is aliased t), each column taken
-- from t unless OVERRIDES (column -> SQL expression) says otherwise.
CREATE FUNCTION pg_temp.copia(tabela regclass, from_ text, overrides jsonb) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  cols text;
  exprs text;
BEGIN
  SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum),
         string_agg(coalesce(overrides->>a.attname::text, 't.' || quote_ident(a.attname)), ', ' ORDER BY a.attnum)
    INTO cols, exprs
    FROM pg_attribute a
   WHERE a.attrelid = tabela AND a.attnum > 0 AND NOT a.attisdropped AND a.attgenerated = '';
  -- Rows the demo already holds under the same key (companies 3 to 5) stay the demo's.
  EXECUTE format('INSERT INTO %s (%s) SELECT %s FROM %s ON CONFLICT DO NOTHING', tabela, cols, exprs, from_);
END
$$;

-- A number in [0, n) drawn with a skew: a few partners and materials take most of the rows.
CREATE FUNCTION pg_temp.inclinado(n integer) RETURNS integer LANGUAGE sql VOLATILE AS
$$ SELECT floor(n * power(random(), 2.5))::integer $$;

-- Companies 3 to 5: branches in other states.
SELECT pg_temp.copia('norva_fis.empresa',
  'norva_fis.empresa t, generate_series(3, 5) g WHERE t.codigo_empresa = 2',
  jsonb_build_object('codigo_empresa', 'g',
                     'razao_social', $$'FILIAL ' || (ARRAY['CUIABÁ', 'PRESIDENTE PRUDENTE', 'PARANAGUÁ'])[g - 2]$$,
                     'uf', $$(ARRAY['MT', 'SP', 'PR'])[g - 2]$$,
                     'cgc', $$'03.487.152/000' || g || '-00'$$));

-- Suppliers 100001 to 103000 in the states a meat packer buys from.
SELECT pg_temp.copia('norva_mat.fornecedor',
  '(SELECT g, row_number() OVER () - 1 AS k FROM generate_series(100001, 103000) g) x
     JOIN (SELECT row_number() OVER (ORDER BY codigo_fornecedor) - 1 AS k, f.* FROM norva_mat.fornecedor f) t
       ON t.k = x.k % (SELECT count(*) FROM norva_mat.fornecedor)',
  jsonb_build_object('codigo_fornecedor', 'x.g',
                     'razao_social', $$'FORNECEDOR ' || x.g$$,
                     'cgc', $$lpad(x.g::text, 8, '0') || '000100'$$,
                     'cgc_matriz', $$lpad(x.g::text, 8, '0') || '000100'$$,
                     'uf', $$(ARRAY['GO','GO','GO','GO','MT','MT','MT','MS','MS','SP','SP','SP','PR','MG','MG','BA',
                                    'TO','PA','RO','SC','RS','RJ'])[1 + floor(random() * 22)::int]$$));

-- Customers 200001 to 200500 (returns).
SELECT pg_temp.copia('norva_fin.cliente',
  '(SELECT g, row_number() OVER () - 1 AS k FROM generate_series(200001, 200500) g) x
     JOIN (SELECT row_number() OVER (ORDER BY codigo_cliente) - 1 AS k, c.* FROM norva_fin.cliente c) t
       ON t.k = x.k % (SELECT count(*) FROM norva_fin.cliente)',
  jsonb_build_object('codigo_cliente', 'x.g', 'razao_social', $$'CLIENTE ' || x.g$$));

-- Materials 8000001 to 8005000.
SELECT pg_temp.copia('norva_mat.material',
  '(SELECT g, row_number() OVER () - 1 AS k FROM generate_series(8000001, 8005000) g) x
     JOIN (SELECT row_number() OVER (ORDER BY codigo_material) - 1 AS k, m.* FROM norva_mat.material m
            WHERE m.codigo_material < 6310001) t
       ON t.k = x.k % (SELECT count(*) FROM norva_mat.material WHERE codigo_material < 6310001)',
  jsonb_build_object('codigo_material', 'x.g', 'nome', $$'MATERIAL ' || x.g$$));

-- Notes 10000001 to 11000000, keys growing with the entry date. The last 60 days hold the
-- open and pending notes; older ones are mostly closed. Every 50th is a customer return.
CREATE TEMP TABLE nota_modelo AS
  SELECT row_number() OVER (ORDER BY sequencial_nota_entrada) - 1 AS k, sequencial_nota_entrada AS chave
    FROM norva_mat.nota_entrada
   WHERE origem = 'M' AND codigo_fornecedor IS NOT NULL AND sequencial_categoria_entrada IS NOT NULL;
CREATE TEMP TABLE nota_devolucao AS
  SELECT min(sequencial_nota_entrada) AS chave FROM norva_mat.nota_entrada
   WHERE codigo_cliente IS NOT NULL AND sequencial_categoria_entrada IS NOT NULL;
CREATE TEMP TABLE nota_sorteio AS
  SELECT g, random() AS r_situacao, random() AS r_origem, random() AS r_valor,
         current_date - 1826 + floor((g - 1) * 1826.0 / 1000000)::integer AS entrada,
         CASE WHEN random() < 0.45 THEN 1 WHEN random() < 0.45 THEN 2 WHEN random() < 0.5 THEN 3
              WHEN random() < 0.6 THEN 4 ELSE 5 END AS empresa,
         100001 + pg_temp.inclinado(3000) AS fornecedor
    FROM generate_series(1, 1000000) g;
-- The note's list columns (supplier or customer, category, model, situation) are read from
-- the rows it refers to by its trigger, kept firing here while the others stay off.
ALTER TABLE norva_mat.nota_entrada ENABLE ALWAYS TRIGGER nota_entrada_lista;
SELECT pg_temp.copia('norva_mat.nota_entrada',
  'nota_sorteio x JOIN nota_modelo m ON m.k = x.g % (SELECT count(*) FROM nota_modelo)
   CROSS JOIN nota_devolucao d
   JOIN norva_mat.nota_entrada t ON t.sequencial_nota_entrada = CASE WHEN x.g % 50 = 0 THEN d.chave ELSE m.chave END',
  jsonb_build_object(
    'sequencial_nota_entrada', '10000000 + x.g',
    'codigo_empresa', 'x.empresa',
    'codigo_fornecedor', 'CASE WHEN x.g % 50 = 0 THEN NULL ELSE x.fornecedor END',
    'codigo_cliente', 'CASE WHEN x.g % 50 = 0 THEN 200001 + x.g % 500 END',
    'nota_entrada', '1 + (x.g::bigint * 7919) % 999983',
    'serie', $$'1'$$,
    'data_entrada', 'x.entrada',
    'data_livro', 'x.entrada',
    'data_emissao', 'x.entrada - (x.g % 4)',
    'situacao', $$CASE WHEN x.entrada > current_date - 60 THEN
                         CASE WHEN x.r_situacao < 0.30 THEN 'A' WHEN x.r_situacao < 0.40 THEN 'D'
                              WHEN x.r_situacao < 0.45 THEN 'V' WHEN x.r_situacao < 0.47 THEN 'C'
                              WHEN x.r_situacao < 0.48 THEN 'R' ELSE 'F' END
                       ELSE CASE WHEN x.r_situacao < 0.05 THEN 'C' WHEN x.r_situacao < 0.06 THEN 'R'
                                 WHEN x.r_situacao < 0.07 THEN 'D' ELSE 'F' END END$$,
    'origem', $$CASE WHEN x.g % 50 = 0 THEN 'D' WHEN x.r_origem < 0.05 THEN 'A' WHEN x.r_origem < 0.06 THEN 'R'
                     ELSE 'M' END$$,
    'chave_acesso_nfe', $$'52' || lpad(x.g::text, 42, '0')$$,
    'id_nota_fiscal', 'NULL',
    'data_baixa_divergencia', 'NULL',
    'sequencial_titulo_pagar', 'CASE WHEN x.g % 10 = 0 THEN 30000000 + x.g / 5 END',
    'valor_total', 'round((50 + power(x.r_valor, 3) * 250000)::numeric, 2)',
    'total_produtos', 'round((50 + power(x.r_valor, 3) * 250000)::numeric, 2)'));
ALTER TABLE norva_mat.nota_entrada ENABLE TRIGGER nota_entrada_lista;

-- The demo NF-e's number stays the demo's: the import bench finds its note by it.
UPDATE norva_mat.nota_entrada SET nota_entrada = 123457
 WHERE nota_entrada = 123456 AND sequencial_nota_entrada > 10000000;

-- Items 20000001 to 22000000: every 5th note has 6, the others 1.
CREATE TEMP TABLE item_modelo AS
  SELECT row_number() OVER (ORDER BY sequencial_item_entrada) - 1 AS k, i.*
    FROM norva_mat.item_entrada i WHERE i.sequencial_nota_entrada < 10000000;
SELECT pg_temp.copia('norva_mat.item_entrada',
  '(SELECT g, s, 10 * ((g - 1) / 5) + (g - 1) % 5 + s AS n, random() AS r
      FROM generate_series(1, 1000000) g, generate_series(1, CASE WHEN g % 5 = 0 THEN 6 ELSE 1 END) s) x
   JOIN item_modelo t ON t.k = x.n % (SELECT count(*) FROM item_modelo)',
  jsonb_build_object(
    'sequencial_item_entrada', '20000000 + x.n',
    'sequencial_nota_entrada', '10000000 + x.g',
    'codigo_material', '8000001 + pg_temp.inclinado(5000)',
    'codigo_bem_inicial', 'NULL',
    'quantidade', 'round((1 + x.r * 500)::numeric, 3)',
    'valor_total', 'round((10 + power(x.r, 3) * 50000)::numeric, 2)'));

-- Titles 30000001 to 30200000, one for every 5th note, due 30 days after entry; paid
-- unless due in the last weeks. Every second one is the title its note carries.
SELECT pg_temp.copia('norva_fin.titulo_pagar',
  '(SELECT n.sequencial_nota_entrada - 10000000 AS g, n.* FROM norva_mat.nota_entrada n
     WHERE n.sequencial_nota_entrada > 10000000 AND n.sequencial_nota_entrada % 5 = 0) x
   JOIN (SELECT row_number() OVER (ORDER BY sequencial_titulo_pagar) - 1 AS k, tp.* FROM norva_fin.titulo_pagar tp) t
     ON t.k = (x.g / 5) % (SELECT count(*) FROM norva_fin.titulo_pagar)',
  jsonb_build_object(
    'sequencial_titulo_pagar', '30000000 + x.g / 5',
    'sequencial_nota_entrada', 'x.sequencial_nota_entrada',
    'codigo_empresa', 'x.codigo_empresa',
    'codigo_fornecedor', 'coalesce(x.codigo_fornecedor, 100001 + x.g % 3000)',
    'valor', 'x.valor_total',
    'data_vencimento', $$x.data_entrada + interval '30 days'$$,
    'data_baixa', $$CASE WHEN x.data_entrada < current_date - 50 AND x.situacao <> 'A' THEN x.data_entrada + interval '30 days' END$$));

-- A few years of learned supplier codes: 300,000 codes of the bench's suppliers for its
-- materials, each with the key the import updates it by.
SELECT pg_temp.copia('norva_mat.material_fornecedor',
  '(SELECT g FROM generate_series(1, 300000) g) x
   CROSS JOIN (SELECT mf.* FROM norva_mat.material_fornecedor mf LIMIT 1) t',
  jsonb_build_object(
    'codigo_material', '8000001 + x.g % 5000',
    'codigo_fornecedor', '100001 + (x.g / 5000 + 7 * x.g) % 3000',
    'codigo_material_fornecedor', $$'B' || x.g$$,
    'sequencial_material_fornecedor', $$nextval('norva_mat.sq_material_fornecedor')$$));

-- The customers' invoices behind the titles (sale orders and references): one for every
-- second title's note, and every tenth title listing a second note among its due dates.
INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_entrada, numero_ordem_venda,
                                      numero_referencia_frigorifico, numero_referencia_cliente)
  SELECT 50000000 + g, 10000000 + 10 * g, 'OV' || g, 'RF' || (g % 997), 'RC' || (g % 89)
    FROM generate_series(1, 100000) g;
INSERT INTO norva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar)
  SELECT 10000000 + 10 * g + 5, 30000000 + 10 * g FROM generate_series(1, 20000) g
  ON CONFLICT DO NOTHING;

-- Transfers on every 50th note (offset from the returns), customer returns on every 100th.
INSERT INTO norva_mat.entrada_transferencia (id_entrada_transferencia, sequencial_nota_entrada)
  SELECT 40000000 + g, 10000000 + 50 * g - 25 FROM generate_series(1, 20000) g;
INSERT INTO norva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada)
  SELECT 40000000 + g, 10000000 + 100 * g - 37 FROM generate_series(1, 10000) g;

-- Received supplier documents: the summary of every tenth note's NF-e as the document server
-- delivered it (nine in ten with their XML), and the receipt acknowledged on every second one.
INSERT INTO norva_fis.mde_xmlnfe (chave, cnpj_destinatario, cnpj_emitente, nome_emitente, data_emissao, valor,
                                  situacao_sefaz, arquivo_xml)
  SELECT n.chave_acesso_nfe, norva.so_numero(e.cgc), norva.so_numero(f.cgc), f.razao_social, n.data_emissao,
         n.valor_total, CASE WHEN n.situacao = 'C' THEN '3' ELSE '1' END,
         CASE WHEN n.sequencial_nota_entrada % 100 <> 3 THEN '<nfeProc/>' END
    FROM norva_mat.nota_entrada n
    JOIN norva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
    LEFT JOIN norva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
   WHERE n.sequencial_nota_entrada > 10000000 AND n.sequencial_nota_entrada % 10 = 3
  ON CONFLICT DO NOTHING;
INSERT INTO norva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data_evento, usuario)
  SELECT 60000000 + 2 * (n.sequencial_nota_entrada - 10000000) + s, n.chave_acesso_nfe,
         CASE s WHEN 0 THEN 'CC' ELSE 'CO' END, n.data_emissao + s * interval '1 day', 'BENCH'
    FROM norva_mat.nota_entrada n, generate_series(0, 1) s
   WHERE n.sequencial_nota_entrada > 10000000 AND n.sequencial_nota_entrada % 20 = 3;

-- The NF-e the companies emitted over the five years, as the document manager lists them:
-- 100,000 sale notes (copies of the demo's authorised note 86601), twenty to a load (5,000
-- loads, each of one company and one day), their outgoing notes tying them to the load; the
-- last 100 typed and not yet sent, one in 97 cancelled.
SELECT pg_temp.copia('norva_ven.romaneio',
  '(SELECT g FROM generate_series(0, 4999) g) x
   CROSS JOIN (SELECT r.* FROM norva_ven.romaneio r WHERE r.sequencial_romaneio = 86601) t',
  jsonb_build_object(
    'sequencial_romaneio', '70000000 + x.g',
    'codigo_empresa', '1 + x.g % 5',
    'data_romaneio', $$date_trunc('day', localtimestamp(0)) - ((4999 - x.g) * 1826 / 5000) * interval '1 day'
                      + interval '6 hour'$$));
SELECT pg_temp.copia('norva_nfe.nota_fiscal',
  '(SELECT g FROM generate_series(0, 99999) g) x
   CROSS JOIN (SELECT nf.* FROM norva_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = 86601) t',
  jsonb_build_object(
    'id_nota_fiscal', '70000000 + x.g',
    'codigo_empresa', '1 + (x.g / 20) % 5',
    'numero_documento', '100000 + x.g',
    'chave_acesso', $$'5226120348715200015955001' || lpad(x.g::text, 9, '0') || '1' || lpad(x.g::text, 8, '0') || '7'$$,
    'situacao', $$CASE WHEN x.g >= 99900 THEN 'D' WHEN x.g % 97 = 0 THEN 'C' ELSE 'A' END$$,
    'valor_total', '100 + (x.g % 50000) * 1.37',
    'data_emissao', $$current_date - ((99999 - x.g) / 20 * 1826 / 5000) * interval '1 day'$$,
    'data_criacao', $$date_trunc('day', localtimestamp(0)) - ((99999 - x.g) / 20 * 1826 / 5000) * interval '1 day'
                     + interval '7 hour'$$));
SELECT pg_temp.copia('norva_mat.nota_saida',
  '(SELECT g FROM generate_series(0, 99999) g) x
   CROSS JOIN (SELECT ns.* FROM norva_mat.nota_saida ns WHERE ns.sequencial_nota_saida = 86601) t',
  jsonb_build_object(
    'sequencial_nota_saida', '70000000 + x.g',
    'id_nota_fiscal', '70000000 + x.g',
    'sequencial_romaneio', '70000000 + x.g / 20',
    'nota_saida', '100000 + x.g',
    'codigo_empresa', '1 + (x.g / 20) % 5',
    'valor_total', '100 + (x.g % 50000) * 1.37'));

RESET session_replication_role;

CREATE TABLE IF NOT EXISTS public.recv_bench_escala (preenchida_em timestamptz NOT NULL DEFAULT now());
INSERT INTO public.recv_bench_escala DEFAULT VALUES;
