-- Outside integrations: the API configuration's credentials and token, the resources' last
-- call, the call log, and the tables the reclassification webhook reads.

-- APIs and resources (060) --------------------------------------------------------------------
ALTER TABLE norva_mat.integracao_api
  ADD COLUMN IF NOT EXISTS usuario varchar(100),
  ADD COLUMN IF NOT EXISTS senha varchar(100),          -- sent only to the API, never logged
  ADD COLUMN IF NOT EXISTS token text,                  -- current bearer token
  ADD COLUMN IF NOT EXISTS validade_token timestamp(0);
ALTER TABLE norva_mat.integracao_recurso
  ADD COLUMN IF NOT EXISTS frequencia numeric(10),
  ADD COLUMN IF NOT EXISTS id_job numeric(10),
  ADD COLUMN IF NOT EXISTS resolve_automatico numeric(1),
  ADD COLUMN IF NOT EXISTS ponteiro_integracao varchar(19),  -- dd/mm/yyyy hh:nn:ss of the latest logged call
  ADD COLUMN IF NOT EXISTS ultima_mensagem varchar(100);

-- The call log: one row per call of an outside API.
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_integracao_log;
CREATE TABLE IF NOT EXISTS norva_mat.integracao_log (
  id_integracao_log numeric(10) NOT NULL CONSTRAINT pk_integracao_log PRIMARY KEY
);
ALTER TABLE norva_mat.integracao_log
  ADD COLUMN IF NOT EXISTS id_integracao_recurso numeric(10),
  ADD COLUMN IF NOT EXISTS timestamp_log timestamp(0),
  ADD COLUMN IF NOT EXISTS identificador varchar(200),
  ADD COLUMN IF NOT EXISTS chave varchar(100),
  ADD COLUMN IF NOT EXISTS situacao varchar(100),
  ADD COLUMN IF NOT EXISTS json_envio text,
  ADD COLUMN IF NOT EXISTS json_retorno text,
  ADD COLUMN IF NOT EXISTS mensagem_retorno text,
  ADD COLUMN IF NOT EXISTS resolve_integracao numeric(1),     -- 1 = pending
  ADD COLUMN IF NOT EXISTS id_resolve_integracao numeric(10); -- the call that superseded it
-- The supersede step looks for the pending rows of one resource, identifier and key.
CREATE INDEX IF NOT EXISTS integracao_log_pendente
  ON norva_mat.integracao_log (id_integracao_recurso, chave, resolve_integracao);

ALTER TABLE norva_fis.empresa ADD COLUMN IF NOT EXISTS sif varchar(20);

-- Reclassification sources ---------------------------------------------------------------------
ALTER TABLE norva_mat.material ADD COLUMN IF NOT EXISTS id_tipo_item_efd numeric(10);
ALTER TABLE norva_ven.produto
  ADD COLUMN IF NOT EXISTS romaneio_composicao numeric(1),
  ADD COLUMN IF NOT EXISTS apuracao_quantidade_expedida numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10);
ALTER TABLE norva_ven.composicao
  ADD COLUMN IF NOT EXISTS sequencial_produto_item numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10);
CREATE INDEX IF NOT EXISTS composicao_produto ON norva_ven.composicao (sequencial_produto);
CREATE INDEX IF NOT EXISTS composicao_produto_item ON norva_ven.composicao (sequencial_produto_item);
ALTER TABLE norva_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS numero_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
ALTER TABLE norva_ven.item_recepcao_produto
  ADD COLUMN IF NOT EXISTS id_recepcao_produto numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS almoxarifado_recepcao numeric(10),
  ADD COLUMN IF NOT EXISTS peso numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);
CREATE INDEX IF NOT EXISTS item_recepcao_produto_recepcao ON norva_ven.item_recepcao_produto (id_recepcao_produto);
CREATE INDEX IF NOT EXISTS recepcao_produto_nota
  ON norva_ven.recepcao_produto (numero_nota_entrada, id_entidade);

-- Production tables and orders, input lots.
CREATE TABLE IF NOT EXISTS norva_pcp.tabela_pcp (
  id_tabela_pcp numeric(10) NOT NULL CONSTRAINT pk_tabela_pcp PRIMARY KEY
);
ALTER TABLE norva_pcp.tabela_pcp
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS operacao varchar(1),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);
CREATE TABLE IF NOT EXISTS norva_pcp.item_tabela_pcp (
  id_item_tabela_pcp numeric(10) NOT NULL CONSTRAINT pk_item_tabela_pcp PRIMARY KEY
);
ALTER TABLE norva_pcp.item_tabela_pcp
  ADD COLUMN IF NOT EXISTS id_tabela_pcp numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10);
