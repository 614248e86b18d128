-- NORVA_FIN.PKG_TITULO_PAGAR.LiberacaoVencimentoPagar: 1 when the due date of the payable
-- title (company, supplier, number) was released for the user, for that user or for every
-- user (NORVA_FIN.LIBERACAO_VENCIMENTO_PAGAR); 0 otherwise. Only the day of the due date counts.
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__liberacaovencimentopagar(
  p_numero_titulo text, p_usuario text, p_empresa numeric, p_fornecedor numeric,
  p_vencimento timestamp)
RETURNS integer
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF EXISTS (
      SELECT 1
        FROM norva_fin.liberacao_vencimento_pagar l
       WHERE l.codigo_empresa = p_empresa
         AND l.codigo_fornecedor = p_fornecedor
         AND l.numero_titulo = btrim(p_numero_titulo)
         AND l.data_vencimento = p_vencimento::date
         AND (l.usuario IS NULL OR l.usuario = upper(btrim(p_usuario)))) THEN
    RETURN 1;
  END IF;
  RETURN 0;
END
$$;

-- The payments of a title by bank movement and by invoice up to a date (NULL = ever) that were
-- not reversed by then. Net = the amount paid; gross = what the payment took off the title
-- (paid plus discount, less interest and fine). This and pago_ate are PL/pgSQL so that a list
-- calling them on every row plans their statement once per session (a SQL function with its
-- own search path is not inlined and is planned again on every call).
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__pagamentos_ate(p_titulo numeric, p_data date)
RETURNS TABLE (data_pagamento date, liquido numeric, bruto numeric)
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
#variable_conflict use_column
BEGIN
  RETURN QUERY
  SELECT p.data_pagamento, coalesce(p.valor, 0),
         coalesce(p.valor, 0) + coalesce(p.valor_desconto, 0) - coalesce(p.valor_juros, 0) - coalesce(p.valor_multa, 0)
    FROM (SELECT pt.valor, pt.valor_desconto, pt.valor_juros, pt.valor_multa, pt.data_pagamento,
                 EXISTS (SELECT 1
                           FROM norva_fin.estorno_pagamento_titulo et
                           JOIN norva_fin.estorno_pagamento e ON e.id_estorno_pagamento = et.id_estorno_pagamento
                          WHERE et.id_pagamento_titulo = pt.id_pagamento_titulo
                            AND (p_data IS NULL OR e.data_estorno <= p_data)) AS estornado
            FROM norva_fin.pagamento_titulo pt
           WHERE pt.sequencial_titulo_pagar = p_titulo
          UNION ALL
          SELECT pf.valor, pf.valor_desconto, pf.valor_juros, pf.valor_multa, pf.data_pagamento,
                 EXISTS (SELECT 1
                           FROM norva_fin.estorno_pagamento_titulo et
                           JOIN norva_fin.estorno_pagamento e ON e.id_estorno_pagamento = et.id_estorno_pagamento
                          WHERE et.id_pagamento_fatura = pf.id_pagamento_fatura
                            AND (p_data IS NULL OR e.data_estorno <= p_data))
            FROM norva_fin.pagamento_fatura pf
           WHERE pf.sequencial_titulo_pagar = p_titulo) p
   WHERE NOT p.estornado
     AND (p_data IS NULL OR p.data_pagamento <= p_data);
END
$$;

CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__pago_ate(p_titulo numeric, p_data date, p_bruto boolean)
RETURNS numeric
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN (SELECT coalesce(sum(CASE WHEN p_bruto THEN p.bruto ELSE p.liquido END), 0)
            FROM norva_fin.pkg_titulo_pagar__pagamentos_ate(p_titulo, p_data) p);
END
$$;

