-- The user's wording of the goods-receipt list's constraint violations.
INSERT INTO norva.mensagem_constraint (nome_constraint, mensagem) VALUES
  ('pk_nota_entrada',              'Nota de entrada já cadastrada!'),
  ('pk_nota_entrada_parametros',   'Parâmetros de nota de entrada já cadastrados para esta empresa!'),
  ('pk_fornecedor',                'Fornecedor já cadastrado!'),
  ('pk_cliente',                   'Cliente já cadastrado!'),
  ('pk_transportadora',            'Transportadora já cadastrada!'),
  ('pk_categoria_nota_entrada',    'Categoria de nota de entrada já cadastrada!'),
  ('pk_categoria_entrada_usuario', 'Usuário já possui permissão para esta categoria!'),
  ('pk_usuario_empresa',           'Usuário já possui permissão para esta empresa!'),
  ('pk_pais',                      'País já cadastrado!'),
  ('pk_estado',                    'Estado já cadastrado!'),
  ('pk_indice',                    'Índice já cadastrado!'),
  ('pk_modelo_documento_efd',      'Modelo de documento já cadastrado!'),
  ('pk_parametros_vendas',         'Parâmetros de vendas já cadastrados para esta empresa!'),
  ('pk_parametros_nfe',            'Parâmetros de documentos eletrônicos já cadastrados para esta empresa!'),
  ('pk_nota_fiscal',               'Documento eletrônico já cadastrado!'),
  ('pk_mde_xmlnfe',                'XML desta chave de acesso já recebido!'),
  ('pk_historico_manifesto',       'Evento de manifestação já registrado!')
ON CONFLICT (nome_constraint) DO NOTHING;
