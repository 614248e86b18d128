-- The suppliers' own codes for the demo materials, and the materials' fiscal
-- classifications (both rows of earlier demo files).

INSERT INTO norva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
SELECT v.material, v.fornecedor, v.codigo
  FROM (VALUES (1401, 2002, 'STR-500-23'), (1401, 2002, 'STR-500-20'), (1402, 2005, 'SG-25'),
               (1403, 2004, 'DAC-5L'))
       AS v (material, fornecedor, codigo)
 WHERE EXISTS (SELECT 1 FROM norva_mat.fornecedor f WHERE f.codigo_fornecedor = v.fornecedor)
ON CONFLICT DO NOTHING;

UPDATE norva_mat.material m SET id_classificacao_fiscal = v.classificacao
  FROM (VALUES (1401, 1503), (1402, 1502), (1403, 1504)) AS v (material, classificacao)
 WHERE m.codigo_material = v.material AND m.id_classificacao_fiscal IS NULL
   AND EXISTS (SELECT 1 FROM norva_fis.classificacao_fiscal c WHERE c.id_classificacao_fiscal = v.classificacao);