CREATE INDEX IF NOT EXISTS item_tabela_pcp_tabela ON norva_pcp.item_tabela_pcp (id_tabela_pcp);
CREATE TABLE IF NOT EXISTS norva_pcp.ordem_producao (
  id_ordem_producao numeric(10) NOT NULL CONSTRAINT pk_ordem_producao PRIMARY KEY
);
ALTER TABLE norva_pcp.ordem_producao
  ADD COLUMN IF NOT EXISTS id_tabela_pcp numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10);
CREATE INDEX IF NOT EXISTS ordem_producao_tabela ON norva_pcp.ordem_producao (id_tabela_pcp);
CREATE TABLE IF NOT EXISTS norva_pcp.lote_entrada (
  id_lote_entrada numeric(10) NOT NULL CONSTRAINT pk_lote_entrada PRIMARY KEY
);
ALTER TABLE norva_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS id_tabela_pcp numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS peso numeric(15,4);
CREATE INDEX IF NOT EXISTS lote_entrada_tabela ON norva_pcp.lote_entrada (id_tabela_pcp);

-- Deboning weighings of a production order.
CREATE TABLE IF NOT EXISTS norva_pec.pesagem_desossa (
  id_pesagem_desossa numeric(10) NOT NULL CONSTRAINT pk_pesagem_desossa PRIMARY KEY
);
ALTER TABLE norva_pec.pesagem_desossa
  ADD COLUMN IF NOT EXISTS id_ordem_producao numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS peso numeric(15,4);
CREATE INDEX IF NOT EXISTS pesagem_desossa_ordem ON norva_pec.pesagem_desossa (id_ordem_producao);

-- Product stock movements and their kinds.
CREATE TABLE IF NOT EXISTS norva_ven.tipo_movimento_produto (
  id_tipo_movimento_produto numeric(10) NOT NULL CONSTRAINT pk_tipo_movimento_produto PRIMARY KEY
);
ALTER TABLE norva_ven.tipo_movimento_produto
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS classe varchar(1);  -- R = reclassification
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_conta_corrente_produto;
CREATE TABLE IF NOT EXISTS norva_ven.conta_corrente_produto (
  seq_conta_corrente numeric(10) NOT NULL CONSTRAINT pk_conta_corrente_produto PRIMARY KEY
);
ALTER TABLE norva_ven.conta_corrente_produto
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS documento numeric(10),
  ADD COLUMN IF NOT EXISTS operacao varchar(1),                  -- E entry, S exit
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade2 numeric(15,4),
  ADD COLUMN IF NOT EXISTS id_tipo_movimento_produto numeric(10),
  ADD COLUMN IF NOT EXISTS id_pesagem_desossa numeric(10);
CREATE INDEX IF NOT EXISTS conta_corrente_produto_documento ON norva_ven.conta_corrente_produto (documento);

-- Loads: orders, their items booked from a product's account and the items' lots.
ALTER TABLE norva_ven.pedido
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0);
CREATE INDEX IF NOT EXISTS pedido_romaneio ON norva_ven.pedido (sequencial_romaneio);
ALTER TABLE norva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS seq_conta_corrente_entrada numeric(10);
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_item_pedido_lote;
CREATE TABLE IF NOT EXISTS norva_ven.item_pedido_lote (
  id_item_pedido_lote numeric(10) NOT NULL CONSTRAINT pk_item_pedido_lote PRIMARY KEY
);
ALTER TABLE norva_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS peso numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);
CREATE INDEX IF NOT EXISTS item_pedido_lote_item ON norva_ven.item_pedido_lote (sequencial_item_pedido);

-- Card payment-link checkout ---------------------------------------------------------------------
ALTER TABLE norva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS tipo_integracao_api numeric(1),          -- 1 = card checkout
  ADD COLUMN IF NOT EXISTS id_integracao_api numeric(10),
  ADD COLUMN IF NOT EXISTS percentual_pre_autorizacao numeric(7,4);
