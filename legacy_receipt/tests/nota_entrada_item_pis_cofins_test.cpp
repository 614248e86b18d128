// The older item form's tabs "PIS/COFINS", "ISS" and "IVA" as a clerk works them: the
// situation brings its default rates by the company's regime, its stock-credit boxes and its
// deduction flags; the credit base must be one the CFOP allows; bases and rates recompute the
// values; the stock-credit rate; the IVA's typed base and tax mark the item as changed by hand.
#include "legacy_receipt/tests/item_antigo_tributos_fixture.h"

#include "framework/C_PesquisaGlobal2.h"
#include "platform/ui/application.h"

#include <algorithm>
#include <vector>

namespace {

using recv::testing::FormScript;

// The tests here share one shape: the data is adjusted on the server first, Abre opens the note,
// NoItem runs a script on the item form, and Descarta ends that script so that nothing typed
// reaches the next one.
class PisCofinsItemAntigoTest : public TributosItemAntigoTest {
protected:
  // The two deduction pairs are set crosswise, ICMS 1 for PIS and 0 for COFINS, FECP 0 for PIS and
  // 1 for COFINS. A form that mixed up the two taxes would then read 0 where the first test
  // expects 1.
  PisCofinsItemAntigoTest() {
    server.exec(
        "UPDATE norva_fis.situacao_tributaria_pis_cofins SET aliq_pis_nao_cumulativo = 1.65, aliq_pis_cumulativo = "
        "0.65,"
        " aliq_cofins_nao_cumulativo = 7.6, aliq_cofins_cumulativo = 3, possui_excecao_base_pis_cofins = 1,"
        " deduz_icms_base_pis = 1, deduz_icms_base_cofins = 0, deduz_fecp_base_pis = 0, deduz_fecp_base_cofins = 1"
        " WHERE codigo_situacao_pis_cofins = '50';"
        "INSERT INTO norva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao,"
        " codigo_tipo_tributacao, tributado_aliquota_zero, incide_custo_medio, aliq_pis_nao_cumulativo,"
        " aliq_cofins_nao_cumulativo) VALUES ('53', 'CRÉDITO SEM CUSTO', 'E', 1, 0, 0, 1.65, 7.6)"
        " ON CONFLICT DO NOTHING");
    // The item starts on situation 70 with both rates at 0. Typing 50 or 53 therefore counts as a
    // change, and a rate other than 0 can only have come from the situation typed.
    Ajusta(
        "situacao_tributaria_pis = '70', situacao_tributaria_cofins = '70', aliquota_percentual_pis = 0,"
        " aliquota_percentual_cofins = 0");
  }
  // Form() is called inside the step, so the form is looked up when the step runs and not when the
  // script is put together. The page has to be active before the edits on it can take the focus.
  void NaAba(FormScript& f) {
    f.Do([this](TForm&) { Form().PageControl4->SetActivePage(Form().TabSheet13); });
  }
};

TEST_F(PisCofinsItemAntigoTest, TheSituationBringsTheRatesOfTheCompanysRegimeItsBoxesAndItsFlags) {
  // One row is a company regime and a situation with the rates they must give. credita is the
  // expected state of both boxes and of CREDITA_PIS, so a row cannot describe a PIS credit without
  // a COFINS one.
  struct Caso {
    const char* incidencia;
    const char* situacao;
    double pis, cofins;
    bool credita;
  } casos[] = {
      {"NULL", "50", 1.65, 7.6, true},  // empty: non-cumulative
      {"1", "50", 1.65, 7.6, true},
      {"2", "50", 0.65, 3, true},        // cumulative
      {"NULL", "53", 1.65, 7.6, false},  // credit without the average cost: boxes off and locked
  };
  // The note is opened once, while the regime is rewritten for each case below. The test therefore
  // also requires that a regime changed after the note was opened is the one applied.
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.incidencia) + " " + c.situacao);
    // The regime is spliced in without quotes, so the text NULL becomes a real SQL NULL and 1 or 2
    // a number. Quoting it would break the empty case.
    server.exec(std::string("UPDATE norva_fis.empresa SET incidencia_trib_pis_cofins = ") + c.incidencia +
                " WHERE codigo_empresa = 1");
    NoItem([&](FormScript& f) {
      NaAba(f);
      // The defaults arrive when the focus leaves DBEdit51, not while typing. Moving on to
      // DBEdit52 is what sets them off, so the checks have to come after it.
      f.Focus("DBEdit51").Type("DBEdit51", c.situacao).Focus("DBEdit52").Do([&](TForm&) {
        EXPECT_DOUBLE_EQ(V("ALIQUOTA_PERCENTUAL_PIS"), c.pis);
        EXPECT_DOUBLE_EQ(V("ALIQUOTA_PERCENTUAL_COFINS"), c.cofins);
        EXPECT_EQ(Form().cbPis->Checked(), c.credita);
        EXPECT_EQ(Form().cbCofins->Checked(), c.credita);
        // Both boxes stay disabled even when the situation grants the credit: they show what the
        // situation decided and are not the clerk's to tick.
        EXPECT_FALSE(Form().cbPis->Enabled());
        EXPECT_FALSE(Form().cbCofins->Enabled());
        EXPECT_EQ(V("CREDITA_PIS"), c.credita ? 1 : 0);
        EXPECT_DOUBLE_EQ(V("BASE_CALCULO_PIS"), 980) << "a change rebuilds the bases";
        // The value is the rebuilt base times the rate: 980 x 1.65 % = 16.17 in the non-cumulative
        // regime and 980 x 0.65 % = 6.37 in the cumulative one. The tolerance absorbs the binary
        // rounding of the product.
        EXPECT_NEAR(V("VALOR_PIS_NFE"), 980 * c.pis / 100, 1e-9);
        // The flags are checked for 50 alone, since the constructor sets them there and the row
        // for 53 leaves them out.
        if (std::string(c.situacao) == "50") {
          EXPECT_EQ(T("DESCRICAO_SITUACAO_PIS_COFINS"), "COM DIREITO A CRÉDITO");
          EXPECT_EQ(V("POSSUI_EXCECAO_BASE_PIS_COFINS"), 1);
          EXPECT_EQ(V("DEDUZ_ICMS_BASE_PIS"), 1);
          EXPECT_EQ(V("DEDUZ_FECP_BASE_COFINS"), 1);
        }
      });
      // Leaving it unchanged keeps typed rates.
      f.Do([&](TForm&) { Itens().FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetAsFloat(2); })
          .Focus("DBEdit51")
          .Focus("DBEdit52")
          .Do([&](TForm&) { EXPECT_DOUBLE_EQ(V("ALIQUOTA_PERCENTUAL_PIS"), 2); });
      // Discarding puts the item back on 70. Without it the second case would type 50 over 50,
      // which is no change, and the rates would not be brought again.
      Descarta(f);
    });
  }
}

