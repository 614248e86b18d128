-- The sister module's goods receipt: the described, species and customer-return items as
-- the note detail lists them and their dialogs store them.

-- Described NF-e items of a livestock note: what their dialog edits.
ALTER TABLE norva_pec.item_descricao_nota
  ADD COLUMN IF NOT EXISTS id_item_nota numeric,
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS peso numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_total_item numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS reducao_icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_ipi numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_base_credito_piscofins numeric(3),
  ADD COLUMN IF NOT EXISTS codigo_tipo_credito_piscofins numeric(3),
  ADD COLUMN IF NOT EXISTS base_calculo_pis numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_pis numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS cred_presumido_piscofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe numeric(15,2);

-- Species items of a livestock purchase: the species, the animals and their taxation.
CREATE TABLE IF NOT EXISTS norva_pec.especie_gado (
  id_especie_gado numeric(10) NOT NULL CONSTRAINT pk_especie_gado PRIMARY KEY
);
ALTER TABLE norva_pec.especie_gado
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS sexo varchar(1);
ALTER TABLE norva_pec.item_especie_nota
  ADD COLUMN IF NOT EXISTS id_item_nota numeric,
  ADD COLUMN IF NOT EXISTS id_especie_gado numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_icms varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS reducao_base_icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_base_credito_piscofins numeric(3),
  ADD COLUMN IF NOT EXISTS codigo_tipo_credito_piscofins numeric(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_pis numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_pis numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS cred_presumido_piscofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe numeric(15,2);

-- The fiscal classification's own code, which the described items' dialog searches by.
ALTER TABLE norva_fis.classificacao_fiscal ADD COLUMN IF NOT EXISTS codigo_classificacao varchar(20);

-- A customer return's freight and insurance, carried from its items.
ALTER TABLE norva_ven.devolucao_cliente
  ADD COLUMN IF NOT EXISTS valor_frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_seguro numeric(15,2);

-- The sales invoices a return sends back. An index of the return's note key once carried
-- this table's name: it is renamed so that the table can be made.
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_class c JOIN pg_namespace s ON s.oid = c.relnamespace
              WHERE s.nspname = 'norva_ven' AND c.relname = 'devolucao_cliente_nota' AND c.relkind = 'i') THEN
    ALTER INDEX norva_ven.devolucao_cliente_nota RENAME TO devolucao_cliente_sequencial_nota;
  END IF;
END $$;
CREATE INDEX IF NOT EXISTS devolucao_cliente_sequencial_nota ON norva_ven.devolucao_cliente (sequencial_nota_entrada);
CREATE TABLE IF NOT EXISTS norva_ven.devolucao_cliente_nota (
  id_devolucao_cliente_nota numeric(10) NOT NULL CONSTRAINT pk_devolucao_cliente_nota PRIMARY KEY);
ALTER TABLE norva_ven.devolucao_cliente_nota
  ADD COLUMN IF NOT EXISTS id_devolucao_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10);
CREATE INDEX IF NOT EXISTS devolucao_cliente_nota_devolucao ON norva_ven.devolucao_cliente_nota (id_devolucao_cliente);

-- The returned items: product, quantities and the sale's whole taxation.
ALTER TABLE norva_ven.devolucao_cliente_item
  ADD COLUMN IF NOT EXISTS id_devolucao_cliente_nota numeric(10),
  ADD COLUMN IF NOT EXISTS id_item_nota numeric,
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS peso numeric(15,3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_icms varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_icms_nfe numeric(9,4),
  ADD COLUMN IF NOT EXISTS reducao_base_icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_reducao_icms_st numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_pis numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_pis numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_frete numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_seguro numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_desconto_icms_isento numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_desconto_icms_isento numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_icms_isentas_outras numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_base_credito numeric(3),
  ADD COLUMN IF NOT EXISTS codigo_tipo_credito numeric(3);

CREATE INDEX IF NOT EXISTS item_descricao_nota_item_nota ON norva_pec.item_descricao_nota (id_item_nota);
CREATE INDEX IF NOT EXISTS item_especie_nota_item_nota ON norva_pec.item_especie_nota (id_item_nota);
CREATE INDEX IF NOT EXISTS devolucao_cliente_item_item_nota ON norva_ven.devolucao_cliente_item (id_item_nota);
