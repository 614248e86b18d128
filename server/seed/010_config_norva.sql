-- The installation's one settings row: audit log on, the unified goods-receipt screens,
-- Brazil, the real as national currency (index 1).
INSERT INTO norva.config_norva
  (ativa_log_auditoria, ativa_nota_entrada_unificada, codigo_pais_empresa, moeda_nacional)
SELECT 0, 1, 1058, 1
 WHERE NOT EXISTS (SELECT 1 FROM norva.config_norva);
