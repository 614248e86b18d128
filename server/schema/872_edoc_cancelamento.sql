-- The cancellation of outgoing notes with the transfer of their shipped boxes: the labelled
-- boxes of the order items, the control of boxes away from their order, the reception
-- consistency rows that follow a box, the company's cancellation flags, and the stand-ins of
-- the master database reached through the link MASTER (schemas master_*, same database, so
-- one transaction covers both sides).

-- Orders, items and boxes ------------------------------------------------------------------------
ALTER TABLE norva_ven.pedido
  ADD COLUMN IF NOT EXISTS numero_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),                     -- A approved, F invoiced, C cancelled
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric(10);
ALTER TABLE norva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade_expedida numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_expedido numeric(15,4),               -- weight of the boxes read into it
  ADD COLUMN IF NOT EXISTS expedido numeric(1),                       -- 1 = boxes were read into it
  ADD COLUMN IF NOT EXISTS modo_embarque varchar(1);                  -- L read with the bar-code reader
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_item_pedido_lote;
CREATE TABLE IF NOT EXISTS norva_ven.item_pedido_lote (
  id_item_pedido_lote numeric(10) NOT NULL CONSTRAINT pk_item_pedido_lote PRIMARY KEY
);
ALTER TABLE norva_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS peso numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS id_lote numeric(10),
  ADD COLUMN IF NOT EXISTS numero_caixa varchar(30),
  ADD COLUMN IF NOT EXISTS data_producao timestamp(0),
  ADD COLUMN IF NOT EXISTS data_movimentacao timestamp(0),
  ADD COLUMN IF NOT EXISTS peso_embalagem numeric(15,4),
  ADD COLUMN IF NOT EXISTS distribuido numeric(1),
  ADD COLUMN IF NOT EXISTS id_lote_validade numeric(10),
  ADD COLUMN IF NOT EXISTS id_item_prateleira numeric(10),
  ADD COLUMN IF NOT EXISTS liberado numeric(1),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
  ADD COLUMN IF NOT EXISTS data_devolucao timestamp(0),
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric(10),
  ADD COLUMN IF NOT EXISTS id_item_saida_produto numeric(10),
  ADD COLUMN IF NOT EXISTS conta_corrente_cancelada numeric(1);
CREATE INDEX IF NOT EXISTS item_pedido_lote_item ON norva_ven.item_pedido_lote (sequencial_item_pedido);
CREATE INDEX IF NOT EXISTS item_pedido_lote_caixa ON norva_ven.item_pedido_lote (numero_caixa);

-- One row per box that is away from the order it was read into.
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_controle_etiqueta;
CREATE TABLE IF NOT EXISTS norva_ven.controle_etiqueta (
  id_controle_etiqueta numeric(10) NOT NULL CONSTRAINT pk_controle_etiqueta PRIMARY KEY
);
ALTER TABLE norva_ven.controle_etiqueta
  ADD COLUMN IF NOT EXISTS numero_caixa varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_pedido_origem numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_pedido_destino numeric(10),
  ADD COLUMN IF NOT EXISTS data_transferencia timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_transferencia varchar(30);
CREATE INDEX IF NOT EXISTS controle_etiqueta_caixa ON norva_ven.controle_etiqueta (numero_caixa);

-- The entry consistency of a box read for an order whose category asks for it.
CREATE TABLE IF NOT EXISTS norva_ven.consistencia_item_recepcao (
  id_consistencia_item_recepcao numeric(10) NOT NULL CONSTRAINT pk_consistencia_item_recepcao PRIMARY KEY
);
ALTER TABLE norva_ven.consistencia_item_recepcao
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa_origem numeric(4),
  ADD COLUMN IF NOT EXISTS id_item_pedido_lote numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(10);
CREATE INDEX IF NOT EXISTS consistencia_item_recepcao_lote
  ON norva_ven.consistencia_item_recepcao (id_item_pedido_lote);

ALTER TABLE norva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS gera_consistencia_entrada numeric(1);      -- 1 = boxes carry consistency rows
ALTER TABLE norva_ven.romaneio ADD COLUMN IF NOT EXISTS expedido numeric(1);  -- 1 = the load left
ALTER TABLE norva_ven.parametros
  ADD COLUMN IF NOT EXISTS exige_recepcao_cancelamento numeric(1),    -- 1 = giving up needs a closed reception
  ADD COLUMN IF NOT EXISTS realiza_recepcao_auto numeric(1);          -- 1 = receptions are made automatically
ALTER TABLE norva_ven.entidade ADD COLUMN IF NOT EXISTS fantasia varchar(60);
ALTER TABLE norva_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS tipo_recepcao varchar(1),                  -- N a returned note
  ADD COLUMN IF NOT EXISTS data_encerramento timestamp(0),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10);
CREATE INDEX IF NOT EXISTS recepcao_produto_nota_saida ON norva_ven.recepcao_produto (sequencial_nota_saida);
ALTER TABLE norva_ven.composicao
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto_item numeric(10);       -- a component of the product
CREATE INDEX IF NOT EXISTS composicao_produto_item ON norva_ven.composicao (sequencial_produto_item);

-- Similar products: a group names a product and the product it stands in for.
CREATE TABLE IF NOT EXISTS norva_ven.grupo_produto (
  id_grupo_produto numeric(10) NOT NULL CONSTRAINT pk_grupo_produto PRIMARY KEY
);
ALTER TABLE norva_ven.grupo_produto
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS produto_substituido numeric(10);
CREATE INDEX IF NOT EXISTS grupo_produto_produto ON norva_ven.grupo_produto (sequencial_produto);
CREATE INDEX IF NOT EXISTS grupo_produto_substituido ON norva_ven.grupo_produto (produto_substituido);

