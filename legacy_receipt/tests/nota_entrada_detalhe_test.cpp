// The older note detail form: its frame, opening on the list's row, the toolbar and locks by
// situation, the number-change audit, the save of a closed note and the close questions.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "core/call_registry.h"
#include "core/tests/core_db_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

#include <string>
#include <vector>

namespace {

// Checks the form as it stands right after the list is shown, before any note has been opened in
// it.
TEST_F(DetalheTest, TheFrameHasItsToolbarTabsAndTimer) {
  Abre();
  EXPECT_EQ(detalhe->Caption(), "Detalhes Nota Entrada");
  // The list owns the detail form, so the pointer in detalhe is valid only as long as the list
  // exists.
  EXPECT_EQ(detalhe->Owner(), lista.get());
  EXPECT_EQ(detalhe->b_conferir_nota->Hint(), "Fecha/Reabre a Nota");
  EXPECT_FALSE(detalhe->b_baixar->Enabled());
  EXPECT_FALSE(detalhe->b_reabrir->Enabled());
  std::vector<std::string> abas;
  for (int i = 0; i < detalhe->PageControl1->PageCount(); ++i)
    abas.push_back(detalhe->PageControl1->Pages(i)->Caption());
  EXPECT_EQ(abas, (std::vector<std::string>{"&Dados", "I&tens", "Imp&ostos", "Rateio de Frete", "Fin&anceiro",
                                            "Histórico do Bem", "Invoices", "Documentos Relacionados", "Anexos",
                                            "Conferência"}));
  EXPECT_EQ(detalhe->PageControl2->PageCount(), 3);
  // The interval is in milliseconds, so six seconds, and the timer stays stopped until something
  // enables it.
  EXPECT_EQ(detalhe->TimerSefaz->Interval(), 6000u);
  EXPECT_FALSE(detalhe->TimerSefaz->Enabled());
  // Stops here on a null form, because the lines below dereference it.
  ASSERT_NE(detalhe->FormItem(), nullptr);
  // With no owner, the item form is not freed through the component tree as the detail form is.
  EXPECT_EQ(detalhe->FormItem()->Owner(), nullptr);
  // The item form's edits are bound to the detail form's own data source, so both forms work on
  // the same current item and need no copying between them.
  EXPECT_EQ(detalhe->FormItem()->DBEdit1->DataSource(), &detalhe->DS_Item_Entrada);
  // Published through core for the libraries that do not link this one.
  ASSERT_TRUE(F_Nota_Entrada_Detalhe_Item);
  // Comparing addresses shows that the published form and the detail form share one query object,
  // not two that happen to hold the same data.
  EXPECT_EQ(&F_Nota_Entrada_Detalhe_Item->MainTable(), &detalhe->FormItem()->MainTable);
}

// Opens five notes in turn through the same form, so a lock left over from one note would show up
// in the next.
TEST_F(DetalheTest, TheToolbarAndLocksFollowTheSituation) {
  Abre();
  struct Caso {
    int chave;
    const char* fechar;
    bool baixar, protocolo, editavel;
  };
  // 101 and 103 can still be closed and are editable, and 103 also allows b_baixar. 104, 105 and
  // 106 offer reopening and are locked, with the protocol button enabled for 104 alone.
  for (const Caso& caso :
       {Caso{101, "&Fechar Nota", false, false, true}, Caso{103, "&Fechar Nota", true, false, true},
        Caso{104, "&Reabrir Nota", false, true, false}, Caso{105, "&Reabrir Nota", false, false, false},
        Caso{106, "&Reabrir Nota", false, false, false}}) {
    SCOPED_TRACE(caso.chave);
    Posiciona(caso.chave);
    ui.OnForm("F_Nota_Entrada_Detalhe")
        .Do([&](TForm&) {
          EXPECT_EQ(detalhe->b_conferir_nota->Caption(), caso.fechar);
          EXPECT_EQ(detalhe->b_baixar->Enabled(), caso.baixar);
          EXPECT_EQ(detalhe->btnProtocolo->Enabled(), caso.protocolo);
          // The lock shows in two ways, a disabled panel and a read-only number field, and both
          // follow the same flag.
          EXPECT_EQ(detalhe->Panel1->Enabled(), caso.editavel);
          EXPECT_EQ(detalhe->DBEdit4->ReadOnly(), !caso.editavel);
          EXPECT_FALSE(detalhe->DBEdit28->Enabled()) << "the category is chosen only for a new note";
          EXPECT_EQ(detalhe->PageControl1->ActivePage(), detalhe->TabSheetDados);
        })
        .Close();
    // This call opens the form and plays the queued steps, so it has to come after them. Verifying
    // inside the loop checks one note's script before the next is queued.
    lista->B_AlteraClick(nullptr);
    ui.Verify();
  }
}

// Two notes that can both still be closed are compared, and just 101 is marked as imported. Note
// 103 shows that the lock comes from that mark and not from the situation.
TEST_F(DetalheTest, AnImportedOpenNoteKeepsItsHeaderValues) {
  server.exec("UPDATE norva_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 101");
  Abre();
  for (int chave : {101, 103}) {
    SCOPED_TRACE(chave);
    Posiciona(chave);
    ui.OnForm("F_Nota_Entrada_Detalhe")
        .Do([&](TForm&) {
          EXPECT_EQ(detalhe->b_conferir_nota->Caption(), "&Fechar Nota");
          EXPECT_EQ(detalhe->DBEdit7->ReadOnly(), chave == 101);
          EXPECT_EQ(detalhe->DBEdit10->ReadOnly(), chave == 101);
        })
        .Close();
    lista->B_AlteraClick(nullptr);
    ui.Verify();
  }
}

TEST_F(DetalheTest, TheAccountingSheetAndTheNumberMaskFollowTheSettingsAndTheParty) {
  // Written before Abre so that the forms find the settings and the mask when they are created.
  server.exec(
      "UPDATE norva.config_norva SET codigo_pais_empresa = 5860, utiliza_objeto_custo_entrada = 1;"
      "INSERT INTO norva_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento)"
      " VALUES (1, '000-000-0000000')");
  Abre();
  Posiciona(101);
  EXPECT_EQ(lista->Q_Nota_Entrada.FieldByName("NOTA_ENTRADA").DisplayFormat, "000-000-0000000");
  // The party type is changed in the open edit and is not posted, so the stored note keeps its own
  // type while the detail form sees a foreign one.
  lista->Q_Nota_Entrada.Edit();
  lista->Q_Nota_Entrada.FieldByName("TIPO_ENTIDADE").SetAsString("E");  // a party from abroad
  ui.OnForm("F_Nota_Entrada_Detalhe")
      .Do([&](TForm&) {
        EXPECT_TRUE(detalhe->tbsContabil->Visible());
        // The list had the mask on this field a moment ago, so an empty format means that opening
        // the form took it off.
        EXPECT_EQ(detalhe->MainTable->FieldByName("NOTA_ENTRADA").DisplayFormat, "") << "a foreign supplier";
      })
      .Close();  // nothing changed in the form: it closes without a question
  lista->B_AlteraClick(nullptr);
  ui.Verify();
}

// A refused change to a new note must not leave the form half way, in insert or on another row.
TEST_F(DetalheTest, NovoOnANoteLeftWithDivergencesKeepsItOnScreen) {
  Abre();
  Posiciona(102);
  // Queued first because the click on B_Novo brings up this window before the detail form's later
  // steps can run.
  ui.OnForm("F_Consulta_Divergencia_Detalhe").Close();  // a note without items closes with divergences
  ui.OnForm("F_Nota_Entrada_Detalhe")
      .Click("B_Novo")
      .Do([&](TForm& f) {
        EXPECT_TRUE(f.Visible());
        // dsEdit and key 102 together show that no new record was begun. An insert would give
        // dsInsert.
        EXPECT_EQ(detalhe->MainTable->State(), dsEdit);
        EXPECT_EQ(detalhe->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 102);
      })
      .Close();
  // Answered with Yes so that the last Close can end the form.
  ui.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?").Answer(mrYes);
  lista->B_AlteraClick(nullptr);
  ui.Verify();
}

// Saves three times under a restricted login: a changed number, the same number again, and a
// changed number on a closed note. The log must hold one row after each of them.
TEST_F(DetalheTest, AChangedNumberIsAuditedOnceAndAClosedNoteSavesWithoutTheSteps) {
  LoginDeTeste clerk(server, "clerk");
  // The three flags at 0 leave the clerk's rights open. The user name is stored in capitals,
  // whatever case the login itself has.
  server.exec(
      "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username, no_insert, no_update, no_delete)"
      " VALUES (900, 'CLERK', upper('" +
      clerk.nome() + "'), 0, 0, 0)");
  // The connection has to be closed and opened again for the new user name to take effect, and
  // this comes before Abre so that the forms work under that login.
  dataBase.Close();
  dataBase.Params.SetValue("USER NAME", clerk.nome());
  dataBase.Open();
  // The role belongs to the session, so it has to be set again after each new connection.
  dataBase.Execute("SET ROLE norva_user");
  Abre();
  Posiciona(101);
  // Saving closes the note: without items it is left with divergences.
  ui.OnForm("F_Consulta_Divergencia_Detalhe").Close();
  ui.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?").Answer(mrYes);
  ui.OnForm("F_Nota_Entrada_Detalhe")
      .Do([&](TForm&) {
        EXPECT_FALSE(detalhe->DBEdit4->Enabled()) << "the number is typed only with a new note's category";
        // The value goes straight into the field because the edit control is disabled. The audit
        // must therefore notice the change in the data and not in the control.
        detalhe->MainTable->FieldByName("NOTA_ENTRADA").SetAsInteger(5099);
      })
      .Click("B_Grava");
  lista->B_AlteraClick(nullptr);
  ui.Verify();
  EXPECT_EQ(S("SELECT nota_entrada FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"), "5099");
  // Count and text are fetched as one value such as "1:(Alteração)...". Its first two characters
  // are "1:" only when the count is exactly one, since ten rows would begin with "10".
  const std::string linhas =
      S("SELECT count(*) || ':' || max(observacao) FROM norva.log_norva"
        " WHERE form = 'F_Nota_Entrada_Detalhe' AND action = 'update'");
  EXPECT_EQ(linhas.substr(0, 2), "1:");
  // The text is matched up to the user label, and the name after it is left unchecked.
  EXPECT_NE(linhas.find("(Alteração) Numero Antigo da Nota: 5001 - Numero Novo da Nota: 5099 - Usuário: "),
            std::string::npos)
      << linhas;

  // The note still has no items, so the same window and question come back. The number is now 5099
  // on both sides of the comparison.
  Posiciona(101);
  ui.OnForm("F_Consulta_Divergencia_Detalhe").Close();
  ui.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?").Answer(mrYes);
  ui.OnForm("F_Nota_Entrada_Detalhe").Click("B_Grava");
  lista->B_AlteraClick(nullptr);
  ui.Verify();
  EXPECT_EQ(S("SELECT count(*) FROM norva.log_norva WHERE form = 'F_Nota_Entrada_Detalhe'"), "1")
      << "an unchanged number writes nothing";

  // A closed note: the base save only (its number change is not audited).
  Posiciona(104);
  // No divergence window and no question are queued this time, so the test would fail if saving a
  // closed note went through those steps.
  ui.OnForm("F_Nota_Entrada_Detalhe")
      .Do([&](TForm&) { detalhe->MainTable->FieldByName("NOTA_ENTRADA").SetAsInteger(5098); })
      .Click("B_Grava");
  lista->B_AlteraClick(nullptr);
  ui.Verify();
  EXPECT_EQ(S("SELECT count(*) FROM norva.log_norva WHERE form = 'F_Nota_Entrada_Detalhe'"), "1");
}

// The same change of login as for the clerk above, but with the three flags at 1.
TEST_F(DetalheTest, WithoutTheUpdateRightTheNoteOpensReadOnly) {
  LoginDeTeste clerk(server, "leitor");
  server.exec(
      "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username, no_insert, no_update, no_delete)"
      " VALUES (901, 'LEITOR', upper('" +
      clerk.nome() + "'), 1, 1, 1)");
  // Reconnecting comes before Abre, because the rights have to be those of this login when the
  // form sets up its controls.
  dataBase.Close();
  dataBase.Params.SetValue("USER NAME", clerk.nome());
  dataBase.Open();
  dataBase.Execute("SET ROLE norva_user");
  Abre();
  Posiciona(101);
  ui.OnForm("F_Nota_Entrada_Detalhe")
      .Do([&](TForm&) {
        // Both ways of saving are checked, as disabling one of them would leave the other open.
        EXPECT_FALSE(detalhe->B_Grava->Enabled());
        EXPECT_FALSE(detalhe->Grava1->Enabled());
      })
      .Close();
  lista->B_AlteraClick(nullptr);
  ui.Verify();
}

// The form is closed twice. The first try is answered No and must leave the note as it was. The
// second is answered Yes and then meets the question about unsaved data.
TEST_F(DetalheTest, LeavingANoteWithDivergencesAsksFirstAndNoKeepsItOpen) {
  Abre();
  Posiciona(102);
  ui.OnForm("F_Nota_Entrada_Detalhe")
      .Close()
      .Do([&](TForm& f) {
        EXPECT_TRUE(f.Visible()) << "No keeps the form open";
        EXPECT_EQ(detalhe->MainTable->State(), dsEdit) << "still editing after No";
        // This change is what makes the second close ask about saving. Without it the third
        // message below would not appear.
        detalhe->MainTable->FieldByName("OBSERVACOES").SetAsString("conferir");
      })
      .Close();
  // The answers are queued in the order of the questions: No for the first close, Yes for the
  // second, then No to saving.
  ui.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?").Answer(mrNo);
  ui.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?").Answer(mrYes);
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
  lista->B_AlteraClick(nullptr);
  ui.Verify();
  // The refused save must not leave the list's query in edit, and the row goes back to browsing.
  EXPECT_EQ(lista->Q_Nota_Entrada.State(), dsBrowse);
  EXPECT_TRUE(lista->Q_Nota_Entrada.Active()) << "the list is reopened";
}

}  // namespace

