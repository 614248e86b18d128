-- The edit masks of a favoured party's CNPJ and CPF, unless the installation set its own.
UPDATE norva.config_norva
   SET mascara_cnpj = coalesce(mascara_cnpj, '99.999.999/9999-99'),
       mascara_cpf = coalesce(mascara_cpf, '999.999.999-99');
