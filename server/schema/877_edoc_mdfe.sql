-- The electronic cargo manifest as the document manager composes and sends it: the header's
-- columns (issue, totals, load, the vehicle and its trailers with their owners, the sending's
-- situation, protocols and files) and the rows its text reads: loading towns, route states,
-- documents, seals, CIOT, drivers, toll vouchers, contractors, insurance and freight payments.
ALTER TABLE norva_fis.mdfe
  ADD COLUMN IF NOT EXISTS modelo_codigo_documento varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_ambiente numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_emitente numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_transportador varchar(3),
  ADD COLUMN IF NOT EXISTS chave_acesso_digito numeric(1),
  ADD COLUMN IF NOT EXISTS modalidade_transporte numeric(1),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS processo_emissao numeric(1),
  ADD COLUMN IF NOT EXISTS processo_emissao_versao varchar(20),
  ADD COLUMN IF NOT EXISTS uf_carregamento_inicial varchar(2),
  ADD COLUMN IF NOT EXISTS uf_descarregamento_final varchar(2),
  ADD COLUMN IF NOT EXISTS total_quantidade_cte numeric(6),
  ADD COLUMN IF NOT EXISTS total_quantidade_ct numeric(6),
  ADD COLUMN IF NOT EXISTS total_quantidade_nfe numeric(6),
  ADD COLUMN IF NOT EXISTS total_quantidade_nf numeric(6),
  ADD COLUMN IF NOT EXISTS total_unidade_medida_carga varchar(2),
  ADD COLUMN IF NOT EXISTS total_peso_bruto numeric(15,4),
  ADD COLUMN IF NOT EXISTS informacao_fisco varchar(2000),
  ADD COLUMN IF NOT EXISTS tipo_carga numeric(2),
  ADD COLUMN IF NOT EXISTS produto_predominante varchar(120),
  ADD COLUMN IF NOT EXISTS cean varchar(14),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS cep_inicial varchar(9),
  ADD COLUMN IF NOT EXISTS cep_final varchar(9),
  ADD COLUMN IF NOT EXISTS contingencia_data timestamp(0),
  ADD COLUMN IF NOT EXISTS contingencia_justificativa varchar(256),
  ADD COLUMN IF NOT EXISTS usuario_transmissao varchar(30),
  ADD COLUMN IF NOT EXISTS data_autorizacao timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo varchar(20),
  ADD COLUMN IF NOT EXISTS data_encerramento timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo_encerramento varchar(20),
  ADD COLUMN IF NOT EXISTS usuario_encerramento varchar(30),
  ADD COLUMN IF NOT EXISTS arquivo_tx2 text,
  ADD COLUMN IF NOT EXISTS arquivo_mdfe text,
  ADD COLUMN IF NOT EXISTS xml_cancelamento text,
  ADD COLUMN IF NOT EXISTS rntrc varchar(8),
  ADD COLUMN IF NOT EXISTS veiculo1_tipo_rodado varchar(2),
  ADD COLUMN IF NOT EXISTS veiculo1_codigo varchar(10),
  ADD COLUMN IF NOT EXISTS veiculo1_placa varchar(7),
  ADD COLUMN IF NOT EXISTS veiculo1_tara numeric(6),
  ADD COLUMN IF NOT EXISTS veiculo1_capacidade_kg numeric(6),
  ADD COLUMN IF NOT EXISTS veiculo1_capacidade_m3 numeric(3),
  ADD COLUMN IF NOT EXISTS veiculo1_tipo_carroceria varchar(2),
  ADD COLUMN IF NOT EXISTS veiculo1_uf varchar(2),
  ADD COLUMN IF NOT EXISTS veiculo1_outro_proprietario numeric(1),
  ADD COLUMN IF NOT EXISTS veiculo1_proprietario_tipo varchar(1),
  ADD COLUMN IF NOT EXISTS veiculo1_proprietario_cpf_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS veiculo1_proprietario_rntrc varchar(8),
  ADD COLUMN IF NOT EXISTS veiculo1_proprietario_nome varchar(60),
  ADD COLUMN IF NOT EXISTS veiculo1_proprietario_ie varchar(14),
  ADD COLUMN IF NOT EXISTS veiculo1_proprietario_uf varchar(2),
  ADD COLUMN IF NOT EXISTS veiculo2_codigo varchar(10),
  ADD COLUMN IF NOT EXISTS veiculo2_placa varchar(7),
  ADD COLUMN IF NOT EXISTS veiculo2_tara numeric(6),
  ADD COLUMN IF NOT EXISTS veiculo2_capacidade_kg numeric(6),
  ADD COLUMN IF NOT EXISTS veiculo2_capacidade_m3 numeric(3),
  ADD COLUMN IF NOT EXISTS veiculo2_tipo_carroceria varchar(2),
  ADD COLUMN IF NOT EXISTS veiculo2_uf varchar(2),
  ADD COLUMN IF NOT EXISTS veiculo2_outro_proprietario numeric(1),
  ADD COLUMN IF NOT EXISTS veiculo2_proprietario_tipo varchar(1),
  ADD COLUMN IF NOT EXISTS veiculo2_proprietario_cpf_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS veiculo2_proprietario_rntrc varchar(8),
  ADD COLUMN IF NOT EXISTS veiculo2_proprietario_nome varchar(60),
  ADD COLUMN IF NOT EXISTS veiculo2_proprietario_ie varchar(14),
  ADD COLUMN IF NOT EXISTS veiculo2_proprietario_uf varchar(2),
  ADD COLUMN IF NOT EXISTS veiculo3_codigo varchar(10),
  ADD COLUMN IF NOT EXISTS veiculo3_placa varchar(7),
  ADD COLUMN IF NOT EXISTS veiculo3_tara numeric(6),
  ADD COLUMN IF NOT EXISTS veiculo3_capacidade_kg numeric(6),
  ADD COLUMN IF NOT EXISTS veiculo3_capacidade_m3 numeric(3),
  ADD COLUMN IF NOT EXISTS veiculo3_tipo_carroceria varchar(2),
  ADD COLUMN IF NOT EXISTS veiculo3_uf varchar(2),
  ADD COLUMN IF NOT EXISTS veiculo3_outro_proprietario numeric(1),
  ADD COLUMN IF NOT EXISTS veiculo3_proprietario_tipo varchar(1),
  ADD COLUMN IF NOT EXISTS veiculo3_proprietario_cpf_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS veiculo3_proprietario_rntrc varchar(8),
  ADD COLUMN IF NOT EXISTS veiculo3_proprietario_nome varchar(60),
  ADD COLUMN IF NOT EXISTS veiculo3_proprietario_ie varchar(14),
  ADD COLUMN IF NOT EXISTS veiculo3_proprietario_uf varchar(2),
  ADD COLUMN IF NOT EXISTS veiculo4_codigo varchar(10),
  ADD COLUMN IF NOT EXISTS veiculo4_placa varchar(7),
  ADD COLUMN IF NOT EXISTS veiculo4_tara numeric(6),
  ADD COLUMN IF NOT EXISTS veiculo4_capacidade_kg numeric(6),
  ADD COLUMN IF NOT EXISTS veiculo4_capacidade_m3 numeric(3),
  ADD COLUMN IF NOT EXISTS veiculo4_tipo_carroceria varchar(2),
  ADD COLUMN IF NOT EXISTS veiculo4_uf varchar(2),
  ADD COLUMN IF NOT EXISTS veiculo4_outro_proprietario numeric(1),
  ADD COLUMN IF NOT EXISTS veiculo4_proprietario_tipo varchar(1),
  ADD COLUMN IF NOT EXISTS veiculo4_proprietario_cpf_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS veiculo4_proprietario_rntrc varchar(8),
  ADD COLUMN IF NOT EXISTS veiculo4_proprietario_nome varchar(60),
  ADD COLUMN IF NOT EXISTS veiculo4_proprietario_ie varchar(14),
  ADD COLUMN IF NOT EXISTS veiculo4_proprietario_uf varchar(2);
