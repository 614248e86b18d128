-- NORVA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE: an entity's telephone, its FONE or else its
-- CELULAR; the kind is not used.
CREATE OR REPLACE FUNCTION norva_ven.pkg_entidade__telefone_entidade(p_id_entidade numeric, p_tipo text)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT COALESCE(NULLIF(e.fone, ''), e.celular)::text FROM norva_ven.entidade e WHERE e.id_entidade = p_id_entidade
$$;
