-- The manager's dialogs: the regeneration the EPEC list runs before a resolve.

-- NORVA_NFE.PKG_NOTA_FISCAL.GERAR_NFE: generates the NF-e row of a note again from its origin
-- (stand-in: stamps the row); an origin nobody knows is refused.
CREATE OR REPLACE FUNCTION norva_nfe.pkg_nota_fiscal__gerar_nfe(p_sequencial_nota numeric, p_origem text,
                                                                p_regerar numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF p_origem IS NULL OR p_origem NOT IN ('F', 'A', 'ES', 'FEA', 'FEM', 'FE', 'DS', 'DE') THEN
    RAISE EXCEPTION 'Origem de nota desconhecida: %', coalesce(p_origem, '');
  END IF;
  UPDATE norva_nfe.nota_fiscal SET data_geracao_nfe = localtimestamp(0)
   WHERE sequencial_nota = p_sequencial_nota AND origem = p_origem;
END
$$;

-- NORVA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE: generates one item of the NF-e again (stand-in:
-- records the item as regenerated).
CREATE OR REPLACE FUNCTION norva_nfe.pkg_item_nota__gerar_item_nfe(p_item numeric, p_origem text, p_regerar numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF p_origem IS NULL OR p_origem NOT IN ('F', 'A', 'ES', 'FEA', 'FEM', 'FE', 'DS', 'DE') THEN
    RAISE EXCEPTION 'Origem de nota desconhecida: %', coalesce(p_origem, '');
  END IF;
  INSERT INTO norva_nfe.item_nota_regerado (id_item, origem, data_geracao)
  VALUES (p_item, p_origem, localtimestamp(0))
  ON CONFLICT (id_item, origem) DO UPDATE SET data_geracao = EXCLUDED.data_geracao;
END
$$;
