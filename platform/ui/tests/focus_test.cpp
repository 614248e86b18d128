// The focus manager and the keyboard: enter and exit events, the silent abort that keeps
// the focus, Enter to the next control, F3, Tab, key preview and menu shortcuts.
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/tests/test_form.h"
#include "platform/ui/user_input.h"

#include <gtest/gtest.h>

namespace {

// Starts each test from a shown form with the focus in edtCodigo and an empty log. The tests then
// send keys, typing and clicks through UserInput, or call the controls directly, and compare the
// active control and the order of logged events. Both routes are tried where they differ: refused
// input is reported to the user side, while code gets an exception.
class FocusTest : public ::testing::Test {
protected:
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_Teste> form = MakeComponent<TF_Teste>(nullptr);

  void SetUp() override {
    form->Show();
    // Showing the form logs its own events and the enter of the first control. They are cleared
    // after Show, so the tests list only what they cause.
    form->log.clear();
  }
  // The key goes to the form, which hands it to whichever control has the focus at that moment.
  void Press(Word key, TShiftState shift = {}) { UserInput::PressKey(*form, key, shift); }
};

TEST_F(FocusTest, ShowingFocusesTheFirstControlInTabOrderAndRunsItsEnter) {
  // A second form is needed because SetUp has already shown the first and emptied its log; this
  // one still holds the entries from its creation.
  auto fresh = MakeComponent<TF_Teste>(nullptr);
  fresh->SetName("F_Outro");
  fresh->Show();
  EXPECT_EQ(fresh->ActiveControl(), fresh->edtCodigo);
  EXPECT_EQ(fresh->log, (std::vector<std::string>{"FormCreate", "FormShow", "edtCodigoEnter"}));
}

TEST_F(FocusTest, AControlOnAHiddenPageCannotTakeTheFocus) {
  EXPECT_THROW(UserInput::Focus(*form->edtValor), EUiInputRefused);
  EXPECT_THROW(form->edtValor->SetFocus(), EInvalidOperation);
  EXPECT_EQ(form->ActiveControl(), form->edtCodigo);
  // The target is refused before edtCodigo is left, so not even its exit has run.
  EXPECT_TRUE(form->log.empty());
}

TEST_F(FocusTest, AnAbortInOnExitKeepsTheFocusWhereItWas) {
  form->edtCodigo->SetText("0");
  ui.ExpectMessage("Código inválido!").OfType(mtWarning);
  // For user input the abort is silent: Focus just returns false. The message is the one shown by
  // the exit handler before it aborts.
  EXPECT_FALSE(UserInput::Focus(*form->edtNome));
  EXPECT_EQ(form->ActiveControl(), form->edtCodigo);
  EXPECT_EQ(form->log, (std::vector<std::string>{"edtCodigoExit"}));

  // From code the abort reaches the caller, and the focus stays too.
  ui.ExpectMessage("Código inválido!");
  EXPECT_THROW(form->edtNome->SetFocus(), EAbort);
  EXPECT_EQ(form->ActiveControl(), form->edtCodigo);

  form->edtCodigo->SetText("12");
  EXPECT_TRUE(UserInput::Focus(*form->edtNome));
  EXPECT_EQ(form->ActiveControl(), form->edtNome);
}

// A click on a button reaches it when the exit of the control left moves the focus on to
// another control (the focus stays where the exit put it); an exit that aborts keeps the
// focus and drops the click.
TEST_F(FocusTest, AClickGoesOnWhenAnExitMovesTheFocusElsewhere) {
  // Replaces the form's own exit handler with one that moves the focus itself while the click on
  // B_OK is still taking it away. The inner SetFocus must not run this exit again, or the handler
  // would call itself; the log shows it once.
  form->edtCodigo->OnExit = [&](TObject*) {
    form->log.push_back("edtCodigoExit");
    if (form->edtCodigo->Text() == "0") Abort();
    form->edtNome->SetFocus();
  };
  UserInput::Focus(*form->edtCodigo);
  form->edtCodigo->SetText("12");
  form->log.clear();
  UserInput::Click(*form->B_OK);
  EXPECT_EQ(form->log, (std::vector<std::string>{"edtCodigoExit", "B_OKClick "}));
  EXPECT_EQ(form->ActiveControl(), form->edtNome) << "where the exit put it";

  // Going back for the second half logs events of its own, so the log is cleared again before the
  // click that counts.
  UserInput::Focus(*form->edtCodigo);
  form->edtCodigo->SetText("0");
  form->log.clear();
  UserInput::Click(*form->B_OK);
  EXPECT_EQ(form->log, (std::vector<std::string>{"edtCodigoExit"}));
  EXPECT_EQ(form->ActiveControl(), form->edtCodigo);
}

TEST_F(FocusTest, ClearingTheActiveControlRunsItsExit) {
  UserInput::Type(*form->edtNome, "Maria");
  form->log.clear();
  // Clearing the focus from code counts as leaving the control, unlike hiding it, which runs no
  // exit.
  form->SetActiveControl(nullptr);
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_EQ(form->log, (std::vector<std::string>{"edtNomeExit Maria"}));
}

TEST_F(FocusTest, EnteringAContainerRunsItsEnterBeforeTheControls) {
  form->PageControl1->SetActivePage(form->TabSheet2);
  ASSERT_TRUE(UserInput::Focus(*form->edtValor));
  // The tab sheet's enter follows the exit of the control left behind, although the focus was
  // asked for edtValor inside the sheet.
  EXPECT_EQ(form->log, (std::vector<std::string>{"edtCodigoExit", "TabSheet2Enter"}));
}

TEST_F(FocusTest, EnterMovesToTheNextControlAndAMemoKeepsItAsALineBreak) {
  UserInput::Type(*form->edtCodigo, "12");
  Press(VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->edtNome);
  EXPECT_EQ(form->log, (std::vector<std::string>{"edtCodigoExit"}));
  EXPECT_EQ(form->edtCodigo->Text(), "12");

  Press(VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->MemoObs);
  UserInput::Type(*form->MemoObs, "linha 1");
  Press(VK_RETURN);
  // Letter keys have the code of their capital letter, and shift makes them type as capitals. They
  // go in after the line break, giving two lines.
  for (char c : std::string("LINHA")) Press(static_cast<Word>(c), {ssShift});
  EXPECT_EQ(form->ActiveControl(), form->MemoObs);
  EXPECT_EQ(form->MemoObs->Text(), "linha 1\r\nLINHA");
  EXPECT_EQ(form->MemoObs->Lines().Count(), 2);
}

TEST_F(FocusTest, EnterSkipsDisabledAndHiddenControlsAndWraps) {
  form->edtNome->SetEnabled(false);
  form->MemoObs->SetVisible(false);
  UserInput::Focus(*form->edtCodigo);
  Press(VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->PageControl1);
  Press(VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->B_OK);
  // Until now B_OK came after PageControl1. Moved to the front, it can be reached from there only
  // by wrapping round.
  form->B_OK->SetTabOrder(0);
  UserInput::Focus(*form->PageControl1);
  Press(VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->B_OK) << "the tab order wraps to the start";
}

TEST_F(FocusTest, EnterStaysInTheFieldWhenItsExitAborts) {
  UserInput::Type(*form->edtCodigo, "0");
  ui.ExpectMessage("Código inválido!");
  Press(VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->edtCodigo);
}

TEST_F(FocusTest, TabAndShiftTabMoveWithoutReachingTheKeyHandlers) {
  int keyDowns = 0;
  // Only the first Tab is pressed while edtCodigo has the focus, so that is the press this counter
  // would catch.
  form->edtCodigo->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++keyDowns; };
  Press(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), form->edtNome);
  Press(VK_TAB, {ssShift});
  EXPECT_EQ(form->ActiveControl(), form->edtCodigo);
  EXPECT_EQ(keyDowns, 0);
}

