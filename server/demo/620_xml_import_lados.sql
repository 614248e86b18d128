-- Ledger accounts the import's distribution names in company 1: consumption, maintenance,
-- freight and the fleet's.
INSERT INTO norva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa) VALUES
  (62001, '101', 'MATERIAL DE CONSUMO', 1),
  (62002, '102', 'MATERIAL DE LIMPEZA', 1),
  (62003, '103', 'MATERIAL DE ESCRITÓRIO', 1),
  (62004, '555', 'FRETES SOBRE COMPRAS', 1),
  (62005, '60001', 'MANUTENÇÃO FROTA', 1),
  (62006, '60002', 'MANUTENÇÃO CALDEIRA', 1)
ON CONFLICT DO NOTHING;
