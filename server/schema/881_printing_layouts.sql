-- Customer note print layouts: the printed mark, the company's note sequence that the
-- numbering layouts lock and advance, the party's phone, the town name the layouts print and
-- the fiscal-post code of the numbering layouts' caption.

ALTER TABLE norva_mat.nota_entrada ADD COLUMN IF NOT EXISTS uso_interno varchar(1);

-- The last note number given per company.
CREATE TABLE IF NOT EXISTS norva_mat.nota_saida_sequencia (
  codigo_empresa numeric(10) CONSTRAINT pk_nota_saida_sequencia PRIMARY KEY);
ALTER TABLE norva_mat.nota_saida_sequencia ADD COLUMN IF NOT EXISTS sequencia_nota numeric(10);

ALTER TABLE norva_ven.entidade ADD COLUMN IF NOT EXISTS fone varchar(20);
ALTER TABLE norva_fin.cidade ADD COLUMN IF NOT EXISTS descricao varchar(60) GENERATED ALWAYS AS (nome) STORED;

ALTER TABLE norva.config_norva ADD COLUMN IF NOT EXISTS codigo_posto_fiscal varchar(20);

CREATE INDEX IF NOT EXISTS titulo_pagar_nota ON norva_fin.titulo_pagar (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS conta_corrente_estoque_material ON norva_mat.conta_corrente_estoque (sequencial_material);

-- The cooperative's rural property as the numbering layouts print its address block.
ALTER TABLE norva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS bairro varchar(60);
ALTER TABLE norva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS inscricao_produtor varchar(20);
ALTER TABLE norva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS cidade varchar(60);
ALTER TABLE norva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS cep varchar(9);
ALTER TABLE norva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS uf varchar(2);