TEST_F(PisCofinsItemAntigoTest, AnUnknownSituationKeepsItsTab) {
  Abre();
  // The two release boxes' reset checks the new situation first: the clerk reads it three times.
  for (int vez = 0; vez < 3; ++vez)
    ui.ExpectMessage("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!").OfType(mtError);
  // The messages have to be expected before this script runs, because they appear while the focus
  // is leaving DBEdit51, in the middle of the chain.
  NoItem([&](FormScript& f) {
    NaAba(f);
    f.Focus("DBEdit51").Type("DBEdit51", "77").Focus("DBEdit52").Do([&](TForm&) {
      EXPECT_EQ(Form().PageControl4->ActivePage(), Form().TabSheet13);
      // The refused code holds the focus in its own edit, so the clerk cannot move on to the base
      // with a situation that does not exist.
      EXPECT_EQ(Form().ActiveControl(), Form().DBEdit51);
      EXPECT_DOUBLE_EQ(V("ALIQUOTA_PERCENTUAL_PIS"), 0) << "no defaults";
    });
    Descarta(f);
  });
  ui.Verify();
}

TEST_F(PisCofinsItemAntigoTest, TheCreditBaseAndTypeMustBeOnesTheCfopAllows) {
  // Base 2 is a registered base, so its refusal further down comes from the CFOP's list and not
  // from an unknown code.
  server.exec(
      "INSERT INTO norva_fis.base_credito_pis_cofins (codigo_base_credito, descricao) VALUES (2, 'OUTRA')"
      " ON CONFLICT DO NOTHING");
  Abre();
  // The two refusals are listed in the order the script provokes them: base 2 first, then type 9.
  ui.ExpectMessage("Base de Crédito não permitido para o CFOP 1102! ").OfType(mtError);
  ui.ExpectMessage("Tipo de Crédito não permitido para o CFOP 1102! ").OfType(mtError);
  NoItem([&](FormScript& f) {
    NaAba(f);
    // An allowed base goes first so that a description is on show. The empty text after the
    // refusal of base 2 then proves that the old description was cleared, not just never filled.
    f.Focus("DBEdit49").Type("DBEdit49", "1").Focus("DBEdit50").Do([&](TForm&) {
      EXPECT_EQ(T("DESCRICAO_BASE_CREDITO"), "AQUISIÇÃO");
    });
    f.Type("DBEdit49", "2").Focus("DBEdit50").Do([&](TForm&) {
      EXPECT_EQ(T("DESCRICAO_BASE_CREDITO"), "");
      EXPECT_EQ(Form().ActiveControl(), Form().DBEdit49);
    });
    // The focus is still in DBEdit49 after the refusal, so no Focus is needed before typing. Base
    // 1 has to be restored first: leaving with base 2 would be refused again and DBEdit50 never
    // reached.
    f.Type("DBEdit49", "1").Focus("DBEdit50").Type("DBEdit50", "9").Focus("DBEdit52").Do([&](TForm&) {
      EXPECT_EQ(Form().ActiveControl(), Form().DBEdit50);
    });
    // As with the base, the refused type keeps the focus, and 101 is typed straight over the 9.
    f.Type("DBEdit50", "101").Focus("DBEdit52").Do([&](TForm&) {
      EXPECT_EQ(T("DESCRICAO_TIPO_CREDITO"), "MERCADO INTERNO");
    });
    Descarta(f);
  });
  ui.Verify();
}

