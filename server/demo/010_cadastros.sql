-- A meat-packer with a head office and a branch, its suppliers and the receiving clerk.
INSERT INTO norva.parameters (name) VALUES ('Frigorifico Serra Dourada')
ON CONFLICT (name) DO NOTHING;

UPDATE norva_fis.empresa
   SET razao_social = 'FRIGORÍFICO SERRA DOURADA LTDA', nome_fantasia = 'SERRA DOURADA',
       cgc = '03.487.152/0001-59', inscricao_estadual = '10.482.113-7', uf = 'GO',
       ramo_atividade = 'FRIGORÍFICO'
 WHERE codigo_empresa = 1;

INSERT INTO norva_fis.empresa
  (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, uf, ramo_atividade)
VALUES
  (2, 'FRIGORÍFICO SERRA DOURADA LTDA - FILIAL ANÁPOLIS', 'SERRA DOURADA ANÁPOLIS',
   '03.487.152/0002-30', '10.517.904-2', 'GO', 'FRIGORÍFICO')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO norva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, ativa)
VALUES
  (1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', 'J', '07621438000136', '10.391.227-4', 'GO', 1),
  (1002, 'EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA', 'J', '11209347000165', '10.604.881-0', 'GO', 1),
  (1003, 'TRANSPORTADORA RIO VERDE LTDA', 'J', '05832016000184', '10.225.630-9', 'GO', 1),
  (1004, 'QUÍMICA SANTA LUZIA LTDA', 'J', '22904175000166', '13.271.406-5', 'MT', 1),
  (1005, 'COMERCIAL DE SAL MINERAL BOA ESPERANÇA LTDA', 'J', '09173628000163', '10.118.474-1', 'GO', 0),
  (1006, 'JOSÉ CARLOS PEREIRA DA SILVA', 'F', '38120576462', '4.512.337', 'GO', 1),
  (1007, 'MARIANA SOUZA LIMA', 'F', '52917304804', '5.108.264', 'GO', 1)
ON CONFLICT (id_entidade) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_ven.sq_entidade', (SELECT max(id_entidade) FROM norva_ven.entidade)::bigint); END $$;

INSERT INTO norva_rh.funcionario
  (codigo_funcionario, nome, username, id_entidade, no_insert, no_update, no_delete, cte_permitir_faturar)
VALUES
  (1, 'MARIANA SOUZA LIMA', 'MSLIMA', 1007, 0, 0, 1, 0)
ON CONFLICT (codigo_funcionario) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_rh.sq_funcionario', (SELECT max(codigo_funcionario) FROM norva_rh.funcionario)::bigint); END $$;

INSERT INTO norva_mat.natureza_operacao
  (codigo_natureza_operacao, descricao, tipo_natureza, operacao, operacao_st_dief, operacao_st_dief_sem)
VALUES
  (1101, 'COMPRA PARA INDUSTRIALIZAÇÃO', 'DE', 'E', 1, 3),
  (1102, 'COMPRA PARA COMERCIALIZAÇÃO', 'DE', 'E', 1, 4),
  (1403, 'COMPRA PARA COMERCIALIZAÇÃO COM ICMS ST', 'DE', 'E', 1, 5),
  (1556, 'COMPRA DE MATERIAL PARA USO OU CONSUMO', 'DE', 'E', NULL, 3),
  (2101, 'COMPRA PARA INDUSTRIALIZAÇÃO', 'FE', 'E', 1, 3),
  (2102, 'COMPRA PARA COMERCIALIZAÇÃO', 'FE', 'E', 1, 4),
  (3101, 'COMPRA PARA INDUSTRIALIZAÇÃO', 'EI', 'E', NULL, NULL)
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;
