// The item form's fiscal classification over note 89002's knives (item 97104): the relieved
// ICMS by billing method, the rate difference and its split between the states, the CFOP check
// with its state rules, credit parameters and DIEF list, and the PIS/COFINS rates of a chosen
// situation. The note's flags a case needs are set on the open note's row.
#include "sister_receipt/tests/notas_fixture.h"

#include "sister_receipt/U_NotasEntradaDetalheItem.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/ui/graphics.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Valores = std::vector<std::pair<const char*, Variant>>;

// Drives the item form on one item of one note and checks the figures, locks and messages it
// leaves. The fixture first writes a plain taxed item to the database, and a test may change more
// rows before the form opens. NoItem then opens the note, puts the item query on the item, runs
// the test's steps inside the form and backs out without saving. The steps write the open rows
// through Define, call the form's own methods or click its controls, and read the result from the
// same row. Most tests run a table of cases over a single opening, so rows, form fields and
// configuration carry over from case to case unless they are reset.
class TributacaoIrmaTest : public NotasIrmaTest {
protected:
  // The round numbers let expected values be worked out by hand: 12 % on a base of 1000 is 120 of
  // ICMS. CFOP 1102 and both ST values at 0 are the starting point that the rate difference, ST
  // and DIEF cases move away from. It has to run before NoItem, because the form shows what the
  // row holds when it opens.
  TributacaoIrmaTest() {
    server.exec(
        "UPDATE norva_mat.item_entrada SET valor_mercadoria = 1000, valor_total = 1000, base_calculo_icms = 1000,"
        " icms = 12, reducao_icms = 0, codigo_natureza_operacao = 1102, codigo_situacao_tributaria = '000',"
        " situacao_tributaria_pis = '50', valor_icms_st = 0, valor_icms_st_retido = 0"
        " WHERE sequencial_item_entrada = 97104");
  }
  // The item form on 97104, `passos` on it, then closed without saving.
  // `alterado`: the row the form leaves differs from the one it opened on.
  void NoItem(const std::function<void(recv::testing::FormScript&)>& passos, bool alterado = true) {
    // Everything the lambdas capture by reference lives until this method returns, so the steps
    // may use the test's locals freely.
    Abre();
    NaNota(89002, [&](recv::testing::FormScript& s) {
      // The item query must stand on 97104 before b_modifica_item is clicked, since the item form
      // opens on the current item. A failed Locate is reported here and not as odd figures later
      // on.
      s.SelectTab("PageControl1", "TabSheet2").Do([&](TForm&) {
        ASSERT_TRUE(Detalhe().Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(97104.0)));
      });
      // The script for the item form is registered before the click that opens it, so its steps
      // are waiting when the form appears.
      recv::testing::FormScript& f = ui.OnForm("F_NotasEntradaDetalheItem");
      passos(f);
      // Registered last, after the messages the steps expect.
      f.Do([&](TForm&) {
        // The question on closing is expected only when the steps changed the row. A test that
        // merely looks passes false, and a question would then be unexpected. Answering No is what
        // keeps the item in the database as it was.
        if (alterado) ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
      });
      f.Close();
      // Define leaves the note's own row in edit too, so that edit is cancelled before the note's
      // form closes and the flags set for a case are dropped.
      s.Click("b_modifica_item").Do([&](TForm&) { Cabecalho().Cancel(); }).Close();
    });
    ui.Verify();
  }
  // This and the two accessors below dereference the forms' global pointers, so they may be called
  // only while those forms are open, which means from inside a step.
  static TF_NotasEntradaDetalheItem& Form() { return *F_NotasEntradaDetalheItem; }
  static TQuery& Linha() { return *F_NotasEntradaDetalheItem->MainTable; }
  static TQuery& Cabecalho() { return *F_NotasEntrada->MainTable; }
  // Writes the values in list order to the row in memory and posts nothing. Edit is called only
  // when the row is not being edited yet, so several calls build up one pending change. An empty
  // Variant sets the field to null.
  static void Define(TQuery& q, const Valores& valores) {
    if (!Editando(q)) q.Edit();
    for (const auto& [campo, valor] : valores) q.FieldByName(campo).SetValue(valor);
  }
};

// ---------------------------------------------------------------- relief

struct CasoDesoneracao {
  // Label for the trace, so a failure inside the loop names its case.
  const char* caso;
  // Written to calculo_faturamento before the call. The cases use M, H, E, O and C because the
  // same flags give different results under each.
  const char* metodo;
  Valores nota;  // the note's flags (SUFRAMA, public body, benefit required, company state)
  // Laid over the defaults the loop has just restored, so a case lists only what differs from
  // them.
  Valores item;  // before the call
  int tipo;      // the situation's taxation type, deferral and reduction type
  int diferimento;
  int tipoReducao;
  // Checked against the row after the call, whether the calculation wrote the field or left it
  // alone. Where a case starts with 55 and expects 55, the point is that the value was not
  // touched.
  double valor;  // relief, motive (0 = empty) and code after
  int motivo;
  const char* codigo;
};

