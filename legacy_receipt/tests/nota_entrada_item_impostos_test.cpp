// The older item form's taxes as a clerk meets them: the recomputation by the item's three
// tax situations on a one-item note, the ICMS situation typed into its field, the release
// boxes and the stock-credit boxes that follow the situations.
#include "legacy_receipt/tests/item_antigo_fixture.h"

#include "platform/ui/keys.h"

#include <functional>
#include <string>

namespace {

using recv::testing::FormScript;

// Ends a script without storing the item. Cancel is called only when a row is being edited or
// inserted, while CancelUpdates runs in either case. The step holds the query by reference, so the
// query must live until the script has run.
void Descarta(FormScript& f, TQuery& itens) {
  f.Do([&itens](TForm&) {
     if (itens.State() != dsBrowse) itens.Cancel();
     itens.CancelUpdates();
   }).Click("B_Sair");
}

// Note 120: one item of 1.000,00 with freight 10 and IPI 30 on a note with expenses 20 and a
// discount of 50; ICMS "000" at 18 %, IPI "00" at 10 %, PIS/COFINS "50" at 1,65/7,6, ISS 5 %.
class ImpostosItemAntigoTest : public ItemAntigoFixture {
protected:
  // The SQL texts in this class and its tests write 120 and 1201 out as literals, so a change here
  // has to be made there too.
  static constexpr int kNotaImpostos = 120;
  static constexpr int kItem = 1201;

  ImpostosItemAntigoTest() {
    server.exec(
        "UPDATE norva_fis.pais SET codigo_pais = 55 WHERE id_pais = 1;"
        "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
        " serie, especie, sequencial_categoria_entrada, situacao, data_entrada, valor_total, origem, codigo_indice,"
        " total_produtos, descontos, despesas_acessorias, frete) VALUES"
        " (120, 1, 21, 5020, '1', 'NF', 41, 'A', current_date - 1, 1010, 'M', 1, 1000, 50, 20, 10)");
    // The ICMS base starts at 0, which lets a test tell a recomputed base (980) from one that was
    // left alone (0).
    Item(kItem, 1000,
         "valor_frete = 10, valor_ipi = 30, icms = 18, situacao_tributaria_ipi = '00', ipi = 10,"
         " situacao_tributaria_pis = '50', situacao_tributaria_cofins = '50', aliquota_percentual_pis = 1.65,"
         " aliquota_percentual_cofins = 7.6, aliquota_iss = 5, base_calculo_icms = 0",
         kNotaImpostos);
  }

