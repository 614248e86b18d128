// The life of a form: creation, modal use through the scripted driver, closing with its
// questions, posted closes and releases, ownership, and the registry of live forms.
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/tests/test_form.h"
#include "platform/ui/user_input.h"

#include <gtest/gtest.h>

namespace {

using recv::testing::ScriptedDriver;

// Runs a form modally from a script prepared beforehand, since ShowModal does not return until the
// form is closed. The log gives the whole life in order: creation, show, focus changes, the
// button's click and the close. The exit of edtNome comes before the click because the button
// takes the focus.
TEST(FormTest, AModalFormIsTypedIntoAndClosedByItsButton) {
  ScriptedDriver ui;
  auto form = MakeComponent<TF_Teste>(nullptr);
  ui.OnForm("F_Teste").Type("edtCodigo", "12").Type("edtNome", "Maria").Click("B_OK");
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->log, (std::vector<std::string>{"FormCreate", "FormShow", "edtCodigoEnter", "edtCodigoExit",
                                                 "edtNomeExit Maria", "B_OKClick Maria", "FormClose"}));
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(ui.OpenedForms(), (std::vector<std::string>{"F_Teste"}));
}

TEST(FormTest, ASpeedButtonLeavesTheExitOfTheFocusedFieldPending) {
  ScriptedDriver ui;
  auto form = MakeComponent<TF_Teste>(nullptr);
  ui.OnForm("F_Teste").Type("edtNome", "Maria").Click("B_Sair");
  EXPECT_EQ(form->ShowModal(), mrCancel);
  // A speed button does not take the focus, so edtNome is never left before the close, and closing
  // does not run its exit either.
  EXPECT_EQ(std::count(form->log.begin(), form->log.end(), "edtNomeExit Maria"), 0);
}

TEST(FormTest, AButtonClickIsLostWhenTheExitOfTheFieldAborts) {
  ScriptedDriver ui;
  auto form = MakeComponent<TF_Teste>(nullptr);
  // The first click dies with the aborted exit of "0", so the form is still open for the next
  // steps. With "7" the exit passes and the second click closes it, hence one logged click.
  ui.OnForm("F_Teste").Type("edtCodigo", "0").Click("B_OK").Type("edtCodigo", "7").Click("B_OK");
  ui.ExpectMessage("Código inválido!");
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(std::count(form->log.begin(), form->log.end(), "B_OKClick "), 1);
}

TEST(FormTest, CloseQueryAndCaNoneKeepTheFormOpen) {
  ScriptedDriver ui;
  auto form = MakeComponent<TF_Teste>(nullptr);
  // Both variables are captured by reference and changed by the Do steps, so the same click on
  // B_Sair meets a different answer each time: refused by the query, kept open by caNone, then
  // hidden.
  bool allowClose = false;
  TCloseAction action = caNone;
  form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = allowClose; };
  form->OnClose = [&](TObject*, TCloseAction& a) { a = action; };
  ui.OnForm("F_Teste")
      .Click("B_Sair")
      .Do([&](TForm& f) {
        EXPECT_TRUE(f.Visible());
        // A refused close must also clear the result the button asked for, as the modal run goes
        // on.
        EXPECT_EQ(f.ModalResult(), mrNone);
        allowClose = true;
      })
      .Click("B_Sair")
      .Do([&](TForm& f) {
        EXPECT_TRUE(f.Visible()) << "caNone keeps the form open";
        action = caHide;
      })
      .Click("B_Sair");
  EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST(FormTest, AnErrorInOnCloseIsShownAndTheFormStaysOpen) {
  ScriptedDriver ui;
  auto form = MakeComponent<TF_Teste>(nullptr);
  int closes = 0;
  form->OnClose = [&](TObject*, TCloseAction&) {
    // Raises only on the first close, so the second CloseWith can end the modal run.
    if (++closes == 1) throw Exception("Falha ao fechar");
  };
  ui.ExpectMessage("Falha ao fechar").OfType(mtError);
  ui.OnForm("F_Teste").CloseWith(mrOk).CloseWith(mrOk);
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(closes, 2);
}

TEST(FormTest, AFormThatPostsItsCloseFromOnShowClosesAtOnce) {
  ScriptedDriver ui;
  auto form = MakeComponent<TF_Teste>(nullptr);
  form->OnShow = [&](TObject*) {
    MessageDlg("Tela desativada", mtError, {mbOK});
    // Only queues the close, so OnShow can finish and the form is fully shown first. That is why
    // the modeless form below is still visible right after Show.
    form->PostClose();
  };
  ui.ExpectMessage("Tela desativada");
  // No steps are scripted: the form is expected to open and closes without input.
  ui.OnForm("F_Teste");
  EXPECT_EQ(form->ShowModal(), mrCancel);

  // Shown modeless it closes as soon as messages are processed.
  ui.ExpectMessage("Tela desativada");
  form->Show();
  EXPECT_TRUE(form->Visible());
  Application->ProcessMessages();
  EXPECT_FALSE(form->Visible());
}

TEST(FormTest, CaFreeAndReleaseFreeTheFormWhenMessagesAreProcessed) {
  ScriptedDriver ui;
  TF_Teste* form = nullptr;
  Application->CreateForm(form);
  // Looked up in lower case on purpose, as the search ignores case.
  ASSERT_EQ(Screen->FindForm("f_teste"), form);
  form->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  form->Show();
  form->Close();
  // caFree only marks the form to be freed later, so the code that called Close can still use it.
  // After ProcessMessages the plain pointer is dead, so the checks below search by name.
  EXPECT_EQ(Screen->FindForm("F_Teste"), form) << "still alive until messages are processed";
  Application->ProcessMessages();
  EXPECT_EQ(Screen->FindForm("F_Teste"), nullptr);
  EXPECT_EQ(Application->FindComponent("F_Teste"), nullptr);
}

