-- The item's assets and their register data, the spread of an item over cost objects, the
-- ICMS asset credit instalments and the lots of an item.

-- Asset register and its reference tables.
ALTER TABLE norva_fis.bem
  ADD COLUMN IF NOT EXISTS numero_serie varchar(60),
  ADD COLUMN IF NOT EXISTS data_baixa timestamp(0);
CREATE INDEX IF NOT EXISTS bem_codigo ON norva_fis.bem (codigo_bem);

ALTER TABLE norva_fis.categoria
  ADD COLUMN IF NOT EXISTS calcular_depreciacao numeric(1),
  ADD COLUMN IF NOT EXISTS taxa_depreciacao numeric(9,4),   -- annual per cent; 0 = typed per asset
  ADD COLUMN IF NOT EXISTS vida_util numeric(5);

CREATE TABLE IF NOT EXISTS norva_fis.local (
  id_local numeric(10) NOT NULL CONSTRAINT pk_local PRIMARY KEY
);
ALTER TABLE norva_fis.local
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10);

CREATE TABLE IF NOT EXISTS norva_ger.objeto_custo (
  codigo_objeto_custo numeric(10) NOT NULL CONSTRAINT pk_objeto_custo PRIMARY KEY
);
ALTER TABLE norva_ger.objeto_custo
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS ativo numeric(1);

-- The item spread over cost objects, handed to its assets when the item form closes.
CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_localizacao_bem;
ALTER TABLE norva_fis.localizacao_bem
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);
CREATE INDEX IF NOT EXISTS localizacao_bem_item ON norva_fis.localizacao_bem (sequencial_item_entrada);

-- Lots of an item and lots of other items handed to it.
ALTER TABLE norva_mat.lote_validade
  ADD COLUMN IF NOT EXISTS documento varchar(30),
  ADD COLUMN IF NOT EXISTS referencia varchar(30),
  ADD COLUMN IF NOT EXISTS referencia2 varchar(30),
  ADD COLUMN IF NOT EXISTS id_item_compra numeric(10),
  ADD COLUMN IF NOT EXISTS id_devolucao_cliente_item numeric(10),
  ADD COLUMN IF NOT EXISTS etiqueta_impressa numeric(1);
CREATE TABLE IF NOT EXISTS norva_mat.lote_validade_transferencia (
  id_lote_validade        numeric(10) NOT NULL,
  sequencial_item_entrada numeric(10) NOT NULL,
  CONSTRAINT pk_lote_validade_transferencia PRIMARY KEY (id_lote_validade, sequencial_item_entrada)
);
ALTER TABLE norva_mat.lote_validade_transferencia ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);

-- Cost distribution of an item: its rows, the accounts and commitments they name, the cost
-- objects allowed to an account, a commitment or an employee, the material groups' accounts,
-- fleet and maintenance service orders, and the trip expenses a row may come from.
ALTER TABLE norva_mat.objeto_custo_item_entrada
  ADD COLUMN IF NOT EXISTS id_bem numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade_combustivel numeric(15,4),
  ADD COLUMN IF NOT EXISTS km_atual numeric(10),
  ADD COLUMN IF NOT EXISTS num_os_manutencao_industrial numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade_os_manutencao numeric(15,4),
  ADD COLUMN IF NOT EXISTS num_os_frotas numeric(10);

ALTER TABLE norva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS informar_equipamento_item numeric(1),   -- 1 = a distribution row names an asset
  ADD COLUMN IF NOT EXISTS exige_os_mnt_aplicacao_direta numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_os_aplicacao_direta varchar(1);    -- M industrial maintenance, F fleet

