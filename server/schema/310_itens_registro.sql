-- The goods-receipt item record and what the item form reads around it: every stored column
-- of the item, the note's and the configuration's switches, the material master, units,
-- warehouses and stock, the purchase and sales tables the material entry consults, and the
-- item's fiscal views. Tables other areas create first only gain columns here.

-- The item: every stored column (money 2 decimals, rates 4, quantities 4, unit prices 6).
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_item_entrada;
ALTER TABLE norva_mat.item_entrada
  ADD COLUMN IF NOT EXISTS sequencial_material numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS utilizacao varchar(1),
  ADD COLUMN IF NOT EXISTS unidade_entrada varchar(6),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade_conversao numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_und numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_caixa numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_conferida numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_auxiliar numeric(15,4),
  ADD COLUMN IF NOT EXISTS aplicacao_direta numeric(1),
  ADD COLUMN IF NOT EXISTS detalhes varchar(255),
  ADD COLUMN IF NOT EXISTS ncm varchar(10),
  ADD COLUMN IF NOT EXISTS destaca_ipi_base_calculo_icms numeric(1),
  ADD COLUMN IF NOT EXISTS valor_unitario_item numeric(15,6),
  ADD COLUMN IF NOT EXISTS percentual_desconto_item numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_desconto_item numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_mercadoria numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,6),
  ADD COLUMN IF NOT EXISTS valor_frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_acessorias numeric(15,2),
  ADD COLUMN IF NOT EXISTS percentual_desconto numeric(9,4),
  ADD COLUMN IF NOT EXISTS percentual_acrescimo numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_desconto numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_acrescimo numeric(15,2),
  ADD COLUMN IF NOT EXISTS nao_considera_desconto numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_icms varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_base_credito numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_tipo_credito numeric(10),
  ADD COLUMN IF NOT EXISTS id_parametro_imp_ent_icms numeric(10),
  ADD COLUMN IF NOT EXISTS id_parametro_imp_ent_ipi numeric(10),
  ADD COLUMN IF NOT EXISTS id_parametro_imp_ent_piscofins numeric(10),
  ADD COLUMN IF NOT EXISTS icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS reducao_icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_diferido numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_destacado_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS tributacao_alterada_manual numeric(1),
  ADD COLUMN IF NOT EXISTS liberado_valor_icms_nfe numeric(1),
  ADD COLUMN IF NOT EXISTS credita_icms numeric(1),
  ADD COLUMN IF NOT EXISTS aliquota_icms_nfe numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_reducao_icms_st numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS credita_icms_st numeric(1),
  ADD COLUMN IF NOT EXISTS formato_icms_st_retido varchar(2),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st_retido numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st_retido numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_red_icms_st_retido numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st_retido numeric(15,2),
  ADD COLUMN IF NOT EXISTS operacao_st_dief numeric(10),
  ADD COLUMN IF NOT EXISTS diferencial_aliquota numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_icms_interno numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_estado_origem numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_diferencial_aliquota numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_diferencial_aliquota numeric(15,2),
  ADD COLUMN IF NOT EXISTS forma_calculo_difal varchar(2),
  ADD COLUMN IF NOT EXISTS libera_base_dif_aliquota numeric(1),
  ADD COLUMN IF NOT EXISTS credita_diferencial_aliquota numeric(1),
  ADD COLUMN IF NOT EXISTS difal_base_icms_destino numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_aliquota_icms_destino numeric(9,4),
  ADD COLUMN IF NOT EXISTS difal_valor_icms_destino numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_aliquota_reducao_destino numeric(9,4),
  ADD COLUMN IF NOT EXISTS difal_percentual_partilha numeric(9,4),
  ADD COLUMN IF NOT EXISTS difal_percentual_pobreza numeric(9,4),
  ADD COLUMN IF NOT EXISTS difal_valor_combate_pobreza numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_valor_icms_inicio numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_aliquota_interestadual numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_desoneracao numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_desoneracao numeric(15,2),
  ADD COLUMN IF NOT EXISTS libera_valor_desoneracao numeric(1),
  ADD COLUMN IF NOT EXISTS motivo_desoneracao_icms varchar(2),
  ADD COLUMN IF NOT EXISTS cod_ajuste_icms_desonerado varchar(10),
  ADD COLUMN IF NOT EXISTS imprime_obs_livros numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_obs_aliquota_icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS imprime_obs_valor_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS imprime_obs_base_calculo_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS imprime_obs_aliquota_reducao numeric(9,4),
  ADD COLUMN IF NOT EXISTS imprime_obs_cst_icms_nota varchar(3),
  ADD COLUMN IF NOT EXISTS iva_inciso numeric(10),
  ADD COLUMN IF NOT EXISTS iva_caixa numeric(10),
  ADD COLUMN IF NOT EXISTS ipi numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS credita_ipi numeric(1),
  ADD COLUMN IF NOT EXISTS liberado_valor_ipi_nfe numeric(1),
  ADD COLUMN IF NOT EXISTS aliquota_pis numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_cofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_pis numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_pis numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS credito_presumido_pis_cofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS credita_pis numeric(1),
  ADD COLUMN IF NOT EXISTS credita_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS liberado_valor_pis_nfe numeric(1),
  ADD COLUMN IF NOT EXISTS liberado_valor_cofins_nfe numeric(1),
  ADD COLUMN IF NOT EXISTS base_calculo_iss numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_iss numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_iss numeric(15,2),
  ADD COLUMN IF NOT EXISTS liberado_valor_iss numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_di numeric(10),
  ADD COLUMN IF NOT EXISTS numero_di varchar(20),
  ADD COLUMN IF NOT EXISTS data_registro_di date,
  ADD COLUMN IF NOT EXISTS numero_acdraw varchar(20),
  ADD COLUMN IF NOT EXISTS local_desembaraco varchar(60),
  ADD COLUMN IF NOT EXISTS uf_desembaraco varchar(2),
  ADD COLUMN IF NOT EXISTS data_desembaraco date,
  ADD COLUMN IF NOT EXISTS id_entidade_exportador numeric(10),
  ADD COLUMN IF NOT EXISTS base_calculo_importacao numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_aduaneiras numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_imposto_importacao numeric(15,2),
  ADD COLUMN IF NOT EXISTS iof numeric(15,2),
  ADD COLUMN IF NOT EXISTS tpvia_transporte_intermediario numeric(10),
  ADD COLUMN IF NOT EXISTS import_valor_adicional_renov numeric(15,2),
  ADD COLUMN IF NOT EXISTS import_tipo_intermediador numeric(10),
  ADD COLUMN IF NOT EXISTS import_id_entidade_inter numeric(10),
  ADD COLUMN IF NOT EXISTS id_bem numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_bem_inicial numeric(10),
  ADD COLUMN IF NOT EXISTS descricao_bem varchar(200),
  ADD COLUMN IF NOT EXISTS complemento_bem varchar(200),
  ADD COLUMN IF NOT EXISTS id_categoria_bem numeric(10),
  ADD COLUMN IF NOT EXISTS id_marca_bem numeric(10),
  ADD COLUMN IF NOT EXISTS id_modelo_bem numeric(10),
  ADD COLUMN IF NOT EXISTS numero_serie_bem varchar(60),
  ADD COLUMN IF NOT EXISTS numero_placa_registro varchar(20),
  ADD COLUMN IF NOT EXISTS id_agregado numeric(10),
  ADD COLUMN IF NOT EXISTS valor_base_depreciacao_bem numeric(15,2),
  ADD COLUMN IF NOT EXISTS vida_util_bem numeric(10),
  ADD COLUMN IF NOT EXISTS taxa_depreciacao_bem numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_depreciacao_acumulada numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo_bem numeric(10),
  ADD COLUMN IF NOT EXISTS id_local_bem numeric(10),
  ADD COLUMN IF NOT EXISTS responsavel_bem varchar(100),
  ADD COLUMN IF NOT EXISTS observacao_local_bem varchar(255),
  ADD COLUMN IF NOT EXISTS gerar_ciap_bem numeric(1),
  ADD COLUMN IF NOT EXISTS valor_base_ciap_bem numeric(15,2),
  ADD COLUMN IF NOT EXISTS numero_parcela_ciap_bem numeric(10),
  ADD COLUMN IF NOT EXISTS valor_original_ciap_bem numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_possui_contribuicao numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_tipo_imposto numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_tipo_servico numeric(10),
  ADD COLUMN IF NOT EXISTS prev_base_calculo numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_aliquota numeric(9,4),
  ADD COLUMN IF NOT EXISTS prev_retencao_subcontratado numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_base_15_anos numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_base_20_anos numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_base_25_anos numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_aliquota_15_anos numeric(9,4),
  ADD COLUMN IF NOT EXISTS prev_aliquota_20_anos numeric(9,4),
  ADD COLUMN IF NOT EXISTS prev_aliquota_25_anos numeric(9,4),
  ADD COLUMN IF NOT EXISTS prev_retencao_principal numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_retencao_adicional numeric(15,2),
  ADD COLUMN IF NOT EXISTS libera_retencao_principal numeric(1),
  ADD COLUMN IF NOT EXISTS libera_retencao_adicional numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS desconto_nota numeric(15,2),
  ADD COLUMN IF NOT EXISTS modalidade_icms numeric(1),
  ADD COLUMN IF NOT EXISTS modalidade_icms_st numeric(1),
  ADD COLUMN IF NOT EXISTS valor_unitario_pauta numeric(15,6),
  ADD COLUMN IF NOT EXISTS id_item_nota numeric(10),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric(10),
  ADD COLUMN IF NOT EXISTS possui_resolucao_icms_sefaz numeric(1),
  ADD COLUMN IF NOT EXISTS calcular_depreciacao numeric(1);

