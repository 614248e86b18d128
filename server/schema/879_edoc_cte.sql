-- The CT-e as the document server receives it: the row's fields of the published layout (its
-- parties kept on the row as they stood when it was written), the documents it carries, its
-- value components, cargo, insurance, previous documents, complements, toll vouchers, vehicles
-- and drivers, and the batch numbers of the older layouts.
ALTER TABLE norva_fis.cte
  ADD COLUMN IF NOT EXISTS versao_modal varchar(10),
  ADD COLUMN IF NOT EXISTS cct varchar(8),
  ADD COLUMN IF NOT EXISTS cfop varchar(4),
  ADD COLUMN IF NOT EXISTS cfop_descricao varchar(60),
  ADD COLUMN IF NOT EXISTS forma_pagamento numeric(1),
  ADD COLUMN IF NOT EXISTS modelo_documento_fiscal varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_impressao numeric(1),
  ADD COLUMN IF NOT EXISTS chave_acesso_dv numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_ambiente numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_cte numeric(1),
  ADD COLUMN IF NOT EXISTS chave_acesso_complemento varchar(44),
  ADD COLUMN IF NOT EXISTS processo_emissao_cte numeric(1),
  ADD COLUMN IF NOT EXISTS processo_emissao_cte_versao varchar(20),
  ADD COLUMN IF NOT EXISTS chave_acesso_referenciado varchar(44),
  ADD COLUMN IF NOT EXISTS emitente_uf_codigo_ibge varchar(2),
  ADD COLUMN IF NOT EXISTS modal varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_servico numeric(1),
  ADD COLUMN IF NOT EXISTS cidade_inicio_codigo_ibge varchar(7),
  ADD COLUMN IF NOT EXISTS cidade_inicio varchar(60),
  ADD COLUMN IF NOT EXISTS uf_inicio varchar(2),
  ADD COLUMN IF NOT EXISTS cidade_fim_codigo_ibge varchar(7),
  ADD COLUMN IF NOT EXISTS cidade_fim varchar(60),
  ADD COLUMN IF NOT EXISTS uf_fim varchar(2),
  ADD COLUMN IF NOT EXISTS retira numeric(1),
  ADD COLUMN IF NOT EXISTS tomador_papel numeric(1),
  ADD COLUMN IF NOT EXISTS contingencia_data timestamp(0),
  ADD COLUMN IF NOT EXISTS contingencia_justificativa varchar(256),
  ADD COLUMN IF NOT EXISTS regime_tributario numeric(1),
  ADD COLUMN IF NOT EXISTS retirada_diferente numeric(1),
  ADD COLUMN IF NOT EXISTS valor_prestacao_serv_receber numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_cst varchar(2),
  ADD COLUMN IF NOT EXISTS icms_base_calculo numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_aliquota numeric(7,2),
  ADD COLUMN IF NOT EXISTS icms_valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_aliquota_reducao numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_desoneracao_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_beneficio_icms varchar(10),
  ADD COLUMN IF NOT EXISTS icms_simples_nacional numeric(1),
  ADD COLUMN IF NOT EXISTS observacoes_fisco varchar(2000),
  ADD COLUMN IF NOT EXISTS valor_total_carga numeric(15,2),
  ADD COLUMN IF NOT EXISTS produto_predominante varchar(60),
  ADD COLUMN IF NOT EXISTS id_cte_substituido numeric(10),
  ADD COLUMN IF NOT EXISTS ctesub_ch_acesso_cte_original varchar(44),
  ADD COLUMN IF NOT EXISTS ctesub_tomador_icms numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_chv_nfe_emitido_tomador numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_chv_cte_emitido_tomador numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_inf_nfe_cte_tomador numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_ch_acesso_nfe varchar(44),
  ADD COLUMN IF NOT EXISTS ctesub_ch_acesso_cte varchar(44),
  ADD COLUMN IF NOT EXISTS ctesub_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS ctesub_modelo_documento varchar(2),
  ADD COLUMN IF NOT EXISTS ctesub_serie varchar(3),
  ADD COLUMN IF NOT EXISTS ctesub_numero_documento numeric(10),
  ADD COLUMN IF NOT EXISTS ctesub_valor_documento numeric(15,2),
  ADD COLUMN IF NOT EXISTS ctesub_data_emissao date,
  ADD COLUMN IF NOT EXISTS ctesub_ch_acesso_anulacao varchar(44),
  ADD COLUMN IF NOT EXISTS cteanu_ch_acesso_anulada varchar(44),
  ADD COLUMN IF NOT EXISTS cteanu_data_declara_nao_icms date,
  ADD COLUMN IF NOT EXISTS mrodo_rntrc varchar(8),
  ADD COLUMN IF NOT EXISTS mrodo_data_previsao_entrega date,
  ADD COLUMN IF NOT EXISTS mrodo_lotacao numeric(1),
  ADD COLUMN IF NOT EXISTS registro_ciot varchar(12),
  ADD COLUMN IF NOT EXISTS mrodo_motorista_nome varchar(60),
  ADD COLUMN IF NOT EXISTS mrodo_cpf varchar(11),
  ADD COLUMN IF NOT EXISTS difal_base_calculo_uf_destino numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_aliquota_uf_destino numeric(7,2),
  ADD COLUMN IF NOT EXISTS difal_aliquota_interestadual numeric(7,2),
  ADD COLUMN IF NOT EXISTS difal_percentual_partilha numeric(7,2),
  ADD COLUMN IF NOT EXISTS difal_valor_icms_uf_destino numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_valor_icms_uf_inicio numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_percentual_combate_pobre numeric(7,2),
  ADD COLUMN IF NOT EXISTS difal_valor_combate_pobreza numeric(15,2),
  ADD COLUMN IF NOT EXISTS rem_naocontribuinte_icms numeric(1),
  ADD COLUMN IF NOT EXISTS exp_naocontribuinte_icms numeric(1),
  ADD COLUMN IF NOT EXISTS rec_naocontribuinte_icms numeric(1),
  ADD COLUMN IF NOT EXISTS dest_naocontribuinte_icms numeric(1),
  ADD COLUMN IF NOT EXISTS tom_naocontribuinte_icms numeric(1),
  ADD COLUMN IF NOT EXISTS id_cte_viagem_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade_recebedor numeric(10),
  ADD COLUMN IF NOT EXISTS emissor_doc_anterior_papel numeric(1),
  ADD COLUMN IF NOT EXISTS arquivo_tx2 text,
  ADD COLUMN IF NOT EXISTS usuario_transmissao varchar(30),
  ADD COLUMN IF NOT EXISTS numero_protocolo varchar(20),
  ADD COLUMN IF NOT EXISTS data_autorizacao timestamp(0),
  ADD COLUMN IF NOT EXISTS tomador_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS tomador_cpf varchar(11),
  ADD COLUMN IF NOT EXISTS tomador_inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS tomador_razao_social varchar(60),
  ADD COLUMN IF NOT EXISTS tomador_nome_fantasia varchar(60),
  ADD COLUMN IF NOT EXISTS tomador_telefone varchar(14),
  ADD COLUMN IF NOT EXISTS tomador_logradouro varchar(60),
  ADD COLUMN IF NOT EXISTS tomador_numero varchar(60),
  ADD COLUMN IF NOT EXISTS tomador_complemento varchar(60),
  ADD COLUMN IF NOT EXISTS tomador_bairro varchar(60),
  ADD COLUMN IF NOT EXISTS tomador_cidade_codigo_ibge varchar(7),
  ADD COLUMN IF NOT EXISTS tomador_cidade varchar(60),
  ADD COLUMN IF NOT EXISTS tomador_cep varchar(8),
  ADD COLUMN IF NOT EXISTS tomador_uf varchar(2),
  ADD COLUMN IF NOT EXISTS tomador_pais_codigo_ibge varchar(4),
  ADD COLUMN IF NOT EXISTS tomador_pais varchar(60),
  ADD COLUMN IF NOT EXISTS tomador_email varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS emitente_inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS emitente_razao_social varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_nome_fantasia varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_fone varchar(14),
  ADD COLUMN IF NOT EXISTS emitente_logradouro varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_numero varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_complemento varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_bairro varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_cidade_codigo_ibge varchar(7),
  ADD COLUMN IF NOT EXISTS emitente_cidade varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_cep varchar(8),
  ADD COLUMN IF NOT EXISTS emitente_uf varchar(2),
  ADD COLUMN IF NOT EXISTS remetente_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS remetente_cpf varchar(11),
  ADD COLUMN IF NOT EXISTS remetente_inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS remetente_razao_social varchar(60),
  ADD COLUMN IF NOT EXISTS remetente_nome_fantasia varchar(60),
  ADD COLUMN IF NOT EXISTS remetente_fone varchar(14),
  ADD COLUMN IF NOT EXISTS remetente_logradouro varchar(60),
  ADD COLUMN IF NOT EXISTS remetente_numero varchar(60),
  ADD COLUMN IF NOT EXISTS remetente_complemento varchar(60),
  ADD COLUMN IF NOT EXISTS remetente_bairro varchar(60),
  ADD COLUMN IF NOT EXISTS remetente_cidade_codigo_ibge varchar(7),
  ADD COLUMN IF NOT EXISTS remetente_cidade varchar(60),
  ADD COLUMN IF NOT EXISTS remetente_cep varchar(8),
  ADD COLUMN IF NOT EXISTS remetente_uf varchar(2),
  ADD COLUMN IF NOT EXISTS remetente_pais_codigo_ibge varchar(4),
  ADD COLUMN IF NOT EXISTS remetente_pais varchar(60),
  ADD COLUMN IF NOT EXISTS remetente_email varchar(60),
  ADD COLUMN IF NOT EXISTS expedidor_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS expedidor_cpf varchar(11),
  ADD COLUMN IF NOT EXISTS expedidor_inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS expedidor_razao_social varchar(60),
  ADD COLUMN IF NOT EXISTS expedidor_fone varchar(14),
  ADD COLUMN IF NOT EXISTS expedidor_endereco varchar(60),
  ADD COLUMN IF NOT EXISTS expedidor_numero varchar(60),
  ADD COLUMN IF NOT EXISTS expedidor_complemento varchar(60),
  ADD COLUMN IF NOT EXISTS expedidor_bairro varchar(60),
  ADD COLUMN IF NOT EXISTS expedidor_cidade_codigo_ibge varchar(7),
  ADD COLUMN IF NOT EXISTS expedidor_cidade varchar(60),
  ADD COLUMN IF NOT EXISTS expedidor_cep varchar(8),
  ADD COLUMN IF NOT EXISTS expedidor_uf varchar(2),
  ADD COLUMN IF NOT EXISTS expedidor_pais_codigo_ibge varchar(4),
  ADD COLUMN IF NOT EXISTS expedidor_pais varchar(60),
  ADD COLUMN IF NOT EXISTS recebedor_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS recebedor_cpf varchar(11),
  ADD COLUMN IF NOT EXISTS recebedor_inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS recebedor_razao_social varchar(60),
  ADD COLUMN IF NOT EXISTS recebedor_fone varchar(14),
  ADD COLUMN IF NOT EXISTS recebedor_endereco varchar(60),
  ADD COLUMN IF NOT EXISTS recebedor_numero varchar(60),
  ADD COLUMN IF NOT EXISTS recebedor_complemento varchar(60),
  ADD COLUMN IF NOT EXISTS recebedor_bairro varchar(60),
  ADD COLUMN IF NOT EXISTS recebedor_cidade_codigo_ibge varchar(7),
  ADD COLUMN IF NOT EXISTS recebedor_cidade varchar(60),
  ADD COLUMN IF NOT EXISTS recebedor_cep varchar(8),
  ADD COLUMN IF NOT EXISTS recebedor_uf varchar(2),
  ADD COLUMN IF NOT EXISTS recebedor_pais_codigo_ibge varchar(4),
  ADD COLUMN IF NOT EXISTS recebedor_pais varchar(60),
  ADD COLUMN IF NOT EXISTS destinatario_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS destinatario_cpf varchar(11),
  ADD COLUMN IF NOT EXISTS destinatario_inscri_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS destinatario_razao_social varchar(60),
  ADD COLUMN IF NOT EXISTS destinatario_fone varchar(14),
  ADD COLUMN IF NOT EXISTS destinatario_isuf varchar(9),
  ADD COLUMN IF NOT EXISTS destinatario_logradouro varchar(60),
  ADD COLUMN IF NOT EXISTS destinatario_numero varchar(60),
  ADD COLUMN IF NOT EXISTS destinatario_complemento varchar(60),
  ADD COLUMN IF NOT EXISTS destinatario_bairro varchar(60),
  ADD COLUMN IF NOT EXISTS destinatario_cidade_cod_ibge varchar(7),
  ADD COLUMN IF NOT EXISTS destinatario_cidade varchar(60),
  ADD COLUMN IF NOT EXISTS destinatario_cep varchar(8),
  ADD COLUMN IF NOT EXISTS destinatario_uf varchar(2),
  ADD COLUMN IF NOT EXISTS destinatario_pais_codigo_ibge varchar(4),
  ADD COLUMN IF NOT EXISTS destinatario_pais varchar(60),
  ADD COLUMN IF NOT EXISTS destinatario_email varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS retirada_razao_social varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_endereco varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_numero varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_bairro varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_cidade_cod_ibge varchar(7),
  ADD COLUMN IF NOT EXISTS retirada_cidade varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_uf varchar(2);

