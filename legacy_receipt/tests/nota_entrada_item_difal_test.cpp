// The older item form's page "DIFAL" as a clerk works it: "Calcular" splits the destination's
// ICMS between the states by the item's form, warns without a destination rate, always stores
// the form found, and a court-order supplier's PIS/COFINS bases follow the poverty fund.
#include "legacy_receipt/tests/item_antigo_tributos_fixture.h"

namespace {

using recv::testing::FormScript;

// Ajusta and the supplier's row prepare the figures, Calcula runs the button, and the results are
// read from the item still in edit before Descarta.
class DifalItemAntigoTest : public TributosItemAntigoTest {
protected:
  DifalItemAntigoTest() {
    // The item starts without a form or a share, so what it holds after "Calcular" comes from the
    // calculation: the form from the supplier and, for a Null share, 100.
    Ajusta(
        "codigo_natureza_operacao = 2102, difal_aliquota_interestadual = 12, difal_aliquota_icms_destino = 18,"
        " difal_percentual_pobreza = 2, difal_percentual_partilha = NULL, forma_calculo_difal = NULL");
  }
  // On the page "DIFAL" with an ICMS base of 1.000, then "Calcular".
  void Calcula(FormScript& f) {
    f.Do([this](TForm&) {
       Itens().FieldByName("BASE_CALCULO_ICMS").SetAsFloat(1000);
       Form().PageControl4->SetActivePage(Form().tbDifal);
       EXPECT_EQ(Form().ActiveControl(), Form().edtDifaBaseCalcUFTermino) << "the page focuses the destination base";
     }).Click("btnCalculoDifal");
  }
};

TEST_F(DifalItemAntigoTest, CalcularSplitsByTheSuppliersFormAndStoresIt) {
  // Form 'D' has a base of 1100, which equals (1000 - 120) / (1 - 0.20), with 18 % and the fund's
  // 2 % together; 'U' keeps 1000, and 6 % of it, 18 less 12, is 60. The share then splits the
  // amount: at 60, 80 becomes 48 and 32, and 60 becomes 36 and 24. The fund stays at 20 in the
  // four rows.
  struct Caso {
    const char* forma;
    const char* partilha;
    double base, destino, inicio, pobreza;
  } casos[] = {
      {"D", "NULL", 1100.00, 80.00, 0.00, 20.00},
      {"D", "60", 1100.00, 48.00, 32.00, 20.00},
      {"U", "100", 1000.00, 60.00, 0.00, 20.00},
      {"U", "60", 1000.00, 36.00, 24.00, 20.00},
  };
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.forma) + " " + c.partilha);
    server.exec(std::string("UPDATE norva_mat.fornecedor SET forma_calculo_difal = '") + c.forma +
                "' WHERE codigo_fornecedor = 21");
    Ajusta(std::string("difal_percentual_partilha = ") + c.partilha);
    NoItem([&](FormScript& f) {
      Calcula(f);
      f.Do([&](TForm&) {
        EXPECT_NEAR(V("DIFAL_BASE_ICMS_DESTINO"), c.base, 1e-9);
        EXPECT_NEAR(V("DIFAL_VALOR_ICMS_DESTINO"), c.destino, 1e-9);
        EXPECT_NEAR(V("DIFAL_VALOR_ICMS_INICIO"), c.inicio, 1e-9);
        EXPECT_NEAR(V("DIFAL_VALOR_COMBATE_POBREZA"), c.pobreza, 1e-9);
        EXPECT_EQ(T("FORMA_CALCULO_DIFAL"), c.forma);
        EXPECT_DOUBLE_EQ(V("DIFAL_PERCENTUAL_PARTILHA"),
                         std::string(c.partilha) == "NULL" ? 100 : std::stod(c.partilha))
            << "the share used is stored";
      });
      Descarta(f);
    });
  }
}

