-- Slip registration and homologation on the demo accounts: the service's remittance and print
-- types, Bradesco's slip observation with placeholders, the Banco do Brasil account in
-- homologation and the Bradesco account homologated with the bank's observation, which the
-- account's own observation has since replaced.
UPDATE norva_fin.banco
   SET observacao_boleto = 'Após o vencimento cobrar multa de R$ <valor_multa>. Nota fiscal <numero nota>, '
                           || 'cliente <codigo cliente>.<dias protesto>'
 WHERE codigo_banco = 237 AND observacao_boleto IS NULL;
UPDATE norva_fin.conta_corrente
   SET tipo_remessa = 'CNAB400', tipo_impressao_plugboleto = 0
 WHERE sequencial_conta_corrente IN (51001, 51002) AND tipo_remessa IS NULL;
UPDATE norva_fin.agencia SET posto_agencia = '01' WHERE codigo_banco = 237 AND codigo_agencia = '3381';

-- The Bradesco title is billed under its own collection species (55002) once the slip content
-- demo has run, under the simple one (1) before.
INSERT INTO norva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, conta_corrente,
                                          digito_conta_corrente, homologado, versao_chave_boleto)
VALUES (51001, 1, '29547', '1', '0', 1), (51002, 1, '0012345', '0', '1', 1), (51002, 55002, '0012345', '0', '1', 1)
ON CONFLICT (sequencial_conta_corrente, id_especie_cobranca) DO NOTHING;
