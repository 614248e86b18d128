#pragma once
// The driver of the tests. A test says beforehand what a person does when a form opens
// and how each message box and common dialog is answered; the code under test then runs
// as it would at a desk:
//
//   recv::testing::ScriptedDriver ui;
//   ui.OnForm("F_Ocorrencia").Type("DBEdit1", "Cobrança").Click("B_Grava");
//   ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
//   form->ShowModal();
//
// A modal form without a script, a message box or dialog nobody expected, a step that a
// person could not take, and a script that ends with its form still open each fail the
// test with the form's or message's text; what was expected and did not happen fails it
// when the driver goes (or at Verify). Timers run on a clock that AdvanceTime moves.
#include "platform/ui/driver.h"
#include "platform/ui/keys.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TComponent;

namespace recv::testing {

class FormScript {
public:
  explicit FormScript(std::string formName) : formName_(std::move(formName)) {}

  // Each step names a component of the form (searched through what the form owns).
  FormScript& Focus(std::string control);
  FormScript& Type(std::string control, std::string text);
  FormScript& Click(std::string control);
  FormScript& DoubleClick(std::string control);
  // A key on the focused control.
  FormScript& PressKey(Word key, TShiftState shift = {});
  // An item of a combo box or radio group, by its text; of a list view, by its caption.
  FormScript& Choose(std::string control, std::string item);
  FormScript& SelectTab(std::string pageControl, std::string sheet);
  FormScript& ChooseMenuItem(std::string item);
  // A grid's cell in the current row, by the grid's name and the column's field: a click on
  // its button (a hyperlink's click is button 0), a tick of its check box, an item of its
  // drop-down list.
  FormScript& ClickCellButton(std::string grid, std::string field, int index = 0);
  FormScript& ToggleCheck(std::string grid, std::string field);
  FormScript& ChooseCellItem(std::string grid, std::string field, std::string item);
  // A click into a grid's cell in the current row; text typed into it, left pending until
  // the cell is left: `.TypeIntoCell("cxGrid1", "ProdutoPara", "60001").PressKey(VK_TAB)`
  // (or Enter, an arrow, a click elsewhere).
  FormScript& ClickCell(std::string grid, std::string field);
  // A click on a grid's row (1-based), Ctrl held or not: `.ClickRow("cxGridOrigem", 1)
  // .ClickRow("cxGridOrigem", 3, {ssCtrl})` marks rows 1 and 3 of a multi-select grid.
  FormScript& ClickRow(std::string grid, int recNo, TShiftState shift = {});
  FormScript& TypeIntoCell(std::string grid, std::string field, std::string text);
  // Anything else, e.g. checks made while the form is open.
  FormScript& Do(std::function<void(TForm&)> step);
  // Ends the form with a modal result, as a button with that result would.
  FormScript& CloseWith(TModalResult result);
  // The window's close box.
  FormScript& Close();

  const std::string& FormName() const { return formName_; }

private:
  friend class ScriptedDriver;
  struct Step {
    std::string description;
    std::function<void(TForm&)> run;
  };
  FormScript& Add(std::string description, std::function<void(TForm&)> run);

  std::string formName_;
  std::deque<Step> steps_;
};

class MessageExpectation {
public:
  // The button the person presses; without it a box with one button is answered by it.
  MessageExpectation& Answer(TModalResult answer) {
    answer_ = answer;
    return *this;
  }
  MessageExpectation& WithCaption(std::string caption) {
    caption_ = std::move(caption);
    return *this;
  }
  MessageExpectation& OfType(TMsgDlgType type) {
    type_ = type;
    hasType_ = true;
    return *this;
  }
  // What the box folds under "Detalhes" (empty: a text that fits the box).
  MessageExpectation& WithDetails(std::string details) {
    details_ = std::move(details);
    hasDetails_ = true;
    return *this;
  }

private:
  friend class ScriptedDriver;
  bool Matches(const TMessageBoxRequest& request) const;
  std::string Describe() const;

