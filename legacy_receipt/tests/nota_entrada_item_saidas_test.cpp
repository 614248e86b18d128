// The older item form's tax fields with a pair: a change resets their release boxes and
// recomputes, leaving them unchanged keeps the boxes; the ICMS value typed by hand follows
// into the highlighted ICMS through the nested recomputation; the retained ST's format list
// and value rule.
#include "legacy_receipt/tests/item_antigo_tributos_fixture.h"

#include <vector>

namespace {

using recv::testing::FormScript;
using F = TF_Nota_Entrada_Detalhe_Item;

// Nothing is added to the shared fixture; the class only gives these tests a suite of their own.
class SaidasItemAntigoTest : public TributosItemAntigoTest {};

TEST_F(SaidasItemAntigoTest, AChangeResetsTheFieldsReleaseBoxesAndNoChangeKeepsThem) {
  // The edits and boxes are held as pointers to members, so the table can be written before any
  // form exists and applied to the open one later.
  struct Caso {
    const char* nome;
    TDBEdit* F::*edit;
    const char* coluna;
    std::vector<TDBCheckBox * F::*> reiniciadas;
  };
  const std::vector<TDBCheckBox* F::*> todas = {&F::chkLiberadoICMS, &F::chkLiberadoIPI, &F::chkLiberadoPIS,
                                                &F::chkLiberadoCOFINS, &F::chkLiberadoISS};
  // Most rows reset just their own tax. The ICMS base also resets PIS and COFINS, and the PIS base
  // also resets COFINS, so a change to either reaches those values too.
  const Caso casos[] = {
      {"ICMS rate", &F::DBEdit4, "ICMS", {&F::chkLiberadoICMS}},
      {"ICMS reduction", &F::DBEdit16, "REDUCAO_ICMS", {&F::chkLiberadoICMS}},
      {"ICMS base",
       &F::DBEdit43,
       "BASE_CALCULO_ICMS",
       {&F::chkLiberadoICMS, &F::chkLiberadoPIS, &F::chkLiberadoCOFINS}},
      {"IPI rate", &F::DBEdit5, "IPI", {&F::chkLiberadoIPI}},
      {"IPI base", &F::DBEdit47, "BASE_CALCULO_IPI", {&F::chkLiberadoIPI}},
      {"PIS base", &F::DBEdit52, "BASE_CALCULO_PIS", {&F::chkLiberadoPIS, &F::chkLiberadoCOFINS}},
      {"COFINS base", &F::Edt_BaseCalculoCofins, "BASE_CALCULO_COFINS", {&F::chkLiberadoCOFINS}},
      {"PIS rate", &F::DBEdit53, "ALIQUOTA_PERCENTUAL_PIS", {&F::chkLiberadoPIS}},
      {"COFINS rate", &F::DBEdit54, "ALIQUOTA_PERCENTUAL_COFINS", {&F::chkLiberadoCOFINS}},
      {"ISS base", &F::DBEdit58, "BASE_CALCULO_ISS", {&F::chkLiberadoISS}},
      {"ISS rate", &F::DBEdit59, "ALIQUOTA_ISS", {&F::chkLiberadoISS}},
  };
  Ajusta("base_calculo_iss = 100, codigo_situacao_tributaria = '000'");
  Abre();
  NoItem([&](FormScript& f) {
    f.Do([&](TForm&) {
      F& i = Form();
      // The five boxes are ticked again before each pass, because the previous one may have
      // cleared some and would hide a missing reset.
      const auto libera = [&] {
        for (const char* c : {"LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_IPI_NFE1", "LIBERADO_VALOR_PIS_NFE1",
                              "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_ISS1"})
          Itens().FieldByName(c).SetAsFloat(1);
      };
      for (const Caso& c : casos) {
        for (const bool muda : {false, true}) {
          SCOPED_TRACE(std::string(c.nome) + (muda ? " changed" : " unchanged"));
          libera();
          TDBEdit* e = i.*c.edit;
          // The edit's own assigned events are called, so the wiring of each field is tested along
          // with the rule. OnEnter must come first, as OnExit judges the change since then.
          e->OnEnter(e);
          // Adding 1 to the current value guarantees a difference, whatever earlier passes and
          // their recomputations left in the column.
          if (muda) Itens().FieldByName(c.coluna).SetAsFloat(V(c.coluna) + 1);
          e->OnExit(e);
          for (TDBCheckBox* F::*caixa : todas) {
            bool reiniciada = false;
            for (TDBCheckBox* F::*r : c.reiniciadas) reiniciada = reiniciada || r == caixa;
            // A box is expected to be cleared only if the field changed and its row lists it. For
            // a changed PIS rate that means PIS off and the other four still ticked, so a reset
            // that goes too far fails as well.
            EXPECT_EQ((i.*caixa)->Checked(), !(muda && reiniciada)) << (i.*caixa)->Name();
          }
        }
      }
    });
    Descarta(f);
  });
}

TEST_F(SaidasItemAntigoTest, AnIcmsValueTypedByHandBecomesTheHighlightedIcms) {
  Abre();
  NoItem([&](FormScript& f) {
    // The release box is clicked first, because the typed 150 survives the recomputation only
    // while the value is released. Moving to DBEdit4 leaves the value edit and starts that
    // recomputation.
    f.Click("chkLiberadoICMS").Type("DBEdit44", "150").Focus("DBEdit4").Do([&](TForm&) {
      EXPECT_DOUBLE_EQ(V("VALOR_ICMS_NFE"), 150) << "released: the recomputations keep it";
      EXPECT_DOUBLE_EQ(V("VALOR_ICMS_DESTACADO_NFE"), 150);
      // The base does not follow the typed tax: it stays at 980 instead of being worked back from
      // 150.
      EXPECT_DOUBLE_EQ(V("BASE_CALCULO_ICMS"), 980);
    });
    Descarta(f);
  });
}

TEST_F(SaidasItemAntigoTest, TheRetainedFormatOpensItsFieldsAndItsValueBecomesTheSt) {
  // The ST of 33 and the retained value of 0 differ, so the checks can tell which of the two ended
  // up in VALOR_ICMS_ST.
  Ajusta("valor_icms_st = 33, valor_icms_st_retido = 0, formato_icms_st_retido = NULL");
  Abre();
  NoItem([&](FormScript& f) {
    f.Do([&](TForm&) {
      F& i = Form();
      TQuery& formatos = i.Q_FormatoICMSSTRetido;
      formatos.First();
      EXPECT_TRUE(formatos.FieldByName("CODIGO").IsNull()) << "a first row clears the format";
      EXPECT_EQ(formatos.RecordCount(), 3);
      EXPECT_FALSE(i.DbEdtBaseCalculoSAproveitamentoICMSST->Enabled());
      // No format: the typed ST value stays.
      i.DbEdtValorSAproveitamentoICMSSTExit(i.DbEdtValorSAproveitamentoICMSST);
      EXPECT_DOUBLE_EQ(V("VALOR_ICMS_ST"), 33);
      // Format 1 with nothing retained: the groups first (ST 0), then the value rule.
      Itens().FieldByName("FORMATO_ICMS_ST_RETIDO").SetAsString("1");
      // Setting the field alone does not run the form's reaction, so the list's close-up handler
      // is called after it.
      i.DBLCBFormatoICMSSTCloseUp(i.DBLCBFormatoICMSST);
      EXPECT_TRUE(i.DbEdtBaseCalculoSAproveitamentoICMSST->Enabled());
      // With a format chosen, the retained value becomes the ST even when it is 0, and the 33 is
      // replaced. Retaining 40 afterwards makes the ST 40 by the same rule.
      EXPECT_DOUBLE_EQ(V("VALOR_ICMS_ST"), 0);
      Itens().FieldByName("VALOR_ICMS_ST_RETIDO").SetAsFloat(40);
      i.DbEdtValorSAproveitamentoICMSSTExit(i.DbEdtValorAproveitamentoICMSST);
      EXPECT_DOUBLE_EQ(V("VALOR_ICMS_ST"), 40);
      EXPECT_DOUBLE_EQ(V("VALOR_TOTAL"), 1000 + 30 + 40) << "the item total follows";
    });
    Descarta(f);
  });
}

}  // namespace
