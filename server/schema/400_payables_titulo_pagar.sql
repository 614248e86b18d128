-- Payable titles: the title row, its species, payments and reversals, approvals, occurrences,
-- cost allocation and modalities, and what the payable screens and the server package read
-- of the neighbouring areas. Tables other areas share are created with their key only and
-- grow column by column, so the areas land in any order.

CREATE SCHEMA IF NOT EXISTS norva_ger;
CREATE SCHEMA IF NOT EXISTS norva_acad;

-- Settings and neighbours ------------------------------------------------------------------
ALTER TABLE norva.config_norva
  ADD COLUMN IF NOT EXISTS moeda_estrangeira1 numeric(5),          -- index of the first foreign currency
  ADD COLUMN IF NOT EXISTS moeda_estrangeira2 numeric(5),
  ADD COLUMN IF NOT EXISTS conta_moeda_internacional numeric(10),
  ADD COLUMN IF NOT EXISTS recibo_titulo_pagar numeric(1),         -- 1 = the list offers receipts
  ADD COLUMN IF NOT EXISTS imprime_recibo_pagar varchar(20),       -- receipt layout (LAYOUT_B ...)
  ADD COLUMN IF NOT EXISTS aprovacao_pagamento numeric(1),         -- 1 = approved titles are kept
  ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_academico numeric(1),
  ADD COLUMN IF NOT EXISTS insere_titulo_automatico_nf numeric(1), -- 1 = a note's title is saved at once
  ADD COLUMN IF NOT EXISTS plano_contas_unificado numeric(1),
  ADD COLUMN IF NOT EXISTS calculo_faturamento varchar(20),
  ADD COLUMN IF NOT EXISTS data_sistema_custo_ne date,
  ADD COLUMN IF NOT EXISTS validar_cnpj_cpf numeric(1);

ALTER TABLE norva_fis.empresa
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero varchar(10),
  ADD COLUMN IF NOT EXISTS bairro varchar(60),
  ADD COLUMN IF NOT EXISTS cidade varchar(60),
  ADD COLUMN IF NOT EXISTS cep varchar(9),
  ADD COLUMN IF NOT EXISTS telefone varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1),                 -- F natural person, J company
  ADD COLUMN IF NOT EXISTS codigo_indice numeric(5);               -- currency of the company's titles

ALTER TABLE norva_rh.funcionario
  ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar numeric(1);     -- 0 or empty = only own titles

ALTER TABLE norva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS especie varchar(5),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS data_entrada timestamp(0),
  ADD COLUMN IF NOT EXISTS situacao varchar(1);

CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_fornecedor;
CREATE TABLE IF NOT EXISTS norva_mat.fornecedor (
  codigo_fornecedor numeric(10) NOT NULL CONSTRAINT pk_fornecedor PRIMARY KEY
);
ALTER TABLE norva_mat.fornecedor
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS nome_fantasia varchar(60),
  ADD COLUMN IF NOT EXISTS cgc varchar(14),                        -- digits only
  ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),                    -- A active, I inactive, B blocked
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS cidade varchar(60),
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS fone varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_banco varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_corrente varchar(2);

CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_categoria_nota_entrada;
CREATE TABLE IF NOT EXISTS norva_mat.categoria_nota_entrada (
  sequencial_categoria_entrada numeric(10) NOT NULL CONSTRAINT pk_categoria_nota_entrada PRIMARY KEY
);
ALTER TABLE norva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric(10);  -- species of the note's titles

CREATE TABLE IF NOT EXISTS norva_mat.parametro_materiais (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametro_materiais PRIMARY KEY
);
ALTER TABLE norva_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS sequencial_especie_default numeric(10);

-- Further titles of a note (one title may pay several notes).
CREATE TABLE IF NOT EXISTS norva_mat.vencimentos_nota (
  sequencial_nota_entrada numeric(10) NOT NULL,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  CONSTRAINT pk_vencimentos_nota PRIMARY KEY (sequencial_nota_entrada, sequencial_titulo_pagar)
);
ALTER TABLE norva_mat.vencimentos_nota
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS valor_pago numeric(15,2);

-- The note's cost distribution per item (the title's cost follows it).
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_objeto_custo_item_entrada;
CREATE TABLE IF NOT EXISTS norva_mat.objeto_custo_item_entrada (
  id_objeto_custo_item_entrada numeric(10) NOT NULL CONSTRAINT pk_objeto_custo_item_entrada PRIMARY KEY
);
ALTER TABLE norva_mat.objeto_custo_item_entrada
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2);

