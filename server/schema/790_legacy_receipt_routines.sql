-- The older note detail form's header routines: a return occurrence report whose sales
-- order was charged by card locks the note's financial return rule.
CREATE TABLE IF NOT EXISTS norva_fin.especie_cobranca (
  id_especie_cobranca numeric(10) NOT NULL CONSTRAINT pk_especie_cobranca PRIMARY KEY
);
ALTER TABLE norva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS tipo varchar(2);                           -- CT card

ALTER TABLE norva_ven.pedido ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric(10);
ALTER TABLE norva_ven.boletim_ocorrencia_dev ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);
