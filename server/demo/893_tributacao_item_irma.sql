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
