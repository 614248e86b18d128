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
