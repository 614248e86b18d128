// The filter builder over a list query: a criterion built with the pickers gives SQL with
// parameters and their values (a typed quote stays a value), the extra condition and the
// ordering join it, a statement the server refuses shows "Erro no filtro!" and changes
// nothing, and Cancel leaves the builder as it was.
#include "dialogs_fixture.h"

#include "framework/C_FiltroGlobal.h"
#include "framework/C_FiltroGlobal2.h"

#include "platform/db/query.h"

namespace {

constexpr const char* kSqlLista = "SELECT CODIGO, DESCRICAO, PRECO FROM TST_PESQUISA.MATERIAL WHERE PRECO < :teto";

class FiltroGlobal : public DialogsDbTest {
protected:
  FiltroGlobal() {
    lista.DatabaseName = "Data_Base";
    lista.SQL.SetText(kSqlLista);
    lista.ParamByName("teto").SetAsFloat(100);
  }

  // What the list does with the builder's answer: its SQL, the parameters bound, reopened.
  void Aplica(const std::string& sql, const TF_FiltroGlobal& filtro) {
    lista.Close();
    lista.SQL.SetText(sql);
    for (const TParametroFiltro& p : filtro.ParametersValues) {
      TParam& parametro = lista.ParamByName(p.Name);
      parametro.DataType = p.DataType;
      parametro.SetValue(p.Value);
    }
    lista.Open();
  }

