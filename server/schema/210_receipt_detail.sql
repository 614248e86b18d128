-- The goods-receipt detail form of the unified screens: the note's divergences and their
-- write-off workflow, the payable titles it links and the receivables it compensates, the
-- delivered purchase orders, and the registers its checks read (warehouses and stock, the
-- cost distribution, assets, tax assessments, inventories). Shared tables are created with
-- their key only and grow column by column.

CREATE SCHEMA IF NOT EXISTS norva_pcp;
CREATE SCHEMA IF NOT EXISTS norva_ger;

ALTER TABLE norva_mat.fornecedor ADD COLUMN IF NOT EXISTS situacao varchar(1);  -- A active, I inactive

-- Registers of the item rules, created here with their key when this lands first.
CREATE TABLE IF NOT EXISTS norva_mat.material (
  codigo_material numeric(10) NOT NULL CONSTRAINT pk_material PRIMARY KEY
);
ALTER TABLE norva_mat.material
  ADD COLUMN IF NOT EXISTS nome varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);
CREATE TABLE IF NOT EXISTS norva_mat.estoque (
  codigo_material     numeric(10) NOT NULL,
  codigo_almoxarifado numeric(10) NOT NULL,
  CONSTRAINT pk_estoque PRIMARY KEY (codigo_material, codigo_almoxarifado)
);
ALTER TABLE norva_mat.estoque
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS ativo numeric(1);
CREATE TABLE IF NOT EXISTS norva_mat.parametro_materiais (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametro_materiais PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS norva_mat.objeto_custo_item_entrada (
  id_objeto_custo_item_entrada numeric(10) NOT NULL CONSTRAINT pk_objeto_custo_item_entrada PRIMARY KEY
);
ALTER TABLE norva_mat.objeto_custo_item_entrada
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10);
CREATE TABLE IF NOT EXISTS norva_ven.produto (
  sequencial_produto numeric(10) NOT NULL CONSTRAINT pk_produto PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS norva_mat.item_entrada_bem (
  id_item_entrada_bem numeric(10) NOT NULL CONSTRAINT pk_item_entrada_bem PRIMARY KEY
);
ALTER TABLE norva_mat.item_entrada_bem ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(10);

-- The note columns the detail form reads beside the list's.
ALTER TABLE norva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS importacao_zentrova_api numeric(10),   -- set = imported through the accounting API
  ADD COLUMN IF NOT EXISTS devolucao numeric(1),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0) DEFAULT localtimestamp(0);

ALTER TABLE norva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS solicitar_boletim_ocorrencia numeric(1),
  ADD COLUMN IF NOT EXISTS atualiza_estoque_entrada varchar(1),    -- S / N
  ADD COLUMN IF NOT EXISTS informar_qtde_aux_mov_estoque numeric(1),
  ADD COLUMN IF NOT EXISTS objeto_custo_item numeric(1),           -- 1 = cost objects per item
  ADD COLUMN IF NOT EXISTS aplicacao_direta numeric(1),
  ADD COLUMN IF NOT EXISTS ressarcimento_st numeric(1),
  ADD COLUMN IF NOT EXISTS deprecia_bem numeric(1);

