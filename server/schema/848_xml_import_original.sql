-- The supplier's document as it was sent, kept beside its UTF-8 text (ARQUIVO_XML) when the
-- file came in another encoding (ISO-8859-1, UTF-16); NULL when the text is the file itself.
ALTER TABLE norva_mat.nota_entrada ADD COLUMN IF NOT EXISTS arquivo_xml_original bytea;
