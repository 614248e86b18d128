-- The user's wording of the framework tables' constraint violations. Each area adds the
-- rows of its own constraints.
INSERT INTO norva.mensagem_constraint (nome_constraint, mensagem) VALUES
  ('pk_empresa',              'Empresa já cadastrada!'),
  ('pk_entidade',             'Entidade já cadastrada!'),
  ('ck_entidade_tipo',        'Tipo de entidade deve ser F (pessoa física) ou J (pessoa jurídica)!'),
  ('pk_funcionario',          'Funcionário já cadastrado!'),
  ('uk_funcionario_username', 'Este usuário do banco de dados já pertence a outro funcionário!'),
  ('pk_natureza_operacao',    'Natureza de operação (CFOP) já cadastrada!'),
  ('pk_integracao_api',       'Integração já cadastrada!'),
  ('pk_homologacao_boleto',   'Conta e espécie de cobrança já homologadas para boleto!')
ON CONFLICT (nome_constraint) DO NOTHING;
