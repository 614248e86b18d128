// The items, totals and tax lines of a note in the older detail form: the note total and
// weights, the item sums, spreading the note's discount over the items, the automatic tax
// lines regenerated with the typed ones kept, the defaults of a new item and the deletes.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Tributacao.h"
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"
#include "platform/db/database.h"

#include "platform/base/exceptions.h"
#include "platform/ui/application.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

// Base of the tests below. It adds materials, CFOPs and tax situations to what DetalheTest sets
// up, and Item() puts rows on note 101. The tests change the note through the form inside NaNota
// and then read the tables with S(), so that they check stored values as well as the open
// datasets.
class ItensTest : public DetalheTest {
protected:
  ItensTest() {
    // Both CFOPs are tied to credit base 1 and credit type 101, because the new-item test expects
    // those to be filled from the copied CFOP. The ON CONFLICT clauses let the seed run when a
    // base, type or tax situation already exists; the other inserts have no such clause and fail
    // on a duplicate key.
    server.exec(
        "INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES"
        " (901, 'CARNE BOVINA', 'KG'), (902, 'CAIXA DE CORTES', 'CX'), (903, 'EMBALAGEM', 'UN');"
        "INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo) VALUES (1, 'CENTRAL', "
        "1, 1);"
        "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao, tipo_natureza) VALUES"
        " (1102, 'COMPRA PARA COMERCIALIZAÇÃO', 'E', 'DE'), (2102, 'COMPRA DE OUTRO ESTADO', 'E', 'DE');"
        "INSERT INTO norva_fis.base_credito_pis_cofins (codigo_base_credito, descricao) VALUES (1, 'AQUISIÇÃO')"
        " ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_fis.tipo_credito_pis_cofins (codigo_tipo_credito, descricao) VALUES (101, 'MERCADO INTERNO')"
        " ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (1, 1102), (1, "
        "2102);"
        "INSERT INTO norva_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES (101, 1102), "
        "(101, 2102);"
        "INSERT INTO norva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao)"
        " VALUES ('000', 'TRIBUTADA', 1), ('040', 'ISENTA', 2), ('090', 'OUTRAS', 3)"
        " ON CONFLICT (codigo_situacao_tributaria) DO NOTHING");
  }
  // An item of note 101 with its goods value, CST and CFOP.
  void Item(int chave, int material, double valor, const std::string& cst = "000", int cfop = 1102,
            const std::string& extra = "") {
    // One value feeds the total, the goods value and the ICMS base, and the tax is 12% of it:
    // Item(2, 901, 300) stores a base of 300 and a tax of 36. Quantity and quantidade_und are 1
    // and the unit is KG whatever the material, so a test that needs boxes must override the unit
    // through extra.
    server.exec(
        "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
        " codigo_almoxarifado, quantidade, quantidade_und, valor_total, valor_mercadoria, icms,"
        " base_calculo_icms, valor_icms_nfe, codigo_situacao_tributaria, codigo_natureza_operacao,"
        " unidade_entrada) VALUES (" +
        std::to_string(chave) + ", 101, " + std::to_string(material) + ", 1, 1, 1, " + std::to_string(valor) + ", " +
        std::to_string(valor) + ", 12, " + std::to_string(valor) + ", " + std::to_string(valor * 0.12) + ", '" + cst +
        "', " + std::to_string(cfop) + ", 'KG')");
    // The extra text is pasted as a SET list and runs after the insert, so it can both fill
    // columns the insert leaves out and replace those it has just written, such as the unit or the
    // quantity.
    if (!extra.empty())
      server.exec("UPDATE norva_mat.item_entrada SET " + extra +
                  " WHERE sequencial_item_entrada = " + std::to_string(chave));
  }
  double D(const std::string& sql) { return std::stod(S(sql)); }
};

// Discounts are subtracted, the other amounts are added and a null counts as zero. First case:
// 1000 - 50 + 20 + 10 + 30 + 5 + 0 = 1015. The third has no products at all and still gives 0 - 10
// + 200 = 190.
TEST_F(ItensTest, TheNoteTotalAddsItsAmountsAndIsLeftAloneForImportsUnderCat108) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    struct Caso {
      std::optional<double> produtos, descontos, frete, despesas, ipi, st, servicos;
      double total;
    };
    const Caso casos[] = {
        {1000, 50, 20, 10, 30, 5, 0, 1015},
        {1000, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1000},
        {std::nullopt, 10, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 200, 190},
    };
    for (const Caso& c : casos) {
      const std::pair<const char*, std::optional<double>> campos[] = {
          {"TOTAL_PRODUTOS", c.produtos},      {"DESCONTOS", c.descontos}, {"FRETE", c.frete},
          {"DESPESAS_ACESSORIAS", c.despesas}, {"VALOR_IPI", c.ipi},       {"SUBSTITUICAO_ICMS", c.st},
          {"VALOR_SERVICO", c.servicos}};
      // The cases share one open note, so a missing amount has to be cleared explicitly. Without
      // the Clear the second case would still hold the discount and freight of the first and would
      // not show how nulls are treated.
      for (const auto& [campo, valor] : campos)
        if (valor)
          nota.FieldByName(campo).SetAsFloat(*valor);
        else
          nota.FieldByName(campo).Clear();
      detalhe->Valor_Total();
      EXPECT_DOUBLE_EQ(nota.FieldByName("VALOR_TOTAL").AsFloat(), c.total);
    }
    // With the flag on, leaving the field must not recalculate. The new freight of 99 would
    // otherwise turn the 190 left by the last case into 289.
    detalhe->v_nf_importacao_cat108 = true;
    nota.FieldByName("FRETE").SetAsFloat(99);
    detalhe->DBEdit29Exit(nullptr);
    EXPECT_DOUBLE_EQ(nota.FieldByName("VALOR_TOTAL").AsFloat(), 190);
    detalhe->v_nf_importacao_cat108 = false;
  });
}

