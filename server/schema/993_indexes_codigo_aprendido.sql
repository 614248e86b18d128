-- The import finds each of the document's supplier codes among the supplier's learned codes by
-- the code's digits (a code without digits as written): an index on that key, after the
-- supplier, lets it look up only the document's codes, however many the supplier has learned
-- over the years. The key is NORVA.SO_NUMERO's written as an expression the statement repeats
-- (a PL/pgSQL routine is never inlined, so no index meets a call of it; TRANSLATE keeps the
-- digits without an empty text, which the driver would send as NULL). Every function is named
-- with its schema: the programs' sessions put the Oracle-compatible || and friends first on the
-- search path, and an index only serves an expression made of the same functions.
CREATE INDEX IF NOT EXISTS material_fornecedor_chave
  ON norva_mat.material_fornecedor
     (codigo_fornecedor,
      (CASE WHEN pg_catalog.textregexeq(codigo_material_fornecedor, '[0-9]')
            THEN pg_catalog.translate(codigo_material_fornecedor,
                                      pg_catalog.textcat('0123456789', codigo_material_fornecedor), '0123456789')
            ELSE codigo_material_fornecedor END),
      codigo_material);
