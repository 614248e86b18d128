// The grid-pack bases: the record form whose buttons and close run the pending exit before
// its save, with the delete answered by the caller and the plain-dialog use; and the list
// whose buttons follow the rights and the rows after every open, post and delete.
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"
#include "framework/example/U_Ocorrencias.h"
#include "framework/tests/base_forms_fixture.h"

#include "core/module_state.h"
#include "platform/ui/user_input.h"

namespace {

class TF_Ocorrencia5 : public TF_DetailGrid5 {
public:
  TDBEdit* DBEdit1;
  int saidas = 0;

  TF_Ocorrencia5(TComponent* owner, TDataSource* DS_Ocorrencia) : TF_DetailGrid5(owner) {
    SetName("F_Ocorrencia5");
    DBEdit1 = NewControl<TDBEdit>(this, "DBEdit1", this);
    DBEdit1->SetDataSource(DS_Ocorrencia);
    DBEdit1->SetDataField("DESCRICAO");
    DBEdit1->OnExit = [this](TObject*) { ++saidas; };
    SetActiveControl(DBEdit1);  // becomes FirstTabField on create
  }
};

class Grid5Test : public BaseFormsDbTest {
protected:
  Grid5Test() {
    server.exec("INSERT INTO tst.ocorrencia VALUES (100, 'Protesto', 10), (101, 'Baixa', 20)");
    lista->Show();
  }
  TQuery& Q() { return lista->Q_Ocorrencia; }

  ComponentPtr<TF_Ocorrencias> lista = MakeComponent<TF_Ocorrencias>(nullptr);
  ComponentPtr<TF_Ocorrencia5> form = MakeComponent<TF_Ocorrencia5>(nullptr, &lista->DS_Ocorrencia);
};

TEST_F(Grid5Test, FirstTabFieldIsTheActiveControlAtCreation) { EXPECT_EQ(form->FirstTabField, form->DBEdit1); }

TEST_F(Grid5Test, DeleteTakesTheCallersAnswerWithoutAsking) {
  form->ExcluiRegistro(Q(), false, mrNo);
  EXPECT_EQ(Rows(), "100:Protesto:10.00,101:Baixa:20.00");
  form->ExcluiRegistro(Q(), false, mrYes);
  EXPECT_EQ(Rows(), "101:Baixa:20.00");
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  form->ExcluiRegistro(Q(), true, mrNo);
  EXPECT_EQ(Rows(), "");
}

TEST_F(Grid5Test, RefusedDeleteStaysOnTheRow) {
  // A row other rows point at: the server refuses its delete, and the list stays on it, so a
  // second delete asks about that row again and never removes the one after it.
  server.exec("CREATE TABLE tst.uso (codigo numeric REFERENCES tst.ocorrencia (codigo))");
  server.exec("INSERT INTO tst.uso VALUES (100)");
  Q().First();
  EXPECT_THROW(form->ExcluiRegistro(Q(), false, mrYes), EDatabaseError);
  EXPECT_EQ(Q().FieldByName("CODIGO").AsInteger(), 100);
  EXPECT_THROW(form->ExcluiRegistro(Q(), false, mrYes), EDatabaseError);
  EXPECT_EQ(Rows(), "100:Protesto:10.00,101:Baixa:20.00");
}

TEST_F(Grid5Test, SaveLeavesThePendingExitToTheButtons) {
  ui.OnForm("F_Ocorrencia5")
      .Type("DBEdit1", "Mudou")
      .Do([&](TForm&) {
        form->Grava();  // the typed text still reaches the row through the post
        EXPECT_EQ(form->saidas, 0);
        EXPECT_EQ(Rows(), "100:Mudou:10.00,101:Baixa:20.00");
        Q().Edit();
      })
      .Type("DBEdit1", "Outra")
      .Click("B_Grava");
  form->AlteraRegistro(Q());
  EXPECT_EQ(form->saidas, 1);
  EXPECT_EQ(Rows(), "100:Outra:10.00,101:Baixa:20.00");
}

TEST_F(Grid5Test, CloseRunsThePendingExitBeforeTheQuestion) {
  // Typed and not left: only the exit step makes the row changed, so the question comes.
  ui.OnForm("F_Ocorrencia5").Type("DBEdit1", "Mudou").Click("B_Sair");
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrYes);
  form->AlteraRegistro(Q());
  EXPECT_EQ(form->saidas, 1);
  EXPECT_EQ(Rows(), "100:Mudou:10.00,101:Baixa:20.00");
}

TEST_F(Grid5Test, WithoutMainTableItIsAPlainDialog) {
  auto dialogo = MakeComponent<TF_Ocorrencia5>(nullptr, &lista->DS_Ocorrencia);
  ui.OnForm("F_Ocorrencia5").Type("DBEdit1", "Mudou").Click("B_Sair");
  dialogo->ShowModal();  // no question without a MainTable
  Q().Cancel();
  EXPECT_EQ(Rows(), "100:Protesto:10.00,101:Baixa:20.00");
}

