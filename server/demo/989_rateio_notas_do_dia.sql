-- The NF-e kinds' finished notes of the day (90531, 90541) are on the sister module's list of
-- today's notes, whose detail closes only with the note's cost distributed: like the other notes
-- entered by hand, each goes whole to the maintenance of the plant.
INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
  codigo_objeto_custo, codigo_conta_contabil, valor, origem)
SELECT n.sequencial_nota_entrada, n.sequencial_nota_entrada, 41002, 4503, NULL, n.valor_total, 'M'
  FROM norva_mat.nota_entrada n
 WHERE n.sequencial_nota_entrada BETWEEN 90500 AND 90599 AND n.origem = 'M' AND n.situacao = 'F'
   AND NOT EXISTS (SELECT 1 FROM norva_mat.nota_entrada_custo c WHERE c.sequencial_nota_entrada = n.sequencial_nota_entrada)
ON CONFLICT (id_nota_entrada_custo) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada_custo',
  greatest((SELECT max(id_nota_entrada_custo) FROM norva_mat.nota_entrada_custo), 1)::bigint); END $$;
