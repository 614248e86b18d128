-- The manifest as its text reads it: the header with the issuer's data of its company, and the
-- freight payment component types the authority accepts.

-- NORVA_FIS.V_MDFE: one row per manifest, the columns in the order the text's header takes them.
CREATE OR REPLACE VIEW norva_fis.v_mdfe AS
SELECT m.id_mdfe,
       m.chave_acesso,
       norva.codigo_uf_ibge(e.uf) AS emitente_uf_codigo_ibge,
       m.tipo_ambiente,
       m.tipo_emitente,
       m.tipo_transportador,
       coalesce(nullif(trim(m.modelo_codigo_documento), ''), '58') AS modelo_codigo_documento,
       m.serie,
       m.numero_mdfe,
       m.chave_acesso_digito,
       m.modalidade_transporte,
       m.data_emissao,
       m.forma_emissao,
       m.processo_emissao,
       m.processo_emissao_versao,
       m.uf_carregamento_inicial,
       m.uf_descarregamento_final,
       norva.so_numero(e.cgc) AS emitente_cnpj,
       norva.so_numero(e.inscricao_estadual) AS emitente_ie,
       e.razao_social AS emitente_nome,
       e.nome_fantasia AS emitente_fantasia,
       e.endereco AS emitente_logradouro,
       e.numero AS emitente_numero,
       e.complemento AS emitente_complemento,
       e.bairro AS emitente_bairro,
       e.codigo_municipio AS emitente_codigo_municipio,
       e.cidade AS emitente_municipio,
       e.cep AS emitente_cep,
       e.uf AS emitente_uf,
       norva.so_numero(e.telefone) AS emitente_fone,
       e.email AS emitente_email,
       m.total_quantidade_cte,
       m.total_quantidade_ct,
       m.total_quantidade_nfe,
       m.total_quantidade_nf,
       m.total_valor_mercadoria_transp,
       m.total_unidade_medida_carga,
       m.total_peso_bruto,
       m.informacao_fisco,
       m.informacao_complementar,
       m.tipo_carga,
       m.produto_predominante,
       m.cean,
       m.id_classificacao_fiscal,
       m.cep_inicial,
       m.cep_final,
       m.codigo_empresa
  FROM norva_fis.mdfe m
  JOIN norva_fis.empresa e ON e.codigo_empresa = m.codigo_empresa;

-- NORVA_FIS.V_TIPO_COMPONENTE_FRETE: the component types of a freight payment.
CREATE OR REPLACE VIEW norva_fis.v_tipo_componente_frete AS
SELECT v.codigo, v.descricao
  FROM (VALUES (1::numeric, 'VALE PEDÁGIO'::text), (2, 'IMPOSTOS, TAXAS E CONTRIBUIÇÕES'), (3, 'DESPESAS'),
               (99, 'OUTROS')) AS v (codigo, descricao);

-- NORVA_NFE.CHAVE_ACESSO_CONTINGENCIA: the 36-digit second bar code of an NF-e printed in
-- contingency on security paper: the recipient's state code, the issue form, the recipient's
-- CNPJ or CPF (14 digits), the total in cents (14 digits), whether the note carries own ICMS and
-- ICMS ST ("1" yes, "2" no), the issue day and the modulus-11 check digit (weights 2 to 9 from
-- the right; a remainder of 0 or 1 gives 0). Null for an unknown note.
CREATE OR REPLACE FUNCTION norva_nfe.chave_acesso_contingencia(p_id_nota_fiscal numeric)
RETURNS varchar
LANGUAGE plpgsql STABLE
AS $$
DECLARE
  v_base  varchar;
  v_soma  integer := 0;
  v_peso  integer := 2;
  v_resto integer;
BEGIN
  SELECT lpad(coalesce(norva.codigo_uf_ibge(n.uf_dest), '0'), 2, '0')
      || coalesce(n.forma_emissao, 5)::integer::text
      || lpad(right(coalesce(norva.so_numero(n.cnpj_cpf_dest), ''), 14), 14, '0')
      || lpad((round(coalesce(n.valor_total, 0) * 100))::bigint::text, 14, '0')
      || CASE WHEN coalesce(n.valor_icms, 0) > 0 THEN '1' ELSE '2' END
      || CASE WHEN coalesce(n.valor_icms_st, 0) > 0 THEN '1' ELSE '2' END
      || coalesce(to_char(n.data_emissao, 'DD'), '00')
    INTO v_base
    FROM norva_nfe.nota_fiscal n
   WHERE n.id_nota_fiscal = p_id_nota_fiscal;
  IF v_base IS NULL THEN
    RETURN NULL;
  END IF;
  FOR i IN REVERSE length(v_base)..1 LOOP
    v_soma := v_soma + substr(v_base, i, 1)::integer * v_peso;
    v_peso := CASE WHEN v_peso = 9 THEN 2 ELSE v_peso + 1 END;
  END LOOP;
  v_resto := v_soma % 11;
  RETURN v_base || CASE WHEN v_resto < 2 THEN '0' ELSE (11 - v_resto)::text END;
END
$$;