// Net weight is 3 boxes x 2.5 = 7.5. Packaging adds 4 x 0.1 individual, 0.3 collective and 0.2 for
// the linked packaging, 0.9 together, which gives 8.4 gross. Counted per box it would be 2.7 and
// the gross 10.2.
TEST_F(ItensTest, TheWeightsCountPackagingOncePerItemAndKilosAsTheyAre) {
  server.exec(
      "INSERT INTO norva_ven.embalagem (id_embalagem, descricao, peso) VALUES (1, 'CAIXA', 0.2);"
      "INSERT INTO norva_ven.produto (sequencial_produto, codigo_material, descricao, peso_liquido,"
      " apuracao_quantidade_expedida, quantidade_embalagem, embalagem_individual, embalagem_coletiva, id_embalagem)"
      " VALUES (1, 902, 'CAIXA DE CORTES', 2.5, 0, 4, 0.1, 0.3, 1)");
  // Quantity 30 and box count 3 differ on purpose: the net weight then tells which of the two was
  // used, 7.5 for the boxes and 30 for the plain quantity.
  Item(1, 902, 100, "000", 1102, "unidade_entrada = 'CX', quantidade = 30, quantidade_caixa = 3");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    detalhe->PesoNota();
    EXPECT_DOUBLE_EQ(nota.FieldByName("PESO_LIQUIDO").AsFloat(), 7.5);
    EXPECT_NEAR(nota.FieldByName("PESO_BRUTO").AsFloat(), 8.4, 1e-9);
    // Shipped quantity: the quantity itself; in kilos as well.
    server.exec("UPDATE norva_ven.produto SET apuracao_quantidade_expedida = 1");
    // With apuracao_quantidade_expedida at 1 the quantity of 30 is taken as the weight itself, and
    // neither the 3 boxes nor the 2.5 per unit enter the result.
    detalhe->PesoNota();
    EXPECT_DOUBLE_EQ(nota.FieldByName("PESO_LIQUIDO").AsFloat(), 30);
    server.exec(
        "UPDATE norva_ven.produto SET apuracao_quantidade_expedida = 0;"
        "UPDATE norva_mat.item_entrada SET unidade_entrada = 'KG'");
    // The product is back on the box rule, yet the unit KG alone is enough to take the 30 as it
    // stands. The item's unit therefore matters as well as the product's setting.
    detalhe->PesoNota();
    EXPECT_DOUBLE_EQ(nota.FieldByName("PESO_LIQUIDO").AsFloat(), 30);
    // Items of materials without a sales product do not count.
    server.exec("DELETE FROM norva_ven.produto");
    // The 1 is a marker. When no item has a sales product, PesoNota leaves the field as it was
    // instead of writing zero, so a weight already on the note survives.
    nota.FieldByName("PESO_LIQUIDO").SetAsFloat(1);
    detalhe->PesoNota();
    EXPECT_DOUBLE_EQ(nota.FieldByName("PESO_LIQUIDO").AsFloat(), 1);
  });
}

// Each sum skips nulls: tax substitution 5 + 2.5 = 7.5, freight 7 + NULL = 7, import duty 1 + 3 =
// 4. One null freight among the items must not turn the whole sum into null.
TEST_F(ItensTest, TheItemSumsGoIntoTheNoteAndAreSaved) {
  Item(1, 901, 100, "000", 1102, "valor_icms_st = 5, valor_frete = 7, valor_imposto_importacao = 1");
  Item(2, 901, 200, "000", 1102, "valor_icms_st = 2.5, valor_frete = NULL, valor_imposto_importacao = 3");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    detalhe->AtualizaValorNota();
    // The sums are written through the dataset, which stays in edit state afterwards. Callers must
    // expect a note that is still being edited when AtualizaValorNota returns.
    EXPECT_EQ(nota.State(), dsEdit);
    EXPECT_DOUBLE_EQ(nota.FieldByName("SUBSTITUICAO_ICMS").AsFloat(), 7.5);
  });
  // This reads the table after NaNota has returned, so it covers the saved row and not just the
  // field buffer checked above. The two decimals come from the stored numeric columns.
  EXPECT_EQ(S("SELECT substituicao_icms || '/' || frete || '/' || valor_imposto_importacao"
              " FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"),
            "7.50/7.00/4.00");
}

