-- The sister module's item dialogs: the sale's figures a customer-return item keeps so its
-- taxes can be recomputed by the sales-side rules (public body, discounts, list price, IPI
-- into the ICMS base, ST margin and proportional annulment), and what that recomputation
-- reads about PIS/COFINS (the classification's exemption).

ALTER TABLE norva_ven.devolucao_cliente_item
  ADD COLUMN IF NOT EXISTS venda_orgao_publico numeric(1),
  ADD COLUMN IF NOT EXISTS desconto_promocional numeric(9,4),
  ADD COLUMN IF NOT EXISTS desconto_concedido numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_unitario_pauta numeric(15,4),
  ADD COLUMN IF NOT EXISTS agregar_ipi_icms numeric(1),
  ADD COLUMN IF NOT EXISTS margem_lucro numeric(9,4),
  ADD COLUMN IF NOT EXISTS anulacao_proporcional numeric(9,4),
  ADD COLUMN IF NOT EXISTS modalidade_icms numeric(1),
  ADD COLUMN IF NOT EXISTS base_reducao numeric(15,2);

ALTER TABLE norva_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS isencao_pis_cofins numeric(1);

-- The return item's product exit reads the product's warehouse by its code.
ALTER TABLE norva_ven.produto ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10);
CREATE INDEX IF NOT EXISTS ix_produto_codigo_produto ON norva_ven.produto (codigo_produto);
