-- The sister module's goods receipt: the routines its item form calls.

-- NORVA.VERIFICA_BLOQUEIO: 'B' when the record of the kind is blocked ('M': a material whose
-- SITUACAO is 'B'); 'D' otherwise, a code without a row included.
CREATE OR REPLACE FUNCTION norva.verifica_bloqueio(p_codigo numeric, p_tipo text)
RETURNS text
LANGUAGE sql
STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE WHEN p_tipo = 'M' AND EXISTS (SELECT 1 FROM norva_mat.material m
                                             WHERE m.codigo_material = p_codigo AND m.situacao = 'B')
              THEN 'B' ELSE 'D' END
$$;
