-- The older detail's property search shows each property's producer registration and address:
-- the view gives them after its first columns.
CREATE OR REPLACE VIEW norva_ven.v_propriedade_rural (id_propriedade_rural, codigo_pecuarista, descricao, cep,
                                                      codigo_cidade, id_entidade, inscricao_produtor, endereco) AS
  SELECT p.id_propriedade_rural, p.codigo_pecuarista, p.descricao, p.cep, p.codigo_cidade, pe.id_entidade,
         p.inscricao_produtor, p.endereco
    FROM norva_pec.propriedade_rural p
    LEFT JOIN norva_pec.pecuarista pe ON pe.codigo_pecuarista = p.codigo_pecuarista;