ALTER TABLE norva_ven.pedido
  ADD COLUMN IF NOT EXISTS numero_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric(10),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),                     -- E waiting for the card payment
  ADD COLUMN IF NOT EXISTS data_entrega timestamp(0),
  ADD COLUMN IF NOT EXISTS data_alteracao timestamp(0),
  ADD COLUMN IF NOT EXISTS id_link varchar(100),
  ADD COLUMN IF NOT EXISTS url_link varchar(500),
  ADD COLUMN IF NOT EXISTS order_number_link varchar(100),
  ADD COLUMN IF NOT EXISTS cartao_situacao varchar(1),              -- P link, A paid, R refused, C cancelled
  ADD COLUMN IF NOT EXISTS percentual_pre_autorizacao numeric(7,4);
ALTER TABLE norva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_peso numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_expedido numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,4),
  ADD COLUMN IF NOT EXISTS expedido numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_unidade_medida varchar(1),          -- U sold by the unit
  ADD COLUMN IF NOT EXISTS peso_medio_estoque numeric(15,4),
  ADD COLUMN IF NOT EXISTS embalagem varchar(1);
ALTER TABLE norva_ven.produto
  ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_unidade_peso varchar(6);
CREATE INDEX IF NOT EXISTS item_pedido_pedido ON norva_ven.item_pedido (sequencial_pedido);
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_pedido ON norva_fin.relacionamento_titulo_receber (sequencial_pedido);

CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_historico_transacao_cartao;
CREATE TABLE IF NOT EXISTS norva_ven.historico_transacao_cartao (
  id_historico_transacao_cartao numeric(10) NOT NULL CONSTRAINT pk_historico_transacao_cartao PRIMARY KEY
);
ALTER TABLE norva_ven.historico_transacao_cartao
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS operacao varchar(1),          -- A authorised link, F paid, C cancelled, V captured
  ADD COLUMN IF NOT EXISTS data timestamp(0),
  ADD COLUMN IF NOT EXISTS data_evento timestamp(0),
  ADD COLUMN IF NOT EXISTS vigencia_autorizacao timestamp(0),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS status numeric(2),
  ADD COLUMN IF NOT EXISTS bandeira varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_autorizacao varchar(30),
  ADD COLUMN IF NOT EXISTS link_preautorizacao varchar(500);
CREATE INDEX IF NOT EXISTS historico_transacao_cartao_pedido ON norva_ven.historico_transacao_cartao (sequencial_pedido);

-- Traceability export --------------------------------------------------------------------------
-- The company's partner account, the participating customers, the boxes of a load with their
-- lots, the slaughter chain back to the farm, and the stored records.
ALTER TABLE norva_ven.parametros
  ADD COLUMN IF NOT EXISTS integra_safe_trace numeric(1),          -- 1 = the company exports
  ADD COLUMN IF NOT EXISTS url_safe_trace varchar(200),
  ADD COLUMN IF NOT EXISTS usuario_safe_trace varchar(100),
  ADD COLUMN IF NOT EXISTS senha_safe_trace varchar(100),
  ADD COLUMN IF NOT EXISTS destinatario_safe_trace varchar(2000),
  ADD COLUMN IF NOT EXISTS id_auto_texto_safe_trace numeric(10);
ALTER TABLE norva_fin.cliente ADD COLUMN IF NOT EXISTS ativo_safe_trace numeric(1);
CREATE INDEX IF NOT EXISTS cliente_grupo_safe_trace ON norva_fin.cliente ((COALESCE(cgc_matriz, cgc)));
ALTER TABLE norva_ven.produto ADD COLUMN IF NOT EXISTS codigo_barra varchar(20);
CREATE INDEX IF NOT EXISTS nota_saida_pedido ON norva_mat.nota_saida (sequencial_pedido);

CREATE TABLE IF NOT EXISTS norva_ven.produto_ean (
  id_produto_ean numeric(10) NOT NULL CONSTRAINT pk_produto_ean PRIMARY KEY
);
ALTER TABLE norva_ven.produto_ean
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_ean varchar(14),
  ADD COLUMN IF NOT EXISTS padrao varchar(2);                      -- 13 = EAN-13
CREATE INDEX IF NOT EXISTS produto_ean_produto ON norva_ven.produto_ean (sequencial_produto);

