-- The older goods-receipt screens: what their note list, header rules and detail form read
-- beyond the unified list's tables, and the registers they own. Shared tables are created
-- with their key only and grow column by column, so the areas land in any order.

-- Settings ------------------------------------------------------------------------------------
ALTER TABLE norva.config_norva
  ADD COLUMN IF NOT EXISTS gerar_item_entrada numeric(1),              -- 1 = items come from the orders
  ADD COLUMN IF NOT EXISTS plano_contas_unificado numeric(1),
  ADD COLUMN IF NOT EXISTS visualiza_numero_complemento numeric(1),
  ADD COLUMN IF NOT EXISTS documento_nota_entrada numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_objeto_custo_entrada numeric(1),
  ADD COLUMN IF NOT EXISTS data_sistema_custo_ne timestamp(0),         -- empty = no cost distribution
  ADD COLUMN IF NOT EXISTS compra_grade numeric(1),
  ADD COLUMN IF NOT EXISTS inicio_nova_dev_financeira timestamp(0);

ALTER TABLE norva_ven.parametros
  ADD COLUMN IF NOT EXISTS fluxo_entrada varchar(2),                   -- "EN": reception rules on
  ADD COLUMN IF NOT EXISTS utiliza_nfe numeric(1),
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe numeric(1);

ALTER TABLE norva_mat.nota_entrada_parametros
  ADD COLUMN IF NOT EXISTS mascara_numero_documento varchar(30),
  ADD COLUMN IF NOT EXISTS permite_varias_ordens_compra numeric(1);

-- Registers -------------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_fis.pais (
  id_pais numeric(10) NOT NULL CONSTRAINT pk_pais PRIMARY KEY
);
ALTER TABLE norva_fis.pais ADD COLUMN IF NOT EXISTS codigo_pais numeric(5);
ALTER TABLE norva_fis.empresa ADD COLUMN IF NOT EXISTS id_pais numeric(10);

CREATE TABLE IF NOT EXISTS norva_mat.estado (
  uf varchar(2) NOT NULL CONSTRAINT pk_estado PRIMARY KEY
);
ALTER TABLE norva_mat.estado ADD COLUMN IF NOT EXISTS codigo_orgao_sefaz numeric(2);  -- IBGE state code

CREATE TABLE IF NOT EXISTS norva_fis.modelo_documento_efd (
  id_modelo_documento_efd numeric(10) NOT NULL CONSTRAINT pk_modelo_documento_efd PRIMARY KEY
);
ALTER TABLE norva_fis.modelo_documento_efd
  ADD COLUMN IF NOT EXISTS codigo varchar(2),
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS eletronico numeric(1),                      -- 1 = NF-e, CT-e ...
  ADD COLUMN IF NOT EXISTS serie_padrao varchar(3),
  ADD COLUMN IF NOT EXISTS especie_padrao varchar(5),
  ADD COLUMN IF NOT EXISTS formato_serie varchar(10);

ALTER TABLE norva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS utiliza_permissao_usuario numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_nota_devolucao numeric(1),
  ADD COLUMN IF NOT EXISTS nota_complemento numeric(1),
  ADD COLUMN IF NOT EXISTS exige_ordem_compra_animais numeric(1),
  ADD COLUMN IF NOT EXISTS solicitar_boletim_ocorrencia numeric(1),
  ADD COLUMN IF NOT EXISTS contrato_despesa numeric(1),
  ADD COLUMN IF NOT EXISTS obrigatorio_ordem_compra numeric(1),
  ADD COLUMN IF NOT EXISTS valida_comissao numeric(1),
  ADD COLUMN IF NOT EXISTS valida_comissao_compra numeric(1),
  ADD COLUMN IF NOT EXISTS valida_fechamento_frete_compra numeric(1),
  ADD COLUMN IF NOT EXISTS validar_emissao_ordem_compra numeric(1),  -- orders issued after the note refused
  ADD COLUMN IF NOT EXISTS atualiza_estoque_entrada varchar(1),        -- S = the entry moves the stock
  ADD COLUMN IF NOT EXISTS solicita_numero_recepcao numeric(1),        -- 1 = the gate reception is required
  ADD COLUMN IF NOT EXISTS possui_recepcao_fisica numeric(1),         -- 1 = entry date follows the reception
  ADD COLUMN IF NOT EXISTS permitir_digitacao_manual numeric(1),      -- 1 = related documents typed by hand
  ADD COLUMN IF NOT EXISTS tipo_frete varchar(1),                      -- default freight type of its CT-e
  ADD COLUMN IF NOT EXISTS id_modalidade_transporte numeric(10);

ALTER TABLE norva_mat.fornecedor
  ADD COLUMN IF NOT EXISTS cgc_matriz varchar(14),
  ADD COLUMN IF NOT EXISTS forma_calculo_difal varchar(1),
  ADD COLUMN IF NOT EXISTS situacao varchar(1);                        -- A = active

