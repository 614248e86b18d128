-- The manager's dialogs: the observations each document kind keeps.
ALTER TABLE norva_mat.nota_entrada ADD COLUMN IF NOT EXISTS observacoes_adicionais varchar(2000);
ALTER TABLE norva_mat.nota_saida ADD COLUMN IF NOT EXISTS observacoes_corpo varchar(5000);
ALTER TABLE norva_fis.cte ADD COLUMN IF NOT EXISTS observacoes_gerais varchar(2000);
ALTER TABLE norva_fis.mdfe ADD COLUMN IF NOT EXISTS informacao_complementar varchar(5000);
CREATE INDEX IF NOT EXISTS nota_entrada_id_nota_fiscal ON norva_mat.nota_entrada (id_nota_fiscal);

-- The EPEC contingency list: the NF-e's recipient, dates, model and the regeneration's stamp.
ALTER TABLE norva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS id_entidade_dest numeric(10),
  ADD COLUMN IF NOT EXISTS data_saida_entrada date,
  ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,3),
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(10),
  ADD COLUMN IF NOT EXISTS data_geracao_nfe timestamp(0);   -- set by each regeneration
CREATE INDEX IF NOT EXISTS nota_fiscal_forma_emissao ON norva_nfe.nota_fiscal (forma_emissao, situacao);

-- The items a regeneration reads by the note's origin that no earlier area file creates.
CREATE TABLE IF NOT EXISTS norva_mat.item_nota_servico (
  sequencial_item_nota_servico numeric(10) NOT NULL CONSTRAINT pk_item_nota_servico PRIMARY KEY);
ALTER TABLE norva_mat.item_nota_servico ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10);
CREATE INDEX IF NOT EXISTS item_nota_servico_nota ON norva_mat.item_nota_servico (sequencial_nota_saida);
-- The items the regeneration stamped (the stand-in of the item generation).
CREATE TABLE IF NOT EXISTS norva_nfe.item_nota_regerado (
  id_item numeric(10) NOT NULL,
  origem varchar(3) NOT NULL,
  CONSTRAINT pk_item_nota_regerado PRIMARY KEY (id_item, origem));
ALTER TABLE norva_nfe.item_nota_regerado ADD COLUMN IF NOT EXISTS data_geracao timestamp(0);
ALTER TABLE norva_ven.item_saida_produto ADD COLUMN IF NOT EXISTS id_item_saida_produto numeric(10);
