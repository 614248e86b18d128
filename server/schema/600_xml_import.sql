-- The supplier XML import (NF-e 4.00 / CT-e 3.00): what its load, category step and item grid
-- read. Shared tables are created when absent and completed column by column.

-- Settings and parties ---------------------------------------------------------------------
ALTER TABLE norva.config_norva
  ADD COLUMN IF NOT EXISTS utiliza_fechamento_fin_frete numeric(1),   -- 1 = carrier rules make the CT-e titles
  ADD COLUMN IF NOT EXISTS inicio_nova_dev_financeira date,
  ADD COLUMN IF NOT EXISTS inicio_imposto_entrada_auto date;

ALTER TABLE norva_ven.entidade
  ADD COLUMN IF NOT EXISTS simples_nacional numeric(1),               -- 1 = Simples Nacional
  ADD COLUMN IF NOT EXISTS codigo_entidade numeric(10);

CREATE TABLE IF NOT EXISTS norva_mat.fornecedor (
  codigo_fornecedor numeric(10) NOT NULL CONSTRAINT pk_fornecedor PRIMARY KEY
);
ALTER TABLE norva_mat.fornecedor
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS cgc varchar(14),                           -- digits only
  ADD COLUMN IF NOT EXISTS cgc_matriz varchar(14),                    -- the head office's, digits only
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS natureza_estabelecimento numeric(1);

CREATE TABLE IF NOT EXISTS norva_fin.cliente (
  codigo_cliente numeric(10) NOT NULL CONSTRAINT pk_cliente PRIMARY KEY
);
ALTER TABLE norva_fin.cliente
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS consumidor_final numeric(1);

-- Entry categories -----------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_mat.categoria_nota_entrada (
  sequencial_categoria_entrada numeric(10) NOT NULL CONSTRAINT pk_categoria_nota_entrada PRIMARY KEY
);
ALTER TABLE norva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS utiliza_quantidade_caixa numeric(1),
  ADD COLUMN IF NOT EXISTS realizar_apontamento_ret_rem numeric(1),
  ADD COLUMN IF NOT EXISTS servicos numeric(1),
  ADD COLUMN IF NOT EXISTS id_modalidade_transporte numeric(10),
  ADD COLUMN IF NOT EXISTS permitir_transp_interestadual numeric(1),
  ADD COLUMN IF NOT EXISTS devolucao numeric(1),
  ADD COLUMN IF NOT EXISTS nota_complemento numeric(1),
  ADD COLUMN IF NOT EXISTS solicitar_boletim_ocorrencia numeric(1),
  ADD COLUMN IF NOT EXISTS contrato_despesa numeric(1),
  ADD COLUMN IF NOT EXISTS exige_ordem_compra_animais numeric(1),
  ADD COLUMN IF NOT EXISTS relacionar_documentos numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_nota_devolucao numeric(1),
  ADD COLUMN IF NOT EXISTS frete numeric(1),
  ADD COLUMN IF NOT EXISTS empenho_frete numeric(10),
  ADD COLUMN IF NOT EXISTS objeto_custo_frete numeric(10),
  ADD COLUMN IF NOT EXISTS obter_conta_doc_referenciado numeric(1),
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(10);

-- States where an interstate-transport category takes any entry CFOP.
CREATE TABLE IF NOT EXISTS norva_mat.categoria_excecao_uf_cfop (
  sequencial_categoria_entrada numeric(10) NOT NULL,
  uf                           varchar(2) NOT NULL,
  CONSTRAINT pk_categoria_excecao_uf_cfop PRIMARY KEY (sequencial_categoria_entrada, uf)
);

CREATE TABLE IF NOT EXISTS norva_mat.parametro_materiais (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametro_materiais PRIMARY KEY
);
ALTER TABLE norva_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS codigo_tipo_ligacao numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_grupo_tensao numeric(10);

-- Tax situations and CFOPs ---------------------------------------------------------------
ALTER TABLE norva_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_tipo_reducao numeric(1),            -- 0 = no base reduction
  ADD COLUMN IF NOT EXISTS substituicao_tributaria numeric(1);

