-- The NF-e the document manager composes, sends and resolves: the note row's header, parties,
-- totals and transport, its items, the technical notes' start dates and the batch numbers.

ALTER TABLE norva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS modelo_documento varchar(2),
  ADD COLUMN IF NOT EXISTS natureza_operacao varchar(60),
  ADD COLUMN IF NOT EXISTS finalidade_emissao numeric(1),          -- 1 normal, 2 complement, 3 adjustment, 4 return
  ADD COLUMN IF NOT EXISTS data_saida_entrada timestamp(0),
  ADD COLUMN IF NOT EXISTS categoria numeric(10),                   -- sales-order category; entry category of an entry note
  ADD COLUMN IF NOT EXISTS utiliza_intermediador numeric(1),
  ADD COLUMN IF NOT EXISTS id_entidade_dest numeric(10),
  ADD COLUMN IF NOT EXISTS nome_dest varchar(100),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_dest varchar(20),               -- digits; the foreign id for "EX"
  ADD COLUMN IF NOT EXISTS logradouro_dest varchar(100),
  ADD COLUMN IF NOT EXISTS numero_dest varchar(10),
  ADD COLUMN IF NOT EXISTS bairro_dest varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_municipio_dest varchar(7),
  ADD COLUMN IF NOT EXISTS municipio_dest varchar(60),
  ADD COLUMN IF NOT EXISTS uf_dest varchar(2),
  ADD COLUMN IF NOT EXISTS cep_dest varchar(8),
  ADD COLUMN IF NOT EXISTS codigo_pais_dest varchar(4),
  ADD COLUMN IF NOT EXISTS pais_dest varchar(60),
  ADD COLUMN IF NOT EXISTS telefone_dest varchar(14),
  ADD COLUMN IF NOT EXISTS inscricao_estadual_dest varchar(20),
  ADD COLUMN IF NOT EXISTS identificacao_ie_destinatario numeric(1),  -- 1 contributor, 2 exempt, 9 none
  ADD COLUMN IF NOT EXISTS suframa_dest varchar(9),
  ADD COLUMN IF NOT EXISTS base_calculo_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_desoneracao_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_fcp numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_fcpst numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_fcpstret numeric(15,2),
  ADD COLUMN IF NOT EXISTS total_produtos numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_seguro numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_desconto numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_imposto_importacao numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_pis numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_cofins numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_acessorias numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total_impostos numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_inter_uf_destino numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_inter_uf_rem numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_combate_pobreza numeric(15,2),
  ADD COLUMN IF NOT EXISTS modalidade_frete numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10),
  ADD COLUMN IF NOT EXISTS placa varchar(8),
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2),
  ADD COLUMN IF NOT EXISTS rntc varchar(20),
  ADD COLUMN IF NOT EXISTS quantidade_volumes numeric(10),
  ADD COLUMN IF NOT EXISTS especie_volumes varchar(60),
  ADD COLUMN IF NOT EXISTS marca varchar(60),
  ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,3),
  ADD COLUMN IF NOT EXISTS numero_lacre varchar(60),
  ADD COLUMN IF NOT EXISTS informacoes_complementares text,
  ADD COLUMN IF NOT EXISTS transp_valor_servico_retencao numeric(15,2),
  ADD COLUMN IF NOT EXISTS transp_base_icms_retencao numeric(15,2),
  ADD COLUMN IF NOT EXISTS transp_aliquota_icms_retencao numeric(7,4),
  ADD COLUMN IF NOT EXISTS transp_valor_icms_retencao numeric(15,2),
  ADD COLUMN IF NOT EXISTS transp_cfop_retencao varchar(4),
  ADD COLUMN IF NOT EXISTS forma_pgto_sefaz varchar(2),
  ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz varchar(60),
  ADD COLUMN IF NOT EXISTS data_contingencia timestamp(0),
  ADD COLUMN IF NOT EXISTS justificativa_contingencia varchar(256),
  ADD COLUMN IF NOT EXISTS dv_chave_acesso numeric(1),
  ADD COLUMN IF NOT EXISTS senha_chave_acesso numeric(8);

-- The company's layout version, program version and technical responsible.
ALTER TABLE norva_nfe.parametros
  ADD COLUMN IF NOT EXISTS versao_xml varchar(10),
  ADD COLUMN IF NOT EXISTS versao_procedimento varchar(20),
  ADD COLUMN IF NOT EXISTS reponsavel_tecnico_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS reponsavel_tecnico_contato varchar(60),
  ADD COLUMN IF NOT EXISTS reponsavel_tecnico_email varchar(60),
  ADD COLUMN IF NOT EXISTS reponsavel_tecnico_fone varchar(14);

ALTER TABLE norva_fis.empresa
  ADD COLUMN IF NOT EXISTS regime_tributario numeric(1),            -- 1 simplified, 3 normal
  ADD COLUMN IF NOT EXISTS codigo_municipio varchar(7),
  ADD COLUMN IF NOT EXISTS codigo_orgao_uf varchar(2),
  ADD COLUMN IF NOT EXISTS inscricao_estadual_st varchar(20);

