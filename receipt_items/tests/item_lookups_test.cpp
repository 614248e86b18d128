// Every lookup of the item pages and of the cost-object dialog opens its search over the
// database, and a chosen code runs the field's exit.
#include "receipt_items/tests/item_form_fixture.h"

#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/base/exceptions.h"
#include "platform/ui/application.h"
#include "platform/ui/user_input.h"

#include <functional>
#include <string>

namespace {

// Opens the search behind each lookup button and checks that its statement runs against the real
// database. Abre queues a cancel on the search form, runs the click and verifies, so the item row
// keeps its values. Other tests pick a row instead and follow the chosen code into the field's
// exit. The two search forms are globals shared by the lookups, so the fixture creates them before
// a test and frees them after it.
class ItemLookupsTest : public ItemFormFixture {
protected:
  // Category 7 carries a depreciation rate of 20, from which the useful life is later derived.
  ItemLookupsTest() {
    Application->CreateForm(F_PesquisaGlobal);
    Application->CreateForm(F_PesquisaGlobal2);
    server.exec(
        "INSERT INTO norva_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao)"
        " VALUES (7, 'VEICULOS', 1, 20)");
  }
  // The globals are created anew for each test, so they are freed here and not left to the next
  // one.
  ~ItemLookupsTest() override {
    F_PesquisaGlobal->Free();
    F_PesquisaGlobal2->Free();
  }
  // The search opens (its statement runs) and is cancelled.
  void Abre(const char* nome, const std::function<void()>& clique, const char* pesquisa = "F_PesquisaGlobal") {
    SCOPED_TRACE(nome);
    ui.OnForm(pesquisa)
        .Do([pesquisa](TForm&) {
          // The two search forms are separate globals, so the name picks whose query to look at.
          // An active query means that the statement was accepted by the server.
          TQuery& q = std::string(pesquisa) == "F_PesquisaGlobal" ? F_PesquisaGlobal->Query : F_PesquisaGlobal2->Query;
          EXPECT_TRUE(q.Active());
        })
        .Click("B_Cancela");
    // The script is queued first because the click does not return until the search is closed.
    clique();
    ui.Verify();
  }
};

TEST_F(ItemLookupsTest, TheItemPagesSearchesOpen) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  f.MainTable = &Itens();
  Itens().Edit();
  // The labels serve as trace text, so a failing search is named in the output.
  const std::pair<const char*, TSpeedButton*> botoes[] = {{"asset", f.SpeedButton8},
                                                          {"category", f.SpeedButton3},
                                                          {"brand", f.B_Marca},
                                                          {"model", f.SpeedButton4},
                                                          {"cost object", f.SpeedButton7},
                                                          {"location", f.SpeedButton5},
                                                          {"person in charge", f.SpeedButton6},
                                                          {"aggregate", f.SpeedButton9},
                                                          {"customs state", f.B_UF_Desembaracao},
                                                          {"exporter", f.B_exportador},
                                                          {"intermediary", f.b_Intermediador},
                                                          {"tax type", f.btnTipoImposto},
                                                          {"service", f.btnTipoServico},
                                                          {"remittance", f.btnNotaRemessa}};
  // Going through OnClick also checks that a handler is wired to the button, which a direct call
  // to the handler would not show.
  for (const auto& [nome, botao] : botoes) Abre(nome, [botao] { botao->OnClick(botao); });
  // An enabled DBEdit23 is the state the form has for an asset return. The location button is
  // tried a second time because its search depends on that state.
  f.DBEdit23->SetEnabled(true);
  Abre("location of the asset's cost object", [&f] { f.SpeedButton5Click(f.SpeedButton5); });
  Abre(
      "apportionment table", [&f] { f.SpeedButton1Click(f.SpeedButton1); }, "F_PesquisaGlobal2");

  // F3 in the category edit picks a category and runs the exit.
  ui.OnForm("F_PesquisaGlobal")
      .Do([](TForm&) { F_PesquisaGlobal->Query.Locate("Categoria", Variant(7.0)); })
      .Click("B_OK");
  // The key is held in a variable because VCL key handlers take it by reference and may change it.
  Word f3 = VK_F3;
  f.PatrimonioKeyDown(f.DBEdit22, f3, {});
  ui.Verify();
  EXPECT_EQ(Itens().FieldByName("DESC_CATEGORIA").AsString(), "VEICULOS");
  // The useful life comes from the category's yearly rate: 100 / 20 = 5.
  EXPECT_EQ(Itens().FieldByName("VIDA_UTIL_BEM").AsFloat(), 5);
}

