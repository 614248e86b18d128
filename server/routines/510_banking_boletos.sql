-- NORVA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO: issues the next nosso número of a receivable
-- title from its bank's counter (numbering kind 'B', the default) or its account's ('C'),
-- writes it to the counter and to the title's NUMERO_TITULO_BANCO. The counter's row is
-- locked, so two runs never issue the same number.
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_receber__geranossonumero(p_sequencial_titulo_receber numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_banco numeric;
  v_conta numeric;
  v_tipo text;
  v_numero numeric;
BEGIN
  SELECT t.codigo_banco, t.sequencial_conta_corrente INTO v_banco, v_conta
    FROM norva_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a receber % não encontrado.', p_sequencial_titulo_receber;
  END IF;
  SELECT coalesce(b.tipo_numeracao_boleto, 'B') INTO v_tipo
    FROM norva_fin.banco b WHERE b.codigo_banco = v_banco FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Banco % do título não encontrado.', v_banco;
  END IF;
  IF v_tipo = 'C' THEN
    UPDATE norva_fin.conta_corrente c SET numero_boleto = coalesce(c.numero_boleto, 0) + 1
     WHERE c.sequencial_conta_corrente = v_conta
    RETURNING c.numero_boleto INTO v_numero;
    IF v_numero IS NULL THEN
      RAISE EXCEPTION 'Conta corrente % do título não encontrada.', v_conta;
    END IF;
  ELSE
    UPDATE norva_fin.banco b SET numero_boleto = coalesce(b.numero_boleto, 0) + 1
     WHERE b.codigo_banco = v_banco
    RETURNING b.numero_boleto INTO v_numero;
  END IF;
  UPDATE norva_fin.titulo_receber SET numero_titulo_banco = v_numero::text
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
END
$$;

-- NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO: the open amount of a receivable on a date
-- (today without one), with the fine and the daily interest added once it is late and the
-- discount taken off up to its date; 0 once settled. Late counts from the original due date
-- when the title has one.
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_receber__valor_atualizado(p_titulo numeric, p_data timestamp)
RETURNS numeric
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  t norva_fin.titulo_receber%ROWTYPE;
  v_dia date := coalesce(p_data::date, current_date);
  v_aberto numeric;
  v_vencimento date;
  v_total numeric;
BEGIN
  SELECT * INTO t FROM norva_fin.titulo_receber WHERE sequencial_titulo_receber = p_titulo;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  v_aberto := norva_fin.pkg_titulo_receber__valor_aberto(p_titulo);
  IF v_aberto = 0 THEN
    RETURN 0;
  END IF;
  v_total := v_aberto;
  v_vencimento := coalesce(t.data_vencimento_original, t.data_vencimento);
  IF v_vencimento IS NOT NULL AND v_dia > v_vencimento THEN
    v_total := v_total + round(v_aberto * coalesce(t.multa, 0) / 100, 2)
                       + (v_dia - v_vencimento) * coalesce(t.mora_diaria, 0);
  ELSIF t.data_desconto IS NOT NULL AND v_dia <= t.data_desconto THEN
    v_total := v_total - round(v_aberto * coalesce(t.desconto, 0) / 100, 2);
  END IF;
  RETURN greatest(v_total, 0);
END
$$;
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_receber__valor_atualizado(p_titulo numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$ SELECT norva_fin.pkg_titulo_receber__valor_atualizado(p_titulo, NULL::timestamp) $$;

-- NORVA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE: the beneficiary code as the slip prints it, from
-- the code with its check digit written after it. Banco do Brasil's agreement and Santander's
-- beneficiary code carry no digit and print as they are; the other banks print "code-digit".
CREATE OR REPLACE FUNCTION norva_fin.pkg_remessa__formata_codigo_cedente(p_banco numeric, p_codigo text)
RETURNS text
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_codigo text := replace(btrim(coalesce(p_codigo, '')), ' ', '');
BEGIN
  IF v_codigo = '' THEN
    RETURN NULL;
  END IF;
  IF p_banco IN (1, 33) OR length(v_codigo) < 2 THEN
    RETURN v_codigo;
  END IF;
  RETURN left(v_codigo, -1) || '-' || right(v_codigo, 1);
END
$$;

-- NORVA_FIN.PARCELA: the instalment number of a receivable within its outgoing note, in three
-- digits: its place among the note's titles by due date and key; '001' for a title of no note.
CREATE OR REPLACE FUNCTION norva_fin.parcela(p_titulo numeric)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT lpad(coalesce((
    SELECT min(x.ordem)
      FROM (SELECT r.sequencial_titulo_receber,
                   row_number() OVER (PARTITION BY r.sequencial_nota_saida
                                      ORDER BY t.data_vencimento NULLS LAST, t.sequencial_titulo_receber) AS ordem
              FROM norva_fin.relacionamento_titulo_receber r
              JOIN norva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
             WHERE r.sequencial_nota_saida IN (SELECT r2.sequencial_nota_saida
                                                 FROM norva_fin.relacionamento_titulo_receber r2
                                                WHERE r2.sequencial_titulo_receber = p_titulo)) x
     WHERE x.sequencial_titulo_receber = p_titulo), 1)::text, 3, '0')
$$;

-- The words of a number from 0 to 999, lower case ("cem" alone, "cento e ..." above it).
CREATE OR REPLACE FUNCTION norva.extenso_centena(p_numero integer)
RETURNS text
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  unidades text[] := ARRAY['um', 'dois', 'três', 'quatro', 'cinco', 'seis', 'sete', 'oito', 'nove', 'dez',
                           'onze', 'doze', 'treze', 'quatorze', 'quinze', 'dezesseis', 'dezessete',
                           'dezoito', 'dezenove'];
  dezenas text[] := ARRAY['', 'vinte', 'trinta', 'quarenta', 'cinquenta', 'sessenta', 'setenta', 'oitenta',
                          'noventa'];
  centenas text[] := ARRAY['cento', 'duzentos', 'trezentos', 'quatrocentos', 'quinhentos', 'seiscentos',
                           'setecentos', 'oitocentos', 'novecentos'];
  v_c integer := p_numero / 100;
  v_resto integer := p_numero % 100;
  v_partes text[] := ARRAY[]::text[];
BEGIN
  IF p_numero = 100 THEN
    RETURN 'cem';
  END IF;
  IF v_c > 0 THEN
    v_partes := v_partes || centenas[v_c];
  END IF;
  IF v_resto >= 20 THEN
    v_partes := v_partes || dezenas[v_resto / 10];
    IF v_resto % 10 > 0 THEN
      v_partes := v_partes || unidades[v_resto % 10];
    END IF;
  ELSIF v_resto > 0 THEN
    v_partes := v_partes || unidades[v_resto];
  END IF;
  RETURN array_to_string(v_partes, ' e ');
END
$$;

-- NORVA.EXTENSO: an amount in reais written out in words ("mil duzentos e trinta e quatro reais e
-- cinquenta e seis centavos"), as the duplicate and the cheque print it; the sign is ignored.
CREATE OR REPLACE FUNCTION norva.extenso(p_valor numeric)
RETURNS text
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  singular text[] := ARRAY['', 'mil', 'milhão', 'bilhão', 'trilhão'];
  plural text[] := ARRAY['', 'mil', 'milhões', 'bilhões', 'trilhões'];
  v_valor numeric := round(abs(coalesce(p_valor, 0)), 2);
  v_inteiro numeric := trunc(v_valor);
  v_centavos integer := ((v_valor - trunc(v_valor)) * 100)::integer;
  v_grupos integer[] := ARRAY[]::integer[];
  v_texto text := '';
  v_grupo integer;
  v_palavra text;
  v_i integer;
  v_resultado text := '';
BEGIN
  IF v_inteiro >= 1e15 THEN
    RAISE EXCEPTION 'Valor % grande demais para ser escrito por extenso.', p_valor;
  END IF;
  WHILE v_inteiro > 0 LOOP
    v_grupos := v_grupos || (v_inteiro % 1000)::integer;
    v_inteiro := trunc(v_inteiro / 1000);
  END LOOP;
  -- From the highest group down; a lower group joins with "e" when it is below a hundred or
  -- whole hundreds ("mil e duzentos", "mil e cinco"), else with a blank.
  FOR v_i IN REVERSE coalesce(array_length(v_grupos, 1), 0)..1 LOOP
    v_grupo := v_grupos[v_i];
    CONTINUE WHEN v_grupo = 0;
    IF v_i = 2 AND v_grupo = 1 THEN
      v_palavra := 'mil';
    ELSE
      v_palavra := norva.extenso_centena(v_grupo);
      IF v_i > 1 THEN
        v_palavra := v_palavra || ' ' || CASE WHEN v_grupo = 1 THEN singular[v_i] ELSE plural[v_i] END;
      END IF;
    END IF;
    IF v_texto = '' THEN
      v_texto := v_palavra;
    ELSIF v_grupo < 100 OR v_grupo % 100 = 0 THEN
      v_texto := v_texto || ' e ' || v_palavra;
    ELSE
      v_texto := v_texto || ' ' || v_palavra;
    END IF;
  END LOOP;
  IF v_texto <> '' THEN
    -- Whole millions and above take "de": "um milhão de reais".
    IF v_grupos[1] = 0 AND (array_length(v_grupos, 1) > 2 AND v_grupos[2] = 0) THEN
      v_texto := v_texto || ' de';
    END IF;
    v_resultado := v_texto || CASE WHEN trunc(v_valor) = 1 THEN ' real' ELSE ' reais' END;
  END IF;
  IF v_centavos > 0 THEN
    v_resultado := v_resultado || CASE WHEN v_resultado = '' THEN '' ELSE ' e ' END
                   || norva.extenso_centena(v_centavos)
                   || CASE WHEN v_centavos = 1 THEN ' centavo' ELSE ' centavos' END;
  END IF;
  IF v_resultado = '' THEN
    RETURN 'zero reais';
  END IF;
  RETURN v_resultado;
END
$$;
