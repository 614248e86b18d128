-- The save of the older screens' XML import writes through the unified import's tables and
-- routines (600_, 610_, 820_); it adds only the reads a large table needs an index for: the
-- producer invoice a CT-e's paper note names (by number and series, no access key) and the
-- clerk's collection place (by user and company).
CREATE INDEX IF NOT EXISTS nota_fiscal_produtor_numero
    ON norva_pec.nota_fiscal_produtor (numero_nota_fiscal_produtor, serie)
 WHERE chave_acesso IS NULL;
CREATE INDEX IF NOT EXISTS parametro_local_cobranca_usuario
    ON norva_fin.parametro_local_cobranca (usuario, codigo_empresa);