TEST_F(TributacaoIrmaTest, ReliefByMethodSituationAndFlags) {
  // The entry date is set to the day of the run, and the SUFRAMA validity to the day after or
  // before it. That keeps the valid and the expired case on their own sides of the date whenever
  // the test runs.
  const Variant hoje = Variant::FromDateTime(Date());
  const Variant amanha = Variant::FromDateTime(Date() + 1);
  const Variant ontem = Variant::FromDateTime(Date() - 1);
  // Shared by the cases that go through the benefit check. They then differ by situation: 020
  // passes it, while 000, the default, does not.
  const Valores beneficio = {{"EXIGE_BENEFICIO_FISCAL_ICMS", 1.0}, {"UF_EMPRESA", Variant("GO")}};
  // The grossed-up relief takes 12 % of 1000 / 0.88, which is 136.36. With a reduction of 50 %
  // only half of the rate is still charged, so 0.94 * 1000 / 0.88 - 1000 leaves 68.18, half of the
  // full relief. Without a resolution the rate falls straight on the base, 120. At a rate of 100
  // the divisor would be 0, hence a cleared relief.
  const CasoDesoneracao casos[] = {
      {"SUFRAMA valid on the entry date: 7 % on the base, motive 7, code untouched",
       "METODO_M",
       {{"SUFRAMA", Variant("200123456")}, {"DATA_VALIDADE_SUFRAMA", amanha}},
       {{"ALIQUOTA_DESONERACAO", 7.0}},
       1,
       0,
       0,
       70,
       7,
       ""},
      {"SUFRAMA expired: the benefit gate, closed, keeps a relief of 0 as it is",
       "METODO_M",
       {{"SUFRAMA", Variant("200123456")}, {"DATA_VALIDADE_SUFRAMA", ontem}},
       {{"ALIQUOTA_DESONERACAO", 7.0}},
       1,
       0,
       0,
       0,
       0,
       ""},
      {"public body under M: motive 8",
       "METODO_M",
       {{"ORGAO_PUBLICO", 1.0}},
       {{"ALIQUOTA_DESONERACAO", 7.0}},
       1,
       0,
       0,
       70,
       8,
       ""},
      {"public body under H: motive 8",
       "METODO_H",
       {{"ORGAO_PUBLICO", 1.0}},
       {{"ALIQUOTA_DESONERACAO", 7.0}},
       1,
       0,
       0,
       70,
       8,
       ""},
      {"public body under E plays no part: no benefit clears",
       "METODO_E",
       {{"ORGAO_PUBLICO", 1.0}},
       {{"ALIQUOTA_DESONERACAO", 7.0}, {"VALOR_DESONERACAO", 50.0}, {"MOTIVO_DESONERACAO_ICMS", 9.0}},
       1,
       0,
       0,
       0,
       0,
       ""},
      {"grossed up: 1000 at 12 %, motive 9 with the category's code",
       "METODO_M",
       beneficio,
       {{"ALIQUOTA_DESONERACAO", 12.0},
        {"CODIGO_SITUACAO_TRIBUTARIA", Variant("020")},
        {"POSSUI_RESOLUCAO_ICMS_SEFAZ", 1.0}},
       2,
       0,
       0,
       1000 / 0.88 * 0.12,
       9,
       "GO10000015"},
      {"an item's own code is kept",
       "METODO_H",
       beneficio,
       {{"ALIQUOTA_DESONERACAO", 12.0},
        {"CODIGO_SITUACAO_TRIBUTARIA", Variant("020")},
        {"POSSUI_RESOLUCAO_ICMS_SEFAZ", 1.0},
        {"COD_AJUSTE_ICMS_DESONERADO", Variant("GO99")}},
       2,
       0,
       0,
       1000 / 0.88 * 0.12,
       9,
       "GO99"},
      {"reduced: 1000 at 12 % with 50 % reduction",
       "METODO_M",
       beneficio,
       {{"ALIQUOTA_DESONERACAO", 12.0},
        {"CODIGO_SITUACAO_TRIBUTARIA", Variant("020")},
        {"POSSUI_RESOLUCAO_ICMS_SEFAZ", 1.0},
        {"REDUCAO_ICMS", 50.0}},
       1,
       0,
       1,
       0.94 * 1000 / 0.88 - 1000,
       9,
       "GO10000015"},
      {"taxed with deferral: grossed up",
       "METODO_E",
       beneficio,
       {{"ALIQUOTA_DESONERACAO", 12.0},
        {"CODIGO_SITUACAO_TRIBUTARIA", Variant("020")},
        {"POSSUI_RESOLUCAO_ICMS_SEFAZ", 1.0}},
       1,
       1,
       0,
       1000 / 0.88 * 0.12,
       9,
       "GO10000015"},
      {"M without a resolution: the rate on the base",
       "METODO_M",
       beneficio,
       {{"ALIQUOTA_DESONERACAO", 12.0},
        {"CODIGO_SITUACAO_TRIBUTARIA", Variant("020")},
        {"POSSUI_RESOLUCAO_ICMS_SEFAZ", 0.0},
        {"VALOR_DESONERACAO", 55.0}},
       2,
       0,
       0,
       120,
       9,
       ""},
      {"E without a resolution keeps the relief",
       "METODO_E",
       beneficio,
       {{"ALIQUOTA_DESONERACAO", 12.0},
        {"CODIGO_SITUACAO_TRIBUTARIA", Variant("020")},
        {"POSSUI_RESOLUCAO_ICMS_SEFAZ", 0.0},
        {"VALOR_DESONERACAO", 55.0}},
       2,
       0,
       0,
       55,
       0,
       ""},
      {"a situation the company holds no benefit for clears value, motive and code",
       "METODO_M",
       beneficio,
       {{"ALIQUOTA_DESONERACAO", 12.0},
        {"POSSUI_RESOLUCAO_ICMS_SEFAZ", 1.0},
        {"VALOR_DESONERACAO", 50.0},
        {"MOTIVO_DESONERACAO_ICMS", 9.0},
        {"COD_AJUSTE_ICMS_DESONERADO", Variant("GO99")}},
       2,
       0,
       0,
       0,
       0,
       ""},
      {"no benefit with a relief of 0 leaves motive and code",
       "METODO_M",
       beneficio,
       {{"ALIQUOTA_DESONERACAO", 12.0},
        {"MOTIVO_DESONERACAO_ICMS", 9.0},
        {"COD_AJUSTE_ICMS_DESONERADO", Variant("GO99")}},
       2,
       0,
       0,
       0,
       9,
       "GO99"},
      {"O with a SUFRAMA registration does nothing",
       "METODO_O",
       {{"SUFRAMA", Variant("200123456")}, {"DATA_VALIDADE_SUFRAMA", ontem}, {"EXIGE_BENEFICIO_FISCAL_ICMS", 1.0}},
       {{"ALIQUOTA_DESONERACAO", 12.0}, {"VALOR_DESONERACAO", 55.0}},
       2,
       0,
       0,
       55,
       0,
       ""},
      {"a rate of 100 has nothing to gross up by: cleared",
       "METODO_M",
       beneficio,
       {{"ALIQUOTA_DESONERACAO", 100.0},
        {"CODIGO_SITUACAO_TRIBUTARIA", Variant("020")},
        {"POSSUI_RESOLUCAO_ICMS_SEFAZ", 1.0},
        {"VALOR_DESONERACAO", 50.0}},
       2,
       0,
       0,
       0,
       0,
       ""},
      {"another method stops after withdrawing the release",
       "METODO_C",
       {{"ORGAO_PUBLICO", 1.0}},
       {{"VALOR_DESONERACAO", 55.0}, {"LIBERA_VALOR_DESONERACAO", 1.0}},
       1,
       0,
       0,
       55,
       0,
       ""},
  };
  // All cases share this one opening, so nothing but the two resets in the loop separates a case
  // from the one before it.
  NoItem([&](recv::testing::FormScript& f) {
    f.Do([&](TForm&) {
      for (const CasoDesoneracao& c : casos) {
        SCOPED_TRACE(c.caso);
        // The method changes while the form is open, so the calculation must see the new setting
        // at the moment of the call and not one kept from the opening.
        server.exec(std::string("UPDATE norva.config_norva SET calculo_faturamento = '") + c.metodo + "'");
        // Clears the flags of the previous case before the new ones go in. A SUFRAMA registration
        // or public body flag left behind would decide the next case too. UF_EMPRESA is not reset,
        // and the cases that depend on it set it themselves.
        Define(Cabecalho(), {{"SUFRAMA", Variant()},
                             {"DATA_VALIDADE_SUFRAMA", Variant()},
                             {"DATA_ENTRADA", hoje},
                             {"ORGAO_PUBLICO", 0.0},
                             {"EXIGE_BENEFICIO_FISCAL_ICMS", 0.0}});
        Define(Cabecalho(), c.nota);
        // The release starts at 1 in each case, so finding 0 afterwards shows that the call
        // withdrew it, even where the relief itself is left alone.
        Define(Linha(), {{"ALIQUOTA_DESONERACAO", 0.0},
                         {"VALOR_DESONERACAO", 0.0},
                         {"MOTIVO_DESONERACAO_ICMS", Variant()},
                         {"COD_AJUSTE_ICMS_DESONERADO", Variant()},
                         {"LIBERA_VALOR_DESONERACAO", 1.0},
                         {"REDUCAO_ICMS", 0.0},
                         {"POSSUI_RESOLUCAO_ICMS_SEFAZ", 0.0},
                         {"CODIGO_SITUACAO_TRIBUTARIA", Variant("000")}});
        Define(Linha(), c.item);
        // Read back from the row after the case's values are in, because some cases replace the
        // default 000 by 020. The form's fields are set by hand here since Define writes the row
        // without going through the situation's edit.
        Form().V_CodigoSituacaoTributaria = Texto(Linha(), "CODIGO_SITUACAO_TRIBUTARIA");
        Form().V_CodigoTipoTributacao = c.tipo;
        Form().V_Diferimento = c.diferimento;
        Form().V_CodigoTipoReducao = c.tipoReducao;
        Form().CalculaDesoneracao();
        // Compared with a tolerance because the grossed-up values, such as 136.3636..., have no
        // exact decimal form.
        EXPECT_NEAR(Num(Linha(), "VALOR_DESONERACAO"), c.valor, 1e-9);
        // An empty motive reads as 0 through Num, so a motive of 0 in the table stands for a
        // cleared or never filled field.
        EXPECT_EQ(Num(Linha(), "MOTIVO_DESONERACAO_ICMS"), c.motivo);
        EXPECT_EQ(Texto(Linha(), "COD_AJUSTE_ICMS_DESONERADO"), c.codigo);
        EXPECT_EQ(Num(Linha(), "LIBERA_VALOR_DESONERACAO"), 0);
      }
    });
  });
}

