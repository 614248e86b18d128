-- What the supplier XML import's links read: purchase orders with their payment terms and
-- direct-application flag, cattle orders, expense contracts, return bulletins, and the XML
-- divergences its report lists.

CREATE TABLE IF NOT EXISTS norva_mat.ordem_compra (
  ano_ordem_compra numeric(4) NOT NULL,
  numero_ordem_compra numeric(10) NOT NULL,
  CONSTRAINT pk_ordem_compra PRIMARY KEY (ano_ordem_compra, numero_ordem_compra));
ALTER TABLE norva_mat.ordem_compra
  ADD COLUMN IF NOT EXISTS direta numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_indice numeric(5),
  ADD COLUMN IF NOT EXISTS enviada numeric(1),
  ADD COLUMN IF NOT EXISTS aprovado varchar(1),
  ADD COLUMN IF NOT EXISTS data_baixa timestamp(0),
  ADD COLUMN IF NOT EXISTS previsao_entrega timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2);

-- The payment conditions written on an order, in their order.
CREATE TABLE IF NOT EXISTS norva_mat.ordem_compra_forma_pagamento (
  ano_ordem_compra numeric(4) NOT NULL,
  numero_ordem_compra numeric(10) NOT NULL,
  sequencia numeric(3) NOT NULL,
  CONSTRAINT pk_ordem_compra_forma_pagamento PRIMARY KEY (ano_ordem_compra, numero_ordem_compra, sequencia));
ALTER TABLE norva_mat.ordem_compra_forma_pagamento ADD COLUMN IF NOT EXISTS codigo_forma_pagamento numeric(5);

CREATE TABLE IF NOT EXISTS norva_pec.ordem_compra_gado (
  id_ordem_compra_gado numeric(10) NOT NULL CONSTRAINT pk_ordem_compra_gado PRIMARY KEY);
ALTER TABLE norva_pec.ordem_compra_gado
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(10),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2);

CREATE TABLE IF NOT EXISTS norva_mat.cotacao_compra (
  id_cotacao_compra numeric(10) NOT NULL CONSTRAINT pk_cotacao_compra PRIMARY KEY);
ALTER TABLE norva_mat.cotacao_compra
  ADD COLUMN IF NOT EXISTS numero_processo numeric(10),
  ADD COLUMN IF NOT EXISTS ano_processo numeric(4);
CREATE TABLE IF NOT EXISTS norva_mat.cotacao_compra_fornecedor (
  id_cotacao_compra_fornecedor numeric(10) NOT NULL CONSTRAINT pk_cotacao_compra_fornecedor PRIMARY KEY);
ALTER TABLE norva_mat.cotacao_compra_fornecedor
  ADD COLUMN IF NOT EXISTS id_cotacao_compra numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS id_condicao_pagamento_compra numeric(10);
CREATE TABLE IF NOT EXISTS norva_mat.condicao_pagamento_compra (
  id_condicao_pagamento_compra numeric(10) NOT NULL CONSTRAINT pk_condicao_pagamento_compra PRIMARY KEY);
ALTER TABLE norva_mat.condicao_pagamento_compra ADD COLUMN IF NOT EXISTS descricao varchar(100);

-- The XML divergences found at import, and the document server's return codes.
CREATE TABLE IF NOT EXISTS norva_mat.divergencias_sefaz (
  codigo_retorno_sefaz numeric(5) NOT NULL CONSTRAINT pk_divergencias_sefaz PRIMARY KEY);
ALTER TABLE norva_mat.divergencias_sefaz ADD COLUMN IF NOT EXISTS descricao varchar(255);
CREATE TABLE IF NOT EXISTS norva_mat.divergencia_xml (
  id_divergencia_xml numeric(10) NOT NULL CONSTRAINT pk_divergencia_xml PRIMARY KEY);
ALTER TABLE norva_mat.divergencia_xml
  ADD COLUMN IF NOT EXISTS data_importacao timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_importacao varchar(30),
  ADD COLUMN IF NOT EXISTS chave_nfe varchar(44),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_retorno_sefaz numeric(5);
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_divergencia_xml;
