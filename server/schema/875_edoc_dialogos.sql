-- The manager's dialogs: the observations each document kind keeps.
ALTER TABLE norva_mat.nota_entrada ADD COLUMN IF NOT EXISTS observacoes_adicionais varchar(2000);
ALTER TABLE norva_mat.nota_saida ADD COLUMN IF NOT EXISTS observacoes_corpo varchar(5000);
ALTER TABLE norva_fis.cte ADD COLUMN IF NOT EXISTS observacoes_gerais varchar(2000);
ALTER TABLE norva_fis.mdfe ADD COLUMN IF NOT EXISTS informacao_complementar varchar(5000);
CREATE INDEX IF NOT EXISTS nota_entrada_id_nota_fiscal ON norva_mat.nota_entrada (id_nota_fiscal);
