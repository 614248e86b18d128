-- The XML export's base folder of company 1 (the export creates it); company 2 has none.
INSERT INTO norva_fis.parametro_livros (codigo_empresa, caminho_base)
VALUES (1, '/tmp/norva/xml_notas_entrada')
ON CONFLICT (codigo_empresa) DO NOTHING;

-- Events of every code the document server writes, on the CT-e 3.00 of the intake tab and
-- the NF-e 4.00 of the packaging supplier.
INSERT INTO norva_nfe.historico_manifesto
  (id_historico_manifesto, chave_acesso, evento, data_evento, usuario, justificativa, webservice_retorno)
VALUES
  (7001, '52261211209347000165550020000093771220173403', 'CC', localtimestamp(0) - interval '5 day', 'EDOC', NULL,
   '135 - Evento registrado e vinculado a NF-e'),
  (7002, '52261211209347000165550020000093771220173403', 'DO', localtimestamp(0) - interval '4 day', 'MSLIMA',
   'Mercadoria não pedida', '135 - Evento registrado e vinculado a NF-e'),
  (7003, '52261211209347000165550020000093771220173403', 'OR', localtimestamp(0) - interval '3 day', 'MSLIMA',
   'Devolvida na portaria', '573 - Rejeição: Duplicidade de evento'),
  (7004, '52261211209347000165550020000093771220173403', 'CO', localtimestamp(0) - interval '2 day', 'MSLIMA', NULL,
   '135 - Evento registrado e vinculado a NF-e'),
  (7005, '52261205832016000184570010000077311511773107', 'X', localtimestamp(0) - interval '3 day', 'MSLIMA',
   'Carga avariada', '135 - Evento registrado e vinculado a CT-e'),
  (7006, '52261211209347000165550020000093771220173403', '3', localtimestamp(0) - interval '1 day', 'MSLIMA',
   'Pedido cancelado', NULL),
  (7007, '52261211209347000165550020000093771220173403', '4', localtimestamp(0) - interval '1 day' + interval '1 hour',
   'MSLIMA', 'Não entregue', NULL)
ON CONFLICT (id_historico_manifesto) DO NOTHING;
DO $$ BEGIN PERFORM setval('norva_nfe.sq_historico_manifesto',
  greatest((SELECT max(id_historico_manifesto) FROM norva_nfe.historico_manifesto), 1)::bigint); END $$;