namespace {

// The routines of the items and taxes areas, as those areas will give them: one row each.
constexpr const char* RotinasDeGeracao =
    "CREATE OR REPLACE FUNCTION norva_mat.pkg_item_entrada__gera_item_entrada(p numeric) RETURNS void"
    " LANGUAGE sql AS $$ INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
    " codigo_material, codigo_almoxarifado) VALUES (p * 10 + 1, p, 1, 1) $$;"
    "INSERT INTO norva_mat.material (codigo_material, nome) VALUES (1, 'MATERIAL');"
    "INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, nome) VALUES (1, 'CENTRAL');"
    "CREATE OR REPLACE FUNCTION norva_mat.pkg_tributacao_entrada__gera_tributacao_item(p numeric) RETURNS void"
    " LANGUAGE sql AS $$ INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada,"
    " sequencial_nota_entrada, codigo_natureza_operacao, origem) VALUES (p * 10 + 1, p, '1102', 'A') $$";

// Changing tabs is what starts the generating: the items tab saves the note and calls the item
// routine, and the taxes tab calls the tax routine.
TEST_F(DetalheTest, TheItemsAndTaxesTabsGenerateOnTheServer) {
  // The routines build their keys as p * 10 + 1, so note 101 gets item 1011 and tax row 1011. The
  // material and the warehouse they refer to are inserted along with them.
  server.exec(RotinasDeGeracao);
  // Both switches are set before Abre, one in the general settings and the other in the category.
  server.exec(
      "UPDATE norva.config_norva SET gerar_item_entrada = 1;"
      "UPDATE norva_mat.categoria_nota_entrada SET livro_fiscal = 1 WHERE sequencial_categoria_entrada = 41");
  Abre();
  Posiciona(101);
  // The note is changed first so that the tab change has something to save, and the text can be
  // found on the server later.
  ui.OnForm("F_Nota_Entrada_Detalhe")
      .Do([&](TForm&) { detalhe->MainTable->FieldByName("OBSERVACOES").SetAsString("gerar"); })
      .SelectTab("PageControl1", "TabSheetItens")
      .Do([&](TForm&) {
        EXPECT_EQ(detalhe->Q_Item_Entrada.RecordCount(), 1);
        EXPECT_EQ(detalhe->MainTable->State(), dsEdit) << "saved, then back in edit";
      })
      .SelectTab("PageControl1", "TabSheetImpostos")
      .Close();
  lista->B_AlteraClick(nullptr);
  ui.Verify();
  // B_Grava is not clicked and no question about saving is expected, so the text can only have
  // been stored by the tab changes.
  EXPECT_EQ(S("SELECT observacoes FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"), "gerar");
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = 101"), "1");
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 101"), "1")
      << "the taxes block commits by itself";
}

// The two fields react differently. Entering the date makes it read-only after a warning, while
// entering the products value raises EAbort.
TEST_F(DetalheTest, AnOccurrenceReportLocksTheDatesAndTheProductsValue) {
  // Note 101 gets a linked report and a total of 50. Note 103 gets just a total of 60 and serves
  // for comparison.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1, imprime_nota_devolucao = 1"
      " WHERE sequencial_categoria_entrada = 41;"
      "UPDATE norva_mat.nota_entrada SET id_boletim_ocorrencia_dev = 7, total_produtos = 50"
      " WHERE sequencial_nota_entrada = 101;"
      "UPDATE norva_mat.nota_entrada SET total_produtos = 60 WHERE sequencial_nota_entrada = 103");
  Abre();
  Posiciona(101);
  ui.OnForm("F_Nota_Entrada_Detalhe")
      .Do([&](TForm&) {
        // The enter handlers are called directly, since the form is driven without real focus
        // changes.
        detalhe->DBDateEdit1Enter(detalhe->DBDateEdit1);
        EXPECT_TRUE(detalhe->DBDateEdit1->ReadOnly());
        EXPECT_THROW(detalhe->DBEdit7Enter(detalhe->DBEdit7), EAbort);
      })
      .Close();
  // Queued in the order in which the handlers above are called, the date first and the products
  // value second. Both must be registered before B_AlteraClick runs the steps.
  ui.ExpectMessage(
        "Não é possível alterar a \"Data de Entrada\", pois existe Boletim de Ocorrencia vinculado na Nota "
        "de Entrada ")
      .OfType(mtWarning);
  ui.ExpectMessage(
        "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota "
        "de Entrada ")
      .OfType(mtWarning);
  lista->B_AlteraClick(nullptr);
  ui.Verify();