CREATE TABLE IF NOT EXISTS norva_ger.grupo_empenho (
  codigo_grupo_empenho numeric(10) NOT NULL CONSTRAINT pk_grupo_empenho PRIMARY KEY
);
ALTER TABLE norva_ger.grupo_empenho
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS tipo varchar(1);                          -- D expense, I investment
CREATE TABLE IF NOT EXISTS norva_ger.empenho (
  codigo_empenho numeric(10) NOT NULL CONSTRAINT pk_empenho PRIMARY KEY
);
ALTER TABLE norva_ger.empenho
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS ativo numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_empenho_financeiro numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_grupo_empenho numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric(10);
CREATE TABLE IF NOT EXISTS norva_ger.empenho_conta (
  codigo_empenho      numeric(10) NOT NULL,
  codigo_objeto_custo numeric(10) NOT NULL,
  codigo_empresa      numeric(4) NOT NULL,
  CONSTRAINT pk_empenho_conta PRIMARY KEY (codigo_empenho, codigo_objeto_custo, codigo_empresa)
);
CREATE TABLE IF NOT EXISTS norva_ger.objeto_custo_funcionario (
  codigo_objeto_custo numeric(10) NOT NULL,
  codigo_funcionario  numeric(10) NOT NULL,
  CONSTRAINT pk_objeto_custo_funcionario PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);

ALTER TABLE norva_fis.conta_contabil
  ADD COLUMN IF NOT EXISTS codigo_grupo_empenho numeric(10),
  ADD COLUMN IF NOT EXISTS possui_centro_custo numeric(1);
CREATE TABLE IF NOT EXISTS norva_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric(10) NOT NULL,
  codigo_objeto_custo   numeric(10) NOT NULL,
  CONSTRAINT pk_conta_contabil_objeto_custo PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);
-- A company's head company (codigo_empresa) for each branch (codigo_filial).
CREATE TABLE IF NOT EXISTS norva_fis.filial (
  codigo_empresa numeric(4) NOT NULL,
  codigo_filial  numeric(4) NOT NULL,
  CONSTRAINT pk_filial PRIMARY KEY (codigo_empresa, codigo_filial)
);

CREATE TABLE IF NOT EXISTS norva_mat.grupo (
  codigo_familia numeric(10) NOT NULL,
  codigo_grupo   numeric(10) NOT NULL,
  CONSTRAINT pk_grupo PRIMARY KEY (codigo_familia, codigo_grupo)
);
ALTER TABLE norva_mat.grupo
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),             -- the group's own account
  ADD COLUMN IF NOT EXISTS permite_todas_contas_consumo numeric(1);
CREATE TABLE IF NOT EXISTS norva_mat.grupo_objeto_empenho (
  codigo_familia numeric(10) NOT NULL,
  codigo_grupo   numeric(10) NOT NULL,
  codigo_empenho numeric(10) NOT NULL,
  CONSTRAINT pk_grupo_objeto_empenho PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empenho)
);
CREATE TABLE IF NOT EXISTS norva_mat.grupo_conta_contabil (
  codigo_familia numeric(10) NOT NULL,
  codigo_grupo   numeric(10) NOT NULL,
  codigo_empresa numeric(4) NOT NULL,
  CONSTRAINT pk_grupo_conta_contabil PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empresa)
);
ALTER TABLE norva_mat.grupo_conta_contabil ADD COLUMN IF NOT EXISTS conta_despesa_estoque numeric(10);
ALTER TABLE norva_mat.nota_entrada_custo ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric(10);

-- Purchase processes behind the orders, and the requests (with their service orders).
CREATE TABLE IF NOT EXISTS norva_mat.processo_compra (
  id_processo_compra numeric(10) NOT NULL CONSTRAINT pk_processo_compra PRIMARY KEY
);
ALTER TABLE norva_mat.processo_compra
  ADD COLUMN IF NOT EXISTS numero_ordem_compra numeric(10),
  ADD COLUMN IF NOT EXISTS ano_ordem_compra numeric(4);
CREATE TABLE IF NOT EXISTS norva_mat.solicitacao_compra (
  id_solicitacao_compra numeric(10) NOT NULL CONSTRAINT pk_solicitacao_compra PRIMARY KEY
);
ALTER TABLE norva_mat.solicitacao_compra
  ADD COLUMN IF NOT EXISTS id_processo_compra numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_ordem_servico numeric(10);