-- Items: only what the detail form's queries read (the item form adds the rest).
ALTER TABLE norva_mat.item_entrada
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade_und numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_st_retido numeric(15,2),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_conversao numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_conferida numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,6),
  ADD COLUMN IF NOT EXISTS valor_mercadoria numeric(15,2),
  ADD COLUMN IF NOT EXISTS custo_medio_unitario numeric(15,6),
  ADD COLUMN IF NOT EXISTS credito_ciap numeric(1),
  ADD COLUMN IF NOT EXISTS operacao_bem varchar(1),                 -- A, R, T
  ADD COLUMN IF NOT EXISTS base_ciap numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_original_ciap numeric(15,2),
  ADD COLUMN IF NOT EXISTS quantidade_parcelas_ciap numeric(3),
  ADD COLUMN IF NOT EXISTS codigo_marca varchar(20),
  ADD COLUMN IF NOT EXISTS id_marca_bem numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_modelo varchar(20),
  ADD COLUMN IF NOT EXISTS id_modelo_bem numeric(10),
  ADD COLUMN IF NOT EXISTS base_icms_st_ressarcimento numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_st_ressarcimento numeric(15,2),
  ADD COLUMN IF NOT EXISTS uf_desembaraco varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(10),
  ADD COLUMN IF NOT EXISTS operacao_st_dief varchar(2),
  ADD COLUMN IF NOT EXISTS credita_pis numeric(1),
  ADD COLUMN IF NOT EXISTS credita_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS aliquota_pis numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_cofins numeric(7,4),
  ADD COLUMN IF NOT EXISTS aplicacao_direta numeric(1);

-- Divergences the closing writes (VALIDAR_NOTA): O obligatory, A warning.
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_nota_entrada_divergencia;
CREATE TABLE IF NOT EXISTS norva_mat.nota_entrada_divergencia (
  id_nota_entrada_divergencia numeric(10) NOT NULL CONSTRAINT pk_nota_entrada_divergencia PRIMARY KEY
);
ALTER TABLE norva_mat.nota_entrada_divergencia
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS tipo varchar(1),
  ADD COLUMN IF NOT EXISTS descricao varchar(500),
  ADD COLUMN IF NOT EXISTS valor_a numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_b numeric(15,4),
  ADD COLUMN IF NOT EXISTS tipo_divergencia varchar(2);
CREATE INDEX IF NOT EXISTS nota_entrada_divergencia_nota ON norva_mat.nota_entrada_divergencia (sequencial_nota_entrada);

-- Requests to write the divergences of a note off; the latest row of a note decides.
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_aprovacao_diverg_workflow;
CREATE TABLE IF NOT EXISTS norva_mat.aprovacao_divergencia_workflow (
  id_aprovacao_diverg_workflow numeric(10) NOT NULL CONSTRAINT pk_aprovacao_divergencia_workflow PRIMARY KEY
);
ALTER TABLE norva_mat.aprovacao_divergencia_workflow
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS data timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),                   -- P pending, V visaed, A approved, R refused
  ADD COLUMN IF NOT EXISTS justificativa varchar(500);
CREATE INDEX IF NOT EXISTS aprovacao_divergencia_workflow_nota
  ON norva_mat.aprovacao_divergencia_workflow (sequencial_nota_entrada);

-- Receivables of a supplier that is also a customer, compensated by a note.
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_nota_entrada_compensacao;
CREATE TABLE IF NOT EXISTS norva_mat.nota_entrada_compensacao (
  id_nota_entrada_compensacao numeric(10) NOT NULL CONSTRAINT pk_nota_entrada_compensacao PRIMARY KEY
);
ALTER TABLE norva_mat.nota_entrada_compensacao
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2);

-- Payable titles of a note (its instalments and the advances it consumes).
CREATE TABLE IF NOT EXISTS norva_mat.vencimentos_nota (
  sequencial_nota_entrada numeric(10) NOT NULL,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  CONSTRAINT pk_vencimentos_nota PRIMARY KEY (sequencial_nota_entrada, sequencial_titulo_pagar)
);
ALTER TABLE norva_mat.vencimentos_nota ADD COLUMN IF NOT EXISTS valor_pago numeric(15,2);  -- part counted for the note

-- Purchase orders a note delivers (the key is the list's; a row inserted without it takes the
-- next of its sequence).
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_ordem_compra_entregue;
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.columns WHERE table_schema = 'norva_mat'
                AND table_name = 'ordem_compra_entregue' AND column_name = 'id_ordem_compra_entregue') THEN
    ALTER TABLE norva_mat.ordem_compra_entregue
      ALTER COLUMN id_ordem_compra_entregue SET DEFAULT nextval('norva_mat.sq_ordem_compra_entregue');
  END IF;