ALTER TABLE norva_fin.cliente ADD COLUMN IF NOT EXISTS email varchar(200);
ALTER TABLE norva_ven.transportadora ADD COLUMN IF NOT EXISTS cpf_cnpj varchar(18);
ALTER TABLE norva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS tipo_movimentacao_cancelamento numeric(5);

-- One item of an NF-e as it is sent.
CREATE TABLE IF NOT EXISTS norva_nfe.item_nota (
  id_item_nota numeric(10) NOT NULL CONSTRAINT pk_item_nota PRIMARY KEY
);
ALTER TABLE norva_nfe.item_nota
  ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS numero_item numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_produto varchar(20),
  ADD COLUMN IF NOT EXISTS descricao varchar(120),
  ADD COLUMN IF NOT EXISTS ncm varchar(8),
  ADD COLUMN IF NOT EXISTS codigo_cest varchar(7),
  ADD COLUMN IF NOT EXISTS cfop varchar(4),
  ADD COLUMN IF NOT EXISTS ean varchar(14),
  ADD COLUMN IF NOT EXISTS unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(21,10),
  ADD COLUMN IF NOT EXISTS total_item numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_seguro numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_desconto numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_acessorias numeric(15,2),
  ADD COLUMN IF NOT EXISTS informacoes_adicionais varchar(500),
  ADD COLUMN IF NOT EXISTS origem numeric(1),
  ADD COLUMN IF NOT EXISTS cst_icms varchar(3),                    -- origin digit + CST, or a CSOSN
  ADD COLUMN IF NOT EXISTS modalidade_icms numeric(1),
  ADD COLUMN IF NOT EXISTS base_calculo_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_reducao numeric(7,4),
  ADD COLUMN IF NOT EXISTS perc_fcp numeric(7,4),
  ADD COLUMN IF NOT EXISTS base_fcp numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_fcp numeric(15,2),
  ADD COLUMN IF NOT EXISTS modalidade_icms_st numeric(1),
  ADD COLUMN IF NOT EXISTS margem_lucro numeric(7,4),
  ADD COLUMN IF NOT EXISTS base_calculo_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st_retido numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_st_retido numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_enquadramento varchar(3),
  ADD COLUMN IF NOT EXISTS cst_ipi varchar(2),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS cst_pis varchar(2),
  ADD COLUMN IF NOT EXISTS base_calculo_pis numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_pis numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_pis numeric(15,2),
  ADD COLUMN IF NOT EXISTS cst_cofins varchar(2),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_cofins numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_cofins numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total_impostos numeric(15,2),
  ADD COLUMN IF NOT EXISTS pedido_cliente varchar(30),
  ADD COLUMN IF NOT EXISTS pedido_cliente_item numeric(6);
CREATE INDEX IF NOT EXISTS item_nota_nota ON norva_nfe.item_nota (id_nota_fiscal, numero_item);

-- The numbers of the send batches.
CREATE SEQUENCE IF NOT EXISTS norva_nfe.sq_numero_lote;