// The seeded lines differ in origin: 9001 is 'A', 9002 is 'M', 9003 has an explicit NULL and the
// insert of 9004 does not name the column. Only 9002 and 9004 are expected to remain, so an
// explicit NULL and an omitted origin do not end the same way here.
TEST_F(ItensTest, ProcessarReplacesTheAutomaticLinesAndKeepsTheTypedOnes) {
  Item(1, 901, 100);
  Item(2, 901, 300, "000", 2102);
  server.exec(
      "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
      " codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, origem) VALUES"
      " (9001, 101, '1102', 1, 1, 999, 'A'), (9002, 101, '1102', 1, 2, 50, 'M'), (9003, 101, '1102', 2, 3, 10, NULL);"
      "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
      " codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo)"
      " VALUES (9004, 101, '1102', 11, 2, 20)");
  Abre();
  NaNota(101, [&](TQuery&) {
    detalhe->Edit1->SetText("1102");
    detalhe->b_gera_tributacaoClick(detalhe->b_gera_tributacao);
    EXPECT_TRUE(detalhe->b_gera_tributacao->Enabled());
    ASSERT_TRUE(detalhe->Q_Grid_Tributacao.Active());
    EXPECT_TRUE(detalhe->Q_Grid_Tributacao.Locate("SEQUENCIAL_TRIBUTACAO_ENTRADA", Variant(9002.0)));
  });
  // The bound of 9000 separates the seeded lines from the generated ones. It holds as long as
  // generated keys stay at or below 9000, so seeds in this test need high numbers.
  EXPECT_EQ(S("SELECT string_agg(sequencial_tributacao_entrada::text, ',' ORDER BY 1) FROM norva_mat.tributacao_entrada"
              " WHERE sequencial_nota_entrada = 101 AND sequencial_tributacao_entrada > 9000"),
            "9002,9004")
      << "typed lines stay, also those saved without an origin";
  // Edit1 holds 1102, yet the item under 2102 gets its line too: regeneration covers the CFOPs of
  // the items, not just the one in the box. Its base is the item's 300 and the tax 12% of that,
  // 36.
  EXPECT_EQ(S("SELECT base_calculo || '/' || imposto_calculado FROM norva_mat.tributacao_entrada"
              " WHERE sequencial_nota_entrada = 101 AND origem = 'A' AND codigo_tipo_imposto = 1"
              " AND codigo_natureza_operacao = '2102'"),
            "300.00/36.00");
}

// The discount of 100 is shared by goods value, 600 to 400, so the items get 60 and 40. Bases fall
// to 540 and 360. The first is taxed at 12%, 64.80, while the second, with CST 040, keeps its
// reduced base but has no tax. The released-value mark of the first item goes from 1 back to 0.
TEST_F(ItensTest, ANewNoteDiscountIsSpreadOverTheItemsOnlyWhenSomethingChanged) {
  Item(1, 901, 600, "000", 1102, "tributacao_alterada_manual = 0, liberado_valor_icms_nfe = 1");
  Item(2, 901, 400, "040", 1102, "tributacao_alterada_manual = 0");
  server.exec(
      "UPDATE norva_mat.nota_entrada SET total_produtos = 1000, descontos = 0 WHERE sequencial_nota_entrada = 101");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    detalhe->Edit1->SetText("1102");
    // Equal old and new product totals make the discount the one amount that differs from its
    // baseline, so the processing that follows is caused by the discount alone.
    detalhe->old_total_produtos = detalhe->new_total_produtos = 1000;
    nota.FieldByName("DESCONTOS").SetAsFloat(100);
    detalhe->DBEdit8Exit(detalhe->DBEdit8);
    EXPECT_DOUBLE_EQ(nota.FieldByName("VALOR_TOTAL").AsFloat(), 900);
    EXPECT_DOUBLE_EQ(detalhe->old_descontos, 100) << "the baseline follows the processing";
  });
  EXPECT_EQ(S("SELECT string_agg(desconto_nota || '/' || base_calculo_icms || '/' || valor_icms_nfe || '/' ||"
              " liberado_valor_icms_nfe, ' ' ORDER BY sequencial_item_entrada) FROM norva_mat.item_entrada"),
            "60.00/540.00/64.80/0 40.00/360.00/0.00/0");
  // Typing the same discount again reprocesses nothing.
  server.exec("UPDATE norva_mat.item_entrada SET desconto_nota = 1");
  // Every item now carries a marker discount of 1 and the old and new values agree. A second
  // spreading would bring the sum back to 100; the 2.00 expected below shows that the items were
  // left alone.
  NaNota(101, [&](TQuery& nota) {
    detalhe->old_descontos = detalhe->new_descontos = 100;
    detalhe->old_total_produtos = detalhe->new_total_produtos = 1000;
    nota.FieldByName("DESCONTOS").SetAsFloat(100);
    detalhe->DBEdit8Exit(detalhe->DBEdit8);
  });
  EXPECT_EQ(S("SELECT sum(desconto_nota) FROM norva_mat.item_entrada"), "2.00");
}