TEST_F(PisCofinsItemAntigoTest, BasesAndRatesRecomputeTheValuesAndAChangeResetsTheirBoxes) {
  // The stored PIS value of 3 is released and does not match its base of 0, so it stands for a
  // value typed by hand. Both bases at 0 make the amounts typed below real changes.
  Ajusta(
      "situacao_tributaria_pis = '50', situacao_tributaria_cofins = '50', aliquota_percentual_pis = 1.65,"
      " aliquota_percentual_cofins = 7.6, base_calculo_pis = 0, liberado_valor_pis_nfe = 1, valor_pis_nfe = 3,"
      " base_calculo_iss = 0, codigo_situacao_tributaria = '040', valor_icms_destacado_nfe = 0");
  Abre();
  // The chain leaves each edit after typing, since the recomputation happens on exit. On the ISS
  // page a base of 500 gives 25, so the item already carries 5 %; typing 3 then gives 500 x 3 % =
  // 15.
  NoItem([&](FormScript& f) {
    NaAba(f);
    f.Do([&](TForm&) { EXPECT_TRUE(Form().chkLiberadoPIS->Checked()); })
        .Focus("DBEdit52")
        .Type("DBEdit52", "1000")
        .Focus("DBEdit53")
        .Do([&](TForm&) {
          // The box must be cleared before the value is computed, or the hand-typed 3 would
          // survive. Once it is off, 1000 x 1.65 % gives the 16.5 and the COFINS follows with 1000
          // x 7.6 % = 76.
          EXPECT_FALSE(Form().chkLiberadoPIS->Checked()) << "the base changed";
          EXPECT_NEAR(V("VALOR_PIS_NFE"), 16.5, 1e-9);
          EXPECT_DOUBLE_EQ(V("BASE_CALCULO_COFINS"), 1000) << "the PIS base without highlighted ICMS";
          EXPECT_NEAR(V("VALOR_COFINS_NFE"), 76, 1e-9);
        })
        .Type("DBEdit53", "2")
        .Focus("DBEdit54")
        .Do([&](TForm&) { EXPECT_NEAR(V("VALOR_PIS_NFE"), 20, 1e-9); })
        .Do([&](TForm&) { Form().PageControl4->SetActivePage(Form().TabSheet14); })
        .Focus("DBEdit58")
        .Type("DBEdit58", "500")
        .Focus("DBEdit59")
        .Do([&](TForm&) { EXPECT_NEAR(V("VALOR_ISS"), 25, 1e-9); })
        .Type("DBEdit59", "3")
        .Focus("DBEdit58")
        .Do([&](TForm&) { EXPECT_NEAR(V("VALOR_ISS"), 15, 1e-9); });
    Descarta(f);
  });
}

