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
