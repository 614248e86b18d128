// The item's tax recomputation over note 89002's knives (item 97104): the note of 1000 with
// discount 50, expenses 20 and freight 10 gives the item of 250 a net of 245 (12.50 discount,
// 5.00 expenses, 2.50 freight); the release boxes the clerk ticks and what they keep.
#include "sister_receipt/tests/notas_fixture.h"

#include "sister_receipt/U_NotasEntradaDetalheItem.h"

#include "platform/base/exceptions.h"
#include "platform/ui/graphics.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Recalculo = TF_NotasEntradaDetalheItem::TRecalculo;

// Checks the item form's tax arithmetic on one item with known amounts, both by calling Recalcula
// directly and by working the boxes and edits as a clerk would. The constructor fixes the figures
// in the database, NoItem opens list, note and item in turn and hands the item form's script to
// the test, and Linha reads and writes the row being edited. Item edits are discarded on closing,
// so a test may call NoItem several times and start from the stored figures, while changes made
// through server.exec stay for the rest of that test.
class RecalculoIrmaTest : public NotasIrmaTest {
protected:
  // The stored figures agree with each other before anything is recomputed: 245 at 18 % is 44.10.
  // The release flags start at 0 and the highlighted ICMS at 0, so neither affects a result unless
  // a test sets it.
  RecalculoIrmaTest() {
    server.exec(
        "UPDATE norva_mat.nota_entrada SET total_produtos = 1000, descontos = 50, despesas_acessorias = 20, frete = 10,"
        " valor_servico = 0 WHERE sequencial_nota_entrada = 89002;"
        "UPDATE norva_mat.item_entrada SET valor_mercadoria = 250, valor_total = 250, reducao_icms = 0, icms = 18,"
        " icms_diferido = 0, base_calculo_icms = 245, valor_icms_nfe = 44.1, valor_ipi = 25, ipi = 10,"
        " codigo_situacao_tributaria = '000', situacao_tributaria_ipi = '00', situacao_tributaria_pis = '50',"
        " aliquota_percentual_pis = 1.65, aliquota_percentual_cofins = 7.6, aliquota_iss = 5,"
        " valor_icms_destacado_nfe = 0, liberado_valor_icms_nfe = 0, tributacao_alterada_manual = 0"
        " WHERE sequencial_item_entrada = 97104");
  }
  // The item form on 97104 from "Itens" by "Modifica"; `passos` drive it, then it closes
  // without saving.
  void NoItem(const std::function<void(recv::testing::FormScript&)>& passos) {
    Abre();
    // The scripts are nested in the order the forms open. The detail form's steps run first, and
    // inside them the item form's script is queued before b_modifica_item is clicked, because that
    // click opens the item form.
    NaNota(89002, [&](recv::testing::FormScript& s) {
      s.SelectTab("PageControl1", "TabSheet2").Do([&](TForm&) {
        // The button modifies the current item, so the cursor must be on 97104 before the click.
        ASSERT_TRUE(Detalhe().Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(97104.0)));
      });
      recv::testing::FormScript& f = ui.OnForm("F_NotasEntradaDetalheItem");
      passos(f);
      // Answering No throws the edits away, which lets the next NoItem read the same stored item.
      // The question is expected on each run, so the passos have to leave the row changed.
      ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
      f.Close();
      s.Click("b_modifica_item").Close();
    });
    // Confirms that what was queued on the driver really took place, so a form or question that
    // never appeared cannot pass unnoticed.
    ui.Verify();
  }
  // Form, Linha and Define go through the global item form pointer, so they may be used only while
  // that form is open, which means inside a Do step of the passos.
  static TF_NotasEntradaDetalheItem& Form() { return *F_NotasEntradaDetalheItem; }
  static TQuery& Linha() { return *F_NotasEntradaDetalheItem->MainTable; }
  // Writes straight to the dataset field and not through the edit control, so no exit handler
  // runs. A test that needs the handler calls it afterwards.
  static void Define(const char* campo, const Variant& valor) { Linha().FieldByName(campo).SetValue(valor); }
};

// One row of the table: what to put into the item, the three tax situations, the flags passed to
// Recalcula, and the columns to compare afterwards. Columns left out of esperado are not checked.
struct Caso {
  const char* caso;
  std::vector<std::pair<const char*, Variant>> preparo;  // item columns before the call
  const char* icms;
  const char* ipi;
  const char* pis;
  Recalculo flags;
  std::vector<std::pair<const char*, double>> esperado;
  // Kept last with a default of 0, so a case names it only when it needs the transfer; just one
  // does.
  double transferencia = 0;  // the category's ICMS-transfer flag
};

