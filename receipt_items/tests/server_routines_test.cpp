// The server routines the item screens call: unit conversion, purchase unit, average cost,
// referenced notes, leaf accounts, credit instalments, retention, lots, assets and cost
// distribution; and the demo's tax rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/test_database.h"

using recv::testing::TestDatabase;

namespace {

// Calls the SQL routines directly, with no form involved. gtest builds a new fixture object for
// each test, so each test has its own TestDatabase and runs SetUp again.
class ServidorItensTest : public testing::Test {
protected:
  void SetUp() override {
    // Material 1 is kept in KG and has one conversion, 25 KG to the SC. Its three products cover
    // the three cases: a converted unit (11), the stock unit itself (12) and a unit without
    // conversion (13). Material 2 has no product, which the lot test relies on.
    db.exec(R"(
      INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (1, 'SAL MINERAL', 'KG'),
                                                                                            (2, 'DETERGENTE', 'UN');
      INSERT INTO norva_mat.conversao_unidade VALUES (1, 'SC', 25);
      INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida)
      VALUES (11, 'SAL-SC', 1, 'SC'), (12, 'SAL-KG', 1, 'KG'), (13, 'SAL-T', 1, 'T');
      INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, total_produtos, descontos)
      VALUES (100, 1, 1000, 0), (200, 1, 0, 0);
    )");
  }
  // Results are compared as text: a boolean reads "t" or "f", and the casts to numeric(10,2) in
  // the queries fix the number of decimals.
  std::string S(const std::string& sql) { return db.scalar(sql); }

  TestDatabase db;
};

TEST_F(ServidorItensTest, UnitConversionAndPurchaseUnit) {
  EXPECT_EQ(S("SELECT norva_mat.f_fator_conversao_compra(1, 'KG')"), "1");
  EXPECT_EQ(S("SELECT norva_mat.f_fator_conversao_compra(1, 'SC')::numeric(10,2)"), "25.00");
  // A unit without conversion gives NULL, not 1 or 0, so a caller can tell it from a real factor.
  // The quantity of product 13 below is NULL for the same reason.
  EXPECT_EQ(S("SELECT norva_mat.f_fator_conversao_compra(1, 'T') IS NULL"), "t");
  // 4 SC x 25 = 100 KG.
  EXPECT_EQ(S("SELECT norva_ven.pkg_conta_corrente_produto__quantidade_convertida(11, 4)::numeric(10,2)"), "100.00");
  EXPECT_EQ(S("SELECT norva_ven.pkg_conta_corrente_produto__quantidade_convertida(12, 4)"), "4");
  EXPECT_EQ(S("SELECT norva_ven.pkg_conta_corrente_produto__quantidade_convertida(13, 4) IS NULL"), "t");

  EXPECT_EQ(S("SELECT norva_mat.f_unidade_compra(100, 1)"), "KG");  // no order: the stock unit
  db.exec(R"(
    INSERT INTO norva_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra, ano_ordem_compra)
    VALUES (100, 55, 2026);
    INSERT INTO norva_mat.item_compra (id_item_compra, numero_ordem_compra, ano_ordem_compra, codigo_material,
                                       codigo_unidade_medida, aprovado)
    VALUES (1, 55, 2026, 1, 'T', 0), (2, 55, 2026, 1, 'SC', 1), (3, 55, 2025, 1, 'T', 1);
  )");
  EXPECT_EQ(S("SELECT norva_mat.f_unidade_compra(100, 1)"), "SC");
  // Note 200 has no order and falls back to the stock unit; material 9 does not exist and gives
  // NULL.
  EXPECT_EQ(S("SELECT norva_mat.f_unidade_compra(200, 1)"), "KG");
  EXPECT_EQ(S("SELECT norva_mat.f_unidade_compra(100, 9) IS NULL"), "t");
}

TEST_F(ServidorItensTest, AverageCostOfTheCompanysActiveStock) {
  // Without any stock row the cost is 0, not NULL.
  EXPECT_EQ(S("SELECT norva_mat.custo_medio(1, now()::timestamp, 1)"), "0");
  // The average is weighted by quantity: (10 x 5 + 30 x 7) / 40 = 6.50, where a plain mean would
  // give 6.00. The two rows at 99 are an inactive one and one of company 2, and either would pull
  // the result far up.
  db.exec(R"(
    INSERT INTO norva_mat.estoque (codigo_material, codigo_almoxarifado, codigo_empresa, ativo, quantidade, custo_medio)
    VALUES (1, 1, 1, 1, 10, 5), (1, 2, 1, 1, 30, 7), (1, 3, 1, 0, 100, 99), (1, 4, 2, 1, 100, 99);
  )");
  EXPECT_EQ(S("SELECT norva_mat.custo_medio(1, now()::timestamp, 1)::numeric(10,2)"), "6.50");
  EXPECT_EQ(S("SELECT norva_mat.custo_medio(1, now()::timestamp, 2)::numeric(10,2)"), "99.00");
}

