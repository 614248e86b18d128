-- The NF-e freight modalities (modFrete), as the layouts number them.
INSERT INTO norva_fis.modalidade_frete_nfe (codigo, descricao) VALUES
  (0, 'Contratação do Frete por conta do Remetente (CIF)'),
  (1, 'Contratação do Frete por conta do Destinatário (FOB)'),
  (2, 'Contratação do Frete por conta de Terceiros'),
  (3, 'Transporte Próprio por conta do Remetente'),
  (4, 'Transporte Próprio por conta do Destinatário'),
  (9, 'Sem Ocorrência de Transporte')
ON CONFLICT DO NOTHING;