-- Box lots and where their meat came from.
ALTER TABLE norva_pcp.tabela_pcp ADD COLUMN IF NOT EXISTS id_familia numeric(10);
ALTER TABLE norva_pcp.ordem_producao
  ADD COLUMN IF NOT EXISTS data_abate timestamp(0),
  ADD COLUMN IF NOT EXISTS sif varchar(20);
ALTER TABLE norva_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS id_item_pedido_lote numeric(10),
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric(10),
  ADD COLUMN IF NOT EXISTS numero_caixa varchar(30),
  ADD COLUMN IF NOT EXISTS data_producao timestamp(0),
  ADD COLUMN IF NOT EXISTS data_abate timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_sif varchar(20),
  ADD COLUMN IF NOT EXISTS id_pallet_expedicao varchar(20);
CREATE INDEX IF NOT EXISTS lote_entrada_item_pedido_lote ON norva_pcp.lote_entrada (id_item_pedido_lote);
ALTER TABLE norva_ven.item_recepcao_produto
  ADD COLUMN IF NOT EXISTS data_abate timestamp(0),
  ADD COLUMN IF NOT EXISTS sif varchar(20);
ALTER TABLE norva_pec.pesagem_desossa
  ADD COLUMN IF NOT EXISTS id_lote_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS id_registro_abate numeric(10),
  ADD COLUMN IF NOT EXISTS data_movimento timestamp(0);
CREATE INDEX IF NOT EXISTS pesagem_desossa_lote ON norva_pec.pesagem_desossa (id_lote_entrada);

CREATE TABLE IF NOT EXISTS norva_pcp.familia (
  id_familia numeric(10) NOT NULL CONSTRAINT pk_familia PRIMARY KEY
);
ALTER TABLE norva_pcp.familia ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE TABLE IF NOT EXISTS norva_pcp.quarteio (
  id_quarteio numeric(10) NOT NULL CONSTRAINT pk_quarteio PRIMARY KEY
);
ALTER TABLE norva_pcp.quarteio
  ADD COLUMN IF NOT EXISTS id_lote_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS id_registro_abate numeric(10),
  ADD COLUMN IF NOT EXISTS banda numeric(1);
CREATE INDEX IF NOT EXISTS quarteio_lote ON norva_pcp.quarteio (id_lote_entrada);

-- The slaughter chain: lot, animal, carcass weighing and quality, purchase and receipt.
CREATE TABLE IF NOT EXISTS norva_pec.lote_abate (
  id_lote_abate numeric(10) NOT NULL CONSTRAINT pk_lote_abate PRIMARY KEY
);
ALTER TABLE norva_pec.lote_abate
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric(10),
  ADD COLUMN IF NOT EXISTS data timestamp(0),
  ADD COLUMN IF NOT EXISTS sequencia numeric(10);
CREATE TABLE IF NOT EXISTS norva_pec.registro_abate (
  id_registro_abate numeric(10) NOT NULL CONSTRAINT pk_registro_abate PRIMARY KEY
);
ALTER TABLE norva_pec.registro_abate
  ADD COLUMN IF NOT EXISTS id_lote_abate numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS sequencia_abate numeric(10),
  ADD COLUMN IF NOT EXISTS sexo varchar(1),
  ADD COLUMN IF NOT EXISTS numero_dentes numeric(2);
CREATE TABLE IF NOT EXISTS norva_pec.qualidade_carcaca (
  id_qualidade_carcaca numeric(10) NOT NULL CONSTRAINT pk_qualidade_carcaca PRIMARY KEY
);
ALTER TABLE norva_pec.qualidade_carcaca ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE TABLE IF NOT EXISTS norva_pec.carcaca_pesagem (
  id_carcaca_pesagem numeric(10) NOT NULL CONSTRAINT pk_carcaca_pesagem PRIMARY KEY
);
ALTER TABLE norva_pec.carcaca_pesagem
  ADD COLUMN IF NOT EXISTS id_registro_abate numeric(10),
  ADD COLUMN IF NOT EXISTS id_qualidade_carcaca numeric(10),
  ADD COLUMN IF NOT EXISTS peso1 numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso2 numeric(15,4);
CREATE INDEX IF NOT EXISTS carcaca_pesagem_registro ON norva_pec.carcaca_pesagem (id_registro_abate);
ALTER TABLE norva_pec.ordem_compra_gado ADD COLUMN IF NOT EXISTS id_entidade_proprietario numeric(10);
ALTER TABLE norva_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS nirf varchar(20),
  ADD COLUMN IF NOT EXISTS numero_car varchar(60);