CREATE TABLE IF NOT EXISTS norva_fis.parametro_contabil (
  nome varchar(60) NOT NULL CONSTRAINT pk_parametro_contabil PRIMARY KEY
);
ALTER TABLE norva_fis.parametro_contabil ADD COLUMN IF NOT EXISTS valor_n numeric;

CREATE TABLE IF NOT EXISTS norva_ger.objeto_custo (
  codigo_objeto_custo numeric(10) NOT NULL CONSTRAINT pk_objeto_custo PRIMARY KEY
);
ALTER TABLE norva_ger.objeto_custo ADD COLUMN IF NOT EXISTS descricao varchar(100);

CREATE TABLE IF NOT EXISTS norva_ger.empenho (
  codigo_empenho numeric(10) NOT NULL CONSTRAINT pk_empenho PRIMARY KEY
);
ALTER TABLE norva_ger.empenho
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric(10);      -- the commitment's account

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

CREATE TABLE IF NOT EXISTS norva_acad.curso (
  codigo_curso numeric(10) NOT NULL CONSTRAINT pk_curso PRIMARY KEY
);
ALTER TABLE norva_acad.curso
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4);
CREATE TABLE IF NOT EXISTS norva_acad.serie (
  codigo_serie numeric(10) NOT NULL CONSTRAINT pk_serie PRIMARY KEY
);
ALTER TABLE norva_acad.serie
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_curso numeric(10);
CREATE TABLE IF NOT EXISTS norva_acad.matricula (
  id_matricula numeric(10) NOT NULL CONSTRAINT pk_matricula PRIMARY KEY
);
ALTER TABLE norva_acad.matricula ADD COLUMN IF NOT EXISTS codigo_serie numeric(10);

-- Currencies and their values ---------------------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_fin.indice (
  codigo_indice numeric(5) NOT NULL CONSTRAINT pk_indice PRIMARY KEY
);
ALTER TABLE norva_fin.indice
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS cifra varchar(5),                       -- symbol, "R$", "US$"
  ADD COLUMN IF NOT EXISTS mascara varchar(30);
-- The value of an index from a date on (the latest row not after a date applies).
CREATE TABLE IF NOT EXISTS norva_fin.valor_indice (
  codigo_indice numeric(5) NOT NULL,
  data date NOT NULL,
  CONSTRAINT pk_valor_indice PRIMARY KEY (codigo_indice, data)
);
ALTER TABLE norva_fin.valor_indice ADD COLUMN IF NOT EXISTS valor numeric(18,8);

-- Species and their users ---------------------------------------------------------------------
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_especie_titulo;
CREATE TABLE IF NOT EXISTS norva_fin.especie_titulo (
  sequencial_especie_titulo numeric(10) NOT NULL CONSTRAINT pk_especie_titulo PRIMARY KEY
);
ALTER TABLE norva_fin.especie_titulo
  ADD COLUMN IF NOT EXISTS codigo_especie varchar(5),
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS obrigatorio_rateio_custo_pagar numeric(1);  -- 1 = the cost allocation must match
CREATE TABLE IF NOT EXISTS norva_fin.especie_titulo_usuario (
  id_especie_titulo numeric(10) NOT NULL,
  usuario varchar(30) NOT NULL,                                    -- upper case
  CONSTRAINT pk_especie_titulo_usuario PRIMARY KEY (id_especie_titulo, usuario)
);

-- Finance parameters per company.
CREATE TABLE IF NOT EXISTS norva_fin.parametros (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametros PRIMARY KEY
);
ALTER TABLE norva_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_empresa_local_tit_pagar numeric(4),  -- default paying company
  ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar numeric(5),    -- above 0 = furthest due date
  ADD COLUMN IF NOT EXISTS altera_titulo_pagar numeric(1);             -- 0 = visaed titles are locked