END $$;
ALTER TABLE norva_mat.ordem_compra_entregue
  ADD COLUMN IF NOT EXISTS numero_ordem_compra numeric(10),
  ADD COLUMN IF NOT EXISTS ano_ordem_compra numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS valor_entregue numeric(15,2);

-- Finance ----------------------------------------------------------------------------------
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_titulo_pagar;
CREATE TABLE IF NOT EXISTS norva_fin.titulo_pagar (
  sequencial_titulo_pagar numeric(10) NOT NULL CONSTRAINT pk_titulo_pagar PRIMARY KEY
);
ALTER TABLE norva_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS numero_titulo varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_indice numeric(5),
  ADD COLUMN IF NOT EXISTS data_emissao date,
  ADD COLUMN IF NOT EXISTS data_vencimento date,
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_pago numeric(15,2),
  ADD COLUMN IF NOT EXISTS abatimento numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_baixa date,                        -- set when the payables settle it
  ADD COLUMN IF NOT EXISTS situacao_aprovacao varchar(1),         -- V visaed, A approved, C cancelled
  ADD COLUMN IF NOT EXISTS origem varchar(1),                     -- M manual, A advance, T tax ...
  ADD COLUMN IF NOT EXISTS sequencial_tributacao_entrada numeric(10),  -- set on a withheld-tax title
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS observacao varchar(4000);
CREATE INDEX IF NOT EXISTS titulo_pagar_nota ON norva_fin.titulo_pagar (sequencial_nota_entrada);

CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_titulo_receber;
CREATE TABLE IF NOT EXISTS norva_fin.titulo_receber (
  sequencial_titulo_receber numeric(10) NOT NULL CONSTRAINT pk_titulo_receber PRIMARY KEY
);
ALTER TABLE norva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS numero_titulo varchar(20),
  ADD COLUMN IF NOT EXISTS data_vencimento timestamp(0),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_baixa date;                        -- set when the receivable is settled

CREATE TABLE IF NOT EXISTS norva_fin.especie_titulo (
  sequencial_especie_titulo numeric(10) NOT NULL CONSTRAINT pk_especie_titulo PRIMARY KEY
);
ALTER TABLE norva_fin.especie_titulo
  ADD COLUMN IF NOT EXISTS codigo_especie varchar(5),
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS necessita_aprovacao numeric(1);

CREATE TABLE IF NOT EXISTS norva_fin.parametros (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametros_fin PRIMARY KEY
);
ALTER TABLE norva_fin.parametros
  ADD COLUMN IF NOT EXISTS aprova_titulo_fechamento_nota numeric(1),
  ADD COLUMN IF NOT EXISTS permite_aprovacao_criador numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_compensacao_financeira numeric(1),
  ADD COLUMN IF NOT EXISTS data_inicial timestamp(0);

ALTER TABLE norva.config_norva
  ADD COLUMN IF NOT EXISTS aprovacao_pagamento numeric(1),
  ADD COLUMN IF NOT EXISTS versao_controle_estoque numeric(2);
ALTER TABLE norva_mat.nota_entrada_parametros
  ADD COLUMN IF NOT EXISTS forma_baixar_divergencia numeric(1);  -- 0 direct, else workflow