TEST_F(RecalculoIrmaTest, EachSituationKindRewritesWhatItsFlagsAllow) {
  // Unless a case says otherwise the net is 245. With the reduction, 10 % of 300 + 7.50 - 12.50 =
  // 295 is 29.50, leaving a base of 215.50. Deferral takes 1000 at 12 % = 120 and drops 40 %,
  // giving 72. The list price gives 30 x 10 = 300, then 295 after expenses, freight and discount.
  // IPI is 245 at 10 % = 24.50, or a base of 25 + 245 = 270 when not taxed. PIS is 245 at 1.65 % =
  // 4.0425, COFINS at 7.6 % = 18.62, and ISS at 5 % = 12.25.
  const Caso casos[] = {
      {"taxed, empty base: the automatic base and its value",
       {{"BASE_CALCULO_ICMS", Variant()}},
       "000",
       "00",
       "50",
       {.atualiza_valor_imposto = true},
       {{"BASE_CALCULO_ICMS", 245}, {"VALOR_ICMS_NFE", 44.1}}},
      {"taxed, typed base kept without the question",
       {{"BASE_CALCULO_ICMS", 1000.0}},
       "000",
       "00",
       "50",
       {},
       {{"BASE_CALCULO_ICMS", 1000}, {"VALOR_ICMS_NFE", 44.1}}},
      {"taxed with atualiza_base: the reduction taken on the total",
       {{"REDUCAO_ICMS", 10.0}, {"VALOR_TOTAL", 300.0}},
       "020",
       "00",
       "50",
       {.atualiza_base = true},
       {{"BASE_CALCULO_ICMS", 245 - 10 * (300 + 7.5 - 12.5) / 100}}},
      {"a reduction without a reduction type is cleared",
       {{"REDUCAO_ICMS", 10.0}},
       "000",
       "00",
       "50",
       {},
       {{"REDUCAO_ICMS", 0}}},
      {"deferral 40 % on 1000 at 12 %",
       {{"BASE_CALCULO_ICMS", 1000.0}, {"ICMS", 12.0}, {"ICMS_DIFERIDO", 40.0}},
       "051",
       "00",
       "50",
       {.atualiza_valor_imposto = true},
       {{"VALOR_ICMS_NFE", 72}}},
      {"list-price base",
       {{"MODALIDADE_ICMS", 1.0}, {"VALOR_UNITARIO_PAUTA", 30.0}, {"QUANTIDADE_CONVERSAO", 10.0}},
       "000",
       "00",
       "50",
       {.atualiza_base = true},
       {{"BASE_CALCULO_ICMS", 300 + 7.5 - 12.5}}},
      {"\"090\" on a transfer category keeps the rate last entered",
       {{"BASE_CALCULO_ICMS", 1000.0}, {"ICMS", 12.0}},
       "090",
       "00",
       "50",
       {.atualiza_valor_imposto = true},
       {{"ICMS", 12}, {"VALOR_ICMS_NFE", 120}},
       1},
      {"another non-taxed situation zeroes rate and value",
       {},
       "040",
       "00",
       "50",
       {.atualiza_valor_imposto = true},
       {{"ICMS", 0}, {"VALOR_ICMS_NFE", 0}}},
      {"\"090\" without a transfer zeroes too",
       {},
       "090",
       "00",
       "50",
       {.atualiza_valor_imposto = true},
       {{"ICMS", 0}, {"VALOR_ICMS_NFE", 0}}},
      {"IPI taxed",
       {},
       "000",
       "00",
       "50",
       {.atualiza_base_ipi = true, .atualiza_valor_ipi = true},
       {{"BASE_CALCULO_IPI", 245}, {"VALOR_IPI_NFE", 24.5}, {"IPI", 10}}},
      {"IPI not taxed: base = IPI value + net",
       {},
       "000",
       "49",
       "50",
       {.atualiza_base_ipi = true, .atualiza_valor_ipi = true},
       {{"BASE_CALCULO_IPI", 270}, {"VALOR_IPI_NFE", 0}, {"IPI", 0}}},
      {"PIS/COFINS type 1 computes its values",
       {},
       "000",
       "00",
       "50",
       {.atualiza_base_pis_cofins = true, .atualiza_valor_pis = true, .atualiza_valor_cofins = true},
       {{"BASE_CALCULO_PIS", 245},
        {"BASE_CALCULO_COFINS", 245},
        {"VALOR_PIS_NFE", 4.0425},
        {"VALOR_COFINS_NFE", 18.62}}},
      {"PIS/COFINS type 3 too",
       {},
       "000",
       "00",
       "60",
       {.atualiza_base_pis_cofins = true, .atualiza_valor_pis = true},
       {{"VALOR_PIS_NFE", 4.0425}}},
      {"PIS/COFINS type 2 keeps its values",
       {{"VALOR_PIS_NFE", 9.0}},
       "000",
       "00",
       "70",
       {.atualiza_base_pis_cofins = true, .atualiza_valor_pis = true},
       {{"BASE_CALCULO_PIS", 245}, {"VALOR_PIS_NFE", 9}}},
      {"ISS",
       {},
       "000",
       "00",
       "50",
       {.atualiza_base_iss = true, .atualiza_valor_iss = true},
       {{"BASE_CALCULO_ISS", 245}, {"VALOR_ISS", 12.25}}},
      {"ST without credit, format 1 with nothing retained: no ST value",
       {{"FORMATO_ICMS_ST_RETIDO", Variant("1")},
        {"VALOR_ICMS_ST_RETIDO", 0.0},
        {"VALOR_ICMS_ST", 50.0},
        {"BASE_CALCULO_ICMS_ST", 400.0}},
       "000",
       "00",
       "50",
       {},
       {{"VALOR_ICMS_ST", 0}, {"BASE_CALCULO_ICMS_ST", 0}}},
      {"ST without credit, format 2 keeps the ST value",
       {{"FORMATO_ICMS_ST_RETIDO", Variant("2")}, {"VALOR_ICMS_ST_RETIDO", 0.0}, {"VALOR_ICMS_ST", 50.0}},
       "000",
       "00",
       "50",
       {},
       {{"VALOR_ICMS_ST", 50}}},
      {"ST with credit clears the retained columns",
       {{"FORMATO_ICMS_ST_RETIDO", Variant("1")},
        {"BASE_CALCULO_ICMS_ST_RETIDO", 300.0},
        {"BASE_CALCULO_ICMS_ST", 400.0}},
       "010",
       "00",
       "50",
       {},
       {{"BASE_CALCULO_ICMS_ST_RETIDO", 0}, {"BASE_CALCULO_ICMS_ST", 400}}},
  };
  NoItem([&](recv::testing::FormScript& f) {
    f.Do([&](TForm&) {
      // Covers each column that a case prepares or expects, so that one case cannot leak into the
      // next. A new case touching another column must add it here; the three situation codes are
      // absent because each case sets them anyway.
      const std::vector<std::string> colunas = {"BASE_CALCULO_ICMS",
                                                "VALOR_ICMS_NFE",
                                                "ICMS",
                                                "REDUCAO_ICMS",
                                                "VALOR_TOTAL",
                                                "ICMS_DIFERIDO",
                                                "MODALIDADE_ICMS",
                                                "VALOR_UNITARIO_PAUTA",
                                                "QUANTIDADE_CONVERSAO",
                                                "BASE_CALCULO_IPI",
                                                "VALOR_IPI_NFE",
                                                "IPI",
                                                "BASE_CALCULO_PIS",
                                                "BASE_CALCULO_COFINS",
                                                "VALOR_PIS_NFE",
                                                "VALOR_COFINS_NFE",
                                                "BASE_CALCULO_ISS",
                                                "VALOR_ISS",
                                                "FORMATO_ICMS_ST_RETIDO",
                                                "VALOR_ICMS_ST_RETIDO",
                                                "VALOR_ICMS_ST",
                                                "BASE_CALCULO_ICMS_ST",
                                                "BASE_CALCULO_ICMS_ST_RETIDO"};
      // Taken once, before the first case, so these are the item's values as the form loaded them.
      std::vector<Variant> inicio;
      for (const std::string& c : colunas) inicio.push_back(Linha().FieldByName(c).Value());
      for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The order counts: first the starting values, then the case's own columns over them, then
        // the situations. Restoring later would wipe out what the case prepared.
        for (size_t i = 0; i < colunas.size(); ++i) Linha().FieldByName(colunas[i]).SetValue(inicio[i]);
        for (const auto& [campo, valor] : c.preparo) Define(campo, valor);
        Define("CODIGO_SITUACAO_TRIBUTARIA", Variant(c.icms));
        Define("SITUACAO_TRIBUTARIA_IPI", Variant(c.ipi));
        Define("SITUACAO_TRIBUTARIA_PIS", Variant(c.pis));
        F_NotasEntrada->F_NotasEntradaDetalhe->vnotaTransferenciaICMS = c.transferencia;
        // The transfer case expects the rate last entered, which the form holds in aliq_New. It is
        // read after the preparation so that it carries the case's 12 and not the stored 18,
        // giving 1000 at 12 % = 120.
        Form().aliq_New = Num(Linha(), "ICMS");
        Form().Recalcula(c.flags);
        // The amounts are computed in floating point, so they are compared within 1e-9 instead of
        // exactly.
        for (const auto& [campo, valor] : c.esperado) EXPECT_NEAR(Num(Linha(), campo), valor, 1e-9) << campo;
      }
      // This flag belongs to the detail form, which outlives the item form, so it is put back to 0
      // before the script goes on. The ICMS situation returns to the stored 000 as well.
      F_NotasEntrada->F_NotasEntradaDetalhe->vnotaTransferenciaICMS = 0;
      Define("CODIGO_SITUACAO_TRIBUTARIA", Variant("000"));
    });
  });
}

