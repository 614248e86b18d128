// The record form through the example list and record forms, as a clerk uses them: new,
// save, cancel and delete with the rights granted and denied, the close question, a failed
// save, and the pending exit of the field being typed.
#include "framework/example/U_Ocorrencias.h"
#include "framework/tests/base_forms_fixture.h"

#include "platform/ui/user_input.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class RecordFormTest : public BaseFormsDbTest {
protected:
  // The list as the clerk opens it, after the rights are set.
  TF_Ocorrencias& AbreLista() {
    lista = MakeComponent<TF_Ocorrencias>(nullptr);
    lista->Show();
    return *lista;
  }
  TF_Ocorrencia_Detalhe& Detalhe() { return *lista->F_Ocorrencia_Detalhe; }
  TQuery& Q() { return lista->Q_Ocorrencia; }

  ComponentPtr<TF_Ocorrencias> lista;
};

TEST_F(RecordFormTest, NewRowIsSavedInOneTransactionWithTheCommitHookInside) {
  AbreLista();
  std::vector<std::string> commits;
  Detalhe().OnCommit = [&](int operacao) {
    commits.push_back(std::to_string(operacao) + (dataBase.InTransaction() ? " em transação" : " fora"));
  };
  ui.OnForm("F_Ocorrencia_Detalhe")
      .Do([&](TForm& f) { EXPECT_EQ(f.ActiveControl(), Detalhe().DBEdit1) << "FirstTabField takes the focus"; })
      .Type("DBEdit1", "Protesto")
      .Type("DBEdit2", "12,5")
      .Click("B_Novo")  // saves, then a new row with the focus back on the first field
      .Do([&](TForm& f) {
        EXPECT_EQ(Q().State(), dsInsert);
        EXPECT_EQ(f.ActiveControl(), Detalhe().DBEdit1);
      })
      .Type("DBEdit1", "Baixa")
      .PressKey('S', {ssCtrl});  // Grava1 clicks B_Grava: save and close
  UserInput::Click(*lista->B_Novo);

  EXPECT_EQ(Rows(), "1:Protesto:12.50,2:Baixa:");
  EXPECT_THAT(commits, ElementsAre("0 em transação", "0 em transação"));
  EXPECT_FALSE(Q().UpdatesPending());
  EXPECT_EQ(Q().State(), dsBrowse);
  EXPECT_FALSE(dataBase.InTransaction());
}

TEST_F(RecordFormTest, ListButtonsFollowTheRightsAndTheListOpensWithItsStartingSql) {
  struct Caso {
    int noInsert, noUpdate, noDelete;
    bool novo;
    const char* altera;
    bool exclui;
  };
  for (const Caso& c : {Caso{0, 0, 0, true, "&Altera", true}, Caso{1, 0, 0, false, "&Altera", true},
                        Caso{0, 1, 0, true, "&Visualiza", true}, Caso{0, 0, 1, true, "&Altera", false}}) {
    SCOPED_TRACE(testing::Message() << c.noInsert << c.noUpdate << c.noDelete);
    Direitos(c.noInsert, c.noUpdate, c.noDelete);
    TF_Ocorrencias& l = AbreLista();
    EXPECT_EQ(l.B_Novo->Enabled(), c.novo);
    EXPECT_EQ(l.Novo1->Enabled(), c.novo);
    EXPECT_EQ(l.B_Altera->Caption(), c.altera);
    EXPECT_EQ(l.Altera1->Caption(), c.altera);
    EXPECT_EQ(l.B_Exclui->Enabled(), c.exclui);
    EXPECT_EQ(l.Exclui1->Enabled(), c.exclui);
    EXPECT_TRUE(Q().Active());
    EXPECT_EQ(l.MainTableFiltro, &Q());
    EXPECT_EQ(l.SQL_INICIAL_Filtro, Q().SQL.Text());
    EXPECT_EQ(l.GetSQLPrincipal(), Q().SQL.Text());
  }
}

TEST_F(RecordFormTest, WithoutTheInsertRightNoRecordFormOpens) {
  Direitos(1, 0, 0);
  AbreLista();
  EXPECT_THROW(UserInput::Click(*lista->B_Novo), EUiInputRefused);
  UserInput::PressKey(*lista, VK_INSERT);  // the menu item follows its button
  EXPECT_THROW(Detalhe().NovoRegistro(Q()), EAbort);
  EXPECT_TRUE(ui.OpenedForms().empty());
  EXPECT_TRUE(Q().IsEmpty());
}

