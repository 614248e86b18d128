-- What the NF-e text file reads of the kinds other than the goods receipt of supplies.

-- A customer return's carrier (the return's own, not the note's).
ALTER TABLE norva_ven.devolucao_cliente
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10);

-- The rural property of an agricultural company's customer, the recipient of its notes.
CREATE SCHEMA IF NOT EXISTS norva_agr;
CREATE TABLE IF NOT EXISTS norva_agr.propriedade_rural (
  id_propriedade_rural numeric(10) NOT NULL CONSTRAINT pk_propriedade_rural_agr PRIMARY KEY);
ALTER TABLE norva_agr.propriedade_rural
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS inscricao_produtor varchar(20),
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS bairro varchar(60),
  ADD COLUMN IF NOT EXISTS cep varchar(8),
  ADD COLUMN IF NOT EXISTS telefone varchar(20);

-- A cooperative member's milk delivery, entered on a goods-receipt note: the milk received by
-- type, and the components paid with it (fat, protein...), each a type of its own; a type
-- prints on the note when IMPRIME_NOTA is 1.
CREATE TABLE IF NOT EXISTS norva_coop.tipo_leite (
  id_tipo_leite numeric(10) NOT NULL CONSTRAINT pk_tipo_leite PRIMARY KEY,
  descricao varchar(60) NOT NULL,
  id_classificacao_fiscal numeric(10),
  imprime_nota numeric(1) NOT NULL DEFAULT 1);
CREATE TABLE IF NOT EXISTS norva_coop.recepcao_leite (
  id_recepcao_leite numeric(10) NOT NULL CONSTRAINT pk_recepcao_leite PRIMARY KEY,
  sequencial_nota_entrada numeric(10) NOT NULL,
  id_tipo_leite numeric(10) NOT NULL,
  codigo_natureza_operacao numeric(5),
  quantidade numeric(15,4),
  quantidade_convertida numeric(15,4),
  valor_unitario numeric(15,6));
CREATE INDEX IF NOT EXISTS ix_recepcao_leite_nota ON norva_coop.recepcao_leite (sequencial_nota_entrada);
CREATE TABLE IF NOT EXISTS norva_coop.recepcao_leite_componente (
  id_recepcao_leite_componente numeric(10) NOT NULL CONSTRAINT pk_recepcao_leite_componente PRIMARY KEY,
  id_recepcao_leite numeric(10) NOT NULL,
  id_tipo_leite numeric(10) NOT NULL,
  quantidade_convertida numeric(15,4),
  valor_unitario numeric(15,6));
CREATE INDEX IF NOT EXISTS ix_recepcao_leite_componente ON norva_coop.recepcao_leite_componente (id_recepcao_leite);

-- An outgoing note's tax lines (ICMS type 1, IPI 2, PIS 3, COFINS 4...), the debited side of
-- the entry notes' NORVA_MAT.TRIBUTACAO_ENTRADA.
CREATE TABLE IF NOT EXISTS norva_fis.tributacao_saida (
  sequencial_tributacao_saida numeric(10) NOT NULL CONSTRAINT pk_tributacao_saida PRIMARY KEY,
  sequencial_nota_saida numeric(10) NOT NULL,
  codigo_tipo_imposto numeric(10) NOT NULL,
  codigo_tipo_tributacao numeric(1),
  codigo_natureza_operacao numeric(5),
  base_calculo numeric(15,2),
  aliquota numeric(9,4),
  imposto_debitado numeric(15,2),
  observacoes varchar(200));
CREATE INDEX IF NOT EXISTS ix_tributacao_saida_nota ON norva_fis.tributacao_saida (sequencial_nota_saida);

-- What the NF-e text reads of an outgoing note returning goods to a supplier: the note's
-- recipient, totals and observations; the return record's operation, freight, carrier, plate
-- and volumes.
ALTER TABLE norva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(10),
  ADD COLUMN IF NOT EXISTS total_produtos numeric(15,2),
  ADD COLUMN IF NOT EXISTS descontos numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_acessorias numeric(15,2),
  ADD COLUMN IF NOT EXISTS frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS observacoes varchar(2000);
ALTER TABLE norva_mat.nota_devolucao
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(5),
  ADD COLUMN IF NOT EXISTS tipo_frete varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10),
  ADD COLUMN IF NOT EXISTS placa_veiculo varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2),
  ADD COLUMN IF NOT EXISTS quantidade_volumes numeric(10),
  ADD COLUMN IF NOT EXISTS especie_volumes varchar(30);
CREATE INDEX IF NOT EXISTS ix_nota_devolucao_saida ON norva_mat.nota_devolucao (sequencial_nota_saida);