// Nothing asks for relief (no occurrence report, no motive, no special regime): the opening
// zeroes a relief left on the item, and the rate edit is locked.
// The opening shows the three situations' descriptions from their own registers.
TEST_F(TributacaoIrmaTest, TheOpeningShowsEachSituationsDescription) {
  // The fixture fills only the ICMS and PIS situations, so the IPI one is given here, before the
  // form opens.
  server.exec("UPDATE norva_mat.item_entrada SET situacao_tributaria_ipi = '49' WHERE sequencial_item_entrada = 97104");
  NoItem(
      [&](recv::testing::FormScript& f) {
        f.Do([&](TForm&) {
          // Compared with the register's own text, so rewording a description there does not break
          // the test. The check that it is not empty is still needed: two empty strings would be
          // equal as well.
          EXPECT_EQ(Texto(Linha(), "DESCRICAO_SITUACAO_IPI"),
                    Valor("SELECT descricao FROM norva_fis.situacao_tributaria_ipi WHERE codigo_situacao_ipi = '49'"));
          EXPECT_FALSE(Texto(Linha(), "DESCRICAO_SITUACAO_IPI").empty());
          EXPECT_EQ(Texto(Linha(), "DESCRICAO_SITUACAO_PIS"),
                    Valor("SELECT descricao FROM norva_fis.situacao_tributaria_pis_cofins"
                          " WHERE codigo_situacao_pis_cofins = '50'"));
          EXPECT_FALSE(Texto(Linha(), "DESCRICAO_SITUACAO_PIS").empty());
        });
      },
      false);
}

