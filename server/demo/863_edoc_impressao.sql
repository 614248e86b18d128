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

-- Two invoice print layouts, one with its template and one still without; the material
-- category prints with the first.
INSERT INTO norva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) VALUES
  (86301, 'NOTA FISCAL FORMULÁRIO CONTÍNUO', convert_to(
'<?xml version="1.0"?>
<recvReport version="1" name="NOTA FISCAL FORMULÁRIO CONTÍNUO" pipeline="RBpp_NotaFiscal">
  <page documentName="Nota Fiscal" width="210" height="280" orientation="portrait" marginTop="10" marginBottom="10" marginLeft="10" marginRight="10" copies="1"/>
  <band kind="header" height="30">
    <label name="ppLabel1" left="0" top="0" width="120" height="8" caption="NOTA FISCAL" alignment="left" autoSize="false" wordWrap="false" stretch="false"><font name="Arial" size="14" bold="true" italic="false" underline="false" color="#000000"/></label>
    <dbText name="ppDBText1" left="140" top="0" width="50" height="6" pipeline="RBpp_NotaFiscal" field="NUMERO_DOCUMENTO" alignment="right" autoSize="false" wordWrap="false" stretch="false"><font name="Arial" size="10" bold="false" italic="false" underline="false" color="#000000"/></dbText>
    <dbText name="ppDBText2" left="0" top="12" width="120" height="6" pipeline="RBpp_NotaFiscal" field="NOME_DESTINATARIO" alignment="left" autoSize="false" wordWrap="false" stretch="false"><font name="Arial" size="10" bold="false" italic="false" underline="false" color="#000000"/></dbText>
    <line name="ppLine1" left="0" top="28" width="190" height="1" position="top" weight="0.75" color="#000000"/>
  </band>
  <band kind="detail" height="5">
    <dbText name="ppDBText3" left="0" top="0" width="150" height="5" pipeline="RBpp_ItemNota" field="DESCRICAO_ITEM" alignment="left" autoSize="false" wordWrap="false" stretch="false"><font name="Arial" size="8" bold="false" italic="false" underline="false" color="#000000"/></dbText>
  </band>
  <band kind="footer" height="6">
    <systemVariable name="ppSystemVariable1" left="130" top="0" width="60" height="5" kind="pageNoDesc" alignment="right" autoSize="false" wordWrap="false" stretch="false"><font name="Arial" size="8" bold="false" italic="false" underline="false" color="#000000"/></systemVariable>
  </band>
</recvReport>
', 'UTF8')),
  (86302, 'NOTA FISCAL SEM MODELO', NULL)
ON CONFLICT (id_layout_nota_fiscal) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fis.sq_layout_nota_fiscal',
  greatest((SELECT max(id_layout_nota_fiscal) FROM norva_fis.layout_nota_fiscal), 1)::bigint); END $$;
UPDATE norva_mat.categoria_nota_entrada SET id_layout_nota_fiscal = 86301
 WHERE sequencial_categoria_entrada = 2001 AND id_layout_nota_fiscal IS NULL;

-- An IVA retention voucher of the demo supplier on two of its payable titles, in dollars.
INSERT INTO norva_fis.parametro_retencao_iva (codigo_empresa, id_layout_comprovante_retencao, retencao_aliquota_5,
                                              retencao_aliquota_10)
VALUES (1, 86301, 30, 30)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO norva_fis.comprovante_retencao_iva
  (id_relacionamento_retencao_iva, codigo_empresa, codigo_fornecedor, codigo_indice, numero_comprovante_retencao,
   data_pagamento_fatura, data_criacao, valor_transacao, iva_incluido, valor_total_transacao, valor_retencao5,
   valor_retencao10, valor_total_retencao)
SELECT 86301, 1, min(codigo_fornecedor), 2, '001-001-0000123', current_date - 25, current_date - 25 + time '10:30',
       30000.00, 2000.00, 32000.00, 150.00, 450.00, 600.00
  FROM norva_mat.fornecedor WHERE id_entidade = 1001
ON CONFLICT (id_relacionamento_retencao_iva) DO NOTHING;
UPDATE norva_fin.titulo_pagar SET id_relacionamento_retencao_iva = 86301
 WHERE sequencial_titulo_pagar IN (40001, 40003) AND id_relacionamento_retencao_iva IS NULL;