-- Banks ---------------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_fin.banco (
  codigo_banco numeric(5) NOT NULL CONSTRAINT pk_banco PRIMARY KEY
);
ALTER TABLE norva_fin.banco ADD COLUMN IF NOT EXISTS nome varchar(60);
CREATE TABLE IF NOT EXISTS norva_fin.agencia (
  codigo_banco numeric(5) NOT NULL,
  codigo_agencia varchar(10) NOT NULL,
  CONSTRAINT pk_agencia PRIMARY KEY (codigo_banco, codigo_agencia)
);
ALTER TABLE norva_fin.agencia
  ADD COLUMN IF NOT EXISTS digito_agencia varchar(2),
  ADD COLUMN IF NOT EXISTS nome varchar(60);
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_conta_corrente;
CREATE TABLE IF NOT EXISTS norva_fin.conta_corrente (
  sequencial_conta_corrente numeric(10) NOT NULL CONSTRAINT pk_conta_corrente PRIMARY KEY
);
ALTER TABLE norva_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10),
  ADD COLUMN IF NOT EXISTS numero_conta varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta varchar(2);
-- The payee entity's accounts, per favoured entity.
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_conta_corrente_entidade;
CREATE TABLE IF NOT EXISTS norva_fin.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(10) NOT NULL CONSTRAINT pk_conta_corrente_entidade PRIMARY KEY
);
ALTER TABLE norva_fin.conta_corrente_entidade
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade_favorecido numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf varchar(14),
  ADD COLUMN IF NOT EXISTS codigo_banco varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta varchar(2);

CREATE TABLE IF NOT EXISTS norva_fin.especie_movimento (
  codigo_especie_movimento varchar(5) NOT NULL CONSTRAINT pk_especie_movimento PRIMARY KEY
);
ALTER TABLE norva_fin.especie_movimento ADD COLUMN IF NOT EXISTS descricao varchar(60);
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_movimento_bancario;
CREATE TABLE IF NOT EXISTS norva_fin.movimento_bancario (
  sequencial_movimento numeric(10) NOT NULL CONSTRAINT pk_movimento_bancario PRIMARY KEY
);
ALTER TABLE norva_fin.movimento_bancario
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_especie_movimento varchar(5),
  ADD COLUMN IF NOT EXISTS documento varchar(30),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),
  ADD COLUMN IF NOT EXISTS data date,
  ADD COLUMN IF NOT EXISTS valor numeric(15,2);

-- Contracts -------------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_fin.tipo_contrato (
  id_tipo_contrato numeric(10) NOT NULL CONSTRAINT pk_tipo_contrato PRIMARY KEY
);
ALTER TABLE norva_fin.tipo_contrato
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS tipo varchar(2);                        -- FO, DP, CG: supplier contracts
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_contrato;
CREATE TABLE IF NOT EXISTS norva_fin.contrato (
  id_contrato numeric(10) NOT NULL CONSTRAINT pk_contrato PRIMARY KEY
);
ALTER TABLE norva_fin.contrato
  ADD COLUMN IF NOT EXISTS id_tipo_contrato numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),          -- empty = any supplier
  ADD COLUMN IF NOT EXISTS numero_contrato varchar(30),
  ADD COLUMN IF NOT EXISTS valor_cambio numeric(18,8);