// Rate and value both start above 0, so the zeros found can only come from the opening. No step
// touches the row.
TEST_F(TributacaoIrmaTest, TheOpeningZeroesAReliefNothingAsksFor) {
  server.exec(
      "UPDATE norva_mat.item_entrada SET aliquota_desoneracao = 5, valor_desoneracao = 50,"
      " motivo_desoneracao_icms = NULL WHERE sequencial_item_entrada = 97104");
  // False although the opening turned 5 and 50 into 0: what the form itself clears while opening
  // must not count as the clerk's change, or closing would ask to save.
  NoItem(
      [&](recv::testing::FormScript& f) {
        f.Do([&](TForm&) {
          EXPECT_EQ(Num(Linha(), "VALOR_DESONERACAO"), 0);
          EXPECT_EQ(Num(Linha(), "ALIQUOTA_DESONERACAO"), 0);
          EXPECT_FALSE(Form().DBEdit25->Enabled());
          EXPECT_EQ(Form().DBEdit25->Color(), clMenu);
        });
      },
      false);
}

// ---------------------------------------------------------------- rate difference

struct CasoPartilha {
  // Label for the trace, as in the relief cases.
  const char* caso;
  const char* forma;
  // Goods value, ICMS base, then the percentages: interstate rate, destination rate, poverty fund
  // and reduction at the destination. They are positional in the table, so two swapped numbers
  // would still compile.
  double goods, base, interestadual, destino, pobreza, reducao;
  // A Variant and not a double, so a case can leave the share empty, which is not the same as a
  // share of 0.
  Variant partilha;
  // The four results. A 5 here means the field still holds the mark written before the call.
  double baseDestino, valorDestino, valorInicio, valorPobreza;
};

TEST_F(TributacaoIrmaTest, TheSplitBetweenTheStatesByForm) {
  // Double base: (1000 - 120) / (1 - 0.20) = 1100; 20 % of it is 220, less 120 of origin ICMS and
  // 20 of fund leaves 80. A 60 % share splits that into 48 and 32. With 10 % reduction the base is
  // 990, and 198 - 120 - 20 = 58. Single base: 180 - 120 = 60, or 162 - 120 = 42 when reduced,
  // though the base shown stays 1000. The fund is 2 % of 1000 in both forms.
  const CasoPartilha casos[] = {
      {"double base", "D", 1000, 1000, 12, 18, 2, 0, 100.0, 1100, 80, 0, 20},
      {"double base, 60 % to the destination", "D", 1000, 1000, 12, 18, 2, 0, 60.0, 1100, 48, 32, 20},
      {"double base with the destination's reduction", "D", 1000, 1000, 12, 18, 2, 10, 100.0, 990, 58, 0, 20},
      {"single base", "U", 1000, 1000, 12, 18, 2, 0, 100.0, 1000, 60, 0, 20},
      {"single base, 60 % to the destination", "U", 1000, 1000, 12, 18, 2, 0, 60.0, 1000, 36, 24, 20},
      {"single base with the reduction: the fund on the unreduced base", "U", 1000, 1000, 12, 18, 2, 10, 100.0, 1000,
       42, 0, 20},
      {"an empty share is the destination's whole", "D", 1000, 1000, 12, 18, 2, 0, Variant(), 1100, 80, 0, 20},
      {"no destination rate: the three values 0", "D", 1000, 1000, 12, 0, 2, 0, 100.0, 5, 0, 0, 0},
      {"a destination rate of 100 with a fund: the three values 0", "D", 1000, 1000, 12, 100, 2, 0, 100.0, 5, 0, 0, 0},
      {"no goods: nothing written", "D", 0, 1000, 12, 18, 2, 0, 100.0, 5, 5, 5, 5},
  };
  NoItem([&](recv::testing::FormScript& f) {
    f.Do([&](TForm&) {
      // Set once ahead of the loop, as no case rewrites the note's row.
      Define(Cabecalho(), {{"SOLICITAR_BOLETIM_OCORRENCIA", 1.0}});
      for (const CasoPartilha& c : casos) {
        SCOPED_TRACE(c.caso);
        // Every input is written again for each case, and the four results start at 5. That mark
        // tells a field set to 0 from one never written: without a destination rate the base keeps
        // its 5 while the values become 0, and without goods all four keep it.
        Define(Linha(), {{"FORMA_CALCULO_DIFAL", Variant(c.forma)},
                         {"VALOR_MERCADORIA", c.goods},
                         {"BASE_CALCULO_ICMS", c.base},
                         {"DIFAL_ALIQUOTA_INTERESTADUAL", c.interestadual},
                         {"DIFAL_ALIQUOTA_ICMS_DESTINO", c.destino},
                         {"DIFAL_PERCENTUAL_POBREZA", c.pobreza},
                         {"DIFAL_ALIQUOTA_REDUCAO_DESTINO", c.reducao},
                         {"DIFAL_PERCENTUAL_PARTILHA", c.partilha},
                         {"DIFAL_BASE_ICMS_DESTINO", 5.0},
                         {"DIFAL_VALOR_ICMS_DESTINO", 5.0},
                         {"DIFAL_VALOR_ICMS_INICIO", 5.0},
                         {"DIFAL_VALOR_COMBATE_POBREZA", 5.0}});
        Form().CalculaPartilhaDifal();
        EXPECT_NEAR(Num(Linha(), "DIFAL_BASE_ICMS_DESTINO"), c.baseDestino, 1e-9);
        EXPECT_NEAR(Num(Linha(), "DIFAL_VALOR_ICMS_DESTINO"), c.valorDestino, 1e-9);
        EXPECT_NEAR(Num(Linha(), "DIFAL_VALOR_ICMS_INICIO"), c.valorInicio, 1e-9);
        EXPECT_NEAR(Num(Linha(), "DIFAL_VALOR_COMBATE_POBREZA"), c.valorPobreza, 1e-9);
        // An empty share must also be filled in on the row as 100, not just treated as 100 in the
        // sum.
        EXPECT_EQ(Num(Linha(), "DIFAL_PERCENTUAL_PARTILHA"), c.partilha.IsNull() ? 100 : c.partilha.AsFloat());
        EXPECT_EQ(Texto(Linha(), "FORMA_CALCULO_DIFAL"), c.forma);
      }
    });
  });
}