CREATE INDEX IF NOT EXISTS mdfe_romaneio ON norva_fis.mdfe (sequencial_romaneio);
CREATE INDEX IF NOT EXISTS mdfe_chave_acesso ON norva_fis.mdfe (chave_acesso);
CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_mdfe_numero_lote;
CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_mdfe_motorista START 900000001;
ALTER TABLE norva_fis.empresa
  ADD COLUMN IF NOT EXISTS complemento varchar(60),
  ADD COLUMN IF NOT EXISTS telefone varchar(20),
  ADD COLUMN IF NOT EXISTS email varchar(200);

-- The towns where the load is taken on (a town may stand twice, once per place).
CREATE TABLE IF NOT EXISTS norva_fis.mdfe_local_carregamento (
  id_mdfe_local_carregamento numeric(10) NOT NULL CONSTRAINT pk_mdfe_local_carregamento PRIMARY KEY
);
ALTER TABLE norva_fis.mdfe_local_carregamento
  ADD COLUMN IF NOT EXISTS id_mdfe numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_municipio numeric(7),
  ADD COLUMN IF NOT EXISTS nome_municipio varchar(100);
CREATE INDEX IF NOT EXISTS mdfe_local_carregamento_id_mdfe ON norva_fis.mdfe_local_carregamento (id_mdfe);

