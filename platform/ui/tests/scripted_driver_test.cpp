// The scripted driver itself: what it checks for a test and how it fails one.
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/tests/test_form.h"
#include "platform/ui/timer.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using recv::testing::ScriptedDriver;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The failures that `body` reports, kept from the test.
std::vector<std::string> FailuresOf(const std::function<void()>& body) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    // A driver created inside the body also ends inside it, so what it reports on its way out,
    // such as a message never shown, is intercepted too. The inner block then removes the reporter
    // before the results are read.
    body();
  }
  std::vector<std::string> messages;
  for (int i = 0; i < results.size(); ++i) messages.emplace_back(results.GetTestPartResult(i).message());
  return messages;
}

// Expectations are met in the order they were queued. MessageBox gives its answer as an ID
// constant and MessageDlg as an mr constant, so the scripted mrYes comes back from the first call
// as IDYES.
TEST(ScriptedDriverTest, AnExpectedMessageIsAnsweredAsScripted) {
  ScriptedDriver ui;
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrCancel);
  ui.ExpectMessageContaining("inválido").OfType(mtError);
  EXPECT_EQ(Application->MessageBox("Deseja excluir registro?", "Confirmação", MB_YESNO | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, {mbYes, mbNo, mbCancel}),
            mrCancel);
  // No answer was scripted: a box with a single button is answered with that button.
  EXPECT_EQ(MessageDlg("CNPJ inválido", mtError, {mbOK}), mrOk);
  ASSERT_EQ(ui.Messages().size(), 3u);
  // The type comes from the MB_ICONQUESTION flag, and the caption "Erro" below from mtError, as
  // MessageDlg was given no caption.
  EXPECT_EQ(ui.Messages()[0].request.Type, mtConfirmation);
  EXPECT_EQ(ui.Messages()[2].request.Caption, "Erro");
}

// The default a call asks for travels with the request: MB_DEFBUTTONn counts in the order
// the flags name the buttons; out of range, or not asked for, the first button.
// A peer's 30 MB answer shown in a box: the box carries its first part, "Detalhes" at most
// 16 KB more, whichever call shows it; a text that fits has no details.
TEST(ScriptedDriverTest, ALongTextKeepsItsFirstPartInTheBoxAndTheRestUnderDetails) {
  recv::testing::ScriptedDriver ui;
  // 30 << 20 is 31,457,280 characters, far past both limits. The text is plain ASCII, so cutting
  // by bytes cannot split a character.
  const std::string longo = "Falha no registro: " + std::string(30 << 20, 'x');
  // " [...]" is 6 bytes long, so the first part and the mark together fill the limit exactly.
  const std::string caixa = longo.substr(0, kTextoMaximoCaixa - 6) + " [...]";
  // The details start again from the beginning of the text, not from where the box stopped.
  const std::string detalhes = longo.substr(0, kDetalhesMaximos - 6) + " [...]";
  ui.ExpectMessage(caixa).WithDetails(detalhes).OfType(mtError);
  MessageDlg(longo, mtError, {mbOK});
  ui.ExpectMessage(caixa).WithDetails(detalhes);
  ShowMessage(longo);
  ui.ExpectMessage(caixa).WithDetails(detalhes);
  Application->MessageBox(longo, "Boletos", MB_OK);
  ui.ExpectMessage("Curta.").WithDetails("");
  ShowMessage("Curta.");
  ui.Verify();
}

