-- The older detail form's payable titles demo: note 74002 (4180,00) is paid by two instalments
-- of its own and half of a settled advance of its supplier.
INSERT INTO norva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo,
   sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento_original, data_vencimento, valor,
   valor_pago, multa, mora_diaria, desconto, abatimento, despesas, numero_titulo_banco, origem,
   sequencial_nota_entrada, data_baixa)
VALUES
  (82001, 1, 1, 2002, '9402/1', 1, 1, current_date - 6, current_date + 24, current_date + 24, 2090.00, 0, 0, 0, 0, 0, 0,
   '.', 'M', 74002, NULL),
  (82002, 1, 1, 2002, '9402/2', 1, 1, current_date - 6, current_date + 54, current_date + 54, 1590.00, 0, 0, 0, 0, 0, 0,
   '.', 'M', 74002, NULL),
  (82003, 1, 1, 2002, 'AD-77', 1, 1, current_date - 40, current_date - 30, current_date - 30, 1000.00, 1000.00, 0, 0, 0,
   0, 0, '.', 'A', 74002, current_date - 30)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
INSERT INTO norva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)
VALUES (74002, 82003, 500.00)
ON CONFLICT (sequencial_nota_entrada, sequencial_titulo_pagar) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_titulo_pagar',
  greatest((SELECT max(sequencial_titulo_pagar) FROM norva_fin.titulo_pagar), 1)::bigint); END $$;