  // verifica_situacao as the note detail's check and "Não Considerar Desconto" run it: every
  // base and value asked for.
  void RecalculaTudo() {
    TQuery& i = Itens();
    // Only the PIS situation is passed, and the COFINS results follow it as well. The first flag
    // stays false even here; the nine after it are set.
    Form().verifica_situacao(i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                             i.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                             i.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, true, true, true, true, true,
                             true, true, true, true);
  }

public:
  // Public because the checks in the case table reach it through an ImpostosItemAntigoTest
  // reference. The test bodies belong to derived classes, and C++ does not let those use a
  // protected member through a reference to the base.
  double V(const char* campo) { return Itens().FieldByName(campo).AsFloat(); }
};

TEST_F(ImpostosItemAntigoTest, TheRecomputationFollowsTheThreeSituationsAndTheNote) {
  // One row of the table: a name for the trace, the SQL that turns the common item into this case,
  // and the check that runs after the recomputation.
  struct Caso {
    const char* nome;
    const char* preparo;  // SQL before the note opens
    std::function<void(ImpostosItemAntigoTest&)> confere;
  };
  const Caso casos[] = {
      {"every tax of the item", "",
       [](ImpostosItemAntigoTest& t) {
         // The note has a single item, so the item's share of the note's expenses and discount is
         // the whole 20 and the whole 50.
         EXPECT_DOUBLE_EQ(t.V("DESPESAS_ACESSORIAS"), 20);
         EXPECT_DOUBLE_EQ(t.V("DESCONTO_NOTA"), 50);
         // 1000 goods + 10 freight + 20 expenses - 50 discount = 980. The IPI of 30 stays out of
         // it.
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_ICMS"), 980);
         // 980 at 18 %.
         EXPECT_DOUBLE_EQ(t.V("VALOR_ICMS_NFE"), 176.40);
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_IPI"), 980);
         EXPECT_NEAR(t.V("VALOR_IPI_NFE"), 98, 1e-9);
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_PIS"), 980);
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_COFINS"), 980);
         // 980 at 1.65 %; the COFINS below is 980 at 7.6 %. The tolerance is there because binary
         // fractions do not give these products exactly.
         EXPECT_NEAR(t.V("VALOR_PIS_NFE"), 16.17, 1e-9);
         EXPECT_NEAR(t.V("VALOR_COFINS_NFE"), 74.48, 1e-9);
         // The ISS base leaves the freight out: 1000 + 20 - 50 = 970, and 5 % of it is 48.50.
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_ISS"), 970);
         EXPECT_NEAR(t.V("VALOR_ISS"), 48.50, 1e-9);
       }},
      {"\"Não Considerar Desconto\" keeps the discount out of all but PIS/COFINS",
       "UPDATE norva_mat.item_entrada SET nao_considera_desconto = 1",
       [](ImpostosItemAntigoTest& t) {
         // 980 with the 50 of discount put back. The ISS base grows by the same 50, from 970 to
         // 1020, while the PIS base stays at 980.
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_ICMS"), 1030);
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_IPI"), 1030);
         EXPECT_NEAR(t.V("VALOR_IPI_NFE"), 103, 1e-9);
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_PIS"), 980);
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_ISS"), 1020);
       }},
      {"untaxed IPI: the IPI value enters its base", "UPDATE norva_mat.item_entrada SET situacao_tributaria_ipi = '02'",
       [](ImpostosItemAntigoTest& t) {
         EXPECT_DOUBLE_EQ(t.V("IPI"), 0);
         // The usual 980 plus the item's IPI of 30. The rate is set to 0, so the larger base still
         // yields no IPI.
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_IPI"), 1010);
         EXPECT_DOUBLE_EQ(t.V("VALOR_IPI_NFE"), 0);
       }},
      {"PIS/COFINS without credit: rates and values 0, bases kept",
       "UPDATE norva_mat.item_entrada SET situacao_tributaria_pis = '70'",
       [](ImpostosItemAntigoTest& t) {
         // The case changes the PIS situation alone. COFINS keeps "50" in its own column and still
         // loses its rate and value.
         EXPECT_DOUBLE_EQ(t.V("ALIQUOTA_PERCENTUAL_PIS"), 0);
         EXPECT_DOUBLE_EQ(t.V("VALOR_PIS_NFE"), 0);
         EXPECT_DOUBLE_EQ(t.V("ALIQUOTA_PERCENTUAL_COFINS"), 0);
         EXPECT_DOUBLE_EQ(t.V("VALOR_COFINS_NFE"), 0);
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_PIS"), 980);
       }},
      {"a complement note never rebuilds the PIS/COFINS bases",
       "UPDATE norva_mat.categoria_nota_entrada SET nota_complemento = 1;"
       "UPDATE norva_mat.item_entrada SET base_calculo_pis = 555, base_calculo_cofins = 555",
       [](ImpostosItemAntigoTest& t) {
         // 555 matches no sum of the item's amounts, so finding it again means the base was not
         // rebuilt. The value is still computed from it: 555 at 1.65 % is 9.1575, with no rounding
         // to cents.
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_PIS"), 555);
         EXPECT_NEAR(t.V("VALOR_PIS_NFE"), 555 * 1.65 / 100, 1e-9);
       }},
      {"an asset-credit category leaves the ICMS and spreads nothing",
       "UPDATE norva_mat.categoria_nota_entrada SET credito_ciap = 1;"
       "UPDATE norva_mat.item_entrada SET valor_icms_nfe = 7, despesas_acessorias = 3, desconto_nota = 4",
       [](ImpostosItemAntigoTest& t) {
         // The ICMS base stays at the 0 it was stored with, and the value 7 planted by the case
         // survives even though every value was asked for.
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_ICMS"), 0);
         EXPECT_DOUBLE_EQ(t.V("VALOR_ICMS_NFE"), 7);
         // 1000 + 10 freight. The result equals that of the untaxed IPI case but comes another
         // way: neither the IPI of 30 nor the planted shares 3 and 4 take part, just as the ISS
         // base below is the bare 1000.
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_IPI"), 1010) << "D = N = 0";
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_ISS"), 1000);
       }},
      {"untaxed ICMS: rate and reduction 0, value 0",
       "UPDATE norva_mat.item_entrada SET codigo_situacao_tributaria = '040', reducao_icms = 10",
       [](ImpostosItemAntigoTest& t) {
         // The situation decides over the stored figures: the 18 and the reduction of 10 are both
         // set to 0. The base is still computed as 980, so the value is 0 because of the rate.
         EXPECT_DOUBLE_EQ(t.V("ICMS"), 0);
         EXPECT_DOUBLE_EQ(t.V("REDUCAO_ICMS"), 0);
         EXPECT_DOUBLE_EQ(t.V("VALOR_ICMS_NFE"), 0);
         EXPECT_DOUBLE_EQ(t.V("BASE_CALCULO_ICMS"), 980);
       }},
  };
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The cases share one database, so each begins by undoing what an earlier one may have
    // changed. A column that a new case touches must be added here, or its value leaks into the
    // cases after it.
    server.exec(
        "UPDATE norva_mat.categoria_nota_entrada SET nota_complemento = 0, credito_ciap = 0, nota_transferencia_icms = "
        "0;"
        "UPDATE norva_mat.item_entrada SET nao_considera_desconto = 0, situacao_tributaria_ipi = '00',"
        " situacao_tributaria_pis = '50', base_calculo_pis = 0, base_calculo_cofins = 0, codigo_situacao_tributaria = "
        "'000',"
        " icms = 18, reducao_icms = 0, valor_icms_nfe = 0, base_calculo_icms = 0, despesas_acessorias = 0,"
        " desconto_nota = 0 WHERE sequencial_item_entrada = 1201");
    // The first case has an empty text and runs on the reset item as it is.
    if (*c.preparo) server.exec(c.preparo);
    // Comes after both updates, so that the form works on the rows of this case and not on those
    // read for the previous one.
    Reabre();
    Modifica(kNotaImpostos, kItem, [&](FormScript& f) {
      f.Do([&](TForm&) {
        // The check has to read the fields between the recomputation and Descarta, which throws
        // the computed values away.
        RecalculaTudo();
        c.confere(*this);
      });
      Descarta(f, Itens());
    });
  }
}

