-- The older note detail form's parties, entry category, closing and reopening, return
-- occurrence reports, physical-reception conference and item distribution: what they read
-- beyond the header's tables, and the registers they own. Shared tables grow column by
-- column, so the areas land in any order.

-- Settings --------------------------------------------------------------------------------------
ALTER TABLE norva_ven.parametros
  ADD COLUMN IF NOT EXISTS serie_materia_prima varchar(3),
  ADD COLUMN IF NOT EXISTS especie_materia_prima varchar(5),
  ADD COLUMN IF NOT EXISTS controla_numeracao_nota numeric(1),          -- 1 = own returns numbered here
  ADD COLUMN IF NOT EXISTS serie_devolucao_saida varchar(3),
  ADD COLUMN IF NOT EXISTS especie_devolucao_saida varchar(5),
  ADD COLUMN IF NOT EXISTS serie_nfe_ent_produtor_rural varchar(3),
  ADD COLUMN IF NOT EXISTS especie_nfe_ent_produtor_rural varchar(5),
  ADD COLUMN IF NOT EXISTS versao_xml_nfe varchar(10),                  -- empty = "3.10"
  ADD COLUMN IF NOT EXISTS limite_quebra_peso numeric(15,4);

ALTER TABLE norva_mat.nota_entrada_parametros
  ADD COLUMN IF NOT EXISTS forma_baixar_divergencia numeric(1);         -- 0 = direct write-off

ALTER TABLE norva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS servicos numeric(1),
  ADD COLUMN IF NOT EXISTS incluir_esc_pis_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS conta_debito numeric(1),
  ADD COLUMN IF NOT EXISTS efd_registroc100 numeric(1),
  ADD COLUMN IF NOT EXISTS informar_equipamento_item numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_invoice numeric(1),
  ADD COLUMN IF NOT EXISTS portaria_cat108_2013 numeric(1),
  ADD COLUMN IF NOT EXISTS credito_icms_ativo_permanente numeric(1),
  ADD COLUMN IF NOT EXISTS possui_recepcao_material numeric(1),
  ADD COLUMN IF NOT EXISTS exige_ordem_abastecimento numeric(1),
  ADD COLUMN IF NOT EXISTS relacionar_documentos numeric(1),
  ADD COLUMN IF NOT EXISTS nfe_produtor_rural numeric(1);

-- Return occurrence reports ----------------------------------------------------------------------
ALTER TABLE norva_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS data timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS gera_recepcao_fisica numeric(1),             -- 1 = the goods come back
  ADD COLUMN IF NOT EXISTS opcao_devolucao varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS nota_entrada numeric(1),                     -- 0 = free
  ADD COLUMN IF NOT EXISTS codigo_motivo_devolucao_venda numeric(10);

ALTER TABLE norva_ven.boletim_ocorrencia_dev_item
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),            -- empty = KG
  ADD COLUMN IF NOT EXISTS peso numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,6);

CREATE TABLE IF NOT EXISTS norva_ven.motivo_devolucao_venda (
  codigo_motivo_devolucao_venda numeric(10) NOT NULL CONSTRAINT pk_motivo_devolucao_venda PRIMARY KEY
);
ALTER TABLE norva_ven.motivo_devolucao_venda
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS quebra_peso numeric(1);                      -- 1 = a weight loss

ALTER TABLE norva_ven.pedido
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS forma_pagamento varchar(2);
ALTER TABLE norva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_expedida numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS tipo_unidade varchar(1),                     -- "P" = sold by weight
  ADD COLUMN IF NOT EXISTS refaturamento numeric(1),
  ADD COLUMN IF NOT EXISTS recepcao_fisica numeric(1);

ALTER TABLE norva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS especie varchar(5),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS situacao varchar(1);                         -- "I" = issued