ALTER TABLE norva_nfe.parametros
  ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico varchar(14),
  ADD COLUMN IF NOT EXISTS nome_resp_tecnico varchar(60),
  ADD COLUMN IF NOT EXISTS email_resp_tecnico varchar(60),
  ADD COLUMN IF NOT EXISTS fone_resp_tecnico varchar(14);

CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_cte_numero_lote;

CREATE TABLE IF NOT EXISTS norva_fis.cte_documento (
  id_cte_documento numeric(10) NOT NULL CONSTRAINT pk_cte_documento PRIMARY KEY
);
ALTER TABLE norva_fis.cte_documento
  ADD COLUMN IF NOT EXISTS id_cte numeric(10),
  ADD COLUMN IF NOT EXISTS modelo numeric(2),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS numero varchar(20),
  ADD COLUMN IF NOT EXISTS data_emissao date,
  ADD COLUMN IF NOT EXISTS valor_base_calculo numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_base_calculo_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_produtos numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_nota numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao varchar(4),
  ADD COLUMN IF NOT EXISTS retirada_diferente numeric(1),
  ADD COLUMN IF NOT EXISTS retirada_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS retirada_razao_social varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_endereco varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_numero varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_bairro varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_cidade_cod_ibge varchar(7),
  ADD COLUMN IF NOT EXISTS retirada_cidade varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_uf varchar(2),
  ADD COLUMN IF NOT EXISTS nfe_chave_acesso varchar(44),
  ADD COLUMN IF NOT EXISTS nfe_pin varchar(9),
  ADD COLUMN IF NOT EXISTS data_previsao_entrega date;
