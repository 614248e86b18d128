-- Banking: what a bank slip prints of its receivable title, customer, company, bank, account,
-- collection species and portfolio, the title's abatement instructions and the observation
-- text of the bank or account; the settings of accounts printing through the slip component.

-- The title: its correspondent account, representative, supplier authorisation and daily
-- interest percentage.
ALTER TABLE norva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS seq_conta_correspondente numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_representante numeric(10),
  ADD COLUMN IF NOT EXISTS supplier_codigo_autorizacao varchar(60),
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria numeric(7,4);

-- The customer's main and billing addresses; the city comes from the CEP.
ALTER TABLE norva_fin.cliente
  ADD COLUMN IF NOT EXISTS numero varchar(10),
  ADD COLUMN IF NOT EXISTS bairro varchar(60),
  ADD COLUMN IF NOT EXISTS complemento varchar(60),
  ADD COLUMN IF NOT EXISTS endereco_cobranca varchar(100),
  ADD COLUMN IF NOT EXISTS numero_cobranca varchar(10),
  ADD COLUMN IF NOT EXISTS bairro_cobranca varchar(60),
  ADD COLUMN IF NOT EXISTS complemento_cobranca varchar(60),
  ADD COLUMN IF NOT EXISTS cep_cobranca varchar(9);

ALTER TABLE norva_fis.empresa ADD COLUMN IF NOT EXISTS email_financeiro varchar(200);

-- The bank: place of payment, the firm's code at the bank (numbering kind 'B'), the slip
-- observation with its placeholders and the bank's own slip layout for the component.
ALTER TABLE norva_fin.banco
  ADD COLUMN IF NOT EXISTS local_pagamento varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco varchar(20),
  ADD COLUMN IF NOT EXISTS digito_empresa_banco varchar(2),
  ADD COLUMN IF NOT EXISTS observacao_boleto varchar(4000),
  ADD COLUMN IF NOT EXISTS html_boleto_cobrebemx text;

-- The account as the slip's beneficiary.
ALTER TABLE norva_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS digito_cedente varchar(2),
  ADD COLUMN IF NOT EXISTS nome_beneficiario varchar(100),
  ADD COLUMN IF NOT EXISTS imprime_endereco_cedente numeric(1),
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero varchar(10),
  ADD COLUMN IF NOT EXISTS bairro varchar(60),
  ADD COLUMN IF NOT EXISTS cidade varchar(60),
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS cep varchar(9),
  ADD COLUMN IF NOT EXISTS imprime_sacador_avalista numeric(1),
  ADD COLUMN IF NOT EXISTS sacador_avalista varchar(100),
  ADD COLUMN IF NOT EXISTS sacador_avalista_cnpj varchar(20),
  ADD COLUMN IF NOT EXISTS uso_banco_cobranca varchar(20),
  ADD COLUMN IF NOT EXISTS imprime_digito_verificador numeric(1),
  ADD COLUMN IF NOT EXISTS nosso_numero_regra_padrao numeric(1),
  ADD COLUMN IF NOT EXISTS aceite_cobranca varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco varchar(20),
  ADD COLUMN IF NOT EXISTS identificacao_empresa_cobranca varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_conta varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_impressao_plugboleto numeric(1),
  ADD COLUMN IF NOT EXISTS cip varchar(3),
  ADD COLUMN IF NOT EXISTS boleto_responsabilidade varchar(1),        -- B the bank prints, C the client
  ADD COLUMN IF NOT EXISTS codigo_convenio_pagamento varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_operacao varchar(20),
  ADD COLUMN IF NOT EXISTS linha_digitavel_recib_pagador numeric(1),
  ADD COLUMN IF NOT EXISTS prefixo_boleto varchar(10),
  ADD COLUMN IF NOT EXISTS utiliza_cobrebemx numeric(1),              -- 1 = slips printed by the component
  ADD COLUMN IF NOT EXISTS observacao_boleto varchar(4000),
  ADD COLUMN IF NOT EXISTS utiliza_observacao_boleto numeric(1),      -- 1 = its own observation, not the bank's
  ADD COLUMN IF NOT EXISTS gerar_obs_padrao_variaveis numeric(1);     -- 1 = the observation is a text with variables
ALTER TABLE norva_fin.agencia ADD COLUMN IF NOT EXISTS posto_agencia varchar(5);