TEST_F(ImpostosItemAntigoTest, AClosedNoteOrAFormNotYetShownRecomputesNothing) {
  Abre();
  // Before the first show the detail's own checks call it on the hidden form.
  NaNota(kNotaImpostos, [&](TQuery&) {
    // Edit() and the recomputation work on the current row, so the test stops here if item 1201 is
    // not found.
    ASSERT_TRUE(Itens().Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(static_cast<double>(kItem))));
    // The row is put into edit so that a recomputation could write to it; the zeros below then
    // mean that it declined to.
    Itens().Edit();
    RecalculaTudo();
    // An open note in a shown form would give 980 here and 48.50 for the ISS.
    EXPECT_DOUBLE_EQ(V("BASE_CALCULO_ICMS"), 0);
    EXPECT_DOUBLE_EQ(V("VALOR_ISS"), 0);
    Itens().Cancel();
  });
  server.exec("UPDATE norva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 120");
  Reabre();
  Modifica(kNotaImpostos, kItem, [&](FormScript& f) {
    f.Do([&](TForm&) {
      // The form of a closed note may leave the row in browse, and calling Edit() by hand rules
      // that out as the reason for the zeros.
      if (Itens().State() == dsBrowse) Itens().Edit();
      RecalculaTudo();
      EXPECT_DOUBLE_EQ(V("BASE_CALCULO_ICMS"), 0);
      EXPECT_DOUBLE_EQ(V("BASE_CALCULO_PIS"), 0);
    });
    Descarta(f, Itens());
  });
}