CREATE TABLE IF NOT EXISTS norva_ven.item_lote_devolucao (
  id_item_lote_devolucao numeric(10) NOT NULL CONSTRAINT pk_item_lote_devolucao PRIMARY KEY
);
ALTER TABLE norva_ven.item_lote_devolucao
  ADD COLUMN IF NOT EXISTS id_lote_devolucao numeric(10),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev_item numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10),
  ADD COLUMN IF NOT EXISTS peso numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);

-- Products and receptions --------------------------------------------------------------------------
ALTER TABLE norva_ven.produto
  ADD COLUMN IF NOT EXISTS romaneio_composicao numeric(1),              -- 1 = shipped as its composition
  ADD COLUMN IF NOT EXISTS apuracao_quantidade_expedida numeric(1),
  ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_embalagem numeric(15,4),
  ADD COLUMN IF NOT EXISTS unidade_peso varchar(6),
  ADD COLUMN IF NOT EXISTS tolerancia_recepcao numeric(7,4);            -- % of the note's weight

ALTER TABLE norva_ven.composicao
  ADD COLUMN IF NOT EXISTS sequencial_produto_item numeric(10),         -- a component of the product
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS principal numeric(1);

ALTER TABLE norva_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS data_fim_processo timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_fim_processo varchar(30);

ALTER TABLE norva_ven.item_recepcao_produto
  ADD COLUMN IF NOT EXISTS id_recepcao_produto numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_produto_origem numeric(10),
  ADD COLUMN IF NOT EXISTS peso numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);

CREATE TABLE IF NOT EXISTS norva_ven.item_recepcao_material (
  id_item_recepcao_material numeric(10) NOT NULL CONSTRAINT pk_item_recepcao_material PRIMARY KEY
);
ALTER TABLE norva_ven.item_recepcao_material
  ADD COLUMN IF NOT EXISTS id_recepcao_produto numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS peso numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);

-- Return notes, stock adjustments --------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS norva_mat.item_nota_devolucao (
  id_item_nota_devolucao numeric(10) NOT NULL CONSTRAINT pk_item_nota_devolucao PRIMARY KEY
);
ALTER TABLE norva_mat.item_nota_devolucao
  ADD COLUMN IF NOT EXISTS id_nota_devolucao numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade_digitada numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_caixa_digitada numeric(15,4);

CREATE TABLE IF NOT EXISTS norva_mat.conta_corrente_estoque_ajuste (
  id_conta_corrente_estoque_ajuste numeric(10) NOT NULL CONSTRAINT pk_conta_corrente_estoque_ajuste PRIMARY KEY
);
ALTER TABLE norva_mat.conta_corrente_estoque_ajuste
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS operacao varchar(1),                         -- "E" entry, "S" exit
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);

ALTER TABLE norva_mat.item_entrada ADD COLUMN IF NOT EXISTS acrescimo_nota numeric(15,2);
ALTER TABLE norva_mat.item_entrada_composto ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);
ALTER TABLE norva_mat.conta_corrente_estoque
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS documento varchar(20);
ALTER TABLE norva_fis.tipo_item_efd ADD COLUMN IF NOT EXISTS descricao varchar(60);
ALTER TABLE norva_ger.tipo_alcada ADD COLUMN IF NOT EXISTS descricao varchar(60);
ALTER TABLE norva_ger.alcada ADD COLUMN IF NOT EXISTS descricao varchar(60);

-- The NF-e freight modalities (modFrete).
CREATE TABLE IF NOT EXISTS norva_fis.modalidade_frete_nfe (
  codigo numeric(1) NOT NULL CONSTRAINT pk_modalidade_frete_nfe PRIMARY KEY
);
ALTER TABLE norva_fis.modalidade_frete_nfe ADD COLUMN IF NOT EXISTS descricao varchar(60);

-- A party from abroad is an entity of type "E": the notes' masks and the receipt-stamp rule
-- follow it.
ALTER TABLE norva_ven.entidade DROP CONSTRAINT IF EXISTS ck_entidade_tipo;
ALTER TABLE norva_ven.entidade
  ADD CONSTRAINT ck_entidade_tipo CHECK (tipo_entidade IN ('F', 'J', 'E'));
