-- The note's own return flag follows its category, as the XML import writes it: the list and
-- detail read DEVOLUCAO from the note first (the category's flag comes after it in the row).
UPDATE norva_mat.nota_entrada n
   SET devolucao = coalesce(c.devolucao, 0)
  FROM norva_mat.categoria_nota_entrada c
 WHERE c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
   AND (n.sequencial_nota_entrada BETWEEN 2001 AND 4999 OR n.sequencial_nota_entrada BETWEEN 74001 AND 78999)
   AND n.devolucao IS DISTINCT FROM coalesce(c.devolucao, 0);
