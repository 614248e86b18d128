-- Functions the item screens read: unit conversion, purchase unit, average cost, the
-- referenced-note indicator and leaf accounts.

-- Stock units in one unit of the material: 1 for the stock unit itself, else the registered
-- conversion; NULL when there is none.
CREATE OR REPLACE FUNCTION norva_mat.f_fator_conversao_compra(p_codigo_material numeric, p_unidade text)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE WHEN m.codigo_unidade_medida = p_unidade THEN 1
              ELSE (SELECT c.fator_conversao FROM norva_mat.conversao_unidade c
                     WHERE c.codigo_material = p_codigo_material AND c.codigo_unidade_medida = p_unidade) END
    FROM norva_mat.material m WHERE m.codigo_material = p_codigo_material
$$;

-- A product's quantity in its material's stock unit.
CREATE OR REPLACE FUNCTION norva_ven.pkg_conta_corrente_produto__quantidade_convertida(
  p_sequencial_produto numeric, p_quantidade numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT p_quantidade * norva_mat.f_fator_conversao_compra(p.codigo_material, p.codigo_unidade_medida)
    FROM norva_ven.produto p WHERE p.sequencial_produto = p_sequencial_produto
$$;

-- The unit the material was bought in on the note's orders (an approved order item), else
-- its stock unit.
CREATE OR REPLACE FUNCTION norva_mat.f_unidade_compra(p_sequencial_nota_entrada numeric, p_codigo_material numeric)
RETURNS text
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(
    (SELECT i.codigo_unidade_medida
       FROM norva_mat.ordem_compra_entregue o
       JOIN norva_mat.item_compra i ON i.numero_ordem_compra = o.numero_ordem_compra
                                   AND i.ano_ordem_compra = o.ano_ordem_compra
      WHERE o.sequencial_nota_entrada = p_sequencial_nota_entrada AND i.codigo_material = p_codigo_material
        AND i.aprovado = 1
      ORDER BY i.id_item_compra LIMIT 1),
    (SELECT m.codigo_unidade_medida FROM norva_mat.material m WHERE m.codigo_material = p_codigo_material))
$$;

-- Average unit cost of a material at a company: its active stock records weighted by
-- quantity; 0 when there is no stock.
CREATE OR REPLACE FUNCTION norva_mat.custo_medio(p_codigo_material numeric, p_data timestamp, p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT coalesce(round(sum(e.quantidade * e.custo_medio) / nullif(sum(e.quantidade), 0), 4), 0)
    FROM norva_mat.estoque e
   WHERE e.codigo_material = p_codigo_material AND e.codigo_empresa = p_codigo_empresa AND e.ativo = 1
     AND coalesce(e.quantidade, 0) > 0
$$;

-- 1 when the note references an entry note, else 2 when it references an exit note, else 0.
CREATE OR REPLACE FUNCTION norva_mat.pkg_nota_entrada__verificanotareferenciada(p_sequencial_nota_entrada numeric)
RETURNS integer
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE
           WHEN EXISTS (SELECT 1 FROM norva_mat.nota_entrada_documentos d
                         WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada AND d.tipo = 'E') THEN 1
           WHEN EXISTS (SELECT 1 FROM norva_mat.nota_entrada_documentos d
                         WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada AND d.tipo = 'S') THEN 2
           ELSE 0 END
$$;

-- 1 when some account names this one as its parent, else 0 (a leaf).
CREATE OR REPLACE FUNCTION norva_fis.pkg_conta_contabil__possui_filhos(p_codigo_conta_contabil numeric)
RETURNS integer
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM norva_fis.conta_contabil c
                            WHERE c.codigo_conta_contabil_pai = p_codigo_conta_contabil) THEN 1 ELSE 0 END
$$;
