-- The point of sale's own routines the coupon's TX2 text and its operations call.

-- NORVA_PDV.SO_NUMERO: the digits of a text (NULL when none), as NORVA.SO_NUMERO.
CREATE OR REPLACE FUNCTION norva_pdv.so_numero(p_texto text)
RETURNS text
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '');
END
$$;

-- NORVA_PDV.FORMAT_DATE_NFCE: a date as the documents carry it, "YYYY-MM-DDTHH24:MI:SS" and
-- the offset of the server's zone ("2026-12-19T10:15:00-03:00").
CREATE OR REPLACE FUNCTION norva_pdv.format_date_nfce(p_data timestamp)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT to_char(p_data, 'YYYY-MM-DD"T"HH24:MI:SS') ||
         to_char(p_data::timestamptz, 'OF') ||
         CASE WHEN length(to_char(p_data::timestamptz, 'OF')) = 3 THEN ':00' ELSE '' END
$$;

-- NORVA_PDV.FORMAT_DATE_PDV: a date and time text ("DD/MM/YYYY HH24:MI:SS", or the date
-- alone) as the point of sale stores it; NULL for an empty text.
CREATE OR REPLACE FUNCTION norva_pdv.format_date_pdv(p_data text)
RETURNS timestamp
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE
           WHEN nullif(trim(p_data), '') IS NULL THEN NULL
           WHEN length(trim(p_data)) <= 10 THEN to_timestamp(trim(p_data), 'DD/MM/YYYY')::timestamp
           ELSE to_timestamp(trim(p_data), 'DD/MM/YYYY HH24:MI:SS')::timestamp
         END
$$;

-- NORVA_PDV.DESCRICAO_SITUACAO: the words of a coupon's situation letter.
CREATE OR REPLACE FUNCTION norva_pdv.descricao_situacao(p_situacao text)
RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE upper(trim(p_situacao))
    WHEN 'D' THEN 'Em Digitação'
    WHEN 'P' THEN 'Processamento'
    WHEN 'A' THEN 'Autorizada'
    WHEN 'G' THEN 'Denegada'
    WHEN 'C' THEN 'Cancelada'
    WHEN 'B' THEN 'Não Transmitida'
    WHEN 'I' THEN 'Ignorada'
    WHEN 'R' THEN 'Em Digitação'
    ELSE p_situacao END
$$;

-- NORVA_PDV.RETORNA_FORMA_PGTO_NFCE: the coupon's payment form of layout 3.10: 0 cash (every
-- receipt paid in cash), 1 term.
CREATE OR REPLACE FUNCTION norva_pdv.retorna_forma_pgto_nfce(p_id_cupom numeric)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE WHEN EXISTS (SELECT 1
                             FROM norva_pdv.cupom_recebimento cr
                             LEFT JOIN norva_pdv.forma_pagamento fp ON fp.id_forma_pagamento = cr.id_forma_pagamento
                            WHERE cr.id_cupom = p_id_cupom
                              AND coalesce(fp.codigo_forma_pgto_sefaz, '99') <> '01')
              THEN '1' ELSE '0' END
$$;
