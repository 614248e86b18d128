-- E-documents printing: the IVA retention voucher's titles and amounts in Spanish words.

-- NORVA_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE: the numbers of the
-- voucher's titles in key order, joined by ", "; NULL without titles.
CREATE OR REPLACE FUNCTION norva_fis.pkg_comprovante_retencao_iva__retorna_titulos_comprovante(p_id numeric)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT string_agg(t.numero_titulo::text, ', ' ORDER BY t.sequencial_titulo_pagar)
    FROM norva_fin.titulo_pagar t
   WHERE t.id_relacionamento_retencao_iva = p_id
$$;

-- Spanish words of 1..999; `apocope` shortens a final "uno" to "un" (before a noun or "mil").
CREATE OR REPLACE FUNCTION norva.extenso_espanhol_centena(p_numero integer, p_apocope boolean)
RETURNS text
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  unidades text[] := ARRAY['uno', 'dos', 'tres', 'cuatro', 'cinco', 'seis', 'siete', 'ocho', 'nueve', 'diez',
                           'once', 'doce', 'trece', 'catorce', 'quince', 'dieciséis', 'diecisiete', 'dieciocho',
                           'diecinueve', 'veinte', 'veintiuno', 'veintidós', 'veintitrés', 'veinticuatro',
                           'veinticinco', 'veintiséis', 'veintisiete', 'veintiocho', 'veintinueve'];
  dezenas text[] := ARRAY['', '', 'treinta', 'cuarenta', 'cincuenta', 'sesenta', 'setenta', 'ochenta', 'noventa'];
  centenas text[] := ARRAY['ciento', 'doscientos', 'trescientos', 'cuatrocientos', 'quinientos', 'seiscientos',
                           'setecientos', 'ochocientos', 'novecientos'];
  v_centena integer := p_numero / 100;
  v_resto integer := p_numero % 100;
  v_texto text := '';
  v_parte text := '';
BEGIN
  IF p_numero = 100 THEN
    RETURN 'cien';
  END IF;
  IF v_centena > 0 THEN
    v_texto := centenas[v_centena];
  END IF;
  IF v_resto > 0 THEN
    IF v_resto < 30 THEN
      v_parte := unidades[v_resto];
    ELSE
      v_parte := dezenas[v_resto / 10];
      IF v_resto % 10 > 0 THEN
        v_parte := v_parte || ' y ' || unidades[v_resto % 10];
      END IF;
    END IF;
    IF p_apocope THEN
      v_parte := CASE WHEN v_parte = 'veintiuno' THEN 'veintiún'
                      WHEN v_parte LIKE '%uno' THEN left(v_parte, length(v_parte) - 1)
                      ELSE v_parte END;
    END IF;
    v_texto := CASE WHEN v_texto = '' THEN v_parte ELSE v_texto || ' ' || v_parte END;
  END IF;
  RETURN v_texto;
END
$$;

-- NORVA.EXTENSO_ESPANHOL: an amount in Spanish words followed by the name of its currency
-- (NORVA_FIN.INDICE.DESCRICAO) and the cents as "con NN/100" ("mil doscientos treinta y
-- cuatro GUARANÍES con 56/100"); whole millions take "de" ("un millón de ..."); the sign is
-- ignored.
CREATE OR REPLACE FUNCTION norva.extenso_espanhol(p_valor numeric, p_codigo_indice numeric)
RETURNS text
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_valor numeric := round(abs(coalesce(p_valor, 0)), 2);
  v_inteiro numeric := trunc(v_valor);
  v_centavos integer := ((v_valor - trunc(v_valor)) * 100)::integer;
  v_moeda text;
  v_grupos integer[] := ARRAY[]::integer[];
  v_texto text := '';
  v_grupo integer;
  v_palavra text;
  v_i integer;
  v_milhoes numeric;
BEGIN
  IF v_inteiro >= 1e15 THEN
    RAISE EXCEPTION 'Valor % grande demais para ser escrito por extenso.', p_valor;
  END IF;
  SELECT i.descricao INTO v_moeda FROM norva_fin.indice i WHERE i.codigo_indice = p_codigo_indice;
  WHILE v_inteiro > 0 LOOP
    v_grupos := v_grupos || (v_inteiro % 1000)::integer;
    v_inteiro := trunc(v_inteiro / 1000);
  END LOOP;
  -- Groups of three from the highest: thousands ("mil", never "un mil"), millions ("un millón",
  -- "dos millones"), thousands of millions ("mil millones"), billions ("un billón").
  FOR v_i IN REVERSE coalesce(array_length(v_grupos, 1), 0)..1 LOOP
    v_grupo := v_grupos[v_i];
    CONTINUE WHEN v_grupo = 0 AND v_i <> 3;
    IF v_i = 1 THEN
      v_palavra := norva.extenso_espanhol_centena(v_grupo, true);
    ELSIF v_i IN (2, 4) THEN
      v_palavra := CASE WHEN v_grupo = 1 THEN 'mil' ELSE norva.extenso_espanhol_centena(v_grupo, true) || ' mil' END;
    ELSIF v_i = 3 THEN
      -- The millions count together with the thousands of millions above them.
      v_milhoes := v_grupo + 1000 * coalesce(v_grupos[4], 0);
      CONTINUE WHEN v_milhoes = 0;
      v_palavra := CASE WHEN v_grupo = 0 THEN '' ELSE norva.extenso_espanhol_centena(v_grupo, true) || ' ' END
                   || CASE WHEN v_milhoes = 1 THEN 'millón' ELSE 'millones' END;
      IF v_grupo = 1 AND coalesce(v_grupos[4], 0) = 0 THEN
        v_palavra := 'un millón';
      END IF;
    ELSE
      v_palavra := CASE WHEN v_grupo = 1 THEN 'un billón' ELSE norva.extenso_espanhol_centena(v_grupo, true) || ' billones' END;
    END IF;
    v_texto := CASE WHEN v_texto = '' THEN v_palavra ELSE v_texto || ' ' || v_palavra END;
  END LOOP;
  IF v_texto = '' THEN
    v_texto := 'cero';
  ELSIF v_grupos[1] = 0 AND coalesce(v_grupos[2], 0) = 0 AND array_length(v_grupos, 1) > 2 THEN
    v_texto := v_texto || ' de';
  END IF;
  RETURN trim(v_texto || ' ' || coalesce(v_moeda, '')) || ' con ' || lpad(v_centavos::text, 2, '0') || '/100';
END
$$;