TEST_F(RecordFormTest, WithoutTheUpdateRightTheRecordOpensReadOnlyAndANewRecordUnlocksIt) {
  server.exec("INSERT INTO tst.ocorrencia VALUES (100, 'Protesto', 10)");
  Direitos(0, 1, 0);
  AbreLista();
  ui.OnForm("F_Ocorrencia_Detalhe")
      .Do([&](TForm&) {
        TF_Ocorrencia_Detalhe& d = Detalhe();
        EXPECT_FALSE(d.B_Novo->Enabled());
        EXPECT_FALSE(d.B_Grava->Enabled());
        EXPECT_FALSE(d.Novo1->Enabled());
        EXPECT_FALSE(d.Grava1->Enabled());
        EXPECT_TRUE(d.B_Sair->Enabled());
        EXPECT_TRUE(d.Sair1->Enabled());
        EXPECT_TRUE(d.DBEdit1->ReadOnly());
        EXPECT_THROW(UserInput::Type(*d.DBEdit1, "Mudou"), EUiInputRefused);
      })
      .PressKey('M', {})
      .PressKey(VK_RETURN)
      .PressKey('S', {ssCtrl})  // the disabled menu item saves nothing
      .Click("B_Sair");         // no question without the update right
  UserInput::Click(*lista->B_Altera);
  EXPECT_EQ(Rows(), "100:Protesto:10.00");
  EXPECT_EQ(Q().State(), dsBrowse);
  EXPECT_EQ(Q().FieldByName("DESCRICAO").AsString(), "Protesto");

  Direitos(0, 0, 0);
  ui.OnForm("F_Ocorrencia_Detalhe")
      .Do([&](TForm&) {
        EXPECT_TRUE(Detalhe().B_Grava->Enabled());
        EXPECT_TRUE(Detalhe().Grava1->Enabled());
      })
      .Type("DBEdit1", "Baixa")
      .Click("B_Grava");
  UserInput::Click(*lista->B_Novo);
  EXPECT_EQ(Rows(), "1:Baixa:,100:Protesto:10.00");
}

// Consult mode: the data-aware controls refuse every key, the row stays in browse and
// closing asks nothing; the next edit of the row finds the controls unlocked.
TEST_F(RecordFormTest, ConsultaRegistroShowsTheRowReadOnly) {
  server.exec("INSERT INTO tst.ocorrencia VALUES (100, 'Protesto', 10)");
  AbreLista();
  ui.OnForm("F_Ocorrencia_Detalhe")
      .Do([&](TForm& f) {
        EXPECT_EQ(Q().State(), dsBrowse);
        EXPECT_FALSE(Detalhe().B_Grava->Enabled());
        EXPECT_TRUE(Detalhe().DBEdit1->ReadOnly());
        EXPECT_TRUE(Detalhe().DBEdit2->ReadOnly());
        EXPECT_THROW(UserInput::Type(*Detalhe().DBEdit1, "Mudou"), EUiInputRefused);
        Detalhe().DBEdit1->SetFocus();
        for (char32_t c : U"Mudou") UserInput::PressKey(f, 0, {}, c);
        UserInput::PressKey(f, VK_DELETE);
        EXPECT_EQ(Detalhe().DBEdit1->Text(), "Protesto");
        EXPECT_EQ(Q().State(), dsBrowse);
      })
      .PressKey(VK_TAB)
      .Click("B_Sair");  // no "Dados alterados" question
  Detalhe().ConsultaRegistro(Q());
  EXPECT_EQ(Rows(), "100:Protesto:10.00");
  EXPECT_TRUE(ui.Messages().empty());
  ui.OnForm("F_Ocorrencia_Detalhe").Do([&](TForm&) { EXPECT_FALSE(Detalhe().DBEdit1->ReadOnly()); }).Click("B_Sair");
  Detalhe().AlteraRegistro(Q());
}

