-- The goods-receipt list's demo: the suppliers and customers of the demo entities, the
-- receiving categories, notes of both companies in every situation (two imported, one with
-- its own NF-e), the supplier documents the document server delivered for the XML intake
-- (NF-e 4.00, CT-e 3.00 and 4.00, one NF-e 3.10, one summary without its XML, one already
-- imported), their manifestation history, and company 1's document server on this machine.
-- Dates follow the day the demo is loaded, so the list's default window shows the notes.

INSERT INTO norva_fis.pais (id_pais, codigo_pais, nome) VALUES (2001, 55, 'BRASIL')
ON CONFLICT (id_pais) DO NOTHING;
UPDATE norva_fis.empresa SET id_pais = 2001 WHERE codigo_empresa IN (1, 2) AND id_pais IS NULL;
UPDATE norva_ven.entidade SET id_pais = 2001 WHERE id_entidade BETWEEN 1001 AND 1007 AND id_pais IS NULL;

INSERT INTO norva_mat.estado (uf, descricao, fuso_horario) VALUES
  ('GO', 'GOIÁS', '-03:00'), ('MT', 'MATO GROSSO', '-04:00')
ON CONFLICT (uf) DO NOTHING;

INSERT INTO norva_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL')
ON CONFLICT (codigo_indice) DO NOTHING;

INSERT INTO norva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES
  (2001, '55', 'NOTA FISCAL ELETRÔNICA'),
  (2002, '57', 'CONHECIMENTO DE TRANSPORTE ELETRÔNICO'),
  (2003, '01', 'NOTA FISCAL')
ON CONFLICT (id_modelo_documento_efd) DO NOTHING;

UPDATE norva.config_norva SET calculo_faturamento = coalesce(calculo_faturamento, 'METODO_M');

-- Suppliers of the demo companies' entities (one per entity), the carrier, the customers.
INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, cgc_matriz, uf)
SELECT v.codigo, v.entidade, v.nome, v.cgc, v.cgc, v.uf
  FROM (VALUES (2001, 1001, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 'GO'),
               (2002, 1002, 'EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA', '11209347000165', 'GO'),
               (2003, 1003, 'TRANSPORTADORA RIO VERDE LTDA', '05832016000184', 'GO'),
               (2004, 1004, 'QUÍMICA SANTA LUZIA LTDA', '22904175000166', 'MT'),
               (2005, 1005, 'COMERCIAL DE SAL MINERAL BOA ESPERANÇA LTDA', '09173628000163', 'GO'))
       AS v (codigo, entidade, nome, cgc, uf)
 WHERE NOT EXISTS (SELECT 1 FROM norva_mat.fornecedor f WHERE f.id_entidade = v.entidade)
ON CONFLICT (codigo_fornecedor) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_fornecedor',
  greatest((SELECT max(codigo_fornecedor) FROM norva_mat.fornecedor), 1)::bigint); END $$;

INSERT INTO norva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc) VALUES
  (2001, 1003, 'TRANSPORTADORA RIO VERDE LTDA', '05832016000184')
ON CONFLICT (sequencial_transportadora) DO NOTHING;

INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, cgc_matriz, uf) VALUES
  (2001, 1006, 'JOSÉ CARLOS PEREIRA DA SILVA', 'JOSÉ CARLOS', '38120576462', '38120576462', 'GO'),
  (2002, 1007, 'MARIANA SOUZA LIMA', 'MARIANA', '52917304804', '52917304804', 'GO')
ON CONFLICT (codigo_cliente) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_fin.sq_cliente',
  greatest((SELECT max(codigo_cliente) FROM norva_fin.cliente), 1)::bigint); END $$;

-- Receiving categories: consumption, industrial input, CT-e freight, customer return (the
-- firm prints the return's own NF-e).
INSERT INTO norva_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, ativa, utiliza_permissao_usuario, obrigatorio_titulo_pagar, livro_fiscal,
   contabilizar, devolucao, frete, imprime_nota_devolucao, id_modelo_documento_efd)
