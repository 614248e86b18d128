-- The own-issued entry NF-e 88001 of the printing demo (typed two days ago, its supplier in the
-- company's state) carries the access key the note's print composes: the company's state and
-- CNPJ (the company issues it), the issue month, model 55, series, number and the modulo-11
-- check digit. The list's print checks the key of an electronic model before it prints.
UPDATE norva_mat.nota_entrada
   SET chave_acesso_nfe = norva_mat.chave_acesso_nfe(sequencial_nota_entrada, 'E')
 WHERE sequencial_nota_entrada = 88001 AND chave_acesso_nfe IS NULL;

-- Note 88002 (its supplier in MT) and the received NF-e 9311 (row 2001, model 55) carry their
-- supplier's key: every tab of a detail checks the key of an electronic model against the
-- supplier's state.
DO $$
DECLARE
  n record;
  base text;
  soma int;
  peso int;
  resto int;
BEGIN
  FOR n IN
    SELECT e.sequencial_nota_entrada, e.nota_entrada, e.serie, e.data_emissao, s.codigo_orgao_sefaz,
           lpad(regexp_replace(coalesce(f.cgc, ''), '[^0-9]', '', 'g'), 14, '0') AS cnpj
      FROM norva_mat.nota_entrada e
      JOIN norva_mat.fornecedor f ON f.codigo_fornecedor = e.codigo_fornecedor
      JOIN norva_mat.estado s ON s.uf = f.uf
     WHERE e.sequencial_nota_entrada IN (2001, 88002) AND e.chave_acesso_nfe IS NULL
       AND s.codigo_orgao_sefaz IS NOT NULL AND e.serie ~ '^[0-9]+$'
  LOOP
    base := lpad(n.codigo_orgao_sefaz::text, 2, '0') || to_char(n.data_emissao, 'YYMM') || n.cnpj || '55' ||
            lpad(n.serie, 3, '0') || lpad(n.nota_entrada::text, 9, '0') || '1' ||
            lpad(n.sequencial_nota_entrada::text, 8, '0');
    soma := 0;
    peso := 2;
    FOR i IN REVERSE 43..1 LOOP
      soma := soma + substr(base, i, 1)::int * peso;
      peso := CASE WHEN peso = 9 THEN 2 ELSE peso + 1 END;
    END LOOP;
    resto := soma % 11;
    UPDATE norva_mat.nota_entrada
       SET chave_acesso_nfe = base || CASE WHEN resto <= 1 THEN 0 ELSE 11 - resto END
     WHERE sequencial_nota_entrada = n.sequencial_nota_entrada;
  END LOOP;
END
$$;