TEST_F(RecordFormTest, CloseQuestionYesSavesNoDropsCancelStays) {
  struct Caso {
    TModalResult resposta;
    const char* linhas;
  };
  for (const Caso& c : {Caso{mrYes, "100:Nova:10.00"}, Caso{mrNo, "100:Protesto:10.00"}}) {
    SCOPED_TRACE(c.resposta);
    server.exec("TRUNCATE tst.ocorrencia; INSERT INTO tst.ocorrencia VALUES (100, 'Protesto', 10)");
    AbreLista();
    ui.OnForm("F_Ocorrencia_Detalhe").Type("DBEdit1", "Nova").PressKey(VK_RETURN).Click("B_Sair");
    ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(c.resposta);
    UserInput::Click(*lista->B_Altera);
    EXPECT_EQ(Rows(), c.linhas);
    EXPECT_EQ(Q().State(), dsBrowse);
    EXPECT_FALSE(Q().UpdatesPending());
  }

  server.exec("TRUNCATE tst.ocorrencia; INSERT INTO tst.ocorrencia VALUES (100, 'Protesto', 10)");
  AbreLista();
  ui.OnForm("F_Ocorrencia_Detalhe")
      .Type("DBEdit1", "Nova")
      .PressKey(VK_RETURN)
      .Click("B_Sair")
      .Do([&](TForm& f) {
        EXPECT_TRUE(f.Visible()) << "Cancel keeps the form open";
        EXPECT_EQ(Q().FieldByName("DESCRICAO").AsString(), "Nova");
      })
      .Click("B_Sair");
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrCancel);
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
  UserInput::Click(*lista->B_Altera);
  EXPECT_EQ(Rows(), "100:Protesto:10.00");
}

TEST_F(RecordFormTest, FailedSaveRollsBackAndLeavesTheRowInEdit) {
  server.exec("INSERT INTO tst.ocorrencia VALUES (100, 'Protesto', 10)");
  AbreLista();
  bool ganchoFalha = true;
  Detalhe().OnCommit = [&](int) {
    if (ganchoFalha) throw Exception("Falha no gancho");
  };
  auto continuaEmEdicao = [&](TForm& f) {
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(Q().State(), dsEdit);
    EXPECT_FALSE(dataBase.InTransaction());
    EXPECT_EQ(Rows(), "100:Protesto:10.00");
  };
  ui.OnForm("F_Ocorrencia_Detalhe")
      .Type("DBEdit1", "Cobrança")
      .Type("DBEdit2", "5")
      .Click("B_Grava")  // the hook fails after the row was applied
      .Do(continuaEmEdicao)
      .Do([&](TForm&) { ganchoFalha = false; })
      .Type("DBEdit1", "Protesto")
      .Click("B_Grava")  // the server refuses the duplicate description
      .Do(continuaEmEdicao)
      .Type("DBEdit1", "Cobrança")
      .Click("B_Grava");
  ui.ExpectMessage("Falha no gancho");
  ui.ExpectMessageContaining("uk_ocorrencia_descricao");
  UserInput::Click(*lista->B_Novo);
  EXPECT_EQ(Rows(), "1:Cobrança:5.00,100:Protesto:10.00");
  EXPECT_FALSE(Q().UpdatesPending());
}

TEST_F(RecordFormTest, CloseQuestionYesWithAFailingSaveKeepsTheFormOpen) {
  server.exec("INSERT INTO tst.ocorrencia VALUES (100, 'Protesto', 10), (101, 'Baixa', 20)");
  AbreLista();
  ui.OnForm("F_Ocorrencia_Detalhe")
      .Type("DBEdit1", "Baixa")  // the server refuses the duplicate description
      .PressKey(VK_RETURN)
      .Click("B_Sair")
      .Do([&](TForm& f) {
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(Q().State(), dsEdit);
        EXPECT_FALSE(dataBase.InTransaction());
      })
      .Type("DBEdit1", "Cobrança")
      .PressKey(VK_RETURN)
      .Click("B_Sair");
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrYes);
  ui.ExpectMessageContaining("uk_ocorrencia_descricao");
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrYes);
  UserInput::Click(*lista->B_Altera);
  EXPECT_EQ(Rows(), "100:Cobrança:10.00,101:Baixa:20.00");
  EXPECT_FALSE(Q().UpdatesPending());
}