// The note discount of 5 equals the discount typed on the first item. Neither item gets a share of
// it, not even the second, which has no discount of its own.
TEST_F(ItensTest, ItemsWithTheirOwnDiscountsTakeNoShareOfTheNoteDiscount) {
  Item(1, 901, 500, "000", 1102, "tributacao_alterada_manual = 0, valor_desconto_item = 5");
  Item(2, 901, 500, "000", 1102, "tributacao_alterada_manual = 0");
  server.exec("UPDATE norva_mat.nota_entrada SET total_produtos = 1000 WHERE sequencial_nota_entrada = 101");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    detalhe->Edit1->SetText("1102");
    detalhe->old_total_produtos = detalhe->new_total_produtos = 1000;
    // Expenses of 10 are split by goods value, 500 to 500, so each item must end with 5. Those
    // shares show that the processing did reach the items and that the zero discounts are its
    // result, not the sign of a skipped run.
    detalhe->new_despesas_acessorias = 10;
    nota.FieldByName("DESPESAS_ACESSORIAS").SetAsFloat(10);
    nota.FieldByName("DESCONTOS").SetAsFloat(5);
    detalhe->DBEdit8Exit(detalhe->DBEdit8);
  });
  EXPECT_EQ(S("SELECT string_agg(desconto_nota || '/' || despesas_acessorias, ' ' ORDER BY sequencial_item_entrada)"
              " FROM norva_mat.item_entrada"),
            "0.00/5.00 0.00/5.00");
}

// An item marked as manually taxed makes the recalculation ask first. On No the header goes back
// to the old_ values: the typed 100 becomes 20 again, and new_descontos follows, so that the
// refused amount is not left behind as a pending change.
TEST_F(ItensTest, DecliningTheManualTaxationQuestionPutsTheHeaderBack) {
  Item(1, 901, 1000, "000", 1102, "tributacao_alterada_manual = 1");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    detalhe->old_total_produtos = detalhe->new_total_produtos = 1000;
    detalhe->old_descontos = 20;
    nota.FieldByName("DESCONTOS").SetAsFloat(100);
    ui.ExpectMessageContaining("Existem tributações que foram alteradas manualmente").OfType(mtWarning).Answer(mrNo);
    detalhe->DBEdit8Exit(detalhe->DBEdit8);
    EXPECT_DOUBLE_EQ(nota.FieldByName("DESCONTOS").AsFloat(), 20);
    EXPECT_DOUBLE_EQ(nota.FieldByName("TOTAL_PRODUTOS").AsFloat(), 1000);
    EXPECT_DOUBLE_EQ(detalhe->new_descontos, 20);
  });
  // The manual mark is still 1: refusing the question must leave the user's own taxation on the
  // item as it was.
  EXPECT_EQ(S("SELECT tributacao_alterada_manual FROM norva_mat.item_entrada"), "1");
}

// Expenses are shared over the items in proportion to their goods value, so with products at zero
// there is nothing to share them by. The user gets the message, and EAbort then stops the caller
// without a second one.
TEST_F(ItensTest, ExpensesNeedProducts) {
  Abre();
  NaNota(101, [&](TQuery&) {
    detalhe->new_despesas_acessorias = 10;
    detalhe->new_total_produtos = 0;
    ui.ExpectMessage("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!")
        .OfType(mtError);
    EXPECT_THROW(detalhe->RecalculaImpostoItens(), EAbort);
  });
}

