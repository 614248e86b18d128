-- Outside APIs and their resources.
CREATE SEQUENCE norva_mat.sq_integracao_api;
CREATE SEQUENCE norva_mat.sq_integracao_recurso;

CREATE TABLE norva_mat.integracao_api (
  id_integracao_api numeric(10) NOT NULL CONSTRAINT pk_integracao_api PRIMARY KEY,
  nome              varchar(100) NOT NULL,
  dominio           varchar(100),
  url               varchar(500)     -- base address; empty = the API is not configured
);

CREATE TABLE norva_mat.integracao_recurso (
  id_integracao_recurso numeric(10) NOT NULL CONSTRAINT pk_integracao_recurso PRIMARY KEY,
  id_integracao_api     numeric(10) NOT NULL
                        CONSTRAINT fk_integracao_recurso_api REFERENCES norva_mat.integracao_api,
  nome_recurso          varchar(100) NOT NULL,
  stored_procedure      varchar(500)  -- the resource's path, appended to the API's URL
);
CREATE INDEX integracao_recurso_api ON norva_mat.integracao_recurso (id_integracao_api);

-- Operation natures (CFOP).
CREATE TABLE norva_mat.natureza_operacao (
  codigo_natureza_operacao numeric(5) NOT NULL CONSTRAINT pk_natureza_operacao PRIMARY KEY,
  descricao                varchar(100) NOT NULL,
  tipo_natureza            varchar(2),   -- DE same state, FE other state, EI import or export
  operacao                 varchar(1),   -- E entry, S exit
  operacao_st_dief         numeric(2),   -- DIEF ST operation when the note carries ICMS ST
  operacao_st_dief_sem     numeric(2)    -- DIEF ST operation when it carries none
);