// "Calcular" asks only when the tab already holds values; No keeps them.
TEST_F(TributacaoIrmaTest, CalcularAsksOnlyOverValuesAndNoKeepsThem) {
  // CFOP 2102 is interstate, so the DIFAL tab is visible and can be selected. The three values
  // start at 0, which is why the first click calculates without a question. These rows are set in
  // the database because the steps use the form as the clerk does, from its opening on.
  server.exec(
      "UPDATE norva_mat.item_entrada SET codigo_natureza_operacao = 2102, forma_calculo_difal = 'D',"
      " difal_aliquota_interestadual = 12, difal_aliquota_icms_destino = 18, difal_percentual_pobreza = 2,"
      " difal_valor_icms_destino = 0, difal_valor_icms_inicio = 0, difal_valor_combate_pobreza = 0"
      " WHERE sequencial_item_entrada = 97104;"
      "UPDATE norva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1"
      " WHERE sequencial_categoria_entrada = (SELECT sequencial_categoria_entrada FROM norva_mat.nota_entrada"
      "                                        WHERE sequencial_nota_entrada = 89002)");
  NoItem([&](recv::testing::FormScript& f) {
    f.SelectTab("PageControl2", "TabSheet10")
        .Do([&](TForm& form) { EXPECT_EQ(form.ActiveControl(), Form().edtDifaBaseCalcUFTermino); })
        .Click("btnCalculoDifal")
        .Do([&](TForm&) {
          // No message was expected before this first click, so a question here would show that
          // zeros had been taken for values.
          EXPECT_NEAR(Num(Linha(), "DIFAL_VALOR_ICMS_DESTINO"), 80, 1e-9);
          // Moving the share from 100 to 60 makes the two answers tell apart: the destination's
          // value stays 80 after No and becomes 80 * 0.6 = 48 after Yes.
          Define(Linha(), {{"DIFAL_PERCENTUAL_PARTILHA", 60.0}});
          // The answer is set up one step ahead, because the question appears during the click
          // that follows.
          ui.ExpectMessage("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.").Answer(mrNo);
        })
        .Click("btnCalculoDifal")
        .Do([&](TForm&) {
          EXPECT_NEAR(Num(Linha(), "DIFAL_VALOR_ICMS_DESTINO"), 80, 1e-9);
          ui.ExpectMessage("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.").Answer(mrYes);
        })
        .Click("btnCalculoDifal")
        .Do([&](TForm&) {
          EXPECT_NEAR(Num(Linha(), "DIFAL_VALOR_ICMS_DESTINO"), 48, 1e-9);
          // The remaining 40 % of 80 goes to the state of origin. It also shows that the share
          // typed before the No was kept and used.
          EXPECT_NEAR(Num(Linha(), "DIFAL_VALOR_ICMS_INICIO"), 32, 1e-9);
        });
  });
}

