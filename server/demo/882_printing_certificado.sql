-- The inspection certificate and transit guide: company 1's certificate parameters (series 1,
-- 0 degrees, three copies, the inspection number typed, the company data printed), its plant
-- number, and the authorised NF-e 88201 of outgoing note 88201 in situation 'I' with one
-- edible and one inedible product and a service item without product. No print routine is
-- set: the module carries none, so the print ends with the certificate's message.

UPDATE norva_fis.empresa SET sif = coalesce(sif, '1473') WHERE codigo_empresa = 1;
UPDATE norva_ven.parametros
   SET serie_certificado = coalesce(serie_certificado, 1), graus_certificado = coalesce(graus_certificado, 0),
       vias_certificado = coalesce(vias_certificado, 3), informar_numero_sif = coalesce(informar_numero_sif, 1),
       imprime_dados_certificado = coalesce(imprime_dados_certificado, 1)
 WHERE codigo_empresa = 1;
UPDATE norva.config_norva
   SET sif_tesquira = coalesce(sif_tesquira, '1473'), sif_ondramar = coalesce(sif_ondramar, '2215'),
       sif_tervanil = coalesce(sif_tervanil, '3308');

INSERT INTO norva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, endereco, numero, bairro, cidade, uf,
  cep)
VALUES (88201, 'DISTRIBUIDORA DE CARNES PLANALTO LTDA', 'CARNES PLANALTO', '11482337000190', 'AV. DAS NAÇÕES', '2200',
        'DISTRITO INDUSTRIAL', 'BRASÍLIA', 'DF', '70000000')
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_certificado, especie_volume,
  comestivel, codigo_unidade_medida)
VALUES (88201, '88201', 'TRASEIRO BOVINO RESFRIADO', 'CARNE BOVINA RESFRIADA COM OSSO', 'PEÇAS', 1, 'KG'),
       (88202, '88202', 'SEBO BOVINO INDUSTRIAL', NULL, 'TAMBORES', 0, 'KG')
ON CONFLICT DO NOTHING;

INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, situacao, emitente, forma_emissao,
  tipo_documento, numero_documento, serie, especie, data_emissao, entidade, razao_social, valor_total,
  numero_protocolo, data_autorizacao, usuario_transmissao, origem, usuario_criacao, data_criacao)
VALUES (88201, 1, '52261203487152000159550010000882011000882019', 'A', 1, 1, 1, 88201, '1', 'NFE', current_date, 88201,
        'DISTRIBUIDORA DE CARNES PLANALTO LTDA', 96480.00, '152260000882011', localtimestamp(0), 'MSLIMA', 'V',
        'MSLIMA', localtimestamp(0))
ON CONFLICT (id_nota_fiscal) DO NOTHING;

INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente,
  situacao, data_emissao, marca, valor_total)
VALUES (88201, 88201, 88201, 1, 88201, 'I', current_date, 'SERRA DOURADA', 96480.00)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO norva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao,
  codigo_unidade_medida, codigo_produto, quantidade, peso)
VALUES (88201, 88201, 'TRASEIRO BOVINO RESFRIADO', 'KG', '88201', 120, 9840.5),
       (88202, 88201, 'TRASEIRO BOVINO RESFRIADO', 'KG', '88201', 80, 6410.25),
       (88203, 88201, 'SEBO BOVINO INDUSTRIAL', 'KG', '88202', 40, 7200),
       (88204, 88201, 'PALETES DE MADEIRA', 'UN', NULL, 12, 240)
ON CONFLICT (sequencial_item_nota_servico) DO NOTHING;