-- Sales side: occurrence reports, orders, return lots --------------------------------------
CREATE TABLE IF NOT EXISTS norva_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev numeric(10) NOT NULL CONSTRAINT pk_boletim_ocorrencia_dev PRIMARY KEY
);
ALTER TABLE norva_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS situacao varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);
CREATE TABLE IF NOT EXISTS norva_ven.boletim_ocorrencia_dev_item (
  id_boletim_ocorrencia_dev_item numeric(10) NOT NULL CONSTRAINT pk_boletim_ocorrencia_dev_item PRIMARY KEY
);
ALTER TABLE norva_ven.boletim_ocorrencia_dev_item
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(10);
CREATE TABLE IF NOT EXISTS norva_ven.pedido (
  sequencial_pedido numeric(10) NOT NULL CONSTRAINT pk_pedido PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS norva_ven.item_pedido (
  sequencial_item_pedido numeric(10) NOT NULL CONSTRAINT pk_item_pedido PRIMARY KEY
);
ALTER TABLE norva_ven.item_pedido ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);
CREATE TABLE IF NOT EXISTS norva_ven.lote_devolucao (
  id_lote_devolucao numeric(10) NOT NULL CONSTRAINT pk_lote_devolucao PRIMARY KEY
);
ALTER TABLE norva_ven.lote_devolucao
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric(10),
  ADD COLUMN IF NOT EXISTS data_fim_processo timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_fim_processo varchar(30);

-- Materials side ---------------------------------------------------------------------------
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_item_entrada;
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_nota_entrada_custo;
CREATE TABLE IF NOT EXISTS norva_mat.nota_entrada_custo (
  id_nota_entrada_custo numeric(10) NOT NULL CONSTRAINT pk_nota_entrada_custo PRIMARY KEY
);
ALTER TABLE norva_mat.nota_entrada_custo
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2);

CREATE TABLE IF NOT EXISTS norva_mat.almoxarifado (
  codigo_almoxarifado numeric(10) NOT NULL CONSTRAINT pk_almoxarifado PRIMARY KEY
);
ALTER TABLE norva_mat.almoxarifado
  ADD COLUMN IF NOT EXISTS nome varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS ativo numeric(1);

ALTER TABLE norva_mat.objeto_custo_item_entrada
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS quantidade_os_manutencao numeric(15,4);

CREATE TABLE IF NOT EXISTS norva_mat.item_entrada_adicao (
  id_item_entrada_adicao numeric(10) NOT NULL CONSTRAINT pk_item_entrada_adicao PRIMARY KEY
);
ALTER TABLE norva_mat.item_entrada_adicao ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(10);

ALTER TABLE norva_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS permite_baixar_divergencia_ne numeric(1),  -- 1 = an authorised login writes off
  ADD COLUMN IF NOT EXISTS controla_bem numeric(1),
  ADD COLUMN IF NOT EXISTS gerar_ciap_bem numeric(1);
CREATE TABLE IF NOT EXISTS norva_mat.parametro_materiais_usuario_cp (
  codigo_empresa numeric(4) NOT NULL,
  usuario        varchar(30) NOT NULL,
  CONSTRAINT pk_parametro_materiais_usuario_cp PRIMARY KEY (codigo_empresa, usuario)
);

CREATE TABLE IF NOT EXISTS norva_mat.nota_saida (
  sequencial_nota_saida numeric(10) NOT NULL CONSTRAINT pk_nota_saida PRIMARY KEY
);
ALTER TABLE norva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);
CREATE TABLE IF NOT EXISTS norva_mat.nota_devolucao (
  id_nota_devolucao numeric(10) NOT NULL CONSTRAINT pk_nota_devolucao PRIMARY KEY
);
ALTER TABLE norva_mat.nota_devolucao ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10);
CREATE TABLE IF NOT EXISTS norva_mat.entrada_nota_devolucao (
  sequencial_nota_entrada numeric(10) NOT NULL,
  id_nota_devolucao       numeric(10) NOT NULL,
  CONSTRAINT pk_entrada_nota_devolucao PRIMARY KEY (sequencial_nota_entrada, id_nota_devolucao)
);

