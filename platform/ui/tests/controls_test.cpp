// Control behaviour the screens rely on: page controls, combo boxes, check boxes and radio
// groups (which events run from code and which only from the user), amount and date edits,
// and the shortcut texts of the menus.
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edits.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/tests/test_form.h"
#include "platform/ui/user_input.h"
#include "platform/ui/value_edits.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test works on its own form, already shown by SetUp. It attaches handlers that append names
// to `events`, changes the controls either from code or through UserInput, and compares the list
// with the expected order. That list tells what ran, how often and in which order, so a handler
// has to be attached after any setup step that is not meant to be counted.
class ControlsTest : public ::testing::Test {
protected:
  // Declared before the form, so the driver is installed before the form is built and goes only
  // after it.
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_Teste> form = MakeComponent<TF_Teste>(nullptr);
  std::vector<std::string> events;

  void SetUp() override { form->Show(); }
  TNotifyEvent Record(std::string name) {
    // `name` is copied into the handler because the handler outlives this call.
    return [this, name](TObject*) { events.push_back(name); };
  }
};

TEST_F(ControlsTest, APageChosenByTheUserRunsChangingAndChangeAndMayBeRefused) {
  TPageControl& pages = *form->PageControl1;
  // The handler holds this by reference, so setting it to true further down changes the answer of
  // the handler already installed.
  bool allow = false;
  pages.OnChanging = [&](TObject*, bool& allowChange) {
    // Recorded before the answer is given, so a refused attempt leaves its "changing" too.
    events.push_back("changing");
    allowChange = allow;
  };
  pages.OnChange = Record("change");
  UserInput::SelectTab(pages, *form->TabSheet2);
  EXPECT_EQ(pages.ActivePage(), form->TabSheet1);
  allow = true;
  UserInput::SelectTab(pages, *form->TabSheet2);
  EXPECT_EQ(pages.ActivePage(), form->TabSheet2);
  EXPECT_TRUE(form->edtValor->CanFocus());
  EXPECT_FALSE(form->TabSheet1->Visible());
  pages.SetActivePage(form->TabSheet1);  // from code: no events
  // The refused choice gives one "changing", the accepted one "changing" and "change", and the
  // switch from code adds nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"changing", "changing", "change"}));
}

TEST_F(ControlsTest, ASheetShowsEachTimeItBecomesTheActivePage) {
  TPageControl& pages = *form->PageControl1;
  form->TabSheet2->OnShow = Record("show2");
  form->TabSheet1->OnShow = Record("show1");
  // Unlike OnChange, OnShow also runs for a switch made from code. The three entries expected
  // below have three causes: this call, the user's tab, and the hiding of the active tab.
  pages.SetActivePage(form->TabSheet2);
  pages.SetActivePage(form->TabSheet2);  // already active: nothing
  UserInput::SelectTab(pages, *form->TabSheet1);
  form->TabSheet1->SetTabVisible(false);  // moves on to the next page
  EXPECT_EQ(events, (std::vector<std::string>{"show2", "show1", "show2"}));
}

// Freeing the form removes its pages one by one; none of them shows on the way out (its
// handler would read rows the closing forms have already freed).
TEST_F(ControlsTest, AFormGoingAwayShowsNoOtherPage) {
  // The page is switched before the handlers are attached, so any entry in `events` can come only
  // from the form's destruction.
  form->PageControl1->SetActivePage(form->TabSheet2);
  form->TabSheet1->OnShow = Record("show1");
  form->TabSheet2->OnShow = Record("show2");
  // Freed here rather than at the end of the test, while `events` can still be checked.
  form.reset();
  EXPECT_TRUE(events.empty());
}

TEST_F(ControlsTest, HidingTheTabOfTheActivePageMovesToTheNextAndTheUserCannotChooseIt) {
  TPageControl& pages = *form->PageControl1;
  form->TabSheet1->SetTabVisible(false);
  EXPECT_EQ(pages.ActivePage(), form->TabSheet2);
  // A tab that cannot be seen is a step the user cannot take, so UserInput throws. A refusal by
  // OnChanging is different: there SelectTab returns and the page simply stays.
  EXPECT_THROW(UserInput::SelectTab(pages, *form->TabSheet1), EUiInputRefused);
}