// A reason given with the box goes under "Detalhes" as given, the box's text unchanged; a
// long text's rest follows it there.
TEST(ScriptedDriverTest, AReasonGivenWithTheBoxIsFoldedUnderDetails) {
  recv::testing::ScriptedDriver ui;
  ui.ExpectMessage("Documento 1 - Importado com inconsistências!")
      .WithCaption("Atenção")
      .WithDetails("Nota 1 com divergências!");
  Application->MessageBox("Documento 1 - Importado com inconsistências!", "Atenção", MB_OK | MB_ICONWARNING,
                          "Nota 1 com divergências!");
  ui.ExpectMessage(" - Existe campo Para do ICMS que deve ser informado.").OfType(mtInformation).WithDetails("Item 2");
  MessageDlg(" - Existe campo Para do ICMS que deve ser informado.", "Item 2", mtInformation, {mbOK});
  // Ten characters over the box's limit, which is enough for the box to cut it. The details then
  // hold the reason, a blank line and the whole text.
  const std::string longo(kTextoMaximoCaixa + 10, 'y');
  ui.ExpectMessage(longo.substr(0, kTextoMaximoCaixa - 6) + " [...]").WithDetails("Motivo\n\n" + longo);
  MessageDlg(longo, "Motivo", mtError, {mbOK});
  // An empty reason with a short text leaves the details empty, the same as giving no reason.
  ui.ExpectMessage("Sem motivo.").WithDetails("");
  Application->MessageBox("Sem motivo.", "Atenção", MB_OK, "");
  ui.Verify();
}

// Builds each request from its flags without showing a box. With MB_YESNO | MB_DEFBUTTON3 the
// third of two buttons is asked for, so the default falls back to the first, Yes; with
// MB_YESNOCANCEL the same flag finds Cancel.
TEST(ScriptedDriverTest, TheDefaultButtonAskedForReachesTheDriver) {
  struct Caso {
    unsigned flags;
    TMsgDlgBtn padrao;
  };
  const Caso casos[] = {
      {MB_YESNOCANCEL, mbYes},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, mbNo},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, mbCancel},
      {MB_YESNO | MB_DEFBUTTON3, mbYes},
      {MB_OKCANCEL | MB_DEFBUTTON2, mbCancel},
      {MB_RETRYCANCEL, mbRetry},
      {MB_OK | MB_DEFBUTTON2, mbOK},
  };
  for (const Caso& c : casos) {
    const TMessageBoxRequest pedido = MessageBoxRequest("Deseja gravar?", "Recebimento", c.flags);
    EXPECT_EQ(DefaultButtonOf(pedido), c.padrao) << c.flags;
  }
  // MessageDlg leaves it to the box: the first button shown.
  EXPECT_EQ(DefaultButtonOf({"Excluir?", "", mtConfirmation, {mbNo, mbYes}}), mbYes);
  // "First" follows the box's own button order, not the order in the braces: {mbCancel, mbNo}
  // gives No, and {mbNo, mbYes} above gives Yes.
  EXPECT_EQ(DefaultButtonOf({"Excluir?", "", mtConfirmation, {mbCancel, mbNo}}), mbNo);
}

// The inner EXPECT_EQ calls are intercepted as well, so a wrong return value would add an entry
// and break the exact list in ElementsAre. They show that a failed box still returns to its
// caller: Cancel where it has that button, No for Yes/No, OK for a lone OK.
TEST(ScriptedDriverTest, UnexpectedOrMismatchedMessagesFailTheTestWithTheirText) {
  EXPECT_THAT(FailuresOf([] {
                ScriptedDriver ui;
                EXPECT_EQ(Application->MessageBox("Sem conexão", "Aviso", MB_YESNOCANCEL), IDCANCEL);
              }),
              ElementsAre(HasSubstr("Unexpected message box \"Sem conexão\" (caption \"Aviso\")")));
  EXPECT_THAT(FailuresOf([] {
                ScriptedDriver ui;
                // A mismatch does not use up the expectation, so it is reported twice: once when
                // the other box appears and again when the driver ends.
                ui.ExpectMessage("Deseja gravar?").Answer(mrYes);
                EXPECT_EQ(MessageDlg("Deseja excluir?", mtConfirmation, {mbYes, mbNo}), mrNo);
              }),
              ElementsAre(HasSubstr("\"Deseja excluir?\" (caption \"Confirmação\") while expecting the message "
                                    "\"Deseja gravar?\""),
                          HasSubstr("Expected the message \"Deseja gravar?\", which was not shown")));
  EXPECT_THAT(FailuresOf([] {
                ScriptedDriver ui;
                ui.ExpectMessage("Registro gravado").Answer(mrYes);
                EXPECT_EQ(MessageDlg("Registro gravado", mtInformation, {mbOK}), mrOk);
                // With two buttons there is no single obvious answer, so a matching expectation
                // without Answer is itself a failure.
                ui.ExpectMessage("Deseja sair?");
                EXPECT_EQ(MessageDlg("Deseja sair?", mtConfirmation, {mbYes, mbNo}), mrNo);
              }),
              ElementsAre(HasSubstr("The answer Yes is not a button of the message box \"Registro gravado\""),
                          HasSubstr("\"Deseja sair?\" (caption \"Confirmação\") needs an answer")));
}