// Item 2 is the last, so the new row must show 1102 and 040, not the 2102 and 000 of item 1. The
// IPI situation depends on the country code instead: 1058 gives 003, while 55 leaves it empty.
TEST_F(ItensTest, ANewItemTakesTheLastItemsCfopAndCstAndTheIpiSituationByCountry) {
  Item(1, 901, 100, "000", 2102);
  Item(2, 901, 100, "040", 1102);
  // The credit flags are a mix of 0 and 1, so that a new item that took one fixed value for the
  // three would fail. They are copied from the category of the note.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET credita_icms = 0, credita_ipi = 1,"
      " credita_diferencial_aliquota = 1 WHERE sequencial_categoria_entrada = 41");
  Abre();
  struct Caso {
    int pais;
    const char* ipi;
  };
  for (const Caso c : {Caso{1058, "003"}, Caso{55, ""}}) {
    server.exec("UPDATE norva_fis.pais SET codigo_pais = " + std::to_string(c.pais) + " WHERE id_pais = 1");
    // The country is changed directly in the table, behind the form's back. Opening the form again
    // makes the insert below work with the new code and not with what the previous pass had
    // loaded.
    Reabre();
    NaNota(101, [&](TQuery&) {
      TQuery& i = detalhe->Q_Item_Entrada;
      // Insert alone has to fill the defaults, including the key and the note number; nothing is
      // typed and nothing is posted before the checks.
      i.Insert();
      EXPECT_EQ(i.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), "1102");
      // The item form's CFOP exit ran on the copied CFOP.
      EXPECT_EQ(i.FieldByName("CODIGO_BASE_CREDITO").AsString(), "1");
      EXPECT_EQ(i.FieldByName("DESCRICAO_TIPO_CREDITO").AsString(), "MERCADO INTERNO");
      EXPECT_EQ(i.FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString(), "COMPRA PARA COMERCIALIZAÇÃO");
      EXPECT_EQ(i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), "040");
      EXPECT_EQ(i.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(), c.ipi) << c.pais;
      EXPECT_EQ(i.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), "70");
      EXPECT_EQ(i.FieldByName("CREDITA_ICMS").AsInteger(), 0);
      EXPECT_EQ(i.FieldByName("CREDITA_IPI").AsInteger(), 1);
      EXPECT_EQ(i.FieldByName("CREDITA_DIFERENCIAL_ALIQUOTA").AsInteger(), 1);
      EXPECT_EQ(i.FieldByName("IMPORT_TIPO_INTERMEDIADOR").AsInteger(), 1);
      EXPECT_EQ(i.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 101);
      EXPECT_GT(i.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsInteger(), 0);
      // The row is dropped so that the next pass again finds item 2 as the last one. A posted row
      // would become the new source of the copied CFOP and CST.
      i.Cancel();
      // An edit fills an empty IPI situation the same way.
      i.First();
      // Item() stores no IPI situation, so the first item starts empty. Starting an edit fills it
      // by the same country rule, which means that merely opening an old item for editing can
      // change it.
      i.Edit();
      EXPECT_EQ(i.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(), c.ipi);
      i.Cancel();
    });
  }
}

// Two of three rows are selected first. For an imported note that is refused with a warning and no
// question, and the three items stay in the table.
TEST_F(ItensTest, AnImportedNoteLosesAllItsItemsOrNone) {
  Item(1, 901, 100);
  Item(2, 901, 100);
  Item(3, 901, 100);
  server.exec("UPDATE norva_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 101");
  Abre();
  NaNota(101, [&](TQuery&) {
    TQuery& i = detalhe->Q_Item_Entrada;
    i.First();
    detalhe->DBGrid1->SetCurrentRowSelected(true);
    i.Next();
    detalhe->DBGrid1->SetCurrentRowSelected(true);
    ui.ExpectMessage(
          "Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\n"
          "Não é permitido excluir itens individuais quando a Nota Fiscal for importada por XML")
        .OfType(mtWarning);
    detalhe->b_exclui_itemClick(detalhe->b_exclui_item);
    EXPECT_EQ(S("SELECT count(*) FROM norva_mat.item_entrada"), "3");

    // The first two rows are still selected after the refusal, so marking the last one completes
    // the selection. Now the question comes, and after the delete the user is told to import the
    // XML again.
    i.Last();
    detalhe->DBGrid1->SetCurrentRowSelected(true);
    ui.ExpectMessage("Deseja excluir todos os registros selecionados?").Answer(mrYes);
    ui.ExpectMessage(
          "Atenção!\r\nO XML desta Nota Fiscal deverá ser importado novamente para continuar a escrituração"
          " do mesmo")
        .OfType(mtInformation);
    detalhe->b_exclui_itemClick(detalhe->b_exclui_item);
    EXPECT_TRUE(i.IsEmpty());
  });
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.item_entrada"), "0");
}

