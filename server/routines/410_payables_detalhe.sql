-- Routines the payable title's detail form reads.

-- The purchase orders a note delivered, "number/year" joined by ", ".
CREATE OR REPLACE FUNCTION norva_mat.pkg_ordem_compra_entregue__concatena_ordem_compra(p_nota numeric)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT string_agg(DISTINCT o.numero_ordem_compra::text || '/' || o.ano_ordem_compra::text, ', ')
    FROM norva_mat.ordem_compra_entregue o
   WHERE o.sequencial_nota_entrada = p_nota
$$;

-- An occurrence of a type that updates the title (ATUALIZA_TITULO 1) changes it when stored:
-- a text complement becomes the title's number ("U") or the bank's number ("R"), a date
-- complement (typed as DDMMYYYY) its due date; the value replaced is kept in the occurrence
-- and put back when the occurrence is deleted, which is why they go newest first. Abatement
-- types ("N") make the title's abatement the total of its abatement occurrences.
CREATE OR REPLACE FUNCTION norva_fin.historico_ocorrencia_atualiza_titulo()
RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_linha norva_fin.historico_ocorrencia%ROWTYPE;
  o norva_fin.ocorrencia_pagar%ROWTYPE;
  v_sinal numeric;
BEGIN
  IF TG_OP = 'INSERT' THEN v_linha := NEW; ELSE v_linha := OLD; END IF;
  SELECT * INTO o FROM norva_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = v_linha.id_ocorrencia_pagar;
  IF NOT FOUND OR coalesce(o.atualiza_titulo, 0) <> 1 THEN
    RETURN v_linha;
  END IF;
  IF o.tipo_complemento = 'N' AND o.campo_modificacao = 'A' AND o.tipo_modificacao = 'A' THEN
    v_sinal := CASE WHEN TG_OP = 'INSERT' THEN 1 ELSE -1 END;
    UPDATE norva_fin.titulo_pagar t
       SET abatimento = greatest(coalesce((
             SELECT sum(replace(h.complemento, ',', '.')::numeric)
               FROM norva_fin.historico_ocorrencia h
               JOIN norva_fin.ocorrencia_pagar x ON x.id_ocorrencia_pagar = h.id_ocorrencia_pagar
              WHERE h.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                AND x.tipo_complemento = 'N' AND x.campo_modificacao = 'A' AND x.tipo_modificacao = 'A'
                AND x.atualiza_titulo = 1
                AND h.id_historico_ocorrencia <> v_linha.id_historico_ocorrencia), 0)
           + CASE WHEN v_sinal > 0 THEN replace(v_linha.complemento, ',', '.')::numeric ELSE 0 END, 0)
     WHERE t.sequencial_titulo_pagar = v_linha.sequencial_titulo_pagar;
    RETURN v_linha;
  END IF;
  IF TG_OP = 'INSERT' THEN
    IF o.tipo_complemento = 'C' AND o.campo_modificacao = 'U' THEN
      SELECT numero_titulo INTO NEW.valor_anterior FROM norva_fin.titulo_pagar
       WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
      UPDATE norva_fin.titulo_pagar SET numero_titulo = NEW.complemento
       WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
    ELSIF o.tipo_complemento = 'C' AND o.campo_modificacao = 'R' THEN
      SELECT numero_titulo_banco INTO NEW.valor_anterior FROM norva_fin.titulo_pagar
       WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
      UPDATE norva_fin.titulo_pagar SET numero_titulo_banco = NEW.complemento
       WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
    ELSIF o.tipo_complemento = 'D' THEN
      SELECT to_char(data_vencimento, 'DDMMYYYY') INTO NEW.valor_anterior FROM norva_fin.titulo_pagar
       WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
      UPDATE norva_fin.titulo_pagar
         SET data_vencimento = to_date(regexp_replace(NEW.complemento, '[^0-9]', '', 'g'), 'DDMMYYYY')
       WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
    END IF;
    RETURN NEW;
  END IF;
  IF OLD.valor_anterior IS NOT NULL THEN
    IF o.tipo_complemento = 'C' AND o.campo_modificacao = 'U' THEN
      UPDATE norva_fin.titulo_pagar SET numero_titulo = OLD.valor_anterior
       WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
    ELSIF o.tipo_complemento = 'C' AND o.campo_modificacao = 'R' THEN
      UPDATE norva_fin.titulo_pagar SET numero_titulo_banco = OLD.valor_anterior
       WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
    ELSIF o.tipo_complemento = 'D' THEN
      UPDATE norva_fin.titulo_pagar SET data_vencimento = to_date(OLD.valor_anterior, 'DDMMYYYY')
       WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
    END IF;
  END IF;
  RETURN OLD;
END
$$;
CREATE OR REPLACE TRIGGER historico_ocorrencia_atualiza_titulo
  BEFORE INSERT OR DELETE ON norva_fin.historico_ocorrencia
  FOR EACH ROW EXECUTE FUNCTION norva_fin.historico_ocorrencia_atualiza_titulo();

-- The entities a title's and a note's searches may offer (the title's supplier search, the older
-- detail's requester search keep to suppliers and employees that have an entity here).
CREATE OR REPLACE VIEW norva_ven.v_entidade AS
  SELECT e.id_entidade, e.nome, e.cpf_cnpj
    FROM norva_ven.entidade e;