-- The returned cattle of a return to a supplier, by the entry note they came in on.
CREATE TABLE IF NOT EXISTS norva_pec.item_nota_devolucao (
  id_item_nota_devolucao numeric(10) NOT NULL CONSTRAINT pk_item_nota_devolucao_pec PRIMARY KEY,
  id_nota_devolucao numeric(10) NOT NULL,
  sequencial_nota_entrada numeric(10) NOT NULL,
  id_especie_gado numeric(10),
  ncm varchar(10),
  codigo_unidade_medida varchar(6),
  quantidade numeric(15,4));
CREATE INDEX IF NOT EXISTS ix_item_nota_devolucao_pec ON norva_pec.item_nota_devolucao (id_nota_devolucao);

-- Both returned-item tables carry their values and taxes as the goods-receipt items do.
ALTER TABLE norva_mat.item_nota_devolucao
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,6),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_icms varchar(3),
  ADD COLUMN IF NOT EXISTS modalidade_icms numeric(1),
  ADD COLUMN IF NOT EXISTS reducao_icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_nfe numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_reducao_icms_st numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_pis numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_pis numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe numeric(15,2);
ALTER TABLE norva_pec.item_nota_devolucao
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,6),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_icms varchar(3),
  ADD COLUMN IF NOT EXISTS modalidade_icms numeric(1),
  ADD COLUMN IF NOT EXISTS reducao_icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_nfe numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_reducao_icms_st numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_pis numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_pis numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe numeric(15,2);

-- A stand-alone outgoing note: its operation, payment condition, freight, carrier, plate and
-- volumes, and the NF-e a complementary note complements; its order category says whether it
-- complements and whether its tax lines are described in the observations; the payment
-- condition's kind gives the NF-e's payment indicator.
ALTER TABLE norva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_condicao_pagamento numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_frete varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10),
  ADD COLUMN IF NOT EXISTS placa_veiculo varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2),
  ADD COLUMN IF NOT EXISTS especie_volumes varchar(30),
  ADD COLUMN IF NOT EXISTS id_nota_fiscal_referencia numeric(10);
ALTER TABLE norva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS nota_complemento numeric(1),
  ADD COLUMN IF NOT EXISTS calcula_icms_sobre_frete numeric(1),
  ADD COLUMN IF NOT EXISTS categoria_serosa numeric(1);
ALTER TABLE norva_ven.condicao_pagamento
  ADD COLUMN IF NOT EXISTS tipo_condicao numeric(1);
-- A note's discount lines.
CREATE TABLE IF NOT EXISTS norva_mat.desconto_nota_saida (
  id_desconto_nota_saida numeric(10) NOT NULL CONSTRAINT pk_desconto_nota_saida PRIMARY KEY,
  sequencial_nota_saida numeric(10) NOT NULL,
  descricao varchar(60),
  valor numeric(15,2));
CREATE INDEX IF NOT EXISTS ix_desconto_nota_saida ON norva_mat.desconto_nota_saida (sequencial_nota_saida);
-- The service and stand-alone items carry their values and taxes as the goods-receipt items do.
ALTER TABLE norva_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,6),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_icms varchar(3),
  ADD COLUMN IF NOT EXISTS modalidade_icms numeric(1),
  ADD COLUMN IF NOT EXISTS reducao_icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_nfe numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_reducao_icms_st numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_pis numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_pis numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe numeric(15,2);
CREATE INDEX IF NOT EXISTS ix_item_nota_servico_nota ON norva_mat.item_nota_servico (sequencial_nota_saida);

-- The instalments of an outgoing note leave out the titles of a representative whose
-- commission kind is composed on receipt ("R").
ALTER TABLE norva_fin.representante
  ADD COLUMN IF NOT EXISTS id_especie_comissao numeric(10);
ALTER TABLE norva_fin.especie_comissao
  ADD COLUMN IF NOT EXISTS composicao varchar(1);

-- A cattle purchase settlement's own entry note: the producer-tax figures of the settlement,
-- the producer and the company's livestock parameters; the settlement's payments (their days,
-- values and due dates); the receptions' carriers; the slaughter batch taken whole or in part;
-- the weighings of the purchase order, with the truck's plate.
ALTER TABLE norva_pec.acerto
  ADD COLUMN IF NOT EXISTS valor_funrural numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_rec_origem numeric(15,2);
ALTER TABLE norva_pec.acerto_forma_pagamento
  ADD COLUMN IF NOT EXISTS quantidade_dias numeric(5),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_vencimento timestamp;
ALTER TABLE norva_pec.pecuarista
  ADD COLUMN IF NOT EXISTS destaca_funrural numeric(1);
ALTER TABLE norva_pec.parametro_ordem_compra_gado
  ADD COLUMN IF NOT EXISTS descricao_funrural varchar(60),
  ADD COLUMN IF NOT EXISTS percentual_funrural numeric(9,4);