// The tab shows for entries from another state or abroad; the difference is absolute; the
// release box opens the base and unticking recomputes it.
TEST_F(TributacaoIrmaTest, TheRateDifferenceFollowsTheRatesAndTheBaseBox) {
  NoItem([&](recv::testing::FormScript& f) {
    f.Do([&](TForm&) {
      EXPECT_FALSE(Form().TabSheet10->TabVisible());
      // 1102 comes last on purpose: the tab must disappear again after the two CFOPs that show it,
      // not merely start hidden.
      for (double cfop : {2102.0, 3101.0, 1102.0}) {
        Define(Linha(), {{"CODIGO_NATUREZA_OPERACAO", cfop}});
        Form().HabilitaAbaDifal();
        EXPECT_EQ(Form().TabSheet10->TabVisible(), cfop != 1102) << cfop;
      }
      // The same two rates both ways round. The loop leaves a difference of 6 on the row, and the
      // base box steps further down rely on it.
      for (const auto& [origem, interno] : {std::pair{12.0, 18.0}, std::pair{18.0, 12.0}}) {
        Define(Linha(), {{"ALIQUOTA_ESTADO_ORIGEM", origem}, {"ALIQUOTA_ICMS_INTERNO", interno}});
        Form().AtualizaDiferencialAliquota();
        EXPECT_EQ(Num(Linha(), "DIFERENCIAL_ALIQUOTA"), 6);
      }
    });
    // The first click ticks the box and opens the base for typing.
    f.Click("chkliberadifaliq")
        .Do([&](TForm&) {
          EXPECT_EQ(Num(Linha(), "LIBERA_BASE_DIF_ALIQUOTA"), 1);
          EXPECT_FALSE(Form().DBEditbasedif->ReadOnly());
          EXPECT_EQ(Form().DBEditbasedif->Color(), TColor(0x00AEFFFF));
        })
        .Type("DBEditbasedif", "777")
        .Click("chkliberadifaliq")
        .Do([&](TForm&) {
          EXPECT_TRUE(Form().DBEditbasedif->ReadOnly());
          // The single form's base of a goods value of 1000 at a difference of 6.
          EXPECT_NEAR(Num(Linha(), "BASE_DIFERENCIAL_ALIQUOTA"), 1000, 1e-9);
          // 6 % of the recomputed base of 1000. With the typed 777 still in place it would be
          // 46.62.
          EXPECT_NEAR(Num(Linha(), "VALOR_DIFERENCIAL_ALIQUOTA"), 60, 1e-9);
          EXPECT_EQ(Texto(Linha(), "FORMA_CALCULO_DIFAL"), "U");
        });
  });
}

// The ST groups follow the situation: with credit its base, rate and reduction; without it the
// retained format's base, rate, reduction and value.
TEST_F(TributacaoIrmaTest, TheStGroupsFollowTheSituationsCredit) {
  NoItem([&](recv::testing::FormScript& f) {
    f.Do([&](TForm&) {
      // The reduction planted here belongs to the retained group, the one situation 010 switches
      // off. Finding 0 after the call shows that a disabled group is emptied as well as locked, so
      // no hidden reduction stays on the item.
      Define(Linha(), {{"CODIGO_SITUACAO_TRIBUTARIA", Variant("010")}, {"ALIQUOTA_RED_ICMS_ST_RETIDO", 10.0}});
      Form().Recalcula({});
      EXPECT_TRUE(Form().DbEdtReducaoAproveitamentoICMSST->Enabled());
      EXPECT_FALSE(Form().DbEdtReducaoSAproveitamentoICMSST->Enabled());
      EXPECT_FALSE(Form().GroupBoxSemAproveitamento->Enabled());
      EXPECT_EQ(Num(Linha(), "ALIQUOTA_RED_ICMS_ST_RETIDO"), 0);
      // The reverse case on the same row: back to a situation without credit, with the leftover
      // now planted in the credit group.
      Define(Linha(), {{"CODIGO_SITUACAO_TRIBUTARIA", Variant("000")},
                       {"FORMATO_ICMS_ST_RETIDO", Variant("2")},
                       {"ALIQUOTA_REDUCAO_ICMS_ST", 20.0}});
      Form().Recalcula({});
      EXPECT_FALSE(Form().DbEdtReducaoAproveitamentoICMSST->Enabled());
      EXPECT_EQ(Form().DbEdtReducaoAproveitamentoICMSST->Color(), clInactiveBorder);
      EXPECT_TRUE(Form().DbEdtReducaoSAproveitamentoICMSST->Enabled());
      EXPECT_TRUE(Form().GroupBoxSemAproveitamento->Enabled());
      EXPECT_EQ(Num(Linha(), "ALIQUOTA_REDUCAO_ICMS_ST"), 0);
    });
  });
}

// ---------------------------------------------------------------- CFOP

struct CasoCfop {
  const char* caso;
  // Only 0 turns the state rules on. The cases with 1 and 2 repeat the first case's states and
  // CFOP, which 0 refuses, so the flag alone explains the different outcome.
  double eh_frete;
  const char* ufParceiro;  // the company's state is "GO"
  double cfop;
  // Also decides which branch the loop takes: with a text the exit must abort, without one it must
  // fill in the description.
  const char* mensagem;  // empty: accepted
};

