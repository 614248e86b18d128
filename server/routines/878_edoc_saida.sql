-- The expedition file's views: the catalogue of the fields a layout may name, a layout's
-- fields in order with their descriptions, and the data rows of a note (one per box read).

-- NORVA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP: CAMPO (a column of the data view), DESCRICAO.
CREATE OR REPLACE VIEW norva_ven.v_exp_expedicao_campos_disp AS
SELECT c.campo::varchar(30) AS campo, c.descricao::varchar(60) AS descricao
  FROM (VALUES ('TEXTO_FIXO', 'Texto Fixo'), ('ZEROS', 'Zeros'), ('NUMERO_NOTA', 'Número Nota'),
               ('SERIE_NOTA', 'Série Nota'), ('CNPJ_CLIENTE', 'CNPJ Cliente'),
               ('DATA_EXPEDICAO', 'Data Expedição'), ('HORA_EXPEDICAO', 'Hora Expedição'),
               ('CODIGO_PRODUTO', 'Código Produto'), ('DESCRICAO_PRODUTO', 'Descrição Produto'),
               ('ETIQUETA', 'Etiqueta'), ('QUANTIDADE_CAIXAS', 'Quantidade Caixas'),
               ('PESO_LIQUIDO', 'Peso Líquido'), ('PESO_BRUTO', 'Peso Bruto'),
               ('DATA_VALIDADE', 'Data Validade'), ('CODIGO_SIF', 'SIF')) AS c (campo, descricao);

-- NORVA_VEN.V_ARQUIVO_EXPEDICAO: a layout's fields (CAMPO, DESCRICAO, FORMATO) by ORDEM.
CREATE OR REPLACE VIEW norva_ven.v_arquivo_expedicao AS
SELECT lc.id_layout_arquivo_exp_rec, lc.ordem, lc.campo, d.descricao, lc.formato
  FROM norva_ven.layout_exp_rec_campos lc
  JOIN norva_ven.v_exp_expedicao_campos_disp d ON d.campo = lc.campo;

-- NORVA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC: the boxes read for a note; the fixed-text and
-- zeros fields take their formats, so their columns are empty.
CREATE OR REPLACE VIEW norva_ven.v_dados_layout_arquivo_exp_rec AS
SELECT el.id_nota_fiscal, NULL::varchar(1) AS texto_fixo, NULL::varchar(1) AS zeros,
       nf.numero_documento AS numero_nota, nf.serie AS serie_nota, nf.cnpj_cpf_dest AS cnpj_cliente,
       el.data_leitura AS data_expedicao, to_char(el.data_leitura, 'DD/MM/YYYY HH24:MI:SS') AS hora_expedicao,
       el.codigo_produto, el.descricao_produto, el.etiqueta, el.quantidade_caixas, el.peso_liquido,
       el.peso_bruto, el.data_validade, el.codigo_sif, el.id_expedicao_leitora
  FROM norva_ven.expedicao_leitora el
  JOIN norva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = el.id_nota_fiscal;

-- NORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(load, order): the sales side of undoing a
-- load's billing. A callable stand-in: the document manager relies on no effect of it.
CREATE OR REPLACE FUNCTION norva_ven.pkg_nota_saida__desfazer_faturamento(p_seq_romaneio numeric,
                                                                          p_sequencial_pedido numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  NULL;
END;
$$;

-- NORVA_VEN.PKG_SUPPLIER_PAY.REVALIDARPREAUTORIZACAO(note): checks again the pre-authorisation of the note's financing. A callable stand-in:
-- the partner's side is not part of this installation.
CREATE OR REPLACE FUNCTION norva_ven.pkg_supplier_pay__revalidarpreautorizacao(p_id_nota_fiscal numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  NULL;
END;
$$;

-- NORVA_VEN.PKG_SUPPLIER_PAY.ENVIARFATURAMENTO(note): hands the note's billing to the financing partner. A callable stand-in:
-- the partner's side is not part of this installation.
CREATE OR REPLACE FUNCTION norva_ven.pkg_supplier_pay__enviarfaturamento(p_id_nota_fiscal numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  NULL;
END;
$$;

-- NORVA_VEN.PKG_SUPPLIER_PAY.SOLICITARBOLETOS(note): asks the partner for the note's slips. A callable stand-in:
-- the partner's side is not part of this installation.
CREATE OR REPLACE FUNCTION norva_ven.pkg_supplier_pay__solicitarboletos(p_id_nota_fiscal numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  NULL;
END;
$$;

-- NORVA_VEN.PKG_SUPPLIER_PAY.CANCELARFATURAMENTO(note): tells the partner the note's billing is cancelled. A callable stand-in:
-- the partner's side is not part of this installation.
CREATE OR REPLACE FUNCTION norva_ven.pkg_supplier_pay__cancelarfaturamento(p_id_nota_fiscal numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  NULL;
END;
$$;

-- NORVA.EXTENSO_INGLES_CENTENA: a number from 0 to 999 in English words ("two hundred
-- forty-five"); 0 is the empty text.
CREATE OR REPLACE FUNCTION norva.extenso_ingles_centena(p_numero integer)
RETURNS text
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_unidades text[] := ARRAY['one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten',
                             'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen',
                             'eighteen', 'nineteen'];
  v_dezenas text[] := ARRAY['', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];
  v_centena integer := p_numero / 100;
  v_resto integer := p_numero % 100;
  v_texto text := '';
BEGIN
  IF v_centena > 0 THEN
    v_texto := v_unidades[v_centena] || ' hundred';
  END IF;
  IF v_resto > 0 THEN
    v_texto := v_texto || CASE WHEN v_texto = '' THEN '' ELSE ' ' END
               || CASE WHEN v_resto < 20 THEN v_unidades[v_resto]
                       ELSE v_dezenas[v_resto / 10] || CASE WHEN v_resto % 10 > 0 THEN '-' || v_unidades[v_resto % 10] ELSE '' END
                  END;
  END IF;
  RETURN v_texto;
END
$$;

-- NORVA.EXTENSO_INGLES: an amount in English words followed by the name of its currency
-- (NORVA_FIN.INDICE.DESCRICAO) and the cents as "and NN/100" ("one thousand two hundred
-- thirty-four DÓLAR and 56/100"), in groups of thousands, millions, billions and trillions; the
-- sign is ignored.
CREATE OR REPLACE FUNCTION norva.extenso_ingles(p_valor numeric, p_codigo_indice numeric)
RETURNS text
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_valor numeric := round(abs(coalesce(p_valor, 0)), 2);
  v_inteiro numeric := trunc(v_valor);
  v_centavos integer := ((v_valor - trunc(v_valor)) * 100)::integer;
  v_escalas text[] := ARRAY['', ' thousand', ' million', ' billion', ' trillion'];
  v_moeda text;
  v_texto text := '';
  v_grupo integer;
  v_i integer := 1;
BEGIN
  IF v_inteiro >= 1e15 THEN
    RAISE EXCEPTION 'Valor % grande demais para ser escrito por extenso.', p_valor;
  END IF;
  SELECT i.descricao INTO v_moeda FROM norva_fin.indice i WHERE i.codigo_indice = p_codigo_indice;
  WHILE v_inteiro > 0 LOOP
    v_grupo := (v_inteiro % 1000)::integer;
    IF v_grupo > 0 THEN
      v_texto := norva.extenso_ingles_centena(v_grupo) || v_escalas[v_i]
                 || CASE WHEN v_texto = '' THEN '' ELSE ' ' || v_texto END;
    END IF;
    v_inteiro := trunc(v_inteiro / 1000);
    v_i := v_i + 1;
  END LOOP;
  IF v_texto = '' THEN
    v_texto := 'zero';
  END IF;
  RETURN trim(v_texto || ' ' || coalesce(v_moeda, '')) || ' and ' || lpad(v_centavos::text, 2, '0') || '/100';
END
$$;
