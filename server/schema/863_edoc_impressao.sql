-- E-documents printing and notices: the entity's own address shown by the notification
-- composer.
ALTER TABLE norva_ven.entidade ADD COLUMN IF NOT EXISTS e_mail varchar(200);
CREATE INDEX IF NOT EXISTS entidade_email_entidade ON norva_ven.entidade_email (id_entidade);
