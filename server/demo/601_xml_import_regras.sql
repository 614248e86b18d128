-- The entry tax rules of the XML import's chemicals category (60001): products bought from
-- Mato Grosso, so the demo NF-e imports with the taxes filled automatically (ICMS at the
-- interstate rate between MT and GO, 12 %).
INSERT INTO norva_fis.parametro_imp_ent_icms
  (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, natureza_estabelecimento,
   enquadramento_estabelecimento, id_classificacao_fiscal, data_inicial, data_final, codigo_natureza_operacao,
   codigo_situacao_tributaria, aliquota, aliquota_reducao, aliquota_diferimento, aliquota_diferencial,
   credita_icms, credita_icms_st, credita_diferencial_aliquota, aliquota_origem, aliquota_icms_interno,
   difal_forma_calculo, usuario_criacao, data_criacao)
VALUES
  (6001, 60001, 'MT', 'GO', NULL, NULL, NULL, '2024-01-01', NULL, 2102, '000', 12, 0, 0, NULL, 1, 0, 0, NULL, NULL,
   NULL, 'MSLIMA', '2024-01-02 11:00')
ON CONFLICT (id_parametro_imp_ent_icms) DO NOTHING;
INSERT INTO norva_fis.parametro_imp_ent_ipi
  (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade, data_inicial, data_final,
   codigo_situacao_tributaria, aliquota, id_classificacao_fiscal, credita_ipi, debita_ipi, usuario_criacao,
   data_criacao)
VALUES (6002, 60001, NULL, '2024-01-01', NULL, '49', 0, NULL, 0, 0, 'MSLIMA', '2024-01-02 11:05')
ON CONFLICT (id_parametro_imp_ent_ipi) DO NOTHING;
INSERT INTO norva_fis.parametro_imp_ent_piscofins
  (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, enquadramento_estabelecimento, id_entidade,
   data_inicial, data_final, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis,
   aliquota_cofins, credito_presumido, id_classificacao_fiscal, credita_pis, credita_cofins, usuario_criacao,
   data_criacao)
VALUES (6003, 60001, NULL, NULL, '2024-01-01', NULL, 2, 101, '50', 1.65, 7.6, 0, NULL, 1, 1, 'MSLIMA',
        '2024-01-02 11:10')
ON CONFLICT (id_parametro_imp_ent_piscofins) DO NOTHING;
DO $$ BEGIN
  PERFORM setval('norva_fis.sq_parametro_imp_ent_icms',
    greatest((SELECT max(id_parametro_imp_ent_icms) FROM norva_fis.parametro_imp_ent_icms), 1)::bigint);
  PERFORM setval('norva_fis.sq_parametro_imp_ent_ipi',
    greatest((SELECT max(id_parametro_imp_ent_ipi) FROM norva_fis.parametro_imp_ent_ipi), 1)::bigint);
  PERFORM setval('norva_fis.sq_parametro_imp_ent_piscofins',
    greatest((SELECT max(id_parametro_imp_ent_piscofins) FROM norva_fis.parametro_imp_ent_piscofins), 1)::bigint);
END $$;
