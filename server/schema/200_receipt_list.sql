-- The goods-receipt list of the unified screens: the note header with every column its
-- screens and imports write, the registers its list joins, the supplier XML intake with its
-- manifestation history, and the settings it reads. Shared tables are created with their key
-- only and grow column by column, so the areas land in any order.

-- Settings and company ----------------------------------------------------------------------
ALTER TABLE norva.config_norva
  ADD COLUMN IF NOT EXISTS imprime_nota_entrada varchar(100),   -- print export of the note; empty = none
  ADD COLUMN IF NOT EXISTS calculo_faturamento varchar(20);     -- invoicing method, e.g. METODO_M

CREATE TABLE IF NOT EXISTS norva_fis.pais (
  id_pais numeric(10) NOT NULL CONSTRAINT pk_pais PRIMARY KEY
);
ALTER TABLE norva_fis.pais
  ADD COLUMN IF NOT EXISTS codigo_pais numeric(5),              -- 1058 Brazil, 5860 Paraguay
  ADD COLUMN IF NOT EXISTS nome varchar(60);

ALTER TABLE norva_fis.empresa
  ADD COLUMN IF NOT EXISTS id_pais numeric(10),
  ADD COLUMN IF NOT EXISTS deduz_icms_pis numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins numeric(1);

-- Which companies a login may use; a login without rows may use every company.
CREATE TABLE IF NOT EXISTS norva.usuario_empresa (
  username       varchar(30) NOT NULL,
  codigo_empresa numeric(4) NOT NULL,
  CONSTRAINT pk_usuario_empresa PRIMARY KEY (username, codigo_empresa)
);

CREATE TABLE IF NOT EXISTS norva_mat.estado (
  uf varchar(2) NOT NULL CONSTRAINT pk_estado PRIMARY KEY
);
ALTER TABLE norva_mat.estado
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS fuso_horario varchar(6);             -- "-03:00"

CREATE TABLE IF NOT EXISTS norva_fin.indice (
  codigo_indice numeric(5) NOT NULL CONSTRAINT pk_indice PRIMARY KEY
);
ALTER TABLE norva_fin.indice ADD COLUMN IF NOT EXISTS descricao varchar(60);

CREATE TABLE IF NOT EXISTS norva_fis.modelo_documento_efd (
  id_modelo_documento_efd numeric(10) NOT NULL CONSTRAINT pk_modelo_documento_efd PRIMARY KEY
);
ALTER TABLE norva_fis.modelo_documento_efd
  ADD COLUMN IF NOT EXISTS codigo varchar(2),                   -- "55" NF-e, "57" CT-e ...
  ADD COLUMN IF NOT EXISTS descricao varchar(100);

-- Parties -----------------------------------------------------------------------------------
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_fornecedor;
CREATE TABLE IF NOT EXISTS norva_mat.fornecedor (
  codigo_fornecedor numeric(10) NOT NULL CONSTRAINT pk_fornecedor PRIMARY KEY
);
ALTER TABLE norva_mat.fornecedor
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS cgc varchar(14),                      -- digits only
  ADD COLUMN IF NOT EXISTS cgc_matriz varchar(14),               -- digits only
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS forma_calculo_difal varchar(1),
  ADD COLUMN IF NOT EXISTS liminar_excluir_icms_base_pis numeric(1),
  ADD COLUMN IF NOT EXISTS natureza_estabelecimento numeric(1);
CREATE INDEX IF NOT EXISTS fornecedor_cgc ON norva_mat.fornecedor (cgc);

ALTER TABLE norva_ven.entidade ADD COLUMN IF NOT EXISTS id_pais numeric(10);

CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_cliente;
CREATE TABLE IF NOT EXISTS norva_fin.cliente (
  codigo_cliente numeric(10) NOT NULL CONSTRAINT pk_cliente PRIMARY KEY
);
ALTER TABLE norva_fin.cliente
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS nome_fantazia varchar(60),
  ADD COLUMN IF NOT EXISTS cgc varchar(14),                      -- digits only
  ADD COLUMN IF NOT EXISTS cgc_matriz varchar(14),
  ADD COLUMN IF NOT EXISTS uf varchar(2);