// The reprocessing question for a typed base: Yes takes the reduction on the net, No keeps it.
TEST_F(RecalculoIrmaTest, TheQuestionReprocessesATypedBaseOnlyOnYes) {
  // Each answer gets its own opening of the item, so the second round starts from the stored base
  // and not from the result of the first.
  for (const TModalResult resposta : {mrYes, mrNo}) {
    SCOPED_TRACE(resposta == mrYes ? "Yes" : "No");
    NoItem([&](recv::testing::FormScript& f) {
      ui.ExpectMessage(
            "Este item sofreu alterações que poderão refletir nos campos Base de Cálculo de ICMS e Valor Imposto! "
            "Deseja reprocessar o valor destes campos? ")
          .Answer(resposta);
      f.Do([&](TForm&) {
        Define("BASE_CALCULO_ICMS", 1000.0);
        // Yes replaces the typed 1000 by the net, so the value is 245 at 18 % = 44.10. No keeps
        // 1000 and the value still follows it, 1000 at 18 % = 180, because atualiza_valor_imposto
        // is set in both rounds.
        Form().Recalcula({.pergunta = true, .atualiza_valor_imposto = true});
        EXPECT_NEAR(Num(Linha(), "BASE_CALCULO_ICMS"), resposta == mrYes ? 245 : 1000, 1e-9);
        EXPECT_NEAR(Num(Linha(), "VALOR_ICMS_NFE"), resposta == mrYes ? 44.1 : 180, 1e-9);
      });
    });
  }
}