TEST_F(ImpostosItemAntigoTest, WithEveryFlagOffTheRateReductionSharesAndTypeAreStillWritten) {
  Abre();
  Modifica(kNotaImpostos, kItem, [&](FormScript& f) {
    f.Do([&](TForm&) {
      // Each start value differs from what a write would leave: the reduction 10 must fall to 0
      // and the two shares must rise from 0 to 20 and 50, while the ICMS value 5 and the ISS base
      // 1 must stay. A full recomputation would make those two 176.40 and 970.
      for (const auto& [campo, valor] : {std::pair{"REDUCAO_ICMS", 10.0},
                                         {"VALOR_ICMS_NFE", 5.0},
                                         {"BASE_CALCULO_ISS", 1.0},
                                         {"DESPESAS_ACESSORIAS", 0.0},
                                         {"DESCONTO_NOTA", 0.0}})
        Itens().FieldByName(campo).SetAsFloat(valor);
      // The three situations equal the item's own, so what changes here comes from the call and
      // not from a new situation.
      Form().verifica_situacao("000", "00", "50", false, false, false, false, false, false, false, false, false, false);
      EXPECT_DOUBLE_EQ(V("ICMS"), 18);
      EXPECT_DOUBLE_EQ(V("REDUCAO_ICMS"), 0) << "the situation allows no reduction";
      EXPECT_DOUBLE_EQ(V("DESPESAS_ACESSORIAS"), 20);
      EXPECT_DOUBLE_EQ(V("DESCONTO_NOTA"), 50);
      EXPECT_DOUBLE_EQ(V("CODIGO_TIPO_TRIBUTACAO"), 1);
      EXPECT_DOUBLE_EQ(V("VALOR_ICMS_NFE"), 5) << "the value is not asked for";
      // Stays because no flag asks for it, although the shares that enter this base have just been
      // written.
      EXPECT_DOUBLE_EQ(V("BASE_CALCULO_ISS"), 1);
    });
    Descarta(f, Itens());
  });
}

// ---------------------------------------------------------------- the ICMS situation field

