-- The unified note detail's header checks and closing step: what they read beyond the list's
-- and the detail's own tables (the key's issuer, gate receptions, livestock orders, the
-- weight-loss limit of returns). Shared tables are created with their key only and grow
-- column by column, so the areas land in any order.

ALTER TABLE norva.config_norva
  ADD COLUMN IF NOT EXISTS inicio_nova_dev_financeira timestamp(0);   -- returns choose their financial rule

ALTER TABLE norva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS nfe_produtor_rural numeric(1),             -- 1 = a rural producer's NF-e
  ADD COLUMN IF NOT EXISTS contrato_despesa numeric(1),
  ADD COLUMN IF NOT EXISTS validar_emissao_ordem_compra numeric(1),   -- orders issued after the note refused
  ADD COLUMN IF NOT EXISTS possui_recepcao_fisica numeric(1);         -- 1 = entry date follows the reception

ALTER TABLE norva_mat.estado ADD COLUMN IF NOT EXISTS codigo_orgao_sefaz numeric(2);  -- IBGE state code
ALTER TABLE norva_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS eletronico numeric(1);  -- 1 = NF-e, CT-e ...
ALTER TABLE norva_ven.entidade ADD COLUMN IF NOT EXISTS codigo_entidade numeric(10);

-- A return's financial rule is a letter: R reimbursement, C compensation.
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.columns
              WHERE table_schema = 'norva_mat' AND table_name = 'nota_entrada'
                AND column_name = 'regra_financeira_devolucao' AND data_type = 'numeric') THEN
    ALTER TABLE norva_mat.nota_entrada ALTER COLUMN regra_financeira_devolucao TYPE varchar(1)
      USING regra_financeira_devolucao::text;
  END IF;
END $$;

-- The issuer of a rural producer's note.
CREATE TABLE IF NOT EXISTS norva_pec.pecuarista (
  codigo_pecuarista numeric(10) NOT NULL CONSTRAINT pk_pecuarista PRIMARY KEY
);
ALTER TABLE norva_pec.pecuarista
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS possui_cnpj numeric(1),
  ADD COLUMN IF NOT EXISTS cpf_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS cnpj varchar(14);
CREATE TABLE IF NOT EXISTS norva_pec.propriedade_rural (
  id_propriedade_rural numeric(10) NOT NULL CONSTRAINT pk_propriedade_rural PRIMARY KEY
);
ALTER TABLE norva_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS codigo_pecuarista numeric(10),
  ADD COLUMN IF NOT EXISTS cnpj_propriedade varchar(14);

-- Goods received at the gate, and what each reception weighed and counted per material.
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_recepcao_produto;
CREATE TABLE IF NOT EXISTS norva_ven.recepcao_produto (
  id_recepcao_produto numeric(10) NOT NULL CONSTRAINT pk_recepcao_produto PRIMARY KEY
);
ALTER TABLE norva_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS data_recepcao timestamp(0),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS numero_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS tipo_documento varchar(1),                  -- N = a note
  ADD COLUMN IF NOT EXISTS data_fim_processo timestamp(0),             -- stamped while the note is closed
  ADD COLUMN IF NOT EXISTS usuario_fim_processo varchar(30);
CREATE TABLE IF NOT EXISTS norva_ven.item_recepcao_material (
  id_item_recepcao_material numeric(10) NOT NULL CONSTRAINT pk_item_recepcao_material PRIMARY KEY
);
ALTER TABLE norva_ven.item_recepcao_material
  ADD COLUMN IF NOT EXISTS id_recepcao_produto numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_material numeric(10),
  ADD COLUMN IF NOT EXISTS peso numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);

-- Livestock purchase orders a note delivers.
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_nota_entrada_ord_comp_gado;
CREATE TABLE IF NOT EXISTS norva_mat.nota_entrada_ordem_compra_gado (
  id_nota_entrada_ord_comp_gado numeric(10) NOT NULL CONSTRAINT pk_nota_entrada_ordem_compra_gado PRIMARY KEY
);
ALTER TABLE norva_mat.nota_entrada_ordem_compra_gado
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric(10);

-- Returns whose reason tolerates no weight loss, and the company's limit.
CREATE TABLE IF NOT EXISTS norva_ven.motivo_devolucao_venda (
  codigo_motivo_devolucao_venda numeric(10) NOT NULL CONSTRAINT pk_motivo_devolucao_venda PRIMARY KEY
);
ALTER TABLE norva_ven.motivo_devolucao_venda
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS quebra_peso numeric(1);
ALTER TABLE norva_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS codigo_motivo_devolucao_venda numeric(10),
  ADD COLUMN IF NOT EXISTS gera_recepcao_fisica numeric(1);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS limite_quebra_peso numeric(15,4);

-- The note's tax lines: generated from the items (origin A) or typed (origin M), one per CFOP,
-- tax and kind of taxation (1 taxed, 2 exempt, 3 other, 4 difference, 5 tax substitution).
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_tributacao_entrada;
CREATE TABLE IF NOT EXISTS norva_mat.tributacao_entrada (
  sequencial_tributacao_entrada numeric(10) NOT NULL CONSTRAINT pk_tributacao_entrada PRIMARY KEY
);
ALTER TABLE norva_mat.tributacao_entrada
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao varchar(10),
  ADD COLUMN IF NOT EXISTS origem varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_tipo_imposto numeric(10),           -- 1 ICMS, 2 IPI, 3 PIS, 4 COFINS, 11 ISS
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(1),
  ADD COLUMN IF NOT EXISTS base_calculo numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota numeric(9,4),
  ADD COLUMN IF NOT EXISTS imposto_creditado numeric(15,2),
  ADD COLUMN IF NOT EXISTS imposto_calculado numeric(15,2),
  ADD COLUMN IF NOT EXISTS reducao_base_icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS id_tributacao_base numeric(10),
  ADD COLUMN IF NOT EXISTS aliquota_icms_corresp numeric(9,4),
  ADD COLUMN IF NOT EXISTS observacoes varchar(200);
CREATE INDEX IF NOT EXISTS tributacao_entrada_nota ON norva_mat.tributacao_entrada (sequencial_nota_entrada);

CREATE OR REPLACE VIEW norva_mat.v_tributacao_entrada AS
  SELECT t.sequencial_tributacao_entrada, t.sequencial_nota_entrada, t.codigo_tipo_imposto, t.codigo_tipo_tributacao,
         CASE t.codigo_tipo_tributacao WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas' WHEN 3 THEN 'Outras'
              WHEN 4 THEN 'Diferença' WHEN 5 THEN 'Substituição Tributária' END::varchar(30) AS tributacao,
         t.codigo_natureza_operacao, n.descricao AS descricao_natureza_operacao, t.base_calculo, t.aliquota,
         t.imposto_creditado, t.observacoes, t.reducao_base_icms, t.imposto_calculado, t.id_tributacao_base,
         t.aliquota_icms_corresp, t.origem
    FROM norva_mat.tributacao_entrada t
    LEFT JOIN norva_mat.natureza_operacao n ON n.codigo_natureza_operacao::text = t.codigo_natureza_operacao;