VALUES
  (2001, 'MATERIAL DE USO E CONSUMO', 1, 0, 1, 1, 1, 0, 0, 0, 2001),
  (2002, 'INSUMOS PARA INDUSTRIALIZAÇÃO', 1, 0, 1, 1, 1, 0, 0, 0, 2001),
  (2003, 'FRETE SOBRE COMPRAS (CT-e)', 1, 0, 1, 1, 1, 0, 1, 0, 2002),
  (2004, 'DEVOLUÇÃO DE CLIENTE', 1, 0, 0, 1, 1, 1, 0, 1, 2001)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_categoria_nota_entrada',
  greatest((SELECT max(sequencial_categoria_entrada) FROM norva_mat.categoria_nota_entrada), 1)::bigint); END $$;

INSERT INTO norva_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento, permite_varias_ordens_compra,
  consulta_chave_acesso_sefaz)
VALUES (1, NULL, 1, 0), (2, NULL, 0, 0)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO norva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, fluxo_entrada) VALUES
  (1, 1, 2, NULL), (2, 0, 2, NULL)
ON CONFLICT (codigo_empresa) DO NOTHING;

-- Company 1's document server: the local stub of a demo machine.
INSERT INTO norva_nfe.parametros (codigo_empresa, xml_usuario, xml_senha, xml_host, xml_porta, xml_grupo,
  edoc_delimitador, identificacao_ambiente_nfe)
VALUES (1, 'serradourada', 'demo-serra', '127.0.0.1', 8080, 'SERRADOURADA', ';', 2)
ON CONFLICT (codigo_empresa) DO NOTHING;

-- The own NF-e of the customer return.
INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, situacao, emitente, forma_emissao,
  usuario_criacao, data_criacao)
VALUES (2001, 1, '52261203487152000159550010000003151000003151', 'A', 1, 1, 'MSLIMA', localtimestamp(0) - interval '8 day')
ON CONFLICT (id_nota_fiscal) DO NOTHING;

-- Notes of both companies in every situation; the last one lies outside the list's default
-- window of entry dates.
INSERT INTO norva_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente, nota_entrada, serie, especie,
   sequencial_categoria_entrada, situacao, data_emissao, data_entrada, data_livro, total_produtos, valor_total,
   descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms, valor_servico, senha, origem, conferida,
   codigo_indice, importada, chave_acesso_nfe, arquivo_xml, id_nota_fiscal, data_baixa_divergencia,
   usuario_baixa_divergencia, id_modelo_documento_efd, tipo_frete, sequencial_transportadora, usuario)
