-- Four category flags were once added to the note table too (310): the credit of the asset
-- ICMS, the transfer flag, the supplier's nature and the complement flag. The note's list and
-- detail read them from the category, the supplier and the transfer rows under the same names;
-- nothing writes them on the note. With the note's columns kept first in a result, they would
-- hide those values, so a database made before this file loses them.
ALTER TABLE norva_mat.nota_entrada
  DROP COLUMN IF EXISTS credito_ciap,
  DROP COLUMN IF EXISTS transferencia,
  DROP COLUMN IF EXISTS natureza_estabelecimento,
  DROP COLUMN IF EXISTS categoria_nota_complemento;
