-- The companies of the installation.
CREATE TABLE norva_fis.empresa (
  codigo_empresa     numeric(4) NOT NULL CONSTRAINT pk_empresa PRIMARY KEY,
  razao_social       varchar(100) NOT NULL,
  nome_fantasia      varchar(60),
  cgc                varchar(18),      -- CNPJ as written, "99.999.999/9999-99"
  inscricao_estadual varchar(20),
  uf                 varchar(2),
  ramo_atividade     varchar(60),
  logotipo           bytea             -- the company's logo image (BMP, PNG or JPEG)
);