-- The SIF of a box: the lots of its number, the plant's table item first.
CREATE TABLE IF NOT EXISTS norva_pcp.lote_entrada (
  id_lote_entrada numeric(10) NOT NULL CONSTRAINT pk_lote_entrada PRIMARY KEY
);
ALTER TABLE norva_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS id_tabela_pcp numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS numero_caixa varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_sif varchar(20);
CREATE INDEX IF NOT EXISTS lote_entrada_numero_caixa ON norva_pcp.lote_entrada (numero_caixa);
CREATE TABLE IF NOT EXISTS norva_pcp.item_tabela_pcp (
  id_item_tabela_pcp numeric(10) NOT NULL CONSTRAINT pk_item_tabela_pcp PRIMARY KEY
);
ALTER TABLE norva_pcp.item_tabela_pcp
  ADD COLUMN IF NOT EXISTS id_tabela_pcp numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_sif varchar(20);
CREATE INDEX IF NOT EXISTS item_tabela_pcp_tabela ON norva_pcp.item_tabela_pcp (id_tabela_pcp);

-- The master database behind the link MASTER --------------------------------------------------
-- Its sales tables as the transfer reads and writes them; a separate master server is reached
-- by putting postgres_fdw foreign tables of the same names in these schemas.
CREATE SCHEMA IF NOT EXISTS master_norva;
CREATE SCHEMA IF NOT EXISTS master_norva_ven;
CREATE SCHEMA IF NOT EXISTS master_norva_fin;
CREATE SCHEMA IF NOT EXISTS master_norva_mat;
CREATE SCHEMA IF NOT EXISTS master_public;

CREATE TABLE IF NOT EXISTS master_norva_ven.pedido (
  sequencial_pedido numeric(10) NOT NULL CONSTRAINT pk_pedido PRIMARY KEY
);
ALTER TABLE master_norva_ven.pedido
  ADD COLUMN IF NOT EXISTS numero_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric(10);
CREATE TABLE IF NOT EXISTS master_norva_ven.item_pedido (
  sequencial_item_pedido numeric(10) NOT NULL CONSTRAINT pk_item_pedido PRIMARY KEY
);
ALTER TABLE master_norva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_expedida numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_expedido numeric(15,4),
  ADD COLUMN IF NOT EXISTS expedido numeric(1),
  ADD COLUMN IF NOT EXISTS modo_embarque varchar(1);
CREATE INDEX IF NOT EXISTS item_pedido_pedido ON master_norva_ven.item_pedido (sequencial_pedido);
CREATE TABLE IF NOT EXISTS master_norva_ven.item_pedido_lote (
  id_item_pedido_lote numeric(10) NOT NULL CONSTRAINT pk_item_pedido_lote PRIMARY KEY
);
ALTER TABLE master_norva_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS peso numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS id_lote numeric(10),
  ADD COLUMN IF NOT EXISTS numero_caixa varchar(30),
  ADD COLUMN IF NOT EXISTS data_producao timestamp(0),
  ADD COLUMN IF NOT EXISTS data_movimentacao timestamp(0),
  ADD COLUMN IF NOT EXISTS peso_embalagem numeric(15,4),
  ADD COLUMN IF NOT EXISTS distribuido numeric(1),
  ADD COLUMN IF NOT EXISTS id_lote_validade numeric(10),
  ADD COLUMN IF NOT EXISTS id_item_prateleira numeric(10),
  ADD COLUMN IF NOT EXISTS liberado numeric(1),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
  ADD COLUMN IF NOT EXISTS data_devolucao timestamp(0),
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric(10),
  ADD COLUMN IF NOT EXISTS id_item_saida_produto numeric(10),
  ADD COLUMN IF NOT EXISTS conta_corrente_cancelada numeric(1);
CREATE INDEX IF NOT EXISTS item_pedido_lote_item ON master_norva_ven.item_pedido_lote (sequencial_item_pedido);
CREATE TABLE IF NOT EXISTS master_norva_ven.produto (
  sequencial_produto numeric(10) NOT NULL CONSTRAINT pk_produto PRIMARY KEY
);
ALTER TABLE master_norva_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_produto varchar(20),
  ADD COLUMN IF NOT EXISTS descricao varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS romaneio_composicao numeric(1);
CREATE TABLE IF NOT EXISTS master_norva_ven.composicao (
  id_composicao numeric(10) NOT NULL CONSTRAINT pk_composicao PRIMARY KEY
);
ALTER TABLE master_norva_ven.composicao
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto_item numeric(10);
CREATE TABLE IF NOT EXISTS master_norva_ven.grupo_produto (
  id_grupo_produto numeric(10) NOT NULL CONSTRAINT pk_grupo_produto PRIMARY KEY
);
ALTER TABLE master_norva_ven.grupo_produto
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS produto_substituido numeric(10);
CREATE TABLE IF NOT EXISTS master_norva_ven.categoria_pedido (
  sequencial_categoria_pedido numeric(10) NOT NULL CONSTRAINT pk_categoria_pedido PRIMARY KEY
);
ALTER TABLE master_norva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS gera_consistencia_entrada numeric(1);
CREATE TABLE IF NOT EXISTS master_norva_fin.cliente (
  codigo_cliente numeric(10) NOT NULL CONSTRAINT pk_cliente PRIMARY KEY
);
ALTER TABLE master_norva_fin.cliente ADD COLUMN IF NOT EXISTS razao_social varchar(100);

-- The master's objects named without a schema: its box table and the sequence of its ids (far
-- above the local ones, so a copied box never meets a local id).
CREATE OR REPLACE VIEW master_public.item_pedido_lote AS SELECT * FROM master_norva_ven.item_pedido_lote;
CREATE SEQUENCE IF NOT EXISTS master_public.sq_item_pedido_lote START 900000001;