-- From which day a technical note of the tax authority is in force: per code, version, model,
-- environment ("P", "H") and company (NULL = every company). No row: not in force.
CREATE TABLE IF NOT EXISTS norva_pdv.nota_tecnica_vigencia (
  codigo varchar(10) NOT NULL,
  versao varchar(10) NOT NULL,
  modelo varchar(2) NOT NULL,
  ambiente varchar(1) NOT NULL,
  codigo_empresa numeric(4),
  data_vigencia date NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS nota_tecnica_vigencia_chave
  ON norva_pdv.nota_tecnica_vigencia (codigo, versao, modelo, ambiente, coalesce(codigo_empresa, -1));

-- A load's trailers.
ALTER TABLE norva_ven.romaneio
  ADD COLUMN IF NOT EXISTS placa_carreta varchar(8),
  ADD COLUMN IF NOT EXISTS placa_carreta2 varchar(8);

-- The intermediary of a sales-order category (the marketplace that sold the goods).
ALTER TABLE norva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS cnpj_intermediador varchar(18),
  ADD COLUMN IF NOT EXISTS identificacao_perfil varchar(60);

-- The cancellation of an NF-e: the clerk's justification, reason and reprint choice as the
-- note package records them, the moment it recorded them, and the tax authority's XML.
ALTER TABLE norva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento varchar(255),
  ADD COLUMN IF NOT EXISTS motivo_cancelamento varchar(255),
  ADD COLUMN IF NOT EXISTS reimprime_cancelamento numeric(1),
  ADD COLUMN IF NOT EXISTS id_recepcao_produto_cancelamento numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_pedido_destino_cancelamento numeric(10),
  ADD COLUMN IF NOT EXISTS data_registro_cancelamento timestamp(0),
  ADD COLUMN IF NOT EXISTS xml_cancelamento text;

-- The documents an MDF-e carries (an NF-e or a CT-e each row).
CREATE TABLE IF NOT EXISTS norva_fis.mdfe_documento (
  id_mdfe_documento numeric(10) NOT NULL CONSTRAINT pk_mdfe_documento PRIMARY KEY
);
ALTER TABLE norva_fis.mdfe_documento
  ADD COLUMN IF NOT EXISTS id_mdfe numeric(10),
  ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS id_cte numeric(10);
CREATE INDEX IF NOT EXISTS mdfe_documento_nota ON norva_fis.mdfe_documento (id_nota_fiscal);

-- The observations the manager's observations dialog edits, per kind of document.
ALTER TABLE norva_mat.nota_saida ADD COLUMN IF NOT EXISTS observacoes_corpo varchar(4000);
ALTER TABLE norva_fis.cte ADD COLUMN IF NOT EXISTS observacoes_gerais varchar(4000);
ALTER TABLE norva_fis.mdfe ADD COLUMN IF NOT EXISTS informacao_complementar varchar(4000);

-- The parties the note's XML may be read by, the order's branch observation and the note's
-- place of shipment abroad.
CREATE TABLE IF NOT EXISTS norva_nfe.nota_fiscal_autoriza_xml (
  id_nota_fiscal_autoriza_xml numeric(10) NOT NULL CONSTRAINT pk_nota_fiscal_autoriza_xml PRIMARY KEY
);
ALTER TABLE norva_nfe.nota_fiscal_autoriza_xml
  ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
CREATE INDEX IF NOT EXISTS nota_fiscal_autoriza_xml_nota ON norva_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal);
ALTER TABLE norva_ven.pedido ADD COLUMN IF NOT EXISTS obs_cont varchar(60);
ALTER TABLE norva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS uf_embarque varchar(2),
  ADD COLUMN IF NOT EXISTS local_embarque varchar(60);

-- The import declaration of an entry note's item and the additions of its goods-receipt item.
ALTER TABLE norva_nfe.item_nota
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS numero_di varchar(15),
  ADD COLUMN IF NOT EXISTS data_di date,
  ADD COLUMN IF NOT EXISTS data_desembaraco date,
  ADD COLUMN IF NOT EXISTS local_desembaraco varchar(60),
  ADD COLUMN IF NOT EXISTS uf_desembaraco varchar(2),
  ADD COLUMN IF NOT EXISTS via_transporte numeric(2),              -- 1 maritime, 4 air, 7 road
  ADD COLUMN IF NOT EXISTS despesas_aduaneiras numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_intermedio numeric(1),             -- 1 own account, 2 by order, 3 on order
  ADD COLUMN IF NOT EXISTS import_tipo_intermediador numeric(1),
  ADD COLUMN IF NOT EXISTS uf_terceiro varchar(2),
  ADD COLUMN IF NOT EXISTS id_entidade_exportador numeric(10);
ALTER TABLE norva_mat.item_entrada_adicao ADD COLUMN IF NOT EXISTS numero_acdraw varchar(20);

-- An item's fuel data (ANP) and its share of the ICMS due to the destination state.
ALTER TABLE norva_nfe.item_nota
  ADD COLUMN IF NOT EXISTS codigo_produto_anp numeric(9),
  ADD COLUMN IF NOT EXISTS descricao_produto_anp varchar(95),
  ADD COLUMN IF NOT EXISTS indice_mistura numeric(7,4),
  ADD COLUMN IF NOT EXISTS uf_consumo varchar(2),
  ADD COLUMN IF NOT EXISTS numero_recopi varchar(20),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_uf_destino numeric(15,2),
  ADD COLUMN IF NOT EXISTS percentual_combate_pobreza numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_icms_interna_uf_destino numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_icms_inter numeric(7,4),
  ADD COLUMN IF NOT EXISTS percentual_icms_inter_part numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_combate_pobreza numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_inter_uf_destino numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_inter_uf_rem numeric(15,2);

-- Card payments of an NF-e: the collection kind's payment code for the tax authority and its
-- card acquirer (by the kind's integration).
ALTER TABLE norva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS tipo_integracao_api numeric(1),
  ADD COLUMN IF NOT EXISTS forma_pgto_sefaz varchar(2),
  ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz varchar(60);
CREATE TABLE IF NOT EXISTS norva_fin.credenciadora_cartao (
  id_credenciadora_cartao numeric(10) NOT NULL CONSTRAINT pk_credenciadora_cartao PRIMARY KEY
);
ALTER TABLE norva_fin.credenciadora_cartao
  ADD COLUMN IF NOT EXISTS tipo_integracao_api numeric(1),
  ADD COLUMN IF NOT EXISTS nome varchar(60),
  ADD COLUMN IF NOT EXISTS cnpj varchar(18);
