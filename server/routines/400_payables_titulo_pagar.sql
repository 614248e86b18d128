-- Server routines of the payable screens, and the views that call them.

-- The companies the login may see: every company until the receipt list's rights land with
-- their own definition (same name, argument and result, so it replaces this one as it runs
-- first on every upgrade).
DO $$
BEGIN
  IF to_regprocedure('norva.permissao_empresa(numeric)') IS NULL THEN
    CREATE FUNCTION norva.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
      LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp
      AS 'SELECT 1';
  END IF;
  IF to_regclass('norva.empresas_permitidas') IS NULL THEN
    CREATE VIEW norva.empresas_permitidas (codigo_empresa) AS
      SELECT e.codigo_empresa FROM norva_fis.empresa e WHERE norva.permissao_empresa(e.codigo_empresa) = 1;
  END IF;
END
$$;

-- VALOR_INDICE: the value of an index on a date (its latest value not after the date); 1 for
-- the national currency and for an index without values.
CREATE OR REPLACE FUNCTION norva_fin.valor_indice(p_indice numeric, p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce((SELECT v.valor
                     FROM norva_fin.valor_indice v
                    WHERE v.codigo_indice = p_indice AND v.data <= coalesce(p_data, LOCALTIMESTAMP)::date
                    ORDER BY v.data DESC
                    LIMIT 1), 1)
$$;

-- DESCRICAO_TITULO: the payee's name (the customer's when the title has one).
CREATE OR REPLACE FUNCTION norva_fin.descricao_titulo(p_titulo numeric)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE WHEN t.codigo_cliente IS NOT NULL
              THEN (SELECT c.razao_social FROM norva_fin.cliente c WHERE c.codigo_cliente = t.codigo_cliente)
              ELSE (SELECT f.razao_social FROM norva_mat.fornecedor f WHERE f.codigo_fornecedor = t.codigo_fornecedor)
         END
    FROM norva_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = p_titulo
$$;

