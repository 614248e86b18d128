-- The note header view gives the note's stored list columns too: the finished-note list sorts
-- by them in the order of their indexes instead of computing each from the joined rows.
CREATE OR REPLACE VIEW norva_mat.v_nota_entrada AS
SELECT n.sequencial_nota_entrada, n.codigo_empresa, n.nota_entrada, n.serie, n.especie,
       n.data_emissao, n.data_entrada, n.data_livro,
       n.usuario_baixa_divergencia, n.data_baixa_divergencia, n.justificativa_baixa_divergen,
       n.despesas_acessorias, n.valor_total, n.descontos, n.total_produtos, n.valor_ipi, n.frete,
       n.substituicao_icms, n.valor_servico, n.nota_saida, n.origem, n.observacoes, n.situacao,
       n.codigo_objeto_custo, n.codigo_empenho, n.sequencial_categoria_entrada, n.documento,
       n.conferida, n.codigo_fornecedor, n.codigo_cliente, n.sequencial_transportadora,
       n.numero_complemento, n.codigo_indice, n.id_propriedade_rural, n.id_ordem_compra_gado,
       n.especie_volumes, n.placa_veiculo, n.peso_bruto, n.peso_liquido, n.uf,
       n.data_baixa_ajuste, n.usuario_baixa_ajuste, n.tipo_frete, n.chave_acesso_nfe,
       n.uf_destino, n.uf_placa, n.id_modalidade_transporte, n.id_modelo_documento_efd,
       n.observacao_manual_livro, n.id_controle_timbrado, n.forma_pagamento,
       n.codigo_tipo_ligacao, n.codigo_grupo_tensao, n.origem_frete, n.destino_frete,
       n.id_nota_fiscal,
       f.razao_social razao_social_fornecedor, f.cgc cgc_fornecedor, f.id_entidade,
       e.razao_social razao_social_empresa, e.uf uf_empresa,
       t.descricao nome_categoria, t.frete eh_frete,
       emp.descricao descricao_empenho, oc.descricao descricao_objeto_custo,
       n.lista_codigo_cliente_fornecedor, n.lista_nome_cliente_fornecedor, n.lista_codigo_modelo_documento,
       n.lista_desc_situacao, n.lista_desc_forma_emissao, n.lista_criacao, n.lista_cce
  FROM norva_mat.nota_entrada n
  LEFT JOIN norva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
  LEFT JOIN norva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  LEFT JOIN norva_mat.categoria_nota_entrada t ON t.sequencial_categoria_entrada = n.sequencial_categoria_entrada
  LEFT JOIN norva_ger.empenho emp ON emp.codigo_empenho::text = n.codigo_empenho
  LEFT JOIN norva_ger.objeto_custo oc ON oc.codigo_objeto_custo = n.codigo_objeto_custo;
