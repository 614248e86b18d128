-- The older detail form's items and taxes demo: items of every tax shape on the open demo
-- notes (taxed, ST with its retained fields, exempt, "other" with its own discount, one with
-- taxation changed by hand), their automatic tax lines and a typed one with its remark, an
-- IRRF and an INSS withheld line (the INSS one without title parameters), an asset with
-- its history on the note, and a lot-controlled material.

INSERT INTO norva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,
  substituicao_tributaria, codigo_tipo_reducao)
VALUES ('010', 'TRIBUTADA E COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTÁRIA', 1, 1, 0)
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;
UPDATE norva_fis.situacao_tributaria SET codigo_tipo_reducao = 1 WHERE codigo_situacao_tributaria = '020';

INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade) VALUES
  (76001, 'VACINA AFTOSA 50 DOSES', 'UN', 'S'), (76002, 'BALANÇA RODOVIÁRIA 80T', 'UN', 'N')
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO norva_mat.estoque (codigo_material, codigo_almoxarifado, codigo_empresa, ativo) VALUES
  (76001, 3001, 1, 1), (76002, 3001, 1, 1), (3003, 3003, 2, 1)
ON CONFLICT (codigo_material, codigo_almoxarifado) DO NOTHING;

INSERT INTO norva_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, quantidade, quantidade_und,
   quantidade_conversao, unidade_entrada, valor_unitario, valor_unitario_item, valor_total, valor_mercadoria,
   codigo_natureza_operacao, codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, credita_icms,
   valor_icms_st, formato_icms_st_retido, base_calculo_icms_st_retido, aliquota_icms_st_retido, valor_icms_st_retido,
   valor_desconto_item, tributacao_alterada_manual, situacao_tributaria_pis, situacao_tributaria_cofins)
VALUES
  -- 74001: cattle taxed at 12 % and vaccines with ST retained by the supplier.
  (76001, 74001, 3004, 3001, 15000, 15000, 15000, 'KG', 6.33, 6.33, 94950.00, 94950.00, 2102, '000', 12, 94950.00,
   11394.00, 1, 0, NULL, 0, 0, 0, 0, 0, '50', '50'),
  (76002, 74001, 76001, 3001, 100, 100, 100, 'UN', 25.00, 25.00, 2500.00, 2500.00, 1403, '060', 0, 0, 0, 0, 0, '1',
   2500.00, 18, 450.00, 0, 0, '70', '70'),
  -- 74002: exempt boxes, and detergent of "other" taxation with its own discount, changed by hand.
  (76003, 74002, 3002, 3002, 1500, 1500, 1500, 'UN', 2.12, 2.12, 3180.00, 3180.00, 1102, '040', 0, 0, 0, 0, 0, NULL, 0,
   0, 0, 0, 0, '70', '70'),
  (76004, 74002, 3003, 3001, 200, 200, 200, 'LT', 5.00, 5.00, 1000.00, 1000.00, 1556, '090', 0, 0, 0, 0, 0, NULL, 0, 0,
   0, 20.00, 1, '70', '70'),
  -- 74005 (company 2): a weighbridge that becomes an asset.
  (76005, 74005, 76002, 3003, 1, 1, 1, 'UN', 38900.00, 38900.00, 38900.00, 38900.00, 1556, '090', 0, 0, 0, 0, 0, NULL,
   0, 0, 0, 0, 0, '70', '70')
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_item_entrada',
  greatest((SELECT max(sequencial_item_entrada) FROM norva_mat.item_entrada), 1)::bigint); END $$;

INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, quantidade, data_validade,
  numero_lote_fabrica, etiqueta_impressa)
VALUES (76001, 76002, 60, (current_date + 365)::timestamp, 'AFT-2611', 1),
       (76002, 76002, 40, (current_date + 400)::timestamp, 'AFT-2612', 0)
ON CONFLICT (id_lote_validade) DO NOTHING;

-- The automatic lines of the notes with items, and a typed exempt line with the CFOP's remark.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM norva_mat.tributacao_entrada WHERE sequencial_nota_entrada IN (74001, 74002)) THEN
    PERFORM norva_mat.pkg_tributacao_entrada__gera_tributacao_item(74001);
    PERFORM norva_mat.pkg_tributacao_entrada__gera_tributacao_item(74002);
  END IF;
END $$;
INSERT INTO norva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto,
  codigo_tipo_tributacao, codigo_empresa, observacao)
