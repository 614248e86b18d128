-- The notification composer's demo: the slip process of 510 as the financial one, a
-- purchasing process with its sender and texts, and entities with addresses of both types.
INSERT INTO norva.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (2, 'PEDIDOS DE COMPRA', 'compras@frigorificonorva.com.br')
ON CONFLICT (id_processo_notificacao) DO NOTHING;
INSERT INTO norva.auto_texto (id_auto_texto, id_processo_notificacao, codigo_empresa, assunto, mensagem) VALUES
  (86301, 2, 1, 'Pedido de compra - <EMPRESA_RAZAO_SOCIAL>',
   'Prezado fornecedor <CLIENTE_RAZAO_SOCIAL>, segue nosso pedido de compra em anexo: <LISTA_ANEXO>.'),
  (86302, 2, 1, 'Cotação de preços', 'Solicitamos a cotação dos itens em anexo até sexta-feira.'),
  (86303, 1, 1, 'Títulos em aberto', 'Prezado(a) <CLIENTE_RAZAO_SOCIAL>, constam títulos em aberto em seu nome.')
ON CONFLICT (id_auto_texto) DO NOTHING;
UPDATE norva_ven.entidade SET codigo_entidade = id_entidade WHERE id_entidade BETWEEN 1002 AND 1007 AND codigo_entidade IS NULL;
UPDATE norva_ven.entidade SET e_mail = 'contato@valedoaraguaia.com.br' WHERE id_entidade = 1001 AND e_mail IS NULL;
INSERT INTO norva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (86301, 1001, 'FI', 'financeiro@valedoaraguaia.com.br'),
  (86302, 1001, 'CP', 'compras@valedoaraguaia.com.br'),
  (86303, 1001, 'CO', 'comercial@valedoaraguaia.com.br'),
  (86304, 1002, 'CP', 'vendas@embalagensplanalto.com.br'),
  (86305, 1002, 'FI', 'cobranca@embalagensplanalto.com.br'),
  (86306, 1002, 'CP', 'pedidos@embalagensplanalto.com.br'),
  (86307, 1004, 'CO', 'comercial@quimicasantaluzia.com.br'),
  (86308, 1007, 'PE', 'mariana.lima@frigorificonorva.com.br')
ON CONFLICT (id_entidade_email) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_ven.sq_entidade_email',
  greatest((SELECT max(id_entidade_email) FROM norva_ven.entidade_email), 1)::bigint); END $$;
