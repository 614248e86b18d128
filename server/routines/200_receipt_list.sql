-- NORVA.PERMISSAO_EMPRESA: 1 when the session's login may use the company: every company
-- unless the login has rows in NORVA.USUARIO_EMPRESA, then only those; 0 otherwise.
CREATE OR REPLACE FUNCTION norva.permissao_empresa(p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_login text := upper(session_user::text);
BEGIN
  IF NOT EXISTS (SELECT 1 FROM norva.usuario_empresa u WHERE upper(u.username) = v_login) THEN
    RETURN CASE WHEN EXISTS (SELECT 1 FROM norva_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa)
                THEN 1 ELSE 0 END;
  END IF;
  RETURN CASE WHEN EXISTS (SELECT 1 FROM norva.usuario_empresa u
                            WHERE upper(u.username) = v_login AND u.codigo_empresa = p_codigo_empresa)
              THEN 1 ELSE 0 END;
END
$$;

-- The companies the session may see, one column: PERMISSAO_EMPRESA's rule written out, so that
-- the planner can count the rows (it takes a call's result for a rare value, and then runs a
-- list once for every company).
CREATE OR REPLACE VIEW norva.empresas_permitidas (codigo_empresa) AS
  SELECT e.codigo_empresa FROM norva_fis.empresa e
   WHERE NOT EXISTS (SELECT 1 FROM norva.usuario_empresa u WHERE upper(u.username) = upper(session_user::text))
      OR EXISTS (SELECT 1 FROM norva.usuario_empresa u
                  WHERE upper(u.username) = upper(session_user::text) AND u.codigo_empresa = e.codigo_empresa);

-- NORVA_NFE.DESCRICAO_SITUACAO: the text of a situation letter. Kind 'NF' reads the tax
-- authority's situation of an NF-e row (the letters the document manager writes: D typed,
-- P processing, A authorised, C cancelled, G denied, R rejected), 'NE' the goods-receipt
-- note's own situation.
CREATE OR REPLACE FUNCTION norva_nfe.descricao_situacao(p_situacao text, p_tipo text)
RETURNS text
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF upper(p_tipo) = 'NF' THEN
    RETURN CASE p_situacao
      WHEN 'D' THEN 'Em Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizada'
      WHEN 'C' THEN 'Cancelada' WHEN 'G' THEN 'Denegada' WHEN 'R' THEN 'Rejeitada'
      WHEN 'E' THEN 'Enviada' WHEN 'I' THEN 'Inutilizada' WHEN 'J' THEN 'Rejeitada'
      ELSE 'Não Enviada' END;
  END IF;
  RETURN CASE p_situacao
    WHEN 'A' THEN 'Aberta' WHEN 'D' THEN 'Divergências' WHEN 'V' THEN 'Advertências'
    WHEN 'F' THEN 'Fechada' WHEN 'C' THEN 'Cancelada' WHEN 'R' THEN 'Denegada'
    WHEN 'L' THEN 'Liberada' WHEN 'O' THEN 'Outras' ELSE p_situacao END;
END
$$;

-- NORVA_NFE.DESCRICAO_FORMA_EMISSAO: the text of an NF-e emission form.
CREATE OR REPLACE FUNCTION norva_nfe.descricao_forma_emissao(p_forma numeric)
RETURNS text
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN CASE p_forma
    WHEN 1 THEN 'Normal' WHEN 2 THEN 'Contingência FS' WHEN 3 THEN 'Contingência SCAN'
    WHEN 4 THEN 'Contingência EPEC' WHEN 5 THEN 'Contingência FS-DA'
    WHEN 6 THEN 'Contingência SVC-AN' WHEN 7 THEN 'Contingência SVC-RS' ELSE '' END;
END
$$;

-- NORVA_NFE.DESCRICAO_SITUACAO_TELAS: the caption and the colour name (a Delphi colour
-- constant) the screens give a situation box, by its screen code.
CREATE OR REPLACE FUNCTION norva_nfe.descricao_situacao_telas(INOUT situacao text, OUT cor_label text)
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  SELECT t.texto, t.cor INTO situacao, cor_label
    FROM (VALUES ('D', 'Abertas', 'clGreen'), ('V', 'Advertências', 'clOlive'),
                 ('I', 'Divergentes', 'clRed'), ('C', 'Canceladas', 'clGray'),
                 ('R', 'Denegadas', 'clPurple'), ('F', 'Fechadas', 'clNavy')) AS t (codigo, texto, cor)
   WHERE t.codigo = situacao;
END
$$;

-- NORVA_NFE.PKG_MDE.MANIFESTAR: records one recipient-manifestation event of an access key
-- and answers the text the screens show. Types: 1 confirmation, 2 awareness, 3 unknown,
-- 4 not performed; a type 1 on a CT-e key (model 57) is its disagreement, written "X".
-- The tax authority is reached later by the document server, which reads the history.
CREATE OR REPLACE FUNCTION norva_nfe.pkg_mde__manifestar(p_chave text, p_tipo text, p_justificativa text,
                                                         p_observacao text)
RETURNS text
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_chave text := regexp_replace(coalesce(p_chave, ''), '[^0-9]', '', 'g');
  v_evento text := p_tipo;
BEGIN
  IF length(v_chave) <> 44 THEN
    RAISE EXCEPTION 'Chave de acesso inválida: %', coalesce(p_chave, '');
  END IF;
  IF p_tipo IS NULL OR p_tipo NOT IN ('1', '2', '3', '4') THEN
    RAISE EXCEPTION 'Tipo de manifestação inválido: %', coalesce(p_tipo, '');
  END IF;
  IF substr(v_chave, 21, 2) = '57' THEN
    IF p_tipo <> '1' THEN
      RAISE EXCEPTION 'Para CT-e só é possível manifestar o Desacordo.';
    END IF;
    v_evento := 'X';
  END IF;
  INSERT INTO norva_nfe.historico_manifesto
    (id_historico_manifesto, chave_acesso, evento, data_evento, usuario, justificativa, webservice_retorno)
  VALUES (nextval('norva_nfe.sq_historico_manifesto'), v_chave, v_evento, localtimestamp(0),
          upper(session_user::text), coalesce(nullif(p_justificativa, ''), p_observacao),
          'Evento registrado para envio.');
  RETURN 'Evento registrado para envio.';
END
$$;
