-- The export sale of the fiscal clerk's day goes out through a trading company: its order's
-- three containers carry goods of three closed entry notes, whose keys the NF-e references and
-- over which its item's quantity is split; an import of packaging film waits to be sent with
-- its import declaration and two additions.
INSERT INTO norva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, sub_operacao, venda_exportacao_indireta)
VALUES (86506, 'EXPORTACAO INDIRETA', 'EXP', 1)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;
UPDATE norva_nfe.nota_fiscal SET categoria = 86506 WHERE id_nota_fiscal = 86502 AND categoria IS NULL;
INSERT INTO norva_ven.pedido (sequencial_pedido, codigo_empresa) VALUES (86502, 1)
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, valor_total, sequencial_pedido)
VALUES (86502, 86502, 1, 96000.00, 86502)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
  data_emissao, situacao, chave_acesso_nfe, uf)
VALUES (86506, 1, 2001, 86506, '1', current_date - 20, 'F', '52261107621438000136550010000865061000865061', 'GO'),
       (86507, 1, 2001, 86507, '1', current_date - 18, 'F', '52261107621438000136550010000865071000865072', 'GO'),
       (86508, 1, 2001, 86508, '1', current_date - 15, 'F', '52261107621438000136550010000865081000865083', 'GO')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO norva_ven.container (id_container, sequencial_pedido, numero_container)
VALUES (86506, 86502, 'MSKU4471120'), (86507, 86502, 'MSKU4471121'), (86508, 86502, 'MSKU4471122')
ON CONFLICT (id_container) DO NOTHING;
INSERT INTO norva_ven.container_export_indireta (id_container_export_indireta, id_container, sequencial_nota_entrada,
  numero_registro_exportacao, exportacao_indireta)
VALUES (86506, 86506, 86506, '26123451', 1), (86507, 86507, 86507, '26123452', 1), (86508, 86508, 86508, '26123453', 1)
ON CONFLICT (id_container_export_indireta) DO NOTHING;

INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, forma_emissao, tipo_documento,
  numero_documento, serie, especie, modelo_documento, data_emissao, data_saida_entrada, natureza_operacao,
  finalidade_emissao, origem, razao_social, nome_dest, cnpj_cpf_dest, logradouro_dest, numero_dest, bairro_dest,
  codigo_municipio_dest, municipio_dest, uf_dest, codigo_pais_dest, pais_dest, identificacao_ie_destinatario,
  total_produtos, valor_imposto_importacao, valor_pis, valor_cofins, valor_total, valor_total_impostos,
  modalidade_frete, informacoes_complementares, usuario_criacao, data_criacao)
VALUES (86509, 1, 'D', 1, 1, 0, NULL, '1', 'NFE', '55', current_date, localtimestamp(0), 'IMPORTACAO DE EMBALAGENS', 1,
  'ES', 'EMBALAJES DEL SUR SA', 'EMBALAJES DEL SUR SA', 'AR30712345678', 'AV. CORRIENTES', '1500', 'CENTRO', '9999999',
  'EXTERIOR', 'EX', '0639', 'ARGENTINA', 9, 18000.00, 1800.00, 0, 0, 19800.00, 1800.00, 9,
  'DI 2612345678 - PORTO DE SANTOS', 'MSLIMA', localtimestamp(0))
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO norva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, cfop,
  unidade_medida, quantidade, valor_unitario, total_item, origem, cst_icms, codigo_enquadramento, cst_ipi, cst_pis,
  cst_cofins, base_calculo_importacao, valor_imposto_importacao, iof, valor_total_impostos, numero_di, data_di,
  data_desembaraco, local_desembaraco, uf_desembaraco, via_transporte, despesas_aduaneiras, tipo_intermedio,
  import_tipo_intermediador, sequencial_item_entrada)
VALUES (865091, 86509, 1, '70010', 'FILME TERMOENCOLHIVEL PARA EMBALAGEM A VACUO', '39206219', '3101', 'KG', 3000.0000,
  6.0000000000, 18000.00, 1, '141', '999', '53', '98', '98', 18000.00, 1800.00, 0, 1800.00, '2612345678',
  current_date - 9, current_date - 5, 'PORTO DE SANTOS', 'SP', 1, 1250.50, 1, 1, 865091)
ON CONFLICT (id_item_nota) DO NOTHING;
INSERT INTO norva_mat.item_entrada_adicao (id_item_entrada_adicao, sequencial_item_entrada, numero_adicao,
  codigo_fabricante, desconto, numero_acdraw)
VALUES (86509, 865091, '1', 5501, 35.40, '20260001234'), (86510, 865091, '2', 5502, 0, NULL)
ON CONFLICT (id_item_entrada_adicao) DO NOTHING;