CREATE TABLE IF NOT EXISTS norva_ven.transportadora (
  sequencial_transportadora numeric(10) NOT NULL CONSTRAINT pk_transportadora PRIMARY KEY
);
ALTER TABLE norva_ven.transportadora
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS cgc varchar(14);

-- Receiving categories and who may use them --------------------------------------------------
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_categoria_nota_entrada;
CREATE TABLE IF NOT EXISTS norva_mat.categoria_nota_entrada (
  sequencial_categoria_entrada numeric(10) NOT NULL CONSTRAINT pk_categoria_nota_entrada PRIMARY KEY
);
ALTER TABLE norva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS ativa numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_permissao_usuario numeric(1),  -- 1 = only the users listed
  ADD COLUMN IF NOT EXISTS obrigatorio_titulo_pagar numeric(1),
  ADD COLUMN IF NOT EXISTS livro_fiscal numeric(1),
  ADD COLUMN IF NOT EXISTS contabilizar numeric(1),
  ADD COLUMN IF NOT EXISTS realizar_apontamento_ret_rem numeric(1),
  ADD COLUMN IF NOT EXISTS devolucao numeric(1),                  -- 1 = customer return
  ADD COLUMN IF NOT EXISTS frete numeric(1),                      -- 1 = freight (CT-e)
  ADD COLUMN IF NOT EXISTS imprime_nota_devolucao numeric(1),     -- 1 = the firm prints the note
  ADD COLUMN IF NOT EXISTS registro_88_grf numeric(1),
  ADD COLUMN IF NOT EXISTS credito_ciap numeric(1),
  ADD COLUMN IF NOT EXISTS importacao numeric(1),
  ADD COLUMN IF NOT EXISTS exige_ordem_compra_animais numeric(1),
  ADD COLUMN IF NOT EXISTS exige_os_mnt_aplicacao_direta numeric(1),
  ADD COLUMN IF NOT EXISTS nota_complemento numeric(1),
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(10);

CREATE TABLE IF NOT EXISTS norva_mat.categoria_entrada_usuario (
  sequencial_categoria_entrada numeric(10) NOT NULL,
  username                     varchar(30) NOT NULL,
  CONSTRAINT pk_categoria_entrada_usuario PRIMARY KEY (sequencial_categoria_entrada, username)
);

