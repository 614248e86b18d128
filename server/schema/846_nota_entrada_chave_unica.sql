-- One goods-receipt note per access key and company among the notes that are not cancelled
-- (SITUACAO 'C'): the XML import checks it before it writes, and this index settles two
-- clerks saving the same document at once. Notes that already share a key are reported by
-- the upgrade and kept; the earliest of each group stays under the index, the later ones are
-- left out of it by key, so the upgrade succeeds and no new note can take those keys again.
DO $$
DECLARE
  repetidas text;
  fora text;
BEGIN
  IF EXISTS (SELECT 1 FROM pg_catalog.pg_indexes
              WHERE schemaname = 'norva_mat' AND indexname = 'nota_entrada_chave_acesso_unica') THEN
    RETURN;
  END IF;
  SELECT string_agg(format('empresa %s, chave %s: notas %s', codigo_empresa, chave_acesso_nfe, notas), '; '),
         string_agg(depois, ',')
    INTO repetidas, fora
    FROM (SELECT n.codigo_empresa, n.chave_acesso_nfe,
                 string_agg(n.sequencial_nota_entrada::text, ', ' ORDER BY n.sequencial_nota_entrada) notas,
                 string_agg(CASE WHEN n.sequencial_nota_entrada > min_nota THEN n.sequencial_nota_entrada::text END,
                            ',') depois
            FROM (SELECT x.*, min(x.sequencial_nota_entrada) OVER (PARTITION BY x.codigo_empresa, x.chave_acesso_nfe)
                         min_nota,
                         count(*) OVER (PARTITION BY x.codigo_empresa, x.chave_acesso_nfe) vezes
                    FROM norva_mat.nota_entrada x
                   WHERE x.chave_acesso_nfe IS NOT NULL AND x.chave_acesso_nfe <> ''
                     AND coalesce(x.situacao, ' ') <> 'C') n
           WHERE n.vezes > 1
           GROUP BY n.codigo_empresa, n.chave_acesso_nfe) g;
  IF repetidas IS NULL THEN
    EXECUTE 'CREATE UNIQUE INDEX nota_entrada_chave_acesso_unica ON norva_mat.nota_entrada'
            ' (codigo_empresa, chave_acesso_nfe)'
            ' WHERE chave_acesso_nfe IS NOT NULL AND chave_acesso_nfe <> '''' AND coalesce(situacao, '' '') <> ''C''';
  ELSE
    RAISE WARNING 'Notas de entrada com a mesma chave de acesso (mantidas; a primeira de cada chave fica no índice único): %',
      repetidas;
    EXECUTE 'CREATE UNIQUE INDEX nota_entrada_chave_acesso_unica ON norva_mat.nota_entrada'
            ' (codigo_empresa, chave_acesso_nfe)'
            ' WHERE chave_acesso_nfe IS NOT NULL AND chave_acesso_nfe <> '''' AND coalesce(situacao, '' '') <> ''C'''
            ' AND sequencial_nota_entrada NOT IN (' || fora || ')';
  END IF;
END $$;