TEST_F(ImpostosItemAntigoTest, TypingTheIcmsSituationChecksDescribesAndRecomputes) {
  // 40 is planted so that the 0 expected below can only come from the clearing.
  server.exec("UPDATE norva_mat.item_entrada SET valor_icms_destacado_nfe = 40 WHERE sequencial_item_entrada = 1201");
  Abre();
  Modifica(kNotaImpostos, kItem, [&](FormScript& f) {
    f.Focus("DBEdit20").Type("DBEdit20", "040").Focus("DBEdit3").Do([&](TForm&) {
      EXPECT_EQ(Itens().FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").AsString(), "ISENTA");
      // The item came in at 18 %. Typing an untaxed situation is enough to bring rate and value to
      // 0, without a call to verifica_situacao from the test.
      EXPECT_DOUBLE_EQ(V("ICMS"), 0);
      EXPECT_DOUBLE_EQ(V("VALOR_ICMS_NFE"), 0);
      EXPECT_DOUBLE_EQ(V("VALOR_ICMS_DESTACADO_NFE"), 0) << "a change clears the highlighted ICMS";
      EXPECT_FALSE(Form().DBEdit4->Enabled());
      EXPECT_TRUE(Form().Edt_ValorIcmsDestacadoNfe->Enabled()) << "typed for an untaxed situation";
      EXPECT_TRUE(Form().dbCheckImprimeObsLivros->Enabled()) << "the rate is locked";
      // The stock-credit box follows the situation as well: untaxed ICMS leaves nothing to credit.
      EXPECT_FALSE(Form().cbIcms->Checked());
    });
    Descarta(f, Itens());
  });
  // An unknown situation: the ICMS tab and its field keep the focus. The release box's reset
  // checks the new situation first, so the clerk reads the message twice.
  for (int vez = 0; vez < 2; ++vez)
    ui.ExpectMessage("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!").OfType(mtError);
  Modifica(kNotaImpostos, kItem, [&](FormScript& f) {
    f.Focus("DBEdit20")
        .Type("DBEdit20", "777")
        .Focus("DBEdit3")
        .Do([&](TForm&) {
          // Both are checked because the field sits on a page of its own: the focus can only stay
          // in it while that page is the active one. The script then types the valid "000", since
          // leaving with "777" would be refused again.
          EXPECT_EQ(Form().PageControl4->ActivePage(), Form().TabSheet10);
          EXPECT_EQ(Form().ActiveControl(), Form().DBEdit20);
        })
        .Type("DBEdit20", "000")
        .Focus("DBEdit3");
    Descarta(f, Itens());
  });
}

TEST_F(ImpostosItemAntigoTest, TheSituationFieldTakesDigitsOnly) {
  Abre();
  Modifica(kNotaImpostos, kItem, [&](FormScript& f) {
    f.Do([&](TForm&) {
      // A letter, a sign and a space must be swallowed; a digit and the backspace must pass, or
      // the clerk could not correct the field.
      for (char32_t tecla : {U'a', U'-', U' ', U'5', U'\b'}) {
        // The handler takes the key by reference and sets it to 0 to swallow it, so it gets a copy
        // and tecla keeps the key to compare with.
        char32_t k = tecla;
        Form().DBEdit20KeyPress(Form().DBEdit20, k);
        EXPECT_EQ(k, (tecla == U'5' || tecla == U'\b') ? tecla : char32_t{0});
      }
    });
    Descarta(f, Itens());
  });
}

TEST_F(ImpostosItemAntigoTest, TheStockCreditBoxesFollowTheSituationsAndTheCategory) {
  // The item starts at "040" so that typing "000" is a real change of situation.
  server.exec(
      "UPDATE norva_mat.item_entrada SET codigo_situacao_tributaria = '040' WHERE sequencial_item_entrada = 1201");
  // The category's SQL and the state expected of the ICMS box. The situation typed is "000" in
  // both cases, so the category alone makes the difference.
  struct Caso {
    const char* preparo;
    bool icms;
  };
  Abre();
  for (const Caso c : {
           Caso{"UPDATE norva_mat.categoria_nota_entrada SET credita_icms = 0", false},
           {"UPDATE norva_mat.categoria_nota_entrada SET credita_icms = 1", true},
       }) {
    SCOPED_TRACE(c.preparo);
    server.exec(c.preparo);
    // The category has just been changed on the server, so the note is opened again before the
    // item is edited.
    Reabre();
    Modifica(kNotaImpostos, kItem, [&](FormScript& f) {
      f.Focus("DBEdit20").Type("DBEdit20", "000").Focus("DBEdit3").Do([&](TForm&) {
        EXPECT_EQ(Form().cbIcms->Checked(), c.icms);
        // The default for a missing category is to credit, so a category must say 0 for the box to
        // stay unticked.
        EXPECT_EQ(Form().BuscaCreditaIcmsCategoria(9999), 1) << "no category row credits";
        // The box and its column must agree, as the column is what the item row carries.
        EXPECT_EQ(V("CREDITA_ICMS"), c.icms ? 1 : 0);
        EXPECT_TRUE(Form().cbIpi->Checked()) << "IPI \"00\" is taxed";
        EXPECT_TRUE(Form().cbPis->Checked()) << "PIS \"50\" leaves the average cost";
        EXPECT_TRUE(Form().cbCofins->Checked());
        EXPECT_FALSE(Form().CBICMSST->Checked());
      });
      Descarta(f, Itens());
    });
  }
}

TEST_F(ImpostosItemAntigoTest, OnATransferNoteThe090KeepsTheRateTheClerkTyped) {
  // The base of 500 is unlike the 980 that a rebuild would give, so the test can see that it was
  // kept.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET nota_transferencia_icms = 1;"
      "UPDATE norva_mat.item_entrada SET codigo_situacao_tributaria = '090', base_calculo_icms = 500"
      " WHERE sequencial_item_entrada = 1201");
  Abre();
  Modifica(kNotaImpostos, kItem, [&](FormScript& f) {
    f.Type("DBEdit4", "12").Focus("DBEdit3").Do([&](TForm&) {
      EXPECT_DOUBLE_EQ(V("ICMS"), 12);
      EXPECT_DOUBLE_EQ(V("BASE_CALCULO_ICMS"), 500) << "an untaxed transfer keeps its base";
      // 500 at the typed 12 %.
      EXPECT_NEAR(V("VALOR_ICMS_NFE"), 60, 1e-9);
      // With "040" on an ordinary note this field is locked. On a transfer note the rate, DBEdit43
      // and the ICMS release box are all open although the situation is "090".
      EXPECT_TRUE(Form().DBEdit4->Enabled());
      EXPECT_TRUE(Form().DBEdit43->Enabled());
      EXPECT_TRUE(Form().chkLiberadoICMS->Enabled());
    });
    Descarta(f, Itens());
  });
}

