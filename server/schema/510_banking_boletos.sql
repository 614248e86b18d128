-- Banking: the bank slips of receivable titles. The banks' and accounts' nosso-número
-- counters and ranges.

-- 'B' the bank keeps one counter of slip numbers, 'C' each account keeps its own.
ALTER TABLE norva_fin.banco
  ADD COLUMN IF NOT EXISTS tipo_numeracao_boleto varchar(1),
  ADD COLUMN IF NOT EXISTS numero_boleto numeric(20);
ALTER TABLE norva_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS nome varchar(60),
  ADD COLUMN IF NOT EXISTS numero_boleto numeric(20),
  ADD COLUMN IF NOT EXISTS nosso_numero_ini numeric(20),
  ADD COLUMN IF NOT EXISTS nosso_numero_fim numeric(20),
  ADD COLUMN IF NOT EXISTS flag_mensagem numeric(1),                -- 1 = warn before the range ends
  ADD COLUMN IF NOT EXISTS quantidade_resta_msg numeric(20);        -- how many numbers before the end
