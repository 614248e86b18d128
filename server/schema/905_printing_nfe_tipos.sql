-- What the NF-e text file reads of the kinds other than the goods receipt of supplies.

-- A customer return's carrier (the return's own, not the note's).
ALTER TABLE norva_ven.devolucao_cliente
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10);

-- The rural property of an agricultural company's customer, the recipient of its notes.
CREATE SCHEMA IF NOT EXISTS norva_agr;
CREATE TABLE IF NOT EXISTS norva_agr.propriedade_rural (
  id_propriedade_rural numeric(10) NOT NULL CONSTRAINT pk_propriedade_rural_agr PRIMARY KEY);
ALTER TABLE norva_agr.propriedade_rural
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS inscricao_produtor varchar(20),
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS bairro varchar(60),
  ADD COLUMN IF NOT EXISTS cep varchar(8),
  ADD COLUMN IF NOT EXISTS telefone varchar(20);

-- A cooperative member's milk delivery, entered on a goods-receipt note: the milk received by
-- type, and the components paid with it (fat, protein...), each a type of its own; a type
-- prints on the note when IMPRIME_NOTA is 1.
CREATE TABLE IF NOT EXISTS norva_coop.tipo_leite (
  id_tipo_leite numeric(10) NOT NULL CONSTRAINT pk_tipo_leite PRIMARY KEY,
  descricao varchar(60) NOT NULL,
  id_classificacao_fiscal numeric(10),
  imprime_nota numeric(1) NOT NULL DEFAULT 1);
CREATE TABLE IF NOT EXISTS norva_coop.recepcao_leite (
  id_recepcao_leite numeric(10) NOT NULL CONSTRAINT pk_recepcao_leite PRIMARY KEY,
  sequencial_nota_entrada numeric(10) NOT NULL,
  id_tipo_leite numeric(10) NOT NULL,
  codigo_natureza_operacao numeric(5),
  quantidade numeric(15,4),
  quantidade_convertida numeric(15,4),
  valor_unitario numeric(15,6));
CREATE INDEX IF NOT EXISTS ix_recepcao_leite_nota ON norva_coop.recepcao_leite (sequencial_nota_entrada);
CREATE TABLE IF NOT EXISTS norva_coop.recepcao_leite_componente (
  id_recepcao_leite_componente numeric(10) NOT NULL CONSTRAINT pk_recepcao_leite_componente PRIMARY KEY,
  id_recepcao_leite numeric(10) NOT NULL,
  id_tipo_leite numeric(10) NOT NULL,
  quantidade_convertida numeric(15,4),
  valor_unitario numeric(15,6));
CREATE INDEX IF NOT EXISTS ix_recepcao_leite_componente ON norva_coop.recepcao_leite_componente (id_recepcao_leite);