  std::string text_;
  bool fragment_ = false;
  std::string caption_;
  TMsgDlgType type_ = mtCustom;
  bool hasType_ = false;
  std::string details_;
  bool hasDetails_ = false;
  TModalResult answer_ = mrNone;
};

class DialogExpectation {
public:
  // An open or save dialog ends with this file chosen; a print dialog that offers a file,
  // with the PDF file chosen in place of a printer.
  DialogExpectation& Choose(std::string fileName);
  // A folder chooser (ofPickFolder) ends with this folder chosen.
  DialogExpectation& ChooseFolder(std::string folder);
  // An open dialog with ofAllowMultiSelect ends with these files chosen.
  DialogExpectation& Choose(std::vector<std::string> fileNames);
  DialogExpectation& Cancel();
  // Any other answer: set the dialog's properties, return whether it was accepted.
  DialogExpectation& Do(std::function<bool(TCommonDialog&)> answer);

private:
  friend class ScriptedDriver;
  std::function<bool(TCommonDialog&)> answer_ = [](TCommonDialog&) { return true; };
};

struct ShownMessage {
  TMessageBoxRequest request;
  TModalResult answer;
};

class ScriptedDriver : public TUiDriver {
public:
  // Installs itself as the application's driver, until it goes.
  ScriptedDriver();
  ~ScriptedDriver() override;
  ScriptedDriver(const ScriptedDriver&) = delete;
  ScriptedDriver& operator=(const ScriptedDriver&) = delete;

  // The next time a form of that name opens (modal, or shown: then the steps run at once).
  FormScript& OnForm(std::string formName);
  // The next message box, in order, with exactly this text, or containing this fragment.
  MessageExpectation& ExpectMessage(std::string text);
  MessageExpectation& ExpectMessageContaining(std::string fragment);
  // The next common dialog.
  DialogExpectation& ExpectDialog();

  // Runs `watch` at every pending-messages step (Application->ProcessMessages), where a
  // desktop would draw: what a progress bar showed, step by step.
  void WhenProcessingMessages(std::function<void()> watch) { processingWatch_ = std::move(watch); }

  // Moves the clock on, firing the timers that fall due in order.
  void AdvanceTime(std::int64_t milliseconds);
  std::int64_t Now() const { return now_; }

  // Every message box shown so far, with the answer given.
  const std::vector<ShownMessage>& Messages() const { return messages_; }
  // Names of the forms opened modally so far.
  const std::vector<std::string>& OpenedForms() const { return openedForms_; }
  // Fails the test for every expectation still waiting, then forgets them.
  void Verify();

  void FormShown(TForm& form) override;
  void FormHidden(TForm& form) override;
  void ModalStarted(TForm& form) override;
  void WaitForInput(TForm& form) override;
  void ModalEnded(TForm& form) override;
  TModalResult MessageBox(const TMessageBoxRequest& request) override;
  bool ExecuteDialog(TCommonDialog& dialog) override;
  void TimerChanged(TTimer& timer) override;
  void ProcessEvents() override;

private:
  struct Running {
    TForm* form;
    std::unique_ptr<FormScript> script;
    bool forced = false;
  };
  std::unique_ptr<FormScript> TakeScript(const std::string& formName);
  void RunStep(TForm& form, FormScript& script);
  void FireTimersDueBy(std::int64_t time);

  TUiDriver* previous_ = nullptr;
  std::deque<std::unique_ptr<FormScript>> scripts_;
  std::vector<Running> running_;
  std::deque<MessageExpectation> messageExpectations_;
  std::deque<DialogExpectation> dialogExpectations_;
  std::vector<ShownMessage> messages_;
  std::vector<std::string> openedForms_;
  std::map<TTimer*, std::int64_t> timers_;  // due time of each running timer
  std::int64_t now_ = 0;
  std::function<void()> processingWatch_;
};

// A component owned by `root` or by what it owns, by name (ignoring case); nullptr when none.
TComponent* FindOwnedComponent(const TComponent& root, std::string_view name);

}  // namespace recv::testing
