-- The user's wording of the point of sale's constraint violations.
INSERT INTO norva.mensagem_constraint (nome_constraint, mensagem) VALUES
  ('pk_empresa_pdv',            'Empresa do PDV já cadastrada!'),
  ('pk_parametros_venda_pdv',   'Parâmetros de venda do PDV já cadastrados!'),
  ('pk_entidade_pdv',           'Entidade do PDV já cadastrada!'),
  ('pk_cartao_operadora',       'Operadora de cartão já cadastrada!'),
  ('pk_classificacao_fiscal_pdv', 'Classificação fiscal do PDV já cadastrada!'),
  ('pk_natureza_operacao_pdv',  'Natureza de operação (CFOP) do PDV já cadastrada!'),
  ('pk_modelo_documento_efd_pdv', 'Modelo de documento do PDV já cadastrado!'),
  ('pk_categoria_pedido_pdv',   'Categoria de pedido do PDV já cadastrada!'),
  ('pk_fechamento_pdv',         'Fechamento de caixa já cadastrado!'),
  ('pk_pdv_log_tipo_emissao',   'Registro de alteração do tipo de emissão já cadastrado!')
ON CONFLICT (nome_constraint) DO NOTHING;
