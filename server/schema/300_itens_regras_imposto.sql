-- The entry tax rules and what the item tax routines and the item screens' server routines
-- read and write. Tables other areas share are created with their key only and grow column
-- by column, so the areas land in any order.

-- Settings and company flags ---------------------------------------------------------------
ALTER TABLE norva.config_norva
  ADD COLUMN IF NOT EXISTS inicio_imposto_entrada_auto date,     -- empty = no automatic entry taxes
  ADD COLUMN IF NOT EXISTS calculo_faturamento varchar(20);      -- invoicing method, e.g. METODO_M

ALTER TABLE norva_fis.empresa
  ADD COLUMN IF NOT EXISTS exige_beneficio_fiscal_icms numeric(1),  -- 1 = relief needs a benefit per CST
  ADD COLUMN IF NOT EXISTS deduz_icms_pis numeric(1),               -- 1 = ICMS leaves the PIS base
  ADD COLUMN IF NOT EXISTS deduz_icms_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins numeric(1);

ALTER TABLE norva_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS codigo_tipo_diferimento numeric(2);

-- Fiscal registers -------------------------------------------------------------------------
-- Fiscal classifications (NCM) and their rate-difference exception.
CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_classificacao_fiscal;
CREATE TABLE IF NOT EXISTS norva_fis.classificacao_fiscal (
  id_classificacao_fiscal numeric(10) NOT NULL CONSTRAINT pk_classificacao_fiscal PRIMARY KEY
);
ALTER TABLE norva_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS codigo_ncm varchar(10),
  ADD COLUMN IF NOT EXISTS descricao varchar(200),
  ADD COLUMN IF NOT EXISTS possui_excecao_regra_difal numeric(1),  -- 1 = forma_calculo_difal applies
  ADD COLUMN IF NOT EXISTS forma_calculo_difal varchar(1);         -- D double base, else single

-- IPI and PIS/COFINS tax situations.
CREATE TABLE IF NOT EXISTS norva_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi varchar(3) NOT NULL CONSTRAINT pk_situacao_tributaria_ipi PRIMARY KEY
);
ALTER TABLE norva_fis.situacao_tributaria_ipi
  ADD COLUMN IF NOT EXISTS descricao varchar(200),
  ADD COLUMN IF NOT EXISTS operacao varchar(1),                  -- E entry, S exit
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(1),    -- 1 taxed, 2 exempt, 3 other
  ADD COLUMN IF NOT EXISTS tributado_aliquota_zero numeric(1);   -- 1 = taxed at zero rate

CREATE TABLE IF NOT EXISTS norva_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_pis_cofins varchar(3) NOT NULL CONSTRAINT pk_situacao_tributaria_pis_cofins PRIMARY KEY
);
ALTER TABLE norva_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS descricao varchar(200),
  ADD COLUMN IF NOT EXISTS operacao varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(1),
  ADD COLUMN IF NOT EXISTS tributado_aliquota_zero numeric(1),
  ADD COLUMN IF NOT EXISTS permite_pessoa_fisica numeric(1);     -- 1 = allowed for natural persons

-- PIS/COFINS credit types and bases, and the CFOPs each is allowed for.
CREATE TABLE IF NOT EXISTS norva_fis.tipo_credito_pis_cofins (
  codigo_tipo_credito numeric(3) NOT NULL CONSTRAINT pk_tipo_credito_pis_cofins PRIMARY KEY
);
ALTER TABLE norva_fis.tipo_credito_pis_cofins ADD COLUMN IF NOT EXISTS descricao varchar(200);

CREATE TABLE IF NOT EXISTS norva_fis.tipo_credito_cfop (
  codigo_tipo_credito      numeric(3) NOT NULL,
  codigo_natureza_operacao numeric(5) NOT NULL,
  CONSTRAINT pk_tipo_credito_cfop PRIMARY KEY (codigo_tipo_credito, codigo_natureza_operacao)
);

CREATE TABLE IF NOT EXISTS norva_fis.base_credito_pis_cofins (
  codigo_base_credito numeric(3) NOT NULL CONSTRAINT pk_base_credito_pis_cofins PRIMARY KEY
);
ALTER TABLE norva_fis.base_credito_pis_cofins ADD COLUMN IF NOT EXISTS descricao varchar(200);

