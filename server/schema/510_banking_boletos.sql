-- Banking: the bank slips of receivable titles. The banks' and accounts' nosso-número
-- counters and ranges.

-- 'B' the bank keeps one counter of slip numbers, 'C' each account keeps its own.
ALTER TABLE norva_fin.banco
  ADD COLUMN IF NOT EXISTS tipo_numeracao_boleto varchar(1),
  ADD COLUMN IF NOT EXISTS numero_boleto numeric(20);
ALTER TABLE norva_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS nome varchar(60),
  ADD COLUMN IF NOT EXISTS numero_boleto numeric(20),
  ADD COLUMN IF NOT EXISTS nosso_numero_ini numeric(20),
  ADD COLUMN IF NOT EXISTS nosso_numero_fim numeric(20),
  ADD COLUMN IF NOT EXISTS flag_mensagem numeric(1),                -- 1 = warn before the range ends
  ADD COLUMN IF NOT EXISTS quantidade_resta_msg numeric(20);        -- how many numbers before the end

-- The notification queue: e-mails written by the module, sent by a consumer outside it.
CREATE TABLE IF NOT EXISTS norva.processo_notificacao (
  id_processo_notificacao numeric(10) NOT NULL CONSTRAINT pk_processo_notificacao PRIMARY KEY
);
ALTER TABLE norva.processo_notificacao
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS remetente_default varchar(200);
CREATE TABLE IF NOT EXISTS norva.auto_texto (
  id_auto_texto numeric(10) NOT NULL CONSTRAINT pk_auto_texto PRIMARY KEY
);
ALTER TABLE norva.auto_texto
  ADD COLUMN IF NOT EXISTS id_processo_notificacao numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS assunto varchar(200),
  ADD COLUMN IF NOT EXISTS mensagem varchar(4000);
CREATE SEQUENCE IF NOT EXISTS norva.sq_notificacao;
CREATE TABLE IF NOT EXISTS norva.notificacao (
  id_notificacao numeric(10) NOT NULL CONSTRAINT pk_notificacao PRIMARY KEY
);
ALTER TABLE norva.notificacao
  ADD COLUMN IF NOT EXISTS id_processo_notificacao numeric(10),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS tipo varchar(1),                         -- E e-mail
  ADD COLUMN IF NOT EXISTS remetente varchar(200),
  ADD COLUMN IF NOT EXISTS destinatario varchar(2000),
  ADD COLUMN IF NOT EXISTS assunto varchar(500),
  ADD COLUMN IF NOT EXISTS mensagem text,
  ADD COLUMN IF NOT EXISTS enviado numeric(1),                      -- 0 waiting in the queue
  ADD COLUMN IF NOT EXISTS tabela varchar(60),
  ADD COLUMN IF NOT EXISTS chave varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4);
CREATE SEQUENCE IF NOT EXISTS norva.sq_notificacao_anexo;
CREATE TABLE IF NOT EXISTS norva.notificacao_anexo (
  id_notificacao_anexo numeric(10) NOT NULL CONSTRAINT pk_notificacao_anexo PRIMARY KEY
);
ALTER TABLE norva.notificacao_anexo
  ADD COLUMN IF NOT EXISTS id_notificacao numeric(10),
  ADD COLUMN IF NOT EXISTS anexo bytea,
  ADD COLUMN IF NOT EXISTS nome_arquivo varchar(260);
CREATE SEQUENCE IF NOT EXISTS norva_ven.sq_entidade_email;
CREATE TABLE IF NOT EXISTS norva_ven.entidade_email (
  id_entidade_email numeric(10) NOT NULL CONSTRAINT pk_entidade_email PRIMARY KEY
);
ALTER TABLE norva_ven.entidade_email
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_mail varchar(2),                    -- FI financial, CP purchases, PE personal
  ADD COLUMN IF NOT EXISTS email varchar(200);

-- A receivable title's slip: its bank and account, the nosso número the server issued and the
-- slip's digitable line; every generated slip is stored, the newest counts.
ALTER TABLE norva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
  ADD COLUMN IF NOT EXISTS numero_titulo_banco varchar(30),
  ADD COLUMN IF NOT EXISTS linha_digitavel_boleto varchar(60);
