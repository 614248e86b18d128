-- What the NF-e text reads beyond its header: the documents a note references (returned
-- documents, related outgoing documents, export remittances and the entry notes of an indirect
-- export), the export of an item by its containers, the fuel origins of a product and the
-- item fields of the commercial and taxed units, reliefs, deferral, import tax and monophasic
-- ICMS.

-- The documents a return, complement or adjustment note references (an NF-e row each).
CREATE TABLE IF NOT EXISTS norva_nfe.nota_fiscal_devolucao (
  id_nota_fiscal_devolucao numeric(10) NOT NULL CONSTRAINT pk_nota_fiscal_devolucao PRIMARY KEY
);
ALTER TABLE norva_nfe.nota_fiscal_devolucao
  ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric(10),               -- the referencing note
  ADD COLUMN IF NOT EXISTS id_nota_fiscal_referenciada numeric(10);  -- the referenced document
CREATE INDEX IF NOT EXISTS nota_fiscal_devolucao_nota ON norva_nfe.nota_fiscal_devolucao (id_nota_fiscal);
CREATE INDEX IF NOT EXISTS nota_fiscal_devolucao_referenciada
  ON norva_nfe.nota_fiscal_devolucao (id_nota_fiscal_referenciada);

-- The destination's kind ("J" company, "F" person) of a referenced document.
ALTER TABLE norva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS tipo_dest varchar(1);

-- The access keys an outgoing note relates to.
CREATE TABLE IF NOT EXISTS norva_mat.nota_saida_documentos (
  id_nota_saida_documentos numeric(10) NOT NULL CONSTRAINT pk_nota_saida_documentos PRIMARY KEY
);
ALTER TABLE norva_mat.nota_saida_documentos
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44);
CREATE INDEX IF NOT EXISTS nota_saida_documentos_nota ON norva_mat.nota_saida_documentos (sequencial_nota_saida);

-- Export kinds of a sales-order category: an export sale ("EXP"), through a trading company
-- (indirect) or by remittances sent beforehand (batch).
ALTER TABLE norva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS sub_operacao varchar(3),
  ADD COLUMN IF NOT EXISTS venda_exportacao_indireta numeric(1),
  ADD COLUMN IF NOT EXISTS venda_exportacao_lote numeric(1);

-- The containers of an export order, and the entry notes of the goods bought for an indirect
-- export that each container carries.
CREATE TABLE IF NOT EXISTS norva_ven.container (
  id_container numeric(10) NOT NULL CONSTRAINT pk_container PRIMARY KEY
);
ALTER TABLE norva_ven.container
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS numero_container varchar(20),
  ADD COLUMN IF NOT EXISTS id_ordem_venda numeric(10);             -- the sales order its invoice belongs to
CREATE INDEX IF NOT EXISTS container_pedido ON norva_ven.container (sequencial_pedido);
ALTER TABLE norva_ven.ordem_venda ADD COLUMN IF NOT EXISTS tipo varchar(2);
CREATE TABLE IF NOT EXISTS norva_ven.container_export_indireta (
  id_container_export_indireta numeric(10) NOT NULL CONSTRAINT pk_container_export_indireta PRIMARY KEY
);
ALTER TABLE norva_ven.container_export_indireta
  ADD COLUMN IF NOT EXISTS id_container numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS numero_registro_exportacao varchar(20),
  ADD COLUMN IF NOT EXISTS exportacao_indireta numeric(1);
CREATE INDEX IF NOT EXISTS container_export_indireta_container
  ON norva_ven.container_export_indireta (id_container);
ALTER TABLE norva_ven.container_produto
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS drawback varchar(20),
  ADD COLUMN IF NOT EXISTS numero_re varchar(20);
CREATE INDEX IF NOT EXISTS container_produto_item_pedido ON norva_ven.container_produto (sequencial_item_pedido);

-- The export detail of an order item (billed notes) and of a service item (hand-typed notes):
-- the entry note of an indirect export or the remittance note of a batch export, with the
-- export registration and the quantity exported.
CREATE TABLE IF NOT EXISTS norva_ven.item_pedido_exportacao (
  id_item_pedido_exportacao numeric(10) NOT NULL CONSTRAINT pk_item_pedido_exportacao PRIMARY KEY
);
ALTER TABLE norva_ven.item_pedido_exportacao
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10),      -- a batch export's remittance
  ADD COLUMN IF NOT EXISTS numero_registro_exportacao varchar(20),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS numero_drawnback varchar(20);
CREATE INDEX IF NOT EXISTS item_pedido_exportacao_item ON norva_ven.item_pedido_exportacao (sequencial_item_pedido);
CREATE TABLE IF NOT EXISTS norva_mat.item_nota_exportacao (
  id_item_nota_exportacao numeric(10) NOT NULL CONSTRAINT pk_item_nota_exportacao PRIMARY KEY
);
ALTER TABLE norva_mat.item_nota_exportacao
  ADD COLUMN IF NOT EXISTS sequencial_item_nota_servico numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS numero_registro_exportacao varchar(20),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);
