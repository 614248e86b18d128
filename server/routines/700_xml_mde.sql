-- NORVA_NFE.DESCRICAO_EVENTO_MANIFESTO: the text of a recipient-manifestation event code as
-- the history stores it (the digits the list sends, the letters the document server writes);
-- NULL for any other code.
CREATE OR REPLACE FUNCTION norva_nfe.descricao_evento_manifesto(p_evento text)
RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE
    WHEN p_evento IN ('1', 'CO') THEN 'Confirmação da Operação'
    WHEN p_evento IN ('2', 'CC') THEN 'Ciência da Operação'
    WHEN p_evento IN ('3', 'DO') THEN 'Desconhecimento'
    WHEN p_evento IN ('4', 'OR') THEN 'Operação não Realizada'
    WHEN p_evento = 'X' THEN 'Desacordo'
  END
$$;
