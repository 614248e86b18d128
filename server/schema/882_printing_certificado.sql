-- The inspection certificate and transit guide of an outgoing note: the note's brand, the
-- service items' description, unit, product, quantity and weight, the product's certificate
-- text, volume species and edible flag, the company's certificate parameters, and the
-- settings naming the two customer print routines and the three plants' inspection numbers.

ALTER TABLE norva_mat.nota_saida ADD COLUMN IF NOT EXISTS marca varchar(60);

ALTER TABLE norva_mat.item_nota_servico ADD COLUMN IF NOT EXISTS descricao varchar(200);
ALTER TABLE norva_mat.item_nota_servico ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);
ALTER TABLE norva_mat.item_nota_servico ADD COLUMN IF NOT EXISTS codigo_produto varchar(20);
ALTER TABLE norva_mat.item_nota_servico ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);
ALTER TABLE norva_mat.item_nota_servico ADD COLUMN IF NOT EXISTS peso numeric(15,4);

ALTER TABLE norva_ven.produto ADD COLUMN IF NOT EXISTS descricao_certificado varchar(100);
ALTER TABLE norva_ven.produto ADD COLUMN IF NOT EXISTS especie_volume varchar(30);
ALTER TABLE norva_ven.produto ADD COLUMN IF NOT EXISTS comestivel numeric(1);

-- The plant's inspection number (S.I.F.).
ALTER TABLE norva_fis.empresa ADD COLUMN IF NOT EXISTS sif varchar(20);

ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS serie_certificado numeric(3);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS graus_certificado numeric(5);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS vias_certificado numeric(2);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS informar_numero_sif numeric(1);
ALTER TABLE norva_ven.parametros ADD COLUMN IF NOT EXISTS imprime_dados_certificado numeric(1);

ALTER TABLE norva.config_norva ADD COLUMN IF NOT EXISTS imprime_guia_transito varchar(100);
ALTER TABLE norva.config_norva ADD COLUMN IF NOT EXISTS imprime_certificado_inspecao varchar(100);
-- The fixed inspection numbers the closing blocks of three plants print.
ALTER TABLE norva.config_norva ADD COLUMN IF NOT EXISTS sif_tesquira varchar(20);
ALTER TABLE norva.config_norva ADD COLUMN IF NOT EXISTS sif_ondramar varchar(20);
ALTER TABLE norva.config_norva ADD COLUMN IF NOT EXISTS sif_tervanil varchar(20);
