-- Ravex: the fleet-tracking partner's SOAP account of a company (layout "R") and the REST
-- provider's ids kept on the local rows (layout "X"): the load's trip, the orders' deliveries,
-- the invoices and their items, the master data (customer types, customers, delivery places,
-- products, fleet types, owners, vehicles), the orders' integration rows and the imported
-- routes. A Ravex id is stored as the reply's text.
ALTER TABLE norva_ven.parametros
  ADD COLUMN IF NOT EXISTS web_service_url varchar(200),
  ADD COLUMN IF NOT EXISTS web_service_usuario varchar(100),
  ADD COLUMN IF NOT EXISTS web_service_senha varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_cancelamento varchar(20),
  ADD COLUMN IF NOT EXISTS temperatura_minima numeric(5),
  ADD COLUMN IF NOT EXISTS temperatura_maxima numeric(5),
  ADD COLUMN IF NOT EXISTS tipo_monitoramento varchar(20),
  ADD COLUMN IF NOT EXISTS frete_padrao varchar(2);

CREATE TABLE IF NOT EXISTS norva_fin.regiao_venda (
  sequencial_regiao_venda numeric(10) CONSTRAINT pk_regiao_venda PRIMARY KEY,
  nome varchar(60));
CREATE TABLE IF NOT EXISTS norva_pec.pesagem (
  id_pesagem numeric(10) CONSTRAINT pk_pesagem PRIMARY KEY,
  peso_bruto numeric(15,3));

ALTER TABLE norva_ven.romaneio
  ADD COLUMN IF NOT EXISTS xml_envio_monitoramento text,
  ADD COLUMN IF NOT EXISTS xml_retorno_monitoramento text,
  ADD COLUMN IF NOT EXISTS data_envio_monitoramento timestamp,
  ADD COLUMN IF NOT EXISTS usuario_envio_monitoramento varchar(30),
  ADD COLUMN IF NOT EXISTS protocolo_envio_moni numeric(10),
  ADD COLUMN IF NOT EXISTS data_cancelamento_moni timestamp,
  ADD COLUMN IF NOT EXISTS usuario_cancelamento_moni varchar(30),
  ADD COLUMN IF NOT EXISTS id_pesagem numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda numeric(10),
  ADD COLUMN IF NOT EXISTS placa_veiculo varchar(10),
  ADD COLUMN IF NOT EXISTS km_final numeric(15,3),
  ADD COLUMN IF NOT EXISTS km_inicial numeric(15,3),
  ADD COLUMN IF NOT EXISTS data_saida timestamp,
  ADD COLUMN IF NOT EXISTS data timestamp,
  ADD COLUMN IF NOT EXISTS id_viagem_monitoramento varchar(60),
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60),
  ADD COLUMN IF NOT EXISTS id_retorno_roteirizador numeric(10),
  ADD COLUMN IF NOT EXISTS exportacao numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_transporte varchar(2),
  ADD COLUMN IF NOT EXISTS expedido numeric(1),
  ADD COLUMN IF NOT EXISTS liberado numeric(1),
  ADD COLUMN IF NOT EXISTS valor_frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS local_expedicao varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_modalidade_frete varchar(2),
  ADD COLUMN IF NOT EXISTS frete varchar(1),
  ADD COLUMN IF NOT EXISTS usuario_visto varchar(30),
  ADD COLUMN IF NOT EXISTS valor_pedagio numeric(15,2);
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_romaneio START 100000;
CREATE INDEX IF NOT EXISTS romaneio_mestre_ravex ON norva_ven.romaneio (sequencial_romaneio_mestre);
CREATE INDEX IF NOT EXISTS romaneio_integracao_ravex ON norva_ven.romaneio (codigo_empresa, id_integracao_ravex);

