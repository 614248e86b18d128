-- ICMS tax situations (CST) as the module core reads them: the deferral flag of a situation.
CREATE TABLE IF NOT EXISTS norva_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3) NOT NULL CONSTRAINT pk_situacao_tributaria PRIMARY KEY,
  descricao                  varchar(100)
);
ALTER TABLE norva_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(1),  -- 1 taxed, 2 exempt, 3 other
  ADD COLUMN IF NOT EXISTS diferimento numeric(1);             -- 1 = the ICMS may be deferred