-- CIDADE.DESCRICAO is the city's name (881).
ALTER TABLE norva_fin.cidade
  ADD COLUMN IF NOT EXISTS latitude varchar(20),
  ADD COLUMN IF NOT EXISTS longitude varchar(20);
ALTER TABLE norva_pec.nota_fiscal_produtor ADD COLUMN IF NOT EXISTS id_recebimento_gado numeric(10);
CREATE TABLE IF NOT EXISTS norva_pec.gta (
  id_gta numeric(10) NOT NULL CONSTRAINT pk_gta PRIMARY KEY
);
ALTER TABLE norva_pec.gta
  ADD COLUMN IF NOT EXISTS id_recebimento_gado numeric(10),
  ADD COLUMN IF NOT EXISTS numero_gta varchar(20);
CREATE TABLE IF NOT EXISTS norva_pec.grupo_especie (
  id_grupo_especie numeric(10) NOT NULL CONSTRAINT pk_grupo_especie PRIMARY KEY
);
ALTER TABLE norva_pec.grupo_especie ADD COLUMN IF NOT EXISTS descricao varchar(60);
CREATE TABLE IF NOT EXISTS norva_pec.especie_gado (
  id_especie_gado numeric(10) NOT NULL CONSTRAINT pk_especie_gado PRIMARY KEY
);
ALTER TABLE norva_pec.especie_gado ADD COLUMN IF NOT EXISTS id_grupo_especie numeric(10);
CREATE TABLE IF NOT EXISTS norva_pec.item_recebimento_gado (
  id_item_recebimento_gado numeric(10) NOT NULL CONSTRAINT pk_item_recebimento_gado PRIMARY KEY
);
ALTER TABLE norva_pec.item_recebimento_gado
  ADD COLUMN IF NOT EXISTS id_recebimento_gado numeric(10),
  ADD COLUMN IF NOT EXISTS id_especie_gado numeric(10);

-- Where an order's raw material came from: the supplying company and its unit's database link.
CREATE TABLE IF NOT EXISTS norva.unidade (
  codigo_unidade numeric(10) NOT NULL CONSTRAINT pk_unidade PRIMARY KEY
);
ALTER TABLE norva.unidade
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS dblink varchar(30);
CREATE TABLE IF NOT EXISTS norva_ven.consistencia_item_recepcao (
  id_consistencia_item_recepcao numeric(10) NOT NULL CONSTRAINT pk_consistencia_item_recepcao PRIMARY KEY
);
ALTER TABLE norva_ven.consistencia_item_recepcao
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa_origem numeric(4);
CREATE INDEX IF NOT EXISTS consistencia_item_recepcao_item
  ON norva_ven.consistencia_item_recepcao (id_item_recepcao_produto);

-- The stored records, per load and per order.
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_safetrace;
CREATE TABLE IF NOT EXISTS norva_ven.safetrace (
  id_safetrace numeric(10) NOT NULL CONSTRAINT pk_safetrace PRIMARY KEY
);
ALTER TABLE norva_ven.safetrace
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10),
  ADD COLUMN IF NOT EXISTS xml_remessa text,
  ADD COLUMN IF NOT EXISTS data_geracao timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_geracao varchar(30),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),                  -- E sent, P pending
  ADD COLUMN IF NOT EXISTS enviado_manual numeric(1),
  ADD COLUMN IF NOT EXISTS data_envio timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_envio varchar(30);
CREATE INDEX IF NOT EXISTS safetrace_romaneio ON norva_ven.safetrace (sequencial_romaneio);
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_safetrace_pedido;
CREATE TABLE IF NOT EXISTS norva_ven.safetrace_pedido (
  id_safetrace_pedido numeric(10) NOT NULL CONSTRAINT pk_safetrace_pedido PRIMARY KEY
);
ALTER TABLE norva_ven.safetrace_pedido
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS xml_remessa text,
  ADD COLUMN IF NOT EXISTS data_geracao timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_geracao varchar(30),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),
  ADD COLUMN IF NOT EXISTS enviado_manual numeric(1);
CREATE INDEX IF NOT EXISTS safetrace_pedido_pedido ON norva_ven.safetrace_pedido (sequencial_pedido);
