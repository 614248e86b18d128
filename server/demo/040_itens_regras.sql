-- The entry tax rules of the receiving categories, in force from the start of 2024 (before
-- the demo notes): inside Goiás and from Mato Grosso, at several priority levels, with a
-- rate-difference exception for mineral salt and the Mato Grosso supplier on double base.
UPDATE norva.config_norva SET inicio_imposto_entrada_auto = DATE '2024-01-01';

UPDATE norva_fis.classificacao_fiscal SET possui_excecao_regra_difal = 1, forma_calculo_difal = 'D'
 WHERE id_classificacao_fiscal = 1502;

-- The chemical supplier of Mato Grosso (entity 1004) computes DIFAL on a double base.
INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, cgc_matriz, uf)
SELECT 4001, 1004, 'QUÍMICA SANTA LUZIA LTDA', '22904175000166', '22904175000166', 'MT'
 WHERE NOT EXISTS (SELECT 1 FROM norva_mat.fornecedor WHERE id_entidade = 1004);
UPDATE norva_mat.fornecedor SET forma_calculo_difal = 'D' WHERE id_entidade = 1004;
DO $$ BEGIN PERFORM setval('norva_mat.sq_fornecedor',
  greatest((SELECT max(codigo_fornecedor) FROM norva_mat.fornecedor), 1)::bigint); END $$;

INSERT INTO norva_fis.parametro_imp_ent_icms
  (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, natureza_estabelecimento,
   enquadramento_estabelecimento, id_classificacao_fiscal, data_inicial, data_final, codigo_natureza_operacao,
   codigo_situacao_tributaria, aliquota, aliquota_reducao, aliquota_diferimento, aliquota_diferencial,
   credita_icms, credita_icms_st, credita_diferencial_aliquota, aliquota_origem, aliquota_icms_interno,
   difal_forma_calculo, usuario_criacao, data_criacao)
VALUES
  -- cattle inside the state: deferred; from a producer framed as final consumer, exempt
  (4001, 1501, 'GO', 'GO', NULL, NULL, NULL, '2024-01-01', NULL, 1101, '051', 12, 0, 100, NULL, 0, 0, 0, NULL, NULL,
   NULL, 'MSLIMA', '2024-01-02 09:15'),
  (4002, 1501, 'GO', 'GO', NULL, 1, 1501, '2024-01-01', NULL, 1101, '040', 0, 0, 0, NULL, 0, 0, 0, NULL, NULL,
   NULL, 'MSLIMA', '2024-01-02 09:20'),
  -- inputs and packaging inside the state; mineral salt with a reduced base
  (4003, 1502, 'GO', 'GO', NULL, NULL, NULL, '2024-01-01', NULL, 1101, '000', 17, 0, 0, NULL, 1, 0, 0, NULL, NULL,
   NULL, 'MSLIMA', '2024-01-02 09:30'),
  (4004, 1502, 'GO', 'GO', 2, NULL, 1502, '2024-01-01', NULL, 1101, '020', 17, 41.18, 0, NULL, 1, 0, 0, NULL, NULL,
   NULL, 'MSLIMA', '2024-01-02 09:35'),
  -- inputs from Mato Grosso: 7% there, 17% here, rate difference on a single base
  (4005, 1502, 'MT', 'GO', NULL, NULL, NULL, '2024-01-01', NULL, 2101, '000', 7, 0, 0, 10, 1, 0, 1, 7, 17,
   'U', 'MSLIMA', '2024-01-02 09:40'),
  -- use and consumption: no credit, rate difference charged
  (4006, 1503, 'GO', 'GO', NULL, NULL, NULL, '2024-01-01', NULL, 1556, '090', 0, 0, 0, NULL, 0, 0, 0, NULL, NULL,
   NULL, 'MSLIMA', '2024-01-02 09:45'),
  (4007, 1503, 'MT', 'GO', NULL, NULL, NULL, '2024-01-01', '2024-12-31', 2102, '000', 7, 0, 0, 10, 0, 0, 1, 7, 17,
   'U', 'MSLIMA', '2024-01-02 09:50'),
  (4008, 1503, 'MT', 'GO', NULL, NULL, NULL, '2025-01-01', NULL, 2102, '000', 7, 0, 0, 12, 0, 0, 1, 7, 19,
   'D', 'MSLIMA', '2025-01-03 08:00'),
  -- transfers between branches: situation 090 kept open
  (4009, 1504, 'GO', 'GO', NULL, NULL, NULL, '2024-01-01', NULL, 1101, '090', 12, 0, 0, NULL, 1, 0, 0, NULL, NULL,
   NULL, 'MSLIMA', '2024-01-02 10:00')
ON CONFLICT (id_parametro_imp_ent_icms) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fis.sq_parametro_imp_ent_icms',
  greatest((SELECT max(id_parametro_imp_ent_icms) FROM norva_fis.parametro_imp_ent_icms), 1)::bigint); END $$;

INSERT INTO norva_fis.parametro_imp_ent_ipi
  (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade, data_inicial, data_final,
   codigo_situacao_tributaria, aliquota, id_classificacao_fiscal, credita_ipi, debita_ipi, usuario_criacao,
   data_criacao)
VALUES
  (4021, 1501, NULL, '2024-01-01', NULL, '02', 0, NULL, 0, 0, 'MSLIMA', '2024-01-02 10:10'),
  (4022, 1502, NULL, '2024-01-01', NULL, '49', 0, NULL, 0, 0, 'MSLIMA', '2024-01-02 10:15'),
  (4023, 1502, 1002, '2024-01-01', NULL, '00', 3.25, 1503, 1, 0, 'MSLIMA', '2024-01-02 10:20'),
  (4024, 1503, NULL, '2024-01-01', NULL, '49', 0, NULL, 0, 0, 'MSLIMA', '2024-01-02 10:25')
ON CONFLICT (id_parametro_imp_ent_ipi) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fis.sq_parametro_imp_ent_ipi',
  greatest((SELECT max(id_parametro_imp_ent_ipi) FROM norva_fis.parametro_imp_ent_ipi), 1)::bigint); END $$;

INSERT INTO norva_fis.parametro_imp_ent_piscofins
  (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, enquadramento_estabelecimento, id_entidade,
   data_inicial, data_final, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis,
   aliquota_cofins, credito_presumido, id_classificacao_fiscal, credita_pis, credita_cofins, usuario_criacao,
   data_criacao)
VALUES
  -- cattle from a natural person: presumed credit of the agroindustry
  (4041, 1501, 2, NULL, '2024-01-01', NULL, 2, 106, '60', 0.5775, 2.66, 35, 1501, 1, 1, 'MSLIMA', '2024-01-02 10:30'),
  (4042, 1501, NULL, NULL, '2024-01-01', NULL, 2, 101, '50', 1.65, 7.6, 0, 1501, 1, 1, 'MSLIMA', '2024-01-02 10:35'),
  (4043, 1502, NULL, NULL, '2024-01-01', NULL, 2, 101, '50', 1.65, 7.6, 0, NULL, 1, 1, 'MSLIMA', '2024-01-02 10:40'),
  (4044, 1503, NULL, NULL, '2024-01-01', NULL, NULL, NULL, '70', 0, 0, 0, NULL, 0, 0, 'MSLIMA', '2024-01-02 10:45')
ON CONFLICT (id_parametro_imp_ent_piscofins) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fis.sq_parametro_imp_ent_piscofins',
  greatest((SELECT max(id_parametro_imp_ent_piscofins) FROM norva_fis.parametro_imp_ent_piscofins), 1)::bigint); END $$;