TEST_F(ServidorItensTest, ReferencedNotesAndLeafAccounts) {
  // Note 1 has both types, note 2 has just 'S', and note 3 has no document.
  db.exec(R"(
    INSERT INTO norva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo)
    VALUES (1, 1, 'E'), (2, 1, 'S'), (3, 2, 'S');
    INSERT INTO norva_fis.conta_contabil (codigo_conta_contabil, conta, codigo_conta_contabil_pai)
    VALUES (1, '3', NULL), (2, '3.1', 1), (3, '3.1.01', 2);
  )");
  // 'E' takes precedence when both types are present: the result is 1 for it, 2 for 'S' alone and
  // 0 for none.
  EXPECT_EQ(S("SELECT norva_mat.pkg_nota_entrada__verificanotareferenciada(1)"), "1");
  EXPECT_EQ(S("SELECT norva_mat.pkg_nota_entrada__verificanotareferenciada(2)"), "2");
  EXPECT_EQ(S("SELECT norva_mat.pkg_nota_entrada__verificanotareferenciada(3)"), "0");
  // One digit per account in the order 1, 2, 3, 9. The first two have a child, 3 is a leaf, and
  // the unknown 9 also answers 0.
  EXPECT_EQ(S("SELECT string_agg(norva_fis.pkg_conta_contabil__possui_filhos(c)::text, '' ORDER BY c)"
              " FROM unnest(ARRAY[1, 2, 3, 9]) c"),
            "1100");
}

TEST_F(ServidorItensTest, CreditInstalmentsReachTheCredit) {
  // The arguments are the item, the number of instalments, the whole credit and the value of one
  // instalment.
  const auto gera = [&](const std::string& args) {
    db.exec("SELECT norva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(" + args + ")");
  };
  // Gives the count, the sum and the first and last number in one string, so one comparison shows
  // both the total and the numbering.
  const std::string resumo =
      "SELECT count(*) || ' ' || sum(valor)::numeric(12,4) || ' ' || min(numero_parcela) || '-' || max(numero_parcela)"
      " FROM norva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 7";
  // 48 x 10 is exactly 480, so no difference is left and all the rows hold one value.
  gera("7, 48, 480, 10");
  EXPECT_EQ(S(resumo), "48 480.0000 1-48");
  EXPECT_EQ(S("SELECT count(DISTINCT valor) FROM norva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 7"),
            "1");
  // 47 x 2.0833 = 97.9151, so instalment 48 must be 100 - 97.9151 = 2.0849 for the sum to reach
  // the credit. A count of 48 rather than 96 shows that the first set was replaced.
  gera("7, 48, 100, 2.0833");  // replaces the rows; the last takes the difference
  EXPECT_EQ(S(resumo), "48 100.0000 1-48");
  EXPECT_EQ(S("SELECT valor::numeric(12,4) FROM norva_mat.item_entrada_bem_ciap"
              " WHERE sequencial_item_entrada = 7 AND numero_parcela = 48"),
            "2.0849");
  // Zero instalments still removes the earlier rows and writes no new ones.
  gera("7, 0, 100, 0");
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.item_entrada_bem_ciap"), "0");
}

TEST_F(ServidorItensTest, SocialSecurityRetention) {
  // The principal is 1000 x 11 % = 110. The additional sums its base and rate pairs: 500 x 4 % +
  // 400 x 3 % = 20 + 12 = 32.
  EXPECT_EQ(S("SELECT p_valor_principal || ' ' || p_valor_adicional FROM "
              "norva_mat.pkg_item_entrada__calcular_impostos_previdencia(1000, 11, 0, 500, 4, 0, 0, 400, 3, 0)"),
            "110.00 32.00");
  // NULL bases and rates count as 0 instead of turning the result into NULL. The middle pair gives
  // 100.05 x 10 % = 10.005, rounded up to 10.01. The 5 in third place does not push the principal
  // below 0, and the last 5 is not taken off the additional.
  EXPECT_EQ(S("SELECT p_valor_principal || ' ' || p_valor_adicional FROM "
              "norva_mat.pkg_item_entrada__calcular_impostos_previdencia(NULL, 11, 5, NULL, NULL, 100.05, 10,"
              " NULL, NULL, 5)"),
            "0.00 10.01");
}

