-- The user's wording of the Ravex tables' constraint violations.
INSERT INTO norva.mensagem_constraint (nome_constraint, mensagem) VALUES
  ('pk_regiao_venda',                  'Região de venda já cadastrada!'),
  ('pk_pesagem',                       'Pesagem já registrada!'),
  ('pk_tipo_cliente',                  'Tipo de cliente já cadastrado!'),
  ('pk_proprietario',                  'Proprietário já cadastrado!'),
  ('pk_tipo_frota',                    'Tipo de frota já cadastrado!'),
  ('pk_modelo',                        'Modelo já cadastrado!'),
  ('pk_pedido_integracao',             'Integração do pedido já registrada!'),
  ('pk_retorno_roteirizador',          'Retorno do roteirizador já registrado!'),
  ('pk_retorno_roteirizador_pedido',   'Pedido do retorno do roteirizador já registrado!'),
  ('pk_retorno_roteirizador_inconsis', 'Inconsistência do retorno do roteirizador já registrada!')
ON CONFLICT DO NOTHING;
