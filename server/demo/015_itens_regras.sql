-- The fiscal registers the item screens check against: ICMS, IPI and PIS/COFINS situations,
-- PIS/COFINS credit bases and types per CFOP, fiscal classifications of the meat-packer's
-- purchases and the receiving categories the entry tax rules are kept for.
INSERT INTO norva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, diferimento)
VALUES
  ('000', 'TRIBUTADA INTEGRALMENTE', 1, 0),
  ('020', 'COM REDUÇÃO DE BASE DE CÁLCULO', 1, 0),
  ('040', 'ISENTA', 2, 0),
  ('051', 'DIFERIMENTO', 1, 1),
  ('060', 'ICMS COBRADO ANTERIORMENTE POR SUBSTITUIÇÃO TRIBUTÁRIA', 3, 0),
  ('090', 'OUTRAS', 3, 0)
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;

INSERT INTO norva_fis.situacao_tributaria_ipi
  (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao, tributado_aliquota_zero)
VALUES
  ('00', 'ENTRADA COM RECUPERAÇÃO DE CRÉDITO', 'E', 1, 0),
  ('01', 'ENTRADA TRIBUTADA COM ALÍQUOTA ZERO', 'E', 1, 1),
  ('02', 'ENTRADA ISENTA', 'E', 2, 0),
  ('49', 'OUTRAS ENTRADAS', 'E', 3, 0),
  ('50', 'SAÍDA TRIBUTADA', 'S', 1, 0),
  ('99', 'OUTRAS SAÍDAS', 'S', 3, 0)
ON CONFLICT (codigo_situacao_ipi) DO NOTHING;

INSERT INTO norva_fis.situacao_tributaria_pis_cofins
  (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao, tributado_aliquota_zero,
   permite_pessoa_fisica)
VALUES
  ('01', 'OPERAÇÃO TRIBUTÁVEL COM ALÍQUOTA BÁSICA', 'S', 1, 0, 0),
  ('50', 'OPERAÇÃO COM DIREITO A CRÉDITO - RECEITA TRIBUTADA NO MERCADO INTERNO', 'E', 1, 0, 0),
  ('60', 'CRÉDITO PRESUMIDO - AQUISIÇÃO VINCULADA À RECEITA TRIBUTADA', 'E', 3, 0, 1),
  ('70', 'OPERAÇÃO DE AQUISIÇÃO SEM DIREITO A CRÉDITO', 'E', 2, 0, 1),
  ('73', 'OPERAÇÃO DE AQUISIÇÃO A ALÍQUOTA ZERO', 'E', 1, 1, 1),
  ('98', 'OUTRAS OPERAÇÕES DE ENTRADA', 'E', 3, 0, 1)
ON CONFLICT (codigo_situacao_pis_cofins) DO NOTHING;

INSERT INTO norva_fis.base_credito_pis_cofins (codigo_base_credito, descricao) VALUES
  (1, 'AQUISIÇÃO DE BENS PARA REVENDA'),
  (2, 'AQUISIÇÃO DE BENS UTILIZADOS COMO INSUMO'),
  (13, 'OUTRAS OPERAÇÕES COM DIREITO A CRÉDITO')
ON CONFLICT (codigo_base_credito) DO NOTHING;

INSERT INTO norva_fis.tipo_credito_pis_cofins (codigo_tipo_credito, descricao) VALUES
  (101, 'ALÍQUOTA BÁSICA - MERCADO INTERNO'),
  (106, 'PRESUMIDO DA AGROINDÚSTRIA - MERCADO INTERNO'),
  (108, 'IMPORTAÇÃO')
ON CONFLICT (codigo_tipo_credito) DO NOTHING;

-- Revenda on 1102/2102, insumo on 1101/2101/3101, other credits on the use-and-consumption CFOP.
INSERT INTO norva_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES
  (1, 1102), (1, 2102), (1, 1403), (2, 1101), (2, 2101), (2, 3101), (13, 1556)
ON CONFLICT DO NOTHING;
INSERT INTO norva_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES
  (101, 1101), (101, 1102), (101, 1403), (101, 2101), (101, 2102), (106, 1101), (108, 3101)
ON CONFLICT DO NOTHING;

INSERT INTO norva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao) VALUES
  (1501, '01022990', 'BOVINOS VIVOS'),
  (1502, '25010020', 'SAL MINERAL'),
  (1503, '39232190', 'SACOS E EMBALAGENS DE POLÍMEROS DE ETILENO'),
  (1504, '34022000', 'PREPARAÇÕES PARA LIMPEZA')
ON CONFLICT (id_classificacao_fiscal) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fis.sq_classificacao_fiscal',
  greatest((SELECT max(id_classificacao_fiscal) FROM norva_fis.classificacao_fiscal), 1)::bigint); END $$;

INSERT INTO norva_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, ressarcimento_st, credita_icms, credita_ipi, nota_transferencia_icms,
   possui_regime_especial)
VALUES
  (1501, 'COMPRA DE GADO PARA ABATE', 0, 1, 0, 0, 0),
  (1502, 'COMPRA DE INSUMOS E EMBALAGENS', 0, 1, 1, 0, 0),
  (1503, 'MATERIAL DE USO E CONSUMO', 0, 0, 0, 0, 0),
  (1504, 'TRANSFERÊNCIA ENTRE FILIAIS', 0, 1, 0, 1, 0)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_categoria_nota_entrada',
  greatest((SELECT max(sequencial_categoria_entrada) FROM norva_mat.categoria_nota_entrada), 1)::bigint); END $$;
