-- The sales-order routines of the card checkout.

-- The pre-authorised amount of an order: its items' total raised by its collection species'
-- pre-authorisation percentage, in cents.
CREATE OR REPLACE FUNCTION norva_ven.pkg_pedido__busca_valor_pre_autorizacao(p_sequencial_pedido numeric)
RETURNS numeric LANGUAGE sql STABLE SET search_path = pg_catalog AS $$
  SELECT round(sum(coalesce(i.valor_unitario, 0) * coalesce(i.quantidade, 0))
               * (1 + coalesce(max(e.percentual_pre_autorizacao), 0) / 100), 2)
    FROM norva_ven.pedido p
    JOIN norva_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
    LEFT JOIN norva_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca
   WHERE p.sequencial_pedido = p_sequencial_pedido
$$;

-- The order takes its collection species' current pre-authorisation percentage.
CREATE OR REPLACE FUNCTION norva_ven.pkg_pedido__atualiza_perc_pre_autorizacao(p_sequencial_pedido numeric)
RETURNS void LANGUAGE sql SET search_path = pg_catalog AS $$
  UPDATE norva_ven.pedido p
     SET percentual_pre_autorizacao = (SELECT e.percentual_pre_autorizacao FROM norva_fin.especie_cobranca e
                                        WHERE e.id_especie_cobranca = p.id_especie_cobranca)
   WHERE p.sequencial_pedido = p_sequencial_pedido
$$;

-- Queues the e-mail that sends the order's payment link to the customer's addresses.
CREATE OR REPLACE FUNCTION norva_ven.pkg_pedido__inserir_notificacao_link_pgto(p_sequencial_pedido numeric)
RETURNS void LANGUAGE plpgsql SET search_path = pg_catalog AS $$
DECLARE
  v_pedido record;
  v_destinatario text;
BEGIN
  SELECT p.sequencial_pedido, p.numero_pedido, p.url_link, p.codigo_empresa, c.id_entidade
    INTO v_pedido
    FROM norva_ven.pedido p
    LEFT JOIN norva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
   WHERE p.sequencial_pedido = p_sequencial_pedido;
  IF NOT FOUND OR v_pedido.url_link IS NULL THEN
    RETURN;
  END IF;
  SELECT string_agg(m.email, ';' ORDER BY m.id_entidade_email) INTO v_destinatario
    FROM norva_ven.entidade_email m WHERE m.id_entidade = v_pedido.id_entidade;
  INSERT INTO norva.notificacao (id_notificacao, data_criacao, usuario_criacao, tipo, destinatario, assunto, mensagem,
                                 enviado, tabela, chave, codigo_empresa)
  VALUES (nextval('norva.sq_notificacao'), localtimestamp(0), session_user, 'E', v_destinatario,
          'Link de pagamento do pedido ' || v_pedido.numero_pedido,
          'Para pagar o pedido ' || v_pedido.numero_pedido || ' com cartão de crédito, acesse: ' || v_pedido.url_link,
          0, 'NORVA_VEN.PEDIDO', v_pedido.sequencial_pedido::text, v_pedido.codigo_empresa);
END $$;

-- TO_CHAR with a number format and its own NLS argument: 'NLS_NUMERIC_CHARACTERS = ''dg'''
-- names the decimal and the group characters the G and D of the format stand for, whatever
-- the session's settings. Without that argument the format is read as the session's.
CREATE OR REPLACE FUNCTION compat.to_char(n numeric, fmt text, nls text) RETURNS text
  LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  caracteres text[] := regexp_match(nls, 'NLS_NUMERIC_CHARACTERS\s*=\s*''(.)(.)''', 'i');
BEGIN
  IF caracteres IS NULL THEN
    RETURN pg_catalog.to_char(n, fmt);
  END IF;
  RETURN translate(pg_catalog.to_char(n, translate(fmt, 'GgDd', ',,..')), ',.',
                   caracteres[2] || caracteres[1]);
END
$$;
CREATE OR REPLACE FUNCTION compat.to_char(n double precision, fmt text, nls text) RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE SET search_path = pg_catalog, pg_temp
  AS $$ SELECT compat.to_char(n::numeric, fmt, nls) $$;