CREATE SEQUENCE IF NOT EXISTS norva_fin.sq_titulo_receber_boleto;
CREATE TABLE IF NOT EXISTS norva_fin.titulo_receber_boleto (
  id_titulo_receber_boleto numeric(10) NOT NULL CONSTRAINT pk_titulo_receber_boleto PRIMARY KEY
);
ALTER TABLE norva_fin.titulo_receber_boleto
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric(10),
  ADD COLUMN IF NOT EXISTS nome_arquivo varchar(260),
  ADD COLUMN IF NOT EXISTS boleto_impresso bytea,
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS origem varchar(1),
  ADD COLUMN IF NOT EXISTS valor_boleto numeric(15,2),
  ADD COLUMN IF NOT EXISTS linha_instrucao_1 varchar(200),
  ADD COLUMN IF NOT EXISTS linha_instrucao_2 varchar(200),
  ADD COLUMN IF NOT EXISTS linha_instrucao_3 varchar(200),
  ADD COLUMN IF NOT EXISTS linha_instrucao_4 varchar(200),
  ADD COLUMN IF NOT EXISTS linha_instrucao_5 varchar(200),
  ADD COLUMN IF NOT EXISTS linha_instrucao_6 varchar(200),
  ADD COLUMN IF NOT EXISTS linha_instrucao_7 varchar(200),
  ADD COLUMN IF NOT EXISTS linha_instrucao_8 varchar(200),
  ADD COLUMN IF NOT EXISTS mensagem_completa varchar(4000),
  ADD COLUMN IF NOT EXISTS justificativa varchar(1000);
CREATE INDEX IF NOT EXISTS titulo_receber_boleto_titulo ON norva_fin.titulo_receber_boleto (sequencial_titulo_receber);

-- "V": the user sees the merged slips instead of printing them.
ALTER TABLE norva_rh.funcionario ADD COLUMN IF NOT EXISTS modo_emissao_documento_edoc varchar(1);

-- The workstation's peripherals per company: the serial bar-code reader's port settings.
CREATE SCHEMA IF NOT EXISTS norva_pcp;
CREATE TABLE IF NOT EXISTS norva_pcp.parametro_balanca (
  codigo_empresa numeric(4) NOT NULL,
  estacao varchar(60) NOT NULL,
  CONSTRAINT pk_parametro_balanca PRIMARY KEY (codigo_empresa, estacao)
);
ALTER TABLE norva_pcp.parametro_balanca
  ADD COLUMN IF NOT EXISTS porta_leitor varchar(60),
  ADD COLUMN IF NOT EXISTS bits_segundos_leitor numeric(6),
  ADD COLUMN IF NOT EXISTS bits_dados_leitor numeric(1),
  ADD COLUMN IF NOT EXISTS bits_parada_leitor numeric(2,1),
  ADD COLUMN IF NOT EXISTS paridade_leitor varchar(10),
  ADD COLUMN IF NOT EXISTS controle_fluxo_leitor varchar(10);

-- The slip's e-mail notice: the company's switch and automatic text, the title's customer and
-- its relation to outgoing notes.
ALTER TABLE norva_fin.parametros
  ADD COLUMN IF NOT EXISTS enviar_email_boleto numeric(1),          -- 1 = queue a notice per slip
  ADD COLUMN IF NOT EXISTS id_auto_texto numeric(10);
ALTER TABLE norva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS data_vencimento date;
ALTER TABLE norva_fin.cliente ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
CREATE TABLE IF NOT EXISTS norva_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber numeric(10) NOT NULL,
  sequencial_nota_saida numeric(10) NOT NULL,
  CONSTRAINT pk_relacionamento_titulo_receber PRIMARY KEY (sequencial_titulo_receber, sequencial_nota_saida)
);
ALTER TABLE norva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS numero_nota numeric(10),
  ADD COLUMN IF NOT EXISTS situacao varchar(1);
-- A receivable's collection species; some are not billed by slip when the note is invoiced.
CREATE TABLE IF NOT EXISTS norva_fin.especie_cobranca (
  id_especie_cobranca numeric(5) NOT NULL CONSTRAINT pk_especie_cobranca PRIMARY KEY
);
ALTER TABLE norva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS tipo varchar(2),                          -- CO collection
  ADD COLUMN IF NOT EXISTS nao_emite_boleto_faturamento numeric(1);  -- 1 = no slip print or notice at invoicing
ALTER TABLE norva_fin.titulo_receber ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric(5);
-- What the duplicate prints of the note and its customer.
ALTER TABLE norva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2);
ALTER TABLE norva_fin.cliente
  ADD COLUMN IF NOT EXISTS cep varchar(9),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
ALTER TABLE norva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS numero_documento numeric(10),
  ADD COLUMN IF NOT EXISTS serie varchar(3);

-- What a slip run reads of a receivable title and its account.
ALTER TABLE norva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS numero_titulo varchar(30),
  ADD COLUMN IF NOT EXISTS valor numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_aprovacao varchar(1);           -- A approved
-- What the updated value of a receivable adds and takes off after its due date.
ALTER TABLE norva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS data_emissao date,
  ADD COLUMN IF NOT EXISTS data_vencimento_original date,
  ADD COLUMN IF NOT EXISTS desconto numeric(7,4),                    -- percentage of the value
  ADD COLUMN IF NOT EXISTS data_desconto date,
  ADD COLUMN IF NOT EXISTS mora_diaria numeric(15,2),                -- amount per day late
  ADD COLUMN IF NOT EXISTS multa numeric(7,4),                       -- percentage of the value
  ADD COLUMN IF NOT EXISTS codigo_indice numeric(5);
ALTER TABLE norva_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS carteira varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_cedente varchar(20);               -- agreement / beneficiary code