TEST_F(ItemLookupsTest, TheBooksCstSearchAndExitNameTheSituation) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  f.MainTable = &Itens();
  Itens().Edit();
  f.HabilitaObservacaoLivros(true);
  // A reference to the live field, so each later read sees what the last exit wrote.
  TField& descricao = Itens().FieldByName("DESC_CST_OBS_ICMS");
  // The search lists the situations by description; the chosen code runs the exit.
  const std::string primeira =
      server.scalar("SELECT codigo_situacao_tributaria FROM norva_fis.situacao_tributaria ORDER BY descricao LIMIT 1");
  // No row is located, so B_OK takes the row the search stands on when it opens. It must be the
  // first by description, the same one the SQL above fetched.
  ui.OnForm("F_PesquisaGlobal2")
      .Do([&](TForm&) { EXPECT_EQ(F_PesquisaGlobal2->Query.Fields(1).AsString(), primeira); })
      .Click("B_OK");
  f.b_cst_obsicmsClick(f.b_cst_obsicms);
  ui.Verify();
  EXPECT_EQ(Itens().FieldByName("IMPRIME_OBS_CST_ICMS_NOTA").AsString(), primeira);
  EXPECT_EQ(descricao.AsString(),
            server.scalar("SELECT descricao FROM norva_fis.situacao_tributaria WHERE codigo_situacao_tributaria = '" +
                          primeira + "'"));
  // Guards the comparison above, which would also hold if both sides were empty.
  EXPECT_FALSE(descricao.AsString().empty());
  // A cancelled search changes nothing.
  ui.OnForm("F_PesquisaGlobal2").Click("B_Cancela");
  // The earlier code is still in the row, so an unwanted write by the cancelled search would show.
  f.b_cst_obsicmsClick(f.b_cst_obsicms);
  ui.Verify();
  EXPECT_EQ(Itens().FieldByName("IMPRIME_OBS_CST_ICMS_NOTA").AsString(), primeira);
  // A typed code without a row stays, with an empty description and no message.
  Itens().FieldByName("IMPRIME_OBS_CST_ICMS_NOTA").SetAsString("999");
  f.DBEditCSTOBSExit(f.DBEditCSTOBS);
  EXPECT_EQ(Itens().FieldByName("IMPRIME_OBS_CST_ICMS_NOTA").AsString(), "999");
  EXPECT_EQ(descricao.AsString(), "");
  // An empty code clears the description and stops silently.
  Itens().FieldByName("IMPRIME_OBS_CST_ICMS_NOTA").Clear();
  // EAbort is the silent exception of the VCL: it stops the caller without a message box, so none
  // is expected here.
  EXPECT_THROW(f.DBEditCSTOBSExit(f.DBEditCSTOBS), EAbort);
  EXPECT_TRUE(descricao.IsNull());
}

TEST_F(ItemLookupsTest, TheCostObjectDialogsSearchesOpenInEveryMode) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  f.MainTable = &Itens();
  Itens().Edit();
  // Reopened so that the insert below starts on a freshly loaded dataset.
  f.Q_Objeto_Custo_Empenho.Close();
  f.Q_Objeto_Custo_Empenho.Open();
  f.Q_Objeto_Custo_Empenho.Insert();
  f.Q_Objeto_Custo_Empenho.FieldByName("CODIGO_BEM").SetAsFloat(1);
  // The dialog's handlers are called without showing it; they work on the row inserted above.
  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo& d = *F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
  // The account and cost object searches are repeated for the pairs 0/0, 1/0 and 1/1, because both
  // values choose which search is opened.
  for (const auto& [plano, aplicacao] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}}) {
    SCOPED_TRACE(std::to_string(plano) + "/" + std::to_string(aplicacao));
    d.plano_contas_unificado = plano;
    Itens().FieldByName("APLICACAO_DIRETA").SetAsInteger(aplicacao);
    Abre("account", [&d] { d.b_empenhoClick(d.b_empenho); });
    Abre("cost object", [&d] { d.b_objeto_custoClick(d.b_objeto_custo); });
  }
  // These three run once, after the loop, and so with the last pair, 1/1, still set.
  Abre("equipment", [&d] { d.b_equipamentoClick(d.b_equipamento); });
  Abre("maintenance order", [&d] { d.b_pesquisaOrdemServicoFrotasClick(d.b_pesquisaOrdemServicoFrotas); });
  Abre("fleet order", [&d] { d.b_OrdemServicoFrotasClick(d.b_OrdemServicoFrotas); });
  // Drops the row that was inserted just to give the dialog something to work on, so nothing is
  // posted.
  f.Q_Objeto_Custo_Empenho.Cancel();
}

}  // namespace
