-- The return item's CFOP (1202) carries PIS and COFINS observations: PIS for company 1 and a
-- general one (company 1's is taken), COFINS only a general one.
INSERT INTO norva_mat.observacao_imposto
  (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto, codigo_empresa, aliquota,
   codigo_tipo_tributacao)
VALUES
  (97401, 1202, 3, 1, 1.65, 1),
  (97402, 1202, 3, NULL, 1.65, 1),
  (97403, 1202, 4, NULL, 7.60, 1)
ON CONFLICT (id_observacao_imposto) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_observacao_imposto',
  greatest((SELECT max(id_observacao_imposto) FROM norva_mat.observacao_imposto), 1)::bigint); END $$;

-- The returned picanha was sold with a 5 % promotional discount and no other figure.
UPDATE norva_ven.devolucao_cliente_item
   SET venda_orgao_publico = 0, desconto_promocional = 5, desconto_concedido = 0, valor_unitario_pauta = 0,
       agregar_ipi_icms = 0, margem_lucro = 0, anulacao_proporcional = 0
 WHERE id_devolucao_cliente_item = 89201 AND desconto_promocional IS NULL;