CREATE INDEX IF NOT EXISTS cte_documento_cte ON norva_fis.cte_documento (id_cte);

CREATE TABLE IF NOT EXISTS norva_fis.cte_componente_transporte (
  id_cte_componente_transporte numeric(10) NOT NULL CONSTRAINT pk_cte_componente_transporte PRIMARY KEY
);
ALTER TABLE norva_fis.cte_componente_transporte
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10);

CREATE TABLE IF NOT EXISTS norva_fis.cte_servico_componente (
  id_cte_servico_componente numeric(10) NOT NULL CONSTRAINT pk_cte_servico_componente PRIMARY KEY
);
ALTER TABLE norva_fis.cte_servico_componente
  ADD COLUMN IF NOT EXISTS id_cte numeric(10),
  ADD COLUMN IF NOT EXISTS id_cte_componente_transporte numeric(10),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2);
CREATE INDEX IF NOT EXISTS cte_servico_componente_cte ON norva_fis.cte_servico_componente (id_cte);

CREATE TABLE IF NOT EXISTS norva_fis.cte_carga (
  id_cte_carga numeric(10) NOT NULL CONSTRAINT pk_cte_carga PRIMARY KEY
);
ALTER TABLE norva_fis.cte_carga
  ADD COLUMN IF NOT EXISTS id_cte numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_medida varchar(20),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);
