-- The CT-e as its TX2 text reads it: the row's own columns, then the emission date in the
-- layout's format with the time zone apart, the state and town of the service's start and end,
-- and the interstate-difference amounts as text with two decimals.
DROP VIEW IF EXISTS norva_fis.v_cte;
CREATE VIEW norva_fis.v_cte AS
SELECT c.*,
       c.numero_cte AS numero_documento, c.id_entidade_tomador AS tomador_id_entidade,
       TO_CHAR(c.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') AS data_emissao_formatada,
       '-03:00'::varchar(6) AS fuso_horario,
       c.cidade_inicio_codigo_ibge AS cidade_ini_cmun, c.cidade_inicio AS cidade_ini_xmun, c.uf_inicio AS cidade_ini_uf,
       c.cidade_fim_codigo_ibge AS cidade_fim_cmun, c.cidade_fim AS cidade_fim_xmun, c.uf_fim AS cidade_fim_uf,
       TO_CHAR(c.difal_base_calculo_uf_destino, 'FM9999999999990.00') AS difa_base_calc_uf_destino,
       TO_CHAR(c.difal_aliquota_uf_destino, 'FM990.00') AS difa_aliquota_uf_destino,
       TO_CHAR(c.difal_aliquota_interestadual, 'FM990.00') AS difa_aliquota_interestadual,
       TO_CHAR(c.difal_percentual_partilha, 'FM990.00') AS difa_percentual_partilha,
       TO_CHAR(c.difal_valor_icms_uf_destino, 'FM9999999999990.00') AS difa_valor_icms_uf_destino,
       TO_CHAR(c.difal_valor_icms_uf_inicio, 'FM9999999999990.00') AS difa_valor_icms_uf_inicio,
       TO_CHAR(c.difal_percentual_combate_pobre, 'FM990.00') AS difa_percentual_combate_pobre,
       TO_CHAR(c.difal_valor_combate_pobreza, 'FM9999999999990.00') AS difa_valor_combate_pobreza
  FROM norva_fis.cte c;

-- The measure type the layout names for each cargo unit.
CREATE OR REPLACE VIEW norva_fis.v_cte_tipo_medida AS
SELECT u.unidade, u.tipo_medida
  FROM (VALUES ('00', 'M3'), ('01', 'PESO BRUTO'), ('02', 'TONELADA'), ('03', 'UNIDADE'), ('04', 'LITROS'),
               ('05', 'MMBTU')) AS u (unidade, tipo_medida);

-- NORVA_FIS.PKG_CTE.CANCELAR_CTE: the database side of a cancelled ("C") or denied ("G") CT-e:
-- its receivable titles cancelled on the date given and its trip order released.
CREATE OR REPLACE FUNCTION norva_fis.pkg_cte__cancelar_cte(p_id_cte numeric, p_data text, p_tipo text)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_data date := COALESCE(to_date(substr(p_data, 1, 10), 'DD/MM/YYYY'), current_date);
BEGIN
  IF p_tipo NOT IN ('C', 'G') THEN
    RAISE EXCEPTION 'Tipo de cancelamento de CTe inválido: %', p_tipo;
  END IF;
  UPDATE norva_fin.titulo_receber t SET data_cancelamento = v_data
   WHERE t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber FROM norva_fis.cte_titulo_receber r
                                          WHERE r.id_cte = p_id_cte)
     AND t.data_cancelamento IS NULL;
  UPDATE norva_fis.cte_viagem_pedido SET id_cte = NULL WHERE id_cte = p_id_cte;
END
$$;

-- NORVA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS: what a receivable title has received.
CREATE OR REPLACE FUNCTION norva_fin.pkg_titulo_receber__valor_recebido_todos(p_sequencial numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(t.valor_recebido), 0) FROM norva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial
$$;

-- NORVA_FIS.PKG_CTE.DESFATURAR_CTE and DESFATURAR_CTE_ROMANEIO: the billing of a trip's CT-e
-- undone: the CT-e unlinked from its trip order (of that trip; any trip when it is 0) and back
-- in typing.
CREATE OR REPLACE FUNCTION norva_fis.pkg_cte__desfaturar_cte(p_id_cte_viagem numeric, p_id_cte numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE norva_fis.cte_viagem_pedido SET id_cte = NULL
   WHERE id_cte = p_id_cte AND (COALESCE(p_id_cte_viagem, 0) = 0 OR id_cte_viagem = p_id_cte_viagem);
  UPDATE norva_fis.cte SET situacao = 'D' WHERE id_cte = p_id_cte;
END
$$;

CREATE OR REPLACE FUNCTION norva_fis.pkg_cte__desfaturar_cte_romaneio(p_sequencial_romaneio numeric, p_id_cte numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM norva_fis.pkg_cte__desfaturar_cte(0, p_id_cte);
END
$$;

-- NORVA_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE: the goods-receipt note of a subcontracted
-- freight, made once per letter: the subcontractor's supplier row, the CT-e's series and number,
-- the letter's total as the service value, in typing ("D") for the clerk to complete.
CREATE OR REPLACE FUNCTION norva_fis.pkg_cte__gerar_nota_entrada_carta_frete(p_id_cte numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_carta record;
BEGIN
  SELECT cf.id_cte_carta_frete, c.codigo_empresa, c.serie, c.numero_cte, c.data_emissao,
         COALESCE(cf.total_subcontratacao, cf.valor_subcontratacao, 0) AS valor,
         (SELECT f.codigo_fornecedor FROM norva_mat.fornecedor f
           WHERE f.id_entidade = c.subcontratado_id_entidade ORDER BY f.codigo_fornecedor LIMIT 1) AS fornecedor
    INTO v_carta
    FROM norva_fis.cte c JOIN norva_fis.cte_carta_frete cf ON cf.id_cte = c.id_cte
   WHERE c.id_cte = p_id_cte
   ORDER BY cf.id_cte_carta_frete LIMIT 1;
  IF NOT FOUND OR EXISTS (SELECT 1 FROM norva_mat.nota_entrada n
                           WHERE n.sequencial_carta_frete = v_carta.id_cte_carta_frete) THEN
    RETURN;
  END IF;
  INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
    especie, data_emissao, data_entrada, valor_servico, valor_total, origem, situacao, sequencial_carta_frete)
  VALUES (nextval('norva_mat.sq_nota_entrada'), v_carta.codigo_empresa, v_carta.fornecedor, v_carta.numero_cte,
    v_carta.serie, 'CTE', v_carta.data_emissao, localtimestamp(0), v_carta.valor, v_carta.valor, 'C', 'D',
    v_carta.id_cte_carta_frete);
END
$$;
