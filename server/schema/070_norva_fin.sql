-- Bank accounts and collection species whose bank-slip printing has been approved.
CREATE TABLE norva_fin.homologacao_boleto (
  sequencial_conta_corrente numeric(10) NOT NULL,
  especie_cobranca          numeric(5) NOT NULL,
  conta_corrente            varchar(20),
  digito_conta_corrente     varchar(2),
  data_homologacao          timestamp(0),
  CONSTRAINT pk_homologacao_boleto PRIMARY KEY (sequencial_conta_corrente, especie_cobranca)
);

-- Due dates of payable titles released below the minimum term: one row per title (company,
-- supplier, number) and due date, for one user or, with USUARIO empty, for every user.
CREATE SEQUENCE norva_fin.sq_liberacao_vencimento_pagar;

CREATE TABLE norva_fin.liberacao_vencimento_pagar (
  sequencial_liberacao numeric(10) NOT NULL CONSTRAINT pk_liberacao_vencimento_pagar PRIMARY KEY,
  codigo_empresa       numeric(4) NOT NULL,
  codigo_fornecedor    numeric(10) NOT NULL,
  numero_titulo        varchar(30) NOT NULL,
  data_vencimento      date NOT NULL,
  usuario              varchar(30),           -- upper case; empty = any user
  usuario_liberacao    varchar(30),
  data_liberacao       timestamp(0)
);
CREATE INDEX liberacao_vencimento_pagar_titulo
  ON norva_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor, numero_titulo);