CREATE TABLE IF NOT EXISTS norva_fis.base_credito_cfop (
  codigo_base_credito      numeric(3) NOT NULL,
  codigo_natureza_operacao numeric(5) NOT NULL,
  CONSTRAINT pk_base_credito_cfop PRIMARY KEY (codigo_base_credito, codigo_natureza_operacao)
);

-- ICMS benefits a company holds per CST.
CREATE TABLE IF NOT EXISTS norva_fis.empresa_beneficio_icms (
  codigo_empresa             numeric(4) NOT NULL,
  codigo_situacao_tributaria varchar(3) NOT NULL,
  codigo_beneficio           varchar(10) NOT NULL,
  CONSTRAINT pk_empresa_beneficio_icms PRIMARY KEY (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)
);

-- Formats of withheld ICMS ST.
CREATE OR REPLACE VIEW norva_fis.vw_formato_icms_st_retido (codigo, descricao) AS
  VALUES ('1'::varchar(2), 'ICMS Retido por ST'::varchar(100)),
         ('2', 'ICMS/ST Apurado no Momento da Entrada no Estabelecimento');

-- Assets and accounts.
CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_bem;
CREATE TABLE IF NOT EXISTS norva_fis.bem (
  id_bem numeric(10) NOT NULL CONSTRAINT pk_bem PRIMARY KEY
);
ALTER TABLE norva_fis.bem
  ADD COLUMN IF NOT EXISTS codigo_bem numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS descricao varchar(200),
  ADD COLUMN IF NOT EXISTS complemento varchar(200),
  ADD COLUMN IF NOT EXISTS id_categoria numeric(10),
  ADD COLUMN IF NOT EXISTS id_marca_bem numeric(10),
  ADD COLUMN IF NOT EXISTS id_modelo_bem numeric(10),
  ADD COLUMN IF NOT EXISTS valor_aquisicao numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_base_depreciacao numeric(15,2),
  ADD COLUMN IF NOT EXISTS vida_util numeric(5),
  ADD COLUMN IF NOT EXISTS taxa_depreciacao numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_depreciacao_acumulada numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS id_local numeric(10),
  ADD COLUMN IF NOT EXISTS responsavel varchar(100),
  ADD COLUMN IF NOT EXISTS observacao_local varchar(500),
  ADD COLUMN IF NOT EXISTS valor_base_ciap numeric(15,2),
  ADD COLUMN IF NOT EXISTS credita_pis numeric(1),
  ADD COLUMN IF NOT EXISTS aliquota_pis numeric(9,4),
  ADD COLUMN IF NOT EXISTS credita_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS aliquota_cofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS id_agregado numeric(10),
  ADD COLUMN IF NOT EXISTS numero_parcela_ciap numeric(3),
  ADD COLUMN IF NOT EXISTS valor_original_ciap numeric(15,2);
CREATE INDEX IF NOT EXISTS bem_item_entrada ON norva_fis.bem (sequencial_item_entrada);

CREATE TABLE IF NOT EXISTS norva_fis.conta_contabil (
  codigo_conta_contabil numeric(10) NOT NULL CONSTRAINT pk_conta_contabil PRIMARY KEY
);
ALTER TABLE norva_fis.conta_contabil
  ADD COLUMN IF NOT EXISTS conta varchar(30),
  ADD COLUMN IF NOT EXISTS descricao varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil_pai numeric(10);  -- the parent account; empty = top