CREATE TABLE IF NOT EXISTS norva_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi varchar(3) NOT NULL CONSTRAINT pk_situacao_tributaria_ipi PRIMARY KEY
);
ALTER TABLE norva_fis.situacao_tributaria_ipi
  ADD COLUMN IF NOT EXISTS descricao varchar(200),
  ADD COLUMN IF NOT EXISTS operacao varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(1);

CREATE TABLE IF NOT EXISTS norva_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_pis_cofins varchar(3) NOT NULL CONSTRAINT pk_situacao_tributaria_pis_cofins PRIMARY KEY
);
ALTER TABLE norva_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS descricao varchar(200),
  ADD COLUMN IF NOT EXISTS operacao varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(1),
  ADD COLUMN IF NOT EXISTS aliq_pis_nao_cumulativo numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_pis_cumulativo numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_cofins_nao_cumulativo numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_cofins_cumulativo numeric(7,4);

-- The lists name the CFOP's description NOME.
ALTER TABLE norva_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS nome varchar(100) GENERATED ALWAYS AS (descricao) STORED;

CREATE TABLE IF NOT EXISTS norva_fis.modelo_documento_efd (
  id_modelo_documento_efd numeric(10) NOT NULL CONSTRAINT pk_modelo_documento_efd PRIMARY KEY
);
ALTER TABLE norva_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS codigo varchar(2);

-- Materials, units, warehouses -------------------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_mat.material (
  codigo_material numeric(10) NOT NULL CONSTRAINT pk_material PRIMARY KEY
);
ALTER TABLE norva_mat.material
  ADD COLUMN IF NOT EXISTS nome varchar(100),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),                       -- D active, B blocked
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS aplicacao_direta numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_familia numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_grupo numeric(10),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_produto_importacao varchar(20);

CREATE TABLE IF NOT EXISTS norva_mat.grupo (
  codigo_familia numeric(10) NOT NULL,
  codigo_grupo   numeric(10) NOT NULL,
  CONSTRAINT pk_grupo PRIMARY KEY (codigo_familia, codigo_grupo)
);
ALTER TABLE norva_mat.grupo
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),
  ADD COLUMN IF NOT EXISTS permite_todas_contas_consumo numeric(1);

CREATE TABLE IF NOT EXISTS norva_mat.unidade_medida (
  codigo_unidade_medida varchar(6) NOT NULL CONSTRAINT pk_unidade_medida PRIMARY KEY
);
ALTER TABLE norva_mat.unidade_medida ADD COLUMN IF NOT EXISTS descricao varchar(100);

CREATE TABLE IF NOT EXISTS norva_mat.conversao_unidade (
  codigo_material       numeric(10) NOT NULL,
  codigo_unidade_medida varchar(6) NOT NULL,
  CONSTRAINT pk_conversao_unidade PRIMARY KEY (codigo_material, codigo_unidade_medida)
);
ALTER TABLE norva_mat.conversao_unidade
  ADD COLUMN IF NOT EXISTS fator_conversao numeric(15,6),
  -- The name the import's statements give the conversion unit.
  ADD COLUMN IF NOT EXISTS unidade_medida_conversao varchar(6) GENERATED ALWAYS AS (codigo_unidade_medida) STORED;

CREATE TABLE IF NOT EXISTS norva_mat.almoxarifado (
  codigo_almoxarifado numeric(10) NOT NULL CONSTRAINT pk_almoxarifado PRIMARY KEY
);
ALTER TABLE norva_mat.almoxarifado
  ADD COLUMN IF NOT EXISTS nome varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4);

CREATE TABLE IF NOT EXISTS norva_mat.estoque (
  codigo_material     numeric(10) NOT NULL,
  codigo_almoxarifado numeric(10) NOT NULL,
  CONSTRAINT pk_estoque PRIMARY KEY (codigo_material, codigo_almoxarifado)
);

