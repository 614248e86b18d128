-- The first-generation XML import over the demo: purchases for manufacturing from another
-- state (2101) enter without IPI by default.
UPDATE norva_mat.natureza_operacao SET cst_padrao_ipi = '003'
 WHERE codigo_natureza_operacao = 2101 AND cst_padrao_ipi IS NULL;
-- The freight category's learned toll (the CT-e 1.04 of the transport company names it
-- "PEDÁGIO"): the material and taxes the clerk chose the first time.
INSERT INTO norva_mat.parametro_import_xml_cte
  (id_parametro_import_xml_cte, sequencial_categoria_entrada, material_descricao_de, codigo_material, unidade_medida,
   cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins)
SELECT 86201, 60002, 'PEDÁGIO', 1401, 'UN', '090', 0, '049', 0, '070', 0, 0
 WHERE EXISTS (SELECT 1 FROM norva_mat.material WHERE codigo_material = 1401)
   AND NOT EXISTS (SELECT 1 FROM norva_mat.parametro_import_xml_cte
                    WHERE sequencial_categoria_entrada = 60002 AND upper(material_descricao_de) = 'PEDÁGIO')
ON CONFLICT DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_parametro_import_xml_cte',
  greatest((SELECT max(id_parametro_import_xml_cte) FROM norva_mat.parametro_import_xml_cte), 1)::bigint); END $$;