-- Entry tax rules ---------------------------------------------------------------------------
-- Each with its category, validity (an empty end is open) and audit columns.
CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_parametro_imp_ent_icms;
CREATE TABLE IF NOT EXISTS norva_fis.parametro_imp_ent_icms (
  id_parametro_imp_ent_icms numeric(10) NOT NULL CONSTRAINT pk_parametro_imp_ent_icms PRIMARY KEY
);
ALTER TABLE norva_fis.parametro_imp_ent_icms
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS uf_origem varchar(2),
  ADD COLUMN IF NOT EXISTS uf_destino varchar(2),
  ADD COLUMN IF NOT EXISTS natureza_estabelecimento numeric(1),       -- 0/empty any, 1-4
  ADD COLUMN IF NOT EXISTS enquadramento_estabelecimento numeric(1),  -- 0/empty any, 1-2
  ADD COLUMN IF NOT EXISTS data_inicial timestamp(0),
  ADD COLUMN IF NOT EXISTS data_final timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_reducao numeric(9,4),
  ADD COLUMN IF NOT EXISTS perc_st_interno numeric(9,4),
  ADD COLUMN IF NOT EXISTS perc_st_mva numeric(9,4),
  ADD COLUMN IF NOT EXISTS perc_st_reducao numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_diferimento numeric(9,4),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_alteracao varchar(30),
  ADD COLUMN IF NOT EXISTS data_alteracao timestamp(0),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10),       -- 0/empty any
  ADD COLUMN IF NOT EXISTS aliquota_diferencial numeric(9,4),
  ADD COLUMN IF NOT EXISTS credita_icms numeric(1),
  ADD COLUMN IF NOT EXISTS credita_icms_st numeric(1),
  ADD COLUMN IF NOT EXISTS credita_diferencial_aliquota numeric(1),
  ADD COLUMN IF NOT EXISTS formato_icms_st_retido varchar(2),
  ADD COLUMN IF NOT EXISTS aliquota_origem numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_icms_interno numeric(9,4),
  ADD COLUMN IF NOT EXISTS difal_forma_calculo varchar(1);            -- D double base, else single
CREATE INDEX IF NOT EXISTS parametro_imp_ent_icms_categoria
  ON norva_fis.parametro_imp_ent_icms (sequencial_categoria_entrada, uf_origem, uf_destino);

CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_parametro_imp_ent_ipi;
CREATE TABLE IF NOT EXISTS norva_fis.parametro_imp_ent_ipi (
  id_parametro_imp_ent_ipi numeric(10) NOT NULL CONSTRAINT pk_parametro_imp_ent_ipi PRIMARY KEY
);
ALTER TABLE norva_fis.parametro_imp_ent_ipi
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),                   -- the supplier's entity; empty = any
  ADD COLUMN IF NOT EXISTS data_inicial timestamp(0),
  ADD COLUMN IF NOT EXISTS data_final timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota numeric(9,4),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_alteracao varchar(30),
  ADD COLUMN IF NOT EXISTS data_alteracao timestamp(0),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS credita_ipi numeric(1),
  ADD COLUMN IF NOT EXISTS debita_ipi numeric(1);
CREATE INDEX IF NOT EXISTS parametro_imp_ent_ipi_categoria
  ON norva_fis.parametro_imp_ent_ipi (sequencial_categoria_entrada);

CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_parametro_imp_ent_piscofins;
CREATE TABLE IF NOT EXISTS norva_fis.parametro_imp_ent_piscofins (
  id_parametro_imp_ent_piscofins numeric(10) NOT NULL CONSTRAINT pk_parametro_imp_ent_piscofins PRIMARY KEY
);
ALTER TABLE norva_fis.parametro_imp_ent_piscofins
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS enquadramento_estabelecimento numeric(1),  -- 1 PJ, 2 PF, 3 final consumer
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS data_inicial timestamp(0),
  ADD COLUMN IF NOT EXISTS data_final timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_base_credito numeric(3),
  ADD COLUMN IF NOT EXISTS codigo_tipo_credito numeric(3),
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_pis numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_cofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS credito_presumido numeric(9,4),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_alteracao varchar(30),
  ADD COLUMN IF NOT EXISTS data_alteracao timestamp(0),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS credita_pis numeric(1),
  ADD COLUMN IF NOT EXISTS credita_cofins numeric(1);
CREATE INDEX IF NOT EXISTS parametro_imp_ent_piscofins_categoria
  ON norva_fis.parametro_imp_ent_piscofins (sequencial_categoria_entrada);

-- Materials side ----------------------------------------------------------------------------
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_categoria_nota_entrada;
CREATE TABLE IF NOT EXISTS norva_mat.categoria_nota_entrada (
  sequencial_categoria_entrada numeric(10) NOT NULL CONSTRAINT pk_categoria_nota_entrada PRIMARY KEY
);
ALTER TABLE norva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS ressarcimento_st numeric(1),          -- 1 = ST refund category
  ADD COLUMN IF NOT EXISTS credita_icms numeric(1),
  ADD COLUMN IF NOT EXISTS credita_ipi numeric(1),
  ADD COLUMN IF NOT EXISTS nota_transferencia_icms numeric(1),   -- 1 = ICMS transfer
  ADD COLUMN IF NOT EXISTS possui_regime_especial numeric(1);    -- 1 = special ICMS regime

CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_fornecedor;
CREATE TABLE IF NOT EXISTS norva_mat.fornecedor (
  codigo_fornecedor numeric(10) NOT NULL CONSTRAINT pk_fornecedor PRIMARY KEY
);
ALTER TABLE norva_mat.fornecedor
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS cgc varchar(14),                      -- digits only
  ADD COLUMN IF NOT EXISTS cgc_matriz varchar(14),               -- digits only
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS forma_calculo_difal varchar(1);       -- D double base, else single
CREATE INDEX IF NOT EXISTS fornecedor_entidade ON norva_mat.fornecedor (id_entidade);

CREATE TABLE IF NOT EXISTS norva_mat.material (
  codigo_material numeric(10) NOT NULL CONSTRAINT pk_material PRIMARY KEY
);
ALTER TABLE norva_mat.material
  ADD COLUMN IF NOT EXISTS nome varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),     -- the stock unit
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10);

CREATE TABLE IF NOT EXISTS norva_mat.parametro_materiais (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametro_materiais PRIMARY KEY
);
ALTER TABLE norva_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS marcar_auto_nota_entrada_difal numeric(1);  -- above 0 = tick DIF (+) itself

CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_categoria_ajustes_efd;
CREATE TABLE IF NOT EXISTS norva_mat.categoria_ajustes_efd (
  id_categoria_ajustes_efd numeric(10) NOT NULL CONSTRAINT pk_categoria_ajustes_efd PRIMARY KEY
);
ALTER TABLE norva_mat.categoria_ajustes_efd
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_ajuste varchar(10),
  ADD COLUMN IF NOT EXISTS id_historico_icms numeric(10),
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS finalidade varchar(2);

-- Unit conversions of a material: one unit_medida is fator_conversao stock units.
CREATE TABLE IF NOT EXISTS norva_mat.conversao_unidade (
  codigo_material       numeric(10) NOT NULL,
  codigo_unidade_medida varchar(6) NOT NULL,
  CONSTRAINT pk_conversao_unidade PRIMARY KEY (codigo_material, codigo_unidade_medida)
);
ALTER TABLE norva_mat.conversao_unidade ADD COLUMN IF NOT EXISTS fator_conversao numeric(15,6);

-- Stock records of a material per warehouse.
CREATE TABLE IF NOT EXISTS norva_mat.estoque (
  codigo_material     numeric(10) NOT NULL,
  codigo_almoxarifado numeric(10) NOT NULL,
  CONSTRAINT pk_estoque PRIMARY KEY (codigo_material, codigo_almoxarifado)
);
ALTER TABLE norva_mat.estoque
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS ativo numeric(1),                     -- 1 = active in that warehouse
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS custo_medio numeric(15,4);

-- Purchase order items and the orders a note delivers.
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_item_compra;
CREATE TABLE IF NOT EXISTS norva_mat.item_compra (
  id_item_compra numeric(10) NOT NULL CONSTRAINT pk_item_compra PRIMARY KEY
);
ALTER TABLE norva_mat.item_compra
  ADD COLUMN IF NOT EXISTS numero_ordem_compra numeric(10),
  ADD COLUMN IF NOT EXISTS ano_ordem_compra numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS aprovado numeric(1);                  -- 1 = approved

CREATE TABLE IF NOT EXISTS norva_mat.ordem_compra_entregue (
  sequencial_nota_entrada numeric(10) NOT NULL,
  numero_ordem_compra     numeric(10) NOT NULL,
  ano_ordem_compra        numeric(4) NOT NULL,
  CONSTRAINT pk_ordem_compra_entregue PRIMARY KEY (sequencial_nota_entrada, numero_ordem_compra, ano_ordem_compra)
);

-- Documents a note references: TIPO E an entry note, S an exit note.
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_nota_entrada_documentos;
CREATE TABLE IF NOT EXISTS norva_mat.nota_entrada_documentos (
  id_nota_entrada_documentos numeric(10) NOT NULL CONSTRAINT pk_nota_entrada_documentos PRIMARY KEY
);
ALTER TABLE norva_mat.nota_entrada_documentos
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS tipo varchar(1),
  ADD COLUMN IF NOT EXISTS nota_entrada_relacionada numeric(10);