TEST_F(ServidorItensTest, FirstLotOfAnItemWithoutLots) {
  // The routine is called twice for item 7 to show that an item which already has a lot gets no
  // second one.
  db.exec(R"(
    INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade_und)
    VALUES (7, 100, 1, 250), (8, 100, 2, 3);
    SELECT norva_mat.pkg_lote_validade__gera_lote_validade(7, 1);
    SELECT norva_mat.pkg_lote_validade__gera_lote_validade(7, 1);
    SELECT norva_mat.pkg_lote_validade__gera_lote_validade(8, 2);
  )");
  // The lot goes to product 12, the one in the material's own KG, not to 11 or 13, so the quantity
  // of 250 is taken over without conversion.
  EXPECT_EQ(S("SELECT count(*) || ' ' || max(sequencial_produto) || ' ' || max(quantidade)::numeric(10,2)"
              " FROM norva_mat.lote_validade WHERE sequencial_item_entrada = 7"),
            "1 12 250.00");
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.lote_validade WHERE sequencial_item_entrada = 8"), "0");  // no product
}

TEST_F(ServidorItensTest, AssetsOfAStoredItem) {
  // The order matters: the first call makes the three rows of item_entrada_bem, and incluir_bem
  // then creates the assets and ties them to those rows. Item 7 itself is not in item_entrada at
  // this point. Code 500 is taken by asset 900, so the assets are numbered from 501.
  db.exec(R"(
    INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa) VALUES (900, 500, 1);
    -- a taken initial code: the item form asks for new codes itself, before the item is stored
    SELECT norva_mat.pkg_item_entrada__gera_item_entrada_bem(7, 3);
    SELECT norva_mat.pkg_item_entrada__excluir_bem(7);
    SELECT norva_mat.pkg_item_entrada__incluir_bem(100, 3, 7, 'BALANÇA', 'PLATAFORMA', 1, 2, 3, 1500, 1500, 10, 10,
      0, '', ' 4 ', 'JOÃO', 0, NULL, '501', 1500, 0, 0, 0, 0, '', 48, 1500);
  )");
  // The codes run on from the initial one, one per asset, and the location given as ' 4 ' is
  // stored as 4.
  EXPECT_EQ(S("SELECT string_agg(codigo_bem || ':' || codigo_empresa || ':' || descricao || ':' || id_local, ','"
              " ORDER BY codigo_bem) FROM norva_fis.bem WHERE sequencial_item_entrada = 7"),
            "501:1:BALANÇA:4,502:1:BALANÇA:4,503:1:BALANÇA:4");
  // count(id_bem) skips NULLs, so "3 3" means that each of the three rows is tied to an asset.
  EXPECT_EQ(
      S("SELECT count(*) || ' ' || count(id_bem) FROM norva_mat.item_entrada_bem WHERE sequencial_item_entrada = 7"),
      "3 3");
  // Removing the assets keeps the item's three rows and empties their id_bem, hence "3 0" below;
  // they can be filled again.
  db.exec("SELECT norva_mat.pkg_item_entrada__excluir_bem(7)");
  EXPECT_EQ(S("SELECT count(*) FROM norva_fis.bem WHERE sequencial_item_entrada = 7"), "0");
  EXPECT_EQ(
      S("SELECT count(*) || ' ' || count(id_bem) FROM norva_mat.item_entrada_bem WHERE sequencial_item_entrada = 7"),
      "3 0");
}

TEST_F(ServidorItensTest, AFreeInitialCodeGetsItsAssetsWhenTheItemIsStored) {
  // No routine is called after the last INSERT, so storing the item is what creates the assets.
  // Item 7 had two rows generated beforehand and gets codes 40 and 41. Item 8 names an initial
  // code as well but has no generated rows, so no asset 60 may appear.
  db.exec(R"(
    ALTER TABLE norva_mat.item_entrada ADD COLUMN IF NOT EXISTS codigo_bem_inicial numeric(10),
                                       ADD COLUMN IF NOT EXISTS descricao_bem varchar(200);
    SELECT norva_mat.pkg_item_entrada__gera_item_entrada_bem(7, 2);
    SELECT norva_mat.pkg_item_entrada__excluir_bem(7);
    INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                        quantidade_und, codigo_bem_inicial, descricao_bem)
    VALUES (7, 100, 1, 2, 40, 'COMPRESSOR'), (8, 100, 1, 2, 60, 'SEM LINHAS GERADAS');
  )");
  EXPECT_EQ(S("SELECT string_agg(codigo_bem || ':' || descricao, ',' ORDER BY codigo_bem) FROM norva_fis.bem"),
            "40:COMPRESSOR,41:COMPRESSOR");
}