ALTER TABLE norva_ven.pedido
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60),
  ADD COLUMN IF NOT EXISTS id_entrega_monitoramento varchar(60),
  ADD COLUMN IF NOT EXISTS usuario_inclusao_romaneio varchar(30),
  ADD COLUMN IF NOT EXISTS data_inclusao_romaneio timestamp,
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS observacao varchar(4000);
CREATE INDEX IF NOT EXISTS pedido_romaneio_ravex ON norva_ven.pedido (sequencial_romaneio);
ALTER TABLE norva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60),
  ADD COLUMN IF NOT EXISTS quantidade_peso_bruto numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_faturar numeric(15,4);
CREATE TABLE IF NOT EXISTS norva_ven.item_pedido_lote (
  id_item_pedido_lote numeric(10) CONSTRAINT pk_item_pedido_lote PRIMARY KEY);
ALTER TABLE norva_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS peso numeric(15,4);
ALTER TABLE norva_ven.produto
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60),
  ADD COLUMN IF NOT EXISTS unidade_medida_indea varchar(6),
  ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,4),
  ADD COLUMN IF NOT EXISTS preco_venda numeric(15,4),
  ADD COLUMN IF NOT EXISTS tipo_classificacao varchar(3),
  ADD COLUMN IF NOT EXISTS tara_producao numeric(15,4);
ALTER TABLE norva_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);
CREATE INDEX IF NOT EXISTS item_saida_produto_nota_ravex ON norva_ven.item_saida_produto (sequencial_nota_saida);
CREATE TABLE IF NOT EXISTS norva_pcp.lote_entrada (
  id_lote_entrada numeric(10) CONSTRAINT pk_lote_entrada PRIMARY KEY);
ALTER TABLE norva_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS id_item_pedido_lote numeric(10),
  ADD COLUMN IF NOT EXISTS data_producao timestamp,
  ADD COLUMN IF NOT EXISTS data_validade timestamp,
  ADD COLUMN IF NOT EXISTS tara_total numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);
ALTER TABLE norva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade_volumes numeric(10),
  ADD COLUMN IF NOT EXISTS observacoes_adicionais varchar(4000);
CREATE INDEX IF NOT EXISTS nota_saida_pedido_ravex ON norva_mat.nota_saida (sequencial_pedido);
CREATE INDEX IF NOT EXISTS nota_saida_romaneio_ravex ON norva_mat.nota_saida (sequencial_romaneio);

CREATE TABLE IF NOT EXISTS norva_fin.tipo_cliente (
  sequencial_tipo_cliente numeric(10) CONSTRAINT pk_tipo_cliente PRIMARY KEY,
  descricao varchar(60),
  id_integracao_ravex varchar(60));
ALTER TABLE norva_fin.cliente
  ADD COLUMN IF NOT EXISTS sequencial_tipo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS contato varchar(60),
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60),
  ADD COLUMN IF NOT EXISTS id_uf_ravex varchar(60),
  ADD COLUMN IF NOT EXISTS id_cidade_ravex varchar(60);
CREATE TABLE IF NOT EXISTS norva_fin.local_entrega (
  sequencial_local_entrega numeric(10) CONSTRAINT pk_local_entrega PRIMARY KEY);
ALTER TABLE norva_fin.local_entrega
  ADD COLUMN IF NOT EXISTS codigo_local varchar(20),
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60),
  ADD COLUMN IF NOT EXISTS id_uf_ravex varchar(60),
  ADD COLUMN IF NOT EXISTS id_cidade_ravex varchar(60);
ALTER TABLE norva_fin.representante
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS fone varchar(20),
  ADD COLUMN IF NOT EXISTS e_mail varchar(200);
ALTER TABLE norva_ven.entidade ADD COLUMN IF NOT EXISTS celular varchar(20);

ALTER TABLE norva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS id_integracao_monitoramento varchar(60);
ALTER TABLE norva_nfe.item_nota
  ADD COLUMN IF NOT EXISTS id_integracao_monitoramento varchar(60),
  ADD COLUMN IF NOT EXISTS quantidade_volumes numeric(15,4);
