-- The payable list's searches by the sale order and the two references of the invoices behind
-- a title: the list first finds the invoices whose own value can make the title's joined value
-- match (equal to one of the searched text's beginnings, or holding the text for a contains or
-- a starts-with search), then checks the joined value of those titles alone. The trigram
-- indexes serve the texts searched anywhere in the value.
CREATE EXTENSION IF NOT EXISTS pg_trgm;
CREATE INDEX IF NOT EXISTS titulo_receber_ordem_venda ON norva_fin.titulo_receber (numero_ordem_venda);
CREATE INDEX IF NOT EXISTS titulo_receber_referencia_frigorifico
  ON norva_fin.titulo_receber (numero_referencia_frigorifico);
CREATE INDEX IF NOT EXISTS titulo_receber_referencia_cliente ON norva_fin.titulo_receber (numero_referencia_cliente);
CREATE INDEX IF NOT EXISTS titulo_receber_ordem_venda_trgm
  ON norva_fin.titulo_receber USING gin (numero_ordem_venda gin_trgm_ops);
CREATE INDEX IF NOT EXISTS titulo_receber_referencia_frigorifico_trgm
  ON norva_fin.titulo_receber USING gin (numero_referencia_frigorifico gin_trgm_ops);
CREATE INDEX IF NOT EXISTS titulo_receber_referencia_cliente_trgm
  ON norva_fin.titulo_receber USING gin (numero_referencia_cliente gin_trgm_ops);
