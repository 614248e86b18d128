-- Commands walked on the demo: the ordered unit of the MT chemical supplier's open orders
-- (the material's own).
UPDATE norva_mat.item_compra i SET codigo_unidade_medida = m.codigo_unidade_medida
  FROM norva_mat.material m
 WHERE m.codigo_material = i.codigo_material AND i.id_item_compra IN (63001, 63002)
   AND i.codigo_unidade_medida IS NULL;