CREATE INDEX IF NOT EXISTS item_nota_exportacao_item ON norva_mat.item_nota_exportacao (sequencial_item_nota_servico);
ALTER TABLE norva_mat.item_nota_servico ADD COLUMN IF NOT EXISTS numero_drawnback varchar(20);

-- The states a fuel product comes from, with their shares.
CREATE TABLE IF NOT EXISTS norva_ven.produto_origem_combustivel (
  id_produto_origem_combustivel numeric(10) NOT NULL CONSTRAINT pk_produto_origem_combustivel PRIMARY KEY
);
ALTER TABLE norva_ven.produto_origem_combustivel
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS indicador_exportacao numeric(1),        -- 0 national, 1 imported
  ADD COLUMN IF NOT EXISTS uf_origem varchar(2),
  ADD COLUMN IF NOT EXISTS percentual_origem_uf numeric(7,4);
CREATE INDEX IF NOT EXISTS produto_origem_combustivel_produto ON norva_ven.produto_origem_combustivel (sequencial_produto);
ALTER TABLE norva_ven.produto ADD COLUMN IF NOT EXISTS dun14_comercial varchar(14);

-- An item's links (product, order item, service item) and the fields its text reads beyond
-- the ones the sale already had.
ALTER TABLE norva_nfe.item_nota
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_item_nota_servico numeric(10),
  ADD COLUMN IF NOT EXISTS pedido_cliente_item_produto varchar(60),  -- the customer's code of the product
  ADD COLUMN IF NOT EXISTS codigo_barras varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_beneficio_icms varchar(10),
  ADD COLUMN IF NOT EXISTS unidade_comercial varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade_comercial numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario_comercial numeric(21,10),
  ADD COLUMN IF NOT EXISTS unidade_tributavel varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade_tributavel numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario_tributavel numeric(21,10),
  ADD COLUMN IF NOT EXISTS tipo_devolucao varchar(1),              -- "V": value-only return
  ADD COLUMN IF NOT EXISTS valor_desoneracao_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS motivo_desoneracao_icms numeric(2),
  ADD COLUMN IF NOT EXISTS aliquota_reducao_st numeric(7,4),
  ADD COLUMN IF NOT EXISTS base_fcpst numeric(15,2),
  ADD COLUMN IF NOT EXISTS perc_fcpst numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_fcpst numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st_cf numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms_substituto numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_fcpstret numeric(15,2),
  ADD COLUMN IF NOT EXISTS perc_fcpstret numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_fcpstret numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_diferido numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms_operacao numeric(15,2),
  ADD COLUMN IF NOT EXISTS pdif_n16b numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms_diferido numeric(15,2),
  ADD COLUMN IF NOT EXISTS tag_ipi varchar(2),
  ADD COLUMN IF NOT EXISTS base_calculo_importacao numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_imposto_importacao numeric(15,2),
  ADD COLUMN IF NOT EXISTS iof numeric(15,2),
  ADD COLUMN IF NOT EXISTS tributacao_monofasica numeric(1),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_monofasica numeric(15,4),
  ADD COLUMN IF NOT EXISTS aliquota_icms_monofasica numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_icms_monofasica numeric(15,2),
  ADD COLUMN IF NOT EXISTS qbcmonoreten numeric(15,4),
  ADD COLUMN IF NOT EXISTS adremicmsreten numeric(15,4),
  ADD COLUMN IF NOT EXISTS vicmsmonoreten numeric(15,2),
  ADD COLUMN IF NOT EXISTS predadrem numeric(7,4),
  ADD COLUMN IF NOT EXISTS motredadrem numeric(1),
  ADD COLUMN IF NOT EXISTS vicmsmonoop numeric(15,2),
  ADD COLUMN IF NOT EXISTS pdif numeric(7,4),
  ADD COLUMN IF NOT EXISTS vicmsmonodif numeric(15,2),
  ADD COLUMN IF NOT EXISTS qbcmonoret numeric(15,4),
  ADD COLUMN IF NOT EXISTS adremicmsret numeric(15,4),
  ADD COLUMN IF NOT EXISTS vicmsmonoret numeric(15,2);
CREATE INDEX IF NOT EXISTS item_nota_item_pedido ON norva_nfe.item_nota (sequencial_item_pedido);

-- The contributor observations of a note: the containers' insured value (written when the
-- company's parameter asks for it) and the early-slaughter incentive map of a livestock
-- settlement.
ALTER TABLE norva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS valor_cobertura_container numeric(15,2);
ALTER TABLE norva_nfe.parametros ADD COLUMN IF NOT EXISTS inclui_valor_container_xml numeric(1);
CREATE TABLE IF NOT EXISTS norva_pec.item_especie_nota (
  id_item_especie_nota numeric CONSTRAINT pk_item_especie_nota PRIMARY KEY);
ALTER TABLE norva_pec.item_especie_nota
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric,
  ADD COLUMN IF NOT EXISTS incentivo_precoce numeric(1);
ALTER TABLE norva_pec.acerto ADD COLUMN IF NOT EXISTS numero_mapa_incentivo_precoce varchar(30);
