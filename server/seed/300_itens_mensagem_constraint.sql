-- The user's wording of the entry tax rules' and item registers' constraint violations.
INSERT INTO norva.mensagem_constraint (nome_constraint, mensagem) VALUES
  ('pk_parametro_imp_ent_icms',        'Regra de ICMS de entrada já cadastrada!'),
  ('pk_parametro_imp_ent_ipi',         'Regra de IPI de entrada já cadastrada!'),
  ('pk_parametro_imp_ent_piscofins',   'Regra de PIS/COFINS de entrada já cadastrada!'),
  ('pk_situacao_tributaria_ipi',       'Situação tributária de IPI já cadastrada!'),
  ('pk_situacao_tributaria_pis_cofins','Situação tributária de PIS/COFINS já cadastrada!'),
  ('pk_tipo_credito_pis_cofins',       'Tipo de crédito de PIS/COFINS já cadastrado!'),
  ('pk_tipo_credito_cfop',             'Tipo de crédito já permitido para este CFOP!'),
  ('pk_base_credito_pis_cofins',       'Base de crédito de PIS/COFINS já cadastrada!'),
  ('pk_base_credito_cfop',             'Base de crédito já permitida para este CFOP!'),
  ('pk_classificacao_fiscal',          'Classificação fiscal já cadastrada!'),
  ('pk_empresa_beneficio_icms',        'Benefício fiscal de ICMS já cadastrado para a empresa e situação tributária!'),
  ('pk_categoria_nota_entrada',        'Categoria de nota de entrada já cadastrada!'),
  ('pk_fornecedor',                    'Fornecedor já cadastrado!'),
  ('pk_material',                      'Material já cadastrado!'),
  ('pk_conversao_unidade',             'Conversão de unidade já cadastrada para o material!'),
  ('pk_estoque',                       'Material já cadastrado neste almoxarifado!'),
  ('pk_bem',                           'Bem já cadastrado!'),
  ('pk_conta_contabil',                'Conta contábil já cadastrada!'),
  ('pk_lote_validade',                 'Lote já cadastrado!'),
  ('pk_tabela_rateio',                 'Tabela de rateio já cadastrada!')
ON CONFLICT (nome_constraint) DO NOTHING;
