-- Older goods-receipt screens, finance side: the title number parameter, the purchase orders
-- a note delivers, the cost distribution rows written from an apportionment table. Columns
-- of tables other areas own are added only when missing, with the owner's types.

ALTER TABLE norva_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS complemento_titulo varchar(20),     -- text between note and complement numbers
  ADD COLUMN IF NOT EXISTS considera_desc_oc_ne numeric(1);    -- 1 = the order's discount goes to the note

ALTER TABLE norva_mat.ordem_compra
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_descontos numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_acrescimos numeric(15,2),
  ADD COLUMN IF NOT EXISTS ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_indice numeric(10),
  ADD COLUMN IF NOT EXISTS enviada numeric(1),
  ADD COLUMN IF NOT EXISTS aprovado varchar(1),
  ADD COLUMN IF NOT EXISTS data_baixa timestamp(0),
  ADD COLUMN IF NOT EXISTS previsao_entrega timestamp(0),
  ADD COLUMN IF NOT EXISTS id_integracao varchar(60);

ALTER TABLE norva_mat.item_compra
  ADD COLUMN IF NOT EXISTS quantidade_recebida numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,7);

CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_nota_entrada_custo;
ALTER TABLE norva_mat.nota_entrada_custo
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS origem varchar(1);                  -- A = written by the server, locked on screen

-- Payment forms and purchase payments, read by the order search's payment term.
CREATE TABLE IF NOT EXISTS norva_mat.forma_pagamento (
  codigo_forma_pagamento numeric(10) NOT NULL CONSTRAINT pk_forma_pagamento PRIMARY KEY,
  descricao varchar(60)
);
CREATE TABLE IF NOT EXISTS norva_mat.pagamento_compra (
  id_pagamento_compra numeric(10) NOT NULL CONSTRAINT pk_pagamento_compra PRIMARY KEY,
  numero_ordem_compra numeric(10),
  ano_ordem_compra numeric(4),
  codigo_forma_pagamento numeric(10),
  dias numeric(5),
  percentual numeric(9,4)
);
CREATE INDEX IF NOT EXISTS pagamento_compra_ordem ON norva_mat.pagamento_compra (numero_ordem_compra, ano_ordem_compra);

ALTER TABLE norva_mat.ordem_compra ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10);

-- The payment condition a supplier quoted in a purchase process.
CREATE TABLE IF NOT EXISTS norva_mat.condicao_pagamento_compra (
  id_condicao_pagamento_compra numeric(10) NOT NULL CONSTRAINT pk_condicao_pagamento_compra PRIMARY KEY
);
ALTER TABLE norva_mat.condicao_pagamento_compra ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE TABLE IF NOT EXISTS norva_mat.cotacao_compra (
  id_cotacao_compra numeric(10) NOT NULL CONSTRAINT pk_cotacao_compra PRIMARY KEY
);
ALTER TABLE norva_mat.cotacao_compra
  ADD COLUMN IF NOT EXISTS numero_processo numeric(10),
  ADD COLUMN IF NOT EXISTS ano_processo numeric(4);
CREATE TABLE IF NOT EXISTS norva_mat.cotacao_compra_fornecedor (
  id_cotacao_compra_fornecedor numeric(10) NOT NULL CONSTRAINT pk_cotacao_compra_fornecedor PRIMARY KEY
);
ALTER TABLE norva_mat.cotacao_compra_fornecedor
  ADD COLUMN IF NOT EXISTS id_cotacao_compra numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS id_condicao_pagamento_compra numeric(10);

-- Livestock purchase orders a note may deliver.
CREATE TABLE IF NOT EXISTS norva_pec.ordem_compra_gado (
  id_ordem_compra_gado numeric(10) NOT NULL CONSTRAINT pk_ordem_compra_gado PRIMARY KEY
);
ALTER TABLE norva_pec.ordem_compra_gado
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(10),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2);

-- Freight trips and the fuel supply orders of a trip; a note bills an order by naming itself
-- in SEQUENCIAL_NOTA_ENTRADA (NULL while unbilled).
CREATE TABLE IF NOT EXISTS norva_fis.cte_viagem (
  id_cte_viagem numeric(10) NOT NULL CONSTRAINT pk_cte_viagem PRIMARY KEY,
  codigo_empresa numeric(4),
  data_emissao timestamp(0),
  sequencial_transportadora numeric(10)
);
CREATE TABLE IF NOT EXISTS norva_fis.cte_viagem_abastecimento (
  id_cte_viagem_abastecimento numeric(10) NOT NULL CONSTRAINT pk_cte_viagem_abastecimento PRIMARY KEY,
  codigo_ordem_abastecimento numeric(10),
  id_cte_viagem numeric(10),
  codigo_fornecedor numeric(10),
  data_cancelamento timestamp(0),
  sequencial_nota_entrada numeric(10),
  quantidade numeric(15,4),
  valor_total numeric(15,2)
);
CREATE INDEX IF NOT EXISTS cte_viagem_abastecimento_nota ON norva_fis.cte_viagem_abastecimento (sequencial_nota_entrada);
CREATE TABLE IF NOT EXISTS norva_fis.cte_carta_frete (
  id_cte_carta_frete numeric(10) NOT NULL CONSTRAINT pk_cte_carta_frete PRIMARY KEY,
  id_cte_viagem numeric(10),
  numero_carta_frete numeric(10),
  valor numeric(15,2)
);