TEST_F(ControlsTest, LeavingAPageRunsTheExitOfItsFocusedFieldAndAnAbortKeepsThePage) {
  TPageControl& pages = *form->PageControl1;
  pages.SetActivePage(form->TabSheet2);
  // Typing leaves the focus in this field, so choosing another tab has to run its OnExit first.
  UserInput::Type(*form->edtValor, "0");
  form->edtValor->OnExit = [&](TObject*) {
    // Abort raises the silent exception. No message is expected from the driver, so a box shown
    // for it would fail the test.
    if (form->edtValor->Text() == "0") Abort();
  };
  UserInput::SelectTab(pages, *form->TabSheet1);
  EXPECT_EQ(pages.ActivePage(), form->TabSheet2);
  EXPECT_EQ(form->ActiveControl(), form->edtValor);
  // "5" passes the handler's check, so the same tab choice now goes through. The field's page is
  // then hidden and the focus rests on the page control itself.
  UserInput::Type(*form->edtValor, "5");
  UserInput::SelectTab(pages, *form->TabSheet1);
  EXPECT_EQ(pages.ActivePage(), form->TabSheet1);
  EXPECT_EQ(form->ActiveControl(), &pages);
}

// Ctrl+Tab and Ctrl+PageDown go to the next tab (wrapping), Ctrl+Shift+Tab and
// Ctrl+PageUp to the one before, as the tab's click does (its OnChanging may refuse), also
// from a field outside the pages; Ctrl+A selects an edit's whole text.
TEST_F(ControlsTest, CtrlTabAndCtrlPageKeysChangeTabsAndCtrlASelectsAnEditsText) {
  TPageControl& pages = *form->PageControl1;
  // With two pages, next and previous would reach the same sheet; a third one tells the directions
  // apart.
  auto* sheet3 = NewNamed<TTabSheet>(form.get(), "TabSheet3");
  sheet3->SetPageControl(&pages);
  // The flag is left as it arrives, which lets the change go ahead.
  pages.OnChanging = [&](TObject*, bool&) { events.push_back("changing"); };
  UserInput::Type(*form->edtNome, "Norva");
  // Each case starts on the page the case before it left: from sheet 1 to 2, 3, round to 1, back
  // round to 3, then 2. Reordering the rows changes the expected pages.
  struct Caso {
    Word key;
    TShiftState shift;
    TTabSheet* page;
  } casos[] = {{VK_TAB, {ssCtrl}, form->TabSheet2},
               {VK_NEXT, {ssCtrl}, sheet3},
               {VK_NEXT, {ssCtrl}, form->TabSheet1},
               {VK_TAB, {ssCtrl, ssShift}, sheet3},
               {VK_PRIOR, {ssCtrl}, form->TabSheet2}};
  for (const Caso& c : casos) {
    UserInput::PressKey(*form, c.key, c.shift);
    EXPECT_EQ(pages.ActivePage(), c.page) << c.key;
  }
  EXPECT_EQ(events.size(), 5u);
  form->edtNome->SetFocus();
  // Drops any selection the edit has, so that the one checked below is the work of Ctrl+A.
  form->edtNome->Deselect();
  UserInput::PressKey(*form, 'A', {ssCtrl});
  EXPECT_TRUE(form->edtNome->AllSelected());
  EXPECT_EQ(form->edtNome->SelLength(), 5);
}

TEST_F(ControlsTest, ComboEventsRunOnlyForTheUsersChoice) {
  auto* combo = NewControl<TComboBox>(form.get(), "ComboBox1", form.get());
  combo->SetStyle(csDropDownList);
  combo->SetItems({"Conteúdo", "Iniciado por", "Terminado por"});
  combo->OnChange = Record("change");
  combo->OnClick = Record("click");
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->Text(), "Iniciado por");
  // Text and index follow each other both ways: index 1 showed "Iniciado por", and this text
  // brings the index back to 0.
  combo->SetText("Conteúdo");
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_TRUE(events.empty());
  UserInput::ChooseItem(*combo, "Terminado por");
  EXPECT_EQ(combo->ItemIndex(), 2);
  // One pick raises both events, OnClick first.
  EXPECT_EQ(events, (std::vector<std::string>{"click", "change"}));
  EXPECT_THROW(UserInput::ChooseItem(*combo, "Outro"), EUiInputRefused);
}

TEST_F(ControlsTest, CheckBoxesAndRadioGroupsRunOnClickFromCodeAndFromTheUser) {
  auto* check = NewControl<TCheckBox>(form.get(), "CheckBox1", form.get());
  auto* group = NewControl<TRadioGroup>(form.get(), "RadioGroup1", form.get());
  group->SetItems({"Pagar", "Receber"});
  check->OnClick = Record("check");
  group->OnClick = Record("group");
  check->SetChecked(true);
  // Already checked, so this raises nothing. The two "check" entries come from the first
  // SetChecked and from the user's click, which unticks the box.
  check->SetChecked(true);
  UserInput::Click(*check);
  EXPECT_FALSE(check->Checked());
  group->SetItemIndex(0);
  UserInput::ChooseItem(*group, "Receber");
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"check", "check", "group", "group"}));
}

