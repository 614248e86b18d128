-- The sister module's day, its livestock and return items: the 62 fat cattle of note 89003
-- (two species lines) and the 40 kg of picanha a customer sent back on note 89010, each
-- with its NF-e item.

INSERT INTO norva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CB', 'CABEÇA')
ON CONFLICT (codigo_unidade_medida) DO NOTHING;

INSERT INTO norva_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES
  (89201, 'BOI GORDO', 'M'), (89202, 'VACA GORDA', 'F')
ON CONFLICT (id_especie_gado) DO NOTHING;

INSERT INTO norva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao, codigo_classificacao)
SELECT 89201, '0102.29.90', 'BOVINOS VIVOS PARA ABATE', '0102.29.90'
 WHERE NOT EXISTS (SELECT 1 FROM norva_fis.classificacao_fiscal WHERE norva.so_numero(codigo_ncm) = '01022990');
INSERT INTO norva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao, codigo_classificacao)
SELECT 89202, '0201.30.00', 'CARNES DESOSSADAS DE BOVINO, FRESCAS OU REFRIGERADAS', '0201.30.00'
 WHERE NOT EXISTS (SELECT 1 FROM norva_fis.classificacao_fiscal WHERE norva.so_numero(codigo_ncm) = '02013000');

-- The return of a sale comes in on its own CFOP, with the credit of goods for resale.
INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza, operacao)
SELECT 1202, 'DEVOLUÇÃO DE VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS', 'DE', 'E'
 WHERE NOT EXISTS (SELECT 1 FROM norva_mat.natureza_operacao WHERE codigo_natureza_operacao = 1202);
INSERT INTO norva_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao)
SELECT 12, 1202 WHERE NOT EXISTS (SELECT 1 FROM norva_fis.base_credito_cfop WHERE codigo_natureza_operacao = 1202);
INSERT INTO norva_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao)
SELECT 101, 1202 WHERE NOT EXISTS (SELECT 1 FROM norva_fis.tipo_credito_cfop WHERE codigo_natureza_operacao = 1202);
INSERT INTO norva_fis.base_credito_pis_cofins (codigo_base_credito, descricao)
SELECT 12, 'DEVOLUÇÃO DE VENDAS SUJEITAS À INCIDÊNCIA NÃO-CUMULATIVA'
 WHERE NOT EXISTS (SELECT 1 FROM norva_fis.base_credito_pis_cofins WHERE codigo_base_credito = 12);

INSERT INTO norva_nfe.item_nota (id_item_nota, id_nota_fiscal, ncm) VALUES
  (89201, NULL, '01022990'), (89202, NULL, '01022990'), (89203, NULL, '02013000')
ON CONFLICT (id_item_nota) DO NOTHING;

-- 50 steers at 4,750.00 and 12 cows at 3,900.00, ICMS deferred on the purchase from the farm.
UPDATE norva_pec.item_especie_nota i
   SET id_item_nota = v.item_nota, id_especie_gado = v.especie, quantidade = v.quantidade,
       valor_unitario = v.unitario, valor_total = v.quantidade * v.unitario, codigo_unidade_medida = 'CB',
       codigo_natureza_operacao = 1101, ncm = NULL, codigo_situacao_tributaria = '051',
       situacao_tributaria_icms = '051', aliquota_icms = 12, reducao_base_icms = 0,
       base_calculo_icms = v.quantidade * v.unitario, valor_icms_nfe = 0, icms_diferido = 100,
       situacao_tributaria_ipi = '049', aliquota_ipi_nfe = 0, base_calculo_ipi = v.quantidade * v.unitario,
       valor_ipi_nfe = 0, codigo_base_credito_piscofins = 2, codigo_tipo_credito_piscofins = 106,
       situacao_tributaria_pis = '60', situacao_tributaria_cofins = '60',
       base_calculo_pis = v.quantidade * v.unitario, aliquota_percentual_pis = 0.5775,
       aliquota_percentual_cofins = 2.66, cred_presumido_piscofins = 35,
       valor_pis_nfe = round(v.quantidade * v.unitario * 0.005775, 2),
       valor_cofins_nfe = round(v.quantidade * v.unitario * 0.0266, 2)
  FROM (VALUES (89001, 89201, 89201, 50, 4750.00), (89002, 89202, 89202, 12, 3900.00))
       AS v (id, item_nota, especie, quantidade, unitario)
 WHERE i.id_item_especie_nota = v.id AND i.id_item_nota IS NULL;

-- The returned invoice and its picanha, 40 kg at 18.00.
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente)
VALUES (89201, 15233, 2001)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO norva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
VALUES (89201, 89001, 89201)
ON CONFLICT (id_devolucao_cliente_nota) DO NOTHING;
INSERT INTO norva_ven.devolucao_cliente_item
  (id_devolucao_cliente_item, id_devolucao_cliente, id_devolucao_cliente_nota, id_item_nota, codigo_produto,
   sequencial_produto, codigo_almoxarifado, quantidade, peso, valor_unitario, codigo_natureza_operacao, ncm,
   situacao_tributaria_icms, aliquota_icms_nfe, reducao_base_icms, base_calculo_icms, valor_icms_nfe, icms_diferido,
   base_calculo_icms_st, aliquota_icms_st, aliquota_reducao_icms_st, valor_icms_st,
   situacao_tributaria_ipi, aliquota_ipi_nfe, base_calculo_ipi, valor_ipi_nfe,
   codigo_base_credito, codigo_tipo_credito, situacao_tributaria_pis, situacao_tributaria_cofins,
   base_calculo_pis, base_calculo_cofins, aliquota_percentual_pis, aliquota_percentual_cofins,
   valor_pis_nfe, valor_cofins_nfe, valor_frete, valor_seguro)
VALUES
  (89201, 89001, 89201, 89203, '7411', 74102, 1401, 40, 40, 18.00, 1202, '02013000',
   '000', 12, 0, 720.00, 86.40, 0, 0, 0, 0, 0, '049', 0, 720.00, 0,
   12, 101, '50', '50', 720.00, 720.00, 1.65, 7.60, 11.88, 54.72, 0, 0)
ON CONFLICT (id_devolucao_cliente_item) DO NOTHING;
