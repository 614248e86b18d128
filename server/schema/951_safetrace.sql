-- Traceability export: the company's partner account, the participating customers, the boxes
-- of a load with their lots, the slaughter chain back to the farm, and the stored records.

ALTER TABLE norva_ven.parametros
  ADD COLUMN IF NOT EXISTS integra_safe_trace numeric(1),          -- 1 = the company exports
  ADD COLUMN IF NOT EXISTS url_safe_trace varchar(200),
  ADD COLUMN IF NOT EXISTS usuario_safe_trace varchar(100),
  ADD COLUMN IF NOT EXISTS senha_safe_trace varchar(100),
  ADD COLUMN IF NOT EXISTS destinatario_safe_trace varchar(2000),
  ADD COLUMN IF NOT EXISTS id_auto_texto_safe_trace numeric(10);
ALTER TABLE norva_fin.cliente ADD COLUMN IF NOT EXISTS ativo_safe_trace numeric(1);
CREATE INDEX IF NOT EXISTS cliente_grupo_safe_trace ON norva_fin.cliente ((COALESCE(cgc_matriz, cgc)));
ALTER TABLE norva_fis.empresa ADD COLUMN IF NOT EXISTS sif varchar(20);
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
ALTER TABLE norva_fin.cidade
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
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