-- The title -----------------------------------------------------------------------------------
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_titulo_pagar;
CREATE TABLE IF NOT EXISTS norva_fin.titulo_pagar (
  sequencial_titulo_pagar numeric(10) NOT NULL CONSTRAINT pk_titulo_pagar PRIMARY KEY
);
ALTER TABLE norva_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_favorecido numeric(10),
  ADD COLUMN IF NOT EXISTS id_conta_corrente_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS razao_social_favorecido varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido varchar(14),
  ADD COLUMN IF NOT EXISTS codigo_representante numeric(10),
  ADD COLUMN IF NOT EXISTS numero_titulo varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric(10),
  ADD COLUMN IF NOT EXISTS origem varchar(1),                      -- M T A D P C O L
  ADD COLUMN IF NOT EXISTS documento varchar(30),
  ADD COLUMN IF NOT EXISTS observacao varchar(4000),
  ADD COLUMN IF NOT EXISTS justificativa varchar(4000),
  ADD COLUMN IF NOT EXISTS finalidade_titulo varchar(200),
  ADD COLUMN IF NOT EXISTS finalidade_cheque varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),
  ADD COLUMN IF NOT EXISTS id_contrato numeric(10),
  ADD COLUMN IF NOT EXISTS id_contrato_cambio numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_tributacao_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric(10),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_gnre numeric(10),
  ADD COLUMN IF NOT EXISTS id_cte_viagem numeric(10),
  ADD COLUMN IF NOT EXISTS id_adiantamento_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10),
  ADD COLUMN IF NOT EXISTS titulo_icms_frete numeric(1),
  ADD COLUMN IF NOT EXISTS id_integracao_contabil numeric(10),
  ADD COLUMN IF NOT EXISTS compra_gado_aprovada numeric(1),
  ADD COLUMN IF NOT EXISTS numero_recno_dataflex numeric(10),
  ADD COLUMN IF NOT EXISTS data_emissao date,
  ADD COLUMN IF NOT EXISTS data_vencimento_original date,
  ADD COLUMN IF NOT EXISTS data_vencimento date,
  ADD COLUMN IF NOT EXISTS data_desconto date,
  ADD COLUMN IF NOT EXISTS data_baixa date,
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  ADD COLUMN IF NOT EXISTS data_envio timestamp(0),
  ADD COLUMN IF NOT EXISTS data_integracao timestamp(0),
  ADD COLUMN IF NOT EXISTS data_redirecionamento timestamp(0),
  ADD COLUMN IF NOT EXISTS data_baixa_pagfor date,
  ADD COLUMN IF NOT EXISTS data_aprovacao_pagto date,
  ADD COLUMN IF NOT EXISTS data_fechamento_cambio date,
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_pago numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_indice numeric(5),
  ADD COLUMN IF NOT EXISTS multa numeric(15,2),
  ADD COLUMN IF NOT EXISTS mora_diaria numeric(15,2),
  ADD COLUMN IF NOT EXISTS juros_multa numeric(15,2),
  ADD COLUMN IF NOT EXISTS juros_mora numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_juros numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_desconto varchar(1),               -- P percentage, V amount
  ADD COLUMN IF NOT EXISTS desconto_diario numeric(15,2),
  ADD COLUMN IF NOT EXISTS abatimento numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_documento numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_carteira numeric(15,2),
  ADD COLUMN IF NOT EXISTS taxa_boleto numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_fechamento_cambio numeric(18,8),
  ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
  ADD COLUMN IF NOT EXISTS modalidade_pagamento varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_documento varchar(5),
  ADD COLUMN IF NOT EXISTS finalidade_doc varchar(5),
  ADD COLUMN IF NOT EXISTS tipo_conta varchar(5),
  ADD COLUMN IF NOT EXISTS instrucao varchar(40),
  ADD COLUMN IF NOT EXISTS carteira varchar(5),
  ADD COLUMN IF NOT EXISTS fator_vencimento varchar(4),
  ADD COLUMN IF NOT EXISTS campo_livre varchar(25),
  ADD COLUMN IF NOT EXISTS digito_codigo_barra varchar(1),
  ADD COLUMN IF NOT EXISTS nosso_numero varchar(20),
  ADD COLUMN IF NOT EXISTS ano_nosso_numero numeric(4),
  ADD COLUMN IF NOT EXISTS numero_titulo_banco varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_fornecedor varchar(2),
  ADD COLUMN IF NOT EXISTS status_pagfor varchar(20),
  ADD COLUMN IF NOT EXISTS observacao_pagfor varchar(200),
  ADD COLUMN IF NOT EXISTS excluir_fluxo_caixa numeric(1),
  ADD COLUMN IF NOT EXISTS pagamento_antecipado_liberado numeric(1),
  ADD COLUMN IF NOT EXISTS pedido_cheque numeric(1),
  ADD COLUMN IF NOT EXISTS situacao_aprovacao varchar(1),          -- N V A R
  ADD COLUMN IF NOT EXISTS usuario_aprovacao_pagto varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_usuario numeric(10),
  ADD COLUMN IF NOT EXISTS usuario_baixa varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_redirecionamento varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(5);
