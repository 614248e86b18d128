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

-- The billing dates of each company: "P" pending (not opened yet), "F" closed, any other
-- situation an open date the loads may be billed on.
CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_controle_data_faturamento;
CREATE TABLE IF NOT EXISTS norva_fis.controle_data_faturamento (
  id_controle_data_faturamento numeric(10) NOT NULL CONSTRAINT pk_controle_data_faturamento PRIMARY KEY
);
ALTER TABLE norva_fis.controle_data_faturamento
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS data_faturamento timestamp(0),
  ADD COLUMN IF NOT EXISTS situacao varchar(1);
CREATE INDEX IF NOT EXISTS controle_data_faturamento_data
  ON norva_fis.controle_data_faturamento (codigo_empresa, data_faturamento);

-- The retained ICMS-ST units an outgoing note drew from an entry note's material.
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_controle_icmsst_retido;
CREATE TABLE IF NOT EXISTS norva_ven.controle_icmsst_retido (
  id_controle_icmsst_retido numeric(10) NOT NULL CONSTRAINT pk_controle_icmsst_retido PRIMARY KEY
);
ALTER TABLE norva_ven.controle_icmsst_retido
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS unidades_utilizadas numeric(15,4),
  ADD COLUMN IF NOT EXISTS unidades_disponiveis numeric(15,4);
CREATE INDEX IF NOT EXISTS controle_icmsst_retido_saida ON norva_ven.controle_icmsst_retido (sequencial_nota_saida);
CREATE INDEX IF NOT EXISTS controle_icmsst_retido_entrada
  ON norva_ven.controle_icmsst_retido (sequencial_nota_entrada, codigo_material);

-- The order an outgoing note was billed under (0 or none: not billed).
ALTER TABLE norva_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_pedido_faturado numeric(10);

-- The carrier's e-mail of a load's authorised notes: whether the carrier takes it and the
-- auto text it is written from; the company's sender of outgoing billing mail.
ALTER TABLE norva_ven.transportadora
  ADD COLUMN IF NOT EXISTS enviar_email_transportadora numeric(1),
  ADD COLUMN IF NOT EXISTS id_auto_texto numeric(10),
  ADD COLUMN IF NOT EXISTS e_mail varchar(200);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS mail_faturamento_saida varchar(200);

-- The carrier's trips are followed by the fleet-tracking partner (1).
ALTER TABLE norva_ven.transportadora ADD COLUMN IF NOT EXISTS utiliza_sistema_monitoramento numeric(1);

-- Buyer financing (Supplier Pay): a customer financed through it (credit-analysis form 2) and
-- its credit-analysis type, which says whether notes issued in FS-DA are billed while still
-- in processing (1); the order's transaction, and when the note's cancellation was told.
CREATE TABLE IF NOT EXISTS norva_fin.tipo_analise_credito (
  id_tipo_analise_credito numeric(10) NOT NULL CONSTRAINT pk_tipo_analise_credito PRIMARY KEY
);
ALTER TABLE norva_fin.tipo_analise_credito
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS supplier_envio_nfe_fsda numeric(1);
ALTER TABLE norva_fin.cliente
  ADD COLUMN IF NOT EXISTS forma_analise_credito numeric(1),
  ADD COLUMN IF NOT EXISTS id_tipo_analise_credito numeric(10);
ALTER TABLE norva_ven.pedido ADD COLUMN IF NOT EXISTS supplier_codigo_transacao varchar(60);
ALTER TABLE norva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS supplier_pay_data_cancelada timestamp;

-- The sales-order category prints its notes' proofs as documents without fiscal validity (1).
ALTER TABLE norva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS gera_doc_sem_validade_fiscal numeric(1);

-- The outgoing note's own collection species (the order's comes first) and how the load is
-- distributed ("C" counts apart for the duplicates).
ALTER TABLE norva_mat.nota_saida ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric(10);
ALTER TABLE norva_ven.romaneio ADD COLUMN IF NOT EXISTS distribuir varchar(1);

-- The decimals of the item quantities on the NF-e checking document (4 when empty).
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS casa_decimal_quantidade_nfe numeric(2);

-- The installation's duplicate layout for the document manager: empty (none), "PADRAO" (the
-- slip run's standard duplicate) or a customer layout's routine name.
ALTER TABLE norva.config_norva ADD COLUMN IF NOT EXISTS imprime_duplicata varchar(60);

-- The delivery proof closes with the slaughter traceability of its orders (1).
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS imp_rastreab_comprov_entrega numeric(1);
-- The kind of animal of a slaughter lot comes from its purchase's receipts.
CREATE INDEX IF NOT EXISTS recebimento_gado_ordem_compra ON norva_pec.recebimento_gado (id_ordem_compra_gado);

-- The duplicates look for a load's orders by their representative (his commission kind and its
-- composition come from 905).
CREATE INDEX IF NOT EXISTS pedido_representante ON norva_ven.pedido (codigo_representante);
