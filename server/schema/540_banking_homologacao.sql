-- The slip-registration service's id on a receivable title and the homologation of an
-- account's slip configuration: the stored key, the divergences of the last check and the
-- history of stored keys.

-- The homologation row of an account and collection species, keyed by its own id as well.
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.columns
              WHERE table_schema = 'norva_fin' AND table_name = 'homologacao_boleto'
                AND column_name = 'especie_cobranca') THEN
    ALTER TABLE norva_fin.homologacao_boleto RENAME COLUMN especie_cobranca TO id_especie_cobranca;
  END IF;
END $$;
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_homologacao_boleto;
ALTER TABLE norva_fin.homologacao_boleto
  ADD COLUMN IF NOT EXISTS id_homologacao_boleto numeric(10)
                           DEFAULT nextval('norva_fin.sq_homologacao_boleto') NOT NULL,
  ADD COLUMN IF NOT EXISTS homologado varchar(5),          -- empty: never checked; '0': in homologation
  ADD COLUMN IF NOT EXISTS chave_boleto text,              -- the sealed configuration
  ADD COLUMN IF NOT EXISTS data_chave_boleto timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_chave_boleto varchar(30),
  ADD COLUMN IF NOT EXISTS versao_chave_boleto numeric(5);
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'uk_homologacao_boleto_id') THEN
    ALTER TABLE norva_fin.homologacao_boleto
      ADD CONSTRAINT uk_homologacao_boleto_id UNIQUE (id_homologacao_boleto);
  END IF;
END $$;

-- The settings that changed since the account was homologated, as the last check found them.
CREATE TABLE IF NOT EXISTS norva_fin.divergencia_homologacao_boleto (
  sequencial_conta_corrente numeric(10)
);
ALTER TABLE norva_fin.divergencia_homologacao_boleto
  ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric(10),
  ADD COLUMN IF NOT EXISTS campo_alterado varchar(100),
  ADD COLUMN IF NOT EXISTS valor_antigo text,
  ADD COLUMN IF NOT EXISTS valor_novo text;

-- Every key stored ('B': by a bank-slip print).
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_historico_homologacao;
CREATE TABLE IF NOT EXISTS norva_fin.historico_homologacao (
  id_historico_homologacao numeric(10) NOT NULL CONSTRAINT pk_historico_homologacao PRIMARY KEY
);
ALTER TABLE norva_fin.historico_homologacao
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
  ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric(5),
  ADD COLUMN IF NOT EXISTS tipo varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric(10),
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS data timestamp(0);

-- What the registration service keeps of a title, and what its instruction text reads.
ALTER TABLE norva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS id_integracao_plugboleto varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_remessa varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_representante numeric(10);
ALTER TABLE norva_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS tipo_remessa varchar(10),
  ADD COLUMN IF NOT EXISTS tipo_impressao_plugboleto numeric(1),
  ADD COLUMN IF NOT EXISTS observacao_boleto varchar(4000),
  ADD COLUMN IF NOT EXISTS utiliza_observacao_boleto numeric(1);
ALTER TABLE norva_fin.banco ADD COLUMN IF NOT EXISTS observacao_boleto varchar(4000);
ALTER TABLE norva_fin.agencia ADD COLUMN IF NOT EXISTS posto_agencia varchar(5);
ALTER TABLE norva_ven.pedido ADD COLUMN IF NOT EXISTS numero_pedido numeric(10);
