-- Point of sale, as the document manager issues its coupons: the NFC-e and model-55 columns of
-- the coupon, its items and receipts, the company, customer and product copies the coupon's
-- TX2 text reads, the PDV's issue settings, the cash closings that lock a coupon, the
-- emission-type log and the batch sequences.

-- The coupon and its receipts (the keys and the columns the CF-e SAT declares keep their types).
CREATE SEQUENCE IF NOT EXISTS norva_pdv.sq_cupom;
CREATE TABLE IF NOT EXISTS norva_pdv.cupom (
  id_cupom numeric(10) NOT NULL CONSTRAINT pk_cupom PRIMARY KEY
);
ALTER TABLE norva_pdv.cupom
  ADD COLUMN IF NOT EXISTS sequencial_pdv numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS numero_cupom numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(10),
  ADD COLUMN IF NOT EXISTS cpf varchar(14),
  ADD COLUMN IF NOT EXISTS criacao_user varchar(30),
  ADD COLUMN IF NOT EXISTS txt2 text,
  ADD COLUMN IF NOT EXISTS situacao varchar(1),                    -- D typing, P processing, A authorised, G denied, C cancelled, B not transmitted, I ignored
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44),
  ADD COLUMN IF NOT EXISTS numero_documento numeric(10),
  ADD COLUMN IF NOT EXISTS serie_nfe varchar(10),
  ADD COLUMN IF NOT EXISTS data_autorizacao timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_troco numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_emissao_nfce numeric(2),
  ADD COLUMN IF NOT EXISTS id_transmitido numeric(1),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo varchar(20),
  ADD COLUMN IF NOT EXISTS cancelamento_data timestamp(0),
  ADD COLUMN IF NOT EXISTS cancelamento_motivo varchar(255),
  ADD COLUMN IF NOT EXISTS cancelamento_user varchar(30),
  ADD COLUMN IF NOT EXISTS cancelamento_protocolo varchar(20),
  ADD COLUMN IF NOT EXISTS situacao_ws_offline varchar(1),
  ADD COLUMN IF NOT EXISTS xml_sefaz text,
  ADD COLUMN IF NOT EXISTS retorno_sefaz text,
  ADD COLUMN IF NOT EXISTS log_operacao_venda text,
  ADD COLUMN IF NOT EXISTS log_operacao_envio text,
  ADD COLUMN IF NOT EXISTS resolver_contingencia_offline numeric(1),
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS criacao_data timestamp(0),
  ADD COLUMN IF NOT EXISTS email varchar(255),
  ADD COLUMN IF NOT EXISTS situacao_cupom_ignorado varchar(1),     -- N: an ignored coupon not yet voided
  ADD COLUMN IF NOT EXISTS senha_chave_acesso varchar(8),
  ADD COLUMN IF NOT EXISTS codigo_modelo_documento varchar(2),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS observacoes varchar(2000),
  ADD COLUMN IF NOT EXISTS tipo_nota varchar(4),                   -- NFCE or NFE
  ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz varchar(60);
CREATE INDEX IF NOT EXISTS cupom_pdv ON norva_pdv.cupom (sequencial_pdv);
CREATE INDEX IF NOT EXISTS cupom_chave_acesso ON norva_pdv.cupom (chave_acesso);

