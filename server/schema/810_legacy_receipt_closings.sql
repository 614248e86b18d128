-- Commission and freight closings a note of the older screens settles: the purchase closings
-- of an entity (purchase commission "CG", purchase freight "FG") and the sales agents'
-- closings. Columns of tables other areas own are added only when missing.

ALTER TABLE norva.config_norva
  ADD COLUMN IF NOT EXISTS ini_fechamento_comissao_compra timestamp(0),  -- purchase closings start here
  ADD COLUMN IF NOT EXISTS inicio_fechamento_comissao timestamp(0);      -- agent closings start here

CREATE TABLE IF NOT EXISTS norva_fin.especie_comissao (
  id_especie_comissao numeric(10) NOT NULL CONSTRAINT pk_especie_comissao PRIMARY KEY
);
ALTER TABLE norva_fin.especie_comissao
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS gerar_titulo numeric(1);          -- 1 = the closing makes its own payable title

-- Closings of an entity's purchase commission or freight, settled by one note.
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_conta_corrente_entidade;
CREATE TABLE IF NOT EXISTS norva_ven.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(10) NOT NULL CONSTRAINT pk_conta_corrente_entidade PRIMARY KEY
);
ALTER TABLE norva_ven.conta_corrente_entidade
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS id_especie_comissao numeric(10),
  ADD COLUMN IF NOT EXISTS tipo varchar(2),                   -- CG purchase commission, FG purchase freight
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS id_historico_calculo_comissao numeric(10),
  ADD COLUMN IF NOT EXISTS origem varchar(1),                 -- E = typed in by hand
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10);
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_entidade
  ON norva_ven.conta_corrente_entidade (id_entidade);

CREATE TABLE IF NOT EXISTS norva_fin.representante (
  codigo_representante numeric(10) NOT NULL CONSTRAINT pk_representante PRIMARY KEY
);
ALTER TABLE norva_fin.representante
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS nome_fantasia varchar(100);

-- Closings of a sales agent's commission.
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_conta_corrente_agente;
CREATE TABLE IF NOT EXISTS norva_fin.conta_corrente_agente (
  id_conta_corrente_agente numeric(10) NOT NULL CONSTRAINT pk_conta_corrente_agente PRIMARY KEY
);
ALTER TABLE norva_fin.conta_corrente_agente
  ADD COLUMN IF NOT EXISTS codigo_representante numeric(10),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS id_historico_calculo_comissao numeric(10);
CREATE INDEX IF NOT EXISTS conta_corrente_agente_representante
  ON norva_fin.conta_corrente_agente (codigo_representante);