CREATE INDEX IF NOT EXISTS cte_carga_cte ON norva_fis.cte_carga (id_cte);

CREATE TABLE IF NOT EXISTS norva_fis.cte_seguro (
  id_cte_seguro numeric(10) NOT NULL CONSTRAINT pk_cte_seguro PRIMARY KEY
);
ALTER TABLE norva_fis.cte_seguro
  ADD COLUMN IF NOT EXISTS id_cte numeric(10),
  ADD COLUMN IF NOT EXISTS responsavel_seguro numeric(1),
  ADD COLUMN IF NOT EXISTS nome_seguradora varchar(30),
  ADD COLUMN IF NOT EXISTS numero_apolice varchar(20),
  ADD COLUMN IF NOT EXISTS numero_averbacao varchar(40),
  ADD COLUMN IF NOT EXISTS valor_carga numeric(15,2);
CREATE INDEX IF NOT EXISTS cte_seguro_cte ON norva_fis.cte_seguro (id_cte);

CREATE TABLE IF NOT EXISTS norva_fis.cte_docanterior (
  id_cte_docanterior numeric(10) NOT NULL CONSTRAINT pk_cte_docanterior PRIMARY KEY
);
ALTER TABLE norva_fis.cte_docanterior
  ADD COLUMN IF NOT EXISTS id_cte numeric(10),
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44);
CREATE INDEX IF NOT EXISTS cte_docanterior_cte ON norva_fis.cte_docanterior (id_cte);