DO $$
BEGIN
  IF to_regclass('norva_mat.v_material') IS NULL THEN
    CREATE VIEW norva_mat.v_material AS
      SELECT m.codigo_material, m.nome, m.situacao, m.codigo_unidade_medida, m.codigo_produto_importacao
        FROM norva_mat.material m;
  END IF;
  IF to_regclass('norva_mat.v_conversao_unidade') IS NULL THEN
    CREATE VIEW norva_mat.v_conversao_unidade AS
      SELECT c.codigo_material, c.codigo_unidade_medida unidade_medida_conversao, c.fator_conversao
        FROM norva_mat.conversao_unidade c;
  END IF;
  IF to_regclass('norva_mat.v_almoxarifado') IS NULL THEN
    CREATE VIEW norva_mat.v_almoxarifado AS
      SELECT a.codigo_almoxarifado, a.nome, a.codigo_empresa FROM norva_mat.almoxarifado a;
  END IF;
END $$;

-- Purchase orders and their requisitions -----------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_mat.ordem_compra (
  numero_ordem_compra numeric(10) NOT NULL,
  ano_ordem_compra    numeric(4) NOT NULL,
  CONSTRAINT pk_ordem_compra PRIMARY KEY (numero_ordem_compra, ano_ordem_compra)
);
ALTER TABLE norva_mat.ordem_compra
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS numero_processo numeric(10),
  ADD COLUMN IF NOT EXISTS ano_processo numeric(4),
  ADD COLUMN IF NOT EXISTS numero_ordem varchar(15)
    GENERATED ALWAYS AS (ano_ordem_compra::text || '/' || numero_ordem_compra::text) STORED;

CREATE TABLE IF NOT EXISTS norva_mat.item_compra (
  id_item_compra numeric(10) NOT NULL CONSTRAINT pk_item_compra PRIMARY KEY
);
ALTER TABLE norva_mat.item_compra
  ADD COLUMN IF NOT EXISTS numero_ordem_compra numeric(10),
  ADD COLUMN IF NOT EXISTS ano_ordem_compra numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_aplicacao varchar(1);                 -- A direct application, E stock

CREATE TABLE IF NOT EXISTS norva_mat.solicitacao_compra (
  id_solicitacao_compra numeric(10) NOT NULL CONSTRAINT pk_solicitacao_compra PRIMARY KEY
);
ALTER TABLE norva_mat.solicitacao_compra
  ADD COLUMN IF NOT EXISTS id_item_compra numeric(10),
  ADD COLUMN IF NOT EXISTS numero_processo numeric(10),
  ADD COLUMN IF NOT EXISTS ano_processo numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS tipo numeric(1),                           -- 2 = direct application
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10);

-- Ledger accounts and cost objects -------------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_ger.empenho (
  codigo_empenho numeric(10) NOT NULL CONSTRAINT pk_empenho PRIMARY KEY
);
ALTER TABLE norva_ger.empenho
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS ativo numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_grupo_empenho numeric(10);

CREATE TABLE IF NOT EXISTS norva_ger.grupo_empenho (
  codigo_grupo_empenho numeric(10) NOT NULL CONSTRAINT pk_grupo_empenho PRIMARY KEY
);
ALTER TABLE norva_ger.grupo_empenho
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS tipo varchar(1);                           -- D expense, I investment

CREATE TABLE IF NOT EXISTS norva_ger.grupo_objeto_empenho (
  codigo_familia numeric(10) NOT NULL,
  codigo_grupo   numeric(10) NOT NULL,
  codigo_empenho numeric(10) NOT NULL,
  CONSTRAINT pk_grupo_objeto_empenho PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empenho)
);

CREATE TABLE IF NOT EXISTS norva_ger.objeto_custo (
  codigo_objeto_custo numeric(10) NOT NULL CONSTRAINT pk_objeto_custo PRIMARY KEY
);
ALTER TABLE norva_ger.objeto_custo
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS ativo numeric(1);

CREATE TABLE IF NOT EXISTS norva_ger.objeto_custo_funcionario (
  codigo_objeto_custo numeric(10) NOT NULL,
  codigo_funcionario  numeric(10) NOT NULL,
  CONSTRAINT pk_objeto_custo_funcionario PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);

CREATE TABLE IF NOT EXISTS norva_fis.conta_contabil (
  codigo_conta_contabil numeric(10) NOT NULL CONSTRAINT pk_conta_contabil PRIMARY KEY
);
ALTER TABLE norva_fis.conta_contabil
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS possui_objeto_custo numeric(3);            -- how many cost objects it allows