-- The note columns the item form reads.
ALTER TABLE norva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS enquadramento varchar(2),
  ADD COLUMN IF NOT EXISTS data_entrada date,
  ADD COLUMN IF NOT EXISTS data_emissao date,
  ADD COLUMN IF NOT EXISTS situacao varchar(20),
  ADD COLUMN IF NOT EXISTS importada numeric(1),
  ADD COLUMN IF NOT EXISTS origem varchar(1),
  ADD COLUMN IF NOT EXISTS total_produtos numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_servico numeric(15,2),
  ADD COLUMN IF NOT EXISTS descontos numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_acessorias numeric(15,2),
  ADD COLUMN IF NOT EXISTS frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS serie varchar(5),
  ADD COLUMN IF NOT EXISTS nota_complemento numeric(10),   -- the note this one complements
  ADD COLUMN IF NOT EXISTS serie_complemento varchar(5);

ALTER TABLE norva.config_norva
  ADD COLUMN IF NOT EXISTS compra_grade numeric(1),                 -- 1 = size-grid purchasing
  ADD COLUMN IF NOT EXISTS utiliza_material_fornecedor numeric(1),  -- 1 = search by the supplier's code
  ADD COLUMN IF NOT EXISTS plano_contas_unificado numeric(1);       -- 1 = unified chart of accounts

