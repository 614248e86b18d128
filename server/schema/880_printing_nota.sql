-- Note printing: the print-data dialog's rural properties, the receipt's approval levels and
-- the NF-e text file (the company's emitter parameters, the columns its queries read and the
-- per-note copies of the text).

-- Per-note copies of the NF-e text, one row per note (outgoing and incoming notes).
CREATE TABLE IF NOT EXISTS norva_mat.arquivo_texto_nfe (
  sequencial_nota_saida numeric(10) CONSTRAINT pk_arquivo_texto_nfe PRIMARY KEY);
ALTER TABLE norva_mat.arquivo_texto_nfe ADD COLUMN IF NOT EXISTS nfe text;
ALTER TABLE norva_mat.arquivo_texto_nfe ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);
ALTER TABLE norva_mat.arquivo_texto_nfe ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30);

CREATE TABLE IF NOT EXISTS norva_mat.arquivo_texto_nfe_entrada (
  sequencial_nota_entrada numeric(10) CONSTRAINT pk_arquivo_texto_nfe_entrada PRIMARY KEY);
ALTER TABLE norva_mat.arquivo_texto_nfe_entrada ADD COLUMN IF NOT EXISTS nfe text;
ALTER TABLE norva_mat.arquivo_texto_nfe_entrada ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);
ALTER TABLE norva_mat.arquivo_texto_nfe_entrada ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30);

-- Approval levels of purchase orders: the users of a level and of a special level.
CREATE TABLE IF NOT EXISTS norva_mat.usuario_alcada (
  sequencial_alcada numeric(10),
  codigo_usuario numeric(10),
  CONSTRAINT pk_usuario_alcada PRIMARY KEY (sequencial_alcada, codigo_usuario));
CREATE TABLE IF NOT EXISTS norva_mat.usuario_alcada_especial (
  sequencial_alcada_especial numeric(10),
  codigo_usuario numeric(10),
  CONSTRAINT pk_usuario_alcada_especial PRIMARY KEY (sequencial_alcada_especial, codigo_usuario));
ALTER TABLE norva_mat.ordem_compra ADD COLUMN IF NOT EXISTS tipo_alcada varchar(1);
ALTER TABLE norva_mat.ordem_compra ADD COLUMN IF NOT EXISTS sequencial_alcada numeric(10);
ALTER TABLE norva_mat.item_compra ADD COLUMN IF NOT EXISTS usuario varchar(30);
CREATE INDEX IF NOT EXISTS item_compra_ordem ON norva_mat.item_compra (ano_ordem_compra, numero_ordem_compra);

-- The cooperative's rural properties (the print-data dialog's property list of METODO_A).
CREATE SCHEMA IF NOT EXISTS norva_coop;
CREATE TABLE IF NOT EXISTS norva_coop.propriedade_rural (
  id_propriedade_rural numeric(10) CONSTRAINT pk_propriedade_rural PRIMARY KEY);
ALTER TABLE norva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
ALTER TABLE norva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS endereco varchar(100);
ALTER TABLE norva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
ALTER TABLE norva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS cnpj varchar(20);
ALTER TABLE norva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS telefone varchar(20);
ALTER TABLE norva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS bairro varchar(60);

-- The NF-e emitter parameters of a company.
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS pasta_destino_nfe varchar(255);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS ip_nfe varchar(60);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS porta_nfe numeric(6);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS tipo_emissor numeric(1);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS imprime_danfe_conferencia numeric(1);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS formato_impressao_danfe numeric(1);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS versao_processo_emissao_nfe varchar(20);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS exibe_valor_frete_nfe numeric(1);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS exibe_peso_nfe_entrada numeric(1);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS casa_decimal_peso_nfe numeric(1);

-- What the text file writes of the issuer, the recipient, the carrier and the note.
ALTER TABLE norva_fis.empresa ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20);
ALTER TABLE norva_fis.empresa ADD COLUMN IF NOT EXISTS cnae varchar(10);
ALTER TABLE norva.config_norva ADD COLUMN IF NOT EXISTS recupera_ipi numeric(1);
ALTER TABLE norva_ven.entidade ADD COLUMN IF NOT EXISTS endereco varchar(100);
ALTER TABLE norva_ven.entidade ADD COLUMN IF NOT EXISTS numero varchar(10);
ALTER TABLE norva_ven.entidade ADD COLUMN IF NOT EXISTS bairro varchar(60);
ALTER TABLE norva_ven.entidade ADD COLUMN IF NOT EXISTS cidade varchar(60);
ALTER TABLE norva_ven.entidade ADD COLUMN IF NOT EXISTS cep varchar(9);
ALTER TABLE norva_ven.entidade ADD COLUMN IF NOT EXISTS telefone varchar(20);
ALTER TABLE norva_ven.transportadora ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
ALTER TABLE norva_ven.transportadora ADD COLUMN IF NOT EXISTS endereco varchar(100);
ALTER TABLE norva_ven.transportadora ADD COLUMN IF NOT EXISTS numero varchar(10);
ALTER TABLE norva_ven.transportadora ADD COLUMN IF NOT EXISTS cidade varchar(60);
ALTER TABLE norva_ven.transportadora ADD COLUMN IF NOT EXISTS uf varchar(2);
ALTER TABLE norva_mat.nota_entrada ADD COLUMN IF NOT EXISTS observacoes_adicionais varchar(2000);

-- Oracle's ALL_USERS over the server's roles; USER_ID as the session's UID reads it.
DO $$
BEGIN
  IF to_regclass('compat.all_users') IS NULL THEN
    CREATE VIEW compat.all_users AS
    SELECT upper(r.rolname)::varchar(128) AS username, CAST(r.oid AS bigint) AS user_id
      FROM pg_catalog.pg_roles r;
  END IF;
END $$;