CREATE INDEX IF NOT EXISTS item_nota_nota_ravex ON norva_nfe.item_nota (id_nota_fiscal);
ALTER TABLE norva_fis.cte ADD COLUMN IF NOT EXISTS valor_total_carga numeric(15,2);
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_pedido_ravex ON norva_fis.cte_viagem_pedido (sequencial_pedido);

CREATE TABLE IF NOT EXISTS norva_fro.proprietario (
  codigo_proprietario numeric(10) CONSTRAINT pk_proprietario PRIMARY KEY,
  descricao varchar(100),
  cnpj_cpf varchar(14),
  id_integracao_ravex varchar(60));
CREATE TABLE IF NOT EXISTS norva_fro.tipo_frota (
  codigo_tipo numeric(10) CONSTRAINT pk_tipo_frota PRIMARY KEY,
  descricao varchar(60),
  capacidade_m3 numeric(15,3),
  capacidade_kg numeric(15,3),
  id_integracao_ravex varchar(60));
CREATE TABLE IF NOT EXISTS norva_fro.modelo (
  codigo_modelo numeric(10) CONSTRAINT pk_modelo PRIMARY KEY,
  descricao varchar(60));
ALTER TABLE norva_fro.equipamento
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_proprietario numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_tipo numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_modelo numeric(10),
  ADD COLUMN IF NOT EXISTS tara_kg numeric(15,3),
  ADD COLUMN IF NOT EXISTS numero_patrimonio varchar(20);
-- The vehicles as the Ravex lookups read them (this file is the view's only writer; later
-- columns are appended).
CREATE OR REPLACE VIEW norva_fro.v_equipamento AS
SELECT eq.codigo_equipamento, eq.numero_placa, eq.codigo_proprietario, eq.codigo_tipo, eq.tara_kg,
       eq.numero_patrimonio, eq.id_integracao_ravex, eq.tipo_rodado, eq.ativo_inativo
  FROM norva_fro.equipamento eq;

CREATE TABLE IF NOT EXISTS norva_ven.pedido_integracao (
  id_pedido_integracao numeric(10) CONSTRAINT pk_pedido_integracao PRIMARY KEY,
  sequencial_pedido numeric(10),
  situacao_pedido varchar(1),
  situacao_integracao varchar(1),
  nome_arquivo varchar(100));
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_pedido_integracao START 100000;
CREATE INDEX IF NOT EXISTS pedido_integracao_pedido ON norva_ven.pedido_integracao (sequencial_pedido);

CREATE TABLE IF NOT EXISTS norva_ven.retorno_roteirizador (
  id_retorno_roteirizador numeric(10) CONSTRAINT pk_retorno_roteirizador PRIMARY KEY,
  codigo_empresa numeric(4),
  data_importacao timestamp,
  nome_arquivo varchar(100),
  situacao varchar(1));
CREATE TABLE IF NOT EXISTS norva_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido numeric(10) CONSTRAINT pk_retorno_roteirizador_pedido PRIMARY KEY,
  id_retorno_roteirizador numeric(10),
  codigo_empresa numeric(4),
  placa varchar(10),
  ordem_carregamento numeric(5),
  sequencial_pedido numeric(10));
CREATE TABLE IF NOT EXISTS norva_ven.retorno_roteirizador_inconsis (
  id_inconsistencia numeric(10) CONSTRAINT pk_retorno_roteirizador_inconsis PRIMARY KEY,
  sequencial_romaneio numeric(10),
  descricao_inconsistencia varchar(200),
  codigo_empresa numeric(4),
  data_importacao timestamp,
  sequencial_pedido numeric(10),
  placa varchar(10));
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_retorno_roteirizador START 100000;
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_retorno_roteirizador_pedido START 100000;
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_retorno_roteirizador_incon START 100000;
