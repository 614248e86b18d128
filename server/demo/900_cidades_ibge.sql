-- The demo cities carry their IBGE municipality codes, so that a CT-e's start and end
-- municipalities (cMunIni, cMunFim) find their city: the day's CT-e 84601 runs from Rio Verde
-- (5218805) to Goiânia (5208707); the supplier's Cuiabá is 5103403. ID_CIDADE, which an
-- imported note records as its freight origin and destination, is the city's own code.
UPDATE norva_fin.cidade c
   SET codigo_municipio_ibge = v.ibge
  FROM (VALUES (78001, 5218805), (78002, 5208707), (55001, 5103403)) AS v (cidade, ibge)
 WHERE c.codigo_cidade = v.cidade AND c.codigo_municipio_ibge IS NULL
   AND NOT EXISTS (SELECT 1 FROM norva_fin.cidade o WHERE o.codigo_municipio_ibge = v.ibge);
UPDATE norva_fin.cidade SET id_cidade = codigo_cidade
 WHERE codigo_cidade IN (78001, 78002, 55001) AND id_cidade IS NULL;

-- Freight bought under the carrier's rule is a service: its note carries the CT-e's value as
-- services (VALOR_SERVICO), against which the close compares the freight item.
UPDATE norva_mat.categoria_nota_entrada SET servicos = 1
 WHERE sequencial_categoria_entrada = 60002 AND servicos IS NULL;