TEST_F(FocusTest, F3ClicksTheSearchButtonOfTheCodeFieldOnlyWhileItIsEnabled) {
  Press(VK_F3);
  EXPECT_EQ(form->log, (std::vector<std::string>{"B_BuscaClick"}));
  form->B_Busca->SetEnabled(false);
  // Pressed with the button disabled, then again with it enabled but the focus in edtNome. Neither
  // adds a click, so the log keeps the single first one.
  Press(VK_F3);
  UserInput::Focus(*form->edtNome);
  form->B_Busca->SetEnabled(true);
  Press(VK_F3);
  EXPECT_EQ(form->log, (std::vector<std::string>{"B_BuscaClick", "edtCodigoExit"}));
}

TEST_F(FocusTest, KeyPreviewShowsTheFormTheKeyFirstAndCanSwallowIt) {
  std::vector<std::string> order;
  form->OnKeyPress = [&](TObject* sender, char32_t& key) {
    order.push_back(sender == form.get() ? "form" : "?");
    // Setting the key to zero swallows it: the edit's handler is not called and nothing is typed.
    if (key == U'x') key = 0;
  };
  form->edtCodigo->OnKeyPress = [&](TObject*, char32_t& key) {
    order.push_back("edit");
    if (key < U'0' || key > U'9') key = 0;  // accepts only digits
  };
  UserInput::Type(*form->edtCodigo, "1x2a");
  EXPECT_EQ(form->edtCodigo->Text(), "12");
  // Per key: 1 goes through both handlers, x stops at the form, 2 goes through both, and a passes
  // the form and is dropped by the edit. The text is therefore "12".
  EXPECT_EQ(order, (std::vector<std::string>{"form", "edit", "form", "form", "edit", "form", "edit"}));
}

TEST_F(FocusTest, ShortcutsClickEnabledMenuItemsAndTypeNothing) {
  UserInput::Type(*form->edtNome, "Ana");
  Press('S', {ssCtrl});
  // Only the last entry is compared, because typing into edtNome first moved the focus and logged
  // the exit of edtCodigo.
  EXPECT_EQ(form->log.back(), "Grava1Click");
  EXPECT_EQ(form->edtNome->Text(), "Ana");

  form->Grava1->SetEnabled(false);
  form->log.clear();
  Press('S', {ssCtrl});
  EXPECT_TRUE(form->log.empty());

  form->Grava1->SetEnabled(true);
  form->Grava1->SetVisible(false);
  Press('S', {ssCtrl});
  EXPECT_EQ(form->log, (std::vector<std::string>{"Grava1Click"})) << "a hidden item keeps its shortcut";

  // Kept for last, since the form is no longer visible afterwards.
  Press(VK_ESCAPE);
  EXPECT_FALSE(form->Visible());
}

TEST_F(FocusTest, HidingTheFocusedControlDropsTheFocusWithoutEvents) {
  form->edtCodigo->SetVisible(false);
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_TRUE(form->log.empty());
  EXPECT_THROW(form->edtCodigo->SetFocus(), EInvalidOperation);
}

}  // namespace
