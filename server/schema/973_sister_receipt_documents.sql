-- The sister module's goods receipt: the correction letters of an own NF-e and the events the
-- tax authority linked to it, as the document server reports them.

-- Correction letters (the list already counts them per NF-e).
ALTER TABLE norva_nfe.nota_fiscal_cce
  ADD COLUMN IF NOT EXISTS texto_correcao varchar(1000),
  ADD COLUMN IF NOT EXISTS sequencial_evento numeric(3),
  ADD COLUMN IF NOT EXISTS data_registro_evento timestamp(0),
  ADD COLUMN IF NOT EXISTS xml bytea,
  ADD COLUMN IF NOT EXISTS numero_protocolo varchar(60),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0) DEFAULT localtimestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS data_ultimo_email timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_ultimo_email varchar(30);
CREATE SEQUENCE IF NOT EXISTS norva_nfe.sq_nota_fiscal_cce;

-- Events of an NF-e copied from the document server; HANDLE_EDOC is the server's number of
-- the event, looked up per NF-e before each insert.
CREATE TABLE IF NOT EXISTS norva_nfe.nota_fiscal_eventos (
  id_nota_fiscal_eventos numeric CONSTRAINT pk_nota_fiscal_eventos PRIMARY KEY);
ALTER TABLE norva_nfe.nota_fiscal_eventos
  ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric,
  ADD COLUMN IF NOT EXISTS handle_edoc numeric,
  ADD COLUMN IF NOT EXISTS data_hora timestamp(0),
  ADD COLUMN IF NOT EXISTS tipo varchar(200),
  ADD COLUMN IF NOT EXISTS protocolo varchar(60),
  ADD COLUMN IF NOT EXISTS situacao varchar(100),
  ADD COLUMN IF NOT EXISTS motivo varchar(1000),
  ADD COLUMN IF NOT EXISTS xml bytea;
CREATE SEQUENCE IF NOT EXISTS norva_nfe.sq_nota_fiscal_eventos;
CREATE INDEX IF NOT EXISTS nota_fiscal_eventos_nota ON norva_nfe.nota_fiscal_eventos (id_nota_fiscal, handle_edoc);

-- The NF-e header the event query shows.
ALTER TABLE norva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS numero_protocolo varchar(60),
  ADD COLUMN IF NOT EXISTS data_autorizacao timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(60),
  ADD COLUMN IF NOT EXISTS data_cancelamento timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30),
  ADD COLUMN IF NOT EXISTS nome_dest varchar(200),
  ADD COLUMN IF NOT EXISTS id_entidade_dest numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_documento numeric(1);
-- The NF-e's state as the tax authority numbers it (NORVA_MAT.ESTADO.CODIGO_ORGAO_SEFAZ): the
-- correction letter's authority and time zone.
ALTER TABLE norva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS uf numeric(2);
