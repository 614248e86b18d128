-- The slips sent and not yet returned, which the list shows (and filters) on every title: a
-- handful, where the slips of every paid title are tens of thousands.
CREATE INDEX IF NOT EXISTS item_pagamento_eletronico_sem_retorno
  ON norva_fin.item_pagamento_eletronico (sequencial_titulo_pagar) WHERE data_retorno IS NULL;
