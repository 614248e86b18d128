-- The NF-e the document manager composes and sends: the views its TX2 statements read, the
-- technical notes' start dates, the numbering of a note that goes to processing and the
-- note package's steps of a send.

-- NORVA.CODIGO_UF_IBGE: the IBGE code of a state ("31" for MG).
CREATE OR REPLACE FUNCTION norva.codigo_uf_ibge(p_uf text)
RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE upper(trim(p_uf))
    WHEN 'RO' THEN '11' WHEN 'AC' THEN '12' WHEN 'AM' THEN '13' WHEN 'RR' THEN '14' WHEN 'PA' THEN '15'
    WHEN 'AP' THEN '16' WHEN 'TO' THEN '17' WHEN 'MA' THEN '21' WHEN 'PI' THEN '22' WHEN 'CE' THEN '23'
    WHEN 'RN' THEN '24' WHEN 'PB' THEN '25' WHEN 'PE' THEN '26' WHEN 'AL' THEN '27' WHEN 'SE' THEN '28'
    WHEN 'BA' THEN '29' WHEN 'MG' THEN '31' WHEN 'ES' THEN '32' WHEN 'RJ' THEN '33' WHEN 'SP' THEN '35'
    WHEN 'PR' THEN '41' WHEN 'SC' THEN '42' WHEN 'RS' THEN '43' WHEN 'MS' THEN '50' WHEN 'MT' THEN '51'
    WHEN 'GO' THEN '52' WHEN 'DF' THEN '53' END
$$;

-- NORVA_PDV.DATAVIGENCIANOTATECNICA: the day a technical note's version is in force from, for
-- the company (a row of its own before the row of every company); NULL: not in force.
CREATE OR REPLACE FUNCTION norva_pdv.datavigencianotatecnica(p_codigo text, p_empresa numeric, p_modelo text,
                                                             p_versao text, p_ambiente text)
RETURNS date
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT v.data_vigencia
    FROM norva_pdv.nota_tecnica_vigencia v
   WHERE v.codigo = p_codigo AND v.versao = p_versao AND v.modelo = coalesce(nullif(p_modelo, ''), '55')
     AND v.ambiente = upper(substr(p_ambiente, 1, 1))
     AND (v.codigo_empresa = p_empresa OR v.codigo_empresa IS NULL)
   ORDER BY v.codigo_empresa NULLS LAST
   LIMIT 1
$$;

-- Whether that version is in force today.
CREATE OR REPLACE FUNCTION norva_pdv.nota_tecnica_vigente(p_codigo text, p_empresa numeric, p_modelo text,
                                                         p_versao text, p_ambiente text)
RETURNS boolean
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(current_date >= norva_pdv.datavigencianotatecnica(p_codigo, p_empresa, p_modelo, p_versao, p_ambiente),
                  false)
$$;

-- NORVA.VALIDA_GTIN: 1 when the text is a GTIN-8, 12, 13 or 14 whose check digit holds.
CREATE OR REPLACE FUNCTION norva.valida_gtin(p_gtin text)
RETURNS numeric
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  g text := trim(coalesce(p_gtin, ''));
  soma int := 0;
  n int;
BEGIN
  IF g !~ '^[0-9]+$' OR length(g) NOT IN (8, 12, 13, 14) THEN
    RETURN 0;
  END IF;
  n := length(g);
  FOR i IN 1 .. n - 1 LOOP
    -- Weights 3 and 1 from the digit next to the check digit leftwards.
    soma := soma + substr(g, n - i, 1)::int * CASE WHEN i % 2 = 1 THEN 3 ELSE 1 END;
  END LOOP;
  RETURN CASE WHEN (10 - soma % 10) % 10 = substr(g, n, 1)::int THEN 1 ELSE 0 END;
END
$$;

-- NORVA_FRO.PKG_EQUIPAMENTO.UF_PLACA: the state of the vehicle registered with that plate.
CREATE OR REPLACE FUNCTION norva_fro.pkg_equipamento__uf_placa(p_placa text)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT max(r.uf_placa)::text FROM norva_ven.romaneio r
   WHERE upper(replace(replace(r.placa, '-', ''), ' ', '')) = upper(trim(p_placa))