TEST_F(Grid5Test, EnterInAGridIsLeftToTheGrid) {
  auto* grade = NewControl<TDBGrid>(form.get(), "cxGrid1", form.get());
  grade->SetDataSource(&lista->DS_Ocorrencia);
  ui.OnForm("F_Ocorrencia5")
      .Focus("cxGrid1")
      .PressKey(VK_RETURN)
      .Do([&](TForm& f) { EXPECT_EQ(f.ActiveControl(), grade); })
      .Focus("DBEdit1")
      .PressKey(VK_RETURN)
      .Do([&](TForm& f) { EXPECT_EQ(f.ActiveControl(), grade); })
      .CloseWith(mrCancel);
  form->ConsultaRegistro(Q());
}

class TF_Ocorrencias5 : public TF_EntryGrid5 {
public:
  TDataSource DS_Ocorrencia{"DS_Ocorrencia", &Q_Ocorrencia};  // before its query: the order is free
  TQuery Q_Ocorrencia{"Q_Ocorrencia"};
  TUpdateSQL Upd_Ocorrencia;

  explicit TF_Ocorrencias5(TComponent* owner) : TF_EntryGrid5(owner) {
    SetName("F_Ocorrencias5");
    Q_Ocorrencia.DatabaseName = "Data_Base";
    Q_Ocorrencia.SQL.SetText("SELECT CODIGO, DESCRICAO, VALOR FROM TST.OCORRENCIA ORDER BY CODIGO");
    Upd_Ocorrencia.InsertSQL.SetText("INSERT INTO TST.OCORRENCIA (CODIGO, DESCRICAO) VALUES (:CODIGO, :DESCRICAO)");
    Upd_Ocorrencia.DeleteSQL.SetText("DELETE FROM TST.OCORRENCIA WHERE CODIGO = :OLD_CODIGO");
    Q_Ocorrencia.CachedUpdates = true;
    Q_Ocorrencia.UpdateObject = &Upd_Ocorrencia;
    Q_Ocorrencia.AfterOpen = [this](TDataSet&) { ++aberturas; };
    MainTable = &Q_Ocorrencia;
  }
  int aberturas = 0;
};

class EntryGrid5Test : public BaseFormsDbTest {};

TEST_F(EntryGrid5Test, ButtonsFollowTheRightsAndTheRowsAfterOpenPostAndDelete) {
  Direitos(0, 0, 1);
  EstadoModulo().FormularioListaCriado = false;
  auto lista = MakeComponent<TF_Ocorrencias5>(nullptr);
  EXPECT_TRUE(EstadoModulo().FormularioListaCriado);
  lista->Show();
  TQuery& q = lista->Q_Ocorrencia;
  EXPECT_EQ(lista->aberturas, 1) << "the query's own handler still runs";
  EXPECT_EQ(lista->SQL_INICIAL_Filtro, q.SQL.Text());
  auto estado = [&] {
    return std::string(lista->B_Novo->Enabled() ? "N" : "-") + (lista->B_Altera->Enabled() ? "A" : "-") +
           (lista->B_Exclui->Enabled() ? "E" : "-") + (lista->B_Print->Enabled() ? "I" : "-") +
           (lista->Altera1->Enabled() ? "a" : "-") + (lista->Imprime1->Enabled() ? "i" : "-");
  };
  EXPECT_EQ(estado(), "N-----");
  EXPECT_FALSE(lista->B_Localiza->Enabled()) << "no search behind it";
  q.Append();
  q.FieldByName("CODIGO").SetAsInteger(1);
  q.FieldByName("DESCRICAO").SetAsString("Protesto");
  q.Post();
  EXPECT_EQ(estado(), "NA-Iai") << "no delete right";
  q.ApplyUpdates();
  q.CommitUpdates();

  Direitos(1, 0, 0);
  lista->Hide();
  q.Close();
  lista->Show();  // the rights are read on show
  EXPECT_EQ(estado(), "-AEIai");
  q.Delete();
  EXPECT_EQ(estado(), "------");
}

TEST_F(EntryGrid5Test, HandlersTheScreenAssignsAfterShowingRunAndTheButtonsStillFollow) {
  auto lista = MakeComponent<TF_Ocorrencias5>(nullptr);
  lista->Show();
  TQuery& q = lista->Q_Ocorrencia;
  int gravacoes = 0;
  q.AfterPost = [&](TDataSet&) { ++gravacoes; };
  q.Append();
  q.FieldByName("CODIGO").SetAsInteger(1);
  q.Post();
  EXPECT_EQ(gravacoes, 1);
  EXPECT_TRUE(lista->B_Altera->Enabled()) << "the buttons are not tied to the query's events";
  EXPECT_EQ(lista->DS_Ocorrencia.DataSet(), &q);
  EXPECT_EQ(lista->DS_Ocorrencia.State(), dsBrowse) << "the data source joined the query built after it";
}

}  // namespace