VALUES (76001, 1102, 1, 2, NULL, 'ISENÇÃO CONFORME ANEXO IX, ART. 6º DO RCTE-GO'),
       (76002, 1102, 2, 3, 1, 'IPI NÃO TRIBUTADO NA ENTRADA')
ON CONFLICT (id_observacao_imposto) DO NOTHING;

INSERT INTO norva_fis.tipo_imposto (codigo_tipo_imposto, descricao, retencao_fonte, base_calculo_cumulativa,
  tipo_aliquota_imp_retencao, incluir_dirf, entrada, gera_titulo_pagar)
VALUES (1, 'ICMS', 0, 0, 'V', 0, 1, 0), (2, 'IPI', 0, 0, 'V', 0, 1, 0), (3, 'PIS', 0, 0, 'V', 0, 1, 0),
       (4, 'COFINS', 0, 0, 'V', 0, 1, 0), (11, 'ISS', 0, 0, 'V', 0, 1, 0), (12, 'IRRF', 1, 0, 'V', 1, 1, 1),
       (13, 'INSS', 1, 1, 'V', 0, 1, 1)
ON CONFLICT (codigo_tipo_imposto) DO NOTHING;
INSERT INTO norva_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto)
SELECT p.id_pais, t.codigo_tipo_imposto FROM norva_fis.pais p, norva_fis.tipo_imposto t
 WHERE p.codigo_pais IN (55, 1058) AND t.codigo_tipo_imposto IN (11, 12, 13)
ON CONFLICT (id_pais, codigo_tipo_imposto) DO NOTHING;

INSERT INTO norva_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao, codigo_tipo_imposto)
VALUES (76001, '1708', 'REMUNERAÇÃO DE SERVIÇOS PROFISSIONAIS', 12)
ON CONFLICT (id_tipo_retencao_irrf) DO NOTHING;
INSERT INTO norva_fis.tipo_imposto_ret_permitido (codigo_tipo_imposto, id_tipo_retencao_irrf) VALUES (12, 76001)
ON CONFLICT (codigo_tipo_imposto, id_tipo_retencao_irrf) DO NOTHING;
INSERT INTO norva_fis.tipo_imposto_titulo (codigo_tipo_imposto, codigo_empresa, codigo_fornecedor, dia_vencimento)
VALUES (12, 2, 2005, 20)
ON CONFLICT (codigo_tipo_imposto, codigo_empresa) DO NOTHING;

INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,
  codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado,
  imposto_calculado, reducao_base_icms, observacoes, destacado, id_tipo_retencao_irrf, liberado_imposto_creditado,
  origem)
VALUES
  (76001, 74002, '1102', 1, 2, 180.00, 0, 0, 0, 0, 'ISENÇÃO CONFORME ANEXO IX, ART. 6º DO RCTE-GO', NULL, NULL, NULL, 'M'),
  (76002, 74005, '1556', 12, 1, 38900.00, 1.5, 583.50, 583.50, 0, NULL, 0, 76001, 0, 'M'),
  (76003, 74005, '1556', 13, 1, 38900.00, 11, 4279.00, 4279.00, 0, NULL, 0, NULL, 0, 'M')
ON CONFLICT (sequencial_tributacao_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_tributacao_entrada',
  greatest((SELECT max(sequencial_tributacao_entrada) FROM norva_mat.tributacao_entrada), 1)::bigint); END $$;

-- The weighbridge as an asset with its cost rows and the history of the note.
INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada, descricao)
VALUES (76001, 76001, 2, 76005, 'BALANÇA RODOVIÁRIA 80T')
ON CONFLICT (id_bem) DO NOTHING;
INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,
  codigo_material, codigo_almoxarifado, valor, id_bem)
VALUES (76001, 74005, 76002, 3003, 30000.00, 76001), (76002, 74005, 76002, 3003, 8900.00, 76001)
ON CONFLICT (id_objeto_custo_item_entrada) DO NOTHING;
INSERT INTO norva_mat.historico_nota_equipamento (id_historico_nota_equipamento, sequencial_nota_entrada, id_bem,
  observacoes)
VALUES (76001, 74005, 76001, 'INSTALAÇÃO NA PORTARIA 2, COM AFERIÇÃO DO INMETRO')
ON CONFLICT (id_historico_nota_equipamento) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_historico_nota_equipamento',
  greatest((SELECT max(id_historico_nota_equipamento) FROM norva_mat.historico_nota_equipamento), 1)::bigint); END $$;