TEST(FormTest, AFreedFormCancelsWhatItPosted) {
  ScriptedDriver ui;
  auto form = MakeComponent<TF_Teste>(nullptr);
  form->Show();
  form->PostClose();
  form->Release();
  // Freed with a close and a release still queued. Both must be dropped, or the next line would
  // use a dead form and free it twice.
  form.reset();
  Application->ProcessMessages();  // nothing runs on the freed form
  SUCCEED();
}

TEST(FormTest, TheOwnerFreesItsComponentsAndOnDestroyRunsFirst) {
  std::vector<std::string> events;
  struct Watch : TComponentObserver {
    std::vector<std::string>& events;
    explicit Watch(std::vector<std::string>& e) : events(e) {}
    void PropertyChanged(TComponent&, std::string_view) override {}
    void Destroying(TComponent& c) override { events.push_back("gone " + c.Name()); }
  } watch(events);
  {
    auto form = MakeComponent<TF_Teste>(nullptr);
    TF_Teste* f = form.get();
    // The handler runs while the owning pointer is being destroyed, so it captures the plain
    // pointer f. Reading the edit's name proves that the components still exist in OnDestroy.
    form->OnDestroy = [&events, f](TObject*) { events.push_back("FormDestroy " + f->edtNome->Name()); };
    form->edtNome->SetObserver(&watch);
    form->Grava1->SetObserver(&watch);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"FormDestroy edtNome", "gone Grava1", "gone edtNome"}));
}

TEST(FormTest, ComponentNamesAreUniqueAndFoundIgnoringCase) {
  auto form = MakeComponent<TF_Teste>(nullptr);
  EXPECT_EQ(form->FindComponent("EDTNOME"), form->edtNome);
  EXPECT_EQ(form->Find<TButton>("B_OK"), form->B_OK);
  // The name exists but belongs to another type, so the typed search gives null and not a wrongly
  // cast pointer.
  EXPECT_EQ(form->Find<TButton>("edtNome"), nullptr);
  EXPECT_THROW(form->edtCodigo->SetName("edtnome"), EInvalidOperation);
  // The refused name, which differs from edtNome only in case, must leave the old one in place.
  EXPECT_EQ(form->edtCodigo->Name(), "edtCodigo");
}

TEST(FormTest, AComponentFreedFirstIsDroppedByThoseThatPointAtIt) {
  ScriptedDriver ui;
  auto form = MakeComponent<TF_Teste>(nullptr);
  form->B_Busca->Free();
  EXPECT_EQ(form->edtCodigo->SearchButton(), nullptr);
  form->PopupMenu1->Free();
  EXPECT_EQ(form->PopupMenu(), nullptr);
  // Puts the focus in edtCodigo, so F3 goes to the field whose button was freed, and freeing that
  // field then tests the active control.
  form->Show();
  UserInput::PressKey(*form, VK_F3);  // no search button any more: nothing happens
  form->edtCodigo->Free();
  EXPECT_EQ(form->ActiveControl(), nullptr);
}

TEST(FormTest, ShowingAVisibleFormModallyOrAFormNotCreatedWholeIsRefused) {
  ScriptedDriver ui;
  auto form = MakeComponent<TF_Teste>(nullptr);
  form->Show();
  EXPECT_THROW(form->ShowModal(), EInvalidOperation);
  // Plain new skips the steps MakeComponent performs, so the form counts as not fully created and
  // Show refuses it.
  std::unique_ptr<TF_Teste, TComponentDeleter> raw(new TF_Teste(nullptr));
  EXPECT_THROW(raw->Show(), EInvalidOperation);
}

TEST(FormTest, PropertyChangesReachTheObserver) {
  struct Recorder : TComponentObserver {
    std::vector<std::string> changes;
    void PropertyChanged(TComponent& c, std::string_view p) override {
      changes.push_back(c.Name() + "." + std::string(p));
    }
    void Destroying(TComponent&) override {}
  } recorder;
  auto form = MakeComponent<TF_Teste>(nullptr);
  form->edtNome->SetObserver(&recorder);
  form->edtNome->SetText("x");
  // Setting the same text again reports nothing; the list below holds Text once.
  form->edtNome->SetText("x");
  form->edtNome->SetReadOnly(true);
  form->edtNome->SetColor(clMenu);
  // A change inside the font is reported as a change of the control that owns it, under the name
  // Font.
  form->edtNome->Font()->SetStyle({fsBold});
  EXPECT_EQ(recorder.changes,
            (std::vector<std::string>{"edtNome.Text", "edtNome.ReadOnly", "edtNome.Color", "edtNome.Font"}));
}

}  // namespace

// A form freed when no screen is left (the module unloading at exit) whose OnDestroy raises:
// the message goes to the error stream and the free completes, instead of the error ending
// the process from a destructor.
TEST(FormTest, AnErrorWhileFreeingAFormWithoutAScreenIsWrittenOut) {
  // No ScriptedDriver is created here, and those of other tests must be gone by now; with a driver
  // in place this would not exercise the case without a screen.
  ASSERT_FALSE(Application->HasDriver());
  auto form = MakeComponent<TForm>(nullptr);
  form->OnDestroy = [](TObject*) { throw Exception("Falha ao liberar"); };
  // Capturing must start before the form is freed, since the message is written during reset.
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(form.reset());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Falha ao liberar\n");
}