TEST_F(TributacaoIrmaTest, TheCfopFollowsTheStatesUnlessTheNoteIsAFreightNote) {
  // The refusals cover a partner in the same state, in another state and abroad, each with a CFOP
  // of the wrong kind. 5999 gets the message for an invalid CFOP and not one about the states.
  const CasoCfop casos[] = {
      {"same state, interstate CFOP", 0, "GO", 2102, "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"},
      {"abroad, domestic CFOP", 0, "EX", 1102, "Não pode utilizar esta CFOP, pois não é Exportação/Importação !"},
      {"another state, in-state CFOP", 0, "SP", 1102, "Não pode utilizar esta CFOP, pois não é Fora do Estado!"},
      {"another state, interstate CFOP", 0, "SP", 2102, ""},
      {"abroad, import CFOP", 0, "EX", 3101, ""},
      {"a freight note takes any CFOP", 1, "GO", 2102, ""},
      {"only 0 enforces the states", 2, "GO", 2102, ""},
      {"an unknown CFOP", 0, "GO", 5999, "É necessário informar um CFOP válido! Por favor verifique!"},
  };
  NoItem([&](recv::testing::FormScript& f) {
    f.Do([&](TForm&) {
      for (const CasoCfop& c : casos) {
        SCOPED_TRACE(c.caso);
        // All three fields are written for each case, so neither the freight flag nor a partner's
        // state is carried over.
        Define(Cabecalho(), {{"EH_FRETE", c.eh_frete},
                             {"UF_EMPRESA", Variant("GO")},
                             {"UF_CLIENTE_FORNECEDOR", Variant(c.ufParceiro)}});
        // The description is blanked first, so text found there after an accepted CFOP must have
        // come from this exit and not from the case before.
        Define(Linha(), {{"CODIGO_NATUREZA_OPERACAO", c.cfop}, {"DESCRICAO_NATUREZA_OPERACAO", Variant()}});
        if (*c.mensagem) {
          ui.ExpectMessage(c.mensagem);
          // The exit handler is called directly, so the EAbort that follows a refusal reaches the
          // test and has to be caught here.
          EXPECT_THROW(Form().DBEdit22Exit(nullptr), EAbort);
        } else {
          Form().DBEdit22Exit(nullptr);
          EXPECT_FALSE(Texto(Linha(), "DESCRICAO_NATUREZA_OPERACAO").empty());
        }
        // Checked inside the loop, while the trace still names the case, so an expected message
        // that never came is tied to its own CFOP.
        ui.Verify();
      }
    });
  });
}