CREATE TABLE IF NOT EXISTS norva_pdv.cupom_item (
  id_cupom numeric(10) NOT NULL,
  sequencial_ins numeric(5) NOT NULL,
  CONSTRAINT pk_cupom_item PRIMARY KEY (id_cupom, sequencial_ins)
);
ALTER TABLE norva_pdv.cupom_item
  ADD COLUMN IF NOT EXISTS codigo_produto numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_desconto numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_acrescimo numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_aproximado_tributos numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total_tributos numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(5),
  ADD COLUMN IF NOT EXISTS origem numeric(1),
  ADD COLUMN IF NOT EXISTS icms_cst varchar(3),
  ADD COLUMN IF NOT EXISTS icms_aliquota numeric(7,2),
  ADD COLUMN IF NOT EXISTS pis_cst varchar(2),
  ADD COLUMN IF NOT EXISTS pis_aliquota numeric(9,4),
  ADD COLUMN IF NOT EXISTS pis_valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS cofins_cst varchar(2),
  ADD COLUMN IF NOT EXISTS cofins_aliquota numeric(9,4),
  ADD COLUMN IF NOT EXISTS cofins_valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_bruto numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_desconto_venda numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_acrescimo_venda numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_barra varchar(14),
  ADD COLUMN IF NOT EXISTS codigo_beneficio_icms varchar(10),
  ADD COLUMN IF NOT EXISTS icms_base_calculo numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_aliquota_reducao numeric(7,2),
  ADD COLUMN IF NOT EXISTS icms_modalidade numeric(1),
  ADD COLUMN IF NOT EXISTS icms_st_base_calculo numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_st_valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_st_margem_lucro numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_desoneracao_beneficio numeric(15,2),
  ADD COLUMN IF NOT EXISTS ipi_cst varchar(2),
  ADD COLUMN IF NOT EXISTS ipi_base_calculo numeric(15,2),
  ADD COLUMN IF NOT EXISTS ipi_aliquota numeric(7,2),
  ADD COLUMN IF NOT EXISTS ipi_valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS pis_base_calculo numeric(15,2),
  ADD COLUMN IF NOT EXISTS cofins_base_calculo numeric(15,2);