-- The slip's portfolio, reached through the title's collection species.
CREATE TABLE IF NOT EXISTS norva_fin.carteira (
  id_carteira numeric(10) NOT NULL CONSTRAINT pk_carteira PRIMARY KEY
);
ALTER TABLE norva_fin.carteira
  ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_carteira varchar(5),
  ADD COLUMN IF NOT EXISTS carteira_impressao varchar(5),
  ADD COLUMN IF NOT EXISTS especie_boleto varchar(5),                -- DM, DMI ...
  ADD COLUMN IF NOT EXISTS dias_protesto numeric(3),
  ADD COLUMN IF NOT EXISTS cobranca_registrada numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_cobranca_carteira numeric(1);
ALTER TABLE norva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS id_carteira numeric(10),
  ADD COLUMN IF NOT EXISTS multa numeric(7,4),                       -- fine, percentage or amount
  ADD COLUMN IF NOT EXISTS mora numeric(7,4),
  ADD COLUMN IF NOT EXISTS impressao_vencimento_fat varchar(1),      -- O the original due date
  ADD COLUMN IF NOT EXISTS tipo_identificador_boleto numeric(1);

-- The customer's standing instruction per bank; a title's instructions and their kinds, and the
-- kinds a bank is not sent.
CREATE TABLE IF NOT EXISTS norva_fin.instrucao_cliente (
  codigo_cliente numeric(10) NOT NULL,
  codigo_banco numeric(5) NOT NULL,
  CONSTRAINT pk_instrucao_cliente PRIMARY KEY (codigo_cliente, codigo_banco)
);
ALTER TABLE norva_fin.instrucao_cliente ADD COLUMN IF NOT EXISTS instrucao varchar(200);
CREATE TABLE IF NOT EXISTS norva_fin.instrucao_cobranca (
  id_instrucao_cobranca numeric(10) NOT NULL CONSTRAINT pk_instrucao_cobranca PRIMARY KEY
);
ALTER TABLE norva_fin.instrucao_cobranca
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS campo_modificacao varchar(1),              -- A abatement
  ADD COLUMN IF NOT EXISTS tipo_complemento varchar(1),               -- N number
  ADD COLUMN IF NOT EXISTS tipo_modificacao varchar(1);               -- S subtracts
CREATE TABLE IF NOT EXISTS norva_fin.instrucao_titulo (
  id_instrucao_titulo numeric(10) NOT NULL CONSTRAINT pk_instrucao_titulo PRIMARY KEY
);
ALTER TABLE norva_fin.instrucao_titulo
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric(10),
  ADD COLUMN IF NOT EXISTS id_instrucao_cobranca numeric(10),
  ADD COLUMN IF NOT EXISTS complemento varchar(100);
CREATE TABLE IF NOT EXISTS norva_fin.instrucao_banco (
  codigo_banco numeric(5) NOT NULL,
  id_instrucao_cobranca numeric(10) NOT NULL,
  CONSTRAINT pk_instrucao_banco PRIMARY KEY (codigo_banco, id_instrucao_cobranca)
);
ALTER TABLE norva_fin.instrucao_banco ADD COLUMN IF NOT EXISTS nao_enviar numeric(1);

-- An account's collection parameters (operation and beneficiary code of some banks).
CREATE TABLE IF NOT EXISTS norva_fin.parametros_cobranca (
  sequencial_conta_corrente numeric(10) NOT NULL CONSTRAINT pk_parametros_cobranca PRIMARY KEY
);
ALTER TABLE norva_fin.parametros_cobranca
  ADD COLUMN IF NOT EXISTS codigo_operacao varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_cedente varchar(20),
  ADD COLUMN IF NOT EXISTS digito_cedente varchar(2);

-- The order a title relates to, with its number and representative.
ALTER TABLE norva_fin.relacionamento_titulo_receber ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);
ALTER TABLE norva_ven.pedido
  ADD COLUMN IF NOT EXISTS numero_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_representante numeric(10);

-- Company parameters the slip reads: minimum slip value, extra fee, whether abatements go on the
-- slip, the delivery receipt and the component's image folder.
ALTER TABLE norva_ven.parametros
  ADD COLUMN IF NOT EXISTS valor_minimo_boleto numeric(15,2),
  ADD COLUMN IF NOT EXISTS taxa_adicional numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto_abatimento_boleto numeric(1);
ALTER TABLE norva_fin.parametros
  ADD COLUMN IF NOT EXISTS imprime_comprovante_entrega numeric(1),
  ADD COLUMN IF NOT EXISTS caminho_imagens_cobrebemx varchar(260);

-- How interest and fines are read: "METODO_C" daily interest as a percentage, "METODO_A" the
-- fine as a percentage.
ALTER TABLE norva.config_norva
  ADD COLUMN IF NOT EXISTS calculo_mora varchar(20),
  ADD COLUMN IF NOT EXISTS calculo_multa varchar(20);
