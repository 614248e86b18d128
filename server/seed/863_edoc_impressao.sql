-- The wording of the print layouts' constraints.
INSERT INTO norva.mensagem_constraint (nome_constraint, mensagem) VALUES
  ('uk_layout_nota_fiscal_descricao', 'Já existe um layout com esta descrição!')
ON CONFLICT DO NOTHING;