CREATE TABLE IF NOT EXISTS norva_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric(10) NOT NULL,
  codigo_objeto_custo   numeric(10) NOT NULL,
  CONSTRAINT pk_conta_contabil_objeto_custo PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);

-- Storage remittances returned by an entry ---------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_mat.nota_saida (
  sequencial_nota_saida numeric(10) NOT NULL CONSTRAINT pk_nota_saida PRIMARY KEY
);
ALTER TABLE norva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS data_saida date,
  ADD COLUMN IF NOT EXISTS situacao varchar(1),                       -- I issued
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric(10);

CREATE TABLE IF NOT EXISTS norva_ven.categoria_pedido (
  sequencial_categoria_pedido numeric(10) NOT NULL CONSTRAINT pk_categoria_pedido PRIMARY KEY
);
ALTER TABLE norva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS remessa_armazenagem numeric(1);

CREATE TABLE IF NOT EXISTS norva_ven.item_saida_produto (
  sequencial_item_saida numeric(10) NOT NULL CONSTRAINT pk_item_saida_produto PRIMARY KEY
);
ALTER TABLE norva_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10);

CREATE TABLE IF NOT EXISTS norva_ven.produto (
  sequencial_produto numeric(10) NOT NULL CONSTRAINT pk_produto PRIMARY KEY
);
ALTER TABLE norva_ven.produto ADD COLUMN IF NOT EXISTS codigo_material numeric(10);

-- Payables, advances and their reimbursements -------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_fin.titulo_pagar (
  sequencial_titulo_pagar numeric(10) NOT NULL CONSTRAINT pk_titulo_pagar PRIMARY KEY
);
ALTER TABLE norva_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS numero_titulo varchar(20),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS data_vencimento timestamp(0),
  ADD COLUMN IF NOT EXISTS data_baixa timestamp(0),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS origem varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_aprovacao varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);

CREATE TABLE IF NOT EXISTS norva_mat.vencimentos_nota (
  sequencial_nota_entrada numeric(10) NOT NULL,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  CONSTRAINT pk_vencimentos_nota PRIMARY KEY (sequencial_nota_entrada, sequencial_titulo_pagar)
);
ALTER TABLE norva_mat.vencimentos_nota ADD COLUMN IF NOT EXISTS valor_pago numeric(15,2);

CREATE TABLE IF NOT EXISTS norva_fin.titulo_receber (
  sequencial_titulo_receber numeric(10) NOT NULL CONSTRAINT pk_titulo_receber PRIMARY KEY
);
ALTER TABLE norva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  -- The supplier advance this receivable reimburses.
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar_adiant numeric(10);

CREATE TABLE IF NOT EXISTS norva_fis.filial (
  codigo_empresa numeric(4) NOT NULL,
  codigo_filial  numeric(4) NOT NULL,
  CONSTRAINT pk_filial PRIMARY KEY (codigo_empresa, codigo_filial)
);

-- Carriers and their instalment rules --------------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_ven.transportadora (
  sequencial_transportadora numeric(10) NOT NULL CONSTRAINT pk_transportadora PRIMARY KEY
);
ALTER TABLE norva_ven.transportadora
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS id_transp_parametros_regras numeric(10),
  ADD COLUMN IF NOT EXISTS criterio_aprovacao_parcelas varchar(1);    -- S approve the first, T none

CREATE TABLE IF NOT EXISTS norva_ven.transp_parametros_parcelas (
  id_transp_parametros_parcelas numeric(10) NOT NULL CONSTRAINT pk_transp_parametros_parcelas PRIMARY KEY
);
ALTER TABLE norva_ven.transp_parametros_parcelas
  ADD COLUMN IF NOT EXISTS id_transp_parametros_regras numeric(10),
  ADD COLUMN IF NOT EXISTS numero numeric(3),
  ADD COLUMN IF NOT EXISTS percentual numeric(7,4),
  ADD COLUMN IF NOT EXISTS dias_vencimento numeric(4);

-- Goods-receipt notes as referenced documents ---------------------------------------------------
ALTER TABLE norva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS chave_acesso_nfe varchar(44),
  ADD COLUMN IF NOT EXISTS especie varchar(5),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10);