CREATE INDEX IF NOT EXISTS titulo_pagar_nota ON norva_fin.titulo_pagar (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS titulo_pagar_numero
  ON norva_fin.titulo_pagar (numero_titulo, codigo_empresa, codigo_fornecedor);

CREATE TABLE IF NOT EXISTS norva_fin.titulo_pagar_aprovacao (
  sequencial_titulo_pagar numeric(10) NOT NULL,
  data timestamp(0) NOT NULL,
  tipo varchar(1) NOT NULL,                                        -- A approval, V visa, R rejection
  CONSTRAINT pk_titulo_pagar_aprovacao PRIMARY KEY (sequencial_titulo_pagar, data, tipo)
);
ALTER TABLE norva_fin.titulo_pagar_aprovacao ADD COLUMN IF NOT EXISTS usuario varchar(30);

-- Payments and reversals ---------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_fin.tipo_baixa (
  codigo_tipo_baixa numeric(5) NOT NULL CONSTRAINT pk_tipo_baixa PRIMARY KEY
);
ALTER TABLE norva_fin.tipo_baixa
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS pagar numeric(1),                       -- 1 = settles payables
  ADD COLUMN IF NOT EXISTS tipo varchar(1);                        -- B bank, C cheque, D other

-- A payment: VALOR is what left the company; the title is settled by VALOR plus the discount
-- less the interest and fine (the gross amount).
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_pagamento_titulo;
CREATE TABLE IF NOT EXISTS norva_fin.pagamento_titulo (
  id_pagamento_titulo numeric(10) NOT NULL CONSTRAINT pk_pagamento_titulo PRIMARY KEY
);
ALTER TABLE norva_fin.pagamento_titulo
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_movimento numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(5),
  ADD COLUMN IF NOT EXISTS data_pagamento date,
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_juros numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_multa numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_desconto numeric(15,2),
  ADD COLUMN IF NOT EXISTS usuario varchar(30);
CREATE INDEX IF NOT EXISTS pagamento_titulo_titulo ON norva_fin.pagamento_titulo (sequencial_titulo_pagar);

CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_pagamento_fatura;
CREATE TABLE IF NOT EXISTS norva_fin.pagamento_fatura (
  id_pagamento_fatura numeric(10) NOT NULL CONSTRAINT pk_pagamento_fatura PRIMARY KEY
);
ALTER TABLE norva_fin.pagamento_fatura
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS numero_fatura varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(5),
  ADD COLUMN IF NOT EXISTS data_pagamento date,
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_juros numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_multa numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_desconto numeric(15,2);
CREATE INDEX IF NOT EXISTS pagamento_fatura_titulo ON norva_fin.pagamento_fatura (sequencial_titulo_pagar);

-- A reversal undoes one payment of a title from its date on.
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_estorno_pagamento;
CREATE TABLE IF NOT EXISTS norva_fin.estorno_pagamento (
  id_estorno_pagamento numeric(10) NOT NULL CONSTRAINT pk_estorno_pagamento PRIMARY KEY
);
ALTER TABLE norva_fin.estorno_pagamento
  ADD COLUMN IF NOT EXISTS data_estorno date,
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS motivo varchar(200);
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_estorno_pagamento_titulo;
CREATE TABLE IF NOT EXISTS norva_fin.estorno_pagamento_titulo (
  id_estorno_pagamento_titulo numeric(10) NOT NULL CONSTRAINT pk_estorno_pagamento_titulo PRIMARY KEY
);
ALTER TABLE norva_fin.estorno_pagamento_titulo
  ADD COLUMN IF NOT EXISTS id_estorno_pagamento numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS id_pagamento_titulo numeric(10),        -- the reversed payment
  ADD COLUMN IF NOT EXISTS id_pagamento_fatura numeric(10);

CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_item_pagamento_eletronico;
CREATE TABLE IF NOT EXISTS norva_fin.item_pagamento_eletronico (
  id_item_pagamento_eletronico numeric(10) NOT NULL CONSTRAINT pk_item_pagamento_eletronico PRIMARY KEY
);
ALTER TABLE norva_fin.item_pagamento_eletronico
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS data_envio timestamp(0),
  ADD COLUMN IF NOT EXISTS data_retorno timestamp(0);              -- empty = waiting for the bank

-- Children of the title ---------------------------------------------------------------------------
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_custo_titulo_pagar;
CREATE TABLE IF NOT EXISTS norva_fin.custo_titulo_pagar (
  id_custo_titulo_pagar numeric(10) NOT NULL CONSTRAINT pk_custo_titulo_pagar PRIMARY KEY
);
ALTER TABLE norva_fin.custo_titulo_pagar
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS origem varchar(1),
  ADD COLUMN IF NOT EXISTS id_historico numeric(10);
CREATE INDEX IF NOT EXISTS custo_titulo_pagar_titulo ON norva_fin.custo_titulo_pagar (sequencial_titulo_pagar);

-- Occurrence types: a type with TIPO_COMPLEMENTO N, CAMPO_MODIFICACAO A, TIPO_MODIFICACAO A
-- and ATUALIZA_TITULO 1 carries an abatement amount in its occurrences' COMPLEMENTO.
CREATE TABLE IF NOT EXISTS norva_fin.ocorrencia_pagar (
  id_ocorrencia_pagar numeric(10) NOT NULL CONSTRAINT pk_ocorrencia_pagar PRIMARY KEY
);
ALTER TABLE norva_fin.ocorrencia_pagar
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS complemento numeric(1),                 -- 1 = takes a complement
  ADD COLUMN IF NOT EXISTS tipo_complemento varchar(1),
  ADD COLUMN IF NOT EXISTS campo_modificacao varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_modificacao varchar(1),
  ADD COLUMN IF NOT EXISTS atualiza_titulo numeric(1),
  ADD COLUMN IF NOT EXISTS usuarios varchar(4000);                 -- upper-case logins, ";" between; empty = all
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_historico_ocorrencia;
CREATE TABLE IF NOT EXISTS norva_fin.historico_ocorrencia (
  id_historico_ocorrencia numeric(10) NOT NULL CONSTRAINT pk_historico_ocorrencia PRIMARY KEY
);
ALTER TABLE norva_fin.historico_ocorrencia
  ADD COLUMN IF NOT EXISTS id_ocorrencia_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS data date,
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS complemento varchar(200),
  ADD COLUMN IF NOT EXISTS observacao varchar(4000),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS origem varchar(1);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_titulo ON norva_fin.historico_ocorrencia (sequencial_titulo_pagar);

CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_titulo_pagar_modalidade;
CREATE TABLE IF NOT EXISTS norva_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade numeric(10) NOT NULL CONSTRAINT pk_titulo_pagar_modalidade PRIMARY KEY
);
ALTER TABLE norva_fin.titulo_pagar_modalidade
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS modalidade_pagamento varchar(2),
  ADD COLUMN IF NOT EXISTS descricao_modalidade varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_banco_modalidade numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_fornecedor varchar(2),
  ADD COLUMN IF NOT EXISTS razao_social_favorecido varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido varchar(14),
  ADD COLUMN IF NOT EXISTS tipo_conta varchar(5),
  ADD COLUMN IF NOT EXISTS finalidade_doc varchar(5),
  ADD COLUMN IF NOT EXISTS tipo_chave varchar(5),
  ADD COLUMN IF NOT EXISTS chave_pix varchar(100),
  ADD COLUMN IF NOT EXISTS pix_qrcode varchar(4000),
  ADD COLUMN IF NOT EXISTS valor_documento numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_barra_boleto varchar(60),
  ADD COLUMN IF NOT EXISTS data_vencimento_boleto date,
  ADD COLUMN IF NOT EXISTS data_pagamento_boleto date,
  ADD COLUMN IF NOT EXISTS numero_referencia_tributo varchar(30),
  ADD COLUMN IF NOT EXISTS id_parametro_pagamento_inss numeric(10),
  ADD COLUMN IF NOT EXISTS valor_receita_bruta_acumulada numeric(15,2),
  ADD COLUMN IF NOT EXISTS pagamento_fgts numeric(1),
  ADD COLUMN IF NOT EXISTS valor_outras_entidades numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_honorario numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_indice numeric(5);
CREATE INDEX IF NOT EXISTS titulo_pagar_modalidade_titulo
  ON norva_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);

-- Customers' invoices of a note (sale orders and references behind a title).
CREATE TABLE IF NOT EXISTS norva_fin.titulo_receber (
  sequencial_titulo_receber numeric(10) NOT NULL CONSTRAINT pk_titulo_receber PRIMARY KEY
);
ALTER TABLE norva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS numero_ordem_venda varchar(30),
  ADD COLUMN IF NOT EXISTS numero_referencia_frigorifico varchar(30),
  ADD COLUMN IF NOT EXISTS numero_referencia_cliente varchar(30);

CREATE TABLE IF NOT EXISTS norva_fin.cliente (
  codigo_cliente numeric(10) NOT NULL CONSTRAINT pk_cliente PRIMARY KEY
);
ALTER TABLE norva_fin.cliente
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS cgc varchar(14),
  ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1),
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS cidade varchar(60),
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS fone varchar(20);
