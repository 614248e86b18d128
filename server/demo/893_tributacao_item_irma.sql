-- The sister day's PIS/COFINS rates by classification: the packing film (1503) on CFOP 1102
-- with CST 50 bought from a company or from a natural person; a revenue nature and an
-- observation; the company's ICMS benefit on CST 020 and its EFD code for relieved ICMS on the
-- purchase category; the interstate purchase CFOP's PIS observation.

INSERT INTO norva_fis.natureza_receita_pis_cofins (id_natureza_receita, codigo, descricao)
VALUES (97201, '101', 'AQUISIÇÃO DE BENS PARA REVENDA')
ON CONFLICT (id_natureza_receita) DO NOTHING;
INSERT INTO norva_fis.observacao_pis_cofins (id_observacao_pis_cofins, descricao)
VALUES (97201, 'CRÉDITO BÁSICO SOBRE EMBALAGENS')
ON CONFLICT (id_observacao_pis_cofins) DO NOTHING;

INSERT INTO norva_fis.classificacao_fiscal_pc
  (id_classificacao_fiscal_pc, id_classificacao_fiscal, codigo_natureza_operacao, codigo_situacao_pis_cofins,
   aliquota_pis, aliquota_cofins, id_natureza_receita, id_observacao_pis_cofins)
VALUES (97201, 1503, 1102, '50', 2.1, 9.65, 97201, 97201)
ON CONFLICT (id_classificacao_fiscal_pc) DO NOTHING;
INSERT INTO norva_fis.classificacao_fiscal_pc_fisica
  (id_classificacao_fiscal_pc, id_classificacao_fiscal, codigo_natureza_operacao, codigo_situacao_pis_cofins,
   aliquota_pis, aliquota_cofins, id_natureza_receita)
VALUES (97202, 1503, 1102, '50', 1.2, 5.4, 97201)
ON CONFLICT (id_classificacao_fiscal_pc) DO NOTHING;

INSERT INTO norva_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)
VALUES (1, '020', 'GO800001')
ON CONFLICT DO NOTHING;

INSERT INTO norva_mat.categoria_ajustes_efd
  (id_categoria_ajustes_efd, sequencial_categoria_entrada, codigo_ajuste, uf, finalidade)
SELECT 97201, 2001, 'GO10000015', 'GO', 'ID'
 WHERE NOT EXISTS (SELECT 1 FROM norva_mat.categoria_ajustes_efd WHERE id_categoria_ajustes_efd = 97201);
DO $$ BEGIN PERFORM setval('norva_mat.sq_categoria_ajustes_efd',
  greatest((SELECT max(id_categoria_ajustes_efd) FROM norva_mat.categoria_ajustes_efd), 1)::bigint); END $$;

INSERT INTO norva_mat.observacao_imposto
  (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto, codigo_empresa, aliquota)
SELECT 97201, 2102, 3, NULL, 1.65
 WHERE NOT EXISTS (SELECT 1 FROM norva_mat.observacao_imposto WHERE id_observacao_imposto = 97201);
DO $$ BEGIN PERFORM setval('norva_mat.sq_observacao_imposto',
  greatest((SELECT max(id_observacao_imposto) FROM norva_mat.observacao_imposto), 1)::bigint); END $$;

-- A withholding at a fixed rate (PIS, COFINS and CSLL withheld together), entered in Brazil.
INSERT INTO norva_fis.tipo_imposto (codigo_tipo_imposto, descricao, retencao_fonte, base_calculo_cumulativa,
  tipo_aliquota_imp_retencao, aliquota_fixa_imp_retencao, incluir_dirf, entrada, gera_titulo_pagar)
VALUES (14, 'PIS/COFINS/CSLL RETIDOS', 1, 0, 'F', 4.65, 0, 1, 1)
ON CONFLICT (codigo_tipo_imposto) DO NOTHING;
INSERT INTO norva_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto)
SELECT p.id_pais, 14 FROM norva_fis.pais p WHERE p.codigo_pais = 55
ON CONFLICT (id_pais, codigo_tipo_imposto) DO NOTHING;

-- Note 89001's tax summary as the server built it from its items, and the IRRF withheld on it.
INSERT INTO norva_mat.tributacao_entrada
  (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_natureza_operacao, origem, codigo_tipo_imposto,
   codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado, observacoes, destacado, id_tipo_retencao_irrf)
VALUES
  (97201, 89001, '1102', 'A', 1, 1, 18450.00, 18, 3321.00, NULL, NULL, NULL),
  (97202, 89001, '1403', 'A', 1, 1, 120000.00, 12, 14400.00, NULL, NULL, NULL),
  (97203, 89001, '1102', 'A', 3, 1, 18450.00, 1.65, 304.43, NULL, NULL, NULL),
  (97204, 89001, '1102', 'A', 4, 1, 18450.00, 7.6, 1402.20, NULL, NULL, NULL),
  (97205, 89001, '1556', 'M', 12, 1, 48000.00, 1.5, 720.00, NULL, 0, 76001)
ON CONFLICT (sequencial_tributacao_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_tributacao_entrada',
  greatest((SELECT max(sequencial_tributacao_entrada) FROM norva_mat.tributacao_entrada), 1)::bigint); END $$;
