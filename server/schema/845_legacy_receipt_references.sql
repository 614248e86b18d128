-- The older note detail form's related documents: entry and outbound notes (alone or by load
-- list), producer's notes of cattle purchases and typed by hand, and CT-e (the apportioned
-- value is in 791_).
ALTER TABLE norva_mat.nota_entrada_documentos
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10),
  ADD COLUMN IF NOT EXISTS id_recebimento_gado numeric(10),
  ADD COLUMN IF NOT EXISTS id_cte numeric(10),
  -- A producer's note typed by hand (TIPO P).
  ADD COLUMN IF NOT EXISTS np_modelo_documento_fiscal numeric(2),
  ADD COLUMN IF NOT EXISTS np_especie varchar(7),
  ADD COLUMN IF NOT EXISTS np_chave_acesso varchar(44),
  ADD COLUMN IF NOT EXISTS np_numero_nota_fiscal_produtor numeric(10),
  ADD COLUMN IF NOT EXISTS np_serie varchar(5),
  ADD COLUMN IF NOT EXISTS np_id_propriedade_rural numeric(10),
  ADD COLUMN IF NOT EXISTS np_id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS np_data_emissao date;

ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS fechamento_frete_faturamento numeric(1);
ALTER TABLE norva_mat.ordem_compra ADD COLUMN IF NOT EXISTS frete numeric(15,2);
ALTER TABLE norva_ven.pedido ADD COLUMN IF NOT EXISTS valor_frete_pagar numeric(15,2);

-- Load lists; a transshipped load list names its master.
CREATE TABLE IF NOT EXISTS norva_ven.romaneio (
  sequencial_romaneio numeric(10) NOT NULL CONSTRAINT pk_romaneio PRIMARY KEY
);
ALTER TABLE norva_ven.romaneio
  ADD COLUMN IF NOT EXISTS sequencial_romaneio_mestre numeric(10),
  ADD COLUMN IF NOT EXISTS transbordo_carga numeric(1),
  ADD COLUMN IF NOT EXISTS possui_romaneio_transbordo numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10),
  ADD COLUMN IF NOT EXISTS data_romaneio timestamp(0),
  ADD COLUMN IF NOT EXISTS placa varchar(8),
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2);
ALTER TABLE norva_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10);

-- Kinds of entity (stock farmers are kind 5) and the kinds each entity has.
CREATE TABLE IF NOT EXISTS norva_ven.tipo_entidade (
  id_tipo_entidade numeric(10) NOT NULL CONSTRAINT pk_tipo_entidade PRIMARY KEY
);
ALTER TABLE norva_ven.tipo_entidade
  ADD COLUMN IF NOT EXISTS codigo_tipo_entidade numeric(4),
  ADD COLUMN IF NOT EXISTS descricao varchar(60);
CREATE TABLE IF NOT EXISTS norva_ven.relacionamento_entidade (
  id_relacionamento_entidade numeric(10) NOT NULL CONSTRAINT pk_relacionamento_entidade PRIMARY KEY
);
ALTER TABLE norva_ven.relacionamento_entidade
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS id_tipo_entidade numeric(10);

-- Cattle: producer's notes of a purchase order and the receipts of that order.
ALTER TABLE norva_pec.nota_fiscal_produtor
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
CREATE TABLE IF NOT EXISTS norva_pec.recebimento_gado (
  id_recebimento_gado numeric(10) NOT NULL CONSTRAINT pk_recebimento_gado PRIMARY KEY
);
ALTER TABLE norva_pec.recebimento_gado
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric(10),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_frete numeric(15,2);
ALTER TABLE norva_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS inscricao_produtor varchar(20),
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero varchar(10),
  ADD COLUMN IF NOT EXISTS telefone varchar(20);

-- CT-e documents and the entities taking part in them.
CREATE TABLE IF NOT EXISTS norva_fis.cte (
  id_cte numeric(10) NOT NULL CONSTRAINT pk_cte PRIMARY KEY
);
ALTER TABLE norva_fis.cte
  ADD COLUMN IF NOT EXISTS numero_cte numeric(10),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS especie varchar(7),
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),                 -- A authorised
  ADD COLUMN IF NOT EXISTS valor_prestacao_servico_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_entidade_emitente numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade_remetente numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade_destinatario numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade_tomador numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade_expedidor numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);