// ---------------------------------------------------------------- release boxes

TEST_F(ImpostosItemAntigoTest, AReleaseBoxOpensItsValueAndUntickedByTheClerkRecomputesIt) {
  Abre();
  Modifica(kNotaImpostos, kItem, [&](FormScript& f) {
    f.Click("chkLiberadoICMS")
        .Do([&](TForm&) {
          // Ticking does three things at once: it unlocks the value, moves the focus there and
          // marks the release in the row.
          EXPECT_FALSE(Form().DBEdit44->ReadOnly());
          EXPECT_EQ(Form().ActiveControl(), Form().DBEdit44);
          EXPECT_DOUBLE_EQ(V("LIBERADO_VALOR_ICMS_NFE1"), 1);
        })
        .Type("DBEdit44", "150")
        .Click("chkLiberadoICMS")
        .Do([&](TForm&) {
          EXPECT_TRUE(Form().DBEdit44->ReadOnly());
          // 980 at 18 %, which overwrites the 150 typed while the box was ticked.
          EXPECT_DOUBLE_EQ(V("VALOR_ICMS_NFE"), 176.40) << "the clerk's untick computes the value again";
        })
        .Click("chkLiberadaBaseICMS")
        .Do([&](TForm&) {
          // Releasing the base also marks the item's taxation as altered by hand.
          EXPECT_FALSE(Form().DBEdit43->ReadOnly());
          EXPECT_DOUBLE_EQ(V("TRIBUTACAO_ALTERADA_MANUAL"), 1);
        });
    // A box ticked by code recomputes nothing.
    f.Do([&](TForm&) {
      // 9 is no possible result: a recomputation would give 48.50, which is 970 at 5 %.
      Itens().FieldByName("VALOR_ISS").SetAsFloat(9);
      // The ICMS handler is called with the ISS box as its sender: the boxes share one handler,
      // and the sender tells it which of them was meant.
      Form().chkLiberadoICMSClick(Form().chkLiberadoISS);
      EXPECT_DOUBLE_EQ(V("VALOR_ISS"), 9);
      EXPECT_FALSE(Form().chkLiberadoISS->Checked()) << "no ISS base yet";
    });
    Descarta(f, Itens());
  });
}

}  // namespace

