-- The customer note layouts' demo: the list's note print runs the Lortenza layout; company 2
-- (which issues no NF-e) numbers its notes from 4511 on; a client with a cooperative property;
-- company-2 notes of 3 and of 25 items (two pages), and one already printed; the notes' stock
-- movements, which the numbering stamps with the number.

UPDATE norva.config_norva
   SET imprime_nota_entrada = coalesce(nullif(trim(imprime_nota_entrada), ''), 'ex_imprime_nota_entrada_lortenza'),
       codigo_posto_fiscal = coalesce(codigo_posto_fiscal, '0417');

UPDATE norva_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 2;

INSERT INTO norva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 15300), (2, 4511)
ON CONFLICT (codigo_empresa) DO NOTHING;

UPDATE norva_fin.cliente SET endereco = coalesce(endereco, 'RUA 10'), numero = coalesce(numero, '45'),
       bairro = coalesce(bairro, 'CENTRO'), cidade = coalesce(cidade, 'RIO VERDE'), cep = coalesce(cep, '75901000'),
       fone = coalesce(fone, '(64) 99811-2233'), inscricao_estadual = coalesce(inscricao_estadual, 'ISENTO')
 WHERE codigo_cliente = 2001;

INSERT INTO norva_coop.propriedade_rural (id_propriedade_rural, id_entidade, endereco, bairro, inscricao_estadual,
       inscricao_produtor, cnpj, cidade, cep, uf)
VALUES (91001, 1006, 'FAZENDA BOA VISTA, ROD. GO-060 KM 40', NULL, NULL, '10.771.203-5', NULL, 'TRINDADE',
        '75380000', 'GO')
ON CONFLICT (id_propriedade_rural) DO NOTHING;

INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente,
       nota_entrada, serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada,
       total_produtos, descontos, despesas_acessorias, frete, valor_total, tipo_frete, peso_liquido, peso_bruto,
       especie_volumes, sequencial_transportadora, observacoes, origem, codigo_indice, id_modelo_documento_efd,
       uso_interno)
VALUES (91001, 2, 2002, 2001, 0, '1', 'NF', 88001, 'A', current_date - 1, current_date, 1125, 0, 0, 0, 1125,
        'C', 980, 1010, 'SACOS', 2001, 'Entrada de produção própria do cooperado', 'M', 1, 2001, NULL),
       (91002, 2, 2002, 2001, 0, '1', 'NF', 88001, 'A', current_date - 1, current_date, 8125, 0, 0, 120, 8245,
        'C', 4200, 4350, 'VOLUMES', 2001, NULL, 'M', 1, 2001, NULL),
       (91003, 2, 2002, 2001, 4511, '1', 'NF', 88001, 'A', current_date - 5, current_date - 4, 300, 0, 0, 0, 300,
        'C', 150, 160, 'CAIXA', 2001, NULL, 'M', 1, 2001, 'I')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_almoxarifado, codigo_natureza_operacao, unidade_entrada, quantidade, quantidade_und, quantidade_conferida,
       valor_unitario, valor_unitario_item, valor_total, codigo_situacao_tributaria, icms, sequencial_material)
SELECT 91000 + n, CASE WHEN n <= 3 THEN 91001 WHEN n <= 28 THEN 91002 ELSE 91003 END,
       1401 + n % 3, 1401, 1101, 'UN', 10 + n, 10 + n, 10 + n, 25, 25, 25 * (10 + n), '000',
       CASE WHEN n % 3 = 0 THEN 12 ELSE 0 END, 91000 + n
  FROM generate_series(1, 29) n
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

INSERT INTO norva_mat.conta_corrente_estoque (id_conta_corrente_estoque, sequencial_material, codigo_material,
       documento)
SELECT i.sequencial_item_entrada, i.sequencial_material, i.codigo_material,
       CASE WHEN i.sequencial_nota_entrada = 91003 THEN '4511' END
  FROM norva_mat.item_entrada i
 WHERE i.sequencial_nota_entrada IN (91001, 91002, 91003)
ON CONFLICT (id_conta_corrente_estoque) DO NOTHING;

DO $$ BEGIN
  PERFORM setval('norva_mat.sq_nota_entrada',
    greatest((SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada), 1)::bigint);
  PERFORM setval('norva_mat.sq_item_entrada',
    greatest((SELECT max(sequencial_item_entrada) FROM norva_mat.item_entrada), 1)::bigint);
END $$;
