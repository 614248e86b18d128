-- The sister module's goods receipt (recvdesk): the finished-note list, the note detail's
-- header, its financial distribution and the change history.

-- Changes made to a note after it was entered, field by field (written by the database).
CREATE TABLE IF NOT EXISTS norva_mat.historico_alteracao_nf_entrada (
  id_historico_alteracao numeric CONSTRAINT pk_historico_alteracao_nf_entrada PRIMARY KEY);
ALTER TABLE norva_mat.historico_alteracao_nf_entrada
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric,
  ADD COLUMN IF NOT EXISTS data timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS nome_tabela varchar(60),
  ADD COLUMN IF NOT EXISTS nome_campo varchar(60),
  ADD COLUMN IF NOT EXISTS valor_anterior varchar(4000),
  ADD COLUMN IF NOT EXISTS valor_novo varchar(4000);
CREATE SEQUENCE IF NOT EXISTS norva_mat.sq_historico_alteracao_nf_entrada;
CREATE INDEX IF NOT EXISTS historico_alteracao_nf_entrada_nota
  ON norva_mat.historico_alteracao_nf_entrada (sequencial_nota_entrada);

-- Correction letters of an NF-e: the list counts them per NF-e.
CREATE TABLE IF NOT EXISTS norva_nfe.nota_fiscal_cce (
  id_nota_fiscal_cce numeric CONSTRAINT pk_nota_fiscal_cce PRIMARY KEY);
ALTER TABLE norva_nfe.nota_fiscal_cce ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric;
CREATE INDEX IF NOT EXISTS nota_fiscal_cce_nota ON norva_nfe.nota_fiscal_cce (id_nota_fiscal);

-- Livestock species items of a note (rows made outside goods receipt).
CREATE TABLE IF NOT EXISTS norva_pec.item_especie_nota (
  id_item_especie_nota numeric CONSTRAINT pk_item_especie_nota PRIMARY KEY);
ALTER TABLE norva_pec.item_especie_nota ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric;
CREATE INDEX IF NOT EXISTS item_especie_nota_nota ON norva_pec.item_especie_nota (sequencial_nota_entrada);

-- Header columns the detail form edits.
ALTER TABLE norva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric,
  ADD COLUMN IF NOT EXISTS observacao_manual_livro varchar(512),
  ADD COLUMN IF NOT EXISTS data_baixa_ajuste timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_baixa_ajuste varchar(30);
-- The list runs on the book date.
CREATE INDEX IF NOT EXISTS nota_entrada_data_livro ON norva_mat.nota_entrada (data_livro);

-- The clerk's right to change the totals of livestock and own-issued notes.
ALTER TABLE norva_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_valor_nota numeric(1);

-- Customer data the list shows with a return note.
ALTER TABLE norva_fin.cliente
  ADD COLUMN IF NOT EXISTS beneficio_pis_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS suframa varchar(20),
  ADD COLUMN IF NOT EXISTS data_validade_suframa date,
  ADD COLUMN IF NOT EXISTS orgao_publico numeric(1);
ALTER TABLE norva_fis.empresa ADD COLUMN IF NOT EXISTS incide_ipi numeric(1);
-- The billing date of an order a return note sends back.
ALTER TABLE norva_ven.pedido ADD COLUMN IF NOT EXISTS data_faturamento timestamp(0);

-- Described NF-e items of a livestock note and the items of a customer return (rows made
-- outside goods receipt).
CREATE TABLE IF NOT EXISTS norva_pec.item_descricao_nota (
  id_item_descricao_nota numeric CONSTRAINT pk_item_descricao_nota PRIMARY KEY);
ALTER TABLE norva_pec.item_descricao_nota
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric,
  ADD COLUMN IF NOT EXISTS descricao varchar(250),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,4);
CREATE INDEX IF NOT EXISTS item_descricao_nota_nota ON norva_pec.item_descricao_nota (sequencial_nota_entrada);
CREATE TABLE IF NOT EXISTS norva_ven.devolucao_cliente_item (
  id_devolucao_cliente_item numeric CONSTRAINT pk_devolucao_cliente_item PRIMARY KEY);
ALTER TABLE norva_ven.devolucao_cliente_item
  ADD COLUMN IF NOT EXISTS id_devolucao_cliente numeric,
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,4);
CREATE INDEX IF NOT EXISTS devolucao_cliente_item_devolucao ON norva_ven.devolucao_cliente_item (id_devolucao_cliente);

-- The note header as the sister module's list reads it: the note's columns, then the
-- supplier, company, category, commitment and cost object it names. Later columns go at
-- the end.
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
       emp.descricao descricao_empenho, oc.descricao descricao_objeto_custo
  FROM norva_mat.nota_entrada n
  LEFT JOIN norva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
  LEFT JOIN norva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  LEFT JOIN norva_mat.categoria_nota_entrada t ON t.sequencial_categoria_entrada = n.sequencial_categoria_entrada
  LEFT JOIN norva_ger.empenho emp ON emp.codigo_empenho::text = n.codigo_empenho
  LEFT JOIN norva_ger.objeto_custo oc ON oc.codigo_objeto_custo = n.codigo_objeto_custo;