TEST_F(ItensTest, ItemDeletesAskFirstAndTheLastItemTakesTheDifalTitles) {
  Item(1, 901, 100);
  Item(2, 903, 50);
  server.exec(
      "INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, etiqueta_impressa)"
      " VALUES (1, 1, 1);"
      "INSERT INTO norva_mat.item_entrada_adicao (id_item_entrada_adicao, sequencial_item_entrada) VALUES (1, 1);"
      "INSERT INTO norva_mat.conta_corrente_estoque_ajuste (id_conta_corrente_estoque_ajuste, codigo_material,"
      " sequencial_nota_entrada) VALUES (1, 903, 101);"
      "INSERT INTO norva_mat.parametro_materiais (codigo_empresa, gerar_titulo_pagar_difal) VALUES (1, 1)"
      " ON CONFLICT (codigo_empresa) DO UPDATE SET gerar_titulo_pagar_difal = 1;"
      "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
      " codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, diferencial_aliquota, origem)"
      " VALUES (9101, 101, '1102', 1, 4, 6, 'M'), (9102, 101, '1102', 1, 1, NULL, 'M');"
      "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada,"
      " sequencial_tributacao_entrada) VALUES (9101, 101, 9101), (9102, 101, 9102)");
  Abre();
  NaNota(101, [&](TQuery&) {
    TQuery& i = detalhe->Q_Item_Entrada;
    ASSERT_TRUE(i.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(1.0)));
    ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
    ui.ExpectMessageContaining("Existem etiquetas impressas").Answer(mrNo);
    // Yes to the first question and No to the second must abort before any delete. The addition
    // row is the witness: had the dependent rows been removed between the two questions, its count
    // would be 0 already.
    EXPECT_THROW(detalhe->b_exclui_itemClick(detalhe->b_exclui_item), EAbort);
    EXPECT_EQ(S("SELECT count(*) FROM norva_mat.item_entrada_adicao"), "1") << "nothing goes before the answers";

    ASSERT_TRUE(i.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(1.0)));
    ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
    ui.ExpectMessageContaining("Existem etiquetas impressas").Answer(mrYes);
    detalhe->b_exclui_itemClick(detalhe->b_exclui_item);
    EXPECT_EQ(S("SELECT count(*) FROM norva_mat.item_entrada_adicao"), "0");
    // Both titles are still there because item 2 remains on the note. Their removal is tied to the
    // last item, not to each delete.
    EXPECT_EQ(S("SELECT count(*) FROM norva_fin.titulo_pagar WHERE sequencial_nota_entrada = 101"), "2");

    ASSERT_TRUE(i.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(2.0)));
    ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
    ui.ExpectMessageContaining("Este item possui ajuste de recepção física").Answer(mrYes);
    detalhe->b_exclui_itemClick(detalhe->b_exclui_item);
    EXPECT_TRUE(i.IsEmpty());
  });
  EXPECT_EQ(S("SELECT string_agg(sequencial_titulo_pagar::text, ',') FROM norva_fin.titulo_pagar"
              " WHERE sequencial_nota_entrada = 101"),
            "9102")
      << "only the rate-difference titles go";
}

// The remark lookup takes CFOP, tax type, taxation type and company, in that order. A remark
// stored for company 2 is invisible to company 1, while one with a null company is found for
// company 1 as well.
TEST_F(ItensTest, TaxLineRemarksAndTheDeleteButtonFollowTheLine) {
  server.exec(
      "INSERT INTO norva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao,"
      " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_empresa, observacao) VALUES"
      " (1, 1102, 1, 2, 2, 'SÓ DA FILIAL'), (2, 1102, 2, 2, NULL, 'DE TODAS');"
      "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
      " codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, origem) VALUES"
      " (9201, 101, '1102', 1, 1, 100, 'A'), (9202, 101, '2102', 2, 2, 50, 'M'), (9203, 101, '1102', 11, 1, 5, 'A')");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    EXPECT_EQ(detalhe->Observacao_Imposto(1102, 1, 2, 1).AsString(), "");
    EXPECT_EQ(detalhe->Observacao_Imposto(1102, 1, 2, 2).AsString(), "SÓ DA FILIAL");
    EXPECT_EQ(detalhe->Observacao_Imposto(1102, 2, 2, 1).AsString(), "DE TODAS");

    detalhe->Edit1->SetText("1102");
    detalhe->atualizaGridsTributacao();
    TQuery& g = detalhe->Q_Grid_Tributacao;
    // The three lines are listed although 9202 belongs to 2102 and the box says 1102, so the grid
    // is not filtered by the CFOP in the box.
    EXPECT_EQ(g.RecordCount(), 3);
    ASSERT_TRUE(g.Locate("SEQUENCIAL_TRIBUTACAO_ENTRADA", Variant(9201.0)));
    EXPECT_FALSE(detalhe->b_exclui_tributacao->Enabled()) << "automatic lines are not deleted";
    ASSERT_TRUE(g.Locate("SEQUENCIAL_TRIBUTACAO_ENTRADA", Variant(9202.0)));
    EXPECT_TRUE(detalhe->b_exclui_tributacao->Enabled());
    // The box follows a clicked line of another CFOP, with its name.
    detalhe->DBGrid4CellClick(detalhe->DBGrid4);
    EXPECT_EQ(detalhe->Edit1->Text(), "2102");
    EXPECT_EQ(detalhe->Label32->Caption(), "COMPRA DE OUTRO ESTADO");
    // A freight note shows no ISS.
    nota.FieldByName("EH_FRETE").SetAsFloat(1);
    detalhe->atualizaGridsTributacao();
    EXPECT_EQ(g.RecordCount(), 2);
  });
  server.exec("DELETE FROM norva_mat.tributacao_entrada");
  NaNota(101, [&](TQuery&) {
    detalhe->Edit1->SetText("1102");
    detalhe->atualizaGridsTributacao();
    // The button is switched on by hand to reach the handler's own check. With no tax line to
    // delete it must warn and abort even when the button state would have let the click through.
    detalhe->b_exclui_tributacao->SetEnabled(true);
    ui.ExpectMessage("Não existe Tributação gerada para ser removida!").WithCaption(".:: Advertência ::.");
    EXPECT_THROW(detalhe->b_exclui_tributacaoClick(detalhe->b_exclui_tributacao), EAbort);
  });
}