namespace {

// ---------------------------------------------------------------- rate differential

TEST_F(ImpostosItemAntigoTest, TheDifferentialRateAndTheDifBoxFollowTheTypedRates) {
  // Both rates are texts: the origin rate is typed into its field and the internal rate goes into
  // the SQL.
  struct Caso {
    const char* parametro;  // the company's MARCAR_AUTO_NOTA_ENTRADA_DIFAL
    const char* origem;
    const char* interno;
    double diferencial;
    bool marcada;
  };
  Abre();
  // The difference is taken without sign, so 12/18 and 18/12 both give 6, and an empty origin
  // counts as 0, giving 18. The box needs the parameter on and a difference above 0: 18/18 leaves
  // it unticked, and so does 12/18 with the parameter at 0, although the 6 is still computed.
  for (const Caso c : {Caso{"1", "12", "18", 6, true},
                       {"1", "18", "12", 6, true},
                       {"1", "", "18", 18, true},
                       {"1", "18", "18", 0, false},
                       {"0", "12", "18", 6, false}}) {
    SCOPED_TRACE(std::string(c.parametro) + " " + c.origem + "/" + c.interno);
    // The origin rate starts at 1, which none of the cases types, so each entry is a change. The
    // credit column starts at 1, so an unticked box has really been unticked.
    server.exec(std::string("DELETE FROM norva_mat.parametro_materiais WHERE codigo_empresa = 1;"
                            "INSERT INTO norva_mat.parametro_materiais (codigo_empresa, marcar_auto_nota_entrada_difal)"
                            " VALUES (1, ") +
                c.parametro +
                ");"
                "UPDATE norva_mat.item_entrada SET aliquota_estado_origem = 1, credita_diferencial_aliquota = 1,"
                " aliquota_icms_interno = " +
                (*c.interno ? c.interno : "NULL") + " WHERE sequencial_item_entrada = 1201");
    Modifica(kNotaImpostos, kItem, [&](FormScript& f) {
      f.Focus("Edt_AliquotaEstadoOrigem").Type("Edt_AliquotaEstadoOrigem", c.origem).Focus("DBEdit3").Do([&](TForm&) {
        EXPECT_DOUBLE_EQ(V("DIFERENCIAL_ALIQUOTA"), c.diferencial);
        EXPECT_EQ(Form().cbxDifAliquota->Checked(), c.marcada) << "the parameter off unticks a clerk's tick";
        // The column has to follow the box in both directions.
        EXPECT_DOUBLE_EQ(V("CREDITA_DIFERENCIAL_ALIQUOTA"), c.marcada ? 1 : 0);
      });
      Descarta(f, Itens());
    });
  }
}

}  // namespace

namespace {

// ---------------------------------------------------------------- IPI

TEST_F(ImpostosItemAntigoTest, TheIpiSituationRateAndBaseRecomputeTheIpi) {
  Abre();
  Modifica(kNotaImpostos, kItem, [&](FormScript& f) {
    // DBEdit38 lies on this page, and a field on a hidden page cannot take the focus, so the page
    // is brought up first.
    f.Do([&](TForm&) { Form().PageControl4->SetActivePage(Form().TabSheet12); })
        .Focus("DBEdit38")
        .Type("DBEdit38", "02")
        .Focus("DBEdit3")
        .Do([&](TForm&) {
          EXPECT_EQ(Itens().FieldByName("DESCRICAO_SITUACAO_IPI").AsString(), "ENTRADA ISENTA");
          // The 10 % of the item gives way to the situation, as it does for ICMS.
          EXPECT_DOUBLE_EQ(V("IPI"), 0);
          // 980 plus the IPI of 30, which enters the base while the IPI is untaxed.
          EXPECT_DOUBLE_EQ(V("BASE_CALCULO_IPI"), 1010) << "a changed situation rebuilds the base";
          EXPECT_FALSE(Form().cbIpi->Checked());
        })
        .Focus("DBEdit38")
        .Type("DBEdit38", "00")
        .Focus("DBEdit3")
        .Type("DBEdit5", "5")
        .Focus("DBEdit3")
        .Do([&](TForm&) {
          // Back at "00" the 30 leaves the base again.
          EXPECT_DOUBLE_EQ(V("BASE_CALCULO_IPI"), 980);
          // 980 at the typed 5 %. The base typed next, 500, gives 25 at the same rate; had it been
          // rebuilt to 980, the value would still be 49.
          EXPECT_NEAR(V("VALOR_IPI_NFE"), 49, 1e-9);
          EXPECT_TRUE(Form().cbIpi->Checked());
        })
        .Type("DBEdit47", "500")
        .Focus("DBEdit3")
        .Do([&](TForm&) { EXPECT_NEAR(V("VALOR_IPI_NFE"), 25, 1e-9) << "a typed base stays"; });
    Descarta(f, Itens());
  });
  // A situation of exits is refused: the IPI tab and its field keep the focus.
  ui.ExpectMessage("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!")
      .OfType(mtError);
  // Expected a second time, because this one refused entry shows the message twice, as with the
  // unknown ICMS situation.
  ui.ExpectMessage("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!")
      .OfType(mtError);
  Modifica(kNotaImpostos, kItem, [&](FormScript& f) {
    f.Do([&](TForm&) { Form().PageControl4->SetActivePage(Form().TabSheet12); })
        .Focus("DBEdit38")
        .Type("DBEdit38", "50")
        .Focus("DBEdit3")
        .Do([&](TForm&) {
          EXPECT_EQ(Form().PageControl4->ActivePage(), Form().TabSheet12);
          // The focus was sent to DBEdit3 and must come back. The valid "00" typed afterwards lets
          // the script leave the field and close the form.
          EXPECT_EQ(Form().ActiveControl(), Form().DBEdit38);
        })
        .Type("DBEdit38", "00")
        .Focus("DBEdit3");
    Descarta(f, Itens());
  });
}

TEST_F(ImpostosItemAntigoTest, TheDifalTabFollowsTheCfopEvenWhenTheCfopIsRefused) {
  Abre();
  Modifica(kNotaImpostos, kItem, [&](FormScript& f) {
    f.Do([&](TForm&) { EXPECT_FALSE(Form().tbDifal->TabVisible()) << "1102"; });
    // 2102 is from another state: the GO supplier's note to a GO company refuses it, and the
    // tab follows the typed CFOP all the same.
    ui.ExpectMessage("Não pode utilizar este CFOP, pois não é de Dentro do Estado!").OfType(mtError);
    // Two separate effects of one entry: the tab appears for 2102, and the refusal still holds the
    // focus in the CFOP field.
    f.Type("DBEdit18", "2102").Focus("DBEdit3").Do([&](TForm&) {
      EXPECT_TRUE(Form().tbDifal->TabVisible());
      EXPECT_EQ(Form().ActiveControl(), Form().DBEdit18);
    });
    // The valid code releases the field and hides the tab again, so the tab follows the CFOP both
    // ways within one editing session.
    f.Type("DBEdit18", "1102").Focus("DBEdit3").Do([&](TForm&) { EXPECT_FALSE(Form().tbDifal->TabVisible()); });
    Descarta(f, Itens());
  });
}

}  // namespace

