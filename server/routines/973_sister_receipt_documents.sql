-- The correction letter's creating user: the session's user, as the other rows record it.
ALTER TABLE norva_nfe.nota_fiscal_cce ALTER COLUMN usuario_criacao SET DEFAULT norva.pkg_norva__get_usuario();