// The presumed credit is the share of the rate that remains, not the share taken off: with 60 the
// result is 1.65 x 60 / 100 = 0.99 %. The function returns a fraction, hence 0.0099, and a NULL
// credit leaves the full 0.0165.
TEST_F(PisCofinsItemAntigoTest, TheStockCreditRateIsTheObservationsLessenedByThePresumedCredit) {
  // The observation names no company (codigo_empresa is NULL) and still has to be found for the
  // item's company.
  server.exec(
      "INSERT INTO norva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, credito_presumido_pis_cofins)"
      " VALUES (300, '02013000', 60), (301, '02023000', NULL);"
      "INSERT INTO norva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao,"
      " codigo_tipo_imposto, codigo_empresa, aliquota) VALUES (5801, 1102, 3, NULL, 1.65)");
  // material is a whole SQL statement that runs before the lookup. SELECT 1 changes nothing, so
  // the third case keeps the classification of the second and differs from it only in the CFOP.
  struct Caso {
    const char* material;
    double cfop;
    double taxa;
  } casos[] = {
      {"UPDATE norva_mat.material SET id_classificacao_fiscal = 300 WHERE codigo_material = 901", 1102, 0.0099},
      {"UPDATE norva_mat.material SET id_classificacao_fiscal = 301 WHERE codigo_material = 901", 1102, 0.0165},
      {"SELECT 1", 2102, 0},  // no observation for the CFOP
  };
  Abre();
  NoItem([&](FormScript& f) {
    f.Do([&](TForm&) {
      for (const Caso& c : casos) {
        server.exec(c.material);
        // The CFOP is written straight to the dataset, which the function receives as an argument.
        // No edit is left here, so the CFOP edit's own exit checks play no part.
        Itens().FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(c.cfop);
        EXPECT_NEAR(Form().BuscaAliquotaPisCofins(Itens(), 3), c.taxa, 1e-12) << c.material;
      }
      EXPECT_DOUBLE_EQ(Form().BuscaAliquotaPisCofins(Itens(), 4), 0) << "no COFINS observation";
    });
    Descarta(f);
  });
}

TEST_F(PisCofinsItemAntigoTest, TheIvasTypedBaseAndTaxMarkTheItemAsChangedByHand) {
  Abre();
  NoItem([&](FormScript& f) {
    f.Do([&](TForm&) {
      // The handlers are called directly and in pairs. What counts is whether the field changed
      // between Enter and Exit, so an Exit without its Enter would be judged against an outdated
      // value.
      TF_Nota_Entrada_Detalhe_Item& i = Form();
      Itens().FieldByName("TRIBUTACAO_ALTERADA_MANUAL").SetAsFloat(0);
      i.DBEditImpostoIVAEnter(i.DBEditImpostoIVA);
      i.DBEditImpostoIVAExit(i.DBEditImpostoIVA);
      EXPECT_EQ(V("TRIBUTACAO_ALTERADA_MANUAL"), 0) << "unchanged";
      i.DBEditImpostoIVAEnter(i.DBEditImpostoIVA);
      Itens().FieldByName("VALOR_ICMS_NFE").SetAsFloat(99);
      i.DBEditImpostoIVAExit(i.DBEditImpostoIVA);
      EXPECT_EQ(V("TRIBUTACAO_ALTERADA_MANUAL"), 1);
      // The mark is taken off again, so that the next 1 can only come from the base edit.
      Itens().FieldByName("TRIBUTACAO_ALTERADA_MANUAL").SetAsFloat(0);
      i.DBEditBaseIVAEnter(i.DBEditBaseIVA);
      Itens().FieldByName("BASE_CALCULO_ICMS").SetAsFloat(500);
      i.DBEditBaseIVAExit(i.DBEditBaseIVA);
      EXPECT_EQ(V("TRIBUTACAO_ALTERADA_MANUAL"), 1);
      // The typed base of 500 yields 90, which is 18 %, and this overwrites the 99 typed into the
      // tax just before. The base wins over an earlier hand-typed tax.
      EXPECT_NEAR(V("VALOR_ICMS_NFE"), 90, 1e-9) << "the tax of the typed base";
      // A changed rate rebuilds base and tax.
      i.DBEditAliquotaIVAEnter(i.DBEditAliquotaIVA);
      Itens().FieldByName("ICMS").SetAsFloat(10);
      i.DBEditAliquotaIVAExit(i.DBEditAliquotaIVA);
      // The rate does not keep the typed 500: the base returns to 980 and the tax becomes 980 x 10
      // % = 98.
      EXPECT_DOUBLE_EQ(V("BASE_CALCULO_ICMS"), 980);
      EXPECT_NEAR(V("VALOR_ICMS_NFE"), 98, 1e-9);
    });
    Descarta(f);
  });
}

