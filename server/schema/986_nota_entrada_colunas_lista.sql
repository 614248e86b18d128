-- The note lists' columns that come from other tables (supplier or customer, category,
-- document model, the NF-e's situation, emission form and creation), kept on the note itself.
-- A title click sorts by one of them: stored and indexed, the first page comes in index order
-- instead of joining and sorting every note of the company (seconds on a few years of notes).
-- The values are the ones the lists computed from the joined rows; triggers keep them so when
-- the note or one of those rows changes.
ALTER TABLE norva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS lista_codigo_cliente_fornecedor numeric(10,0),
  ADD COLUMN IF NOT EXISTS lista_nome_cliente_fornecedor varchar(100),
  ADD COLUMN IF NOT EXISTS lista_nome_categoria text,
  ADD COLUMN IF NOT EXISTS lista_codigo_modelo_documento varchar(2),
  ADD COLUMN IF NOT EXISTS lista_desc_situacao text,
  ADD COLUMN IF NOT EXISTS lista_desc_forma_emissao text,
  ADD COLUMN IF NOT EXISTS lista_criacao text;

-- The list columns of the note NEW, read from the rows it refers to. The creation joins as
-- Oracle's || does (a missing part reads as empty), as the lists wrote it.
CREATE OR REPLACE FUNCTION norva_mat.nota_entrada_colunas_lista()
RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  SELECT CASE WHEN f.cgc IS NULL THEN NEW.codigo_cliente ELSE NEW.codigo_fornecedor END,
         CASE WHEN f.cgc IS NULL THEN c.razao_social ELSE f.razao_social END,
         substr(t.descricao, 1, 40),
         coalesce(m.codigo, mc.codigo),
         substr(CASE WHEN nf.emitente = 0 THEN norva_nfe.descricao_situacao(nf.situacao, 'NF')
                     ELSE norva_nfe.descricao_situacao(NEW.situacao, 'NE') END, 1, 255),
         substr(CASE WHEN nf.emitente = 0 THEN norva_nfe.descricao_forma_emissao(coalesce(nf.forma_emissao, 1)) END,
                1, 255),
         CASE WHEN nf.id_nota_fiscal IS NOT NULL
              THEN coalesce(nf.usuario_criacao, '') || ' ' || coalesce(to_char(nf.data_criacao, 'DD/MM/YYYY HH24:MI'), '')
         END
    INTO NEW.lista_codigo_cliente_fornecedor, NEW.lista_nome_cliente_fornecedor, NEW.lista_nome_categoria,
         NEW.lista_codigo_modelo_documento, NEW.lista_desc_situacao, NEW.lista_desc_forma_emissao, NEW.lista_criacao
    FROM (SELECT 1) nota
    LEFT JOIN norva_mat.fornecedor f ON f.codigo_fornecedor = NEW.codigo_fornecedor
    LEFT JOIN norva_fin.cliente c ON c.codigo_cliente = NEW.codigo_cliente
    LEFT JOIN norva_mat.categoria_nota_entrada t ON t.sequencial_categoria_entrada = NEW.sequencial_categoria_entrada
    LEFT JOIN norva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = NEW.id_modelo_documento_efd
    LEFT JOIN norva_fis.modelo_documento_efd mc ON mc.id_modelo_documento_efd = t.id_modelo_documento_efd
    LEFT JOIN norva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = NEW.id_nota_fiscal;
  RETURN NEW;
END
$$;

-- Writing any list column (as the triggers below do) reads them all again.
CREATE OR REPLACE TRIGGER nota_entrada_lista
  BEFORE INSERT OR UPDATE OF codigo_fornecedor, codigo_cliente, sequencial_categoria_entrada, id_modelo_documento_efd,
    id_nota_fiscal, situacao, lista_codigo_cliente_fornecedor, lista_nome_cliente_fornecedor, lista_nome_categoria,
    lista_codigo_modelo_documento, lista_desc_situacao, lista_desc_forma_emissao, lista_criacao
  ON norva_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION norva_mat.nota_entrada_colunas_lista();

-- A row the list columns read changed: its notes read them again. TG_ARGV[0] names the row's
-- key column, TG_ARGV[1] the notes' condition on that key ($1); both are written below.
CREATE OR REPLACE FUNCTION norva_mat.nota_entrada_colunas_lista_origem()
RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_antiga numeric;
  v_nova numeric;
  v_sql text := format('UPDATE norva_mat.nota_entrada SET lista_nome_categoria = NULL WHERE %s', TG_ARGV[1]);
BEGIN
  IF TG_OP <> 'INSERT' THEN v_antiga := (to_jsonb(OLD) ->> TG_ARGV[0])::numeric; END IF;
  IF TG_OP <> 'DELETE' THEN v_nova := (to_jsonb(NEW) ->> TG_ARGV[0])::numeric; END IF;
  IF v_antiga IS NOT NULL THEN EXECUTE v_sql USING v_antiga; END IF;
  IF v_nova IS NOT NULL AND v_nova IS DISTINCT FROM v_antiga THEN EXECUTE v_sql USING v_nova; END IF;
  RETURN NULL;