TEST_F(ServidorItensTest, CostDistributionFromATableAndRescaled) {
  // The percentages add up to 100, but their rounded shares need not add up to the amount. The
  // third line has no cost object and must still get its share.
  db.exec(R"(
    UPDATE norva_mat.nota_entrada SET descontos = 50 WHERE sequencial_nota_entrada = 100;
    INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                        codigo_almoxarifado, valor_total, desconto_nota, valor_frete,
                                        despesas_acessorias, valor_icms_st, valor_icms_st_retido)
    VALUES (7, 100, 1, 3, 1000, 50, 10, 0.01, 0, 40);
    INSERT INTO norva_ger.tabela_rateio VALUES (1, 'ABATE E DESOSSA');
    INSERT INTO norva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,
                                              codigo_objeto_custo, percentual)
    VALUES (1, 1, 311, 10, 33.33), (2, 1, 312, 20, 33.33), (3, 1, 313, NULL, 33.34);
    SELECT norva_ger.pkg_tabela_rateio_item__incluir_distribuicao_entrada(1, 3, 1, 100);
  )");
  // 1000 - 50 + 10 + 0.01 + 40 = 1000.01
  const std::string linhas =
      "SELECT string_agg(codigo_empenho || '=' || valor, ' ' ORDER BY id_objeto_custo_item_entrada)"
      " FROM norva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 100";
  // 33.33 % of 1000.01 is 333.30 for each of the first two. The last gets the rest, 1000.01 -
  // 666.60 = 333.41, where its own 33.34 % would give 333.40.
  EXPECT_EQ(S(linhas), "311=333.30 312=333.30 313=333.41");
  db.exec("SELECT norva_ger.pkg_tabela_rateio_item__incluir_distribuicao_entrada(1, 3, 1, 100)");
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.objeto_custo_item_entrada"), "3");  // nothing left to distribute

  // The new amount is 2000 - 50 + 10 + 0.01 = 1960.01. The ST of 5 makes the withheld 40 drop out
  // but is not added itself.
  db.exec(R"(
    UPDATE norva_mat.item_entrada SET valor_total = 2000, valor_icms_st = 5;  -- ST charged: withheld ST leaves
    SELECT norva_mat.pkg_item_entrada__atualizar_distribuicao_financ(7);
  )");
  // The stored values are scaled, not worked out again from the percentages: 333.30 x 1960.01 /
  // 1000.01 = 653.26, while 33.33 % of 1960.01 would be 653.27. The last line again takes the
  // rest, 1960.01 - 1306.52 = 653.49.
  EXPECT_EQ(S(linhas), "311=653.26 312=653.26 313=653.49");
  EXPECT_EQ(S("SELECT sum(valor) FROM norva_mat.objeto_custo_item_entrada"), "1960.01");
}

// A plain TEST without the fixture, so the rows of SetUp do not mix with the demo's data.
TEST(ServidorItensDemo, TheDemoRulesTakePart) {
  TestDatabase db;
  // RECV_SOURCE_DIR must be a string literal, as it is joined to its neighbours at compile time.
  // The single quotes keep the path and the connection string, which may hold spaces, as one shell
  // argument each. Just the normal output is discarded, so error messages still show.
  const std::string command = "bash '" RECV_SOURCE_DIR "/server/server' demo '" + db.conninfo() + "' >/dev/null";
  // ASSERT stops the test here, since without the demo data the checks below would mean nothing.
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(db.scalar("SELECT inicio_imposto_entrada_auto FROM norva.config_norva"), "2024-01-01");
  EXPECT_EQ(db.scalar("SELECT count(*) FROM norva_fis.situacao_tributaria WHERE codigo_situacao_tributaria IN"
                      " ('000', '020', '040', '051', '060', '090')"),
            "6");
  EXPECT_EQ(db.scalar("SELECT forma_calculo_difal FROM norva_mat.fornecedor WHERE id_entidade = 1004"), "D");
  // Every rule names a category, classification and CFOP the demo has.
  EXPECT_EQ(db.scalar("SELECT count(*) FROM norva_fis.parametro_imp_ent_icms r"
                      " LEFT JOIN norva_mat.categoria_nota_entrada c USING (sequencial_categoria_entrada)"
                      " LEFT JOIN norva_mat.natureza_operacao n USING (codigo_natureza_operacao)"
                      " LEFT JOIN norva_fis.classificacao_fiscal f USING (id_classificacao_fiscal)"
                      " WHERE c.descricao IS NULL OR n.descricao IS NULL"
                      "    OR (r.id_classificacao_fiscal IS NOT NULL AND f.codigo_ncm IS NULL)"),
            "0");
  // The check draws from the sequences themselves and so moves them on. The sequence name is
  // streamed into the message because the four share one expectation.
  for (const char* sequencia : {"norva_fis.sq_parametro_imp_ent_icms", "norva_fis.sq_parametro_imp_ent_ipi",
                                "norva_fis.sq_parametro_imp_ent_piscofins", "norva_mat.sq_categoria_nota_entrada"})
    EXPECT_EQ(
        db.scalar(std::string("SELECT nextval('") + sequencia + "') > 4000 OR nextval('" + sequencia + "') > 1500"),
        "t")
        << sequencia;
}

}  // namespace