-- The note header ---------------------------------------------------------------------------
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_nota_entrada;
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_senha_nota;
ALTER TABLE norva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS suframa varchar(9),                    -- the buyer's SUFRAMA registration
  ADD COLUMN IF NOT EXISTS data_validade_suframa date,
  ADD COLUMN IF NOT EXISTS orgao_publico numeric(1),              -- 1 = a sale to a public body
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS especie varchar(5),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS data_entrada timestamp(0),
  ADD COLUMN IF NOT EXISTS data_livro timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_baixa_divergencia varchar(30),
  ADD COLUMN IF NOT EXISTS data_baixa_divergencia timestamp(0),     -- set = divergences closed
  ADD COLUMN IF NOT EXISTS justificativa_baixa_divergen varchar(500),
  ADD COLUMN IF NOT EXISTS despesas_acessorias numeric(15,2),
  ADD COLUMN IF NOT EXISTS descontos numeric(15,2),
  ADD COLUMN IF NOT EXISTS total_produtos numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS substituicao_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_servico numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS senha numeric(10),                        -- ticket number
  ADD COLUMN IF NOT EXISTS nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS origem varchar(1),                        -- M, D, R, A
  ADD COLUMN IF NOT EXISTS observacoes varchar(2000),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),                      -- A, D, V, F, C, R
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho varchar(30),
  ADD COLUMN IF NOT EXISTS documento varchar(20),
  ADD COLUMN IF NOT EXISTS conferida varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10),
  ADD COLUMN IF NOT EXISTS numero_complemento numeric(10),
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(10),
  ADD COLUMN IF NOT EXISTS uf_destino varchar(2),
  ADD COLUMN IF NOT EXISTS nota_complemento numeric(10),
  ADD COLUMN IF NOT EXISTS serie_complemento varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_funcionario numeric(10),
  ADD COLUMN IF NOT EXISTS chave_acesso_nfe varchar(44),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric(10),
  ADD COLUMN IF NOT EXISTS placa_veiculo varchar(8),
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2),
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_frete varchar(1),
  ADD COLUMN IF NOT EXISTS id_recepcao_produto numeric(10),
  ADD COLUMN IF NOT EXISTS id_modalidade_transporte numeric(10),
  ADD COLUMN IF NOT EXISTS id_conta_corrente_agente numeric(10),
  ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,3),
  ADD COLUMN IF NOT EXISTS id_ordem_compra_animal numeric(10),
  ADD COLUMN IF NOT EXISTS valor_imposto_importacao numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(10),
  ADD COLUMN IF NOT EXISTS especie_volumes varchar(60),
  ADD COLUMN IF NOT EXISTS quantidade_volumes numeric(15,3),
  ADD COLUMN IF NOT EXISTS id_controle_timbrado numeric(10),
  ADD COLUMN IF NOT EXISTS data_validade timestamp(0),
  ADD COLUMN IF NOT EXISTS forma_pagamento varchar(1),
  ADD COLUMN IF NOT EXISTS importada numeric(1),                     -- 1 = written by an XML import
  ADD COLUMN IF NOT EXISTS tipo_documentos_relacionados varchar(3),
  ADD COLUMN IF NOT EXISTS rateio_manual numeric(1),
  ADD COLUMN IF NOT EXISTS id_contrato numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS vencimento_parcela timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_tipo_ligacao varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_grupo_tensao varchar(2),
  ADD COLUMN IF NOT EXISTS id_conta_corrente_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS origem_frete numeric(10),
  ADD COLUMN IF NOT EXISTS destino_frete numeric(10),
  ADD COLUMN IF NOT EXISTS regra_financeira_devolucao numeric(1),
  ADD COLUMN IF NOT EXISTS voucher numeric(1),
  ADD COLUMN IF NOT EXISTS voucher_utilizado numeric(1),
  ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric(10),               -- the note's own NF-e
  ADD COLUMN IF NOT EXISTS arquivo_xml text,                         -- the supplier's XML
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS base_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS isentos_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS outras_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi numeric(9,4),
  ADD COLUMN IF NOT EXISTS isentos_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS outras_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_transferido numeric(15,2),
  ADD COLUMN IF NOT EXISTS complemento numeric(15,2),
  ADD COLUMN IF NOT EXISTS impressao_base_icms numeric(1),
  ADD COLUMN IF NOT EXISTS necessita_ajuste_manual numeric(1),
  ADD COLUMN IF NOT EXISTS acerto_pessoa_juridica numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric(10);
CREATE INDEX IF NOT EXISTS nota_entrada_empresa_entrada ON norva_mat.nota_entrada (codigo_empresa, data_entrada);
CREATE INDEX IF NOT EXISTS nota_entrada_chave_acesso ON norva_mat.nota_entrada (chave_acesso_nfe);

CREATE TABLE IF NOT EXISTS norva_mat.nota_entrada_parametros (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_nota_entrada_parametros PRIMARY KEY
);
ALTER TABLE norva_mat.nota_entrada_parametros
  ADD COLUMN IF NOT EXISTS mascara_numero_documento varchar(30),
  ADD COLUMN IF NOT EXISTS permite_varias_ordens_compra numeric(1),
  ADD COLUMN IF NOT EXISTS consulta_chave_acesso_sefaz numeric(1);

CREATE TABLE IF NOT EXISTS norva_mat.entrada_transferencia (
  id_entrada_transferencia numeric(10) NOT NULL CONSTRAINT pk_entrada_transferencia PRIMARY KEY
);
ALTER TABLE norva_mat.entrada_transferencia ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);

CREATE TABLE IF NOT EXISTS norva_ven.devolucao_cliente (
  id_devolucao_cliente numeric(10) NOT NULL CONSTRAINT pk_devolucao_cliente PRIMARY KEY
);
ALTER TABLE norva_ven.devolucao_cliente ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);

