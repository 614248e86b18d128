-- Commands walked on the demo: the ordered unit of the MT chemical supplier's open orders
-- (the material's own).
UPDATE norva_mat.item_compra i SET codigo_unidade_medida = m.codigo_unidade_medida
  FROM norva_mat.material m
 WHERE m.codigo_material = i.codigo_material AND i.id_item_compra IN (63001, 63002)
   AND i.codigo_unidade_medida IS NULL;

-- The demo user may change the cost distribution of the sister notes: each commitment and
-- cost object the notes are distributed to is open to the note's company and granted to the
-- user the demo connects as.
INSERT INTO norva_ger.empenho_conta (codigo_empenho, codigo_objeto_custo, codigo_empresa)
SELECT DISTINCT c.codigo_empenho, c.codigo_objeto_custo, n.codigo_empresa
  FROM norva_mat.nota_entrada_custo c
  JOIN norva_mat.nota_entrada n ON n.sequencial_nota_entrada = c.sequencial_nota_entrada
 WHERE c.sequencial_nota_entrada BETWEEN 89001 AND 89099 AND c.codigo_empenho IS NOT NULL
   AND c.codigo_objeto_custo IS NOT NULL
ON CONFLICT DO NOTHING;
INSERT INTO norva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
SELECT DISTINCT c.codigo_objeto_custo, f.codigo_funcionario
  FROM norva_mat.nota_entrada_custo c
  JOIN norva_rh.funcionario f ON upper(f.username) = upper(session_user::text)
 WHERE c.sequencial_nota_entrada BETWEEN 89001 AND 89099 AND c.codigo_objeto_custo IS NOT NULL
ON CONFLICT DO NOTHING;

-- Every CT-e of the demo is of its kind "CTe": the manager's CT-e page enables its commands by
-- the kinds of the rows ticked.
UPDATE norva_fis.cte SET especie = 'CTe' WHERE especie IS NULL;

-- The purchase-order page: the cattle order 63001 of the producer José Carlos Pereira da Silva
-- has a closed settlement whose entry note is the day's typed NF-e 86503 (his cattle for
-- slaughter), so the manager opened on the order sends, resolves, prints and cancels it.
INSERT INTO norva_pec.acerto (id_acerto, id_ordem_compra_gado, fechado) VALUES (63001, 63001, 1)
ON CONFLICT (id_acerto) DO NOTHING;
INSERT INTO norva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada)
VALUES (63001, 63001, 86503)
ON CONFLICT (id_acerto_nota_fiscal) DO NOTHING;
UPDATE norva_nfe.nota_fiscal SET sequencial_nota = 86503 WHERE id_nota_fiscal = 86503 AND sequencial_nota IS NULL;

-- The day's second load 86501 carries the typed sale to Uberaba and the export sale, so the
-- manager opened on the load (as the loads' list opens it) sends, resolves, prints and cancels
-- them.
INSERT INTO norva_ven.romaneio (sequencial_romaneio, data_romaneio, placa, uf_placa)
VALUES (86501, localtimestamp(0), 'QRT4E21', 'GO')
ON CONFLICT (sequencial_romaneio) DO NOTHING;
UPDATE norva_mat.nota_saida SET sequencial_romaneio = 86501
 WHERE sequencial_nota_saida IN (86501, 86502) AND sequencial_romaneio IS NULL;
