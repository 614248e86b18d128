-- The electronic-document manager's view and routines.

-- NORVA_NFE.VW_NFE2: written by the NF-e send's own file; while it is absent, its leading
-- columns (the note, whether the clerk may see it, the emitter's CNPJ digits).
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_views WHERE schemaname = 'norva_nfe' AND viewname = 'vw_nfe2') THEN
    EXECUTE $v$
      CREATE VIEW norva_nfe.vw_nfe2 AS
      SELECT nf.id_nota_fiscal AS id_nota,
             CASE WHEN nf.emitente = 0 THEN 0 ELSE 1 END::numeric AS visualizar,
             norva.so_numero(e.cgc)::text AS cnpj_emit
        FROM norva_nfe.nota_fiscal nf
        LEFT JOIN norva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
    $v$;
  END IF;
END
$$;

-- NORVA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA: the digitable line of the first receivable
-- title of the NF-e's outgoing note, else NULL.
CREATE OR REPLACE FUNCTION norva_nfe.pkg_nota_fiscal__linha_digitavel_nota(p_id_nota_fiscal numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT t.linha_digitavel_boleto::text
    FROM norva_mat.nota_saida ns
    JOIN norva_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = ns.sequencial_nota_saida
    JOIN norva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
   WHERE ns.id_nota_fiscal = p_id_nota_fiscal
   ORDER BY t.sequencial_titulo_receber
   LIMIT 1
$$;

-- NORVA_FIS.PKG_CTE.DESCRICAO_SITUACAO and PKG_MDFE.DESCRICAO_SITUACAO: the text of a CT-e's
-- or an MDF-e's situation letter.
CREATE OR REPLACE FUNCTION norva_fis.pkg_cte__descricao_situacao(p_situacao text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao
    WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizado'
    WHEN 'C' THEN 'Cancelado' WHEN 'G' THEN 'Denegado' ELSE p_situacao END
$$;
CREATE OR REPLACE FUNCTION norva_fis.pkg_mdfe__descricao_situacao(p_situacao text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao
    WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizado'
    WHEN 'C' THEN 'Cancelado' WHEN 'E' THEN 'Encerrado' ELSE p_situacao END
$$;