-- The states the route crosses, in travel order.
CREATE TABLE IF NOT EXISTS norva_fis.mdfe_uf_percurso (
  id_mdfe_uf_percurso numeric(10) NOT NULL CONSTRAINT pk_mdfe_uf_percurso PRIMARY KEY
);
ALTER TABLE norva_fis.mdfe_uf_percurso
  ADD COLUMN IF NOT EXISTS id_mdfe numeric(10),
  ADD COLUMN IF NOT EXISTS uf varchar(2);
CREATE INDEX IF NOT EXISTS mdfe_uf_percurso_id_mdfe ON norva_fis.mdfe_uf_percurso (id_mdfe);

ALTER TABLE norva_fis.mdfe_documento
  ADD COLUMN IF NOT EXISTS modelo_tipo numeric(1),                  -- 1 CT-e, 2 CT, 3 NF-e, 4 NF
  ADD COLUMN IF NOT EXISTS municipio_descarregamento_id numeric(10), -- norva_fin.cidade
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44),
  ADD COLUMN IF NOT EXISTS numero numeric(10),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS data_emissao date,
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS pin_suframa varchar(9);
CREATE INDEX IF NOT EXISTS mdfe_documento_mdfe ON norva_fis.mdfe_documento (id_mdfe);

-- The seals of the load.
CREATE TABLE IF NOT EXISTS norva_fis.mdfe_lacre (
  id_mdfe_lacre numeric(10) NOT NULL CONSTRAINT pk_mdfe_lacre PRIMARY KEY
);
ALTER TABLE norva_fis.mdfe_lacre
  ADD COLUMN IF NOT EXISTS id_mdfe numeric(10),
  ADD COLUMN IF NOT EXISTS numero_lacre varchar(20);
CREATE INDEX IF NOT EXISTS mdfe_lacre_id_mdfe ON norva_fis.mdfe_lacre (id_mdfe);

-- The freight operation codes (CIOT) and whom each names.
CREATE TABLE IF NOT EXISTS norva_fis.mdfe_ciot (
  id_mdfe_ciot numeric(10) NOT NULL CONSTRAINT pk_mdfe_ciot PRIMARY KEY
);
ALTER TABLE norva_fis.mdfe_ciot
  ADD COLUMN IF NOT EXISTS id_mdfe numeric(10),
  ADD COLUMN IF NOT EXISTS numero_ciot numeric(12),
  ADD COLUMN IF NOT EXISTS cnpj_cpf varchar(14);
CREATE INDEX IF NOT EXISTS mdfe_ciot_id_mdfe ON norva_fis.mdfe_ciot (id_mdfe);

-- The drivers of the manifest.
CREATE TABLE IF NOT EXISTS norva_fis.mdfe_motorista (
  id_mdfe_motorista numeric(10) NOT NULL CONSTRAINT pk_mdfe_motorista PRIMARY KEY
);
ALTER TABLE norva_fis.mdfe_motorista
  ADD COLUMN IF NOT EXISTS id_mdfe numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_funcionario numeric(10),
  ADD COLUMN IF NOT EXISTS nome varchar(60),
  ADD COLUMN IF NOT EXISTS cpf varchar(11);
CREATE INDEX IF NOT EXISTS mdfe_motorista_id_mdfe ON norva_fis.mdfe_motorista (id_mdfe);

-- The toll vouchers.
CREATE TABLE IF NOT EXISTS norva_fis.mdfe_vale_pedagio (
  id_mdfe_vale_pedagio numeric(10) NOT NULL CONSTRAINT pk_mdfe_vale_pedagio PRIMARY KEY
);
ALTER TABLE norva_fis.mdfe_vale_pedagio
  ADD COLUMN IF NOT EXISTS id_mdfe numeric(10),
  ADD COLUMN IF NOT EXISTS cnpj_fornecedor varchar(14),
  ADD COLUMN IF NOT EXISTS cnpj_pagador varchar(14),
  ADD COLUMN IF NOT EXISTS numero_compra varchar(20),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_vale numeric(2),
  ADD COLUMN IF NOT EXISTS combinacao_veicular numeric(2);