// Material 901 has 100 ordered and 40 delivered, so 60 are open and the value is 1000 x 60 / 100 =
// 600. Material 902 is fully delivered and 903 has no stock row, so neither becomes an item.
TEST_F(ItensTest, TheServerGeneratesItemsFromWhatTheDeliveredOrdersStillHaveOpen) {
  server.exec(
      "INSERT INTO norva_mat.estoque (codigo_material, codigo_almoxarifado, codigo_empresa, ativo) VALUES"
      " (901, 1, 1, 1), (902, 1, 1, 1);"
      "INSERT INTO norva_mat.ordem_compra (numero_ordem_compra, ano_ordem_compra) VALUES (5, 2026);"
      "INSERT INTO norva_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra, ano_ordem_compra)"
      " VALUES (101, 5, 2026);"
      "INSERT INTO norva_mat.item_compra (id_item_compra, numero_ordem_compra, ano_ordem_compra, codigo_material,"
      " codigo_unidade_medida, quantidade, quantidade_entregue, valor_total) VALUES"
      " (1, 5, 2026, 901, 'KG', 100, 40, 1000), (2, 5, 2026, 902, 'CX', 10, 10, 50), (3, 5, 2026, 903, 'UN', 5, 0, 5)");
  const char* gera = "SELECT norva_mat.pkg_item_entrada__gera_item_entrada(101)";
  server.exec(gera);
  server.exec(gera);
  EXPECT_EQ(S("SELECT string_agg(codigo_material || ':' || quantidade || ':' || valor_total, ' ')"
              " FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = 101"),
            "901:60.0000:600.00")
      << "delivered items and materials without a warehouse stay out; a second run adds nothing";
  // The old items are removed along with the order link, so a count of 0 can only mean that the
  // routine found no order for the note. The order itself still has open items.
  server.exec("DELETE FROM norva_mat.ordem_compra_entregue; DELETE FROM norva_mat.item_entrada;");
  server.exec(gera);
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.item_entrada"), "0");
}

// Posting an item has three effects checked here: its own values are stored, the note's sums and
// total are recalculated, and the automatic tax lines are rebuilt from the new values.
TEST_F(ItensTest, SavingAnItemAppliesItRefreshesTheSumsAndRegeneratesTheAutomaticLines) {
  Item(1, 901, 100, "000", 1102, "valor_icms_st = 4");
  server.exec(
      "INSERT INTO norva_mat.estoque (codigo_material, codigo_almoxarifado, codigo_empresa, ativo)"
      " VALUES (901, 1, 1, 1);"
      "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
      " codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, origem) VALUES"
      " (9301, 101, '1102', 1, 1, 1, 'A'), (9302, 101, '1102', 1, 2, 7, 'M')");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    TQuery& i = detalhe->Q_Item_Entrada;
    i.Edit();
    i.FieldByName("VALOR_ICMS_ST").SetAsFloat(6);
    i.FieldByName("FORMATO_ICMS_ST_RETIDO").SetAsString("1");
    i.FieldByName("VALOR_ICMS_ST_RETIDO").SetAsFloat(6);
    i.FieldByName("BASE_CALCULO_ICMS").SetAsFloat(250);
    i.FieldByName("VALOR_ICMS_NFE").SetAsFloat(30);
    TDatabase& db = i.Database();
    // The test holds the transaction around Post, so that what the save writes to the item, the
    // note and the tax lines is committed together.
    db.StartTransaction();
    i.Post();
    db.Commit();
    EXPECT_DOUBLE_EQ(nota.FieldByName("SUBSTITUICAO_ICMS").AsFloat(), 6);
    EXPECT_DOUBLE_EQ(nota.FieldByName("VALOR_TOTAL").AsFloat(), 6) << "the products are not typed";
  });
  // The automatic line goes from a base of 1 to the item's new 250, while the typed line keeps its
  // 7.
  EXPECT_EQ(S("SELECT string_agg(coalesce(origem, '-') || ':' || base_calculo, ' ' ORDER BY origem)"
              " FROM norva_mat.tributacao_entrada WHERE codigo_tipo_imposto = 1"),
            "A:250.00 M:7.00");
  EXPECT_EQ(S("SELECT substituicao_icms FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"), "6.00");
}

