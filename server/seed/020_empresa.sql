-- Company 1: the company every connection works for until it chooses another.
INSERT INTO norva_fis.empresa (codigo_empresa, razao_social)
VALUES (1, 'EMPRESA 1')
ON CONFLICT (codigo_empresa) DO NOTHING;
