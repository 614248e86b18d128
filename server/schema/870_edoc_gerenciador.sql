-- The electronic-document manager (TF_eDoc): the NF-e rows it shows and sends, the company's
-- document-server settings, the sales and finance parameters it reads, the clerk's print
-- preferences and the cattle settlement tables its cancellation checks read.

ALTER TABLE norva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS entidade numeric(10),
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS numero_protocolo varchar(20),
  ADD COLUMN IF NOT EXISTS data_autorizacao timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_transmissao varchar(30),
  ADD COLUMN IF NOT EXISTS protocolo_cancelamento varchar(20),
  ADD COLUMN IF NOT EXISTS data_cancelamento timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30),
  ADD COLUMN IF NOT EXISTS origem varchar(2),                   -- FE: a note of a cattle settlement
  ADD COLUMN IF NOT EXISTS arquivo_tx2 text,
  ADD COLUMN IF NOT EXISTS arquivo_nfe text;
CREATE INDEX IF NOT EXISTS nota_fiscal_epec ON norva_nfe.nota_fiscal (codigo_empresa, situacao, forma_emissao);

-- The document server of each company (Manager eDoc); the password leaves only in the
-- request's authentication cookie.
ALTER TABLE norva_nfe.parametros
  ADD COLUMN IF NOT EXISTS edoc_usuario varchar(100),
  ADD COLUMN IF NOT EXISTS edoc_senha varchar(100),
  ADD COLUMN IF NOT EXISTS edoc_host varchar(200),
  ADD COLUMN IF NOT EXISTS edoc_porta numeric(5),
  ADD COLUMN IF NOT EXISTS edoc_grupo varchar(60),
  ADD COLUMN IF NOT EXISTS impressoras_edoc varchar(500),
  ADD COLUMN IF NOT EXISTS versao_cte_modal varchar(10),
  ADD COLUMN IF NOT EXISTS qtd_dias_notificacao numeric(4),
  ADD COLUMN IF NOT EXISTS id_csrt_resp_tecnico numeric(3),
  ADD COLUMN IF NOT EXISTS envia_hash_resp_tecnico numeric(1),
  ADD COLUMN IF NOT EXISTS ativa_controle_epec numeric(1),
  ADD COLUMN IF NOT EXISTS controle_epec_intervalo numeric(5);  -- minutes

ALTER TABLE norva_fis.empresa
  ADD COLUMN IF NOT EXISTS cidade varchar(60);

ALTER TABLE norva_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_monitoramento_viagem numeric(1),
  ADD COLUMN IF NOT EXISTS layout_integracao varchar(1),
  ADD COLUMN IF NOT EXISTS imprime_recibo_pgto_entrega numeric(1),
  ADD COLUMN IF NOT EXISTS integra_safe_trace numeric(1),
  ADD COLUMN IF NOT EXISTS nao_enviar_transp_op_intermun numeric(1),
  ADD COLUMN IF NOT EXISTS id_documento_termo_compromisso numeric(10),
  ADD COLUMN IF NOT EXISTS permite_contigencia_fsda numeric(1),
  ADD COLUMN IF NOT EXISTS nfe_tarja_cancelada numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_documento_pdf numeric(1);

-- One print preference row per staff entity.
CREATE SEQUENCE IF NOT EXISTS norva.sq_usuario_preferencias;
CREATE TABLE IF NOT EXISTS norva.usuario_preferencias (
  id_usuario_preferencias numeric(10) NOT NULL CONSTRAINT pk_usuario_preferencias PRIMARY KEY
);
ALTER TABLE norva.usuario_preferencias
  ADD COLUMN IF NOT EXISTS utiliza_impressao_edoc numeric(1),
  ADD COLUMN IF NOT EXISTS impressora varchar(200),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
CREATE INDEX IF NOT EXISTS usuario_preferencias_entidade ON norva.usuario_preferencias (id_entidade);

-- Cattle purchase orders: the ICMS collection guides and whether the company asks for them.
CREATE TABLE IF NOT EXISTS norva_pec.parametro_ordem_compra_gado (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametro_ordem_compra_gado PRIMARY KEY
);
ALTER TABLE norva_pec.parametro_ordem_compra_gado
  ADD COLUMN IF NOT EXISTS informar_guia_recolhimento numeric(1);
CREATE TABLE IF NOT EXISTS norva_pec.ordem_compra_guia_rec_icms (
  id_ordem_compra_guia_rec_icms numeric(10) NOT NULL CONSTRAINT pk_ordem_compra_guia_rec_icms PRIMARY KEY
);
ALTER TABLE norva_pec.ordem_compra_guia_rec_icms
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric(10),
  ADD COLUMN IF NOT EXISTS numero_guia varchar(30);
CREATE INDEX IF NOT EXISTS ordem_compra_guia_rec_icms_ordem ON norva_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado);
ALTER TABLE norva_pec.acerto
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric(10);
ALTER TABLE norva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS linha_digitavel_boleto varchar(60);

-- The load page: the outgoing notes of the loads, and whether a note is a redelivery.
ALTER TABLE norva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS reentrada numeric(1);                    -- 1 = a redelivery
CREATE INDEX IF NOT EXISTS nota_saida_romaneio ON norva_mat.nota_saida (sequencial_romaneio);
CREATE INDEX IF NOT EXISTS nota_saida_id_nota_fiscal ON norva_mat.nota_saida (id_nota_fiscal);

