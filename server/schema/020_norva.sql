-- The framework's own tables.

-- The installation's settings: exactly one row. Each area adds its columns with ALTER TABLE.
CREATE TABLE norva.config_norva (
  ativa_log_auditoria          numeric(1),   -- 0 = the audit log is written, anything else = off
  ativa_nota_entrada_unificada numeric(1),   -- 1 = the unified goods-receipt screens, 0 = the older ones
  codigo_pais_empresa          numeric(5),   -- country of the installation (1058 Brazil, 5860 Paraguay)
  moeda_nacional               numeric(5)    -- index code of the national currency
);
CREATE UNIQUE INDEX config_norva_uma_linha ON norva.config_norva ((true));

-- Hand-over rows between the host program and a module: the host writes them on its
-- connection, the module reads them (in n_value order) and deletes them. They may carry a
-- password, so a connection sees only the rows its own server process wrote.
CREATE TABLE norva.norva_session (
  name    varchar(100) NOT NULL,
  n_value numeric,
  value   varchar(4000),
  sessao  integer NOT NULL DEFAULT pg_catalog.pg_backend_pid()
);
CREATE INDEX norva_session_sessao ON norva.norva_session (sessao, name);
ALTER TABLE norva.norva_session ENABLE ROW LEVEL SECURITY;
ALTER TABLE norva.norva_session FORCE ROW LEVEL SECURITY;
CREATE POLICY norva_session_da_propria_conexao ON norva.norva_session
  USING (sessao = pg_catalog.pg_backend_pid())
  WITH CHECK (sessao = pg_catalog.pg_backend_pid());

-- Work table for long IN lists: a caller fills its key with values and selects them back
-- with "IN (SELECT ... FROM NORVA.CLAUSULA_IN WHERE CHAVE = ...)".
CREATE TABLE norva.clausula_in (
  chave    numeric(10) NOT NULL,
  numero   numeric,
  data     timestamp(0),
  caracter varchar(4000)
);
CREATE INDEX clausula_in_chave ON norva.clausula_in (chave);

-- Audit log of the screens.
CREATE TABLE norva.log_norva (
  usuario    varchar(30),
  data       timestamp(0),
  form       varchar(100),
  action     varchar(100),
  observacao varchar(4000)
);
CREATE INDEX log_norva_data ON norva.log_norva (data);

-- The installation's name.
CREATE TABLE norva.parameters (
  name varchar(100) NOT NULL CONSTRAINT pk_parameters PRIMARY KEY
);

-- The user's wording of the constraint violations that norva.pkg_erro__mensagem_erro
-- translates; constraint names are kept in lower case.
CREATE TABLE norva.mensagem_constraint (
  nome_constraint varchar(128) NOT NULL CONSTRAINT pk_mensagem_constraint PRIMARY KEY,
  mensagem        varchar(4000) NOT NULL
);