CREATE SCHEMA IF NOT EXISTS norva_fro;
CREATE SCHEMA IF NOT EXISTS norva_man;
CREATE TABLE IF NOT EXISTS norva_fro.equipamento (
  codigo_equipamento numeric(10) NOT NULL CONSTRAINT pk_equipamento PRIMARY KEY
);
ALTER TABLE norva_fro.equipamento
  ADD COLUMN IF NOT EXISTS id_bem numeric(10),
  ADD COLUMN IF NOT EXISTS ativo_inativo varchar(1),
  ADD COLUMN IF NOT EXISTS numero_placa varchar(10);
CREATE TABLE IF NOT EXISTS norva_fro.ordem_servico (
  sequencial_ordem_servico numeric(10) NOT NULL CONSTRAINT pk_ordem_servico_frotas PRIMARY KEY
);
ALTER TABLE norva_fro.ordem_servico
  ADD COLUMN IF NOT EXISTS codigo_equipamento numeric(10),
  ADD COLUMN IF NOT EXISTS data_abertura timestamp(0),
  ADD COLUMN IF NOT EXISTS data_encerramento timestamp(0);
CREATE TABLE IF NOT EXISTS norva_man.ordem_servico (
  sequencial_ordem_servico numeric(10) NOT NULL CONSTRAINT pk_ordem_servico_manutencao PRIMARY KEY
);
ALTER TABLE norva_man.ordem_servico
  ADD COLUMN IF NOT EXISTS descricao_ordem_servico varchar(255),
  ADD COLUMN IF NOT EXISTS data_abertura timestamp(0),
  ADD COLUMN IF NOT EXISTS data_encerramento timestamp(0);
CREATE TABLE IF NOT EXISTS norva_man.objeto_industria (
  id_objeto_industria numeric(10) NOT NULL CONSTRAINT pk_objeto_industria PRIMARY KEY
);
ALTER TABLE norva_man.objeto_industria ADD COLUMN IF NOT EXISTS id_bem numeric(10);

-- Trip expenses of a CT-e; a distribution row made from one is linked back to it.
CREATE TABLE IF NOT EXISTS norva_fis.cte_viagem_despesa (
  id_cte_viagem_despesa numeric(10) NOT NULL CONSTRAINT pk_cte_viagem_despesa PRIMARY KEY
);
ALTER TABLE norva_fis.cte_viagem_despesa
  ADD COLUMN IF NOT EXISTS id_cte_viagem numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS despesa_valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_bem numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS id_objeto_custo_item_entrada numeric(10);
CREATE INDEX IF NOT EXISTS cte_viagem_despesa_objeto ON norva_fis.cte_viagem_despesa (id_objeto_custo_item_entrada);

-- Import declaration additions of an item and the parties they name.
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_item_entrada_adicao;
CREATE TABLE IF NOT EXISTS norva_mat.item_entrada_adicao (
  id_item_entrada_adicao numeric(10) NOT NULL CONSTRAINT pk_item_entrada_adicao PRIMARY KEY
);
ALTER TABLE norva_mat.item_entrada_adicao
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS numero_adicao varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_fabricante numeric(10),      -- the manufacturer's entity
  ADD COLUMN IF NOT EXISTS desconto numeric(15,2);
CREATE TABLE IF NOT EXISTS norva_mat.estado (
  uf varchar(2) NOT NULL CONSTRAINT pk_estado PRIMARY KEY
);
ALTER TABLE norva_mat.estado ADD COLUMN IF NOT EXISTS descricao varchar(60);
ALTER TABLE norva_mat.fornecedor
  ADD COLUMN IF NOT EXISTS situacao varchar(1),                -- A active
  ADD COLUMN IF NOT EXISTS fantasia varchar(60);

-- Outgoing storage remittances an entry item may return.
ALTER TABLE norva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),                -- I issued
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric(10),  -- the order category
  ADD COLUMN IF NOT EXISTS data_saida date,
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0);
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
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);

-- Social-security retention: the entry tax types that carry it (with their EFD-Reinf
-- rates), the categories a restricted type is offered to, the service classification, and
-- the suspension processes that justify amounts not retained.
ALTER TABLE norva_fis.tipo_imposto
  ADD COLUMN IF NOT EXISTS entrada numeric(1),
  ADD COLUMN IF NOT EXISTS reinf_retencao_previdenciaria numeric(1),
  ADD COLUMN IF NOT EXISTS permitir_todas_categorias numeric(1),     -- null counts as 1
  ADD COLUMN IF NOT EXISTS reinf_aliquota_principal numeric(9,4),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_cprb numeric(9,4),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_15_anos numeric(9,4),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_20_anos numeric(9,4),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_25_anos numeric(9,4);
