-- The import finds each of the document's supplier codes among the supplier's learned codes by
-- the code's digits (a code without digits as written): an index on that key, after the
-- supplier, lets it look up only the document's codes, however many the supplier has learned
-- over the years. The key is NORVA.SO_NUMERO's written as an expression the statement repeats
-- (a PL/pgSQL routine is never inlined, so no index meets a call of it; TRANSLATE keeps the
-- digits without an empty text, which the driver would send as NULL).
CREATE INDEX IF NOT EXISTS material_fornecedor_chave
  ON norva_mat.material_fornecedor
     (codigo_fornecedor,
      (CASE WHEN codigo_material_fornecedor ~ '[0-9]'
            THEN TRANSLATE(codigo_material_fornecedor, '0123456789' || codigo_material_fornecedor, '0123456789')
            ELSE codigo_material_fornecedor END),
      codigo_material);
