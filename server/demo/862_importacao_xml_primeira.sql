-- The first-generation XML import over the demo: purchases for manufacturing from another
-- state (2101) enter without IPI by default.
UPDATE norva_mat.natureza_operacao SET cst_padrao_ipi = '003'
 WHERE codigo_natureza_operacao = 2101 AND cst_padrao_ipi IS NULL;