// A court order keeps the highlighted ICMS out of the PIS base (the company deducts it for PIS
// only); a note without goods shares nothing of its totals instead of dividing by zero.
TEST_F(RecalculoIrmaTest, ACourtOrderAndANoteWithoutGoods) {
  // Sets up every party to the decision: the supplier's court order, the company's deductions, 30
  // of highlighted ICMS on the item, and no exception on situations 50 and 60, so that the
  // company's settings decide at first.
  server.exec(
      "UPDATE norva_mat.fornecedor SET liminar_excluir_icms_base_pis = 1"
      " WHERE codigo_fornecedor = (SELECT codigo_fornecedor FROM norva_mat.nota_entrada"
      "                             WHERE sequencial_nota_entrada = 89002);"
      "UPDATE norva_fis.empresa SET deduz_icms_pis = 1, deduz_icms_cofins = 0, deduz_fecp_base_pis = 0,"
      " deduz_fecp_base_cofins = 0 WHERE codigo_empresa = 1;"
      "UPDATE norva_mat.item_entrada SET valor_icms_destacado_nfe = 30 WHERE sequencial_item_entrada = 97104;"
      "UPDATE norva_fis.situacao_tributaria_pis_cofins SET possui_excecao_base_pis_cofins = 0"
      " WHERE codigo_situacao_pis_cofins IN ('50', '60')");
  NoItem([&](recv::testing::FormScript& f) {
    f.Do([&](TForm&) {
      Form().Recalcula({.atualiza_base_pis_cofins = true, .atualiza_valor_pis = true});
      // Only PIS loses the 30, for a base of 215 and a value of 3.5475 at 1.65 %. COFINS keeps the
      // full 245 because the company does not deduct there.
      EXPECT_NEAR(Num(Linha(), "BASE_CALCULO_PIS"), 245 - 30, 1e-9);
      EXPECT_NEAR(Num(Linha(), "BASE_CALCULO_COFINS"), 245, 1e-9);
      EXPECT_NEAR(Num(Linha(), "VALOR_PIS_NFE"), 215 * 1.65 / 100, 1e-9);
      // The exception of the item's PIS/COFINS situation decides over the company's.
      server.exec(
          "UPDATE norva_fis.situacao_tributaria_pis_cofins SET possui_excecao_base_pis_cofins = 1,"
          " deduz_icms_base_pis = 0, deduz_icms_base_cofins = 1 WHERE codigo_situacao_pis_cofins = '60'");
      // Situation 60 now has an exception with the opposite choice, so the two bases swap: PIS
      // goes back to 245 and COFINS drops to 215.
      Define("SITUACAO_TRIBUTARIA_PIS", Variant("60"));
      Form().Recalcula({.atualiza_base_pis_cofins = true});
      EXPECT_NEAR(Num(Linha(), "BASE_CALCULO_PIS"), 245, 1e-9);
      EXPECT_NEAR(Num(Linha(), "BASE_CALCULO_COFINS"), 215, 1e-9);
    });
  });
  server.exec(
      "UPDATE norva_mat.nota_entrada SET total_produtos = 0, valor_servico = 0 WHERE sequencial_nota_entrada = 89002");
  NoItem([&](recv::testing::FormScript& f) {
    f.Do([&](TForm&) {
      // With goods and services both at 0 there is nothing to share by, so discount, expenses and
      // freight add nothing and both bases equal the item's own 250.
      Form().Recalcula({.atualiza_base = true, .atualiza_base_iss = true});
      EXPECT_NEAR(Num(Linha(), "BASE_CALCULO_ICMS"), 250, 1e-9);
      EXPECT_NEAR(Num(Linha(), "BASE_CALCULO_ISS"), 250, 1e-9);
    });
  });
}

