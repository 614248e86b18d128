-- Older goods-receipt screens, payable titles of a note.

-- NORVA_MAT.F_EMPENHO_SOLICITACAO, which a new title reads too, is in 830_.

-- PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(note, title): as with a due date, which the
-- distribution does not use.
CREATE OR REPLACE FUNCTION norva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(p_nota numeric, p_titulo numeric)
RETURNS void
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT norva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(p_nota, p_titulo, NULL::timestamp)
$$;

-- NORVA_FIN.PKG_TITULO_PAGAR.ATUALIZAIMPOSTOTITULODATAPGTO(note, tax line, company): the
-- withheld-tax titles of the note (of that tax line; of every line when it is NULL) still
-- unpaid fall due on the tax type's day (TIPO_IMPOSTO_TITULO.DIA_VENCIMENTO of the company;
-- the title's own company when none is given) of the month after the note is paid: the
-- earliest due date of its other titles, or its entry date when it has none. A tax type
-- without a day keeps its titles' dates.
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_pagar__atualizaimpostotitulodatapgto(
  p_sequencial_nota_entrada numeric, p_seq_tributacao_entrada numeric, p_codigo_empresa numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_pagamento timestamp;
BEGIN
  SELECT min(t.data_vencimento) INTO v_pagamento
    FROM norva_fin.titulo_pagar t
   WHERE t.sequencial_tributacao_entrada IS NULL
     AND (t.sequencial_nota_entrada = p_sequencial_nota_entrada
          OR t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM norva_mat.vencimentos_nota v
                                            WHERE v.sequencial_nota_entrada = p_sequencial_nota_entrada));
  IF v_pagamento IS NULL THEN
    SELECT n.data_entrada INTO v_pagamento FROM norva_mat.nota_entrada n
     WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
  END IF;
  IF v_pagamento IS NULL THEN
    RETURN;
  END IF;
  UPDATE norva_fin.titulo_pagar t
     SET data_vencimento = d.vencimento, data_vencimento_original = d.vencimento
    FROM (SELECT t2.sequencial_titulo_pagar,
                 date_trunc('month', v_pagamento) + interval '1 month'
                   + (least(p.dia_vencimento,
                            extract(day from date_trunc('month', v_pagamento) + interval '2 month' - interval '1 day'))
                      - 1) * interval '1 day' AS vencimento
            FROM norva_fin.titulo_pagar t2
            JOIN norva_mat.tributacao_entrada te ON te.sequencial_tributacao_entrada = t2.sequencial_tributacao_entrada
            JOIN norva_fis.tipo_imposto_titulo p
              ON p.codigo_tipo_imposto = te.codigo_tipo_imposto
             AND p.codigo_empresa = coalesce(p_codigo_empresa, t2.codigo_empresa)
           WHERE t2.sequencial_nota_entrada = p_sequencial_nota_entrada
             AND (p_seq_tributacao_entrada IS NULL OR t2.sequencial_tributacao_entrada = p_seq_tributacao_entrada)
             AND t2.data_baixa IS NULL
             AND p.dia_vencimento IS NOT NULL) d
   WHERE t.sequencial_titulo_pagar = d.sequencial_titulo_pagar;
END
$$;
