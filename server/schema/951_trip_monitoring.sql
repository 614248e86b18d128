-- Trip monitoring: the company's provider and its API, the load's trip state and the route
-- planner's route and stop of each order.
ALTER TABLE norva_ven.parametros
  ADD COLUMN IF NOT EXISTS layout_integracao varchar(1),           -- P route planner, T Trafegus, X Ravex
  ADD COLUMN IF NOT EXISTS id_api_carga_pathfind numeric(10),
  ADD COLUMN IF NOT EXISTS id_api_carga_trafegus numeric(10),
  ADD COLUMN IF NOT EXISTS utiliza_monitoramento_viagem numeric(1);
ALTER TABLE norva_ven.romaneio
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS status_monitoramento varchar(1);        -- 0 to 3, by provider
ALTER TABLE norva_ven.pedido
  ADD COLUMN IF NOT EXISTS rota_monitoramento_id varchar(60),
  ADD COLUMN IF NOT EXISTS rota_monitoramento_poi varchar(60);
ALTER TABLE norva_ven.romaneio
  ADD COLUMN IF NOT EXISTS id_viagem_trafegus numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_motorista numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_veiculo numeric(10),
  ADD COLUMN IF NOT EXISTS polyline_roteirizador text;
ALTER TABLE norva_rh.funcionario ADD COLUMN IF NOT EXISTS id_motorista_trafegus numeric(10);
ALTER TABLE norva_fro.equipamento
  ADD COLUMN IF NOT EXISTS tipo_rodado varchar(2),
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2),
  ADD COLUMN IF NOT EXISTS id_integracao_trafegus numeric(10);
ALTER TABLE norva_ven.romaneio
  ADD COLUMN IF NOT EXISTS codigo_entregador numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_entregador2 numeric(10);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS codigo_pgr_padrao varchar(20);
ALTER TABLE norva_ven.romaneio ADD COLUMN IF NOT EXISTS situacao varchar(1);
ALTER TABLE norva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS uf_dest varchar(2);
-- The Ravex API of the company and the trip document's delivery places, coordinates and order.
ALTER TABLE norva_ven.parametros
  ADD COLUMN IF NOT EXISTS id_api_ravex numeric(10),
  ADD COLUMN IF NOT EXISTS id_empresa_ravex numeric(10),
  ADD COLUMN IF NOT EXISTS id_embarcador_ravex numeric(10);
ALTER TABLE norva_fin.cliente
  ADD COLUMN IF NOT EXISTS refe_latitude numeric(11,8),
  ADD COLUMN IF NOT EXISTS refe_longitude numeric(11,8);
CREATE TABLE IF NOT EXISTS norva_fin.local_entrega (
  sequencial_local_entrega numeric(10) CONSTRAINT pk_local_entrega PRIMARY KEY);
ALTER TABLE norva_fin.local_entrega
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero varchar(20),
  ADD COLUMN IF NOT EXISTS bairro varchar(60),
  ADD COLUMN IF NOT EXISTS cidade varchar(60),
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS cep varchar(10),
  ADD COLUMN IF NOT EXISTS latitude numeric(11,8),
  ADD COLUMN IF NOT EXISTS longitude numeric(11,8);
ALTER TABLE norva_ven.pedido
  ADD COLUMN IF NOT EXISTS ordem_carregamento numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_cliente_remessa numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_local_entrega numeric(10);