TEST_F(ItensTest, ATypedTaxLineStartsExemptWithTheStoredRemarkAndAFreightNoteLocksIt) {
  server.exec(
      "INSERT INTO norva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao,"
      " codigo_tipo_imposto, codigo_tipo_tributacao, observacao) VALUES (1, 1102, 1, 2, 'ISENTO POR LEI')");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    // The cast to a reference throws std::bad_cast if the form is of another class, so a wrong
    // dialog fails here and not later through a bad pointer.
    auto& dialogo = dynamic_cast<TF_Nota_Entrada_Detalhe_Tributacao&>(*detalhe->F_Nota_Entrada_Detalhe_Tributacao);
    TQuery& g = detalhe->Q_Grid_Tributacao;
    detalhe->Edit1->SetText("1102");
    detalhe->Label32->SetCaption("COMPRA PARA COMERCIALIZAÇÃO");
    detalhe->atualizaGridsTributacao();
    // The dialog is not shown in this test, so its table is pointed at the grid query by hand.
    // HabilitaDesabilita then works on the row inserted below.
    dialogo.MainTable = &g;
    g.Insert();
    g.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(1);
    dialogo.HabilitaDesabilita();
    EXPECT_EQ(g.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger(), 2);
    EXPECT_EQ(g.FieldByName("ORIGEM").AsString(), "M");
    EXPECT_TRUE(dialogo.DBEdit1->Enabled());
    EXPECT_FALSE(dialogo.DBEdit2->Enabled());
    EXPECT_FALSE(dialogo.DBEdit3->Enabled());
    // Only exempt or other may be chosen.
    dialogo.cx->ChooseItem(0);
    dialogo.cx->DoExit();
    EXPECT_EQ(g.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger(), 2);
    EXPECT_EQ(g.FieldByName("OBSERVACOES").AsString(), "ISENTO POR LEI");
    // The remark is emptied once more to show that Post fills it too, so a line saved without
    // going through the box still gets the stored text.
    g.FieldByName("OBSERVACOES").Clear();
    g.FieldByName("BASE_CALCULO").SetAsFloat(80);
    g.Post();
    EXPECT_EQ(g.FieldByName("OBSERVACOES").AsString(), "ISENTO POR LEI");
    EXPECT_EQ(g.FieldByName("TRIBUTACAO").AsString(), "Isentas");
    // The query caches its changes: Post keeps the row in memory, ApplyUpdates writes it to the
    // server and CommitUpdates clears the cache. Without the last call the row would still count
    // as pending.
    g.ApplyUpdates();
    g.CommitUpdates();
    // A freight note shows its lines locked.
    nota.FieldByName("EH_FRETE").SetAsFloat(1);
    g.Edit();
    dialogo.HabilitaDesabilita();
    EXPECT_FALSE(dialogo.DBEdit1->Enabled());
    EXPECT_FALSE(dialogo.cx->Enabled());
    g.Cancel();
  });
  // The row was never given a CFOP by the test, so the stored 1102 comes from the form's current
  // one. The base of 80 shows that the cancelled edit changed nothing.
  EXPECT_EQ(
      S("SELECT origem || '/' || base_calculo || '/' || codigo_natureza_operacao FROM norva_mat.tributacao_entrada"),
      "M/80.00/1102");
}

// Ledger 72 is active and financial, 70 is inactive and 71 is active but not financial; the last
// two are refused with different messages. plano_contas_unificado changes only the wording, not
// which codes pass.
TEST_F(ItensTest, TheLedgerFieldsRefuseWhatIsNotActive) {
  server.exec(
      "INSERT INTO norva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES"
      " (70, 'MANUTENÇÃO', 0, 1), (71, 'INSUMOS', 1, 0), (72, 'FRETES', 1, 1);"
      "INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (80, 'ABATE', 1), (81, "
      "'ANTIGO', 0)");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    nota.Edit();
    struct Caso {
      const char* empenho;
      int plano;
      const char* aviso;
    };
    // An unknown ledger code such as 999 raises no warning here. That differs from the cost object
    // below, where an unknown code is refused like an inactive one.
    const Caso casos[] = {
        {"999", 0, nullptr},
        {"72", 0, nullptr},
        {"70", 0, "Empenho Desativado!!"},
        {"70", 1, "Conta Contábil Desativada!!"},
        {"71", 0, "Empenho não ativado para Financeiro!!"},
        {"71", 1, "Conta Contábil não ativada para Financeiro!!"},
    };
    for (const Caso& c : casos) {
      detalhe->plano_contas_unificado = c.plano;
      nota.FieldByName("CODIGO_EMPENHO").SetAsString(c.empenho);
      if (c.aviso) {
        ui.ExpectMessage(c.aviso).OfType(mtWarning);
        EXPECT_THROW(detalhe->DBEdit23Exit(detalhe->DBEdit23), EAbort) << c.empenho;
      } else {
        detalhe->DBEdit23Exit(detalhe->DBEdit23);
      }
    }
    detalhe->plano_contas_unificado = 0;
    nota.FieldByName("CODIGO_EMPENHO").SetAsString("72");
    detalhe->DBEdit23Exit(detalhe->DBEdit23);
    EXPECT_EQ(nota.FieldByName("DESCRICAO_EMPENHO").AsString(), "FRETES");

    nota.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(80);
    detalhe->DBEdit24Exit(detalhe->DBEdit24);
    EXPECT_EQ(nota.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "ABATE");
    // Code 81 exists but is inactive and 999 does not exist; both give the same message and abort.
    for (double codigo : {81.0, 999.0}) {
      nota.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(codigo);
      ui.ExpectMessage("Objeto de Custo não esta Ativo!!").OfType(mtWarning);
      EXPECT_THROW(detalhe->DBEdit24Exit(detalhe->DBEdit24), EAbort) << codigo;
    }
  });
}

}  // namespace
