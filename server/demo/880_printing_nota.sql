-- Note printing's demo: company 1 writes the NF-e text file into the system's temporary folder
-- (its address, town codes and emitter parameters), the suppliers' addresses (one postal code
-- not registered, so its note is listed as not generated), and a goods-receipt note of two
-- items (ICMS 00, PIS/COFINS 50) with two delivered purchase orders, their approvers and the
-- counted quantities.

UPDATE norva_fin.cidade SET codigo_municipio_ibge = v.ibge
  FROM (VALUES (55001, 5103403), (78001, 5218805), (78002, 5208707)) AS v (cidade, ibge)
 WHERE codigo_cidade = v.cidade AND codigo_municipio_ibge IS NULL;
INSERT INTO norva_fin.cep (cep, codigo_cidade) VALUES ('75901000', 78001) ON CONFLICT DO NOTHING;

UPDATE norva_fis.empresa SET endereco = coalesce(endereco, 'RODOVIA BR-060 KM 388'),
       numero = coalesce(numero, '1200'), bairro = coalesce(bairro, 'DISTRITO AGROINDUSTRIAL'),
       cep = coalesce(cep, '75901000'), telefone = coalesce(telefone, '(64) 3621-4455'),
       nome_fantasia = coalesce(nome_fantasia, 'SERRA DOURADA')
 WHERE codigo_empresa = 1;

UPDATE norva_ven.entidade SET endereco = v.endereco, numero = v.numero, bairro = v.bairro, cep = v.cep,
       telefone = v.telefone
  FROM (VALUES (1001, 'RODOVIA GO-174 KM 12', NULL, 'ZONA RURAL', '75901000', '(64) 3622-1010'),
               (1002, 'AV. ANHANGUERA', '4500', 'SETOR CAMPINAS', '74000000', '(62) 3212-9988'),
               (1003, 'RUA DAS PALMEIRAS', '80', 'CENTRO', '75901000', '(64) 3621-7788'),
               (1004, 'AV. FERNANDO CORRÊA', '2100', 'COXIPÓ', '78099999', '(65) 3661-2020'),
               (1005, 'RUA 7', '150', 'SETOR OESTE', '74000000', '(62) 3225-4411'))
       AS v (id, endereco, numero, bairro, cep, telefone)
 WHERE id_entidade = v.id AND norva_ven.entidade.endereco IS NULL;
UPDATE norva_ven.transportadora SET inscricao_estadual = coalesce(inscricao_estadual, '10.225.630-9'),
       endereco = coalesce(endereco, 'RUA DAS PALMEIRAS'), numero = coalesce(numero, '80'),
       cidade = coalesce(cidade, 'Rio Verde'), uf = coalesce(uf, 'GO'),
       placa_veiculo = coalesce(placa_veiculo, 'KDJ-4521'), uf_placa = coalesce(uf_placa, 'GO')
 WHERE sequencial_transportadora = 2001;

UPDATE norva_ven.parametros SET tipo_emissor = 2, imprime_danfe_conferencia = 1,
       pasta_destino_nfe = coalesce(pasta_destino_nfe, '/tmp'), ip_nfe = coalesce(ip_nfe, '127.0.0.1'),
       porta_nfe = coalesce(porta_nfe, 8080), versao_xml_nfe = coalesce(versao_xml_nfe, '4.00'),
       versao_processo_emissao_nfe = coalesce(versao_processo_emissao_nfe, 'NORVA 2.0'),
       formato_impressao_danfe = coalesce(formato_impressao_danfe, 1),
       exibe_valor_frete_nfe = coalesce(exibe_valor_frete_nfe, 1),
       exibe_peso_nfe_entrada = coalesce(exibe_peso_nfe_entrada, 1),
       casa_decimal_peso_nfe = coalesce(casa_decimal_peso_nfe, 3)
 WHERE codigo_empresa = 1;

-- A category whose notes print, and the note.
INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao,
       imprime_nota_devolucao, id_modelo_documento_efd)
VALUES (88001, 'COMPRA DE INSUMOS COM NF-E', 1, 0, 1, 2001)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;

INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
       especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos, descontos,
       despesas_acessorias, frete, valor_total, tipo_frete, peso_liquido, peso_bruto, especie_volumes,
       sequencial_transportadora, observacoes, observacoes_adicionais, origem, codigo_indice, id_modelo_documento_efd)
VALUES (88001, 1, 2002, 15230, '1', 'NFe', 88001, 'A', current_date - 2, current_date - 1, 2350, 0, 0, 0, 2350,
        'F', 1234.5, 1260, 'VOLUMES', 2001, 'Mercadoria conferida na recepção', 'Pedido 63001', 'M', 1, 2001),
       (88002, 1, 2004, 7741, '1', 'NFe', 88001, 'A', current_date - 3, current_date - 1, 480, 0, 0, 0, 480,
        'C', NULL, NULL, NULL, NULL, NULL, NULL, 'M', 1, 2001)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,
       codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado)
VALUES (88001, 88001, 1, 1, 2350, 12, 282)
ON CONFLICT (sequencial_tributacao_entrada) DO NOTHING;

INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_almoxarifado, codigo_natureza_operacao, unidade_entrada, quantidade, quantidade_und, quantidade_conferida,
       valor_unitario, valor_mercadoria, valor_total, situacao_tributaria_icms, modalidade_icms, base_calculo_icms,
       aliquota_icms_nfe, valor_icms_nfe, situacao_tributaria_pis, situacao_tributaria_cofins)
VALUES (88001, 88001, 1401, 1401, 1101, 'RL', 50, 50, 50, 35, 1750, 1750, '000', 3, 1750, 12, 210, '50', '50'),
       (88002, 88001, 1403, 1401, 1101, 'GL', 40, 40, 38, 15, 600, 600, '000', 3, 600, 12, 72, '50', '50'),
       (88003, 88002, 1402, 1401, 1101, 'SC', 24, 24, 24, 20, 480, 480, '000', 3, 480, 12, 57.6, '50', '50')
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
-- The goods' value of each item (the note's closing compares their sum with the note's products).
UPDATE norva_mat.item_entrada SET valor_mercadoria = valor_total
 WHERE sequencial_item_entrada IN (88001, 88002, 88003) AND valor_mercadoria IS NULL;

-- Two delivered purchase orders: one approved at a special level, one at a normal level.
INSERT INTO norva_mat.ordem_compra (numero_ordem_compra, ano_ordem_compra, codigo_empresa, codigo_fornecedor,
       tipo_alcada, sequencial_alcada)
SELECT v.numero, 2026, 1, 2002, v.tipo, v.alcada
  FROM (VALUES (88001, 'E', 88001), (88002, 'N', 88002)) AS v (numero, tipo, alcada)
 WHERE NOT EXISTS (SELECT 1 FROM norva_mat.ordem_compra o WHERE o.numero_ordem_compra = v.numero
                      AND o.ano_ordem_compra = 2026);
INSERT INTO norva_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra, ano_ordem_compra,
       codigo_empresa, valor_entregue)
SELECT 88001, v.numero, 2026, 1, v.valor FROM (VALUES (88001, 1750), (88002, 600)) AS v (numero, valor)
 WHERE NOT EXISTS (SELECT 1 FROM norva_mat.ordem_compra_entregue e WHERE e.sequencial_nota_entrada = 88001
                      AND e.numero_ordem_compra = v.numero);
INSERT INTO norva_mat.usuario_alcada_especial (sequencial_alcada_especial, codigo_usuario)
SELECT 88001, CAST(r.oid AS bigint) FROM pg_catalog.pg_roles r WHERE r.rolname = 'norva_user'
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.usuario_alcada (sequencial_alcada, codigo_usuario)
SELECT 88002, CAST(r.oid AS bigint) FROM pg_catalog.pg_roles r WHERE r.rolname = current_user
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.item_compra (id_item_compra, numero_ordem_compra, ano_ordem_compra, codigo_material, quantidade,
       valor_unitario, valor_total, usuario)
VALUES (88001, 88001, 2026, 1401, 50, 35, 1750, 'CARLOS.COMPRAS'), (88002, 88002, 2026, 1403, 40, 15, 600, 'ANA.COMPRAS')
ON CONFLICT (id_item_compra) DO NOTHING;