// One form is shown three times, each time failing in another way, and a fourth script waits for a
// form that never opens. That last failure is reported when the driver ends, so it comes last in
// the list.
TEST(ScriptedDriverTest, ModalFormsWithoutAScriptOrWithAScriptThatEndsEarlyFail) {
  EXPECT_THAT(FailuresOf([] {
                ScriptedDriver ui;
                auto form = MakeComponent<TF_Teste>(nullptr);
                EXPECT_EQ(form->ShowModal(), mrCancel);
                // The script runs out with the form open; the driver reports it and the form still
                // closes, with mrCancel, so the test does not hang.
                ui.OnForm("F_Teste").Type("edtNome", "x");
                EXPECT_EQ(form->ShowModal(), mrCancel);
                // The click on B_OK sets mrOk and ends the modal loop, which leaves the Type step
                // untaken.
                ui.OnForm("F_Teste").Click("B_OK").Type("edtNome", "x");
                EXPECT_EQ(form->ShowModal(), mrOk);
                ui.OnForm("F_Nunca");
              }),
              ElementsAre(HasSubstr("The form F_Teste (\"Teste\") opened modally without a script"),
                          HasSubstr("F_Teste (\"Teste\") is still open after its script"),
                          HasSubstr("closed before these steps:\n  Type \"x\" into edtNome"),
                          HasSubstr("The form F_Nunca was expected to open and did not")));
}

// Each of the three steps fails for its own reason: a disabled button, a read-only edit and a name
// the form does not have. CloseWith still runs after them, which is why ShowModal returns mrOk.
TEST(ScriptedDriverTest, AStepAPersonCouldNotTakeFailsAndTheScriptGoesOn) {
  EXPECT_THAT(
      FailuresOf([] {
        ScriptedDriver ui;
        auto form = MakeComponent<TF_Teste>(nullptr);
        form->B_OK->SetEnabled(false);
        form->edtNome->SetReadOnly(true);
        ui.OnForm("F_Teste").Click("B_OK").Type("edtNome", "x").Click("B_Inexistente").CloseWith(mrOk);
        EXPECT_EQ(form->ShowModal(), mrOk);
      }),
      ElementsAre(HasSubstr("\"Click B_OK\" could not be taken: B_OK está desabilitado"),
                  HasSubstr("edtNome é somente leitura"), HasSubstr("F_Teste não tem o componente B_Inexistente")));
}

TEST(ScriptedDriverTest, AnExceptionInAHandlerReachesTheApplicationsHandler) {
  ScriptedDriver ui;
  auto form = MakeComponent<TF_Teste>(nullptr);
  form->B_OK->OnClick = [](TObject*) { throw Exception("Erro ao gravar"); };
  // The handler throws on both clicks. The first is recorded in "seen" and the second goes on to
  // the default box, so a single message is expected.
  ui.OnForm("F_Teste").Click("B_OK").Click("B_OK").CloseWith(mrCancel);
  ui.ExpectMessage("Erro ao gravar").OfType(mtError);
  std::vector<std::string> seen;
  Application->OnException = [&](TObject* sender, const Exception& e) {
    if (!seen.empty()) return Application->ShowException(e);  // the default box
    // The sender is the control the input was delivered to, here the button itself.
    seen.push_back(dynamic_cast<TComponent*>(sender)->Name() + ": " + e.Message());
  };
  form->ShowModal();
  // The handler holds a reference to the local "seen", so it must be removed before the test
  // returns. The cases below then use the default handling.
  Application->OnException = nullptr;
  EXPECT_EQ(seen, (std::vector<std::string>{"B_OK: Erro ao gravar"}));

  // The silent abort is shown nowhere.
  form->B_OK->OnClick = [](TObject*) { Abort(); };
  // No message is expected here, so a box shown for the abort would fail the test as unexpected.
  ui.OnForm("F_Teste").Click("B_OK").CloseWith(mrCancel);
  form->ShowModal();

  // A refusal that carries its cause shows the cause folded under "Detalhes".
  form->B_OK->OnClick = [](TObject*) { throw EDetailedError("O CT-e não pôde ser lido", "Interface not supported"); };
  ui.OnForm("F_Teste").Click("B_OK").CloseWith(mrCancel);
  ui.ExpectMessage("O CT-e não pôde ser lido").OfType(mtError).WithDetails("Interface not supported");
  form->ShowModal();
}

