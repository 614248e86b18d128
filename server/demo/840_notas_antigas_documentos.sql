-- The older detail form's related documents demo: the CT-e freight note of 780_ apportions its
-- value by hand over two purchase notes of its supplier, and an authorised CT-e in which that
-- supplier takes part is free to be referenced.

UPDATE norva_mat.categoria_nota_entrada SET relacionar_documentos = 1
 WHERE sequencial_categoria_entrada IN (2002, 2003) AND relacionar_documentos IS NULL;
UPDATE norva_mat.categoria_nota_entrada SET permitir_digitacao_manual = 1
 WHERE sequencial_categoria_entrada IN (2002, 2003) AND permitir_digitacao_manual IS NULL;

UPDATE norva_mat.nota_entrada SET tipo_documentos_relacionados = 'NE', rateio_manual = 1
 WHERE sequencial_nota_entrada = 78001 AND tipo_documentos_relacionados IS NULL;

INSERT INTO norva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo,
  nota_entrada_relacionada, valor_rateio)
VALUES (84001, 78001, 'E', 74002, 400.00), (84002, 78001, 'E', 74004, 240.00)
ON CONFLICT (id_nota_entrada_documentos) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada_documentos',
  greatest((SELECT max(id_nota_entrada_documentos) FROM norva_mat.nota_entrada_documentos), 1)::bigint); END $$;

INSERT INTO norva_fis.cte (id_cte, numero_cte, serie, especie, chave_acesso, data_emissao, situacao,
  valor_prestacao_servico_total, id_entidade_emitente, id_entidade_remetente)
VALUES (84001, 3316, '1', 'CTe', '52261205832016000184570010000033161000033160', (current_date - 5)::timestamp, 'A',
  380.00, 1002, 1002)
ON CONFLICT (id_cte) DO NOTHING;