CREATE INDEX IF NOT EXISTS nota_entrada_documentos_nota ON norva_mat.nota_entrada_documentos (sequencial_nota_entrada);

-- The note and item columns the routines read (the note's company and totals; the item's
-- material, warehouse, quantity and the amounts of its cost distribution).
ALTER TABLE norva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS total_produtos numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_servico numeric(15,2),
  ADD COLUMN IF NOT EXISTS descontos numeric(15,2);
ALTER TABLE norva_mat.item_entrada
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade_und numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_st_retido numeric(15,2);

CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_item_entrada_bem;
CREATE TABLE IF NOT EXISTS norva_mat.item_entrada_bem (
  id_item_entrada_bem numeric(10) NOT NULL CONSTRAINT pk_item_entrada_bem PRIMARY KEY
);
ALTER TABLE norva_mat.item_entrada_bem
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS id_bem numeric(10),
  ADD COLUMN IF NOT EXISTS numero_serie varchar(60),
  ADD COLUMN IF NOT EXISTS numero_placa_registro varchar(60);
CREATE INDEX IF NOT EXISTS item_entrada_bem_item ON norva_mat.item_entrada_bem (sequencial_item_entrada);

CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_item_entrada_bem_ciap;
CREATE TABLE IF NOT EXISTS norva_mat.item_entrada_bem_ciap (
  id_item_entrada_bem_ciap numeric(10) NOT NULL CONSTRAINT pk_item_entrada_bem_ciap PRIMARY KEY
);
ALTER TABLE norva_mat.item_entrada_bem_ciap
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS numero_parcela numeric(3),
  ADD COLUMN IF NOT EXISTS valor numeric(15,4);
CREATE INDEX IF NOT EXISTS item_entrada_bem_ciap_item ON norva_mat.item_entrada_bem_ciap (sequencial_item_entrada);

CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_lote_validade;
CREATE TABLE IF NOT EXISTS norva_mat.lote_validade (
  id_lote_validade numeric(10) NOT NULL CONSTRAINT pk_lote_validade PRIMARY KEY
);
ALTER TABLE norva_mat.lote_validade
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS data_validade timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_lote_fabrica varchar(30);
CREATE INDEX IF NOT EXISTS lote_validade_item ON norva_mat.lote_validade (sequencial_item_entrada);

CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_objeto_custo_item_entrada;
CREATE TABLE IF NOT EXISTS norva_mat.objeto_custo_item_entrada (
  id_objeto_custo_item_entrada numeric(10) NOT NULL CONSTRAINT pk_objeto_custo_item_entrada PRIMARY KEY
);
ALTER TABLE norva_mat.objeto_custo_item_entrada
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2);
CREATE INDEX IF NOT EXISTS objeto_custo_item_entrada_item
  ON norva_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_material, codigo_almoxarifado);

-- Sales products of a material.
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_produto;
CREATE TABLE IF NOT EXISTS norva_ven.produto (
  sequencial_produto numeric(10) NOT NULL CONSTRAINT pk_produto PRIMARY KEY
);
ALTER TABLE norva_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_produto varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS descricao varchar(200);
CREATE INDEX IF NOT EXISTS produto_material ON norva_ven.produto (codigo_material);

-- Apportionment tables: lines of account, cost object and percentage.
CREATE SEQUENCE IF NOT EXISTS norva_ger.sq_tabela_rateio;
CREATE TABLE IF NOT EXISTS norva_ger.tabela_rateio (
  id_tabela_rateio numeric(10) NOT NULL CONSTRAINT pk_tabela_rateio PRIMARY KEY
);
ALTER TABLE norva_ger.tabela_rateio ADD COLUMN IF NOT EXISTS descricao varchar(200);

CREATE SEQUENCE IF NOT EXISTS norva_ger.sq_tabela_rateio_item;
CREATE TABLE IF NOT EXISTS norva_ger.tabela_rateio_item (
  id_tabela_rateio_item numeric(10) NOT NULL CONSTRAINT pk_tabela_rateio_item PRIMARY KEY
);
ALTER TABLE norva_ger.tabela_rateio_item
  ADD COLUMN IF NOT EXISTS id_tabela_rateio numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS percentual numeric(9,4);
CREATE INDEX IF NOT EXISTS tabela_rateio_item_tabela ON norva_ger.tabela_rateio_item (id_tabela_rateio);