-- The category switches the item form follows.
ALTER TABLE norva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS controle_patrimonial numeric(1),
  ADD COLUMN IF NOT EXISTS operacao_controle_patrimonial varchar(1),  -- A acquisition, T transfer, R return
  ADD COLUMN IF NOT EXISTS solicitar_boletim_ocorrencia numeric(1),
  ADD COLUMN IF NOT EXISTS nota_complemento numeric(1),
  ADD COLUMN IF NOT EXISTS importacao numeric(1),
  ADD COLUMN IF NOT EXISTS nota_transferencia_icms numeric(1),
  ADD COLUMN IF NOT EXISTS possui_regime_especial numeric(1),
  ADD COLUMN IF NOT EXISTS devolucao numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_nota_devolucao numeric(1),
  ADD COLUMN IF NOT EXISTS nfe_estorno numeric(1),
  ADD COLUMN IF NOT EXISTS objeto_custo_item_nota_entrada numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_quantidade_caixa numeric(1),
  ADD COLUMN IF NOT EXISTS estoque numeric(1),
  ADD COLUMN IF NOT EXISTS credita_icms numeric(1),
  ADD COLUMN IF NOT EXISTS credita_ipi numeric(1);

-- Material master: unit, type, situation, lots, default warehouse and the IVA parameters.
ALTER TABLE norva_mat.material
  ADD COLUMN IF NOT EXISTS nome varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS destaca_ipi_base_calculo_icms numeric(1),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),              -- B blocked, D unblocked
  ADD COLUMN IF NOT EXISTS tipo_material varchar(1),         -- P product, M material, S service
  ADD COLUMN IF NOT EXISTS aplicacao_direta numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_lote_validade varchar(1), -- S = kept in lots
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_familia numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_grupo numeric(10),
  ADD COLUMN IF NOT EXISTS iva_codigo_cfop numeric(10),
  ADD COLUMN IF NOT EXISTS iva_rubro varchar(10),
  ADD COLUMN IF NOT EXISTS iva_inciso numeric(10),
  ADD COLUMN IF NOT EXISTS iva_caixa numeric(10),
  ADD COLUMN IF NOT EXISTS iva_aliquota numeric(9,4);