ALTER TABLE norva_ven.entidade
  ADD COLUMN IF NOT EXISTS ativa numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_entidade numeric(10),                -- the party's code in its register
  ADD COLUMN IF NOT EXISTS optante_simples numeric(1),                 -- 1 = simplified tax regime
  ADD COLUMN IF NOT EXISTS consumidor_final numeric(1);

CREATE TABLE IF NOT EXISTS norva_fin.contrato (
  id_contrato numeric(10) NOT NULL CONSTRAINT pk_contrato PRIMARY KEY
);
ALTER TABLE norva_fin.contrato ADD COLUMN IF NOT EXISTS descricao varchar(100);

CREATE TABLE IF NOT EXISTS norva_fin.titulo_pagar (
  sequencial_titulo_pagar numeric(10) NOT NULL CONSTRAINT pk_titulo_pagar PRIMARY KEY
);
ALTER TABLE norva_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS numero_titulo varchar(20),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);

CREATE TABLE IF NOT EXISTS norva_fin.cidade (
  codigo_cidade numeric(10) NOT NULL CONSTRAINT pk_cidade PRIMARY KEY
);
ALTER TABLE norva_fin.cidade
  ADD COLUMN IF NOT EXISTS nome varchar(60),
  ADD COLUMN IF NOT EXISTS uf varchar(2);

CREATE TABLE IF NOT EXISTS norva_pec.pecuarista (
  codigo_pecuarista numeric(10) NOT NULL CONSTRAINT pk_pecuarista PRIMARY KEY
);
ALTER TABLE norva_pec.pecuarista
  ADD COLUMN IF NOT EXISTS nome varchar(100),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS possui_cnpj numeric(1),
  ADD COLUMN IF NOT EXISTS cpf_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS cnpj varchar(14);

CREATE TABLE IF NOT EXISTS norva_pec.propriedade_rural (
  id_propriedade_rural numeric(10) NOT NULL CONSTRAINT pk_propriedade_rural PRIMARY KEY
);
ALTER TABLE norva_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS codigo_pecuarista numeric(10),
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS cep varchar(8),
  ADD COLUMN IF NOT EXISTS codigo_cidade numeric(10),
  ADD COLUMN IF NOT EXISTS cnpj_propriedade varchar(14);

CREATE TABLE IF NOT EXISTS norva_ger.empenho (
  codigo_empenho numeric(10) NOT NULL CONSTRAINT pk_empenho PRIMARY KEY
);
ALTER TABLE norva_ger.empenho
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS ativo numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_empenho_financeiro numeric(1);

CREATE TABLE IF NOT EXISTS norva_ger.objeto_custo (
  codigo_objeto_custo numeric(10) NOT NULL CONSTRAINT pk_objeto_custo PRIMARY KEY
);
ALTER TABLE norva_ger.objeto_custo
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS ativo numeric(1);

-- Cost objects an account accepts, and the branches of a company.
CREATE TABLE IF NOT EXISTS norva_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric(10) NOT NULL,
  codigo_objeto_custo   numeric(10) NOT NULL,
  CONSTRAINT pk_conta_contabil_objeto_custo PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);
CREATE TABLE IF NOT EXISTS norva_fis.filial (
  codigo_empresa numeric(4) NOT NULL,
  codigo_filial  numeric(4) NOT NULL,
  CONSTRAINT pk_filial PRIMARY KEY (codigo_empresa, codigo_filial)
);

-- Outbound notes (locked with the entry notes while an own-issued number is taken).
CREATE TABLE IF NOT EXISTS norva_mat.nota_saida (
  sequencial_nota_saida numeric(10) NOT NULL CONSTRAINT pk_nota_saida PRIMARY KEY
);

-- Purchase orders, by number and year.
CREATE TABLE IF NOT EXISTS norva_mat.ordem_compra (
  numero_ordem_compra numeric(10) NOT NULL,
  ano_ordem_compra    numeric(4) NOT NULL,
  CONSTRAINT pk_ordem_compra PRIMARY KEY (numero_ordem_compra, ano_ordem_compra)
);
ALTER TABLE norva_mat.ordem_compra ADD COLUMN IF NOT EXISTS data_emissao timestamp(0);

CREATE TABLE IF NOT EXISTS norva_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev numeric(10) NOT NULL CONSTRAINT pk_boletim_ocorrencia_dev PRIMARY KEY
);
ALTER TABLE norva_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS numero_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS operacao varchar(1),                        -- I integral, P partial
  ADD COLUMN IF NOT EXISTS situacao varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);

-- The note header -------------------------------------------------------------------------------
ALTER TABLE norva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS importacao_zentrova_api numeric(1),         -- 1 = written by the API import
  ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_carta_frete numeric(10),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);

-- Orders a note delivered (the delete guard reads them by note).
ALTER TABLE norva_mat.ordem_compra_entregue
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS numero_ordem_compra numeric(10),
  ADD COLUMN IF NOT EXISTS ano_ordem_compra numeric(4);