CREATE TABLE IF NOT EXISTS norva_pdv.forma_pagamento (
  id_forma_pagamento numeric(10) NOT NULL CONSTRAINT pk_forma_pagamento_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.forma_pagamento
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_forma_pgto_sefaz varchar(2),
  ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz varchar(60),
  ADD COLUMN IF NOT EXISTS ativo numeric(1);
CREATE TABLE IF NOT EXISTS norva_pdv.cupom_recebimento (
  id_cupom_recebimento numeric(10) NOT NULL CONSTRAINT pk_cupom_recebimento PRIMARY KEY
);
ALTER TABLE norva_pdv.cupom_recebimento
  ADD COLUMN IF NOT EXISTS id_cupom numeric(10),
  ADD COLUMN IF NOT EXISTS id_forma_pagamento numeric(10),
  ADD COLUMN IF NOT EXISTS origem varchar(1),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS recebimento_enviado numeric(1),
  ADD COLUMN IF NOT EXISTS id_cartao_operadora numeric(10),
  ADD COLUMN IF NOT EXISTS nome_adm_cartao varchar(60),
  ADD COLUMN IF NOT EXISTS nome_adquirente varchar(60),
  ADD COLUMN IF NOT EXISTS id_rede numeric(10),
  ADD COLUMN IF NOT EXISTS protocolo_autorizacao varchar(40);
CREATE INDEX IF NOT EXISTS cupom_recebimento_cupom ON norva_pdv.cupom_recebimento (id_cupom);
CREATE TABLE IF NOT EXISTS norva_pdv.tef_operacao (
  id_tef_operacao numeric(10) NOT NULL CONSTRAINT pk_tef_operacao PRIMARY KEY
);
ALTER TABLE norva_pdv.tef_operacao
  ADD COLUMN IF NOT EXISTS id_cupom_recebimento numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_operacao varchar(3);
CREATE INDEX IF NOT EXISTS tef_operacao_recebimento ON norva_pdv.tef_operacao (id_cupom_recebimento);
-- The card operators: the network they belong to and their entity (its CNPJ is the payment's).
CREATE TABLE IF NOT EXISTS norva_pdv.cartao_operadora (
  id_cartao_operadora numeric(10) NOT NULL CONSTRAINT pk_cartao_operadora PRIMARY KEY
);
ALTER TABLE norva_pdv.cartao_operadora
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS id_rede numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
CREATE INDEX IF NOT EXISTS cartao_operadora_rede ON norva_pdv.cartao_operadora (id_rede);

-- The company, its sales and server parameters, the PDV and its point-of-sale copies.
CREATE TABLE IF NOT EXISTS norva_pdv.empresa (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_empresa_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.empresa
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS nome_fantasia varchar(100),
  ADD COLUMN IF NOT EXISTS cgc varchar(18),
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero varchar(10),
  ADD COLUMN IF NOT EXISTS bairro varchar(60),
  ADD COLUMN IF NOT EXISTS cidade varchar(60),
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS cep varchar(9),
  ADD COLUMN IF NOT EXISTS fone varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS regime_tributario numeric(1);
CREATE TABLE IF NOT EXISTS norva_pdv.parametros (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametros_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.parametros
  ADD COLUMN IF NOT EXISTS sat_delimitador varchar(1),
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfce numeric(1),
  ADD COLUMN IF NOT EXISTS edoc_usuario varchar(60),
  ADD COLUMN IF NOT EXISTS edoc_host varchar(100),
  ADD COLUMN IF NOT EXISTS edoc_porta numeric(5),
  ADD COLUMN IF NOT EXISTS edoc_grupo varchar(60),
  ADD COLUMN IF NOT EXISTS edoc_senha varchar(60),
  ADD COLUMN IF NOT EXISTS edoc_serie_scan varchar(3),
  ADD COLUMN IF NOT EXISTS edoc_motivos_contingencia varchar(2000),
  ADD COLUMN IF NOT EXISTS edoc_delimitador varchar(1),
  ADD COLUMN IF NOT EXISTS versao_xml_nfce varchar(4),
  ADD COLUMN IF NOT EXISTS versao_xml varchar(4),
  ADD COLUMN IF NOT EXISTS impressoras_edoc varchar(2000),
  ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico varchar(14),
  ADD COLUMN IF NOT EXISTS nome_resp_tecnico varchar(60),
  ADD COLUMN IF NOT EXISTS email_resp_tecnico varchar(60),
  ADD COLUMN IF NOT EXISTS fone_resp_tecnico varchar(14);
CREATE TABLE IF NOT EXISTS norva_pdv.parametros_venda (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametros_venda_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.parametros_venda ADD COLUMN IF NOT EXISTS serie varchar(3);
CREATE TABLE IF NOT EXISTS norva_pdv.pdv (
  sequencial_pdv numeric(10) NOT NULL CONSTRAINT pk_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.pdv
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS numero_pdv numeric(3),
  ADD COLUMN IF NOT EXISTS nfce_impressora varchar(100),
  ADD COLUMN IF NOT EXISTS forma_impressao varchar(1),             -- E server printer, L local PDF, P print manager
  ADD COLUMN IF NOT EXISTS serie_nota varchar(3),
  ADD COLUMN IF NOT EXISTS contingencia_forma varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_emissao_contingencia numeric(2),
  ADD COLUMN IF NOT EXISTS tipo_emissao numeric(2),
  ADD COLUMN IF NOT EXISTS contingencia_data timestamp(0),
  ADD COLUMN IF NOT EXISTS contingencia_motivo varchar(256),
  ADD COLUMN IF NOT EXISTS ativo numeric(1),
  ADD COLUMN IF NOT EXISTS modo_integracao varchar(10);            -- ONLINE or OFFLINE
CREATE INDEX IF NOT EXISTS pdv_empresa ON norva_pdv.pdv (codigo_empresa);

CREATE TABLE IF NOT EXISTS norva_pdv.cidade (
  id_cidade numeric(10) NOT NULL CONSTRAINT pk_cidade_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.cidade
  ADD COLUMN IF NOT EXISTS nome varchar(100),
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_ibge varchar(7);
CREATE TABLE IF NOT EXISTS norva_pdv.cep (
  codigo_cep varchar(8) NOT NULL CONSTRAINT pk_cep_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.cep ADD COLUMN IF NOT EXISTS id_cidade numeric(10);
CREATE TABLE IF NOT EXISTS norva_pdv.entidade (
  id_entidade numeric(10) NOT NULL CONSTRAINT pk_entidade_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.entidade
  ADD COLUMN IF NOT EXISTS nome varchar(100),
  ADD COLUMN IF NOT EXISTS cpf_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS nao_contribuinte_icms numeric(1);
CREATE TABLE IF NOT EXISTS norva_pdv.cliente (
  codigo_cliente numeric(10) NOT NULL CONSTRAINT pk_cliente_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.cliente
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero varchar(10),
  ADD COLUMN IF NOT EXISTS bairro varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_cep varchar(8),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS cidade varchar(60),
  ADD COLUMN IF NOT EXISTS fone varchar(20),
  ADD COLUMN IF NOT EXISTS suframa varchar(9),
  ADD COLUMN IF NOT EXISTS tipo varchar(1),                        -- E foreign, F person, J company
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
CREATE TABLE IF NOT EXISTS norva_pdv.propriedade_rural (
  id_propriedade_rural numeric(10) NOT NULL CONSTRAINT pk_propriedade_rural_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.propriedade_rural
  ADD COLUMN IF NOT EXISTS cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero varchar(10),
  ADD COLUMN IF NOT EXISTS bairro varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_cep varchar(8),
  ADD COLUMN IF NOT EXISTS telefone varchar(20);

CREATE TABLE IF NOT EXISTS norva_pdv.classificacao_fiscal (
  id_classificacao_fiscal numeric(10) NOT NULL CONSTRAINT pk_classificacao_fiscal_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS codigo_ncm varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_cest varchar(9);
CREATE TABLE IF NOT EXISTS norva_pdv.produto (
  codigo_produto numeric(10) NOT NULL CONSTRAINT pk_produto_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.produto
  ADD COLUMN IF NOT EXISTS descricao varchar(120),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10);
-- The point-of-sale copy of the CFOP table: the name is the description.
CREATE TABLE IF NOT EXISTS norva_pdv.natureza_operacao (
  codigo_natureza_operacao numeric(5) NOT NULL CONSTRAINT pk_natureza_operacao_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.natureza_operacao
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS nome varchar(100) GENERATED ALWAYS AS (descricao) STORED;
CREATE TABLE IF NOT EXISTS norva_pdv.modelo_documento_efd (
  id_modelo_documento_efd numeric(10) NOT NULL CONSTRAINT pk_modelo_documento_efd_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.modelo_documento_efd
  ADD COLUMN IF NOT EXISTS codigo varchar(2),
  ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE TABLE IF NOT EXISTS norva_pdv.categoria_pedido (
  sequencial_categoria_pedido numeric(10) NOT NULL CONSTRAINT pk_categoria_pedido_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.categoria_pedido
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS utiliza_intermediador numeric(1),
  ADD COLUMN IF NOT EXISTS cnpj_intermediador varchar(18),
  ADD COLUMN IF NOT EXISTS identificacao_perfil varchar(60);

-- Cash closings: a coupon created before its PDV's last closing can no longer be cancelled.
CREATE SEQUENCE IF NOT EXISTS norva_pdv.sq_fechamento;
CREATE TABLE IF NOT EXISTS norva_pdv.fechamento (
  id_fechamento numeric(10) NOT NULL CONSTRAINT pk_fechamento_pdv PRIMARY KEY
);
ALTER TABLE norva_pdv.fechamento
  ADD COLUMN IF NOT EXISTS sequencial_pdv numeric(10),
  ADD COLUMN IF NOT EXISTS data_fechamento timestamp(0);
CREATE INDEX IF NOT EXISTS fechamento_pdv ON norva_pdv.fechamento (sequencial_pdv, data_fechamento);

-- Every change of a PDV's emission type, per active online PDV of the company.
CREATE SEQUENCE IF NOT EXISTS norva_pdv.sq_pdv_log_tipo_emissao;
CREATE TABLE IF NOT EXISTS norva_pdv.pdv_log_tipo_emissao (
  id_pdv_log_tipo_emissao numeric(10) NOT NULL CONSTRAINT pk_pdv_log_tipo_emissao PRIMARY KEY
);
ALTER TABLE norva_pdv.pdv_log_tipo_emissao
  ADD COLUMN IF NOT EXISTS sequencial_pdv numeric(10),
  ADD COLUMN IF NOT EXISTS data timestamp(0),
  ADD COLUMN IF NOT EXISTS motivo varchar(256),
  ADD COLUMN IF NOT EXISTS tipo_emissao numeric(2),
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS id_usuario numeric(10),
  ADD COLUMN IF NOT EXISTS contingencia_forma varchar(20);
CREATE INDEX IF NOT EXISTS pdv_log_tipo_emissao_pdv ON norva_pdv.pdv_log_tipo_emissao (sequencial_pdv);

-- The batch numbers of the NFC-e and of the point of sale's NF-e.
CREATE SEQUENCE IF NOT EXISTS norva_pdv.sq_numero_lote_nfce;
CREATE SEQUENCE IF NOT EXISTS norva_pdv.sq_numero_lote_nfe;
