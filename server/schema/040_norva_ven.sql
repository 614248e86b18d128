-- Customers, suppliers, carriers and people: every party the company deals with.
CREATE SEQUENCE norva_ven.sq_entidade;

CREATE TABLE norva_ven.entidade (
  id_entidade   numeric(10) NOT NULL CONSTRAINT pk_entidade PRIMARY KEY,
  nome          varchar(100) NOT NULL,
  tipo_entidade varchar(1) NOT NULL DEFAULT 'J'
                CONSTRAINT ck_entidade_tipo CHECK (tipo_entidade IN ('F', 'J')),  -- F natural person, J company
  cpf_cnpj      varchar(14),           -- digits only
  rg_inscricao  varchar(20),
  uf            varchar(2),
  ativa         numeric(1) DEFAULT 1   -- 1 = active
);
CREATE INDEX entidade_cpf_cnpj ON norva_ven.entidade (cpf_cnpj);