// The clerk's way: a ticked ICMS value box opens the value (light yellow) and keeps it through
// a recomputation; a changed rate releases it and recomputes; unticking recomputes.
TEST_F(RecalculoIrmaTest, AReleasedIcmsValueStaysUntilTheRateChangesOrTheBoxIsUnticked) {
  // The focus moves are the point of this script, since leaving a control runs its exit handler.
  // DBEdit18 holds the rate, DBEdit4 the base and DBEdit5 the value.
  NoItem([&](recv::testing::FormScript& f) {
    f.SelectTab("PageControl2", "TabSheet5")
        .Do([&](TForm&) {
          EXPECT_TRUE(Form().DBEdit5->ReadOnly());
          EXPECT_EQ(Form().DBEdit5->Color(), clBtnFace);
        })
        .Click("chkLiberadoICMS")
        .Do([&](TForm& form) {
          // Ticking the box writes the flag into the row, opens the edit and moves the focus
          // there, so the Type step that follows lands in a writable field.
          EXPECT_EQ(Num(Linha(), "LIBERADO_VALOR_ICMS_NFE"), 1);
          EXPECT_FALSE(Form().DBEdit5->ReadOnly());
          EXPECT_EQ(Form().DBEdit5->Color(), TColor(0x00AEFFFF));
          EXPECT_EQ(form.ActiveControl(), Form().DBEdit5);
        })
        .Type("DBEdit5", "99")
        .Focus("DBEdit18")
        .Focus("DBEdit4")  // the rate left unchanged: the value stays
        .Do([&](TForm&) { EXPECT_NEAR(Num(Linha(), "VALOR_ICMS_NFE"), 99, 1e-9); })
        .Focus("DBEdit18")
        .Type("DBEdit18", "12")
        .Focus("DBEdit4")
        .Do([&](TForm&) {
          // Changing the rate from 18 to 12 drops the typed 99: the box and its flag are cleared,
          // the edit goes grey again and the value is computed anew.
          EXPECT_FALSE(Form().chkLiberadoICMS->Checked());
          EXPECT_EQ(Num(Linha(), "LIBERADO_VALOR_ICMS_NFE"), 0);
          // 245 at 12 % is 29.40. The divisor is written 100.0 because an integer division would
          // cut it to 29.
          EXPECT_NEAR(Num(Linha(), "VALOR_ICMS_NFE"), 245 * 12 / 100.0, 1e-9);
          EXPECT_EQ(Form().DBEdit5->Color(), clBtnFace);
        })
        .Click("chkLiberadoICMS")
        .Type("DBEdit5", "50")
        .Click("chkLiberadoICMS")
        .Do([&](TForm&) { EXPECT_NEAR(Num(Linha(), "VALOR_ICMS_NFE"), 245 * 12 / 100.0, 1e-9); });
  });
}