TEST_F(DifalItemAntigoTest, WithoutADestinationRateTheValuesGoAndTheClerkIsWarned) {
  server.exec("UPDATE norva_mat.fornecedor SET forma_calculo_difal = 'D' WHERE codigo_fornecedor = 21");
  // The result fields start at 5, so the zeros below prove that the old values were cleared and
  // not just left uncalculated.
  Ajusta(
      "difal_aliquota_icms_destino = 0, difal_base_icms_destino = 5, difal_valor_icms_destino = 5,"
      " difal_valor_icms_inicio = 5, difal_valor_combate_pobreza = 5");
  Abre();
  // Registered before the script runs, because the message comes up during the click on
  // "Calcular".
  ui.ExpectMessage("A Alíquota UF Término não foi informada.\rPor Favor Verifique!").OfType(mtWarning);
  NoItem([&](FormScript& f) {
    Calcula(f);
    f.Do([&](TForm&) {
      for (const char* c : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO",
                            "DIFAL_VALOR_COMBATE_POBREZA"})
        EXPECT_EQ(V(c), 0) << c;
      EXPECT_EQ(T("FORMA_CALCULO_DIFAL"), "D");
      EXPECT_EQ(Form().ActiveControl(), Form().edtDifaAliquotaUFDestino);
    });
    Descarta(f);
  });
  ui.Verify();
}

TEST_F(DifalItemAntigoTest, TheFormIsStoredAlsoWhenTheServerFails) {
  server.exec("UPDATE norva_mat.fornecedor SET forma_calculo_difal = 'D' WHERE codigo_fornecedor = 21");
  Abre();
  NoItem([&](FormScript& f) {
    f.Do([&](TForm&) {
      // Renaming the function makes the calculation fail on the server. It happens inside the
      // step, once the form is open, so opening it is not affected.
      server.exec(
          "ALTER FUNCTION norva_mat.pkg_item_entrada__calcula_valor_dif_aliquota(text, numeric, numeric, numeric,"
          " numeric, numeric) RENAME TO pkg_item_entrada__calcula_valor_dif_aliquota_fora");
      Itens().FieldByName("BASE_CALCULO_ICMS").SetAsFloat(1000);
      // The handler is called directly, so that the exception can be caught here. The form found
      // has to be on the item although the call did not finish.
      EXPECT_THROW(Form().btnCalculoDifalClick(Form().btnCalculoDifal), EDatabaseError);
      EXPECT_EQ(T("FORMA_CALCULO_DIFAL"), "D");
    });
    Descarta(f);
  });
}

TEST_F(DifalItemAntigoTest, ACourtOrderSuppliersPisBaseLeavesThePovertyFund) {
  // The fund is deducted from the PIS base and not from the COFINS base, which shows that each tax
  // follows its own company flag: 980 - 20 = 960 for PIS, while COFINS stays at 980.
  server.exec(
      "UPDATE norva_mat.fornecedor SET forma_calculo_difal = 'D', liminar_excluir_icms_base_pis = 1"
      " WHERE codigo_fornecedor = 21;"
      "UPDATE norva_fis.empresa SET deduz_icms_pis = 0, deduz_icms_cofins = 0, deduz_fecp_base_pis = 1,"
      " deduz_fecp_base_cofins = 0 WHERE codigo_empresa = 1");
  Ajusta("valor_icms_destacado_nfe = 100, codigo_situacao_tributaria = '040'");
  Abre();
  NoItem([&](FormScript& f) {
    Calcula(f);
    f.Do([&](TForm&) {
      EXPECT_NEAR(V("DIFAL_VALOR_COMBATE_POBREZA"), 20, 1e-9);
      EXPECT_DOUBLE_EQ(V("BASE_CALCULO_PIS"), 960) << "980 less the poverty fund";
      EXPECT_DOUBLE_EQ(V("BASE_CALCULO_COFINS"), 980);
      EXPECT_NEAR(V("VALOR_PIS_NFE"), 960 * 1.65 / 100, 1e-9);
      Itens().FieldByName("DIFAL_VALOR_COMBATE_POBREZA").SetAsFloat(50);
    });
    // Setting the field from code is not enough; focus enters it and leaves it again, as a clerk's
    // would, and the PIS base becomes 980 - 50 = 930 without another "Calcular".
    f.Focus("edtDifaValorCombatePobreza").Focus("edtDifaBaseCalcUFTermino").Do([&](TForm&) {
      EXPECT_DOUBLE_EQ(V("BASE_CALCULO_PIS"), 930) << "a typed poverty value counts at once";
    });
    Descarta(f);
  });
}

}  // namespace
