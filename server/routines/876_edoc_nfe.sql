-- The producer notes an entry NF-e references, as its TX2 reference statement reads them.

-- NORVA_NFE.VW_NOTA_FISCAL_PRODUTOR2: per entry NF-e, the producer notes of its goods-receipt
-- note (documents of kind "P" naming a producer note): the state's code, the month, the
-- producer's document and registration, model "04", series, number and the key when the
-- producer note is electronic.
CREATE OR REPLACE VIEW norva_nfe.vw_nota_fiscal_produtor2 AS
SELECT ne.id_nota_fiscal AS id_nota,
       norva.codigo_uf_ibge(e.uf) AS cuf,
       to_char(np.data_emissao, 'YYMM') AS aamm,
       CASE WHEN length(norva.so_numero(e.cpf_cnpj)) = 14 THEN norva.so_numero(e.cpf_cnpj) END AS cnpj,
       CASE WHEN length(norva.so_numero(e.cpf_cnpj)) < 14 THEN norva.so_numero(e.cpf_cnpj) END AS cpf,
       coalesce(nullif(norva.so_numero(e.rg_inscricao), ''), 'ISENTO') AS ie,
       '04'::text AS modelo,
       coalesce(nullif(norva.so_numero(np.serie), ''), '0') AS serie,
       np.numero_nota_fiscal_produtor AS nnf,
       nullif(trim(np.chave_acesso), '') AS chave_acesso,
       d.id_nota_entrada_documentos
  FROM norva_mat.nota_entrada ne
  JOIN norva_mat.nota_entrada_documentos d ON d.sequencial_nota_entrada = ne.sequencial_nota_entrada
  JOIN norva_pec.nota_fiscal_produtor np ON np.id_nota_fiscal_produtor = d.id_nota_fiscal_produtor
  LEFT JOIN norva_ven.entidade e ON e.id_entidade = np.id_entidade
 WHERE ne.id_nota_fiscal IS NOT NULL AND d.tipo = 'P';

-- NORVA_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE: the early-slaughter incentive map of a
-- livestock settlement (empty when it has none).
CREATE OR REPLACE FUNCTION norva_pec.pkg_acerto__numero_mapa_incentivo_precoce(p_empresa numeric, p_acerto numeric,
                                                                              p_opcao numeric)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(max(a.numero_mapa_incentivo_precoce), '') FROM norva_pec.acerto a WHERE a.id_acerto = p_acerto
$$;