$$;

-- NORVA_NFE.VW_NFE2: one row per NF-e with what its TX2 header reads; the first three columns
-- are the ones the manager's page reads.
CREATE OR REPLACE VIEW norva_nfe.vw_nfe2 AS
SELECT nf.id_nota_fiscal AS id_nota,
       CASE WHEN nf.emitente = 0 THEN 0 ELSE 1 END::numeric AS visualizar,
       norva.so_numero(e.cgc)::text AS cnpj_emit,
       nf.chave_acesso,
       norva.codigo_uf_ibge(e.uf) AS uf,
       nf.natureza_operacao,
       nf.serie,
       nf.numero_documento,
       nf.tipo_documento,
       e.codigo_municipio AS codigo_municipio_emit,
       nf.senha_chave_acesso,
       nf.id_nota_fiscal,
       NULL::numeric AS forma_pagamento,
       nf.modelo_documento,
       to_char(nf.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00' AS data_emissaoh,
       to_char(nf.data_saida_entrada, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00' AS data_saida_entradah,
       nf.forma_emissao,
       nf.dv_chave_acesso,
       nf.finalidade_emissao,
       nf.utiliza_intermediador,
       to_char(nf.data_contingencia, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00' AS data_contingencia,
       nf.justificativa_contingencia,
       e.tipo_pessoa,
       e.razao_social AS nome_emit,
       e.nome_fantasia AS fantasia_emit,
       e.endereco AS logradouro_emit,
       e.numero AS numero_emit,
       NULL::text AS complemento_emit,
       e.bairro AS bairro_emit,
       e.cidade AS municipio_emit,
       e.uf AS uf_emit,
       norva.so_numero(e.cep) AS cep_emit,
       '1058'::text AS codigo_pais_emit,
       'BRASIL'::text AS pais_emit,
       norva.so_numero(e.telefone) AS fone_emit,
       norva.so_numero(e.inscricao_estadual) AS ie_emit,
       e.inscricao_estadual_st AS iest,
       nf.cnpj_cpf_dest,
       nf.nome_dest,
       nf.id_entidade_dest AS id_entidade,
       nf.identificacao_ie_destinatario,
       nf.logradouro_dest, nf.numero_dest, nf.bairro_dest, nf.codigo_municipio_dest, nf.municipio_dest, nf.uf_dest,
       nf.cep_dest, nf.codigo_pais_dest, nf.pais_dest, nf.telefone_dest, nf.inscricao_estadual_dest, nf.suframa_dest,
       nf.base_calculo_icms, nf.valor_icms, nf.valor_desoneracao_icms, nf.base_calculo_icms_st, nf.valor_icms_st,
       nf.valor_fcp, nf.valor_fcpst, nf.valor_fcpstret,
       NULL::numeric AS qbcmonoreten, NULL::numeric AS vicmsmonoreten, NULL::numeric AS qbcmonoret,
       NULL::numeric AS vicmsmonoret,
       nf.total_produtos, nf.valor_frete, nf.valor_seguro, nf.valor_desconto, nf.valor_imposto_importacao, nf.valor_ipi,
       nf.valor_pis, nf.valor_cofins, nf.despesas_acessorias, nf.valor_total, nf.valor_total_impostos,
       nf.modalidade_frete,
       -- a company carrier's CNPJ is its CGC, as the NF-e text file writes it
       norva.so_numero(COALESCE(NULLIF(TRIM(t.cgc), ''), t.cpf_cnpj)) AS cpf_cnpj_trans,
       t.razao_social AS xnome_trans,
       norva.so_numero(t.inscricao_estadual) AS ie_trans,
       t.endereco || CASE WHEN t.numero IS NULL THEN '' ELSE ', ' || t.numero END AS xender_trans,
       t.cidade AS xmun_trans,
       t.uf AS uf_trans,
       -- an NF-e of a goods-receipt note without transport of its own: the note's, as the NF-e
       -- text file of the note writes it (the carrier's plate before the note's)
       COALESCE(nf.placa, CASE WHEN ne.id_nota_fiscal IS NOT NULL THEN
         regexp_replace(upper(COALESCE(t.placa_veiculo, ne.placa_veiculo)), '[- .]', '', 'g') END)::varchar(8) AS placa,
       COALESCE(nf.uf_placa, CASE WHEN ne.id_nota_fiscal IS NOT NULL THEN
         COALESCE(t.uf_placa, ne.uf_placa) END)::varchar(2) AS uf_placa,
       nf.rntc,
       nf.quantidade_volumes, nf.especie_volumes, nf.marca,
       COALESCE(nf.peso_liquido, ne.peso_liquido)::numeric(15,3) AS peso_liquido,
       COALESCE(nf.peso_bruto, ne.peso_bruto)::numeric(15,3) AS peso_bruto, nf.numero_lacre,
       nf.informacoes_complementares,
       nf.valor_icms_inter_uf_destino, nf.valor_combate_pobreza, nf.valor_icms_inter_uf_rem,
       nf.transp_valor_servico_retencao, nf.transp_base_icms_retencao, nf.transp_aliquota_icms_retencao,
       nf.transp_valor_icms_retencao, nf.transp_cfop_retencao,
       nf.codigo_empresa, nf.origem, nf.categoria, nf.situacao, nf.data_emissao,
       carreta.placa AS placa_carreta,
       norva_fro.pkg_equipamento__uf_placa(nullif(carreta.placa, ' ')) AS uf_placa_carreta
  FROM norva_nfe.nota_fiscal nf
  LEFT JOIN norva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
  LEFT JOIN LATERAL (
    SELECT n.id_nota_fiscal, n.sequencial_transportadora, n.placa_veiculo, n.uf_placa, n.peso_liquido, n.peso_bruto
      FROM norva_mat.nota_entrada n
     WHERE n.id_nota_fiscal = nf.id_nota_fiscal AND nf.tipo_documento = 0
     ORDER BY n.sequencial_nota_entrada LIMIT 1) ne ON true
  LEFT JOIN norva_ven.transportadora t
    ON t.sequencial_transportadora = COALESCE(nf.sequencial_transportadora, ne.sequencial_transportadora)
  -- The trailer of the note's loads (the master load's for a transshipped load): the second
  -- trailer's plate or else the first's, in capitals without "-", blanks and "."; a single
  -- blank when the loads have none; NULL without load.
  LEFT JOIN LATERAL (
    SELECT CASE WHEN count(*) = 0 THEN NULL
                ELSE coalesce(nullif(max(regexp_replace(upper(coalesce(nullif(trim(rm.placa_carreta2), ''),
                                                                       rm.placa_carreta)), '[- .]', '', 'g')), ''), ' ')
           END AS placa
      FROM norva_mat.nota_saida ns
      JOIN norva_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio
      JOIN norva_ven.romaneio rm ON rm.sequencial_romaneio = CASE WHEN coalesce(r.transbordo_carga, 0) <> 0
           THEN coalesce(r.sequencial_romaneio_mestre, r.sequencial_romaneio) ELSE r.sequencial_romaneio END
     WHERE ns.id_nota_fiscal = nf.id_nota_fiscal) carreta ON true;

-- NORVA_NFE.VW_ITEM_NFE2: the items of an NF-e with what their TX2 lines read.
CREATE OR REPLACE VIEW norva_nfe.vw_item_nfe2 AS
SELECT i.id_nota_fiscal AS id_nota, i.numero_item, i.id_item_nota, i.codigo_produto, i.descricao, i.ncm,
       i.codigo_cest, i.cfop, i.ean, i.unidade_medida, i.quantidade, i.valor_unitario, i.total_item, i.valor_frete,
       i.valor_seguro, i.valor_desconto, i.despesas_acessorias, i.informacoes_adicionais,
       i.origem, i.cst_icms AS tag_icms, substr(i.cst_icms, 2, 2) AS cst_icms, i.modalidade_icms,
       i.base_calculo_icms, i.aliquota_icms, i.valor_icms, i.aliquota_reducao, i.perc_fcp, i.base_fcp, i.valor_fcp,
       i.modalidade_icms_st, i.margem_lucro, i.base_calculo_st, i.aliquota_icms_st, i.valor_icms_st,
       i.base_calculo_icms_st_retido, i.valor_icms_st_retido,
       i.codigo_enquadramento, i.cst_ipi, i.base_calculo_ipi, i.aliquota_ipi, i.valor_ipi,
       i.cst_pis, i.base_calculo_pis, i.aliquota_pis, i.valor_pis,
       i.cst_cofins, i.base_calculo_cofins, i.aliquota_cofins, i.valor_cofins,
       i.valor_total_impostos, i.pedido_cliente, i.pedido_cliente_item,
       i.codigo_produto_anp, i.descricao_produto_anp, i.indice_mistura, i.uf_consumo, i.numero_recopi,
       i.base_calculo_icms_uf_destino, i.percentual_combate_pobreza, i.aliq_icms_interna_uf_destino,
       i.aliquota_icms_inter, i.percentual_icms_inter_part, i.valor_combate_pobreza, i.valor_icms_inter_uf_destino,
       i.valor_icms_inter_uf_rem
  FROM norva_nfe.item_nota i;

-- NORVA_NFE.VW_FATURA2: the instalments of an NF-e (the receivable titles of its outgoing note).
CREATE OR REPLACE VIEW norva_nfe.vw_fatura2 AS
SELECT nf.id_nota_fiscal AS id_nota,
       nf.numero_documento,
       sum(t.valor) OVER (PARTITION BY nf.id_nota_fiscal) AS vorig,
       0::numeric AS vdesc,
       sum(t.valor) OVER (PARTITION BY nf.id_nota_fiscal) AS vliq,
       t.numero_titulo AS ndup,
       t.data_vencimento AS dvenc,
       t.valor AS vdup
  FROM norva_nfe.nota_fiscal nf
  JOIN norva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
  JOIN norva_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = ns.sequencial_nota_saida
  JOIN norva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber;

-- NORVA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO: the note's issue mode and contingency reason
-- (the reason and its moment only outside the normal mode).
CREATE OR REPLACE FUNCTION norva_nfe.pkg_nota_fiscal__setarformaemissao(p_id_nota numeric, p_forma_emissao numeric,
                                                                       p_justificativa text)
RETURNS void
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$
  UPDATE norva_nfe.nota_fiscal
     SET forma_emissao = p_forma_emissao,
         justificativa_contingencia = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE p_justificativa END,
         data_contingencia = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE localtimestamp(0) END
   WHERE id_nota_fiscal = p_id_nota
$$;

-- NORVA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA: the carrier rules of a note; this
-- installation has none, so every note passes.
CREATE OR REPLACE FUNCTION norva_nfe.pkg_nota_fiscal__validaregratransportadora(p_id_nota numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  PERFORM 1 FROM norva_nfe.nota_fiscal WHERE id_nota_fiscal = p_id_nota;
END
$$;

-- NORVA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE: the tax authority denied the note.
CREATE OR REPLACE FUNCTION norva_nfe.pkg_nota_fiscal__denegar_nfe_facade(p_id_nota numeric)
RETURNS void
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$
  UPDATE norva_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = p_id_nota
$$;

-- The numbering of an own NF-e when it goes from typing to processing: a note without number
-- gets the company's next one, and a note without key gets its 44-digit access key (state,
-- year and month, CNPJ, model, series, number, issue mode, code and the modulo-11 digit).
CREATE OR REPLACE FUNCTION norva_nfe.numera_nota_fiscal()
RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_uf text;
  v_cnpj text;
  v_base text;
  v_soma int := 0;
  v_peso int := 2;
  v_dv int;
BEGIN
  IF NEW.situacao IS DISTINCT FROM 'P' OR OLD.situacao IS DISTINCT FROM 'D' OR coalesce(NEW.emitente, 1) = 0 THEN
    RETURN NEW;
  END IF;
  IF NEW.numero_documento IS NULL THEN
    NEW.numero_documento := norva_mat.gerar_numero_nfe(NEW.codigo_empresa, 'S');
  END IF;
  IF coalesce(NEW.chave_acesso, '') = '' THEN
    SELECT norva.codigo_uf_ibge(e.uf), lpad(norva.so_numero(e.cgc), 14, '0')
      INTO v_uf, v_cnpj FROM norva_fis.empresa e WHERE e.codigo_empresa = NEW.codigo_empresa;
    NEW.senha_chave_acesso := coalesce(NEW.senha_chave_acesso, NEW.id_nota_fiscal % 100000000);
    v_base := coalesce(v_uf, '00') || to_char(coalesce(NEW.data_emissao, localtimestamp), 'YYMM') || coalesce(v_cnpj, repeat('0', 14))
              || lpad(coalesce(nullif(NEW.modelo_documento, ''), '55'), 2, '0')
              || lpad(coalesce(norva.so_numero(NEW.serie), '0'), 3, '0') || lpad(NEW.numero_documento::text, 9, '0')
              || coalesce(NEW.forma_emissao, 1)::text || lpad(NEW.senha_chave_acesso::text, 8, '0');
    FOR i IN REVERSE 43 .. 1 LOOP
      v_soma := v_soma + substr(v_base, i, 1)::int * v_peso;
      v_peso := CASE WHEN v_peso = 9 THEN 2 ELSE v_peso + 1 END;
    END LOOP;
    v_dv := 11 - v_soma % 11;
    IF v_dv >= 10 THEN v_dv := 0; END IF;
    NEW.dv_chave_acesso := v_dv;
    NEW.chave_acesso := v_base || v_dv::text;
  END IF;
  RETURN NEW;
END
$$;
CREATE OR REPLACE TRIGGER nota_fiscal_numeracao
  BEFORE UPDATE OF situacao ON norva_nfe.nota_fiscal
  FOR EACH ROW EXECUTE FUNCTION norva_nfe.numera_nota_fiscal();

-- NORVA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE: records the cancellation the clerk asked for
-- (justification, reason, day, reprint choice, product reception and destination order) and
-- the database user who asked (the note's "Feito por" of its cancellation).
-- A note whose cancellation is already recorded is left as it is, so the second call of a
-- cancellation run changes nothing.
CREATE OR REPLACE FUNCTION norva_nfe.pkg_nota_fiscal__cancelar_nfe(p_id_nota numeric, p_reimprime numeric,
                                                                  p_justificativa text, p_data_cancelamento timestamp,
                                                                  p_motivo text, p_id_recepcao_produto numeric,
                                                                  p_sequencial_pedido_destino numeric)
RETURNS void
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$
  UPDATE norva_nfe.nota_fiscal
     SET justificativa_cancelamento = coalesce(nullif(p_justificativa, ''), justificativa_cancelamento,
                                               'Erro na Digitação da Nota Fiscal'),
         motivo_cancelamento = p_motivo,
         reimprime_cancelamento = p_reimprime,
         data_cancelamento = coalesce(data_cancelamento, p_data_cancelamento),
         id_recepcao_produto_cancelamento = nullif(p_id_recepcao_produto, 0),
         sequencial_pedido_destino_cancelamento = nullif(p_sequencial_pedido_destino, 0),
         data_registro_cancelamento = localtimestamp(0),
         usuario_cancelamento = coalesce(usuario_cancelamento, left(current_user, 30))
   WHERE id_nota_fiscal = p_id_nota AND data_registro_cancelamento IS NULL
$$;

-- NORVA_NFE.VW_COMERCIO_EXTERIOR2: the place of shipment of an export note.
CREATE OR REPLACE VIEW norva_nfe.vw_comercio_exterior2 AS
SELECT nf.id_nota_fiscal AS id_nota, nf.uf_embarque, nf.local_embarque
  FROM norva_nfe.nota_fiscal nf
 WHERE nf.uf_embarque IS NOT NULL;
