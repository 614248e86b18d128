-- The employees; an employee who works in the system has the database login in USERNAME,
-- and the employee's row holds that user's rights.
CREATE SEQUENCE norva_rh.sq_funcionario;

CREATE TABLE norva_rh.funcionario (
  codigo_funcionario   numeric(10) NOT NULL CONSTRAINT pk_funcionario PRIMARY KEY,
  nome                 varchar(100) NOT NULL,
  username             varchar(30),          -- database login, upper case
  id_entidade          numeric(10) CONSTRAINT fk_funcionario_entidade REFERENCES norva_ven.entidade,
  no_insert            numeric(1) NOT NULL DEFAULT 0,   -- 1 = may not insert records
  no_update            numeric(1) NOT NULL DEFAULT 0,   -- 1 = may not change records
  no_delete            numeric(1) NOT NULL DEFAULT 0,   -- 1 = may not delete records
  cte_permitir_faturar numeric(1)                       -- 0 = may not manifest a CT-e; empty = may
);
CREATE UNIQUE INDEX uk_funcionario_username ON norva_rh.funcionario (upper(username));
