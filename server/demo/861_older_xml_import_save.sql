-- The older screens' XML import save: the producer invoice the demo CT-e 2.00 names on its
-- model-04 paper note (number 88, series 2, issued 16/06/2015, 12.000,00, no access key), the
-- demo login's collection place at the head office, and the credit type and base of the
-- freight CFOPs a CT-e is mapped to.
INSERT INTO norva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, especie, numero_nota_fiscal_produtor, serie,
                                            data_emissao, valor_total, chave_acesso)
VALUES (85601, 'NFP', 88, '2', DATE '2015-06-16', 12000.00, NULL)
ON CONFLICT (id_nota_fiscal_produtor) DO NOTHING;

INSERT INTO norva_fin.parametro_local_cobranca (id_parametro_local_cobranca, codigo_empresa, codigo_empresa_local, usuario)
SELECT 85601, 1, 1, upper(session_user::text)
 WHERE NOT EXISTS (SELECT 1 FROM norva_fin.parametro_local_cobranca
                    WHERE codigo_empresa = 1 AND usuario = upper(session_user::text))
ON CONFLICT (id_parametro_local_cobranca) DO NOTHING;

INSERT INTO norva_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao)
SELECT 13, n.codigo_natureza_operacao FROM norva_mat.natureza_operacao n
 WHERE n.codigo_natureza_operacao IN (1353, 2353)
ON CONFLICT DO NOTHING;
INSERT INTO norva_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao)
SELECT 101, n.codigo_natureza_operacao FROM norva_mat.natureza_operacao n
 WHERE n.codigo_natureza_operacao IN (1353, 2353)
ON CONFLICT DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_parametro_local_cobranca',
  greatest((SELECT max(id_parametro_local_cobranca) FROM norva_fin.parametro_local_cobranca), 1)::bigint); END $$;
