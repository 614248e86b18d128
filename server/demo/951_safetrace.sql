-- Traceability on for the Anápolis branch (company 2): a load of two orders to a supermarket
-- taking part, each with its boxes of striploin deboned from quarters of one slaughtered
-- animal, whose lot, purchase, farm and documents close the chain; and the notification text
-- sent to the traceability contact when an export fails.
UPDATE norva_fis.empresa SET sif = '2231', cidade = coalesce(cidade, 'ANÁPOLIS') WHERE codigo_empresa = 2;
INSERT INTO norva.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (95011, 'RASTREABILIDADE SAFE TRACE', 'rastreabilidade@serradourada.com.br')
ON CONFLICT (id_processo_notificacao) DO NOTHING;
INSERT INTO norva.auto_texto (id_auto_texto, id_processo_notificacao, codigo_empresa, assunto, mensagem) VALUES
  (95011, 95011, 2, 'Safe Trace: romaneio <SEQUENCIAL_ROMANEIO> pendente',
   'O romaneio <SEQUENCIAL_ROMANEIO> não foi aceito pela Safe Trace. Retorno: ')
ON CONFLICT (id_auto_texto) DO NOTHING;
UPDATE norva_ven.parametros
   SET integra_safe_trace = 1, url_safe_trace = 'https://ws.safetrace.com.br/leitorcarnes',
       usuario_safe_trace = 'serradourada.anapolis', senha_safe_trace = 'demonstracao',
       destinatario_safe_trace = 'qualidade@serradourada.com.br', id_auto_texto_safe_trace = 95011
 WHERE codigo_empresa = 2;

INSERT INTO norva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, cgc_matriz, uf, ativo_safe_trace) VALUES
  (95011, 'SUPERMERCADO BOA MESA LTDA', 'BOA MESA', '14753698000120', NULL, 'GO', 1),
  (95012, 'SUPERMERCADO BOA MESA LTDA - LOJA 2', 'BOA MESA LOJA 2', '14753698000201', '14753698000120', 'GO', 0)
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra) VALUES
  (95011, '95011', 'CONTRAFILÉ BOVINO RESFRIADO VÁCUO', '7898765432109')
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO norva_ven.produto_ean (id_produto_ean, sequencial_produto, codigo_empresa, codigo_ean, padrao) VALUES
  (95011, 95011, 2, '7898765432116', '13')
ON CONFLICT (id_produto_ean) DO NOTHING;

-- Load 95011: an order of the head store and one of its second store.
INSERT INTO norva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
                              data_emissao)
VALUES (95021, 95021, 2, 95011, 95011, '2026-03-10 07:40:00'), (95022, 95022, 2, 95012, 95011, '2026-03-10 07:45:00')
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) VALUES
  (95021, 95021, 95011, 3), (95022, 95022, 95011, 1)
ON CONFLICT (sequencial_item_pedido) DO NOTHING;
INSERT INTO norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso) VALUES
  (95021, 95021, 95011, 18.42), (95022, 95021, 95011, 17.95), (95023, 95021, 95011, 19.08), (95024, 95022, 95011, 18.6)
ON CONFLICT (id_item_pedido_lote) DO NOTHING;
INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida, codigo_empresa, sequencial_romaneio)
VALUES (95021, 95021, 48213, 2, 95011), (95022, 95022, 48214, 2, 95011)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

-- The deboning of the quarters into boxes.
INSERT INTO norva_pcp.familia (id_familia, descricao) VALUES (95011, 'TRASEIRO') ON CONFLICT (id_familia) DO NOTHING;
INSERT INTO norva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao, id_familia) VALUES
  (95011, 2, 'D', '2026-03-09 06:00:00', 95011)
ON CONFLICT (id_tabela_pcp) DO NOTHING;
INSERT INTO norva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto, data_abate, sif) VALUES
  (95011, 95011, 95011, '2026-03-07 00:00:00', '2231')
ON CONFLICT (id_ordem_producao) DO NOTHING;
INSERT INTO norva_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, peso, id_item_pedido_lote,
                                    numero_caixa, data_producao, data_abate, codigo_sif, id_pallet_expedicao)