END
$$;

CREATE OR REPLACE TRIGGER nota_entrada_lista_fornecedor
  AFTER UPDATE OF cgc, razao_social ON norva_mat.fornecedor
  FOR EACH ROW WHEN (OLD.cgc IS DISTINCT FROM NEW.cgc OR OLD.razao_social IS DISTINCT FROM NEW.razao_social)
  EXECUTE FUNCTION norva_mat.nota_entrada_colunas_lista_origem('codigo_fornecedor', 'codigo_fornecedor = $1');

CREATE OR REPLACE TRIGGER nota_entrada_lista_cliente
  AFTER UPDATE OF razao_social ON norva_fin.cliente
  FOR EACH ROW WHEN (OLD.razao_social IS DISTINCT FROM NEW.razao_social)
  EXECUTE FUNCTION norva_mat.nota_entrada_colunas_lista_origem('codigo_cliente', 'codigo_cliente = $1');

CREATE OR REPLACE TRIGGER nota_entrada_lista_categoria
  AFTER UPDATE OF descricao, id_modelo_documento_efd ON norva_mat.categoria_nota_entrada
  FOR EACH ROW WHEN (OLD.descricao IS DISTINCT FROM NEW.descricao
                     OR OLD.id_modelo_documento_efd IS DISTINCT FROM NEW.id_modelo_documento_efd)
  EXECUTE FUNCTION norva_mat.nota_entrada_colunas_lista_origem('sequencial_categoria_entrada',
                                                               'sequencial_categoria_entrada = $1');

CREATE OR REPLACE TRIGGER nota_entrada_lista_modelo
  AFTER UPDATE OF codigo ON norva_fis.modelo_documento_efd
  FOR EACH ROW WHEN (OLD.codigo IS DISTINCT FROM NEW.codigo)
  EXECUTE FUNCTION norva_mat.nota_entrada_colunas_lista_origem('id_modelo_documento_efd',
    'id_modelo_documento_efd = $1 OR sequencial_categoria_entrada IN (SELECT t.sequencial_categoria_entrada'
    ' FROM norva_mat.categoria_nota_entrada t WHERE t.id_modelo_documento_efd = $1)');

-- The NF-e behind a note may be written after the note that refers to it, and removed.
CREATE OR REPLACE TRIGGER nota_entrada_lista_nfe
  AFTER UPDATE OF emitente, situacao, forma_emissao, usuario_criacao, data_criacao ON norva_nfe.nota_fiscal
  FOR EACH ROW WHEN (OLD.emitente IS DISTINCT FROM NEW.emitente OR OLD.situacao IS DISTINCT FROM NEW.situacao
                     OR OLD.forma_emissao IS DISTINCT FROM NEW.forma_emissao
                     OR OLD.usuario_criacao IS DISTINCT FROM NEW.usuario_criacao
                     OR OLD.data_criacao IS DISTINCT FROM NEW.data_criacao)
  EXECUTE FUNCTION norva_mat.nota_entrada_colunas_lista_origem('id_nota_fiscal', 'id_nota_fiscal = $1');

CREATE OR REPLACE TRIGGER nota_entrada_lista_nfe_gravada
  AFTER INSERT OR DELETE ON norva_nfe.nota_fiscal
  FOR EACH ROW EXECUTE FUNCTION norva_mat.nota_entrada_colunas_lista_origem('id_nota_fiscal', 'id_nota_fiscal = $1');

-- A renamed supplier or customer reaches its notes by their key.
CREATE INDEX IF NOT EXISTS nota_entrada_fornecedor ON norva_mat.nota_entrada (codigo_fornecedor);
CREATE INDEX IF NOT EXISTS nota_entrada_cliente ON norva_mat.nota_entrada (codigo_cliente);

-- The notes already entered.
UPDATE norva_mat.nota_entrada SET lista_nome_categoria = NULL;

CREATE INDEX IF NOT EXISTS nota_entrada_lista_codigo_cliente_fornecedor
  ON norva_mat.nota_entrada (lista_codigo_cliente_fornecedor);
CREATE INDEX IF NOT EXISTS nota_entrada_lista_nome_cliente_fornecedor
  ON norva_mat.nota_entrada (lista_nome_cliente_fornecedor);
CREATE INDEX IF NOT EXISTS nota_entrada_lista_nome_categoria ON norva_mat.nota_entrada (lista_nome_categoria);
CREATE INDEX IF NOT EXISTS nota_entrada_lista_codigo_modelo_documento
  ON norva_mat.nota_entrada (lista_codigo_modelo_documento);
CREATE INDEX IF NOT EXISTS nota_entrada_lista_desc_situacao ON norva_mat.nota_entrada (lista_desc_situacao);
CREATE INDEX IF NOT EXISTS nota_entrada_lista_desc_forma_emissao ON norva_mat.nota_entrada (lista_desc_forma_emissao);
CREATE INDEX IF NOT EXISTS nota_entrada_lista_criacao ON norva_mat.nota_entrada (lista_criacao);