TEST_F(TributacaoIrmaTest, CreditParametersObservationsAndTheDiefList) {
  // 1949 gets a credit base but no credit type here, which leaves its parameters incomplete. 1102
  // gains base 13 beside the lower base 1, so keeping the chosen base and falling back to the
  // smallest give different results.
  server.exec(
      "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza, operacao)"
      " VALUES (1949, 'OUTRA ENTRADA NÃO ESPECIFICADA', 'DE', 'E');"
      "INSERT INTO norva_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (13, 1949);"
      "INSERT INTO norva_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (13, 1102)");
  // Puts a bar before every code, so the list's blank first row shows as a lone bar and "||3|4|5"
  // reads blank, 3, 4, 5. A closed query gives a word of its own, which cannot be mistaken for an
  // empty list. Form() is called only when the lambda runs, so it may be defined before the form
  // exists.
  const auto Dief = [] {
    std::string codigos;
    TQuery& q = Form().qryDief;
    if (!q.Active()) return std::string("fechada");
    // The combo that lists the rows follows the row's code: it leaves the list alone meanwhile.
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) codigos += "|" + Texto(q, "CODIGO");
    q.EnableControls();
    return codigos;
  };
  NoItem([&](recv::testing::FormScript& f) {
    f.Do([&](TForm&) {
      // Both states are GO, so the in-state CFOPs 1949 and 1102 pass the state rules and the
      // credit checks are reached.
      Define(Cabecalho(), {{"EH_FRETE", 0.0}, {"UF_EMPRESA", Variant("GO")}, {"UF_CLIENTE_FORNECEDOR", Variant("GO")}});
      // Incomplete credit parameters: the four columns cleared and the refusal.
      Define(Linha(), {{"CODIGO_NATUREZA_OPERACAO", 1949.0}});
      ui.ExpectMessage(
          "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para "
          "o CFOP 1949! Por favor, verifique!");
      EXPECT_THROW(Form().DBEdit22Exit(nullptr), EAbort);
      for (const char* c :
           {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
        EXPECT_TRUE(Vazio(Linha(), c)) << c;
      ui.Verify();
      // Unchanged, the chosen base stays; changed, the smallest allowed base and type.
      Define(Linha(),
             {{"CODIGO_NATUREZA_OPERACAO", 1102.0}, {"CODIGO_BASE_CREDITO", 13.0}, {"CODIGO_TIPO_CREDITO", 101.0}});
      // The exit compares the CFOP with this field. Equal to the row's 1102 it counts as
      // unchanged, and base 13 survives; with 1101 below, the same exit on the same row takes base
      // 1.
      Form().Cfop_Old = 1102;
      Form().DBEdit22Exit(nullptr);
      EXPECT_EQ(Num(Linha(), "CODIGO_BASE_CREDITO"), 13);
      Form().Cfop_Old = 1101;
      Form().DBEdit22Exit(nullptr);
      EXPECT_EQ(Num(Linha(), "CODIGO_BASE_CREDITO"), 1);
      EXPECT_EQ(Num(Linha(), "CODIGO_TIPO_CREDITO"), 101);
      // In-state without ST: codes 3-5, the CFOP's operation without ST; no PIS observation.
      EXPECT_EQ(Dief(), "||3|4|5");
      EXPECT_EQ(Texto(Linha(), "OPERACAO_ST_DIEF"), "4");
      // Only the ST value changes between the two exits, so it alone moves the list from 3-5 to 1
      // and the operation from 4 to 1.
      Define(Linha(), {{"VALOR_ICMS_ST", 100.0}});
      Form().DBEdit22Exit(nullptr);
      EXPECT_EQ(Dief(), "||1");
      EXPECT_EQ(Texto(Linha(), "OPERACAO_ST_DIEF"), "1");
      // Interstate without ST: codes 2-5; the interstate CFOP carries a PIS observation.
      Define(Cabecalho(), {{"UF_CLIENTE_FORNECEDOR", Variant("SP")}});
      Define(Linha(), {{"VALOR_ICMS_ST", 0.0}, {"CODIGO_NATUREZA_OPERACAO", 2102.0}});
      Form().DBEdit22Exit(nullptr);
      EXPECT_EQ(Dief(), "||2|3|4|5");
      // Tells whether an observation exists for CFOP 2102 and the given tax type, 3 for the PIS
      // box and 4 for the COFINS box. Rows without a company count as valid for company 1.
      const auto Observacao = [&](int tipo) {
        return Valor(
                   "SELECT count(*) FROM norva_mat.observacao_imposto WHERE sequencial_natureza_operacao = 2102"
                   " AND codigo_tipo_imposto = " +
                   std::to_string(tipo) + " AND coalesce(codigo_empresa, 1) = 1") != "0";
      };
      // Makes sure the PIS observation is really there. Otherwise the next check would also pass
      // with no observation and an unticked box.
      EXPECT_TRUE(Observacao(3));
      EXPECT_EQ(Form().cbPis->Checked(), Observacao(3));
      EXPECT_EQ(Form().cbCofins->Checked(), Observacao(4));
      // The same exit also refreshes the DIFAL tab, which the interstate CFOP makes visible
      // without a separate call.
      EXPECT_TRUE(Form().TabSheet10->TabVisible());
      // An import clears and locks the operation; an operation other than entry lists nothing.
      Form().configurarDief("E", "EI", 0);
      EXPECT_TRUE(Vazio(Linha(), "OPERACAO_ST_DIEF"));
      EXPECT_FALSE(Form().DBLCBOperacaoDief->Enabled());
      // Only the blank row remains in the list, and the box must be enabled again after the import
      // locked it.
      Form().configurarDief("S", "DE", 0);
      EXPECT_EQ(Dief(), "|");
      EXPECT_TRUE(Form().DBLCBOperacaoDief->Enabled());
    });
  });
}

// ---------------------------------------------------------------- PIS/COFINS

TEST_F(TributacaoIrmaTest, ChosenPisCofinsSituationTakesTheRatesOfTheSuppliersKindOrTheCompanys) {
  // The four company rates all differ from each other and from those expected for the NCM, so each
  // result shows which source it came from. The incidence starts empty, which is expected to give
  // the non-cumulative pair.
  server.exec(
      "UPDATE norva_mat.item_entrada SET ncm = '39232190' WHERE sequencial_item_entrada = 97104;"
      "UPDATE norva_fis.empresa SET incidencia_trib_pis_cofins = NULL, aliq_pis_nao_cumulativo = 1.65,"
      " aliq_cofins_nao_cumulativo = 7.6, aliq_pis_cumulativo = 0.65, aliq_cofins_cumulativo = 3"
      " WHERE codigo_empresa = 1");
  // The previous situation is set to 70 before each exit, so choosing 50 always counts as a change
  // and the rates are looked up again. Without that, a second call with the same situation could
  // leave the earlier rates in place.
  const auto Escolhe = [](const char* ncm) {
    Define(Linha(), {{"NCM", Variant(ncm)}, {"SITUACAO_TRIBUTARIA_PIS", Variant("50")}});
    Form().sit_trib_pis_cofins_old = "70";
    Form().DBEdit51Exit(nullptr);
    return std::pair{Num(Linha(), "ALIQUOTA_PERCENTUAL_PIS"), Num(Linha(), "ALIQUOTA_PERCENTUAL_COFINS")};
  };
  // Changes the supplier's kind in the database, also while the form is open, so the exit has to
  // read it anew for the second result to differ.
  const auto Entidade = [&](const char* tipo) {
    server.exec(std::string("UPDATE norva_ven.entidade SET tipo_entidade = '") + tipo +
                "' WHERE id_entidade = (SELECT id_entidade FROM norva_mat.fornecedor WHERE codigo_fornecedor = 2002)");
  };
  Entidade("J");
  NoItem([&](recv::testing::FormScript& f) {
    f.Do([&](TForm&) {
      EXPECT_EQ(Escolhe("39232190"), (std::pair{2.1, 9.65}));
      EXPECT_TRUE(Form().cbPis->Checked());
      // With situation 50 the PIS box is ticked by the form and locked, so the clerk cannot untick
      // it.
      EXPECT_FALSE(Form().cbPis->Enabled());
      // The NCM stays the same, so only the supplier's kind can turn 2.1 and 9.65 into 1.2 and
      // 5.4.
      Entidade("F");
      EXPECT_EQ(Escolhe("39232190"), (std::pair{1.2, 5.4}));
      // Without a classification row: the company's defaults by its incidence.
      EXPECT_EQ(Escolhe("99999999"), (std::pair{1.65, 7.6}));
      // Incidence 2 selects the cumulative pair, 0.65 and 3. The update comes after the opening,
      // so a value kept from then would still give 1.65 and 7.6.
      server.exec("UPDATE norva_fis.empresa SET incidencia_trib_pis_cofins = 2 WHERE codigo_empresa = 1");
      EXPECT_EQ(Escolhe("99999999"), (std::pair{0.65, 3.0}));
      // The exit must recompute the amount along with the rate: on a base of 1000, 0.65 % gives
      // 6.50.
      EXPECT_NEAR(Num(Linha(), "VALOR_PIS_NFE"), Num(Linha(), "BASE_CALCULO_PIS") * 0.65 / 100, 1e-9);
    });
  });
}

}  // namespace