-- Assets and tax assessments ---------------------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_fis.localizacao_bem (
  id_localizacao_bem numeric(10) NOT NULL CONSTRAINT pk_localizacao_bem PRIMARY KEY
);
ALTER TABLE norva_fis.localizacao_bem ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(10);
CREATE TABLE IF NOT EXISTS norva_fis.marca_bem (
  id_marca_bem numeric(10) NOT NULL CONSTRAINT pk_marca_bem PRIMARY KEY
);
ALTER TABLE norva_fis.marca_bem
  ADD COLUMN IF NOT EXISTS codigo varchar(20),
  ADD COLUMN IF NOT EXISTS descricao varchar(60);
CREATE TABLE IF NOT EXISTS norva_fis.modelo_bem (
  id_modelo_bem numeric(10) NOT NULL CONSTRAINT pk_modelo_bem PRIMARY KEY
);
ALTER TABLE norva_fis.modelo_bem
  ADD COLUMN IF NOT EXISTS id_marca_bem numeric(10),
  ADD COLUMN IF NOT EXISTS codigo varchar(20),
  ADD COLUMN IF NOT EXISTS descricao varchar(60);
CREATE TABLE IF NOT EXISTS norva_fis.categoria (
  id_categoria numeric(10) NOT NULL CONSTRAINT pk_categoria_bem PRIMARY KEY
);
ALTER TABLE norva_fis.categoria ADD COLUMN IF NOT EXISTS descricao varchar(60);

CREATE TABLE IF NOT EXISTS norva_fis.apuracao_icms (
  id_apuracao_icms numeric(10) NOT NULL CONSTRAINT pk_apuracao_icms PRIMARY KEY
);
ALTER TABLE norva_fis.apuracao_icms
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS data_inicial timestamp(0),
  ADD COLUMN IF NOT EXISTS data_final timestamp(0),
  ADD COLUMN IF NOT EXISTS data_fechamento timestamp(0);
CREATE TABLE IF NOT EXISTS norva_fis.apuracao_pis_cofins (
  id_apuracao_pis_cofins numeric(10) NOT NULL CONSTRAINT pk_apuracao_pis_cofins PRIMARY KEY
);
ALTER TABLE norva_fis.apuracao_pis_cofins
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS data_inicial timestamp(0),
  ADD COLUMN IF NOT EXISTS data_final timestamp(0),
  ADD COLUMN IF NOT EXISTS data_fechamento timestamp(0);

-- Inventories: a finished count locks the notes entered before it.
CREATE TABLE IF NOT EXISTS norva_pcp.parametros (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametros_pcp PRIMARY KEY
);
ALTER TABLE norva_pcp.parametros ADD COLUMN IF NOT EXISTS utiliza_data_base_inventario numeric(1);
CREATE TABLE IF NOT EXISTS norva_pcp.operacao_inventario (
  codigo_operacao numeric(10) NOT NULL CONSTRAINT pk_operacao_inventario PRIMARY KEY
);
ALTER TABLE norva_pcp.operacao_inventario
  ADD COLUMN IF NOT EXISTS tipo_operacao varchar(1),
  ADD COLUMN IF NOT EXISTS realizar_contagem_endereco numeric(1),
  ADD COLUMN IF NOT EXISTS realizar_contagem_pallet numeric(1);
CREATE TABLE IF NOT EXISTS norva_pcp.inventario (
  id_inventario numeric(10) NOT NULL CONSTRAINT pk_inventario PRIMARY KEY
);
ALTER TABLE norva_pcp.inventario
  ADD COLUMN IF NOT EXISTS codigo_operacao numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS situacao numeric(1),                   -- 2 = finished
  ADD COLUMN IF NOT EXISTS data_base_estoque timestamp(0),
  ADD COLUMN IF NOT EXISTS data_fim_contagem timestamp(0);
CREATE TABLE IF NOT EXISTS norva_pcp.inventario_produto (
  id_inventario      numeric(10) NOT NULL,
  sequencial_produto numeric(10) NOT NULL,
  CONSTRAINT pk_inventario_produto PRIMARY KEY (id_inventario, sequencial_produto)
);
ALTER TABLE norva_ven.produto ADD COLUMN IF NOT EXISTS codigo_material numeric(10);

