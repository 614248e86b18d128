-- The document server of the demo day is the stand-in edoc_stub (scripts/run starts it on port
-- 8091): both companies read its answers with its delimiter "|", company 1 issues its CT-e in
-- layout 4.00 (one request per CT-e), and beside the load 87001's authorised manifest stands a
-- typed and closed one (305) that "Envia" can send.
UPDATE norva_nfe.parametros SET edoc_delimitador = '|' WHERE codigo_empresa IN (1, 2) AND edoc_delimitador = ';';
UPDATE norva_nfe.parametros SET versao_cte_modal = '4.00' WHERE codigo_empresa = 1 AND versao_cte_modal IS NULL;

-- Manifest 305: the demo manifest 87001's issue data, route and documents, typed again by hand,
-- outside any load (the load 87001 still holds a typed note and one in processing, which
-- would refuse its send).
DO $$
DECLARE
  filha record;
BEGIN
  IF EXISTS (SELECT 1 FROM norva_fis.mdfe WHERE id_mdfe = 87703) OR
     NOT EXISTS (SELECT 1 FROM norva_fis.mdfe WHERE id_mdfe = 87001) THEN
    RETURN;
  END IF;
  CREATE TEMP TABLE copia_mdfe ON COMMIT DROP AS SELECT * FROM norva_fis.mdfe WHERE id_mdfe = 87001;
  UPDATE copia_mdfe
     SET id_mdfe = 87703, numero_mdfe = 305, situacao_mdfe = 'D', situacao_fechamento = 'F',
         chave_acesso = '52261203487152000159580010000003051000877032', chave_acesso_digito = 2,
         data_emissao = localtimestamp(0), data_autorizacao = NULL, numero_protocolo = NULL,
         sequencial_romaneio = NULL;
  INSERT INTO norva_fis.mdfe SELECT * FROM copia_mdfe;
  FOR filha IN SELECT * FROM (VALUES ('mdfe_local_carregamento'), ('mdfe_uf_percurso'), ('mdfe_documento'),
                                     ('mdfe_lacre'), ('mdfe_ciot'), ('mdfe_motorista'), ('mdfe_vale_pedagio')) AS t (tabela)
  LOOP
    EXECUTE format('CREATE TEMP TABLE copia_filha ON COMMIT DROP AS SELECT * FROM norva_fis.%I WHERE id_mdfe = 87001',
                   filha.tabela);
    EXECUTE format('UPDATE copia_filha SET id_mdfe = 87703, %I = %I + 10', 'id_' || filha.tabela, 'id_' || filha.tabela);
    EXECUTE format('INSERT INTO norva_fis.%I SELECT * FROM copia_filha', filha.tabela);
    DROP TABLE copia_filha;
  END LOOP;
END
$$;