CREATE TABLE IF NOT EXISTS norva_fis.viagem_pedido_docanterior (
  id_viagem_pedido_docanterior numeric(10) NOT NULL CONSTRAINT pk_viagem_pedido_docanterior PRIMARY KEY
);
ALTER TABLE norva_fis.viagem_pedido_docanterior
  ADD COLUMN IF NOT EXISTS id_cte_viagem_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44);
CREATE INDEX IF NOT EXISTS viagem_pedido_docanterior_pedido
  ON norva_fis.viagem_pedido_docanterior (id_cte_viagem_pedido);
ALTER TABLE norva_fis.cte_viagem_pedido
  ADD COLUMN IF NOT EXISTS emissor_doc_anterior_papel numeric(1);

CREATE TABLE IF NOT EXISTS norva_fis.cte_complemento (
  id_cte_complemento numeric(10) NOT NULL CONSTRAINT pk_cte_complemento PRIMARY KEY
);
ALTER TABLE norva_fis.cte_complemento
  ADD COLUMN IF NOT EXISTS id_cte numeric(10),
  ADD COLUMN IF NOT EXISTS chave_acesso_complemento varchar(44);
CREATE INDEX IF NOT EXISTS cte_complemento_cte ON norva_fis.cte_complemento (id_cte);

CREATE TABLE IF NOT EXISTS norva_fis.cte_complemento_componente (
  id_cte_complemento_componente numeric(10) NOT NULL CONSTRAINT pk_cte_complemento_componente PRIMARY KEY
);
ALTER TABLE norva_fis.cte_complemento_componente
  ADD COLUMN IF NOT EXISTS id_cte_complemento numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2);
CREATE INDEX IF NOT EXISTS cte_complemento_componente_complemento
  ON norva_fis.cte_complemento_componente (id_cte_complemento);

CREATE TABLE IF NOT EXISTS norva_fis.cte_vale_pedagio (
  id_cte_vale_pedagio numeric(10) NOT NULL CONSTRAINT pk_cte_vale_pedagio PRIMARY KEY
);
ALTER TABLE norva_fis.cte_vale_pedagio
  ADD COLUMN IF NOT EXISTS id_cte numeric(10),
  ADD COLUMN IF NOT EXISTS cnpj_fornecedor varchar(18),
  ADD COLUMN IF NOT EXISTS numero_comprovante varchar(20),
  ADD COLUMN IF NOT EXISTS cnpj_pagamento varchar(18);
CREATE INDEX IF NOT EXISTS cte_vale_pedagio_cte ON norva_fis.cte_vale_pedagio (id_cte);

CREATE TABLE IF NOT EXISTS norva_fis.cte_veiculo (
  id_cte_veiculo numeric(10) NOT NULL CONSTRAINT pk_cte_veiculo PRIMARY KEY
);
ALTER TABLE norva_fis.cte_veiculo
  ADD COLUMN IF NOT EXISTS id_cte numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_equipamento numeric(10),
  ADD COLUMN IF NOT EXISTS renavam varchar(11),
  ADD COLUMN IF NOT EXISTS placa_veiculo varchar(8),
  ADD COLUMN IF NOT EXISTS tara numeric(6),
  ADD COLUMN IF NOT EXISTS capacidade_kg numeric(10),
  ADD COLUMN IF NOT EXISTS capacidade_m3 numeric(3),
  ADD COLUMN IF NOT EXISTS tipo_propriedade_veiculo varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_rodado varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_carroceria varchar(2),
  ADD COLUMN IF NOT EXISTS uf_veiculo varchar(2),
  ADD COLUMN IF NOT EXISTS proprietario_tipo_pessoa varchar(1),
  ADD COLUMN IF NOT EXISTS proprietario_cpf_cnpj varchar(18),
  ADD COLUMN IF NOT EXISTS proprietario_rntrc varchar(8),
  ADD COLUMN IF NOT EXISTS proprietario_nome varchar(60),
  ADD COLUMN IF NOT EXISTS proprietario_inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS proprietario_uf varchar(2);
