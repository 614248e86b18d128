-- Note printing: the server functions the NF-e text file's queries call, and the approval
-- level of a purchase order that the material receipt reads.

-- NORVA.CODIGO_UF_IBGE: the IBGE code of a state. The electronic documents' routines own it;
-- this stand-in is created only while that definition is absent, so theirs always wins.
DO $outer$
BEGIN
  IF to_regprocedure('norva.codigo_uf_ibge(text)') IS NULL THEN
    CREATE FUNCTION norva.codigo_uf_ibge(p_uf text)
    RETURNS text
    LANGUAGE sql IMMUTABLE
    SET search_path = pg_catalog, pg_temp
    AS $$
      SELECT CASE upper(trim(p_uf))
        WHEN 'RO' THEN '11' WHEN 'AC' THEN '12' WHEN 'AM' THEN '13' WHEN 'RR' THEN '14' WHEN 'PA' THEN '15'
        WHEN 'AP' THEN '16' WHEN 'TO' THEN '17' WHEN 'MA' THEN '21' WHEN 'PI' THEN '22' WHEN 'CE' THEN '23'
        WHEN 'RN' THEN '24' WHEN 'PB' THEN '25' WHEN 'PE' THEN '26' WHEN 'AL' THEN '27' WHEN 'SE' THEN '28'
        WHEN 'BA' THEN '29' WHEN 'MG' THEN '31' WHEN 'ES' THEN '32' WHEN 'RJ' THEN '33' WHEN 'SP' THEN '35'
        WHEN 'PR' THEN '41' WHEN 'SC' THEN '42' WHEN 'RS' THEN '43' WHEN 'MS' THEN '50' WHEN 'MT' THEN '51'
        WHEN 'GO' THEN '52' WHEN 'DF' THEN '53' END
    $$;
  END IF;
END
$outer$;

-- NORVA.COMPLETAR_IE: a state registration as the NF-e writes it: its digits; "ISENTO" kept.
CREATE OR REPLACE FUNCTION norva.completar_ie(p_ie text, p_uf text, p_tipo text)
RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE WHEN upper(trim(p_ie)) = 'ISENTO' THEN 'ISENTO'
              ELSE nullif(regexp_replace(coalesce(p_ie, ''), '[^0-9]', '', 'g'), '') END
$$;

-- NORVA_MAT.CHAVE_ACESSO_NFE: the 44-digit access key of a note ('E' entry, 'EG' a cattle
-- settlement's entry, 'S' outgoing):
-- state, YYMM of emission, issuer CNPJ, model, series (3), number (9), issue mode 1, the last
-- 8 digits of the note key, and the modulo-11 check digit.
CREATE OR REPLACE FUNCTION norva_mat.chave_acesso_nfe(p_sequencial numeric, p_tipo text)
RETURNS text
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_base text;
  v_soma integer := 0;
  v_peso integer := 2;
  v_resto integer;
BEGIN
  IF upper(p_tipo) = 'S' THEN
    -- An outgoing note, always of model 55.
    SELECT coalesce(norva.codigo_uf_ibge(e.uf), '00')
           || to_char(ns.data_emissao, 'YYMM')
           || lpad(coalesce(norva.so_numero(e.cgc), ''), 14, '0')
           || '55'
           || lpad(right(coalesce(norva.so_numero(ns.serie), '1'), 3), 3, '0')
           || lpad(right(to_char(ns.nota_saida, 'FM999999999999'), 9), 9, '0')
           || '1'
           || lpad(right(to_char(ns.sequencial_nota_saida, 'FM999999999999'), 8), 8, '0')
      INTO v_base
      FROM norva_mat.nota_saida ns
      JOIN norva_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa
     WHERE ns.sequencial_nota_saida = p_sequencial;
  ELSIF upper(p_tipo) NOT IN ('E', 'EG') THEN
    RETURN NULL;
  ELSE
  SELECT coalesce(norva.codigo_uf_ibge(e.uf), '00')
         || to_char(ne.data_emissao, 'YYMM')
         || lpad(coalesce(norva.so_numero(e.cgc), ''), 14, '0')
         || lpad(coalesce(md.codigo, '55'), 2, '0')
         || lpad(right(coalesce(norva.so_numero(ne.serie), '1'), 3), 3, '0')
         || lpad(right(to_char(ne.nota_entrada, 'FM999999999999'), 9), 9, '0')
         || '1'
         || lpad(right(to_char(ne.sequencial_nota_entrada, 'FM999999999999'), 8), 8, '0')
    INTO v_base
    FROM norva_mat.nota_entrada ne
    JOIN norva_fis.empresa e ON e.codigo_empresa = ne.codigo_empresa
    LEFT JOIN norva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
    LEFT JOIN norva_fis.modelo_documento_efd md ON md.id_modelo_documento_efd = c.id_modelo_documento_efd
   WHERE ne.sequencial_nota_entrada = p_sequencial;
  END IF;
  IF v_base IS NULL OR length(v_base) <> 43 THEN
    RETURN v_base;
  END IF;
  FOR i IN REVERSE 43..1 LOOP
    v_soma := v_soma + substr(v_base, i, 1)::integer * v_peso;
    v_peso := CASE WHEN v_peso = 9 THEN 2 ELSE v_peso + 1 END;
  END LOOP;
  v_resto := v_soma % 11;
  RETURN v_base || CASE WHEN v_resto < 2 THEN '0' ELSE (11 - v_resto)::text END;
END
$$;

-- The ICMS totals of an entry note: base and value from its ICMS tax lines (type 1), the
-- substitution base and value from its items.
CREATE OR REPLACE FUNCTION norva_mat.f_base_icms(p_sequencial numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(sum(t.base_calculo), 0) FROM norva_mat.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_sequencial AND t.codigo_tipo_imposto = 1
$$;
CREATE OR REPLACE FUNCTION norva_mat.f_valor_icms(p_sequencial numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(sum(t.imposto_creditado), 0) FROM norva_mat.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_sequencial AND t.codigo_tipo_imposto = 1
$$;
CREATE OR REPLACE FUNCTION norva_fis.base_icms_substituicao_entr(p_sequencial numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(sum(i.base_calculo_icms_st), 0) FROM norva_mat.item_entrada i
   WHERE i.sequencial_nota_entrada = p_sequencial
$$;
CREATE OR REPLACE FUNCTION norva_fis.valor_icms_substituicao_entr(p_sequencial numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(sum(i.valor_icms_st), 0) FROM norva_mat.item_entrada i
   WHERE i.sequencial_nota_entrada = p_sequencial
$$;

-- The approval level of a purchase order: its kind ('N' normal, 'E' special) and number.
CREATE OR REPLACE FUNCTION norva_mat.tipo_alcada(p_ano numeric, p_numero numeric)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT o.tipo_alcada::text FROM norva_mat.ordem_compra o
   WHERE o.ano_ordem_compra = p_ano AND o.numero_ordem_compra = p_numero LIMIT 1
$$;
CREATE OR REPLACE FUNCTION norva_mat.sequencial_alcada(p_ano numeric, p_numero numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT o.sequencial_alcada FROM norva_mat.ordem_compra o
   WHERE o.ano_ordem_compra = p_ano AND o.numero_ordem_compra = p_numero LIMIT 1
$$;