CREATE TABLE IF NOT EXISTS norva_fis.tipo_imposto_categoria_entrada (
  sequencial_categoria_entrada numeric(10) NOT NULL,
  codigo_tipo_imposto          numeric(10) NOT NULL,
  CONSTRAINT pk_tipo_imposto_categoria_entrada PRIMARY KEY (sequencial_categoria_entrada, codigo_tipo_imposto)
);
ALTER TABLE norva_mat.fornecedor ADD COLUMN IF NOT EXISTS previdencia_sobre_receita_bru numeric(1);
CREATE OR REPLACE VIEW norva_fis.v_reinf_classificacao_servicos AS
  SELECT s.codigo_tipo_servico AS codigo, s.descricao FROM norva_fis.tipo_servico s;
ALTER TABLE norva_fis.filial ADD COLUMN IF NOT EXISTS coligada numeric(1);   -- 1 = an associate, not a branch

CREATE TABLE IF NOT EXISTS norva_fis.reinf_processo (
  id_reinf_processo numeric(10) NOT NULL CONSTRAINT pk_reinf_processo PRIMARY KEY
);
ALTER TABLE norva_fis.reinf_processo
  ADD COLUMN IF NOT EXISTS numero_processo varchar(21),
  ADD COLUMN IF NOT EXISTS codigo_tipo_processo numeric(1),           -- 1 administrative, 2 judicial
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS inicio_validade timestamp(0),
  ADD COLUMN IF NOT EXISTS fim_validade timestamp(0);
CREATE TABLE IF NOT EXISTS norva_fis.reinf_processo_suspensao (
  id_reinf_processo_suspensao numeric(10) NOT NULL CONSTRAINT pk_reinf_processo_suspensao PRIMARY KEY
);
ALTER TABLE norva_fis.reinf_processo_suspensao
  ADD COLUMN IF NOT EXISTS id_reinf_processo numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_suspensao varchar(14),
  ADD COLUMN IF NOT EXISTS codigo_indicativo_suspensao varchar(2),
  ADD COLUMN IF NOT EXISTS data_decisao timestamp(0);
CREATE OR REPLACE VIEW norva_fis.v_reinf_tipo_processo AS
  SELECT t.codigo, t.descricao
    FROM (VALUES (1::numeric, 'Administrativo'::varchar(60)), (2, 'Judicial')) AS t(codigo, descricao);
CREATE OR REPLACE VIEW norva_fis.v_reinf_indicativo_suspensao AS
  SELECT t.codigo, t.descricao
    FROM (VALUES ('01'::varchar(2), 'Liminar em Mandado de Segurança'::varchar(200)),
                 ('02', 'Depósito Judicial do Montante Integral'),
                 ('03', 'Depósito Administrativo do Montante Integral'),
                 ('04', 'Antecipação de Tutela'),
                 ('05', 'Liminar em Medida Cautelar'),
                 ('08', 'Sentença em Mandado de Segurança Favorável ao Contribuinte'),
                 ('09', 'Sentença em Ação Ordinária Favorável ao Contribuinte e Confirmada pelo TRF'),
                 ('10', 'Acórdão do TRF Favorável ao Contribuinte'),
                 ('11', 'Acórdão do STJ em Recurso Especial Favorável ao Contribuinte'),
                 ('12', 'Acórdão do STF em Recurso Extraordinário Favorável ao Contribuinte'),
                 ('13', 'Sentença 1ª instância não transitada em julgado com efeito suspensivo'),
                 ('90', 'Decisão Definitiva a favor do contribuinte'),
                 ('92', 'Sem suspensão da exigibilidade')) AS t(codigo, descricao);
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_item_entrada_processo;
ALTER TABLE norva_mat.item_entrada_processo ADD COLUMN IF NOT EXISTS id_reinf_processo_suspensao numeric(10);
