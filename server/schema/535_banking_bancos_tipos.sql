-- Banking: the rest of the bank register (second and third cheques, the other written bank
-- columns), the bar-code types' field maps with their bank, the data dictionary the map editor
-- checks column names against, and receivable titles related to a sales order only.

ALTER TABLE norva_fin.banco
  ADD COLUMN IF NOT EXISTS coluna_valor_cheque2 numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_extenso1_cheque2 numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_extenso2_cheque2 numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_nominal_cheque2 numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_data_cheque2 numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_ano_cheque2 numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_valor_cheque3 numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_extenso1_cheque3 numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_extenso2_cheque3 numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_nominal_cheque3 numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_data_cheque3 numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_ano_cheque3 numeric(5),
  ADD COLUMN IF NOT EXISTS impressao_oitavos numeric(1),
  ADD COLUMN IF NOT EXISTS taxa numeric(15,4),
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS cidade varchar(60),
  ADD COLUMN IF NOT EXISTS cep varchar(10),
  ADD COLUMN IF NOT EXISTS sequencial_conta_garantida numeric(10),
  ADD COLUMN IF NOT EXISTS incide_fluxo numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_conta_cobranca numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_numeracao_boleto varchar(1);

-- A map row records its bank when a type is copied to another bank.
ALTER TABLE norva_fin.config_boleto ADD COLUMN IF NOT EXISTS codigo_banco numeric(5);

-- DESCRICAO_TIPO is the text of the row's kind, by which the type editor groups its map;
-- the bank comes last.
CREATE OR REPLACE VIEW norva_fin.v_config_boleto AS
SELECT c.id_config_boleto, c.id_tipo_codbar, c.tipo, c.ordem, c.nome_campo, c.descricao, c.posicao, c.tamanho,
       CAST(CASE c.tipo WHEN 0 THEN 'Código Barra' WHEN 1 THEN 'Linha Digitável' END AS varchar(60))
         AS descricao_tipo,
       c.codigo_banco
  FROM norva_fin.config_boleto c;

-- The columns of the NORVA tables by owner, table and column name in upper case, as the
-- screens' SQL reads Oracle's dictionary.
DO $$
BEGIN
  IF to_regclass('compat.all_tab_columns') IS NULL THEN
    CREATE VIEW compat.all_tab_columns AS
    SELECT upper(c.table_schema)::varchar(128) AS owner, upper(c.table_name)::varchar(128) AS table_name,
           upper(c.column_name)::varchar(128) AS column_name
      FROM information_schema.columns c
     WHERE c.table_schema NOT IN ('pg_catalog', 'information_schema');
  END IF;
END $$;

-- A receivable title belongs to an outgoing note or, before the note exists, to its sales
-- order: a relation row names one of them, so it is keyed by a number of its own.
ALTER TABLE norva_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_relacionamento_titulo_receber;
ALTER TABLE norva_fin.relacionamento_titulo_receber
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS id_relacionamento_titulo_receber numeric(10)
    DEFAULT nextval('norva_fin.sq_relacionamento_titulo_receber') NOT NULL;
ALTER TABLE norva_fin.relacionamento_titulo_receber
  DROP CONSTRAINT IF EXISTS pk_relacionamento_titulo_receber,
  ALTER COLUMN sequencial_nota_saida DROP NOT NULL,
  ADD CONSTRAINT pk_relacionamento_titulo_receber PRIMARY KEY (id_relacionamento_titulo_receber),
  ADD CONSTRAINT ck_relacionamento_titulo_receber
    CHECK (sequencial_nota_saida IS NOT NULL OR sequencial_pedido IS NOT NULL);
CREATE UNIQUE INDEX IF NOT EXISTS uk_relacionamento_titulo_receber
  ON norva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  NULLS NOT DISTINCT;