  Posiciona(103);
  ui.OnForm("F_Nota_Entrada_Detalhe")
      .Do([&](TForm&) {
        // Entering the field empties it for retyping and keeps the former value in
        // old_total_produtos, so 60 becomes 0 with 60 remembered.
        detalhe->DBEdit7Enter(detalhe->DBEdit7);
        EXPECT_EQ(detalhe->MainTable->FieldByName("TOTAL_PRODUTOS").AsFloat(), 0) << "without a report: zeroed";
        EXPECT_EQ(detalhe->old_total_produtos, 60);
        // Drops the zeroed total, so that the form closes without a question and the stored 60
        // stays.
        detalhe->MainTable->Cancel();
      })
      .Close();
  lista->B_AlteraClick(nullptr);
  ui.Verify();
}

TEST_F(DetalheTest, AFreightModelTakesTheCategorysFreightTypeOnlyAfterAChange) {
  // The category says F and the note says C, so the letter left in the note tells which of the two
  // won.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET tipo_frete = 'F', registro_88_grf = 1"
      " WHERE sequencial_categoria_entrada = 41;"
      "UPDATE norva_mat.nota_entrada SET tipo_frete = 'C' WHERE sequencial_nota_entrada = 101");
  Abre();
  Posiciona(101);
  ui.OnForm("F_Nota_Entrada_Detalhe")
      .Do([&](TForm&) {
        TQuery& nota = *detalhe->MainTable;
        nota.FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString("57");
        // The first call leaves C in place although CODIGO_MODELO_DOCUMENTO has just been set.
        // After ID_MODELO_DOCUMENTO_EFD is set as well, the second call takes F from the category.
        detalhe->configuraModalidadeFrete();
        EXPECT_EQ(nota.FieldByName("TIPO_FRETE").AsString(), "C") << "nothing changed in this editing";
        nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").SetAsInteger(63);
        detalhe->configuraModalidadeFrete();
        EXPECT_EQ(nota.FieldByName("TIPO_FRETE").AsString(), "F");
        // Undoes the edits made for the test, so closing has nothing to ask.
        nota.Cancel();
      })
      .Close();
  lista->B_AlteraClick(nullptr);
  ui.Verify();
}

}  // namespace

namespace {

// Both edges are tested from each side: widths from 780 to 820 keep the designed place, while 779
// and 821 centre the form.
TEST_F(DetalheTest, TheDesignedPlaceSuitsScreensOfAbout800Pixels) {
  // Screen is shared by the whole program, so its size is kept here and put back at the end.
  // Otherwise later tests would run at a width of 821.
  const int largura = Screen->Width(), altura = Screen->Height();
  for (const auto& [tela, centralizada] :
       {std::pair{779, true}, std::pair{780, false}, std::pair{820, false}, std::pair{821, true}}) {
    SCOPED_TRACE(tela);
    // The width has to be set before Abre, because the form's place is read straight after it is
    // created, without opening a note.
    Screen->SetSize(tela, 600);
    Abre();
    EXPECT_EQ(detalhe->Position(), centralizada ? poScreenCenter : poDesigned);
    if (!centralizada) {
      EXPECT_EQ(detalhe->Top(), 1);
      EXPECT_EQ(detalhe->Left(), 11);
    }
    // Destroys the list and the detail form it owns, so that the next pass builds both at the new
    // width. Until Abre runs again, detalhe points to a freed form.
    lista.reset();
  }
  Screen->SetSize(largura, altura);
}

}  // namespace