-- Workflow groups: ID_TABELA_BASE 1 is the divergence write-off.
CREATE TABLE IF NOT EXISTS norva_ger.grupo_workflow (
  id_grupo_workflow numeric(10) NOT NULL CONSTRAINT pk_grupo_workflow PRIMARY KEY
);
ALTER TABLE norva_ger.grupo_workflow
  ADD COLUMN IF NOT EXISTS id_tabela_base numeric(10),
  ADD COLUMN IF NOT EXISTS ativo numeric(1);

-- Warehouses as the screens list them.
CREATE OR REPLACE VIEW norva_mat.v_almoxarifado AS
  SELECT a.codigo_almoxarifado, a.nome, a.codigo_empresa FROM norva_mat.almoxarifado a;

-- The note's tax views belong to the item area; until it lands they carry their key columns.
DO $$
BEGIN
  IF to_regclass('norva_fis.v_nota_entrada_icms') IS NULL THEN
    CREATE VIEW norva_fis.v_nota_entrada_icms AS
      SELECT i.sequencial_item_entrada AS id_item_nota, i.sequencial_nota_entrada FROM norva_mat.item_entrada i;
  END IF;
  IF to_regclass('norva_fis.v_nota_entrada_pis_cofins') IS NULL THEN
    CREATE VIEW norva_fis.v_nota_entrada_pis_cofins AS
      SELECT i.sequencial_item_entrada AS id_item_nota, i.sequencial_nota_entrada FROM norva_mat.item_entrada i;
  END IF;
END $$;

-- Approval levels: who may visa or approve the titles of a species.
CREATE TABLE IF NOT EXISTS norva_ger.tipo_alcada (
  id_tipo_alcada numeric(10) NOT NULL CONSTRAINT pk_tipo_alcada PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS norva_ger.alcada (
  id_alcada numeric(10) NOT NULL CONSTRAINT pk_alcada PRIMARY KEY
);
ALTER TABLE norva_ger.alcada ADD COLUMN IF NOT EXISTS id_tipo_alcada numeric(10);
CREATE TABLE IF NOT EXISTS norva_ger.alcada_hierarquia (
  id_alcada_hierarquia numeric(10) NOT NULL CONSTRAINT pk_alcada_hierarquia PRIMARY KEY
);
ALTER TABLE norva_ger.alcada_hierarquia
  ADD COLUMN IF NOT EXISTS id_alcada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_funcionario numeric(10),
  ADD COLUMN IF NOT EXISTS tipo varchar(1);                        -- V visa, A approve
ALTER TABLE norva_fin.especie_titulo ADD COLUMN IF NOT EXISTS id_tipo_alcada numeric(10);

-- Composite entries of an item (the reclassification webhook's test).
CREATE TABLE IF NOT EXISTS norva_mat.item_entrada_composto (
  id_item_entrada_composto numeric(10) NOT NULL CONSTRAINT pk_item_entrada_composto PRIMARY KEY
);
ALTER TABLE norva_mat.item_entrada_composto
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_estoque numeric(10);
CREATE TABLE IF NOT EXISTS norva_mat.conta_corrente_estoque (
  id_conta_corrente_estoque numeric(10) NOT NULL CONSTRAINT pk_conta_corrente_estoque PRIMARY KEY
);
ALTER TABLE norva_mat.conta_corrente_estoque ADD COLUMN IF NOT EXISTS sequencial_material numeric(10);
CREATE TABLE IF NOT EXISTS norva_fis.tipo_item_efd (
  id_tipo_item_efd numeric(10) NOT NULL CONSTRAINT pk_tipo_item_efd PRIMARY KEY
);
ALTER TABLE norva_mat.material ADD COLUMN IF NOT EXISTS id_tipo_item_efd numeric(10);