-- VALOR_LIQUIDO_PAGAR: the amount payable today.
CREATE OR REPLACE FUNCTION norva_fin.valor_liquido_pagar(p_titulo numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$ SELECT norva_fin.pkg_titulo_pagar__valor_atualizado(p_titulo, LOCALTIMESTAMP(0)) $$;

-- PROCURA_CONTA_EMPENHO: the account of a commitment, preferring the row of the company and
-- cost object given.
CREATE OR REPLACE FUNCTION norva_fin.procura_conta_empenho(p_empenho numeric, p_empresa numeric, p_objeto_custo numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT e.codigo_conta_contabil
    FROM norva_ger.empenho e
   WHERE e.codigo_empenho = p_empenho
     AND (e.codigo_empresa IS NULL OR e.codigo_empresa = p_empresa)
     AND (e.codigo_objeto_custo IS NULL OR e.codigo_objeto_custo = p_objeto_custo)
   LIMIT 1
$$;

-- PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO: 1 when the type names no users or names the login.
CREATE OR REPLACE FUNCTION norva_fin.pkg_ocorrencia_pagar__permissao_usuario(p_ocorrencia numeric)
RETURNS integer
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE WHEN EXISTS (
                SELECT 1 FROM norva_fin.ocorrencia_pagar o
                 WHERE o.id_ocorrencia_pagar = p_ocorrencia
                   AND (nullif(btrim(o.usuarios), '') IS NULL
                        OR upper(session_user::text) = ANY (string_to_array(upper(replace(o.usuarios, ' ', '')), ';'))))
              THEN 1 ELSE 0 END
$$;

-- SITUACAO_FORNECEDOR: the supplier's situation letter (B blocked, I inactive, A active).
CREATE OR REPLACE FUNCTION norva_mat.situacao_fornecedor(p_fornecedor numeric)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$ SELECT f.situacao FROM norva_mat.fornecedor f WHERE f.codigo_fornecedor = p_fornecedor $$;

-- Spreads an amount over weighted rows (objeto_custo, empenho, weight) into a title's cost
-- allocation, replacing the title's rows; cents of the rounding go to the largest row.
CREATE OR REPLACE FUNCTION norva_fin.distribui_custo_titulo(
  p_titulo numeric, p_valor numeric, p_objetos numeric[], p_empenhos numeric[], p_pesos numeric[])
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_total_peso numeric := 0;
  v_maior integer := 0;
  v_soma numeric := 0;
  v_valores numeric[] := '{}';
  i integer;
BEGIN
  DELETE FROM norva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_titulo;
  IF coalesce(array_length(p_pesos, 1), 0) = 0 THEN
    RETURN;
  END IF;
  FOR i IN 1 .. array_length(p_pesos, 1) LOOP
    v_total_peso := v_total_peso + coalesce(p_pesos[i], 0);
    IF v_maior = 0 OR coalesce(p_pesos[i], 0) > coalesce(p_pesos[v_maior], 0) THEN
      v_maior := i;
    END IF;
  END LOOP;
  IF v_total_peso = 0 THEN
    RETURN;
  END IF;
  FOR i IN 1 .. array_length(p_pesos, 1) LOOP
    v_valores := v_valores || round(p_valor * coalesce(p_pesos[i], 0) / v_total_peso, 2);
    v_soma := v_soma + v_valores[i];
  END LOOP;
  v_valores[v_maior] := v_valores[v_maior] + (round(p_valor, 2) - v_soma);
  FOR i IN 1 .. array_length(p_pesos, 1) LOOP
    INSERT INTO norva_fin.custo_titulo_pagar
      (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor, origem)
    VALUES (nextval('norva_fin.sq_custo_titulo_pagar'), p_titulo, p_objetos[i], p_empenhos[i], v_valores[i], 'M');
  END LOOP;
END
$$;

-- PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR: the title's value spread over the note's item
-- cost distribution in proportion. It does not commit: the caller's transaction decides.
CREATE OR REPLACE FUNCTION norva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(
  p_nota numeric, p_titulo numeric, p_vencimento timestamp)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_valor numeric;
  v_objetos numeric[];
  v_empenhos numeric[];
  v_pesos numeric[];
BEGIN
  SELECT t.valor INTO v_valor FROM norva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_titulo;
  SELECT array_agg(o.codigo_objeto_custo ORDER BY o.codigo_objeto_custo, o.codigo_empenho),
         array_agg(o.codigo_empenho ORDER BY o.codigo_objeto_custo, o.codigo_empenho),
         array_agg(o.peso ORDER BY o.codigo_objeto_custo, o.codigo_empenho)
    INTO v_objetos, v_empenhos, v_pesos
    FROM (SELECT c.codigo_objeto_custo, c.codigo_empenho, sum(coalesce(c.valor, 0)) AS peso
            FROM norva_mat.objeto_custo_item_entrada c
           WHERE c.sequencial_nota_entrada = p_nota
           GROUP BY c.codigo_objeto_custo, c.codigo_empenho) o;
  PERFORM norva_fin.distribui_custo_titulo(p_titulo, coalesce(v_valor, 0), v_objetos, v_empenhos, v_pesos);
END
$$;

-- PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR: the same from an apportionment table's
-- percentages.
CREATE OR REPLACE FUNCTION norva_ger.pkg_tabela_rateio_item__incluir_custo_titulo_pagar(
  p_id_tabela_rateio numeric, p_sequencial_titulo_pagar numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_valor numeric;
  v_objetos numeric[];
  v_empenhos numeric[];
  v_pesos numeric[];
BEGIN
  SELECT t.valor INTO v_valor FROM norva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  SELECT array_agg(i.codigo_objeto_custo ORDER BY i.id_tabela_rateio_item),
         array_agg(i.codigo_empenho ORDER BY i.id_tabela_rateio_item),
         array_agg(i.percentual ORDER BY i.id_tabela_rateio_item)
    INTO v_objetos, v_empenhos, v_pesos
    FROM norva_ger.tabela_rateio_item i
   WHERE i.id_tabela_rateio = p_id_tabela_rateio;
  PERFORM norva_fin.distribui_custo_titulo(p_sequencial_titulo_pagar, coalesce(v_valor, 0), v_objetos, v_empenhos, v_pesos);
END
$$;

-- Document formatting: the digits of the text padded on the left with zeros.
CREATE OR REPLACE FUNCTION norva.formata_cnpj(p_cnpj text)
RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE WHEN n = '' THEN NULL
              ELSE substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/'
                   || substr(d, 9, 4) || '-' || substr(d, 13, 2) END
    FROM (SELECT n, lpad(n, 14, '0') AS d
            FROM (SELECT regexp_replace(coalesce(p_cnpj, ''), '[^0-9]', '', 'g') AS n) y) x
$$;
CREATE OR REPLACE FUNCTION norva.formata_cpf(p_cpf text)
RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE WHEN n = '' THEN NULL
              ELSE substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2) END
    FROM (SELECT n, lpad(n, 11, '0') AS d
            FROM (SELECT regexp_replace(coalesce(p_cpf, ''), '[^0-9]', '', 'g') AS n) y) x
$$;
-- RG or state registration: the digits grouped by thousands with the last one after "-".
CREATE OR REPLACE FUNCTION norva.formata_rg_inscricao(p_texto text)
RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE WHEN length(n) = 0 THEN NULL
              WHEN length(n) = 1 THEN n
              ELSE ltrim(reverse(regexp_replace(reverse(left(n, -1)), '([0-9]{3})', '\1.', 'g')), '.')
                   || '-' || right(n, 1) END
    FROM (SELECT regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g') AS n) x
$$;

-- The sale orders and references of the invoices linked to a title's note (its own note or the
-- notes that list it), each a distinct comma list of at most 100 characters. Aggregated per
-- title in a lateral subquery, so a list joining it pays for the titles it shows, not for
-- every title of the table.
CREATE OR REPLACE VIEW norva_fin.v_titulo_pagar_referencias (
  sequencial_titulo_pagar, numero_ordem_venda, numero_referencia_frigorifico, numero_referencia_cliente) AS
  SELECT t.sequencial_titulo_pagar, r.numero_ordem_venda, r.numero_referencia_frigorifico, r.numero_referencia_cliente
    FROM norva_fin.titulo_pagar t
   CROSS JOIN LATERAL (
         SELECT substr(string_agg(DISTINCT x.numero_ordem_venda, ','), 1, 100) AS numero_ordem_venda,
                substr(string_agg(DISTINCT x.numero_referencia_frigorifico, ','), 1, 100) AS numero_referencia_frigorifico,
                substr(string_agg(DISTINCT x.numero_referencia_cliente, ','), 1, 100) AS numero_referencia_cliente,
                count(*) AS faturas
           FROM norva_fin.titulo_receber x
          WHERE x.sequencial_nota_entrada IN (SELECT t.sequencial_nota_entrada
                                              UNION ALL
                                              SELECT v.sequencial_nota_entrada FROM norva_mat.vencimentos_nota v
                                               WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)) r
   WHERE r.faturas > 0;

-- The titles with their payee, species, index and today's open and updated amounts (read by
-- the cheque request, the notes and printing).
CREATE OR REPLACE VIEW norva_fin.v_titulo_pagar AS
  SELECT t.*,
         e.codigo_especie, e.descricao AS descricao_especie_titulo,
         coalesce(c.razao_social, f.razao_social) AS razao_social_fornecedor,
         coalesce(c.cgc, f.cgc) AS cgc_fornecedor,
         i.cifra, i.descricao AS descricao_indice,
         norva_fin.pkg_titulo_pagar__valor_aberto(t.sequencial_titulo_pagar, LOCALTIMESTAMP(0)) AS valor_aberto,
         norva_fin.pkg_titulo_pagar__valor_atualizado(t.sequencial_titulo_pagar, LOCALTIMESTAMP(0)) AS valor_atualizado
    FROM norva_fin.titulo_pagar t
    LEFT JOIN norva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
    LEFT JOIN norva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
    LEFT JOIN norva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
    LEFT JOIN norva_fin.indice i ON i.codigo_indice = t.codigo_indice;
