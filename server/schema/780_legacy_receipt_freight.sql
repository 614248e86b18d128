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