// A changed goods value releases every box and reprocesses a released base; a box count from 0
// recomputes nothing.
TEST_F(RecalculoIrmaTest, AGoodsChangeReleasesEveryBoxAndABoxCountFromZeroNothing) {
  // The base of 500 and the value of 77 are both typed under ticked boxes, and neither matches
  // what the computation would give. That makes it visible whether a handler recomputed them.
  NoItem([&](recv::testing::FormScript& f) {
    f.SelectTab("PageControl2", "TabSheet5")
        .Click("chkLiberadaBaseICMS")
        .Type("DBEdit4", "500")
        .Click("chkLiberadoICMS")
        .Type("DBEdit5", "77")
        .Focus("DBEdit18")
        .Do([&](TForm&) {
          // The box count moves from 0: nothing is released, nothing recomputed.
          Form().qtde_caixas_Old = 0;
          Define("QUANTIDADE_CAIXA", 5.0);
          Form().DBEdit19Exit(nullptr);
          EXPECT_TRUE(Form().chkLiberadaBaseICMS->Checked());
          EXPECT_NEAR(Num(Linha(), "BASE_CALCULO_ICMS"), 500, 1e-9);
          EXPECT_NEAR(Num(Linha(), "VALOR_ICMS_NFE"), 77, 1e-9);
          // The goods value changes.
          Form().valor_total_Old = 250;
          Define("VALOR_MERCADORIA", 330.0);
          Define("VALOR_TOTAL", 330.0);
          Form().DBEdit14Exit(nullptr);
          for (TDBCheckBox* c : {Form().chkLiberadaBaseICMS, Form().chkLiberadoICMS, Form().chkLiberadoIPI,
                                 Form().chkLiberadoPIS, Form().chkLiberadoCOFINS, Form().chkLiberadoISS})
            EXPECT_FALSE(c->Checked()) << c->Name();
          // 330 is a third of the note's 1000: discount 16.50, expenses 6.60, freight 3.30.
          const double liquido = 330 + 6.6 + 3.3 - 16.5;
          EXPECT_NEAR(Num(Linha(), "BASE_CALCULO_ICMS"), liquido, 1e-9);
          EXPECT_NEAR(Num(Linha(), "VALOR_ICMS_NFE"), liquido * 18 / 100, 1e-9);
          EXPECT_NEAR(Num(Linha(), "BASE_CALCULO_PIS"), liquido, 1e-9);
          EXPECT_NEAR(Num(Linha(), "BASE_CALCULO_ISS"), liquido, 1e-9);
        });
  });
}

// Credit boxes write their flag and the PIS/COFINS rates that go with them; the PIS situation's
// average-cost incidence ticks and locks both.
TEST_F(RecalculoIrmaTest, CreditBoxesCarryTheirFlagsAndThePisCofinsRates) {
  NoItem([&](recv::testing::FormScript& f) {
    f.Do([&](TForm&) {
      // Clearing the box sets both the flag and the rate to 0, and ticking it again must bring
      // back 1.65, the PIS percentage the constructor gave the item. The ICMS box is checked for
      // its flag alone.
      Form().cbPis->SetChecked(false);
      EXPECT_EQ(Num(Linha(), "CREDITA_PIS"), 0);
      EXPECT_EQ(Num(Linha(), "ALIQUOTA_PIS"), 0);
      Form().cbPis->SetChecked(true);
      EXPECT_EQ(Num(Linha(), "CREDITA_PIS"), 1);
      EXPECT_NEAR(Num(Linha(), "ALIQUOTA_PIS"), 1.65, 1e-9);
      Form().cbIcms->SetChecked(false);
      EXPECT_EQ(Num(Linha(), "CREDITA_ICMS"), 0);
      Form().MarcaCreditoPisCofins();  // "50" is type 1 and leaves the average cost
      EXPECT_TRUE(Form().cbPis->Checked());
      EXPECT_TRUE(Form().cbCofins->Checked());
      // After the call the clerk can no longer change the PIS box. CREDITA_COFINS is 1 although
      // the test never touched the COFINS box, so the flag was written along with the tick.
      EXPECT_FALSE(Form().cbPis->Enabled());
      EXPECT_EQ(Num(Linha(), "CREDITA_COFINS"), 1);
    });
  });
}

}  // namespace