ALTER TABLE norva_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS desconto_automatico_custo numeric(1),
  ADD COLUMN IF NOT EXISTS percentual_desconto_custo numeric(9,4);

-- The supplier's own code for a material.
CREATE TABLE IF NOT EXISTS norva_mat.material_fornecedor (
  codigo_material            numeric(10) NOT NULL,
  codigo_fornecedor          numeric(10) NOT NULL,
  codigo_material_fornecedor varchar(60) NOT NULL,
  CONSTRAINT pk_material_fornecedor PRIMARY KEY (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
);

CREATE TABLE IF NOT EXISTS norva_mat.unidade_medida (
  codigo_unidade_medida varchar(6) NOT NULL CONSTRAINT pk_unidade_medida PRIMARY KEY
);
ALTER TABLE norva_mat.unidade_medida ADD COLUMN IF NOT EXISTS descricao varchar(60);

ALTER TABLE norva_mat.conversao_unidade ADD COLUMN IF NOT EXISTS fator_conversao numeric(15,6);

CREATE TABLE IF NOT EXISTS norva_mat.almoxarifado (
  codigo_almoxarifado numeric(10) NOT NULL CONSTRAINT pk_almoxarifado PRIMARY KEY
);
ALTER TABLE norva_mat.almoxarifado
  ADD COLUMN IF NOT EXISTS nome varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),        -- NULL: a warehouse of every company
  ADD COLUMN IF NOT EXISTS ativo numeric(1);
CREATE OR REPLACE VIEW norva_mat.v_almoxarifado AS
  SELECT a.codigo_almoxarifado, a.nome, a.codigo_empresa FROM norva_mat.almoxarifado a;

CREATE TABLE IF NOT EXISTS norva_mat.estoque (
  codigo_material     numeric(10) NOT NULL,
  codigo_almoxarifado numeric(10) NOT NULL,
  CONSTRAINT pk_estoque PRIMARY KEY (codigo_material, codigo_almoxarifado)
);
ALTER TABLE norva_mat.estoque
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS ativo numeric(1),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS custo_medio numeric(15,4);

-- Purchase orders: the ones a note delivers, their items and size grids.
CREATE OR REPLACE VIEW norva_mat.v_ordem_compra_entregue AS
  SELECT o.sequencial_nota_entrada, o.numero_ordem_compra, o.ano_ordem_compra FROM norva_mat.ordem_compra_entregue o;