  TQuery lista;
  ComponentPtr<TF_FiltroGlobal> filtro = MakeComponent<TF_FiltroGlobal>(nullptr);
};

TEST_F(FiltroGlobal, PickersBuildABoundCriterionWithItsOrdering) {
  filtro->SQL_MAINTABLE = kSqlLista;
  ui.OnForm("F_FiltroGlobal")
      .Choose("ComboCampo", "DESCRICAO")
      .Choose("ComboOperador", "Finalizado")
      .Type("EditValor", "d'agua")
      .Click("B_Adiciona")
      .Choose("ComboCampo", "PRECO")
      .Choose("ComboOperador", "<=")
      .Type("EditValor", "0,40")
      .Click("B_Adiciona")
      .Choose("ComboOrdem", "CODIGO")
      .Click("CheckDecrescente")
      .Click("B_AdicionaOrdem")
      .Click("B_OK");
  const std::string sql = filtro->Filtro(lista, false);

  EXPECT_EQ(sql, std::string("SELECT * FROM ( ") + kSqlLista +
                     ") X\n where (UPPER(CAST(DESCRICAO AS VARCHAR(4000))) LIKE :FILTRO_1\r\n"
                     "AND PRECO <= :FILTRO_2)\n/* Clausula ORDER BY */\n order by CODIGO DESC");
  ASSERT_EQ(filtro->ParametersCount, 2);
  EXPECT_EQ(filtro->ParametersValues[0].Name, "FILTRO_1");
  EXPECT_EQ(filtro->ParametersValues[0].Value.AsString(), "%D'AGUA");
  EXPECT_EQ(filtro->ParametersValues[0].DataType, ftString);
  EXPECT_DOUBLE_EQ(filtro->ParametersValues[1].Value.AsFloat(), 0.40);
  EXPECT_EQ(filtro->ParametersValues[1].DataType, ftFloat);

  Aplica(sql, *filtro);
  EXPECT_EQ(Coluna(lista, "CODIGO"), "2");
}

// A lower-case quoted alias is written quoted as the server named it, in the criterion and
// in the ordering, so the filter finds its rows instead of failing on an unknown column.
TEST_F(FiltroGlobal, LowerCaseQuotedAliasesFilterAndOrder) {
  const std::string sql = "SELECT CODIGO AS \"código\", DESCRICAO AS \"descrição\" FROM TST_PESQUISA.MATERIAL";
  lista.SQL.SetText(sql);
  filtro->SQL_MAINTABLE = sql;
  ui.OnForm("F_FiltroGlobal")
      .Do([&](TForm&) { filtro->ComboCampo->SetItemIndex(1); })
      .Choose("ComboOperador", "Iniciado")
      .Type("EditValor", "parafuso")
      .Click("B_Adiciona")
      .Do([&](TForm&) { filtro->ComboOrdem->SetItemIndex(0); })
      .Click("CheckDecrescente")
      .Click("B_AdicionaOrdem")
      .Click("B_OK");
  const std::string filtrado = filtro->Filtro(lista, false);
  EXPECT_NE(filtrado.find("\"descrição\""), std::string::npos) << filtrado;
  EXPECT_NE(filtrado.find("\"código\" DESC"), std::string::npos) << filtrado;

  Aplica(filtrado, *filtro);
  EXPECT_EQ(Coluna(lista, lista.Fields(0).FieldName()), "12,1");
}

TEST_F(FiltroGlobal, HiddenRunJoinsCriterionExtraConditionAndOrder) {
  struct Caso {
    const char* criterio;
    const char* extra;
    const char* ordem;
    const char* clausulas;
    const char* codigos;
  };
  const Caso casos[] = {
      {"CODIGO >= :FILTRO_1", "CODIGO < 12", "DESCRICAO",
       "\n where (CODIGO >= :FILTRO_1) AND (CODIGO < 12)\n/* Clausula ORDER BY */\n order by DESCRICAO", "3,2"},
      {"CODIGO >= :FILTRO_1", "", "", "\n where (CODIGO >= :FILTRO_1)\n/* Clausula ORDER BY */", "2,3,12"},
      {"", "CODIGO < 3", "CODIGO DESC", "\n where (CODIGO < 3)\n/* Clausula ORDER BY */\n order by CODIGO DESC", "2,1"},
      {"", "", "", "\n/* Clausula ORDER BY */", "1,2,3,12"},
  };
  for (const Caso& c : casos) {
    filtro->SQL_MAINTABLE = kSqlLista;
    filtro->MemoWhere->SetText(c.criterio);
    filtro->ParametersValues = {{Variant(2), "FILTRO_1", ftInteger}};
    filtro->CONDICAO_EXTRA = c.extra;
    filtro->SetOrdem(c.ordem);
    const std::string sql = filtro->Filtro(lista, true);
    EXPECT_EQ(sql, std::string("SELECT * FROM ( ") + kSqlLista + ") X" + c.clausulas);
    Aplica(sql, *filtro);
    if (std::string(c.ordem).empty()) lista.SQL.Add("ORDER BY CODIGO"), lista.Open();
    EXPECT_EQ(Coluna(lista, "CODIGO"), c.codigos) << c.criterio << " | " << c.extra;
  }
}

TEST_F(FiltroGlobal, ARefusedStatementShowsErroNoFiltroAndKeepsTheList) {
  lista.Open();
  const std::string atual = lista.SQL.Text();
  filtro->MemoWhere->SetText("NAO_EXISTE = 1");
  ui.ExpectMessageContaining("Erro no filtro!").OfType(mtError);
  EXPECT_EQ(filtro->Filtro(lista, true), atual);
  EXPECT_NE(ui.Messages().back().request.Text.find("nao_existe"), std::string::npos)  // the server's text
      << ui.Messages().back().request.Text;

  // In the window OK is refused and the dialog stays; Cancel gives the list's SQL back and
  // the builder as the caller left it.
  ui.ExpectMessageContaining("Erro no filtro!");
  ui.OnForm("F_FiltroGlobal")
      .Click("B_OK")
      .Do([&](TForm& f) { EXPECT_TRUE(f.Visible()); })
      .Click("B_Limpa")
      .Choose("ComboCampo", "CODIGO")
      .Choose("ComboOperador", "=")
      .Type("EditValor", "3")
      .Click("B_Adiciona")
      .Click("B_Cancela");
  EXPECT_EQ(filtro->Filtro(lista, false), atual);
  EXPECT_EQ(filtro->MemoWhere->Text(), "NAO_EXISTE = 1");
  EXPECT_EQ(filtro->ParametersCount, 0);
}

TEST_F(FiltroGlobal, SecondBuilderWorksAlike) {
  ComponentPtr<TF_FiltroGlobal2> filtro2 = MakeComponent<TF_FiltroGlobal2>(nullptr);
  ui.OnForm("F_FiltroGlobal2")
      .Choose("ComboCampo", "CODIGO")
      .Choose("ComboOperador", ">")
      .Type("EditValor", "2")
      .Click("B_Adiciona")
      .Click("B_OK");
  Aplica(filtro2->Filtro(lista, false), *filtro2);
  EXPECT_EQ(Coluna(lista, "CODIGO"), "3,12");
}

}  // namespace
