// The global search dialogs driven as a clerk uses them: a search that returns the chosen
// row's value, one cancelled (Null), typed values with a quote that stay bound, the
// operators in each dialog's order, and the dialogs reused across calls as the module does.
#include "dialogs_fixture.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "platform/ui/user_input.h"

namespace {

// Queues a script for a dialog, then calls Open, which shows the dialog, lets the steps act on it
// and returns the answer that the test checks. The first dialog is set up through its own members
// before Open, while the others take the SQL and the settings as arguments. All are held in
// globals that the fixture fills, so a test can open one instance several times and see whether
// anything of the previous run is left.
constexpr const char* kSqlMateriais = "SELECT CODIGO, DESCRICAO, DATA_CADASTRO, PRECO FROM TST_PESQUISA.MATERIAL";

// Joining the items lets one comparison check both their content and their order; an empty combo
// gives an empty string.
std::string Itens(const TComboBox& combo) {
  std::string itens;
  for (const std::string& item : combo.Items()) itens += (itens.empty() ? "" : "|") + item;
  return itens;
}

class PesquisaGlobal : public DialogsDbTest {
protected:
  PesquisaGlobal() {
    Application->CreateForm(F_PesquisaGlobal);
    Application->CreateForm(F_PesquisaGlobal2);
    Application->CreateForm(F_PesquisaGlobal5);
    Application->CreateForm(F_PesquisaGlobal5Report);
  }
  // The module frees them when it unloads; the globals forget them.
  ~PesquisaGlobal() override {
    // This destructor runs before the base members are destroyed, so the dialogs and their queries
    // go while the database still exists.
    F_PesquisaGlobal->Free();
    F_PesquisaGlobal2->Free();
    F_PesquisaGlobal5->Free();
    F_PesquisaGlobal5Report->Free();
  }
};

TEST_F(PesquisaGlobal, FirstDialogReturnsTheChosenColumnAndKeepsTheRow) {
  TF_PesquisaGlobal& pg = *F_PesquisaGlobal;
  pg.Query.SQL.Clear();
  pg.Query.SQL.Add("SELECT CODIGO, DESCRICAO FROM TST_PESQUISA.MATERIAL");
  // The dialog fills :WordSearch from the typed text, while :limite belongs to the caller and must
  // be bound before Open. The column side is upper case, so the typed text has to be converted
  // too.
  pg.Query.SQL.Add("WHERE UPPER(DESCRICAO) LIKE :WordSearch AND CODIGO < :limite ORDER BY CODIGO");
  pg.Query.ParamByName("limite").SetAsInteger(100);
  // Columns count from 1 in SELECT order: 1 returns CODIGO here, and 2 would return DESCRICAO.
  pg.ResultField = 1;
  pg.WordSearch = true;
  // The blanks and lower case of " parafuso " must go before the pattern is bound, or "starts
  // with" would match no row. Coluna runs the dataset to its end, so the row is chosen after it
  // and just before OK.
  ui.OnForm("F_PesquisaGlobal")
      .Do([&](TForm&) {
        EXPECT_TRUE(pg.SearchPanel->Visible());
        EXPECT_EQ(Coluna(pg.Query, "CODIGO"), "1,2,3,12");
        EXPECT_EQ(pg.DBGrid1->Columns(1)->TitleCaption(), "DESCRICAO");
      })
      .Choose("RadioGroupTipo", "Iniciado por")
      .Type("EditSearch", " parafuso ")
      .Click("B_Pesquisa")
      .Do([&](TForm&) { EXPECT_EQ(Coluna(pg.Query, "CODIGO"), "1,12"); })
      .Do(EscolheCodigo(pg.Query, 12))
      .Click("B_OK");
  EXPECT_EQ(pg.Open().AsInteger(), 12);
  // The query is already closed at this point, so the answer comes from the values kept in
  // Results, one for each of the two selected columns.
  EXPECT_EQ(pg.GetResults("DESCRICAO").AsString(), "PARAFUSO PHILLIPS");
  ASSERT_EQ(pg.Results.size(), 2u);
  EXPECT_FALSE(pg.Query.Active());

  // The same instance again: a typed quote is a value like any other; Cancel gives Null.
  ui.OnForm("F_PesquisaGlobal")
      .Do([&](TForm&) { EXPECT_EQ(pg.EditSearch->Text(), ""); })
      .Type("EditSearch", "d'agua")
      .PressKey(VK_RETURN)
      .Do([&](TForm&) {
        EXPECT_EQ(Coluna(pg.Query, "CODIGO"), "2");
        // A percent sign on both sides means a search anywhere in the text, although the previous
        // run had chosen "Iniciado por".
        EXPECT_EQ(pg.Query.ParamByName("WordSearch").AsString(), "%D'AGUA%");
        EXPECT_EQ(pg.Query.SQL.Text().find("AGUA"), std::string::npos);
      })
      .Click("B_Cancela");
  EXPECT_TRUE(pg.Open().IsNull());
  // Cancel also drops the row kept by the previous run, so a caller cannot read an old answer.
  EXPECT_TRUE(pg.Results.empty());
  EXPECT_FALSE(pg.Query.Active());
}

TEST_F(PesquisaGlobal, FirstDialogWithoutWordSearchHidesTheBoxAndUsesTheCallersParameters) {
  TF_PesquisaGlobal& pg = *F_PesquisaGlobal;
  pg.Query.SQL.SetText("SELECT CODIGO, DESCRICAO FROM TST_PESQUISA.MATERIAL WHERE PRECO >= :preco ORDER BY CODIGO");
  // The bound is inclusive: code 1 costs exactly 2.50 and stays, along with code 12 at 3.00.
  pg.Query.ParamByName("preco").SetAsFloat(2.5);
  pg.ResultField = 2;
  pg.WordSearch = false;
  ui.OnForm("F_PesquisaGlobal")
      .Do([&](TForm&) {
        EXPECT_FALSE(pg.SearchPanel->Visible());
        EXPECT_EQ(Coluna(pg.Query, "CODIGO"), "1,12");
      })
      .Do(EscolheCodigo(pg.Query, 1))
      .DoubleClick("DBGrid1");
  EXPECT_EQ(pg.Open().AsString(), "PARAFUSO SEXTAVADO");
}

TEST_F(PesquisaGlobal, SecondDialogPreselectsAndBindsTheTypedValue) {
  TF_PesquisaGlobal2& pg = *F_PesquisaGlobal2;
  int pintadas = 0;
  // The handler captures a local counter by reference and the dialog outlives the test body, so it
  // is removed again below.
  pg.DBGrid1->OnDrawColumnCell = [&](TObject*, const TRect&, int, TColumn*, TGridDrawState) {
    ++pintadas;
    pg.DBGrid1->Canvas()->Brush()->SetColor(static_cast<TColor>(6956042));
  };
  ui.OnForm("F_PesquisaGlobal2")
      .Do([&](TForm&) {
        EXPECT_EQ(Itens(*pg.ComboOperador), "Contendo|Iniciado|Finalizado|=|<|<=|>|>=|<>");
        EXPECT_EQ(Itens(*pg.ComboCampo), "CODIGO|DESCRICAO|DATA_CADASTRO|PRECO");
        EXPECT_EQ(pg.ComboCampo->Text(), "DESCRICAO");
        EXPECT_EQ(pg.ComboOperador->Text(), "Contendo");
        EXPECT_EQ(pg.Query.RecordCount(), 4);
        EXPECT_NE(pg.Query.SQL.Text().find("/* Clausula WHERE */"), std::string::npos);
        EXPECT_NE(pg.Query.SQL.Text().find("/* Clausula ORDER BY */"), std::string::npos);
      })
      .Type("EditValor", "D'AGUA")
      .Click("B_Pesquisa")
      .Do([&](TForm&) {
        // Only one row is left, so OK can follow without choosing a row first.
        EXPECT_EQ(Coluna(pg.Query, "CODIGO"), "2");
        EXPECT_EQ(pg.Query.SQL.Text().find("AGUA"), std::string::npos);
        EXPECT_EQ(pg.DBGrid1->DrawCell(1).BrushColor, static_cast<TColor>(6956042));
      })
      .Click("B_OK");
  // The numbers count from 1 and are the result column, the preselected field and the preselected
  // operator: 2, 2, 1 return DESCRICAO, select DESCRICAO and select "Contendo".
  EXPECT_EQ(pg.Open(kSqlMateriais, 2, 2, 1, pgWordSearch).AsString(), "PORCA D'AGUA");
  EXPECT_GT(pintadas, 0);
  pg.DBGrid1->OnDrawColumnCell = nullptr;
  EXPECT_FALSE(pg.Query.Active());

  ui.OnForm("F_PesquisaGlobal2").Do([&](TForm&) { EXPECT_EQ(pg.EditValor->Text(), ""); }).Click("B_Cancela");
  EXPECT_TRUE(pg.Open(kSqlMateriais, 1, 1, 4, pgWordSearch).IsNull());
}

// Every operator of the second dialog on the column of its type.
TEST_F(PesquisaGlobal, SecondDialogOperatorsCompareInTheColumnsType) {
  struct Caso {
    const char* campo;
    const char* operador;
    const char* valor;
    const char* codigos;
  };
  // The values tell typed comparison from text comparison. As text "12" sorts before "3", so "<"
  // would wrongly include it. Code 2 costs 0.40, so > "0,4" drops it and >= "0,40" keeps it, with
  // a comma as the decimal sign. The date is day first, and "Contendo" on CODIGO matches digits,
  // so "2" finds 2 and 12.
  const Caso casos[] = {
      {"DESCRICAO", "Contendo", "afuso", "1,12"},
      {"DESCRICAO", "Iniciado", "par", "1,12"},
      {"DESCRICAO", "Finalizado", "lisa", "3"},
      {"CODIGO", "=", "12", "12"},
      {"CODIGO", "<", "3", "1,2"},
      {"CODIGO", "<=", "3", "1,2,3"},
      {"PRECO", ">", "0,4", "1,12"},
      {"PRECO", ">=", "0,40", "1,2,12"},
      {"DATA_CADASTRO", "<>", "15/02/2024", "1,3,12"},
      {"CODIGO", "Contendo", "2", "2,12"},
  };
  TF_PesquisaGlobal2& pg = *F_PesquisaGlobal2;
  for (const Caso& c : casos) {
    ui.OnForm("F_PesquisaGlobal2")
        .Choose("ComboCampo", c.campo)
        .Choose("ComboOperador", c.operador)
        .Type("EditValor", c.valor)
        .Click("B_Pesquisa")
        .Do([&](TForm&) { EXPECT_EQ(Coluna(pg.Query, "CODIGO"), c.codigos) << c.campo << " " << c.operador; })
        .Click("B_Cancela");
    // The ORDER BY makes the expected lists predictable. The return value is ignored because the
    // checks run inside the script, and each case ends with Cancel.
    pg.Open(kSqlMateriais + std::string(" ORDER BY CODIGO"), 1, 1, 1, pgWordSearch);
  }
}

// A text for a numeric column is said in the dialog, where it is typed again; the rows
// stay and no error window opens.
TEST_F(PesquisaGlobal, SecondDialogSaysInTheDialogThatAValueIsNotANumber) {
  TF_PesquisaGlobal2& pg = *F_PesquisaGlobal2;
  ui.OnForm("F_PesquisaGlobal2")
      .Choose("ComboOperador", "=")
      .Type("EditValor", "1 OR 1=1")
      .Click("B_Pesquisa")
      .Do([&](TForm& f) {
        EXPECT_EQ(pg.Query.RecordCount(), 4);  // the rows stay as they were
        EXPECT_EQ(pg.LabelAviso->Caption(), "Digite um número para CODIGO.");
        // Focus goes back to the value box, so the user can correct the text at once; the next
        // valid search clears the notice.
        EXPECT_EQ(f.ActiveControl(), pg.EditValor);
      })
      .Type("EditValor", "12")
      .PressKey(VK_RETURN)
      .Do([&](TForm&) {
        EXPECT_EQ(Coluna(pg.Query, "CODIGO"), "12");
        EXPECT_EQ(pg.LabelAviso->Caption(), "");
      })
      .Click("B_Cancela");
  EXPECT_TRUE(pg.Open(kSqlMateriais, 1, 1, 1, pgWordSearch).IsNull());
  EXPECT_TRUE(ui.Messages().empty());
}

// From the keyboard only: Enter searches, Down goes into the rows, Enter there answers OK;
// Esc cancels from the value and from the rows.
TEST_F(PesquisaGlobal, SearchDialogsWorkFromTheKeyboard) {
  TF_PesquisaGlobal2& pg = *F_PesquisaGlobal2;
  // Down moves the focus from the value box to the grid, which changes what Enter does: the first
  // one searches, the second one accepts the current row.
  ui.OnForm("F_PesquisaGlobal2")
      .Choose("ComboCampo", "DESCRICAO")
      .Type("EditValor", "parafuso")
      .PressKey(VK_RETURN)
      .PressKey(VK_DOWN)
      .Do([&](TForm& f) { EXPECT_EQ(f.ActiveControl(), pg.DBGrid1); })
      .Do(EscolheCodigo(pg.Query, 12))
      .PressKey(VK_RETURN);
  EXPECT_EQ(pg.Open(kSqlMateriais, 1, 1, 1, pgWordSearch).AsInteger(), 12);

  // The first pass presses Esc with the focus where the dialog opened, the second with the focus
  // in the grid.
  for (bool naGrade : {false, true}) {
    ui.OnForm("F_PesquisaGlobal2")
        .Do([&](TForm&) {
          if (naGrade) pg.DBGrid1->SetFocus();
        })
        .PressKey(VK_ESCAPE);
    EXPECT_TRUE(pg.Open(kSqlMateriais, 1, 1, 1, pgWordSearch).IsNull()) << naGrade;
  }

  TF_PesquisaGlobal& primeira = *F_PesquisaGlobal;
  primeira.Query.SQL.SetText(
      "SELECT CODIGO, DESCRICAO FROM TST_PESQUISA.MATERIAL WHERE UPPER(DESCRICAO) LIKE :WordSearch");
  primeira.WordSearch = true;
  // The search leaves only code 3, so Down and Enter accept it without locating a row. ResultField
  // is not set in this test, and the answer is still the first column.
  ui.OnForm("F_PesquisaGlobal").Type("EditSearch", "arruela").PressKey(VK_RETURN).PressKey(VK_DOWN).PressKey(VK_RETURN);
  EXPECT_EQ(primeira.Open().AsInteger(), 3);
}

// A click on a column title orders the rows by it, the second click descending, also for
// lower-case quoted aliases, which the search finds too.
TEST_F(PesquisaGlobal, TitleClickOrdersAndLowerCaseAliasesAreSearched) {
  TF_PesquisaGlobal2& pg = *F_PesquisaGlobal2;
  const std::string sql =
      "SELECT CODIGO AS \"código\", DESCRICAO AS \"descrição\", PRECO AS preco FROM TST_PESQUISA.MATERIAL";
  ui.OnForm("F_PesquisaGlobal2")
      .Do([&](TForm&) {
        ASSERT_EQ(pg.ComboCampo->Items().Count(), 3);
        // The name is read back from the field rather than written out, so the test does not
        // depend on how the accented alias is reported.
        const std::string codigo = pg.Query.Fields(0).FieldName();
        UserInput::ClickTitle(*pg.DBGrid1, *pg.DBGrid1->Columns(1));
        // By description: ARRUELA (3), PARAFUSO PHILLIPS (12), PARAFUSO SEXTAVADO (1), PORCA (2).
        // The second click gives the exact reverse.
        EXPECT_EQ(Coluna(pg.Query, codigo), "3,12,1,2");
        UserInput::ClickTitle(*pg.DBGrid1, *pg.DBGrid1->Columns(1));
        EXPECT_EQ(Coluna(pg.Query, codigo), "2,1,12,3");
        // A different title starts ascending: 0.10, 0.40, 2.50 and 3.00 belong to codes 3, 2, 1
        // and 12.
        UserInput::ClickTitle(*pg.DBGrid1, *pg.DBGrid1->Columns(2));
        EXPECT_EQ(Coluna(pg.Query, codigo), "3,2,1,12");  // by preco
      })
      .Choose("ComboOperador", "Iniciado")
      .Type("EditValor", "parafuso")
      .Click("B_Pesquisa")
      .Do([&](TForm&) { EXPECT_EQ(Coluna(pg.Query, pg.Query.Fields(0).FieldName()), "1,12"); })
      .Choose("ComboOperador", "=")
      .Do([&](TForm&) { pg.ComboCampo->SetItemIndex(0); })
      .Type("EditValor", "2")
      .Click("B_Pesquisa")
      .Do([&](TForm&) { EXPECT_EQ(Coluna(pg.Query, pg.Query.Fields(0).FieldName()), "2"); })
      .Click("B_Cancela");
  pg.Open(sql, 1, 2, 1, pgWordSearch);
}

TEST_F(PesquisaGlobal, FifthDialogHasItsOwnOperatorOrderHidesRowidAndOrders) {
  TF_PesquisaGlobal5& pg = *F_PesquisaGlobal5;
  const std::string sql = "SELECT 'x' || CODIGO ROWID, CODIGO, DESCRICAO FROM TST_PESQUISA.MATERIAL";
  ui.OnForm("F_PesquisaGlobal5")
      .Do([&](TForm&) {
        // "Contendo" is third here but first in the second dialog, so an operator number means
        // something different in each.
        EXPECT_EQ(Itens(*pg.ComboOperador), "Iniciado|Finalizado|Contendo|=|<|<=|>|>=|<>");
        EXPECT_EQ(Itens(*pg.ComboCampo), "CODIGO|DESCRICAO");
        EXPECT_EQ(pg.ComboCampo->Text(), "DESCRICAO");
        EXPECT_EQ(pg.ComboOperador->Text(), "Contendo");
        EXPECT_EQ(pg.DBGrid1->ColumnByFieldName("ROWID"), nullptr);
        EXPECT_EQ(Coluna(pg.Query, "CODIGO"), "3,12,1,2");  // by DESCRICAO
      })
      .Type("EditValor", "parafuso")
      .PressKey(VK_RETURN)
      .Do(EscolheCodigo(pg.Query, 1))
      .Click("B_OK");
  // ROWID is hidden from the grid and the field list but still counts for the result column.
  // Result 2 is therefore CODIGO, while field 2 in the list is DESCRICAO.
  EXPECT_EQ(pg.Open(sql, 2, 2, 3, pgWordSearch, "DESCRICAO").AsInteger(), 1);

  // Closing the window without a choice answers Null, just as Cancel does.
  ui.OnForm("F_PesquisaGlobal5").Do([&](TForm&) { EXPECT_EQ(pg.ComboOperador->Text(), "Iniciado"); }).Close();
  EXPECT_TRUE(pg.Open(sql, 2, 1, 1, pgWordSearch, "").IsNull());
}

TEST_F(PesquisaGlobal, ReportDialogReturnsTheMarkedRows) {
  TF_PesquisaGlobal5Report& pg = *F_PesquisaGlobal5Report;
  TParametrosPesquisa parametros;
  parametros.SQL = kSqlMateriais;
  parametros.ResultField = 2;
  parametros.DefaultField = 2;
  parametros.OrderField = "CODIGO";
  // The returned step runs later, when the dialog is open, so it keeps its own copy of the code.
  // If the row is not found, the assertion ends the step before a wrong row is marked.
  auto marca = [&](int codigo) {
    return [&pg, codigo](TForm&) {
      ASSERT_TRUE(pg.Query.Locate("CODIGO", Variant(codigo)));
      pg.DBGrid1->SetCurrentRowSelected(true);
    };
  };
  // Code 12 is marked before code 1, yet the answer follows the dialog's order by CODIGO, not the
  // order of marking.
  ui.OnForm("F_PesquisaGlobal5Report").Do(marca(12)).Do(marca(1)).Click("B_OK");
  TStringList escolhidos = pg.Open(parametros);
  EXPECT_EQ(escolhidos.Text(), "PARAFUSO SEXTAVADO\nPARAFUSO PHILLIPS\n");

  ui.OnForm("F_PesquisaGlobal5Report").Do(marca(3)).Click("B_Cancela");
  EXPECT_TRUE(pg.Open(parametros).Empty());
  // Cancel also clears the marks, so row 3 does not stay selected for the next call.
  EXPECT_EQ(pg.DBGrid1->SelectedRowCount(), 0);
}

TEST_F(PesquisaGlobal, GlobalsForgetTheDialogsTheyHeld) {
  TF_PesquisaGlobal2* antes = F_PesquisaGlobal2;
  antes->Free();
  EXPECT_EQ(F_PesquisaGlobal2, nullptr);
  // The fixture's destructor calls Free through this global, so it must point to a dialog again
  // before the test ends.
  Application->CreateForm(F_PesquisaGlobal2);  // created again when missing
  EXPECT_NE(F_PesquisaGlobal2, nullptr);
}

}  // namespace
