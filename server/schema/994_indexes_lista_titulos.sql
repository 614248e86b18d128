-- The payable title list over years of settled titles (every filter but the open titles alone
-- keeps most of the table): its first page, in its own order or in a clicked column's, is read
-- along an index of that order and joined title by title, where a sort would join and order
-- every title first. One index per stored column the list sorts by; the species' and the
-- currencies' codes are ordered by their small tables' indexes, their titles then found by the
-- species and index keys.
CREATE INDEX IF NOT EXISTS titulo_pagar_vencimento ON norva_fin.titulo_pagar (data_vencimento, sequencial_titulo_pagar);
CREATE INDEX IF NOT EXISTS titulo_pagar_lista_valor ON norva_fin.titulo_pagar (valor);
CREATE INDEX IF NOT EXISTS titulo_pagar_lista_valor_pago ON norva_fin.titulo_pagar (valor_pago);
CREATE INDEX IF NOT EXISTS titulo_pagar_lista_numero_titulo_banco ON norva_fin.titulo_pagar (numero_titulo_banco);
CREATE INDEX IF NOT EXISTS titulo_pagar_lista_data_vencimento_original
  ON norva_fin.titulo_pagar (data_vencimento_original);
CREATE INDEX IF NOT EXISTS titulo_pagar_lista_data_baixa ON norva_fin.titulo_pagar (data_baixa);
CREATE INDEX IF NOT EXISTS titulo_pagar_lista_codigo_tipo_baixa ON norva_fin.titulo_pagar (codigo_tipo_baixa);
CREATE INDEX IF NOT EXISTS titulo_pagar_lista_sequencial_especie_titulo
  ON norva_fin.titulo_pagar (sequencial_especie_titulo);
CREATE INDEX IF NOT EXISTS titulo_pagar_lista_codigo_indice ON norva_fin.titulo_pagar (codigo_indice);
CREATE INDEX IF NOT EXISTS especie_titulo_codigo ON norva_fin.especie_titulo (codigo_especie);
CREATE INDEX IF NOT EXISTS indice_cifra ON norva_fin.indice (cifra);
-- The bank slips sent and not yet returned (the list's PagFor column and filter).
CREATE INDEX IF NOT EXISTS item_pagamento_eletronico_titulo
  ON norva_fin.item_pagamento_eletronico (sequencial_titulo_pagar);
-- The approval's caption the list shows and sorts by, as its statement spells it.
CREATE INDEX IF NOT EXISTS titulo_pagar_lista_situacao ON norva_fin.titulo_pagar
  ((CASE WHEN (situacao_aprovacao) IS NOT DISTINCT FROM ('N') THEN 'Pendente'
         WHEN (situacao_aprovacao) IS NOT DISTINCT FROM ('V') THEN 'Vistado'
         WHEN (situacao_aprovacao) IS NOT DISTINCT FROM ('A') THEN 'Aprovado'
         WHEN (situacao_aprovacao) IS NOT DISTINCT FROM ('R') THEN 'Não Aprovado' END));