VALUES
  (2001, 1, 2002, NULL, 9311, '2', 'NFe', 2002, 'A', (current_date - 5)::timestamp, (current_date - 4)::timestamp, (current_date - 4)::timestamp, 8420.00, 8420.00, 0, 0, 0, 0, 0, 0, 101, 'M', 'N', 1, 0, NULL, NULL, NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA'),
  (2002, 1, 2001, NULL, 48150, '1', 'NFe', 2002, 'D', (current_date - 10)::timestamp, (current_date - 9)::timestamp, (current_date - 9)::timestamp, 171300.00, 171300.00, 0, 0, 0, 0, 0, 0, 102, 'M', 'N', 1, 0, NULL, NULL, NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA'),
  (2003, 1, 2005, NULL, 3380, '1', 'NF', 2001, 'V', (current_date - 16)::timestamp, (current_date - 15)::timestamp, (current_date - 15)::timestamp, 1260.00, 1260.00, 0, 0, 0, 0, 0, 0, 103, 'M', 'N', 1, 0, NULL, NULL, NULL, NULL, NULL, 2003, 'C', NULL, 'MSLIMA'),
  (2004, 1, 2001, NULL, 48102, '1', 'NFe', 2002, 'F', (current_date - 12)::timestamp, (current_date - 11)::timestamp, (current_date - 11)::timestamp, 152900.00, 152900.00, 0, 0, 0, 0, 0, 0, 104, 'M', 'N', 1, 1, '52261207621438000136550010000481021104810219', replace('<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe Id="NFe52261207621438000136550010000481021104810219" versao="4.00"><ide><cUF>52</cUF><mod>55</mod><serie>1</serie><nNF>48102</nNF><dhEmi>{DH12}</dhEmi></ide><emit><CNPJ>07621438000136</CNPJ><xNome>AGROPECUARIA VALE DO ARAGUAIA LTDA</xNome></emit><dest><CNPJ>03487152000159</CNPJ></dest><total><ICMSTot><vProd>152900.00</vProd><vFrete>0.00</vFrete><vST>0.00</vST><vDesc>0.00</vDesc><vIPI>0.00</vIPI><vOutro>0.00</vOutro><vNF>152900.00</vNF></ICMSTot></total><transp><modFrete>0</modFrete></transp></infNFe></NFe><protNFe versao="4.00"><infProt><chNFe>52261207621438000136550010000481021104810219</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>', '{DH12}', to_char(localtimestamp(0) - interval '12 day', 'YYYY-MM-DD"T"HH24:MI:SS"-03:00"')), NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA'),
  (2005, 1, 2003, NULL, 7702, '1', 'CTe', 2003, 'C', (current_date - 21)::timestamp, (current_date - 20)::timestamp, (current_date - 20)::timestamp, 0, 1890.00, 0, 0, 0, 0, 0, 1890.00, 105, 'M', 'N', 1, 0, NULL, NULL, NULL, NULL, NULL, 2002, 'C', 2001, 'MSLIMA'),
  (2006, 1, NULL, 2001, 315, '1', 'NFe', 2004, 'F', (current_date - 9)::timestamp, (current_date - 8)::timestamp, (current_date - 8)::timestamp, 540.00, 540.00, 0, 0, 0, 0, 0, 0, 106, 'M', 'N', 1, 0, '52261203487152000159550010000003151000003151', NULL, 2001, NULL, NULL, 2001, 'C', NULL, 'MSLIMA'),
  (2007, 1, 2002, NULL, 9288, '2', 'NFe', 2001, 'R', (current_date - 26)::timestamp, (current_date - 25)::timestamp, (current_date - 25)::timestamp, 310.00, 310.00, 0, 0, 0, 0, 0, 0, 107, 'M', 'N', 1, 0, NULL, NULL, NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA'),
  (2008, 1, 2001, NULL, 47990, '1', 'NFe', 2002, 'F', (current_date - 31)::timestamp, (current_date - 30)::timestamp, (current_date - 30)::timestamp, 149800.00, 149800.00, 0, 0, 0, 0, 0, 0, 108, 'M', 'N', 1, 0, NULL, NULL, NULL, (current_date - 30)::timestamp, 'MSLIMA', 2001, 'C', NULL, 'MSLIMA'),
  (2009, 2, 2004, NULL, 120480, '1', 'NFe', 2001, 'A', (current_date - 3)::timestamp, (current_date - 2)::timestamp, (current_date - 2)::timestamp, 2980.40, 2980.40, 0, 0, 0, 0, 0, 0, 109, 'M', 'N', 1, 0, NULL, NULL, NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA'),
  (2010, 2, 2004, NULL, 120401, '1', 'NFe', 2001, 'F', (current_date - 8)::timestamp, (current_date - 7)::timestamp, (current_date - 7)::timestamp, 3410.00, 3410.00, 0, 0, 0, 0, 0, 0, 110, 'M', 'N', 1, 1, '51261222904175000166550010001204011309912049', NULL, NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA'),
  (2011, 2, 2003, NULL, 7690, '1', 'CTe', 2003, 'D', (current_date - 13)::timestamp, (current_date - 12)::timestamp, (current_date - 12)::timestamp, 0, 720.00, 0, 0, 0, 0, 0, 720.00, 111, 'M', 'N', 1, 0, NULL, NULL, NULL, NULL, NULL, 2002, 'C', 2001, 'MSLIMA'),
  (2012, 2, 2002, NULL, 9201, '2', 'NFe', 2002, 'V', (current_date - 19)::timestamp, (current_date - 18)::timestamp, (current_date - 18)::timestamp, 6120.00, 6120.00, 0, 0, 0, 0, 0, 0, 112, 'M', 'N', 1, 0, NULL, NULL, NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA'),
  (2013, 2, 2005, NULL, 3302, '1', 'NF', 2001, 'C', (current_date - 23)::timestamp, (current_date - 22)::timestamp, (current_date - 22)::timestamp, 880.00, 880.00, 0, 0, 0, 0, 0, 0, 113, 'M', 'N', 1, 0, NULL, NULL, NULL, NULL, NULL, 2003, 'C', NULL, 'MSLIMA'),
  (2014, 2, 2002, NULL, 9150, '2', 'NFe', 2002, 'R', (current_date - 28)::timestamp, (current_date - 27)::timestamp, (current_date - 27)::timestamp, 415.00, 415.00, 0, 0, 0, 0, 0, 0, 114, 'M', 'N', 1, 0, NULL, NULL, NULL, NULL, NULL, 2001, 'C', NULL, 'MSLIMA'),
  (2015, 1, 2005, NULL, 3100, '1', 'NF', 2001, 'F', (current_date - 96)::timestamp, (current_date - 95)::timestamp, (current_date - 95)::timestamp, 2045.00, 2045.00, 0, 0, 0, 0, 0, 0, 115, 'M', 'N', 1, 0, NULL, NULL, NULL, NULL, NULL, 2003, 'C', NULL, 'MSLIMA')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_mat.sq_nota_entrada',
  greatest((SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada), 1)::bigint);
  PERFORM setval('norva_mat.sq_senha_nota', greatest((SELECT max(senha) FROM norva_mat.nota_entrada), 1)::bigint); END $$;

-- What the document server delivered for the two companies: NF-e 4.00, CT-e 3.00 and 4.00,
-- an NF-e 3.10, a summary whose XML is not downloaded yet, and the XML of a note already
-- imported (note 2004).
INSERT INTO norva_fis.mde_xmlnfe
  (chave, arquivo_zip_nome, arquivo_xml, cnpj_destinatario, cnpj_emitente, nome_emitente, data_emissao, valor,
   situacao_sefaz)
VALUES
  ('52261207621438000136550010000482111104810019', 'nfe_48211.zip', replace('<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe Id="NFe52261207621438000136550010000482111104810019" versao="4.00"><ide><cUF>52</cUF><mod>55</mod><serie>1</serie><nNF>48211</nNF><dhEmi>{DH3}</dhEmi></ide><emit><CNPJ>07621438000136</CNPJ><xNome>AGROPECUARIA VALE DO ARAGUAIA LTDA</xNome></emit><dest><CNPJ>03487152000159</CNPJ></dest><total><ICMSTot><vProd>184320.00</vProd><vFrete>0.00</vFrete><vST>0.00</vST><vDesc>0.00</vDesc><vIPI>0.00</vIPI><vOutro>0.00</vOutro><vNF>184320.00</vNF></ICMSTot></total><transp><modFrete>0</modFrete></transp></infNFe></NFe><protNFe versao="4.00"><infProt><chNFe>52261207621438000136550010000482111104810019</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>', '{DH3}', to_char(localtimestamp(0) - interval '3 day', 'YYYY-MM-DD"T"HH24:MI:SS"-03:00"')), '03487152000159', '07621438000136', 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', localtimestamp(0) - interval '3 day', 184320.00, '1'),
  ('52261211209347000165550020000093771220173403', 'nfe_9377.zip', replace('<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe Id="NFe52261211209347000165550020000093771220173403" versao="4.00"><ide><cUF>52</cUF><mod>55</mod><serie>1</serie><nNF>9377</nNF><dhEmi>{DH5}</dhEmi></ide><emit><CNPJ>11209347000165</CNPJ><xNome>EMBALAGENS PLANALTO INDUSTRIA E COMERCIO LTDA</xNome></emit><dest><CNPJ>03487152000159</CNPJ></dest><total><ICMSTot><vProd>12640.50</vProd><vFrete>0.00</vFrete><vST>0.00</vST><vDesc>0.00</vDesc><vIPI>0.00</vIPI><vOutro>0.00</vOutro><vNF>12640.50</vNF></ICMSTot></total><transp><modFrete>0</modFrete></transp></infNFe></NFe><protNFe versao="4.00"><infProt><chNFe>52261211209347000165550020000093771220173403</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>', '{DH5}', to_char(localtimestamp(0) - interval '5 day', 'YYYY-MM-DD"T"HH24:MI:SS"-03:00"')), '03487152000159', '11209347000165', 'EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA', localtimestamp(0) - interval '5 day', 12640.50, '1'),
  ('51261222904175000166550010001205541309912056', 'nfe_120554.zip', replace('<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe Id="NFe51261222904175000166550010001205541309912056" versao="4.00"><ide><cUF>52</cUF><mod>55</mod><serie>1</serie><nNF>120554</nNF><dhEmi>{DH2}</dhEmi></ide><emit><CNPJ>22904175000166</CNPJ><xNome>QUIMICA SANTA LUZIA LTDA</xNome></emit><dest><CNPJ>03487152000230</CNPJ></dest><total><ICMSTot><vProd>3875.90</vProd><vFrete>0.00</vFrete><vST>0.00</vST><vDesc>0.00</vDesc><vIPI>0.00</vIPI><vOutro>0.00</vOutro><vNF>3875.90</vNF></ICMSTot></total><transp><modFrete>0</modFrete></transp></infNFe></NFe><protNFe versao="4.00"><infProt><chNFe>51261222904175000166550010001205541309912056</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>', '{DH2}', to_char(localtimestamp(0) - interval '2 day', 'YYYY-MM-DD"T"HH24:MI:SS"-03:00"')), '03487152000230', '22904175000166', 'QUÍMICA SANTA LUZIA LTDA', localtimestamp(0) - interval '2 day', 3875.90, '1'),
  ('52261205832016000184570010000077311511773107', 'cte_7731.zip', replace('<?xml version="1.0" encoding="UTF-8"?><cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"><CTe xmlns="http://www.portalfiscal.inf.br/cte"><infCte Id="CTe52261205832016000184570010000077311511773107" versao="3.00"><ide><cUF>52</cUF><CFOP>1352</CFOP><mod>57</mod><serie>1</serie><nCT>7731</nCT><dhEmi>{DH4}</dhEmi><cMunIni>5208707</cMunIni><cMunFim>5201108</cMunFim></ide><emit><CNPJ>05832016000184</CNPJ><xNome>TRANSPORTADORA RIO VERDE LTDA</xNome></emit><dest><CNPJ>03487152000159</CNPJ></dest><vPrest><vTPrest>2150.00</vTPrest><vRec>2150.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>2150.00</vComp></Comp></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>2150.00</vBC><pICMS>12.00</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS></imp></infCte></CTe><protCTe versao="3.00"><infProt><chCTe>52261205832016000184570010000077311511773107</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>', '{DH4}', to_char(localtimestamp(0) - interval '4 day', 'YYYY-MM-DD"T"HH24:MI:SS"-03:00"')), '03487152000159', '05832016000184', 'TRANSPORTADORA RIO VERDE LTDA', localtimestamp(0) - interval '4 day', 2150.00, '1'),
  ('52261205832016000184570010000077451511774508', 'cte_7745.zip', replace('<?xml version="1.0" encoding="UTF-8"?><cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><CTe xmlns="http://www.portalfiscal.inf.br/cte"><infCte Id="CTe52261205832016000184570010000077451511774508" versao="4.00"><ide><cUF>52</cUF><CFOP>1352</CFOP><mod>57</mod><serie>1</serie><nCT>7745</nCT><dhEmi>{DH1}</dhEmi><cMunIni>5208707</cMunIni><cMunFim>5201108</cMunFim></ide><emit><CNPJ>05832016000184</CNPJ><xNome>TRANSPORTADORA RIO VERDE LTDA</xNome></emit><dest><CNPJ>03487152000230</CNPJ></dest><vPrest><vTPrest>980.00</vTPrest><vRec>980.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>980.00</vComp></Comp></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>980.00</vBC><pICMS>12.00</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS></imp></infCte></CTe><protCTe versao="4.00"><infProt><chCTe>52261205832016000184570010000077451511774508</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>', '{DH1}', to_char(localtimestamp(0) - interval '1 day', 'YYYY-MM-DD"T"HH24:MI:SS"-03:00"')), '03487152000230', '05832016000184', 'TRANSPORTADORA RIO VERDE LTDA', localtimestamp(0) - interval '1 day', 980.00, '1'),
  ('52191111209347000165550020000041021220410200', 'nfe_4102.zip', replace('<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="3.10"><NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe Id="NFe52191111209347000165550020000041021220410200" versao="3.10"><ide><cUF>52</cUF><mod>55</mod><serie>1</serie><nNF>4102</nNF><dhEmi>{DH6}</dhEmi></ide><emit><CNPJ>11209347000165</CNPJ><xNome>EMBALAGENS PLANALTO INDUSTRIA E COMERCIO LTDA</xNome></emit><dest><CNPJ>03487152000159</CNPJ></dest><total><ICMSTot><vProd>2210.00</vProd><vFrete>0.00</vFrete><vST>0.00</vST><vDesc>0.00</vDesc><vIPI>0.00</vIPI><vOutro>0.00</vOutro><vNF>2210.00</vNF></ICMSTot></total><transp><modFrete>0</modFrete></transp></infNFe></NFe><protNFe versao="3.10"><infProt><chNFe>52191111209347000165550020000041021220410200</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>', '{DH6}', to_char(localtimestamp(0) - interval '6 day', 'YYYY-MM-DD"T"HH24:MI:SS"-03:00"')), '03487152000159', '11209347000165', 'EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA', localtimestamp(0) - interval '6 day', 2210.00, '1'),
  ('52261207621438000136550010000482901104829015', NULL, NULL, '03487152000159', '07621438000136', 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', localtimestamp(0) - interval '1 day', 96100.00, '1'),
  ('52261207621438000136550010000481021104810219', 'nfe_48102.zip', replace('<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe Id="NFe52261207621438000136550010000481021104810219" versao="4.00"><ide><cUF>52</cUF><mod>55</mod><serie>1</serie><nNF>48102</nNF><dhEmi>{DH12}</dhEmi></ide><emit><CNPJ>07621438000136</CNPJ><xNome>AGROPECUARIA VALE DO ARAGUAIA LTDA</xNome></emit><dest><CNPJ>03487152000159</CNPJ></dest><total><ICMSTot><vProd>152900.00</vProd><vFrete>0.00</vFrete><vST>0.00</vST><vDesc>0.00</vDesc><vIPI>0.00</vIPI><vOutro>0.00</vOutro><vNF>152900.00</vNF></ICMSTot></total><transp><modFrete>0</modFrete></transp></infNFe></NFe><protNFe versao="4.00"><infProt><chNFe>52261207621438000136550010000481021104810219</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>', '{DH12}', to_char(localtimestamp(0) - interval '12 day', 'YYYY-MM-DD"T"HH24:MI:SS"-03:00"')), '03487152000159', '07621438000136', 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', localtimestamp(0) - interval '12 day', 152900.00, '1')
ON CONFLICT (chave) DO NOTHING;

-- The manifestation events already sent: awareness of the imported note's NF-e and of the
-- summary whose XML is awaited.
INSERT INTO norva_nfe.historico_manifesto
  (id_historico_manifesto, chave_acesso, evento, data_evento, usuario, justificativa, webservice_retorno)
VALUES
  (2001, '52261207621438000136550010000481021104810219', '2', localtimestamp(0) - interval '12 day', 'MSLIMA', NULL,
   '135 - Evento registrado e vinculado a NF-e'),
  (2002, '52261207621438000136550010000481021104810219', '1', localtimestamp(0) - interval '11 day', 'MSLIMA', NULL,
   '135 - Evento registrado e vinculado a NF-e'),
  (2003, '52261207621438000136550010000482901104829015', '2', localtimestamp(0) - interval '1 day', 'MSLIMA', NULL,
   '135 - Evento registrado e vinculado a NF-e')
ON CONFLICT (id_historico_manifesto) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_nfe.sq_historico_manifesto',
  greatest((SELECT max(id_historico_manifesto) FROM norva_nfe.historico_manifesto), 1)::bigint); END $$;