// The CFOP's search offers the entry CFOPs of the note's states (any on a freight note); the
// credit base's search those the item's CFOP allows.
TEST_F(PisCofinsItemAntigoTest, TheSearchesOfferWhatTheStatesAndTheCfopAllow) {
  // With a second base registered, a search that lists only base 1 shows that the CFOP's filter is
  // at work.
  server.exec(
      "INSERT INTO norva_fis.base_credito_pis_cofins (codigo_base_credito, descricao) VALUES (2, 'OUTRA')"
      " ON CONFLICT DO NOTHING");
  // The search form is a global that the test creates itself. It has to exist before either search
  // button is clicked and is freed at the end.
  Application->CreateForm(F_PesquisaGlobal2);
  Abre();
  // Reading the codes walks the query to its end and so moves the current row. The sort makes the
  // comparison independent of the order in which the query returns them.
  const auto codigos = [] {
    std::vector<double> v;
    TQuery& q = F_PesquisaGlobal2->Query;
    for (q.First(); !q.Eof(); q.Next()) v.push_back(q.FieldByName("Código").AsFloat());
    std::sort(v.begin(), v.end());
    return v;
  };
  for (const bool frete : {false, true}) {
    SCOPED_TRACE(frete);
    server.exec(std::string("UPDATE norva_mat.categoria_nota_entrada SET frete = ") + (frete ? "1" : "0") +
                " WHERE sequencial_categoria_entrada = 41");
    // The category's freight flag was changed on the server, so the note is opened again to work
    // with the new value.
    Reabre();
    NoItem([&](FormScript& f) {
      // Both dialog scripts are queued before the clicks, in the order the dialogs open: the
      // CFOP's first, then the credit base's.
      ui.OnForm("F_PesquisaGlobal2")
          .Do([&](TForm&) {
            const std::vector<double> esperados =
                frete ? std::vector<double>{1102, 1103, 2102} : std::vector<double>{1102, 1103};
            EXPECT_EQ(codigos(), esperados) << "a supplier of the company's state";
            // codigos() left the query on its last row, and B_OK takes the current one. Without
            // this Locate the freight pass could pick another CFOP than the 1102 expected below.
            ASSERT_TRUE(F_PesquisaGlobal2->Query.Locate("Código", Variant(1102.0)));
          })
          .Click("B_OK");
      ui.OnForm("F_PesquisaGlobal2")
          .Do([&](TForm&) { EXPECT_EQ(codigos(), (std::vector<double>{1})) << "the bases of CFOP 1102"; })
          .Click("B_OK");
      f.Do([&](TForm&) {
        Form().b_cfopClick(Form().b_cfop);
        EXPECT_DOUBLE_EQ(V("CODIGO_NATUREZA_OPERACAO"), 1102);
        EXPECT_EQ(T("DESCRICAO_BASE_CREDITO"), "AQUISIÇÃO");
        Form().PageControl4->SetActivePage(Form().TabSheet13);
        Form().b_base_creditoClick(Form().b_base_credito);
        EXPECT_DOUBLE_EQ(V("CODIGO_BASE_CREDITO"), 1);
      });
      Descarta(f);
    });
  }
  F_PesquisaGlobal2->Free();
  // The global pointer is cleared after Free, so that later code does not find a form that is
  // gone.
  F_PesquisaGlobal2 = nullptr;
}

}  // namespace
