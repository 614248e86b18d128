// The list form's filter, its title-click order and its printed listing, on the example
// list: what the clerk builds in the filter builder reaches the query as bound parameters,
// and a later extra condition keeps the criterion and the order.
#include "framework/example/U_Ocorrencias.h"
#include "framework/tests/base_forms_fixture.h"

#include "core/module_state.h"
#include "platform/ui/user_input.h"

namespace {

class ListFormTest : public BaseFormsDbTest {
protected:
  ListFormTest() {
    server.exec(
        "INSERT INTO tst.ocorrencia VALUES (1, 'Protesto', 10), (2, 'Prorrogação', 30), (3, 'Baixa', 20),"
        " (4, 'Pro''s', 5)");
    EstadoModulo().FormularioListaCriado = false;
    lista = MakeComponent<TF_Ocorrencias>(nullptr);
    lista->Show();
  }
  // The codes of the rows the list shows, in its order.
  std::string Codigos() {
    TQuery& q = lista->Q_Ocorrencia;
    std::string codigos;
    for (q.First(); !q.Eof(); q.Next()) codigos += (codigos.empty() ? "" : ",") + q.FieldByName("CODIGO").AsString();
    return codigos;
  }

  ComponentPtr<TF_Ocorrencias> lista;
};

TEST_F(ListFormTest, CreatingTheListRecordsThatAListExists) {
  EXPECT_TRUE(EstadoModulo().FormularioListaCriado);
  EXPECT_TRUE(EstadoModulo().FormularioCriado);
}

// "Localiza" has no search behind it: shown, but not offered.
TEST_F(ListFormTest, LocalizaIsShownDisabled) {
  EXPECT_TRUE(lista->B_Localiza->Visible());
  EXPECT_FALSE(lista->B_Localiza->Enabled());
}

TEST_F(ListFormTest, FilterBuiltByTheClerkIsBoundAndAnExtraConditionKeepsItAndTheOrder) {
  UserInput::ClickTitle(*lista->DBGrid1, *lista->DBGrid1->ColumnByFieldName("DESCRICAO"));
  EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "DESCRICAO");
  EXPECT_EQ(Codigos(), "3,4,2,1");

  ui.OnForm("F_FiltroGlobal")
      .Choose("ComboCampo", "DESCRICAO")
      .Choose("ComboOperador", "Iniciado")
      .Type("EditValor", "pro'")
      .Click("B_Adiciona")
      .Click("B_OK");
  UserInput::Click(*lista->B_Filtro);
  EXPECT_EQ(Codigos(), "4");
  EXPECT_EQ(lista->Q_Ocorrencia.SQL.Text().find("PRO'"), std::string::npos) << "the typed text is bound";
  EXPECT_FALSE(lista->ULTIMO_CRITERIO_Filtro.empty());

  ui.OnForm("F_FiltroGlobal")
      .Click("B_Limpa")
      .Choose("ComboCampo", "DESCRICAO")
      .Choose("ComboOperador", "Iniciado")
      .Type("EditValor", "pro")
      .Click("B_Adiciona")
      .Click("B_OK");
  UserInput::Click(*lista->B_Filtro);
  EXPECT_EQ(Codigos(), "4,2,1") << "ordered by the title clicked before";

  std::string criterio = lista->ULTIMO_CRITERIO_Filtro;
  lista->AplicaFiltro("VALOR > 6");
  EXPECT_EQ(Codigos(), "2,1");
  EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, "VALOR > 6");
  EXPECT_EQ(lista->ULTIMO_CRITERIO_Filtro, criterio);
  EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "DESCRICAO");

  ui.OnForm("F_FiltroGlobal").Click("B_Cancela");
  UserInput::Click(*lista->B_Filtro);  // cancelled: the list stays as it was
  EXPECT_EQ(Codigos(), "2,1");
}

TEST_F(ListFormTest, PrintPreviewsTheListingOfTheGrid) {
  ui.OnForm("F_Preview")
      .Do([](TForm& f) { EXPECT_EQ(f.Caption(), "Visualização - Listagem Ocorrências"); })
      .Click("B_Sair");
  UserInput::Click(*lista->B_Print);
}

}  // namespace
