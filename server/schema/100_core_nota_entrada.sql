-- What the module core reads of the goods-receipt notes and their items: the note's currency
-- index and the items' stored shares of the note's discount and expenses (ICMS of an item).
-- The receipt screens add the rest of both tables.
CREATE TABLE IF NOT EXISTS norva_mat.nota_entrada (
  sequencial_nota_entrada numeric(10) NOT NULL CONSTRAINT pk_nota_entrada PRIMARY KEY
);
ALTER TABLE norva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS codigo_indice numeric(5);   -- currency index of the note's amounts

CREATE TABLE IF NOT EXISTS norva_mat.item_entrada (
  sequencial_item_entrada numeric(10) NOT NULL CONSTRAINT pk_item_entrada PRIMARY KEY,
  sequencial_nota_entrada numeric(10) NOT NULL
                          CONSTRAINT fk_item_entrada_nota REFERENCES norva_mat.nota_entrada
);
ALTER TABLE norva_mat.item_entrada
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto_nota numeric(15,2),        -- the item's share of the note's discount
  ADD COLUMN IF NOT EXISTS despesas_acessorias numeric(15,2);  -- its share of the note's expenses
CREATE INDEX IF NOT EXISTS item_entrada_nota ON norva_mat.item_entrada (sequencial_nota_entrada);
