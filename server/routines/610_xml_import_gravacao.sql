-- What the supplier XML import's save calls besides its statements. None of them commits:
-- they run inside the import's one transaction.

-- The box counts of the transfer orders a note settles: a stand-in with no effect here.
CREATE OR REPLACE FUNCTION norva_pcp.pkg_ordem_transferencia__atualiza_qtde_cx_nota_entrada(
  p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  NULL;
END
$$;
