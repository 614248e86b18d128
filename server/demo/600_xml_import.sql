-- The supplier XML import's demo: the MT chemical supplier's learned codes (its NF-e opens
-- half-mapped), categories for purchase, freight with the carrier's three-instalment rule,
-- return with bulletins, expense contract and cattle; the supplier's advances (two settled,
-- one not); the closed note the demo CT-e refers to is 020's note 2004.

INSERT INTO norva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
SELECT v.material, v.fornecedor, v.codigo
  FROM (VALUES (1403, 2004, 'AB-12'), (1403, 2004, 'HIPO-12'), (1401, 2004, 'FITA-48')) AS v (material, fornecedor, codigo)
 WHERE EXISTS (SELECT 1 FROM norva_mat.fornecedor f WHERE f.codigo_fornecedor = v.fornecedor)
ON CONFLICT DO NOTHING;

INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao) VALUES
  (1403, 'KG', 0.2)
ON CONFLICT (codigo_material, codigo_unidade_medida) DO NOTHING;

INSERT INTO norva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao)
VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 1, 0), ('010', 'TRIBUTADA COM ICMS ST', 1, 0),
       ('020', 'COM REDUÇÃO DE BASE DE CÁLCULO', 1, 1), ('040', 'ISENTA', 2, 0), ('060', 'ICMS COBRADO POR ST', 3, 0),
       ('070', 'COM REDUÇÃO E ICMS ST', 1, 1), ('090', 'OUTRAS', 3, 0)
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;
-- Situations of earlier files: the base reduction they carry.
UPDATE norva_fis.situacao_tributaria
   SET codigo_tipo_reducao = CASE WHEN codigo_situacao_tributaria IN ('020', '070') THEN 1 ELSE 0 END
 WHERE codigo_tipo_reducao IS NULL;
INSERT INTO norva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao) VALUES
  ('000', 'ENTRADA COM RECUPERAÇÃO DE CRÉDITO', 'E', 1), ('003', 'ENTRADA NÃO TRIBUTADA', 'E', 2),
  ('049', 'OUTRAS ENTRADAS', 'E', 3)
ON CONFLICT (codigo_situacao_ipi) DO NOTHING;
INSERT INTO norva_fis.situacao_tributaria_pis_cofins
  (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao, aliq_pis_nao_cumulativo,
   aliq_cofins_nao_cumulativo)
VALUES ('050', 'OPERAÇÃO COM DIREITO A CRÉDITO', 'E', 1, 1.65, 7.6), ('070', 'AQUISIÇÃO SEM DIREITO A CRÉDITO', 'E', 2, NULL, NULL)
ON CONFLICT (codigo_situacao_pis_cofins) DO NOTHING;

INSERT INTO norva_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, ativa, devolucao, frete, solicitar_boletim_ocorrencia, contrato_despesa,
   exige_ordem_compra_animais, utiliza_quantidade_caixa, realizar_apontamento_ret_rem, permitir_transp_interestadual,
   id_modelo_documento_efd)
VALUES
  (60001, 'COMPRA DE PRODUTOS QUÍMICOS (XML)', 1, 0, 0, 0, 0, 0, 0, 0, 0, 2001),
  (60002, 'FRETE SOBRE COMPRAS COM REGRA DA TRANSPORTADORA', 1, 0, 1, 0, 0, 0, 0, 0, 1, 2002),
  (60003, 'DEVOLUÇÃO DE CLIENTE COM BOLETIM', 1, 1, 0, 1, 0, 0, 1, 0, 0, 2001),
  (60004, 'CONTRATO DE DESPESAS', 1, 0, 0, 0, 1, 0, 0, 0, 0, 2001),
  (60005, 'COMPRA DE GADO COM ORDEM DE COMPRA', 1, 0, 0, 0, 0, 1, 0, 0, 0, 2001)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_categoria_nota_entrada',
  greatest((SELECT max(sequencial_categoria_entrada) FROM norva_mat.categoria_nota_entrada), 1)::bigint); END $$;

-- The carrier's rule: 33.33 % at 15, 30 and 45 days, the first instalment approved.
UPDATE norva_ven.transportadora SET id_transp_parametros_regras = 60001, criterio_aprovacao_parcelas = 'S'
 WHERE sequencial_transportadora = 2001 AND id_transp_parametros_regras IS NULL;
INSERT INTO norva_ven.transp_parametros_parcelas
  (id_transp_parametros_parcelas, id_transp_parametros_regras, numero, percentual, dias_vencimento)
VALUES (60001, 60001, 1, 33.33, 15), (60002, 60001, 2, 33.33, 30), (60003, 60001, 3, 33.34, 45)
ON CONFLICT (id_transp_parametros_parcelas) DO NOTHING;
UPDATE norva.config_norva SET utiliza_fechamento_fin_frete = coalesce(utiliza_fechamento_fin_frete, 1);

-- The MT supplier's advances in company 1: two settled (one partly compensated), one not.
INSERT INTO norva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento,
   data_baixa, valor, origem, situacao_aprovacao, sequencial_especie_titulo)
SELECT v.* FROM (VALUES
  (60001::numeric, 1::numeric, 2004::numeric, 'AD-6001', current_date - 40, current_date - 30, current_date - 30, 3000.00, 'A', 'A', NULL::numeric),
  (60002, 1, 2004, 'AD-6002', current_date - 20, current_date - 15, current_date - 15, 1500.00, 'A', 'A', NULL),
  (60003, 1, 2004, 'AD-6003', current_date - 5, current_date + 10, NULL, 800.00, 'A', NULL, NULL))
  AS v (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento,
        data_baixa, valor, origem, situacao_aprovacao, sequencial_especie_titulo)
 WHERE EXISTS (SELECT 1 FROM norva_mat.fornecedor f WHERE f.codigo_fornecedor = 2004)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_titulo_pagar',
  greatest((SELECT max(sequencial_titulo_pagar) FROM norva_fin.titulo_pagar), 1)::bigint); END $$;