ALTER TABLE norva_pec.recebimento_gado
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10);
ALTER TABLE norva_pec.lote_abate
  ADD COLUMN IF NOT EXISTS lote_inteiro numeric(1);
CREATE TABLE IF NOT EXISTS norva_pec.pesagem_gado (
  id_pesagem_gado numeric(10) NOT NULL CONSTRAINT pk_pesagem_gado PRIMARY KEY,
  id_ordem_compra_gado numeric(10) NOT NULL,
  data_pesagem timestamp,
  placa_caminhao varchar(10),
  peso_bruto numeric(15,3),
  peso_liquido numeric(15,3));
CREATE INDEX IF NOT EXISTS ix_pesagem_gado_ordem ON norva_pec.pesagem_gado (id_ordem_compra_gado);

-- A billed sale's note: its discount, IPI, freight ICMS and fiscal seal; its items' operation,
-- unit kind (P by weight, U by units), discount and taxes; the category's fiscal-validity,
-- public-body and SUFRAMA rules; the company parameters of the outgoing notes.
ALTER TABLE norva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS desconto_valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_icms_frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_frete numeric(9,4),
  ADD COLUMN IF NOT EXISTS selo_fiscal varchar(30);
ALTER TABLE norva_ven.romaneio
  ADD COLUMN IF NOT EXISTS numero_lacre varchar(60);
ALTER TABLE norva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS gera_doc_sem_validade_fiscal numeric(1),
  ADD COLUMN IF NOT EXISTS venda_orgao_publico numeric(1),
  ADD COLUMN IF NOT EXISTS valida_suframa numeric(1);
ALTER TABLE norva_ven.parametros
  ADD COLUMN IF NOT EXISTS exibe_peso_nfe_saida numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_icms_frete_nota numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_selo_fiscal numeric(1);
ALTER TABLE norva_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(5),
  ADD COLUMN IF NOT EXISTS tipo_unidade varchar(1),
  ADD COLUMN IF NOT EXISTS percentual_desconto numeric(9,4),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_icms varchar(3),
  ADD COLUMN IF NOT EXISTS modalidade_icms numeric(1),
  ADD COLUMN IF NOT EXISTS modalidade_icms_st numeric(1),
  ADD COLUMN IF NOT EXISTS reducao_icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_nfe numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_reducao_icms_st numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_pis numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_pis numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe numeric(15,2);

-- The producing establishments whose issuing companies name them, with their inspection
-- number, on their billed notes: one wording per company tax id (customer configuration).
CREATE TABLE IF NOT EXISTS norva_ven.nfe_estabelecimento_produtor (
  cnpj varchar(14) NOT NULL CONSTRAINT pk_nfe_estabelecimento_produtor PRIMARY KEY,
  texto varchar(200) NOT NULL);

-- ICMS groups: a product or material falls into a group whose observation, for the recipient's
-- state, goes into the note's observations; the livestock parameters name the group of the
-- cattle settlements' notes.
CREATE TABLE IF NOT EXISTS norva_fis.grupo_icms (
  id_grupo_icms numeric(10) NOT NULL CONSTRAINT pk_grupo_icms PRIMARY KEY,
  descricao varchar(60));
CREATE TABLE IF NOT EXISTS norva_fis.grupo_icms_uf (
  id_grupo_icms numeric(10) NOT NULL,
  uf varchar(2) NOT NULL,
  observacao varchar(500),
  CONSTRAINT pk_grupo_icms_uf PRIMARY KEY (id_grupo_icms, uf));
ALTER TABLE norva_ven.produto
  ADD COLUMN IF NOT EXISTS id_grupo_icms numeric(10);
ALTER TABLE norva_mat.material
  ADD COLUMN IF NOT EXISTS id_grupo_icms numeric(10);
ALTER TABLE norva_pec.parametro_ordem_compra_gado
  ADD COLUMN IF NOT EXISTS id_grupo_icms_devolucao numeric(10);

-- The tariff tables of the products' minimum taxable prices ("pauta"): the price of each
-- product in each table. A company's sales parameters name the table in force (TABELA_PAUTA);
-- an item sold below its price there says so on the NF-e.
CREATE TABLE IF NOT EXISTS norva_ven.tabela_pauta_produto (
  codigo_tabela numeric(10) NOT NULL,
  sequencial_produto numeric(10) NOT NULL,
  preco numeric(15,4) NOT NULL,
  CONSTRAINT pk_tabela_pauta_produto PRIMARY KEY (codigo_tabela, sequencial_produto));
ALTER TABLE norva_ven.parametros
  ADD COLUMN IF NOT EXISTS tabela_pauta numeric(10);
