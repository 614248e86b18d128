-- The tax recomputation's registers: the companies' PIS/COFINS regime and default rates, the
-- PIS/COFINS rate per CFOP, an ICMS situation with ST credit and one with base reduction,
-- and the average-cost flag of the PIS/COFINS situations with credit.
UPDATE norva_fis.empresa
   SET incidencia_trib_pis_cofins = 1,
       aliq_pis_nao_cumulativo = 1.65, aliq_cofins_nao_cumulativo = 7.60,
       aliq_pis_cumulativo = 0.65, aliq_cofins_cumulativo = 3.00
 WHERE aliq_pis_nao_cumulativo IS NULL;

UPDATE norva_fis.situacao_tributaria SET substituicao_tributaria = 0, codigo_tipo_reducao = 0
 WHERE substituicao_tributaria IS NULL;
UPDATE norva_fis.situacao_tributaria SET codigo_tipo_reducao = 1 WHERE codigo_situacao_tributaria = '020';
INSERT INTO norva_fis.situacao_tributaria
  (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, diferimento, substituicao_tributaria,
   codigo_tipo_reducao)
VALUES
  ('010', 'TRIBUTADA E COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTÁRIA', 1, 0, 1, 0),
  ('070', 'COM REDUÇÃO DE BASE E COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTÁRIA', 1, 0, 1, 1)
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;

UPDATE norva_fis.situacao_tributaria_pis_cofins SET incide_custo_medio = 1
 WHERE codigo_situacao_pis_cofins IN ('50', '73') AND incide_custo_medio IS NULL;

-- PIS (3) and COFINS (4) of the purchase CFOPs, for every company.
INSERT INTO norva_mat.observacao_imposto
  (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto, codigo_empresa, aliquota)
VALUES
  (1601, 1101, 3, NULL, 1.65), (1602, 1101, 4, NULL, 7.60),
  (1603, 1102, 3, NULL, 1.65), (1604, 1102, 4, NULL, 7.60),
  (1605, 2101, 3, NULL, 1.65), (1606, 2101, 4, NULL, 7.60),
  (1607, 2102, 3, NULL, 1.65), (1608, 2102, 4, NULL, 7.60),
  (1609, 3101, 3, NULL, 2.10), (1610, 3101, 4, NULL, 9.65)
ON CONFLICT (id_observacao_imposto) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_observacao_imposto',
  greatest((SELECT max(id_observacao_imposto) FROM norva_mat.observacao_imposto), 1)::bigint); END $$;