-- VALOR_PAGO: the net amount paid on the title, reversals taken off.
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__valor_pago(p_titulo numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$ SELECT norva_fin.pkg_titulo_pagar__pago_ate(p_titulo, NULL, false) $$;

-- VALOR_ABERTO: 0 once settled (by the date), else the value less the abatement and what the
-- payments took off up to the date, never below 0. Without a date: today, any settlement.
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__valor_aberto(p_titulo numeric, p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL AND (p_data IS NULL OR t.data_baixa <= p_data::date) THEN 0
              ELSE greatest(coalesce(t.valor, 0) - coalesce(t.abatimento, 0)
                            - norva_fin.pkg_titulo_pagar__pago_ate(t.sequencial_titulo_pagar, p_data::date, true), 0)
         END
    FROM norva_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = p_titulo
$$;
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__valor_aberto(p_titulo numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$ SELECT norva_fin.pkg_titulo_pagar__valor_aberto(p_titulo, NULL::timestamp) $$;

-- VALOR_LIQUIDADO: what the payments took off the title up to the date, in the given index
-- (each payment converted at the index value of its own date; the national currency as is).
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__valor_liquidado(
  p_titulo numeric, p_data timestamp, p_indice numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_nacional numeric;
BEGIN
  SELECT c.moeda_nacional INTO v_nacional FROM norva.config_norva c;
  IF p_indice IS NULL OR p_indice = coalesce(v_nacional, 1) THEN
    RETURN norva_fin.pkg_titulo_pagar__pago_ate(p_titulo, p_data::date, true);
  END IF;
  RETURN coalesce((SELECT sum(p.bruto / nullif(norva_fin.valor_indice(p_indice, p.data_pagamento::timestamp), 0))
                     FROM norva_fin.pkg_titulo_pagar__pagamentos_ate(p_titulo, p_data::date) p), 0);
END
$$;

-- VALOR_ATUALIZADO: the open amount on the date with fine, daily interest, fixed interest and
-- the bank-slip fee added and the discounts taken off, by the rules of the amount payable
-- today; 0 once settled. A due date on a Saturday or Sunday counts from the next Monday.
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__valor_atualizado(p_titulo numeric, p_data timestamp)
RETURNS numeric
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  t norva_fin.titulo_pagar%ROWTYPE;
  v_hoje date := coalesce(p_data::date, current_date);
  v_base numeric;
  v_ref date;
  v_multa numeric := 0;
  v_mora numeric := 0;
  v_juros numeric := 0;
  v_desc numeric := 0;
  v_desc_diario numeric := 0;
  v_total numeric;
BEGIN
  SELECT * INTO t FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_titulo;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  IF t.data_baixa IS NOT NULL AND t.data_baixa <= v_hoje THEN
    RETURN 0;
  END IF;
  v_base := norva_fin.pkg_titulo_pagar__valor_aberto(p_titulo, v_hoje::timestamp);
  v_ref := coalesce(t.data_vencimento_original, date '1899-12-30');
  IF extract(isodow FROM v_hoje) = 1 AND extract(isodow FROM v_ref) = 6 THEN
    v_ref := v_ref + 2;
  ELSIF extract(isodow FROM v_hoje) = 1 AND extract(isodow FROM v_ref) = 7 THEN
    v_ref := v_ref + 1;
  END IF;
  IF v_hoje > v_ref AND coalesce(t.multa, 0) > 0 THEN
    v_multa := t.multa;
  END IF;
  IF v_hoje > v_ref AND coalesce(t.mora_diaria, 0) > 0 THEN
    v_mora := (v_hoje - v_ref) * t.mora_diaria;
  END IF;
  IF coalesce(t.valor_juros, 0) > 0 THEN
    v_juros := t.valor_juros;
  END IF;
  IF t.data_desconto IS NOT NULL AND t.data_desconto >= v_hoje AND coalesce(t.desconto, 0) > 0 THEN
    v_desc := CASE WHEN coalesce(t.tipo_desconto, 'P') = 'P' THEN t.desconto / 100 * coalesce(t.valor, 0)
                   ELSE t.desconto END;
  END IF;
  IF t.data_vencimento_original IS NOT NULL AND t.data_vencimento_original > v_hoje
     AND coalesce(t.desconto_diario, 0) > 0 THEN
    v_desc_diario := t.desconto_diario * (t.data_vencimento_original - v_hoje);
  END IF;
  v_total := v_base + v_multa + v_mora + v_juros;
  IF coalesce(t.abatimento, 0) <= 0 THEN
    v_total := v_total - v_desc - v_desc_diario;
  ELSIF v_desc > 0 THEN
    v_total := v_total - v_desc;
  ELSE
    v_total := v_total - v_desc_diario;
  END IF;
  RETURN round(v_total + coalesce(t.taxa_boleto, 0), 2);
END
$$;

-- The texts of a receipt line: the payee's selected titles (NORVA.CLAUSULA_IN key 0; the payee
-- is the title's customer when it has one, else its supplier), by due date, joined by ", ".
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__titulos_recibo(p_favorecido numeric)
RETURNS SETOF norva_fin.titulo_pagar
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT t.*
    FROM norva_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar IN (SELECT c.numero FROM norva.clausula_in c WHERE c.chave = 0)
     AND coalesce(t.codigo_cliente, t.codigo_fornecedor) = p_favorecido
   ORDER BY t.data_vencimento, t.sequencial_titulo_pagar
$$;
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__concatena_numero_titulo(p_favorecido numeric, p_data timestamp DEFAULT NULL)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$ SELECT string_agg(btrim(t.numero_titulo), ', ') FROM norva_fin.pkg_titulo_pagar__titulos_recibo(p_favorecido) t $$;
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__concatena_data_emissao(p_favorecido numeric, p_data timestamp DEFAULT NULL)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$ SELECT string_agg(to_char(t.data_emissao, 'DD/MM/YYYY'), ', ') FROM norva_fin.pkg_titulo_pagar__titulos_recibo(p_favorecido) t $$;
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__concatena_data_vencimento(p_favorecido numeric, p_data timestamp DEFAULT NULL)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$ SELECT string_agg(to_char(t.data_vencimento, 'DD/MM/YYYY'), ', ') FROM norva_fin.pkg_titulo_pagar__titulos_recibo(p_favorecido) t $$;
-- The observations of the payee's selected titles; with a date, only of those paid that day.
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__concatena_obs_titulo_recibo(p_favorecido numeric, p_data timestamp)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT string_agg(btrim(t.observacao), '; ')
    FROM norva_fin.pkg_titulo_pagar__titulos_recibo(p_favorecido) t
   WHERE nullif(btrim(t.observacao), '') IS NOT NULL
     AND (p_data IS NULL
          OR EXISTS (SELECT 1 FROM norva_fin.pagamento_titulo p
                      WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND p.data_pagamento = p_data::date)
          OR EXISTS (SELECT 1 FROM norva_fin.pagamento_fatura p
                      WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND p.data_pagamento = p_data::date))
$$;
