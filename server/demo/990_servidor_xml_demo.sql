-- The XML server the note lists ask (received XMLs, a key's XML and DANFE) is, on the demo
-- day, the same stand-in edoc_stub that scripts/run starts on port 8091.
UPDATE norva_nfe.parametros SET xml_porta = 8091
 WHERE codigo_empresa = 1 AND xml_host = '127.0.0.1' AND xml_porta = 8080;
