-- Banking: the payment-modality row of a payable title with every electronic-payment column,
-- the banks' remittance layout, bar-code types with their slip field maps, the per-bank lists
-- of launch forms, service types, complements and TED purposes, and the tax payment
-- parameters.

-- The modality row: the columns the payables area did not create. Citibank's launch forms
-- have three digits and Safra's are words of three letters.
ALTER TABLE norva_fin.titulo_pagar_modalidade ALTER COLUMN modalidade_pagamento TYPE varchar(3);
ALTER TABLE norva_fin.titulo_pagar_modalidade
  ADD COLUMN IF NOT EXISTS tipo_documento varchar(5),
  ADD COLUMN IF NOT EXISTS campo_livre varchar(30),
  ADD COLUMN IF NOT EXISTS instrucao varchar(60),
  ADD COLUMN IF NOT EXISTS hora_consulta_saldo timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_compensacao varchar(3),
  ADD COLUMN IF NOT EXISTS finalidade_ted varchar(5),
  ADD COLUMN IF NOT EXISTS comp_tipo_servico varchar(5),
  ADD COLUMN IF NOT EXISTS indicativo_forma_pagamento varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_contribuinte varchar(2),
  ADD COLUMN IF NOT EXISTS id_contribuinte varchar(20),
  ADD COLUMN IF NOT EXISTS nome_contribuinte varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_receita_tributo varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_divida_ativa varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS numero_parcela_notificacao varchar(20),
  ADD COLUMN IF NOT EXISTS exercicio varchar(8),
  ADD COLUMN IF NOT EXISTS renavam varchar(20),
  ADD COLUMN IF NOT EXISTS novo_renavam varchar(20),
  ADD COLUMN IF NOT EXISTS unidade_federativa varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_municipio varchar(10),
  ADD COLUMN IF NOT EXISTS placa varchar(10),
  ADD COLUMN IF NOT EXISTS id_fgts varchar(20),
  ADD COLUMN IF NOT EXISTS numero_lacre_conect_social varchar(20),
  ADD COLUMN IF NOT EXISTS digito_lacre_conect_social varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_filial varchar(10),
  ADD COLUMN IF NOT EXISTS id_tipo_codbar numeric(10),
  ADD COLUMN IF NOT EXISTS linha_digitavel_boleto varchar(48),
  ADD COLUMN IF NOT EXISTS carteira varchar(10),
  ADD COLUMN IF NOT EXISTS fator_vencimento varchar(4),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local varchar(20),
  ADD COLUMN IF NOT EXISTS nosso_numero varchar(30),
  ADD COLUMN IF NOT EXISTS digito_codigo_barra varchar(2),
  ADD COLUMN IF NOT EXISTS moeda varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_rastreamento varchar(60),
  ADD COLUMN IF NOT EXISTS reconhecimento_divida varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_motivo_alegacao varchar(5),
  ADD COLUMN IF NOT EXISTS razao_social_pagador varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_pagador varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_pagador varchar(14),
  ADD COLUMN IF NOT EXISTS razao_social_sacador varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_sacador varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_sacador varchar(14);

-- Banks: the paying bank's file layout ("CNAB 240" for Bradesco's newer one); a bank with
-- REMESSA_PAGAMENTO_ELETRONICO filled is enabled for electronic-payment remittance.
ALTER TABLE norva_fin.banco
  ADD COLUMN IF NOT EXISTS leiaute_pagfor varchar(20),
  ADD COLUMN IF NOT EXISTS remessa_pagamento_eletronico varchar(200);   -- the remittance folder

-- What the modality form reads of the supplier, its entity's accounts and the paying company.
ALTER TABLE norva_mat.fornecedor
  ADD COLUMN IF NOT EXISTS tipo_conta varchar(1),                  -- 1 current, 2 savings
  ADD COLUMN IF NOT EXISTS tipo_chave varchar(2),
  ADD COLUMN IF NOT EXISTS chave_pix varchar(100);
ALTER TABLE norva_fin.conta_corrente_entidade
  ADD COLUMN IF NOT EXISTS ativa numeric(1),                       -- 1 = active
  ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido varchar(1);
ALTER TABLE norva_fin.item_pagamento_eletronico
  ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10),
  ADD COLUMN IF NOT EXISTS retorno varchar(1);                     -- O settled, R rejected
ALTER TABLE norva_fis.empresa ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);

-- Bar-code types of a supplier bank and their field maps: TIPO 0 reads the 44-digit bar
-- code, 1 the 47-digit digitable line; each row copies TAMANHO characters from POSICAO
-- (from 1) into the modality column NOME_CAMPO, rows of one column joined in ORDEM.
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_tipo_codbar;
CREATE TABLE IF NOT EXISTS norva_fin.tipo_codbar (
  id_tipo_codbar numeric(10) NOT NULL CONSTRAINT pk_tipo_codbar PRIMARY KEY
);
ALTER TABLE norva_fin.tipo_codbar
  ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_barra_padrao numeric(1);         -- 1 = the bank's default type
CREATE INDEX IF NOT EXISTS tipo_codbar_banco ON norva_fin.tipo_codbar (codigo_banco);

CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_config_boleto;
CREATE TABLE IF NOT EXISTS norva_fin.config_boleto (
  id_config_boleto numeric(10) NOT NULL CONSTRAINT pk_config_boleto PRIMARY KEY
);
ALTER TABLE norva_fin.config_boleto
  ADD COLUMN IF NOT EXISTS id_tipo_codbar numeric(10),
  ADD COLUMN IF NOT EXISTS tipo numeric(1),                        -- 0 bar code, 1 digitable line
  ADD COLUMN IF NOT EXISTS ordem numeric(3),
  ADD COLUMN IF NOT EXISTS nome_campo varchar(30),
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS posicao numeric(3),
  ADD COLUMN IF NOT EXISTS tamanho numeric(3);
CREATE INDEX IF NOT EXISTS config_boleto_tipo ON norva_fin.config_boleto (id_tipo_codbar, tipo);

CREATE OR REPLACE VIEW norva_fin.v_config_boleto AS
SELECT c.id_config_boleto, c.id_tipo_codbar, c.tipo, c.ordem, c.nome_campo, c.descricao, c.posicao, c.tamanho,
       t.descricao AS descricao_tipo
  FROM norva_fin.config_boleto c
  LEFT JOIN norva_fin.tipo_codbar t ON t.id_tipo_codbar = c.id_tipo_codbar;

-- The launch forms, service types, service-type complements and TED purposes of the banks
-- whose lists the database holds (Banrisul, Safra, Sofisa, Sicoob), read through one view each.
CREATE TABLE IF NOT EXISTS norva_fin.modalidade_pagamento_banco (
  codigo_banco numeric(5) NOT NULL,
  modalidade_pagamento varchar(3) NOT NULL,
  CONSTRAINT pk_modalidade_pagamento_banco PRIMARY KEY (codigo_banco, modalidade_pagamento)
);
ALTER TABLE norva_fin.modalidade_pagamento_banco
  ADD COLUMN IF NOT EXISTS descricao_modalidade varchar(100),
  ADD COLUMN IF NOT EXISTS tipo varchar(10),
  ADD COLUMN IF NOT EXISTS eviar_observacao numeric(1);
CREATE TABLE IF NOT EXISTS norva_fin.finalidade_doc_pagto (
  codigo_banco numeric(5) NOT NULL,
  finalidade_doc varchar(5) NOT NULL,
  CONSTRAINT pk_finalidade_doc_pagto PRIMARY KEY (codigo_banco, finalidade_doc)
);
ALTER TABLE norva_fin.finalidade_doc_pagto ADD COLUMN IF NOT EXISTS descricao_finalidade_doc varchar(100);
CREATE TABLE IF NOT EXISTS norva_fin.comp_tipo_servico_pagto (
  codigo_banco numeric(5) NOT NULL,
  comp_tipo_servico varchar(5) NOT NULL,
  CONSTRAINT pk_comp_tipo_servico_pagto PRIMARY KEY (codigo_banco, comp_tipo_servico)
);
ALTER TABLE norva_fin.comp_tipo_servico_pagto ADD COLUMN IF NOT EXISTS descricao_comp_tipo_servico varchar(100);
CREATE TABLE IF NOT EXISTS norva_fin.finalidade_ted_pagto (
  codigo_banco numeric(5) NOT NULL,
  finalidade_ted varchar(5) NOT NULL,
  CONSTRAINT pk_finalidade_ted_pagto PRIMARY KEY (codigo_banco, finalidade_ted)
);
ALTER TABLE norva_fin.finalidade_ted_pagto ADD COLUMN IF NOT EXISTS descricao_finalidade_ted varchar(100);

CREATE OR REPLACE VIEW norva_fin.v_descricao_modalidade_pagto AS
SELECT modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao
  FROM norva_fin.modalidade_pagamento_banco;
CREATE OR REPLACE VIEW norva_fin.v_finalidade_doc_pagto AS
SELECT finalidade_doc, descricao_finalidade_doc, codigo_banco FROM norva_fin.finalidade_doc_pagto;
CREATE OR REPLACE VIEW norva_fin.v_comp_tipo_servico_pagto AS
SELECT comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco FROM norva_fin.comp_tipo_servico_pagto;
CREATE OR REPLACE VIEW norva_fin.v_finalidade_ted_pagto AS
SELECT finalidade_ted, descricao_finalidade_ted, codigo_banco FROM norva_fin.finalidade_ted_pagto;

-- Tax payment parameters (GPS and DARF codes); the modality row keeps only the key.
CREATE SEQUENCE IF NOT EXISTS norva_rh.sq_parametro_pagamento_inss;
CREATE TABLE IF NOT EXISTS norva_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss numeric(10) NOT NULL CONSTRAINT pk_parametro_pagamento_inss PRIMARY KEY
);
ALTER TABLE norva_rh.parametro_pagamento_inss
  ADD COLUMN IF NOT EXISTS codigo varchar(10),
  ADD COLUMN IF NOT EXISTS descricao varchar(4000);
