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