CREATE INDEX IF NOT EXISTS cte_veiculo_cte ON norva_fis.cte_veiculo (id_cte);

CREATE TABLE IF NOT EXISTS norva_fis.cte_motorista (
  id_cte_motorista numeric(10) NOT NULL CONSTRAINT pk_cte_motorista PRIMARY KEY
);
ALTER TABLE norva_fis.cte_motorista
  ADD COLUMN IF NOT EXISTS id_cte numeric(10),
  ADD COLUMN IF NOT EXISTS nome varchar(60),
  ADD COLUMN IF NOT EXISTS cpf varchar(14);
CREATE INDEX IF NOT EXISTS cte_motorista_cte ON norva_fis.cte_motorista (id_cte);

-- The answers of the document server kept on the CT-e: the processed XML and the cancellation.
ALTER TABLE norva_fis.cte
  ADD COLUMN IF NOT EXISTS arquivo_cte text,
  ADD COLUMN IF NOT EXISTS xml_cancelamento text,
  ADD COLUMN IF NOT EXISTS data_cancelamento timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(20),
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento varchar(255),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30);
ALTER TABLE norva_fis.categoria_cte
  ADD COLUMN IF NOT EXISTS documento_emitido_fora_sistema numeric(1);  -- 1 = issued elsewhere, cancelled here only

-- The receivable titles a CT-e's billing created.
CREATE TABLE IF NOT EXISTS norva_fis.cte_titulo_receber (
  id_cte_titulo_receber numeric(10) NOT NULL CONSTRAINT pk_cte_titulo_receber PRIMARY KEY
);
ALTER TABLE norva_fis.cte_titulo_receber
  ADD COLUMN IF NOT EXISTS id_cte numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric(10);
CREATE INDEX IF NOT EXISTS cte_titulo_receber_cte ON norva_fis.cte_titulo_receber (id_cte);
ALTER TABLE norva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS valor_recebido numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_cancelamento date;

-- The send's NF-e check and the load's trips reach the trip order by its CT-e.
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_cte ON norva_fis.cte_viagem_pedido (id_cte);

-- The cargo-insurance endorsement: the answer, user and moment of the endorsement and of its
-- cancellation on each insurance row; the insurers that send pending cancellations within a
-- number of days; the endorsement number on the trip orders' insurance; the MDF-e list's ids.
ALTER TABLE norva_fis.cte_seguro
  ADD COLUMN IF NOT EXISTS origem_averbacao varchar(1),
  ADD COLUMN IF NOT EXISTS xml_retorno_averbacao text,
  ADD COLUMN IF NOT EXISTS usuario_averbacao varchar(30),
  ADD COLUMN IF NOT EXISTS data_averbacao timestamp(0),
  ADD COLUMN IF NOT EXISTS xml_retorno_cancelamento text,
  ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento timestamp(0);
ALTER TABLE norva_fis.seguradora
  ADD COLUMN IF NOT EXISTS bo_enviar_averbacao_pendente numeric(1),
  ADD COLUMN IF NOT EXISTS numero_dia_envio numeric(3);
CREATE TABLE IF NOT EXISTS norva_fis.cte_viagem_pedido_seguro (
  id_cte_viagem_pedido_seguro numeric(10) NOT NULL CONSTRAINT pk_cte_viagem_pedido_seguro PRIMARY KEY
);
ALTER TABLE norva_fis.cte_viagem_pedido_seguro
  ADD COLUMN IF NOT EXISTS id_cte_viagem_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS id_seguradora numeric(10),
  ADD COLUMN IF NOT EXISTS numero_averbacao varchar(40);
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_seguro_pedido
  ON norva_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido);
CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_mdfe_seguro_averbacao;
CREATE INDEX IF NOT EXISTS cte_situacao ON norva_fis.cte (situacao);
CREATE INDEX IF NOT EXISTS mdfe_documento_chave_acesso ON norva_fis.mdfe_documento (chave_acesso);

-- A CT-e read from a third party's XML (the billing undo passes it whatever its situation).
ALTER TABLE norva_fis.cte ADD COLUMN IF NOT EXISTS cte_importado_terceiro numeric(1);

