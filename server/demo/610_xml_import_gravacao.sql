-- The supplier XML import's learned mappings: the purchase category 60001 knows the MT
-- supplier's CFOPs and most of its tax situations; the freight category 60002 knows the
-- carrier's ICMS situation and its freight row.

INSERT INTO norva_mat.depara_natureza_operacao
  (id_depara_natureza_operacao, codigo_natureza_operacao_de, codigo_natureza_operacao_para, sequencial_categoria_entrada)
SELECT nextval('norva_mat.sq_depara_natureza_operacao'), v.de, v.para, v.categoria
  FROM (VALUES (6101, 2101, 60001), (6102, 2102, 60001)) AS v (de, para, categoria)
 WHERE NOT EXISTS (SELECT 1 FROM norva_mat.depara_natureza_operacao d
                    WHERE d.codigo_natureza_operacao_de = v.de AND d.sequencial_categoria_entrada = v.categoria);

INSERT INTO norva_mat.depara_situacao_tributaria (id_depara_situacao_tributaria, codigo_st_de, codigo_st_para,
                                                  sequencial_categoria_entrada)
SELECT nextval('norva_mat.sq_depara_situacao_tributaria'), v.de, v.para, v.categoria
  FROM (VALUES ('000', '000', 60001), ('010', '010', 60001), ('020', '020', 60001), ('90', '090', 60002))
       AS v (de, para, categoria)
 WHERE NOT EXISTS (SELECT 1 FROM norva_mat.depara_situacao_tributaria d
                    WHERE d.codigo_st_de = v.de AND d.sequencial_categoria_entrada = v.categoria);

INSERT INTO norva_mat.depara_situacao_tributaria_ipi (id_depara_st_ipi, codigo_situacao_ipi_de, codigo_situacao_ipi_para,
                                                      sequencial_categoria_entrada)
SELECT nextval('norva_mat.sq_depara_st_ipi'), v.de, v.para, v.categoria
  FROM (VALUES ('050', '000', 60001), ('053', '003', 60001)) AS v (de, para, categoria)
 WHERE NOT EXISTS (SELECT 1 FROM norva_mat.depara_situacao_tributaria_ipi d
                    WHERE d.codigo_situacao_ipi_de = v.de AND d.sequencial_categoria_entrada = v.categoria);

INSERT INTO norva_mat.depara_st_pis_cofins (id_depara_st_pis_cofins, codigo_st_pis_cofins_de, codigo_st_pis_cofins_para,
                                            sequencial_categoria_entrada, codigo_empresa)
SELECT nextval('norva_mat.sq_depara_st_pis_cofins'), v.de, v.para, v.categoria, 1
  FROM (VALUES ('01', '050', 60001), ('50', '070', 60001)) AS v (de, para, categoria)
 WHERE NOT EXISTS (SELECT 1 FROM norva_mat.depara_st_pis_cofins d
                    WHERE d.codigo_st_pis_cofins_de = v.de AND d.sequencial_categoria_entrada = v.categoria
                      AND d.codigo_empresa = 1);

INSERT INTO norva_mat.parametro_import_xml_cte
  (id_parametro_import_xml_cte, sequencial_categoria_entrada, material_descricao_de, codigo_material, unidade_medida,
   cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins)
SELECT nextval('norva_mat.sq_parametro_import_xml_cte'), 60002, 'FRETE', 1401, 'UN', '000', 12, '003', 0, '050', 1.65, 7.6
 WHERE EXISTS (SELECT 1 FROM norva_mat.material WHERE codigo_material = 1401)
   AND NOT EXISTS (SELECT 1 FROM norva_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada = 60002);