CREATE TABLE IF NOT EXISTS norva_mat.item_compra_grade (
  id_item_compra_grade numeric(10) NOT NULL CONSTRAINT pk_item_compra_grade PRIMARY KEY
);
ALTER TABLE norva_mat.item_compra_grade
  ADD COLUMN IF NOT EXISTS id_item_compra numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS t1 numeric(15,4), ADD COLUMN IF NOT EXISTS t2 numeric(15,4),
  ADD COLUMN IF NOT EXISTS t3 numeric(15,4), ADD COLUMN IF NOT EXISTS t4 numeric(15,4),
  ADD COLUMN IF NOT EXISTS t5 numeric(15,4), ADD COLUMN IF NOT EXISTS t6 numeric(15,4),
  ADD COLUMN IF NOT EXISTS t7 numeric(15,4), ADD COLUMN IF NOT EXISTS t8 numeric(15,4),
  ADD COLUMN IF NOT EXISTS t9 numeric(15,4), ADD COLUMN IF NOT EXISTS t10 numeric(15,4),
  ADD COLUMN IF NOT EXISTS destino varchar(20),
  ADD COLUMN IF NOT EXISTS tipo varchar(1);
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_item_entrada_grade;
CREATE TABLE IF NOT EXISTS norva_mat.item_entrada_grade (
  id_item_entrada_grade numeric(10) NOT NULL CONSTRAINT pk_item_entrada_grade PRIMARY KEY
);
ALTER TABLE norva_mat.item_entrada_grade
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS id_item_compra_grade numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS t1 numeric(15,4), ADD COLUMN IF NOT EXISTS t2 numeric(15,4),
  ADD COLUMN IF NOT EXISTS t3 numeric(15,4), ADD COLUMN IF NOT EXISTS t4 numeric(15,4),
  ADD COLUMN IF NOT EXISTS t5 numeric(15,4), ADD COLUMN IF NOT EXISTS t6 numeric(15,4),
  ADD COLUMN IF NOT EXISTS t7 numeric(15,4), ADD COLUMN IF NOT EXISTS t8 numeric(15,4),
  ADD COLUMN IF NOT EXISTS t9 numeric(15,4), ADD COLUMN IF NOT EXISTS t10 numeric(15,4),
  ADD COLUMN IF NOT EXISTS destino varchar(20),
  ADD COLUMN IF NOT EXISTS tipo varchar(1);

CREATE TABLE IF NOT EXISTS norva_mat.nota_entrada_custo (
  id_nota_entrada_custo numeric(10) NOT NULL CONSTRAINT pk_nota_entrada_custo PRIMARY KEY
);
ALTER TABLE norva_mat.nota_entrada_custo
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric(10);

-- Sales products of a material, their compositions, containers and receptions.
CREATE TABLE IF NOT EXISTS norva_ven.produto (
  sequencial_produto numeric(10) NOT NULL CONSTRAINT pk_produto PRIMARY KEY
);
ALTER TABLE norva_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_produto varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade_caixa numeric(15,4),
  ADD COLUMN IF NOT EXISTS substituicao_pis_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS descricao_exportacao varchar(200),
  ADD COLUMN IF NOT EXISTS descricao_faturamento varchar(200);
CREATE TABLE IF NOT EXISTS norva_ven.composicao (
  id_composicao numeric(10) NOT NULL CONSTRAINT pk_composicao PRIMARY KEY
);
ALTER TABLE norva_ven.composicao ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10);
CREATE TABLE IF NOT EXISTS norva_ven.container_produto (
  id_container_produto numeric(10) NOT NULL CONSTRAINT pk_container_produto PRIMARY KEY
);
ALTER TABLE norva_ven.container_produto
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10);
CREATE TABLE IF NOT EXISTS norva_ven.item_recepcao_produto (
  id_item_recepcao_produto numeric(10) NOT NULL CONSTRAINT pk_item_recepcao_produto PRIMARY KEY
);
ALTER TABLE norva_ven.item_recepcao_produto
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS almoxarifado_recepcao numeric(10);

-- Occurrence reports of returns.
CREATE TABLE IF NOT EXISTS norva_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev numeric(10) NOT NULL CONSTRAINT pk_boletim_ocorrencia_dev PRIMARY KEY
);
ALTER TABLE norva_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);
CREATE TABLE IF NOT EXISTS norva_ven.boletim_ocorrencia_dev_item (
  id_boletim_ocorrencia_dev_item numeric(10) NOT NULL CONSTRAINT pk_boletim_ocorrencia_dev_item PRIMARY KEY
);
ALTER TABLE norva_ven.boletim_ocorrencia_dev_item
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10);

ALTER TABLE norva_fin.cliente ADD COLUMN IF NOT EXISTS codigo_pais numeric(5);