namespace {

// ---------------------------------------------------------------- court order

TEST_F(ImpostosItemAntigoTest, ACourtOrderTakesTheHighlightedIcmsOutOfThePisBaseByTheCompanysFlags) {
  // Only the PIS flag of the company is on, so PIS and COFINS must part ways under the same
  // supplier's order. The item is untaxed ("040") because in that situation the highlighted ICMS
  // can be typed.
  server.exec(
      "UPDATE norva_mat.fornecedor SET liminar_excluir_icms_base_pis = 1 WHERE codigo_fornecedor = 21;"
      "UPDATE norva_fis.empresa SET deduz_icms_pis = 1, deduz_icms_cofins = 0, deduz_fecp_base_pis = 0,"
      " deduz_fecp_base_cofins = 0 WHERE codigo_empresa = 1;"
      "UPDATE norva_mat.item_entrada SET codigo_situacao_tributaria = '040' WHERE sequencial_item_entrada = 1201");
  Abre();
  Modifica(kNotaImpostos, kItem, [&](FormScript& f) {
    f.Type("Edt_ValorIcmsDestacadoNfe", "100").Focus("DBEdit3").Do([&](TForm&) {
      EXPECT_DOUBLE_EQ(V("BASE_CALCULO_PIS"), 880) << "980 less the highlighted 100";
      EXPECT_DOUBLE_EQ(V("BASE_CALCULO_COFINS"), 980);
      // 880 at 1.65 % is 14.52: the value is taken from the reduced base.
      EXPECT_NEAR(V("VALOR_PIS_NFE"), 880 * 1.65 / 100, 1e-9);
      EXPECT_NEAR(V("VALOR_COFINS_NFE"), 980 * 7.6 / 100, 1e-9) << "also after the COFINS value";
    });
    // More than the whole base: 980 - 1200 would give -220, so the result must stop at 0.
    f.Type("Edt_ValorIcmsDestacadoNfe", "1200").Focus("DBEdit3").Do([&](TForm&) {
      EXPECT_DOUBLE_EQ(V("BASE_CALCULO_PIS"), 0) << "never below 0";
    });
    Descarta(f, Itens());
  });
}

}  // namespace