CREATE INDEX IF NOT EXISTS mdfe_vale_pedagio_id_mdfe ON norva_fis.mdfe_vale_pedagio (id_mdfe);

-- Who hired the transport.
CREATE TABLE IF NOT EXISTS norva_fis.mdfe_contratante (
  id_mdfe_contratante numeric(10) NOT NULL CONSTRAINT pk_mdfe_contratante PRIMARY KEY
);
ALTER TABLE norva_fis.mdfe_contratante
  ADD COLUMN IF NOT EXISTS id_mdfe numeric(10),
  ADD COLUMN IF NOT EXISTS cpf varchar(11),
  ADD COLUMN IF NOT EXISTS cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS nome varchar(60),
  ADD COLUMN IF NOT EXISTS id_estrangeiro varchar(20),
  ADD COLUMN IF NOT EXISTS numero_contrato varchar(20),
  ADD COLUMN IF NOT EXISTS valor_contrato_global numeric(15,2);
CREATE INDEX IF NOT EXISTS mdfe_contratante_id_mdfe ON norva_fis.mdfe_contratante (id_mdfe);

-- The load's insurance (responsible 1 issuer, 2 contractor; 4 and 5 are read as 1 and 2).
CREATE TABLE IF NOT EXISTS norva_fis.mdfe_seguro (
  id_mdfe_seguro numeric(10) NOT NULL CONSTRAINT pk_mdfe_seguro PRIMARY KEY
);
ALTER TABLE norva_fis.mdfe_seguro
  ADD COLUMN IF NOT EXISTS id_mdfe numeric(10),
  ADD COLUMN IF NOT EXISTS responsavel_seguro numeric(1),
  ADD COLUMN IF NOT EXISTS cnpj_responsavel varchar(14),
  ADD COLUMN IF NOT EXISTS nome_seguradora varchar(30),
  ADD COLUMN IF NOT EXISTS cnpj_seguradora varchar(14),
  ADD COLUMN IF NOT EXISTS numero_apolice varchar(20);
CREATE INDEX IF NOT EXISTS mdfe_seguro_id_mdfe ON norva_fis.mdfe_seguro (id_mdfe);

-- The endorsements of an insurance.
CREATE TABLE IF NOT EXISTS norva_fis.mdfe_seguro_averbacao (
  id_mdfe_seguro_averbacao numeric(10) NOT NULL CONSTRAINT pk_mdfe_seguro_averbacao PRIMARY KEY
);
ALTER TABLE norva_fis.mdfe_seguro_averbacao
  ADD COLUMN IF NOT EXISTS id_mdfe_seguro numeric(10),
  ADD COLUMN IF NOT EXISTS numero_averbacao varchar(40);
CREATE INDEX IF NOT EXISTS mdfe_seguro_averbacao_id_mdfe_seguro ON norva_fis.mdfe_seguro_averbacao (id_mdfe_seguro);

-- The freight payments (TIPO_PAGAMENTO 0 cash, 1 by instalments; entity type F, J or E).
CREATE TABLE IF NOT EXISTS norva_fis.mdfe_pagamento_frete (
  id_mdfe_pagamento_frete numeric(10) NOT NULL CONSTRAINT pk_mdfe_pagamento_frete PRIMARY KEY
);
ALTER TABLE norva_fis.mdfe_pagamento_frete
  ADD COLUMN IF NOT EXISTS id_mdfe numeric(10),
  ADD COLUMN IF NOT EXISTS nome_responsavel varchar(60),
  ADD COLUMN IF NOT EXISTS tipo_entidade varchar(1),
  ADD COLUMN IF NOT EXISTS documento_responsavel varchar(20),
  ADD COLUMN IF NOT EXISTS valor_contrato numeric(15,2),
  ADD COLUMN IF NOT EXISTS alto_desempenho numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_pagamento numeric(1),
  ADD COLUMN IF NOT EXISTS chave_pix varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia varchar(2),
  ADD COLUMN IF NOT EXISTS cnpj_ipef varchar(14),
  ADD COLUMN IF NOT EXISTS valor_adiantamento numeric(15,2),
  ADD COLUMN IF NOT EXISTS antecipa_adiantamento numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_antecipacao numeric(1);