CREATE SCHEMA IF NOT EXISTS norva_fro;
CREATE TABLE IF NOT EXISTS norva_fro.parametro_empresa (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametro_empresa PRIMARY KEY
);
ALTER TABLE norva_fro.parametro_empresa
  ADD COLUMN IF NOT EXISTS codigo_familia_combustivel numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_grupo_combustivel numeric(10);

-- The item's exempt/other ICMS and IPI values by the situation's taxation type (2 exempt,
-- 3 other), and its PIS/COFINS credit, all on the domestic market.
CREATE OR REPLACE VIEW norva_fis.v_nota_entrada_icms AS
  SELECT i.sequencial_item_entrada AS id_item_nota, i.sequencial_nota_entrada,
         CASE WHEN s.codigo_tipo_tributacao = 2 THEN coalesce(i.valor_mercadoria, 0) ELSE 0 END AS valor_icms_isentas,
         CASE WHEN s.codigo_tipo_tributacao = 3 THEN coalesce(i.valor_mercadoria, 0) ELSE 0 END AS valor_icms_outras,
         CASE WHEN p.codigo_tipo_tributacao = 2 THEN coalesce(i.valor_mercadoria, 0) ELSE 0 END AS valor_ipi_isentas,
         CASE WHEN p.codigo_tipo_tributacao = 3 THEN coalesce(i.valor_mercadoria, 0) ELSE 0 END AS valor_ipi_outras
    FROM norva_mat.item_entrada i
    LEFT JOIN norva_fis.situacao_tributaria s ON s.codigo_situacao_tributaria = i.codigo_situacao_tributaria
    LEFT JOIN norva_fis.situacao_tributaria_ipi p ON p.codigo_situacao_ipi = i.situacao_tributaria_ipi;
CREATE OR REPLACE VIEW norva_fis.v_nota_entrada_pis_cofins AS
  SELECT i.sequencial_item_entrada AS id_item_nota, i.sequencial_nota_entrada,
         coalesce(i.valor_pis_nfe, 0) AS valor_pis_mi, 0::numeric AS valor_pis_nt, 0::numeric AS valor_pis_ex,
         coalesce(i.valor_cofins_nfe, 0) AS valor_cofins_mi, 0::numeric AS valor_cofins_nt, 0::numeric AS valor_cofins_ex,
         coalesce(i.base_calculo_pis, 0) AS base_pis_mi, 0::numeric AS base_pis_nt, 0::numeric AS base_pis_ex,
         coalesce(i.base_calculo_cofins, 0) AS base_cofins_mi, 0::numeric AS base_cofins_nt, 0::numeric AS base_cofins_ex
    FROM norva_mat.item_entrada i;

-- Names and flags the item's read statement shows (the retention, remittance and occurrence
-- pages complete their tables).
ALTER TABLE norva_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS possui_excecao_base_pis_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_base_pis numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_base_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins numeric(1);
ALTER TABLE norva_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS tipo_devolucao varchar(1);   -- I whole order, P part of it
ALTER TABLE norva_mat.nota_saida ADD COLUMN IF NOT EXISTS nota_saida numeric(10);
CREATE TABLE IF NOT EXISTS norva_fis.tipo_imposto (
  codigo_tipo_imposto numeric(10) NOT NULL CONSTRAINT pk_tipo_imposto PRIMARY KEY
);
ALTER TABLE norva_fis.tipo_imposto
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS permitir_aliquotas_diversas numeric(1);
CREATE TABLE IF NOT EXISTS norva_fis.tipo_servico (
  codigo_tipo_servico numeric(10) NOT NULL CONSTRAINT pk_tipo_servico PRIMARY KEY
);
ALTER TABLE norva_fis.tipo_servico ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE TABLE IF NOT EXISTS norva_mat.item_entrada_processo (
  id_item_entrada_processo numeric(10) NOT NULL CONSTRAINT pk_item_entrada_processo PRIMARY KEY
);
ALTER TABLE norva_mat.item_entrada_processo
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS tipo varchar(1),              -- P principal, A additional
  ADD COLUMN IF NOT EXISTS valor numeric(15,2);
