-- The customer note layouts of the Sarvinho, Belquino, Dulvastro, company-3, Varnesca, Quelmor,
-- Morvanta and Tesquira forms print these notes: 88301 of company 1 (six items, three 'TIT'
-- titles, long observations, a rural property and a carrier), 88302 of company 3 (the
-- company-3 form of the Dulvastro and Quelmor layouts) and 88303 of company 4 (the Sarvinho
-- layouts send it to the Taldrem plant's form).
--
-- Companies 3 and 4 are written here only: the layouts dispatch on those company codes, so they
-- are the one exception to the demo key range.
INSERT INTO norva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, uf, cidade,
  ramo_atividade)
VALUES (3, 'FRIGORÍFICO SERRA DOURADA LTDA - FILIAL MINEIROS', 'SERRA DOURADA MINEIROS', '03.487.152/0003-10',
        '10.517.905-0', 'GO', 'MINEIROS', 'FRIGORÍFICO'),
       (4, 'FRIGORÍFICO SERRA DOURADA LTDA - FILIAL JATAÍ', 'SERRA DOURADA JATAÍ', '03.487.152/0004-01',
        '10.517.906-9', 'GO', 'JATAÍ', 'FRIGORÍFICO')
ON CONFLICT (codigo_empresa) DO NOTHING;

UPDATE norva_ven.parametros SET especie = coalesce(especie, 'NF'), serie = coalesce(serie, '1'),
       imprime_tipo_nota = coalesce(imprime_tipo_nota, 2)
 WHERE codigo_empresa = 1;

INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente,
       nota_entrada, serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada,
       total_produtos, descontos, despesas_acessorias, frete, valor_total, tipo_frete, peso_liquido, peso_bruto,
       especie_volumes, sequencial_transportadora, id_propriedade_rural, observacoes, origem, codigo_indice)
VALUES (88301, 1, 2002, 2001, 7120, '1', 'NF', 88001, 'A', current_date - 1, current_date, 2175, 0, 0, 85, 2260,
        'C', 1320, 1365, 'VOLUMES', 2001, 91001,
        'Mercadoria conferida na recepção pelo turno da manhã; lacres 004512 a 004517 intactos. '
        || 'Entregar a segunda via ao almoxarifado central com o canhoto assinado pelo motorista.', 'M', 1),
       (88302, 3, 2002, 2001, 3305, '1', 'NF', 88001, 'A', current_date - 2, current_date - 1, 750, 0, 0, 0, 750,
        'C', 400, 420, 'CAIXA', 2001, NULL, 'Entrega da filial de Mineiros', 'M', 1),
       (88303, 4, 2002, 2001, 1208, '1', 'NF', 88001, 'A', current_date - 2, current_date - 1, 500, 0, 0, 0, 500,
        'C', 250, 260, 'SACOS', 2001, NULL, NULL, 'M', 1)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_almoxarifado, codigo_natureza_operacao, unidade_entrada, quantidade, quantidade_und, quantidade_conferida,
       valor_unitario, valor_unitario_item, valor_total, codigo_situacao_tributaria, icms)
SELECT 88300 + n, CASE WHEN n <= 6 THEN 88301 WHEN n <= 8 THEN 88302 ELSE 88303 END, 1401 + n % 3, 1401, 1101,
       'UN', 10 + n, 10 + n, 10 + n, 25, 25, 25 * (10 + n), '000', CASE WHEN n % 3 = 0 THEN 12 ELSE 0 END
  FROM generate_series(1, 9) n
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, sequencial_especie_titulo,
       data_vencimento, valor, sequencial_nota_entrada)
VALUES (88301, 1, '7120/1', 2, current_date + 30, 753.33, 88301),
       (88302, 1, '7120/2', 2, current_date + 60, 753.33, 88301),
       (88303, 1, '7120/3', 2, current_date + 90, 753.34, 88301),
       (88304, 3, '3305/1', 2, current_date + 28, 750, 88302)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

DO $$ BEGIN
  PERFORM setval('norva_mat.sq_nota_entrada',
    greatest((SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada), 1)::bigint);
  PERFORM setval('norva_mat.sq_item_entrada',
    greatest((SELECT max(sequencial_item_entrada) FROM norva_mat.item_entrada), 1)::bigint);
  PERFORM setval('norva_fin.sq_titulo_pagar',
    greatest((SELECT max(sequencial_titulo_pagar) FROM norva_fin.titulo_pagar), 1)::bigint);
END $$;
