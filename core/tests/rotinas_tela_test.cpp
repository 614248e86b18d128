// The routines every screen uses: queries with bound parameters on "Data_Base", refusals
// (shown, or raised in an unattended run), the editing test, the search sequence and a
// dataset declared as one row.
#include "core/rotinas_tela.h"

#include "core/number_routines.h"
#include "core/tests/core_db_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_rows.h"
#include "platform/db/memory_data.h"
#include "platform/ui/declare.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/page_control.h"
#include "platform/ui/testing/scripted_driver.h"

namespace {

using RotinasTela = CoreDbTest;

TEST_F(RotinasTela, ConsultaAndExecutaBindEveryValueAsAParameter) {
  Exec("CREATE TABLE public.t (codigo numeric, nome text, data date)");
  // The name holds a quote and a second statement. Bound as a parameter it is stored as plain
  // text, and the query below reads back the same characters.
  Executa("INSERT INTO public.t VALUES (:C, :N, :D)", {{"C", Variant(7.0)},
                                                       {"N", Variant(std::string("O'Brien; DROP TABLE t"))},
                                                       {"D", Variant::FromDateTime(EncodeDate(2024, 12, 31))}});
  // A null Variant binds as SQL NULL, which the IsNull check on row 8 confirms.
  Executa("INSERT INTO public.t VALUES (:C, :N, NULL)", {{"C", Variant(8.0)}, {"N", Variant::Null()}});
  auto q = Consulta("SELECT nome, data FROM public.t WHERE codigo = :C", {{"C", Variant(7.0)}});
  ASSERT_TRUE(q->Active());
  EXPECT_EQ(q->FieldByName("NOME").AsString(), "O'Brien; DROP TABLE t");
  EXPECT_EQ(q->FieldByName("DATA").AsDateTime(), EncodeDate(2024, 12, 31));
  EXPECT_TRUE(Consulta("SELECT nome FROM public.t WHERE codigo = 8")->FieldByName("NOME").IsNull());
  // The table has no column x; the server's refusal reaches the caller as EDatabaseError.
  EXPECT_THROW(Executa("UPDATE public.t SET x = 1"), EDatabaseError);
}

// The in-memory Redonda gives what the database's ROUND gives for the same written values.
TEST_F(RotinasTela, RedondaAgreesWithTheDatabase) {
  // Most of these values end in a 5 that a double cannot hold exactly. 2.675 is stored slightly
  // below itself, so rounding the raw double would give 2.67, while the database rounds the
  // written value to 2.68. The negative ones check that a half goes away from zero, -2.345 to
  // -2.35, and 479.99995 carries up to 480 at four places.
  for (double v : {2.345, 2.355, 1.015, 8.345, 2.675, -2.345, -1.015, 0.005, 1234567.895, 479.99995}) {
    // The cast is needed because PostgreSQL's round with a number of places exists for numeric
    // only, not for double precision.
    auto q = Consulta("SELECT round(CAST(:V AS numeric), 2) r2, round(CAST(:V AS numeric), 4) r4 FROM dual",
                      {{"V", Variant(v)}});
    EXPECT_EQ(Redonda(v, 2), q->FieldByName("R2").AsFloat()) << v;
    EXPECT_EQ(Redonda(v, 4), q->FieldByName("R4").AsFloat()) << v;
  }
}

// Each tab holds one edit, so focusing Edit2 while Aba1 is in front also needs the page to change.
class TF_Recusa : public TForm {
public:
  TPageControl* Pages;
  TTabSheet* Aba1;
  TTabSheet* Aba2;
  TEdit* Edit1;
  TEdit* Edit2;
  explicit TF_Recusa(TComponent* owner) : TForm(owner) {
    SetName("F_Recusa");
    Pages = NewControl<TPageControl>(this, "Pages", this);
    Aba1 = NewControl<TTabSheet>(this, "Aba1", Pages);
    Aba1->SetPageControl(Pages);
    Aba2 = NewControl<TTabSheet>(this, "Aba2", Pages);
    Aba2->SetPageControl(Pages);
    Edit1 = NewControl<TEdit>(this, "Edit1", Aba1);
    Edit2 = NewControl<TEdit>(this, "Edit2", Aba2);
  }
};

TEST(Recusa, ShowsTheMessageBringsTheTabAndFocusThenAbortsSilently) {
  recv::testing::ScriptedDriver ui;
  auto form = MakeComponent<TF_Recusa>(nullptr);
  TF_Recusa& f = *form;
  f.Show();
  // The test starts on the other tab, so ending on Aba2 shows that the refusal switched pages.
  f.Pages->SetActivePage(f.Aba1);
  ui.ExpectMessage("Informe o valor!").OfType(mtWarning);
  // The message, the tab and the focus all come before EAbort, so the user is already at the field
  // when the caller's work stops.
  EXPECT_THROW(Recusa("Informe o valor!", {.Tipo = mtWarning, .Foco = f.Edit2, .Aba = f.Aba2}), EAbort);
  EXPECT_EQ(f.Pages->ActivePage(), f.Aba2);
  EXPECT_EQ(f.ActiveControl(), f.Edit2);

  ui.ExpectMessage("Contrato vencido").WithCaption("Atenção");
  EXPECT_THROW(RecusaSe(true, "Contrato vencido", {.Tipo = mtWarning, .Titulo = "Atenção"}), EAbort);
  // With a false condition RecusaSe neither shows nor raises, which is why the driver counts only
  // two messages below.
  EXPECT_NO_THROW(RecusaSe(false, "nunca mostrada"));
  ui.Verify();
  EXPECT_EQ(ui.Messages().size(), 2u);
}

TEST(Recusa, AnUnattendedRunRaisesTheTextAndShowsNothing) {
  recv::testing::ScriptedDriver ui;  // any message would fail the test
  EXPECT_FALSE(SemInteracao());
  {
    // TSemInteracao marks the run as unattended for as long as it lives. The inner one ends at
    // once, and the outer one must still hold after that.
    TSemInteracao lote;
    { TSemInteracao dentro; }
    EXPECT_TRUE(SemInteracao());  // scopes nest
    try {
      RecusaSe(true, "Fornecedor não existe!");
      ADD_FAILURE() << "no exception";
    } catch (const EAbort&) {
      // EAbort is handled ahead of Exception so that a silent stop is told apart from the raised
      // text. With nobody watching, the refusal must carry its message to the caller.
      ADD_FAILURE() << "silent abort in an unattended run";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Fornecedor não existe!");
    }
  }
  EXPECT_FALSE(SemInteracao());
}

// A dialog with the members the search sequence sets, recording what it saw at Open.
struct DialogoDeTeste {
  TQuery Query{"Query"};
  int ResultField = 0;
  bool WordSearch = false;
  std::string visto;
  // Open joins what it finds into one string: statement, parameter U, result column, word-search
  // mark and whether the query is active. One comparison then proves that all of it was set before
  // the dialog opened.
  Variant Open() {
    visto = Query.SQL.Text() + "|" + Query.ParamByName("U").AsString() + "|" + std::to_string(ResultField) + "|" +
            (WordSearch ? "W" : "-") + "|" + (Query.Active() ? "aberta" : "fechada");
    return Variant(42.0);
  }
};

// Pesquisa accepts this plain struct, so a dialog needs the right members and no common base
// class. It returns what Open returned, here 42.
TEST(Pesquisa, ClosesSetsTheStatementItsParametersAndColumnThenOpens) {
  DialogoDeTeste d;
  d.Query.SQL.SetText("SELECT 1");
  EXPECT_EQ(Pesquisa(d, "SELECT A, B FROM X WHERE U = :U",
                     {.ResultField = 2, .WordSearch = true, .Parametros = {{"U", Variant(std::string("ANA"))}}})
                .AsFloat(),
            42);
  // The line break after the statement comes from SQL.Text, which ends each line with one.
  // "fechada" shows that the query is not yet active when the dialog opens.
  EXPECT_EQ(d.visto, "SELECT A, B FROM X WHERE U = :U\n|ANA|2|W|fechada");
}

TEST(Editando, OnlyEditAndInsertArePending) {
  TMemoryData m("M_X");
  AddFields(m, {{.Name = "A", .Type = ftInteger}});
  EXPECT_FALSE(Editando(m));
  // The cast gives the null a dataset type, so the pointer form is called; it answers false
  // without touching a dataset.
  EXPECT_FALSE(Editando(static_cast<TDataSet*>(nullptr)));
  m.Open();
  EXPECT_FALSE(Editando(&m));
  m.Append();
  EXPECT_TRUE(Editando(m));
  // Post takes the dataset back to browsing, so the Edit that follows tests the second pending
  // state by itself.
  m.Post();
  m.Edit();
  EXPECT_TRUE(Editando(&m));
}

TEST(Declara, AQueryRowSetsItsStatementDatabaseUpdatesAndEvents) {
  TQuery q("Q_X");
  TUpdateSQL u("Upd_X");
  int antes = 0;
  // The row names no database, yet the query ends up on "Data_Base". Declaring only sets
  // properties and events and does not run the statement.
  Declara(
      q, {.Sql = "SELECT 1 FROM DUAL", .CachedUpdates = true, .Update = &u, .BeforePost = [&](TDataSet&) { ++antes; }});
  EXPECT_EQ(q.DatabaseName, "Data_Base");
  EXPECT_EQ(q.SQL.Text(), "SELECT 1 FROM DUAL\n");
  EXPECT_TRUE(q.CachedUpdates);
  EXPECT_EQ(q.UpdateObject, &u);
  ASSERT_TRUE(q.BeforePost);
  // An event left out of the row stays unassigned.
  EXPECT_FALSE(q.AfterPost);

  TMemoryData m("M_X");
  Declara(m, {.AfterScroll = [](TDataSet&) {}});
  EXPECT_TRUE(m.AfterScroll);
  // A memory dataset has no statement to set, so a row that gives one is refused instead of being
  // ignored.
  EXPECT_THROW(Declara(m, {.Sql = "SELECT 1"}), Exception);
}

}  // namespace