VALUES
  (95011, NULL, NULL, 62.4, NULL, NULL, NULL, '2026-03-07 00:00:00', '2231', NULL),
  (95021, 95011, 95011, 18.42, 95021, '2231000950210001', '2026-03-09 09:12:30', '2026-03-07 00:00:00', '2231', 'P-0412'),
  (95022, 95011, 95011, 17.95, 95022, '2231000950210002', '2026-03-09 09:13:02', '2026-03-07 00:00:00', '2231', 'P-0412'),
  (95023, 95011, 95011, 19.08, 95023, '2231000950210003', '2026-03-09 09:13:41', '2026-03-07 00:00:00', '2231', 'P-0412'),
  (95024, 95011, 95011, 18.6, 95024, '2231000950210004', '2026-03-09 09:14:15', '2026-03-07 00:00:00', '2231', 'P-0413')
ON CONFLICT (id_lote_entrada) DO NOTHING;
INSERT INTO norva_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES
  (95011, 95011, 95011, 1)
ON CONFLICT (id_quarteio) DO NOTHING;
INSERT INTO norva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso, id_lote_entrada,
                                       id_registro_abate, data_movimento)
VALUES (95011, 95011, 95011, 62.4, 95011, 95011, '2026-03-09 08:50:00')
ON CONFLICT (id_pesagem_desossa) DO NOTHING;

-- The animal: its slaughter lot, purchase, farm, carcass weighing and receipt documents.
INSERT INTO norva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (95011, 'MEDIANA')
ON CONFLICT (id_qualidade_carcaca) DO NOTHING;
INSERT INTO norva_fin.cidade (codigo_cidade, nome, descricao, uf, latitude, longitude) VALUES
  (95011, 'NIQUELÂNDIA', 'NIQUELÂNDIA', 'GO', '-14.4738', '-48.4599')
ON CONFLICT (codigo_cidade) DO NOTHING;
INSERT INTO norva_fin.cep (cep, codigo_cidade) VALUES ('76420000', 95011) ON CONFLICT (cep) DO NOTHING;
INSERT INTO norva_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep, nirf, numero_car) VALUES
  (95011, 'FAZENDA SANTA LUZIA', 1006, '76420000', '5.123.884-1', 'GO-5214606-8A3C1F0B')
ON CONFLICT (id_propriedade_rural) DO NOTHING;
INSERT INTO norva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, data_emissao,
                                         id_entidade_proprietario)
VALUES (95011, 95011, '2026-03-05 10:00:00', 1006)
ON CONFLICT (id_ordem_compra_gado) DO NOTHING;
INSERT INTO norva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia) VALUES
  (95011, 95011, '2026-03-07 05:30:00', 12)
ON CONFLICT (id_lote_abate) DO NOTHING;
INSERT INTO norva_pec.registro_abate (id_registro_abate, id_lote_abate, codigo_empresa, sequencia_abate, sexo,
                                      numero_dentes)
VALUES (95011, 95011, 2, 148, 'M', 4)
ON CONFLICT (id_registro_abate) DO NOTHING;
INSERT INTO norva_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, id_qualidade_carcaca, peso1, peso2) VALUES
  (95011, 95011, 95011, 132.8, 131.9)
ON CONFLICT (id_carcaca_pesagem) DO NOTHING;
INSERT INTO norva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_emissao) VALUES
  (95011, 95011, '2026-03-06 16:20:00')
ON CONFLICT (id_recebimento_gado) DO NOTHING;
INSERT INTO norva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, especie, numero_nota_fiscal_produtor, serie,
                                            data_emissao, id_ordem_compra_gado, id_entidade, id_recebimento_gado)
VALUES (95011, 'NFP', 3317, '1', '2026-03-06', 95011, 1006, 95011)
ON CONFLICT (id_nota_fiscal_produtor) DO NOTHING;
INSERT INTO norva_pec.gta (id_gta, id_recebimento_gado, numero_gta) VALUES (95011, 95011, '052847')
ON CONFLICT (id_gta) DO NOTHING;
INSERT INTO norva_pec.grupo_especie (id_grupo_especie, descricao) VALUES (95011, 'BOVINO')
ON CONFLICT (id_grupo_especie) DO NOTHING;
INSERT INTO norva_pec.especie_gado (id_especie_gado, id_grupo_especie) VALUES (95011, 95011)
ON CONFLICT (id_especie_gado) DO NOTHING;
INSERT INTO norva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado) VALUES
  (95011, 95011, 95011)
ON CONFLICT (id_item_recebimento_gado) DO NOTHING;