TEST(ScriptedDriverTest, TimersFireOnTheDriversClock) {
  ScriptedDriver ui;
  auto form = MakeComponent<TF_Teste>(nullptr);
  auto* timer = NewNamed<TTimer>(form.get(), "Timer1");
  // A timer starts enabled with an interval of 1000, so it is stopped first; the count then begins
  // at SetEnabled(true) with 6000 already set.
  timer->SetEnabled(false);
  timer->SetInterval(6000);
  std::vector<std::int64_t> fired;
  timer->OnTimer = [&](TObject*) { fired.push_back(ui.Now()); };
  timer->SetEnabled(true);
  ui.AdvanceTime(5999);
  EXPECT_TRUE(fired.empty());
  ui.AdvanceTime(1);
  // One move of 12000 covers two intervals and fires twice. The handler reads 12000 and 18000, so
  // the clock stands at each firing's own time and not at the end of the move.
  ui.AdvanceTime(12000);
  EXPECT_EQ(fired, (std::vector<std::int64_t>{6000, 12000, 18000}));
  // A timer that switches itself off fires once.
  timer->OnTimer = [&](TObject*) {
    fired.push_back(ui.Now());
    timer->SetEnabled(false);
  };
  // The timer is still enabled, so this call changes nothing; the next firing is at 18000 + 6000 =
  // 24000, where the handler turns it off.
  timer->SetEnabled(true);
  ui.AdvanceTime(60000);
  EXPECT_EQ(fired.back(), 24000);
  EXPECT_EQ(fired.size(), 4u);
  // Moving the clock on after Free checks that the driver no longer holds the timer.
  timer->Free();
  ui.AdvanceTime(60000);
}

// The answers are queued for any kind of dialog and used up in order of Execute: the file name,
// then the cancel, then the print settings.
TEST(ScriptedDriverTest, CommonDialogsAreAnsweredInOrder) {
  ScriptedDriver ui;
  TSaveDialog save(nullptr);
  TPrintDialog print(nullptr);
  ui.ExpectDialog().Choose("/tmp/notas.xlsx");
  ui.ExpectDialog().Cancel();
  // The script gets the base type, and the reference cast throws if another dialog came up in this
  // place. The returned true becomes the result of Execute.
  ui.ExpectDialog().Do([](TCommonDialog& d) {
    auto& p = dynamic_cast<TPrintDialog&>(d);
    p.SetPrintRange(prPageNums);
    p.SetFromPage(2);
    p.SetToPage(3);
    return true;
  });
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName(), "/tmp/notas.xlsx");
  EXPECT_FALSE(save.Execute());
  ASSERT_TRUE(print.Execute());
  EXPECT_EQ(print.PrintRange(), prPageNums);
  EXPECT_EQ(print.ToPage(), 3);
  // The queue is empty by now, so a further dialog is a failure and counts as cancelled.
  EXPECT_THAT(FailuresOf([&] { EXPECT_FALSE(save.Execute()); }), ElementsAre(HasSubstr("Unexpected common dialog")));
}

TEST(ScriptedDriverTest, TheHourglassComesBackToTheCursorBeforeIt) {
  EXPECT_EQ(Screen->Cursor(), crDefault);
  {
    THourGlass outer;
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    { THourGlass inner; }
    // The inner hourglass put back the cursor it found, which was the outer one's hourglass and
    // not the default.
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
  }
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

}  // namespace