TEST_F(ControlsTest, AmountEditsTakeOnlyNumbersAndShowTheirFormatWhenLeft) {
  auto* valor = NewControl<TCurrencyEdit>(form.get(), "edtTotal", form.get());
  EXPECT_EQ(valor->Text(), "0,00");
  // The letter is dropped as it is typed, leaving "12345,6". Grouping and the second decimal
  // appear when the focus leaves, and Value reads 12345.6 from either text.
  UserInput::Type(*valor, "1a2345,6");
  EXPECT_EQ(valor->Text(), "12345,6");
  EXPECT_DOUBLE_EQ(valor->Value(), 12345.6);
  UserInput::Focus(*form->edtNome);
  EXPECT_EQ(valor->Text(), "12.345,60");
  EXPECT_DOUBLE_EQ(valor->Value(), 12345.6);

  auto* data = NewControl<TDateEdit>(form.get(), "edtData", form.get());
  EXPECT_EQ(data->Date(), 0);
  data->SetDate(EncodeDate(2024, 2, 29));
  EXPECT_EQ(data->Text(), "29/02/2024");
  // Setting the text does not check it; reading Date does, and February has no 31st. The 29th
  // above is valid because 2024 is a leap year.
  data->SetText("31/02/2024");
  EXPECT_THROW(data->Date(), EConvertError);

  auto* hora = NewControl<TTimeEdit>(form.get(), "edtHora", form.get());
  EXPECT_EQ(hora->Text(), "00:00");
  // Emptied so that the typed characters are the whole text: "7a:5" loses its letter and becomes
  // "7:5", then is padded to "07:05" on leaving.
  hora->SetText("");
  UserInput::Type(*hora, "7a:5");
  EXPECT_EQ(hora->Text(), "7:5");
  UserInput::Focus(*form->edtNome);
  EXPECT_EQ(hora->Text(), "07:05");
  EXPECT_DOUBLE_EQ(hora->Time(), EncodeTime(7, 5, 0));
  hora->SetText("25:10");
  EXPECT_THROW(hora->Time(), EConvertError);
}

TEST_F(ControlsTest, AnUpperCaseEditTakesLettersAsCapitals) {
  TEdit& nome = *form->edtNome;
  nome.SetCharCase(ecUpperCase);
  // The accented "á" must become "Á" as well, so a conversion of ASCII letters alone would fail
  // here.
  UserInput::Type(nome, "rodoviário 2b");
  EXPECT_EQ(nome.Text(), "RODOVIÁRIO 2B");
  nome.SetText("já digitado");
  EXPECT_EQ(nome.Text(), "já digitado");  // only typing is changed
}

// The caret moves inside the text and a selection is replaced by what is typed.
TEST_F(ControlsTest, TypingGoesInAtTheCaretAndReplacesTheSelection) {
  TEdit& nome = *form->edtNome;
  // `faz` acts on the state the previous step left; `texto`, `inicio` and `tamanho` are the text,
  // selection start and selection length expected afterwards. Positions count characters, not
  // bytes: the caret after "química" is 7, though "ú" takes two bytes in UTF-8.
  struct Passo {
    std::function<void()> faz;
    const char* texto;
    int inicio, tamanho;
  };
  auto tecla = [&](Word key, TShiftState shift = {}) {
    // Key and shift are copied because the step runs later, in the loop over the table.
    return [&, key, shift] { UserInput::PressKey(*form, key, shift); };
  };
  auto digita = [&](const char32_t* texto) {
    return [&, texto] {
      // Key code 0 with a character stands for plain typing, one press per character.
      for (const char32_t* c = texto; *c; ++c) UserInput::PressKey(*form, 0, {}, *c);
    };
  };
  UserInput::Type(nome, "santa");
  // An arrow without Shift collapses a selection to its edge instead of moving one further: Left
  // turns (4, 3) into caret 4, and Right turns (2, 2) into caret 4. Typing "I" over the selected
  // "uí" gives "bioqImica" with the caret at 5.
  const Passo passos[] = {
      {[&] { nome.SelectAll(); }, "santa", 0, 5},  // a triple click
      {digita(U"química"), "química", 7, 0},
      {tecla(VK_HOME), "química", 0, 0},
      {digita(U"bio"), "bioquímica", 3, 0},
      {tecla(VK_RIGHT), "bioquímica", 4, 0},
      {tecla(VK_RIGHT, {ssShift}), "bioquímica", 4, 1},
      {tecla(VK_RIGHT, {ssShift}), "bioquímica", 4, 2},
      {digita(U"I"), "bioqImica", 5, 0},
      {tecla(VK_BACK), "bioqmica", 4, 0},
      {tecla(VK_DELETE), "bioqica", 4, 0},
      {tecla(VK_END, {ssShift}), "bioqica", 4, 3},
      {tecla(VK_LEFT), "bioqica", 4, 0},
      {tecla(VK_LEFT, {ssShift}), "bioqica", 3, 1},
      {tecla(VK_LEFT, {ssShift}), "bioqica", 2, 2},
      {tecla(VK_RIGHT), "bioqica", 4, 0},
      {tecla(VK_END), "bioqica", 7, 0},
      {tecla(VK_DELETE), "bioqica", 7, 0},
      {[&] { nome.SetSel(1, 2); }, "bioqica", 1, 2},
      {tecla(VK_BACK), "bqica", 1, 0},
      {[&] { nome.SetText("Santa Rita"); }, "Santa Rita", 10, 0},  // set from code: caret at the end
  };
  for (const Passo& p : passos) {
    p.faz();
    EXPECT_EQ(nome.Text(), p.texto);
    EXPECT_EQ(nome.SelStart(), p.inicio) << p.texto;
    EXPECT_EQ(nome.SelLength(), p.tamanho) << p.texto;
  }
  // The limit counts what stays: typing over a selection at the limit is taken.
  nome.SetMaxLength(10);
  // "Santa Rita" already has 10 characters. Replacing "Santa" with "Vila" leaves 9, so of "xyz"
  // only the "x" still fits, at the caret after "Vila".
  nome.SetSel(0, 5);
  for (char32_t c : U"Vila") UserInput::PressKey(*form, 0, {}, c);
  EXPECT_EQ(nome.Text(), "Vila Rita");
  for (char32_t c : U"xyz") UserInput::PressKey(*form, 0, {}, c);
  EXPECT_EQ(nome.Text(), "Vilax Rita");
}