CREATE INDEX IF NOT EXISTS mdfe_pagamento_frete_id_mdfe ON norva_fis.mdfe_pagamento_frete (id_mdfe);

-- The components of a freight payment.
CREATE TABLE IF NOT EXISTS norva_fis.mdfe_componentes_pag_frete (
  id_mdfe_componentes_pag_frete numeric(10) NOT NULL CONSTRAINT pk_mdfe_componentes_pag_frete PRIMARY KEY
);
ALTER TABLE norva_fis.mdfe_componentes_pag_frete
  ADD COLUMN IF NOT EXISTS id_mdfe_pagamento_frete numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_componente numeric(2),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE INDEX IF NOT EXISTS mdfe_componentes_pag_frete_id_mdfe_pagamento_frete ON norva_fis.mdfe_componentes_pag_frete (id_mdfe_pagamento_frete);

-- The instalments of a payment by instalments.
CREATE TABLE IF NOT EXISTS norva_fis.mdfe_pagamento_prazo (
  id_mdfe_pagamento_prazo numeric(10) NOT NULL CONSTRAINT pk_mdfe_pagamento_prazo PRIMARY KEY
);
ALTER TABLE norva_fis.mdfe_pagamento_prazo
  ADD COLUMN IF NOT EXISTS id_mdfe_pagamento_frete numeric(10),
  ADD COLUMN IF NOT EXISTS data_vencimento date,
  ADD COLUMN IF NOT EXISTS valor numeric(15,2);
CREATE INDEX IF NOT EXISTS mdfe_pagamento_prazo_id_mdfe_pagamento_frete ON norva_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_frete);

-- The manifest's cancellation, the entity of a driver added after the authorisation, and the
-- installation's driver function the driver search lists.
ALTER TABLE norva_fis.mdfe
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(20),
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento varchar(255),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento timestamp(0);
ALTER TABLE norva_fis.mdfe_motorista ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
ALTER TABLE norva_rh.funcionario ADD COLUMN IF NOT EXISTS codigo_funcao numeric(10);
CREATE INDEX IF NOT EXISTS funcionario_codigo_funcao ON norva_rh.funcionario (codigo_funcao);
ALTER TABLE norva.config_norva ADD COLUMN IF NOT EXISTS codigo_funcao_motorista numeric(10);

-- The entities the manifest's e-mail goes to: its issuer and the recipient of a listed document
-- that is neither a CT-e nor an NF-e of the system; the lookups by key and by entity.
ALTER TABLE norva_fis.mdfe ADD COLUMN IF NOT EXISTS emitente_id_entidade numeric(10);
ALTER TABLE norva_fis.mdfe_documento ADD COLUMN IF NOT EXISTS destinatario_id_entidade numeric(10);
CREATE INDEX IF NOT EXISTS cte_chave_acesso ON norva_fis.cte (chave_acesso);
CREATE INDEX IF NOT EXISTS nota_fiscal_chave_acesso ON norva_nfe.nota_fiscal (chave_acesso);
CREATE INDEX IF NOT EXISTS entidade_email_entidade ON norva_ven.entidade_email (id_entidade, tipo_mail);

-- The one municipality whose NFS-e follow its own layout: its name in upper case (as the
-- document server's town), with an initial capital, and followed by its state code; empty
-- means no municipality of own layout.
ALTER TABLE norva.config_norva
  ADD COLUMN IF NOT EXISTS nfse_layout_proprio_municipio varchar(100),
  ADD COLUMN IF NOT EXISTS nfse_layout_proprio_nome varchar(100),
  ADD COLUMN IF NOT EXISTS nfse_layout_proprio_nome_uf varchar(100);

-- What an RPS of a service note reads beyond the NF-e: the service's municipal activity code
-- and the taker's municipal inscription (the service items' rates are 877_edoc_nfse_conferencia's);
-- the notes' titles reached from the outgoing note.
ALTER TABLE norva_mat.nota_saida ADD COLUMN IF NOT EXISTS codigo_atividade_servico varchar(20);
ALTER TABLE norva_ven.entidade ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20);
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_nota_saida
  ON norva_fin.relacionamento_titulo_receber (sequencial_nota_saida);
