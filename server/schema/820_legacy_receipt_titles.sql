-- Older goods-receipt screens, payable titles of a note: the withheld taxes counted in the
-- financial value, the contract discount of the return's sales orders, the entity types a
-- customer may be paid as, the payment conditions of sales orders and of purchase processes.
-- Columns of tables other areas own are added only when missing.

ALTER TABLE norva_fis.tipo_imposto
  ADD COLUMN IF NOT EXISTS considera_valor_financeiro numeric(1);   -- 1 = its title is taken off the note's titles

ALTER TABLE norva_ven.parametros
  ADD COLUMN IF NOT EXISTS gera_desc_tit_acordo_comercial numeric(1); -- 1 = titles get the contract discount
ALTER TABLE norva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS desconto_contratual numeric(9,4);          -- percentage

-- The kinds of entity (3 = supplier) and each entity's kinds are in 791_.

-- Payment conditions of sales orders and their instalments.
CREATE TABLE IF NOT EXISTS norva_ven.condicao_pagamento (
  codigo_condicao_pagamento numeric(10) NOT NULL CONSTRAINT pk_condicao_pagamento PRIMARY KEY
);
ALTER TABLE norva_ven.condicao_pagamento ADD COLUMN IF NOT EXISTS descricao varchar(60);
CREATE TABLE IF NOT EXISTS norva_ven.parcela_condicao (
  codigo_condicao_pagamento numeric(10) NOT NULL,
  numero numeric(3) NOT NULL,
  CONSTRAINT pk_parcela_condicao PRIMARY KEY (codigo_condicao_pagamento, numero)
);
ALTER TABLE norva_ven.parcela_condicao ADD COLUMN IF NOT EXISTS quantidade_dias numeric(5);
ALTER TABLE norva_ven.pedido ADD COLUMN IF NOT EXISTS codigo_condicao_pagamento numeric(10);

-- The payments agreed in a purchase process with a supplier: each falls due the payment
-- form's days after the delivery.
ALTER TABLE norva_mat.forma_pagamento ADD COLUMN IF NOT EXISTS dias numeric(5);
ALTER TABLE norva_mat.pagamento_compra
  ADD COLUMN IF NOT EXISTS numero_processo numeric(10),
  ADD COLUMN IF NOT EXISTS ano_processo numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS data_vencimento timestamp(0);

-- The commitment a supplier's titles are charged to.
ALTER TABLE norva_mat.fornecedor ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10);

-- The cost object a company's note titles are charged to.
ALTER TABLE norva_fis.empresa ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10);
