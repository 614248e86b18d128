-- The older note detail form's freight and transport: the notes a freight note apportions
-- its freight over, the carrier's vehicle, the gate reception's load list, and the export
-- invoices an import note's expenses are split over.

-- Notes whose freight a freight note carries.
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_frete_nota_entrada;
CREATE TABLE IF NOT EXISTS norva_mat.frete_nota_entrada (
  sequencial_frete_nota_entrada numeric(10) NOT NULL CONSTRAINT pk_frete_nota_entrada PRIMARY KEY
);
ALTER TABLE norva_mat.frete_nota_entrada
  ADD COLUMN IF NOT EXISTS sequencial_nota_frete numeric(10),     -- the freight note
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);   -- the note whose freight it carries

ALTER TABLE norva_ven.transportadora
  ADD COLUMN IF NOT EXISTS placa_veiculo varchar(8),
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2);

ALTER TABLE norva_ven.recepcao_produto ADD COLUMN IF NOT EXISTS numero_romaneio numeric(10);

-- Export invoices of the sales module, by sales order, and an import note's expenses split
-- over them.
CREATE TABLE IF NOT EXISTS norva_ven.ordem_venda (
  id_ordem_venda numeric(10) NOT NULL CONSTRAINT pk_ordem_venda PRIMARY KEY
);
ALTER TABLE norva_ven.ordem_venda
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE TABLE IF NOT EXISTS norva_ven.invoice (
  id_invoice numeric(10) NOT NULL CONSTRAINT pk_invoice PRIMARY KEY
);
ALTER TABLE norva_ven.invoice
  ADD COLUMN IF NOT EXISTS numero_invoice varchar(30),
  ADD COLUMN IF NOT EXISTS id_ordem_venda numeric(10);
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_nota_entrada_invoice;
CREATE TABLE IF NOT EXISTS norva_mat.nota_entrada_invoice (
  id_nota_entrada_invoice numeric(10) NOT NULL CONSTRAINT pk_nota_entrada_invoice PRIMARY KEY
);
ALTER TABLE norva_mat.nota_entrada_invoice
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS id_invoice numeric(10),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2);