-- The CT-e and MDF-e pages' lists (the CT-e and MDF-e issues add the rest).
ALTER TABLE norva_fis.cte
  ADD COLUMN IF NOT EXISTS fechado numeric(1),
  ADD COLUMN IF NOT EXISTS forma_emissao numeric(1),
  ADD COLUMN IF NOT EXISTS id_categoria_cte numeric(10);
CREATE TABLE IF NOT EXISTS norva_fis.categoria_cte (
  id_categoria_cte numeric(10) NOT NULL CONSTRAINT pk_categoria_cte PRIMARY KEY
);
ALTER TABLE norva_fis.categoria_cte
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS documento_manual numeric(1);           -- 1 = a manual document, never sent
CREATE TABLE IF NOT EXISTS norva_fis.mdfe (
  id_mdfe numeric(10) NOT NULL CONSTRAINT pk_mdfe PRIMARY KEY
);
ALTER TABLE norva_fis.mdfe
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS numero_mdfe numeric(10),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_mdfe varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_fechamento varchar(1),       -- F closed
  ADD COLUMN IF NOT EXISTS forma_emissao numeric(1),
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44),
  ADD COLUMN IF NOT EXISTS emitente_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS total_valor_mercadoria_transp numeric(15,2),
  ADD COLUMN IF NOT EXISTS total_quantidade_doc numeric(6);

-- The purchase-order page: the notes of a cattle order's settlements (entry notes by their
-- goods-receipt note, return notes by their NF-e) and the slaughter apuration of its batches.
ALTER TABLE norva_pec.acerto
  ADD COLUMN IF NOT EXISTS fechado numeric(1);                      -- 1 = a closed settlement
ALTER TABLE norva_pec.acerto_nota_fiscal
  ADD COLUMN IF NOT EXISTS id_nota_fiscal_devolucao numeric(10);
CREATE INDEX IF NOT EXISTS acerto_ordem_compra_gado ON norva_pec.acerto (id_ordem_compra_gado);
CREATE INDEX IF NOT EXISTS acerto_nota_fiscal_acerto ON norva_pec.acerto_nota_fiscal (id_acerto);
CREATE INDEX IF NOT EXISTS nota_fiscal_sequencial_nota ON norva_nfe.nota_fiscal (sequencial_nota);
CREATE TABLE IF NOT EXISTS norva_pec.lote_abate (
  id_lote_abate numeric(10) NOT NULL CONSTRAINT pk_lote_abate PRIMARY KEY
);
ALTER TABLE norva_pec.lote_abate
  ADD COLUMN IF NOT EXISTS data_abate date;
CREATE TABLE IF NOT EXISTS norva_pec.acerto_lote (
  id_acerto_lote numeric(10) NOT NULL CONSTRAINT pk_acerto_lote PRIMARY KEY
);
ALTER TABLE norva_pec.acerto_lote
  ADD COLUMN IF NOT EXISTS id_acerto numeric(10),
  ADD COLUMN IF NOT EXISTS id_lote_abate numeric(10);
CREATE TABLE IF NOT EXISTS norva_pcp.sigsif_apuracao_abate (
  id_sigsif_apuracao_abate numeric(10) NOT NULL CONSTRAINT pk_sigsif_apuracao_abate PRIMARY KEY
);
ALTER TABLE norva_pcp.sigsif_apuracao_abate
  ADD COLUMN IF NOT EXISTS data_abate date,
  ADD COLUMN IF NOT EXISTS fechamento_data timestamp(0),
  ADD COLUMN IF NOT EXISTS situacao varchar(1);                     -- A open
CREATE TABLE IF NOT EXISTS norva_pcp.sigsif_apuracao_abate_lote (
  id_sigsif_apuracao_abate_lote numeric(10) NOT NULL CONSTRAINT pk_sigsif_apuracao_abate_lote PRIMARY KEY
);
ALTER TABLE norva_pcp.sigsif_apuracao_abate_lote
  ADD COLUMN IF NOT EXISTS id_sigsif_apuracao_abate numeric(10),
  ADD COLUMN IF NOT EXISTS id_lote_abate numeric(10);

-- The trip page and the load's links: the CT-e of a trip, the orders a trip carries and the
-- MDF-e of a load or trip.
ALTER TABLE norva_fis.cte
  ADD COLUMN IF NOT EXISTS id_cte_viagem numeric(10);
CREATE INDEX IF NOT EXISTS cte_viagem_cte ON norva_fis.cte (id_cte_viagem);
CREATE TABLE IF NOT EXISTS norva_fis.cte_viagem_pedido (
  id_cte_viagem_pedido numeric(10) NOT NULL CONSTRAINT pk_cte_viagem_pedido PRIMARY KEY
);
ALTER TABLE norva_fis.cte_viagem_pedido
  ADD COLUMN IF NOT EXISTS id_cte_viagem numeric(10),
  ADD COLUMN IF NOT EXISTS id_cte numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_pedido ON norva_fis.cte_viagem_pedido (sequencial_pedido);
CREATE INDEX IF NOT EXISTS nota_saida_pedido ON norva_mat.nota_saida (sequencial_pedido);
ALTER TABLE norva_fis.mdfe
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10),
  ADD COLUMN IF NOT EXISTS id_cte_viagem numeric(10);
