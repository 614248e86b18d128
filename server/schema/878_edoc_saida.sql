-- The outgoing note's side operations of the document manager: the expedition-file layouts a
-- customer's preferences name, with their fields, and what the loading-bay readers recorded
-- per note ("Expedição por Leitora").

-- The customer's preference: 1 = mail the expedition file of each note in the named layout.
ALTER TABLE norva_fin.cliente
  ADD COLUMN IF NOT EXISTS enviar_arquivo_expedicao_email numeric(1),
  ADD COLUMN IF NOT EXISTS id_layout_arquivo_exp_rec numeric(10);
CREATE INDEX IF NOT EXISTS cliente_id_entidade ON norva_fin.cliente (id_entidade);
-- The auto text (process 7) of the expedition file's e-mail.
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS id_auto_texto_exped_fat_email numeric(10);

-- A file layout: ATIVO 1 active, EXPEDICAO 1 an expedition layout (0 a reception one),
-- FORMATO the file kind letter (F fixed positions, P ";", I "|", T ",", E CSV, J JSON).
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_layout_arquivo_exp_rec;
CREATE TABLE IF NOT EXISTS norva_ven.layout_arquivo_exp_rec (
  id_layout_arquivo_exp_rec numeric(10) NOT NULL CONSTRAINT pk_layout_arquivo_exp_rec PRIMARY KEY
);
ALTER TABLE norva_ven.layout_arquivo_exp_rec
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS ativo numeric(1),
  ADD COLUMN IF NOT EXISTS expedicao numeric(1),
  ADD COLUMN IF NOT EXISTS formato varchar(1);

-- A layout's fields in order: CAMPO a column of the data view, FORMATO how it is written.
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_layout_exp_rec_campos;
CREATE TABLE IF NOT EXISTS norva_ven.layout_exp_rec_campos (
  id_layout_exp_rec_campos numeric(10) NOT NULL CONSTRAINT pk_layout_exp_rec_campos PRIMARY KEY
);
ALTER TABLE norva_ven.layout_exp_rec_campos
  ADD COLUMN IF NOT EXISTS id_layout_arquivo_exp_rec numeric(10),
  ADD COLUMN IF NOT EXISTS ordem numeric(5),
  ADD COLUMN IF NOT EXISTS campo varchar(30),
  ADD COLUMN IF NOT EXISTS formato varchar(100);
CREATE INDEX IF NOT EXISTS layout_exp_rec_campos_layout
  ON norva_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, ordem);

-- One box read at the loading bay for an outgoing note.
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_expedicao_leitora;
CREATE TABLE IF NOT EXISTS norva_ven.expedicao_leitora (
  id_expedicao_leitora numeric(10) NOT NULL CONSTRAINT pk_expedicao_leitora PRIMARY KEY
);
ALTER TABLE norva_ven.expedicao_leitora
  ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_produto numeric(10),
  ADD COLUMN IF NOT EXISTS descricao_produto varchar(100),
  ADD COLUMN IF NOT EXISTS etiqueta varchar(40),
  ADD COLUMN IF NOT EXISTS quantidade_caixas numeric(5),
  ADD COLUMN IF NOT EXISTS peso_liquido numeric(12,3),
  ADD COLUMN IF NOT EXISTS peso_bruto numeric(12,3),
  ADD COLUMN IF NOT EXISTS data_leitura timestamp(0),
  ADD COLUMN IF NOT EXISTS data_validade timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_sif varchar(20);
CREATE INDEX IF NOT EXISTS expedicao_leitora_nota ON norva_ven.expedicao_leitora (id_nota_fiscal);