-- Tax lines of a note (generated from its items, origin A, or typed, origin M).
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_tributacao_entrada;
CREATE TABLE IF NOT EXISTS norva_mat.tributacao_entrada (
  sequencial_tributacao_entrada numeric(10) NOT NULL CONSTRAINT pk_tributacao_entrada PRIMARY KEY
);
ALTER TABLE norva_mat.tributacao_entrada
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao varchar(10),
  ADD COLUMN IF NOT EXISTS origem varchar(1);

-- Owned registers -------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_mat.modalidade_transporte (
  id_modalidade_transporte numeric(10) NOT NULL CONSTRAINT pk_modalidade_transporte PRIMARY KEY
);
ALTER TABLE norva_mat.modalidade_transporte
  ADD COLUMN IF NOT EXISTS codigo numeric(2),
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS utiliza_placa numeric(1);                   -- 0 = no vehicle plate

-- Receipt stamps (letterheads) of the parties, by number and validity.
CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_controle_timbrado;
CREATE TABLE IF NOT EXISTS norva_fis.controle_timbrado (
  id_controle_timbrado numeric(10) NOT NULL CONSTRAINT pk_controle_timbrado PRIMARY KEY
);
ALTER TABLE norva_fis.controle_timbrado
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS numero_timbrado varchar(20),
  ADD COLUMN IF NOT EXISTS data_validade timestamp(0);

-- Products received at the gate before their note.
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_recepcao_produto;
CREATE TABLE IF NOT EXISTS norva_ven.recepcao_produto (
  id_recepcao_produto numeric(10) NOT NULL CONSTRAINT pk_recepcao_produto PRIMARY KEY
);
ALTER TABLE norva_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS data_recepcao timestamp(0),
  ADD COLUMN IF NOT EXISTS placa_veiculo varchar(8),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS numero_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS tipo_documento varchar(1),                  -- N = a note
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);

CREATE TABLE IF NOT EXISTS norva_fin.cep (
  cep varchar(8) NOT NULL CONSTRAINT pk_cep PRIMARY KEY
);
ALTER TABLE norva_fin.cep ADD COLUMN IF NOT EXISTS codigo_cidade numeric(10);

CREATE TABLE IF NOT EXISTS norva_ger.grupo_workflow (
  id_grupo_workflow numeric(10) NOT NULL CONSTRAINT pk_grupo_workflow PRIMARY KEY
);
ALTER TABLE norva_ger.grupo_workflow ADD COLUMN IF NOT EXISTS descricao varchar(100);

-- Energy-bill classes (fixed lists of the fiscal books).
CREATE OR REPLACE VIEW norva_fis.v_tipo_ligacao (codigo, descricao) AS
  SELECT * FROM (VALUES ('01'::varchar(2), 'Monofásico'::varchar(60)), ('02', 'Bifásico'), ('03', 'Trifásico')) v;
CREATE OR REPLACE VIEW norva_fis.v_grupo_tensao (codigo, descricao) AS
  SELECT * FROM (VALUES ('01'::varchar(2), 'A1 - Alta Tensão (230kV ou mais)'::varchar(60)),
                        ('02', 'A2 - Alta Tensão (88 a 138kV)'), ('03', 'A3 - Alta Tensão (69kV)'),
                        ('04', 'A3a - Alta Tensão (30kV a 44kV)'), ('05', 'A4 - Alta Tensão (2,3kV a 25kV)'),
                        ('06', 'AS - Alta Tensão Subterrâneo'), ('07', 'B1 - Residencial'),
                        ('08', 'B1 - Residencial Baixa Renda'), ('09', 'B2 - Rural'),
                        ('10', 'B2 - Cooperativa de Eletrificação Rural'), ('11', 'B2 - Serviço Público de Irrigação'),
                        ('12', 'B3 - Demais Classes'), ('13', 'B4a - Iluminação Pública - rede de distribuição'),
                        ('14', 'B4b - Iluminação Pública - bulbo de lâmpada')) v;

CREATE OR REPLACE VIEW norva_ven.v_propriedade_rural (id_propriedade_rural, codigo_pecuarista, descricao, cep,
                                                      codigo_cidade, id_entidade) AS
  SELECT p.id_propriedade_rural, p.codigo_pecuarista, p.descricao, p.cep, p.codigo_cidade, pe.id_entidade
    FROM norva_pec.propriedade_rural p
    LEFT JOIN norva_pec.pecuarista pe ON pe.codigo_pecuarista = p.codigo_pecuarista;

-- The orders each note delivered, with their issue date.
CREATE OR REPLACE VIEW norva_mat.v_ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra,
                                                          ano_ordem_compra, data_emissao) AS
  SELECT e.sequencial_nota_entrada, e.numero_ordem_compra, e.ano_ordem_compra, o.data_emissao
    FROM norva_mat.ordem_compra_entregue e
    LEFT JOIN norva_mat.ordem_compra o ON o.numero_ordem_compra = e.numero_ordem_compra
                                      AND o.ano_ordem_compra = e.ano_ordem_compra;
