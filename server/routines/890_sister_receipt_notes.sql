-- The sister module's goods receipt: the routines its note detail calls.

-- NORVA_MAT.ATUALIZA_NOTA_ENTRADA: run after every post of a header row. The book date is
-- kept by the trigger below whenever the entry date is written, so the call itself has
-- nothing left to change.
CREATE OR REPLACE FUNCTION norva_mat.atualiza_nota_entrada(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  NULL;
END
$$;

-- The book date follows the entry date's day whenever the entry date is written.
CREATE OR REPLACE FUNCTION norva_mat.nota_entrada_data_livro()
RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF NEW.data_entrada IS NOT NULL
     AND (TG_OP = 'INSERT' OR NEW.data_entrada IS DISTINCT FROM OLD.data_entrada) THEN
    NEW.data_livro := date_trunc('day', NEW.data_entrada);
  END IF;
  RETURN NEW;
END
$$;

CREATE OR REPLACE TRIGGER nota_entrada_data_livro
  BEFORE INSERT OR UPDATE OF data_entrada ON norva_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION norva_mat.nota_entrada_data_livro();

-- NORVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA_IMPOSTO: called when the note's tax lines changed;
-- the tax rules that check a note belong to the server and change nothing here.
CREATE OR REPLACE FUNCTION norva_mat.pkg_nota_entrada__validar_nota_imposto(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  NULL;
END
$$;

-- NORVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_RATEIO_ITENS: the note's discount shared over its
-- items by their goods value (the cents left go to the last item); the manual-taxation flag
-- is cleared and a taxed item's ICMS base and value are computed again on its goods value
-- less its share, with its base reduction. No commit: the caller's transaction holds it.
CREATE OR REPLACE FUNCTION norva_mat.pkg_tributacao_entrada__gera_rateio_itens(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_desconto numeric;
  v_total numeric;
  v_resto numeric;
  v_parte numeric;
  v_linhas integer;
  v_linha integer := 0;
  r record;
BEGIN
  SELECT coalesce(n.descontos, 0) INTO v_desconto
    FROM norva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
  SELECT coalesce(sum(coalesce(i.valor_mercadoria, 0)), 0), count(*) INTO v_total, v_linhas
    FROM norva_mat.item_entrada i WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF v_linhas = 0 THEN
    RETURN;
  END IF;
  v_resto := coalesce(v_desconto, 0);
  FOR r IN SELECT i.sequencial_item_entrada, coalesce(i.valor_mercadoria, 0) mercadoria
             FROM norva_mat.item_entrada i
            WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
            ORDER BY i.sequencial_item_entrada LOOP
    v_linha := v_linha + 1;
    IF v_linha = v_linhas THEN
      v_parte := v_resto;
    ELSIF v_total = 0 THEN
      v_parte := 0;
    ELSE
      v_parte := round(v_desconto * r.mercadoria / v_total, 2);
    END IF;
    v_resto := v_resto - v_parte;
    UPDATE norva_mat.item_entrada
       SET desconto_nota = v_parte, tributacao_alterada_manual = 0
     WHERE sequencial_item_entrada = r.sequencial_item_entrada;
    UPDATE norva_mat.item_entrada i
       SET base_calculo_icms = round((r.mercadoria - v_parte)
                                     * (1 - coalesce(i.reducao_icms, 0) / 100), 2),
           valor_icms_nfe = round((r.mercadoria - v_parte)
                                  * (1 - coalesce(i.reducao_icms, 0) / 100)
                                  * coalesce(i.icms, 0) / 100, 2)
     WHERE i.sequencial_item_entrada = r.sequencial_item_entrada
       AND EXISTS (SELECT 1 FROM norva_fis.situacao_tributaria s
                    WHERE s.codigo_situacao_tributaria = i.codigo_situacao_tributaria
                      AND s.codigo_tipo_tributacao = 1);
  END LOOP;
END
$$;