-- The trip's issuer and vehicles, its drivers (the lowest id is the trip's driver), the fuel
-- orders' manager, full-tank mark and cancelling user, and the fuel an equipment burns.
ALTER TABLE norva_fis.cte_viagem
  ADD COLUMN IF NOT EXISTS id_emitente numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_veiculo numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_veiculo2 numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_veiculo3 numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_veiculo4 numeric(10);
CREATE TABLE IF NOT EXISTS norva_fis.cte_viagem_motorista (
  id_cte_viagem_motorista numeric(10) NOT NULL CONSTRAINT pk_cte_viagem_motorista PRIMARY KEY
);
ALTER TABLE norva_fis.cte_viagem_motorista
  ADD COLUMN IF NOT EXISTS id_cte_viagem numeric(10),
  ADD COLUMN IF NOT EXISTS nome varchar(60),
  ADD COLUMN IF NOT EXISTS cpf varchar(11);
CREATE INDEX IF NOT EXISTS cte_viagem_motorista_viagem ON norva_fis.cte_viagem_motorista (id_cte_viagem);
ALTER TABLE norva_fis.cte_viagem_abastecimento
  ADD COLUMN IF NOT EXISTS id_entidade_gerente numeric(10),
  ADD COLUMN IF NOT EXISTS completar_tanque numeric(1),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30);
CREATE INDEX IF NOT EXISTS cte_viagem_abastecimento_viagem ON norva_fis.cte_viagem_abastecimento (id_cte_viagem);
ALTER TABLE norva_fro.equipamento ADD COLUMN IF NOT EXISTS codigo_material numeric(10);

-- Freight letters of subcontracted CT-e: the letter's amounts, the trip order's CIOT and
-- deductions, the subcontractor and its advance on the CT-e, each counted print, the users who
-- may print counted second copies, the carriers' header switch and the goods-receipt note a
-- letter made.
ALTER TABLE norva_fis.cte_carta_frete
  ADD COLUMN IF NOT EXISTS total_subcontratacao numeric(15,2),
  ADD COLUMN IF NOT EXISTS quantidade_entregue numeric(15,4),
  ADD COLUMN IF NOT EXISTS percentual_tolerancia numeric(7,2),
  ADD COLUMN IF NOT EXISTS tipo_tolerancia varchar(1),
  ADD COLUMN IF NOT EXISTS outros_descontos numeric(15,2);
CREATE INDEX IF NOT EXISTS cte_carta_frete_cte ON norva_fis.cte_carta_frete (id_cte);
ALTER TABLE norva_fis.cte_viagem_pedido
  ADD COLUMN IF NOT EXISTS id_categoria_cte numeric(10),
  ADD COLUMN IF NOT EXISTS registro_ciot varchar(12),
  ADD COLUMN IF NOT EXISTS carta_frete_seguro_valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS carta_frete_pedagio_valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_inss_subcontratado numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_sest_senat_subcontratado numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_irrf_subcontratado numeric(15,2);
ALTER TABLE norva_fis.cte
  ADD COLUMN IF NOT EXISTS subcontratado_id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS subcontratado_adiantamento numeric(15,2);
CREATE SEQUENCE IF NOT EXISTS norva_fis.sq_cte_carta_frete_emissao;
CREATE TABLE IF NOT EXISTS norva_fis.cte_carta_frete_emissao (
  id_cte_carta_frete_emissao numeric(10) NOT NULL CONSTRAINT pk_cte_carta_frete_emissao PRIMARY KEY
);
ALTER TABLE norva_fis.cte_carta_frete_emissao
  ADD COLUMN IF NOT EXISTS id_cte_carta_frete numeric(10),
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS data timestamp(0);
CREATE INDEX IF NOT EXISTS cte_carta_frete_emissao_carta ON norva_fis.cte_carta_frete_emissao (id_cte_carta_frete);
CREATE TABLE IF NOT EXISTS norva_fis.parametros_usuario_2via (
  usuario varchar(30) NOT NULL CONSTRAINT pk_parametros_usuario_2via PRIMARY KEY
);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS retirar_cabecalho_carta_frete numeric(1);
ALTER TABLE norva_mat.nota_entrada ADD COLUMN IF NOT EXISTS sequencial_carta_frete numeric(10);
CREATE INDEX IF NOT EXISTS nota_entrada_carta_frete ON norva_mat.nota_entrada (sequencial_carta_frete);
-- The trip papers leave out a CT-e another one replaces.
CREATE INDEX IF NOT EXISTS cte_substituido ON norva_fis.cte (id_cte_substituido);