TEST(ShortCutTest, TextsAsTheMenusWriteThem) {
  struct Case {
    const char* text;
    TShortCut shortCut;
    // Differs from `text` where the input is a longer name or in lower case: "Insert" is written
    // back as "Ins".
    const char* written;
  };
  // A shortcut is the key code with the modifier flags ORed in. A text with no key or an unknown
  // modifier parses to 0, and 0 is written as an empty text.
  const Case cases[] = {
      {"Ctrl+S", static_cast<TShortCut>(scCtrl | 'S'), "Ctrl+S"},
      {"Ins", VK_INSERT, "Ins"},
      {"Insert", VK_INSERT, "Ins"},
      {"Ctrl+Del", static_cast<TShortCut>(scCtrl | VK_DELETE), "Ctrl+Del"},
      {"Ctrl+Delete", static_cast<TShortCut>(scCtrl | VK_DELETE), "Ctrl+Del"},
      {"Esc", VK_ESCAPE, "Esc"},
      {"Ctrl+Enter", static_cast<TShortCut>(scCtrl | VK_RETURN), "Ctrl+Enter"},
      {"Enter", VK_RETURN, "Enter"},
      {"F9", VK_F9, "F9"},
      {"Alt+V", static_cast<TShortCut>(scAlt | 'V'), "Alt+V"},
      {"ctrl+p", static_cast<TShortCut>(scCtrl | 'P'), "Ctrl+P"},
      {"Ctrl+", 0, ""},
      {"Hyper+X", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToShortCut(c.text), c.shortCut);
    EXPECT_EQ(ShortCutToText(c.shortCut), c.written);
  }
}

// A log's entries keep their looks line by line: a text of two lines takes its look on both,
// a line written without one (through Lines) is drawn as the memo is, and clearing the memo's
// looks starts again.
TEST_F(ControlsTest, AMemoLineAddedWithALookKeepsItOnEachOfItsLines) {
  TMemo memo(form.get());
  const TMemoLineLook vermelho{clRed, true}, verde{clGreen, false};
  memo.AddLine("Enviando...", {});
  memo.AddLine("Rejeição 539\nDuplicidade de NF-e", vermelho);
  // Bypasses AddLine, yet must still take a place among the looks, or the green of the next line
  // would land on this one.
  memo.Lines().Add("sem cor");
  memo.AddLine("Autorizado o uso", verde);
  // Five looks for four additions, since the rejection text fills two lines.
  const std::vector<TMemoLineLook> esperado{{}, vermelho, vermelho, {}, verde};
  EXPECT_EQ(memo.LineLooks(), esperado);
  memo.Lines().Clear();
  // Text and looks are both reset here, so the next line's look is the first and only one in the
  // list.
  memo.SetLineLooks({});
  memo.AddLine("Novo envio", verde);
  EXPECT_EQ(memo.LineLooks(), std::vector<TMemoLineLook>{verde});
}

}  // namespace