TEST_F(RecordFormTest, SaveRunsThePendingExitOfTheFieldOnceAndARefusalKeepsTheFormOpen) {
  AbreLista();
  ui.OnForm("F_Ocorrencia_Detalhe")
      .Type("DBEdit1", "AB")
      .Click("B_Grava")  // a speed button: the field's exit is still pending
      .Do([&](TForm& f) {
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(f.ActiveControl(), Detalhe().DBEdit1) << "the focus is back in the refused field";
        EXPECT_EQ(Detalhe().saidasDescricao, 1);
      })
      .Type("DBEdit1", "Abcd")
      .Click("B_Grava");
  ui.ExpectMessage("A descrição deve ter ao menos 3 letras!");
  UserInput::Click(*lista->B_Novo);
  EXPECT_EQ(Rows(), "1:Abcd:");
  EXPECT_EQ(Detalhe().saidasDescricao, 2);
}

TEST_F(RecordFormTest, AnExitHandlerTheScreenSetsWhileThePendingExitRunsStaysSet) {
  AbreLista();
  std::vector<std::string> saidas;
  Detalhe().DBEdit1->OnExit = [&](TObject*) {
    saidas.push_back("primeira");
    Detalhe().DBEdit1->OnExit = [&](TObject*) { saidas.push_back("segunda"); };
  };
  ui.OnForm("F_Ocorrencia_Detalhe").Type("DBEdit1", "Protesto").Click("B_Grava");
  UserInput::Click(*lista->B_Novo);
  EXPECT_EQ(saidas, std::vector<std::string>{"primeira"});
  Detalhe().DBEdit1->OnExit(Detalhe().DBEdit1);
  EXPECT_EQ(saidas, (std::vector<std::string>{"primeira", "segunda"})) << "the framework gave back no old handler";
}

TEST_F(RecordFormTest, ABeforePostRefusalKeepsTheRowBeingInserted) {
  AbreLista();
  ui.OnForm("F_Ocorrencia_Detalhe")
      .Type("DBEdit1", "Protesto")
      .Type("DBEdit2", "-1")
      .Click("B_Grava")
      .Do([&](TForm& f) {
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(Q().State(), dsInsert);
      })
      .Close();  // a new row always has changes: the question comes
  ui.ExpectMessage("O valor não pode ser negativo!");
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
  UserInput::Click(*lista->B_Novo);
  EXPECT_EQ(Rows(), "");
  EXPECT_TRUE(Q().IsEmpty());
}

TEST_F(RecordFormTest, DeleteAsksAndFollowsTheRights) {
  server.exec("INSERT INTO tst.ocorrencia VALUES (100, 'Protesto', 10), (101, 'Baixa', 20)");
  AbreLista();
  std::vector<int> commits;
  Detalhe().OnCommit = [&](int operacao) { commits.push_back(operacao); };
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrNo);
  UserInput::Click(*lista->B_Exclui);
  EXPECT_EQ(Rows(), "100:Protesto:10.00,101:Baixa:20.00");

  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  UserInput::PressKey(*lista, VK_DELETE, {ssCtrl});  // Exclui1 clicks B_Exclui
  EXPECT_EQ(Rows(), "101:Baixa:20.00");
  EXPECT_THAT(commits, ElementsAre(1));
  EXPECT_EQ(Q().RecordCount(), 1);
  EXPECT_FALSE(Q().UpdatesPending());
  EXPECT_FALSE(dataBase.InTransaction());

  Direitos(0, 0, 1);
  AbreLista();
  EXPECT_FALSE(lista->B_Exclui->Enabled());
  EXPECT_THROW(Detalhe().ExcluiRegistro(Q()), EAbort);  // asks nothing
  EXPECT_EQ(Rows(), "101:Baixa:20.00");
}

TEST_F(RecordFormTest, FailedDeleteRollsBackAndPutsTheRowBack) {
  server.exec(
      "INSERT INTO tst.ocorrencia VALUES (100, 'Protesto', 10);"
      "CREATE TABLE tst.ocorrencia_uso (codigo numeric REFERENCES tst.ocorrencia);"
      "INSERT INTO tst.ocorrencia_uso VALUES (100)");
  AbreLista();
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  ui.ExpectMessageContaining("ocorrencia_uso");
  UserInput::Click(*lista->B_Exclui);
  EXPECT_EQ(Rows(), "100:Protesto:10.00");
  EXPECT_EQ(Q().RecordCount(), 1);
  EXPECT_EQ(Q().FieldByName("DESCRICAO").AsString(), "Protesto");
  EXPECT_FALSE(Q().UpdatesPending());
  EXPECT_FALSE(dataBase.InTransaction());
}

}  // namespace