namespace {

// The captioned-field row: label, data-aware edit with its events, optional search button.
TEST(CampoRotulado, OneRowMakesTheLabelTheEditAndTheButton) {
  auto form = MakeComponent<TForm>(nullptr);
  int cliques = 0, saidas = 0;
  // Without a LabelName the label is called "lbl" plus the edit's name, so edtCodigo gives
  // lbledtCodigo. Giving a ButtonName is what brings the search button.
  const auto com = AddCaptionedField<TEdit>(form.get(), "edtCodigo",
                                            {.Caption = "Código",
                                             .MaxLength = 8,
                                             .ButtonName = "B_Codigo",
                                             .OnButtonClick = [&](TObject*) { ++cliques; },
                                             .OnExit = [&](TObject*) { ++saidas; }});
  EXPECT_EQ(com.Label->Name(), "lbledtCodigo");
  EXPECT_EQ(com.Label->Caption(), "Código");
  EXPECT_EQ(com.Edit->MaxLength(), 8);
  // The assertion stops the test here if there is no button, since the next lines dereference it.
  ASSERT_NE(com.Button, nullptr);
  EXPECT_EQ(com.Button->Name(), "B_Codigo");
  // The handlers are called directly, which shows that the row's functions were attached to the
  // button and the edit.
  com.Button->OnClick(com.Button);
  com.Edit->OnExit(com.Edit);
  EXPECT_EQ(cliques, 1);
  EXPECT_EQ(saidas, 1);
  // A given LabelName replaces the derived one. This row has no ButtonName, so callers must expect
  // a null Button.
  const auto sem = AddCaptionedField<TEdit>(form.get(), "edtNome", {.LabelName = "Label7", .Caption = "Nome"});
  EXPECT_EQ(sem.Label->Name(), "Label7");
  EXPECT_EQ(sem.Button, nullptr);
}

}  // namespace
