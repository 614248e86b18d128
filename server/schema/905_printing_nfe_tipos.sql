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