CREATE TABLE IF NOT EXISTS norva_ven.parametros (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametros_vendas PRIMARY KEY
);
ALTER TABLE norva_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_nfe numeric(1),
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe numeric(1),   -- 1 production, 2 homologation
  ADD COLUMN IF NOT EXISTS fluxo_entrada varchar(2);

-- Electronic documents ----------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_nfe.nota_fiscal (
  id_nota_fiscal numeric(10) NOT NULL CONSTRAINT pk_nota_fiscal PRIMARY KEY
);
ALTER TABLE norva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),                      -- the tax authority's situation
  ADD COLUMN IF NOT EXISTS emitente numeric(1),                      -- 0 = a third party issued it
  ADD COLUMN IF NOT EXISTS forma_emissao numeric(1),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);

-- The document server of each company; the password is a setting and leaves only in the
-- request's authentication header.
CREATE TABLE IF NOT EXISTS norva_nfe.parametros (
  codigo_empresa numeric(4) NOT NULL CONSTRAINT pk_parametros_nfe PRIMARY KEY
);
ALTER TABLE norva_nfe.parametros
  ADD COLUMN IF NOT EXISTS xml_usuario varchar(100),
  ADD COLUMN IF NOT EXISTS xml_senha varchar(100),
  ADD COLUMN IF NOT EXISTS xml_host varchar(200),
  ADD COLUMN IF NOT EXISTS xml_porta numeric(5),
  ADD COLUMN IF NOT EXISTS xml_grupo varchar(60),
  ADD COLUMN IF NOT EXISTS edoc_serie_scan varchar(3),
  ADD COLUMN IF NOT EXISTS edoc_motivos_contingencia varchar(500),
  ADD COLUMN IF NOT EXISTS edoc_delimitador varchar(1),
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe numeric(1);

-- Supplier documents addressed to the firm, as the document server delivered them: a summary
-- row per access key, with the XML once it is downloaded.
CREATE TABLE IF NOT EXISTS norva_fis.mde_xmlnfe (
  chave varchar(44) NOT NULL CONSTRAINT pk_mde_xmlnfe PRIMARY KEY
);
ALTER TABLE norva_fis.mde_xmlnfe
  ADD COLUMN IF NOT EXISTS arquivo_zip_nome varchar(200),
  ADD COLUMN IF NOT EXISTS arquivo_xml text,                         -- empty = only the summary
  ADD COLUMN IF NOT EXISTS cnpj_destinatario varchar(14),            -- digits only
  ADD COLUMN IF NOT EXISTS cnpj_emitente varchar(14),
  ADD COLUMN IF NOT EXISTS nome_emitente varchar(100),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_sefaz varchar(1);                -- 1 authorised, 2 denied, 3 cancelled
CREATE INDEX IF NOT EXISTS mde_xmlnfe_destinatario ON norva_fis.mde_xmlnfe (cnpj_destinatario, data_emissao);

CREATE SEQUENCE IF NOT EXISTS norva_nfe.sq_historico_manifesto;
CREATE TABLE IF NOT EXISTS norva_nfe.historico_manifesto (
  id_historico_manifesto numeric(10) NOT NULL CONSTRAINT pk_historico_manifesto PRIMARY KEY
);
ALTER TABLE norva_nfe.historico_manifesto
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44),
  ADD COLUMN IF NOT EXISTS evento varchar(2),                        -- 1-4, CO, CC, DO, OR, X
  ADD COLUMN IF NOT EXISTS data_evento timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS justificativa varchar(1000),
  ADD COLUMN IF NOT EXISTS webservice_retorno varchar(4000);
CREATE INDEX IF NOT EXISTS historico_manifesto_chave ON norva_nfe.historico_manifesto (chave_acesso);

-- Purchase orders delivered by a note: a note with deliveries is not deleted.
CREATE TABLE IF NOT EXISTS norva_mat.ordem_compra_entregue (
  sequencial_nota_entrada numeric(10) NOT NULL,
  numero_ordem_compra     numeric(10) NOT NULL,
  ano_ordem_compra        numeric(4) NOT NULL,
  CONSTRAINT pk_ordem_compra_entregue PRIMARY KEY (sequencial_nota_entrada, numero_ordem_compra, ano_ordem_compra)
);
