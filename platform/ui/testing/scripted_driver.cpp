/*
 * Stands in for the user in tests: it installs itself as the Application's driver and plays
 * prepared steps on the forms that open. A test first queues form scripts, message expectations
 * and dialog expectations; the driver then uses them up as the program opens forms, message boxes
 * and common dialogs. Whatever does not fit the queues becomes a test failure, while the program
 * still gets an answer that lets it go on where possible. Timers run on a simulated clock that
 * moves only when the test advances it. Verify reports what was queued and never used, and the
 * destructor calls it before giving the Application its former driver back.
 */
#include "platform/ui/testing/scripted_driver.h"

#include "platform/ui/application.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menus.h"
#include "platform/ui/page_control.h"
#include "platform/ui/timer.h"
#include "platform/ui/user_input.h"

#include "platform/base/text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace recv::testing {

// Looks among the components the root owns directly before going down into each of them, so a name
// close to the root wins over the same name deeper in an earlier branch.
TComponent* FindOwnedComponent(const TComponent& root, std::string_view name) {
  if (TComponent* found = root.FindComponent(name)) return found;
  for (int i = 0; i < root.ComponentCount(); ++i)
    if (TComponent* found = FindOwnedComponent(*root.Components(i), name)) return found;
  return nullptr;
}

namespace {

// Finds the component when the step runs, not when the script is written. A missing name or a
// wrong type is raised as EUiInputRefused, which RunStep turns into a test failure.
template <class T>
T& Named(TForm& form, const std::string& name) {
  TComponent* component = FindOwnedComponent(form, name);
  if (!component) throw EUiInputRefused(form.Name() + " não tem o componente " + name);
  auto* typed = dynamic_cast<T*>(component);
  if (!typed) throw EUiInputRefused(name + " não é do tipo esperado por este passo");
  return *typed;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string DescribeForm(const TForm& form) {
  return form.Name() + (form.Caption().empty() ? "" : " (" + Quoted(form.Caption()) + ")");
}

std::string DescribeMessage(const TMessageBoxRequest& request) {
  return Quoted(request.Text) + " (caption " + Quoted(request.Caption) + ")";
}

std::string ButtonName(TModalResult result) {
  switch (result) {
    case mrOk: return "OK";
    case mrCancel: return "Cancel";
    case mrAbort: return "Abort";
    case mrRetry: return "Retry";
    case mrIgnore: return "Ignore";
    case mrYes: return "Yes";
    case mrNo: return "No";
    case mrAll: return "All";
    case mrNoToAll: return "NoToAll";
    case mrYesToAll: return "YesToAll";
    case mrClose: return "Close";
    default: return "none";
  }
}

// Offers, ButtonCount and CautiousAnswer look only at the buttons listed here, so one left out
// would be neither accepted nor counted. The order also decides the last choice in CautiousAnswer.
constexpr TMsgDlgBtn kAllButtons[] = {mbYes,    mbNo,  mbOK,      mbCancel,   mbAbort, mbRetry,
                                      mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbClose};

// The script answers with a modal result while the box holds buttons, so each button present is
// converted before comparing.
bool Offers(TMsgDlgButtons buttons, TModalResult answer) {
  return std::any_of(std::begin(kAllButtons), std::end(kAllButtons),
                     [&](TMsgDlgBtn b) { return buttons.Contains(b) && ModalResultOf(b) == answer; });
}

int ButtonCount(TMsgDlgButtons buttons) {
  return static_cast<int>(
      std::count_if(std::begin(kAllButtons), std::end(kAllButtons), [&](TMsgDlgBtn b) { return buttons.Contains(b); }));
}

// What a box answers when the script cannot say: the most cautious button it has.
TModalResult CautiousAnswer(TMsgDlgButtons buttons) {
  // A Yes/No box gives No and an OK/Cancel box gives Cancel. A Retry/Ignore box has none of these
  // and falls to the next loop, which gives Retry, the first of the two in kAllButtons.
  for (TMsgDlgBtn b : {mbCancel, mbNo, mbAbort, mbOK, mbClose})
    if (buttons.Contains(b)) return ModalResultOf(b);
  for (TMsgDlgBtn b : kAllButtons)
    if (buttons.Contains(b)) return ModalResultOf(b);
  return mrCancel;
}

}  // namespace

// Only stores the step; nothing runs until the form opens. The steps capture their arguments by
// value because they outlive the call that adds them. The description is what failures show for a
// step that was refused or never reached.
FormScript& FormScript::Add(std::string description, std::function<void(TForm&)> run) {
  steps_.push_back({std::move(description), std::move(run)});
  return *this;
}

FormScript& FormScript::Focus(std::string control) {
  return Add("Focus " + control, [control](TForm& f) { UserInput::Focus(Named<TWinControl>(f, control)); });
}

FormScript& FormScript::Type(std::string control, std::string text) {
  return Add("Type " + Quoted(text) + " into " + control,
             [control, text](TForm& f) { UserInput::Type(Named<TWinControl>(f, control), text); });
}

FormScript& FormScript::Click(std::string control) {
  return Add("Click " + control, [control](TForm& f) { UserInput::Click(Named<TControl>(f, control)); });
}

FormScript& FormScript::DoubleClick(std::string control) {
  return Add("DoubleClick " + control, [control](TForm& f) { UserInput::DoubleClick(Named<TControl>(f, control)); });
}

FormScript& FormScript::PressKey(Word key, TShiftState shift) {
  // A key without a shortcut text is described by its number.
  std::string name = ShortCutToText(ShortCut(key, shift));
  return Add("PressKey " + (name.empty() ? std::to_string(key) : name),
             [key, shift](TForm& f) { UserInput::PressKey(f, key, shift); });
}

FormScript& FormScript::Choose(std::string control, std::string item) {
  return Add("Choose " + Quoted(item) + " in " + control, [control, item](TForm& f) {
    TComponent& component = Named<TComponent>(f, control);
    // The step accepts three kinds of control. Anything that is neither a combo box nor a list
    // view goes through Named<TRadioGroup>, so an unsuitable control is refused with a message
    // instead of being ignored.
    if (auto* combo = dynamic_cast<TComboBox*>(&component))
      UserInput::ChooseItem(*combo, item);
    else if (auto* list = dynamic_cast<TListView*>(&component))
      UserInput::ChooseItem(*list, item);
    else
      UserInput::ChooseItem(Named<TRadioGroup>(f, control), item);
  });
}

FormScript& FormScript::SelectTab(std::string pageControl, std::string sheet) {
  return Add("SelectTab " + sheet, [pageControl, sheet](TForm& f) {
    UserInput::SelectTab(Named<TPageControl>(f, pageControl), Named<TTabSheet>(f, sheet));
  });
}

FormScript& FormScript::ChooseMenuItem(std::string item) {
  return Add("ChooseMenuItem " + item, [item](TForm& f) { UserInput::ChooseMenuItem(Named<TMenuItem>(f, item)); });
}

namespace {

// Gives the grid steps a column or a refusal, so a misspelt field is reported with its step like a
// missing control.
TColumn& ColumnOf(TDBGrid& grid, const std::string& field) {
  TColumn* column = grid.ColumnByFieldName(field);
  if (!column) throw EUiInputRefused(grid.Name() + " não tem a coluna " + field);
  return *column;
}

}  // namespace

FormScript& FormScript::ClickCellButton(std::string grid, std::string field, int index) {
  return Add("ClickCellButton " + grid + "." + field, [grid, field, index](TForm& f) {
    TDBGrid& g = Named<TDBGrid>(f, grid);
    UserInput::ClickCellButton(g, ColumnOf(g, field), index);
  });
}

FormScript& FormScript::ToggleCheck(std::string grid, std::string field) {
  return Add("ToggleCheck " + grid + "." + field, [grid, field](TForm& f) {
    TDBGrid& g = Named<TDBGrid>(f, grid);
    UserInput::ToggleCheckCell(g, ColumnOf(g, field));
  });
}

FormScript& FormScript::ChooseCellItem(std::string grid, std::string field, std::string item) {
  return Add("ChooseCellItem " + Quoted(item) + " in " + grid + "." + field, [grid, field, item](TForm& f) {
    TDBGrid& g = Named<TDBGrid>(f, grid);
    UserInput::ChooseCellItem(g, ColumnOf(g, field), item);
  });
}

FormScript& FormScript::ClickRow(std::string grid, int recNo, TShiftState shift) {
  return Add("ClickRow " + std::to_string(recNo) + " of " + grid,
             [grid, recNo, shift](TForm& f) { UserInput::ClickRow(Named<TDBGrid>(f, grid), recNo, shift); });
}

FormScript& FormScript::ClickCell(std::string grid, std::string field) {
  return Add("ClickCell " + grid + "." + field, [grid, field](TForm& f) {
    TDBGrid& g = Named<TDBGrid>(f, grid);
    UserInput::ClickCell(g, ColumnOf(g, field));
  });
}

FormScript& FormScript::TypeIntoCell(std::string grid, std::string field, std::string text) {
  return Add("TypeIntoCell " + Quoted(text) + " into " + grid + "." + field, [grid, field, text](TForm& f) {
    TDBGrid& g = Named<TDBGrid>(f, grid);
    UserInput::TypeIntoCell(g, ColumnOf(g, field), text);
  });
}

// The description is just "Do", so a failure report does not tell one custom step from another.
FormScript& FormScript::Do(std::function<void(TForm&)> step) { return Add("Do", std::move(step)); }

FormScript& FormScript::CloseWith(TModalResult result) {
  // Sets the modal result directly, without pressing a button; the Close step calls the form's
  // Close instead.
  return Add("CloseWith " + ButtonName(result), [result](TForm& f) { f.SetModalResult(result); });
}

FormScript& FormScript::Close() {
  return Add("Close", [](TForm& f) { Application->Deliver(&f, [&] { f.Close(); }); });
}

// The text must be equal, or merely contained when fragment_ is set. Caption, type and details
// count only when the expectation gives them; an empty caption_ accepts any caption.
bool MessageExpectation::Matches(const TMessageBoxRequest& request) const {
  bool text = fragment_ ? request.Text.find(text_) != std::string::npos : request.Text == text_;
  return text && (caption_.empty() || caption_ == request.Caption) && (!hasType_ || type_ == request.Type) &&
         (!hasDetails_ || details_ == request.Details);
}

std::string MessageExpectation::Describe() const {
  return (fragment_ ? "a message containing " : "the message ") + Quoted(text_) +
         (caption_.empty() ? "" : " (caption " + Quoted(caption_) + ")");
}

DialogExpectation& DialogExpectation::Choose(std::string fileName) {
  // Runs when the dialog is executed, and its result becomes the dialog's: true for accepted,
  // false for cancelled. A choice that does not suit the dialog records a failure and cancels, so
  // the program can carry on.
  answer_ = [fileName](TCommonDialog& dialog) {
    // Print dialogs are tried first because they take a file name by another route, and only when
    // poPrintToFile is among their options.
    if (auto* print = dynamic_cast<TPrintDialog*>(&dialog)) {
      if (!print->Options().Contains(poPrintToFile)) {
        ADD_FAILURE() << "A file was chosen in a print dialog that offers none";
        return false;
      }
      print->SetFileName(fileName);
      return true;
    }
    auto* file = dynamic_cast<TOpenDialog*>(&dialog);
    if (!file) {
      ADD_FAILURE() << "A file was chosen in a dialog that is not an open, save or print dialog";
      return false;
    }
    if (file->Options.Contains(ofPickFolder)) {
      ADD_FAILURE() << "A file was chosen in a folder chooser";
      return false;
    }
    file->SetFileName(fileName);
    return true;
  };
  return *this;
}

DialogExpectation& DialogExpectation::ChooseFolder(std::string folder) {
  answer_ = [folder](TCommonDialog& dialog) {
    auto* chooser = dynamic_cast<TOpenDialog*>(&dialog);
    // A folder chooser is an open dialog with ofPickFolder, so the class alone does not tell it
    // from a file dialog. The single-file Choose makes the opposite check.
    if (!chooser || !chooser->Options.Contains(ofPickFolder)) {
      ADD_FAILURE() << "A folder was chosen in a dialog that chooses files";
      return false;
    }
    chooser->SetFileName(folder);
    return true;
  };
  return *this;
}

DialogExpectation& DialogExpectation::Choose(std::vector<std::string> fileNames) {
  answer_ = [fileNames](TCommonDialog& dialog) {
    auto* file = dynamic_cast<TOpenDialog*>(&dialog);
    // A list of one name is accepted without ofAllowMultiSelect; two or more names need it.
    if (!file || (fileNames.size() > 1 && !file->Options.Contains(ofAllowMultiSelect))) {
      ADD_FAILURE() << "Several files were chosen in a dialog that takes one";
      return false;
    }
    file->SetFiles(fileNames);
    return true;
  };
  return *this;
}

DialogExpectation& DialogExpectation::Cancel() {
  answer_ = [](TCommonDialog&) { return false; };
  return *this;
}

DialogExpectation& DialogExpectation::Do(std::function<bool(TCommonDialog&)> answer) {
  answer_ = std::move(answer);
  return *this;
}

// Remembers the driver already installed, if there is one, so drivers can be nested; they must
// then be destroyed in reverse order of creation for each to put back the right one.
ScriptedDriver::ScriptedDriver() {
  if (Application->HasDriver()) previous_ = &Application->Driver();
  Application->SetDriver(this);
}

ScriptedDriver::~ScriptedDriver() {
  Verify();
  Application->SetDriver(previous_);
}

FormScript& ScriptedDriver::OnForm(std::string formName) {
  // Each script is held by pointer, so the returned reference stays good while more scripts are
  // added, and also after the script passes to a running form. It ends when that form's run does.
  scripts_.push_back(std::make_unique<FormScript>(std::move(formName)));
  return *scripts_.back();
}

// Message boxes are checked against these in the order they were added; only the front one is ever
// compared.
MessageExpectation& ScriptedDriver::ExpectMessage(std::string text) {
  messageExpectations_.emplace_back();
  messageExpectations_.back().text_ = std::move(text);
  return messageExpectations_.back();
}

MessageExpectation& ScriptedDriver::ExpectMessageContaining(std::string fragment) {
  ExpectMessage(std::move(fragment)).fragment_ = true;
  return messageExpectations_.back();
}

DialogExpectation& ScriptedDriver::ExpectDialog() {
  dialogExpectations_.emplace_back();
  return dialogExpectations_.back();
}

// Covers only what is still queued: a script already taken by a modal form is checked in
// ModalEnded.
void ScriptedDriver::Verify() {
  for (const auto& script : scripts_)
    ADD_FAILURE() << "The form " << script->FormName() << " was expected to open and did not";
  for (const auto& expectation : messageExpectations_)
    ADD_FAILURE() << "Expected " << expectation.Describe() << ", which was not shown";
  if (!dialogExpectations_.empty())
    ADD_FAILURE() << dialogExpectations_.size() << " common dialog(s) expected and not executed";
  // Emptying the queues keeps a later call, such as the destructor's, from reporting the same
  // things twice.
  scripts_.clear();
  messageExpectations_.clear();
  dialogExpectations_.clear();
}

// Removes and returns the first script for that form name, or null when there is none. Two scripts
// for one form therefore serve its first and second opening, in the order they were added.
std::unique_ptr<FormScript> ScriptedDriver::TakeScript(const std::string& formName) {
  auto found = std::find_if(scripts_.begin(), scripts_.end(),
                            [&](const auto& script) { return SameText(script->FormName(), formName); });
  if (found == scripts_.end()) return nullptr;
  std::unique_ptr<FormScript> script = std::move(*found);
  scripts_.erase(found);
  return script;
}

void ScriptedDriver::RunStep(TForm& form, FormScript& script) {
  // The step leaves the queue before it runs. It may open another form or make this one wait for
  // input again, and it must not be found and run a second time.
  FormScript::Step step = std::move(script.steps_.front());
  script.steps_.pop_front();
  try {
    // Only a refused input is caught: it fails the test and the script goes on with its next step.
    // Other exceptions pass through to the caller.
    step.run(form);
  } catch (const EUiInputRefused& refused) {
    ADD_FAILURE() << "On " << DescribeForm(form) << ", the step \"" << step.description
                  << "\" could not be taken: " << refused.what();
  }
}

// Plays the script in one go, stopping once a step hides the form. A form shown without a script
// is no failure here, unlike one opened modally.
void ScriptedDriver::FormShown(TForm& form) {
  std::unique_ptr<FormScript> script = TakeScript(form.Name());
  while (script && !script->steps_.empty() && form.Visible()) RunStep(form, *script);
}

void ScriptedDriver::FormHidden(TForm&) {}

void ScriptedDriver::ModalStarted(TForm& form) {
  openedForms_.push_back(form.Name());
  std::unique_ptr<FormScript> script = TakeScript(form.Name());
  if (!script) ADD_FAILURE() << "The form " << DescribeForm(form) << " opened modally without a script";
  // Recorded even without a script, since WaitForInput must find the form in order to close it.
  running_.push_back({&form, std::move(script)});
}

// Each call does one thing: run the next step, or cancel the form when no steps are left. With two
// steps that do not close the form, calls one and two run them, call three reports the open form
// and sets mrCancel, and call four throws, which ends what would be an endless wait.
void ScriptedDriver::WaitForInput(TForm& form) {
  // Searched from the newest entry, as modal forms nest and the last one opened is on top.
  auto found = std::find_if(running_.rbegin(), running_.rend(), [&](const Running& r) { return r.form == &form; });
  if (found == running_.rend()) throw EUiDriverFailure("The form " + form.Name() + " is not running modally");
  Running& running = *found;
  if (running.script && !running.script->steps_.empty()) {
    RunStep(form, *running.script);
    // The step may have opened or closed modal forms and so changed running_; the reference to its
    // entry must not be used after it.
    return;
  }
  if (running.forced)
    throw EUiDriverFailure("The form " + DescribeForm(form) + " could not be closed after its script");
  // A form without a script was already reported in ModalStarted, so it is cancelled here without
  // a second failure.
  if (running.script) ADD_FAILURE() << "The form " << DescribeForm(form) << " is still open after its script";
  running.forced = true;
  form.SetModalResult(mrCancel);
}

void ScriptedDriver::ModalEnded(TForm& form) {
  auto found = std::find_if(running_.rbegin(), running_.rend(), [&](const Running& r) { return r.form == &form; });
  if (found == running_.rend()) return;
  if (found->script && !found->script->steps_.empty()) {
    std::string left;
    for (const auto& step : found->script->steps_) left += "\n  " + step.description;
    ADD_FAILURE() << "The form " << DescribeForm(form) << " closed before these steps:" << left;
  }
  // A reverse iterator's base() points one element past the one it names, hence the std::next. For
  // the last entry, found.base() is the end, and std::next(found).base() is the entry itself.
  running_.erase(std::next(found).base());
}

TModalResult ScriptedDriver::MessageBox(const TMessageBoxRequest& request) {
  // The fallback for each failing path below, so the program always gets a button to go on with.
  TModalResult answer = CautiousAnswer(request.Buttons);
  if (messageExpectations_.empty()) {
    ADD_FAILURE() << "Unexpected message box " << DescribeMessage(request);
  } else if (!messageExpectations_.front().Matches(request)) {
    // The expectation stays at the front, so one stray box does not put the following ones out of
    // step. If its own box never comes, Verify reports it.
    ADD_FAILURE() << "Unexpected message box " << DescribeMessage(request) << " while expecting "
                  << messageExpectations_.front().Describe();
  } else {
    MessageExpectation expectation = std::move(messageExpectations_.front());
    messageExpectations_.pop_front();
    TModalResult wanted = expectation.answer_;
    // A box with a single button needs no answer in the script: for an OK box this picks OK. With
    // two or more buttons, a missing answer is a failure.
    if (wanted == mrNone && ButtonCount(request.Buttons) == 1) wanted = CautiousAnswer(request.Buttons);
    if (wanted == mrNone)
      ADD_FAILURE() << "The message box " << DescribeMessage(request) << " needs an answer in the script";
    else if (!Offers(request.Buttons, wanted))
      ADD_FAILURE() << "The answer " << ButtonName(wanted) << " is not a button of the message box "
                    << DescribeMessage(request);
    else
      answer = wanted;
  }
  // Unexpected boxes are recorded too, with the answer the program really received.
  messages_.push_back({request, answer});
  return answer;
}

// Uses up the front expectation whatever dialog comes; the answer function itself judges whether
// the dialog suits it. With none queued, the dialog fails the test and counts as cancelled.
bool ScriptedDriver::ExecuteDialog(TCommonDialog& dialog) {
  if (dialogExpectations_.empty()) {
    ADD_FAILURE() << "Unexpected common dialog " << dialog.Name() << " (" << Quoted(dialog.Title()) << ")";
    return false;
  }
  DialogExpectation expectation = std::move(dialogExpectations_.front());
  dialogExpectations_.pop_front();
  return expectation.answer_(dialog);
}

// A running timer is due one interval from the current simulated time, so a change to it starts
// its wait afresh. A stopped timer is forgotten.
void ScriptedDriver::TimerChanged(TTimer& timer) {
  if (timer.Running())
    timers_[&timer] = now_ + timer.Interval();
  else
    timers_.erase(&timer);
}

// From time 0 with a 400 ms timer, advancing 1000 fires it at 400 and 800 and leaves it due at
// 1200.
void ScriptedDriver::AdvanceTime(std::int64_t milliseconds) {
  std::int64_t target = now_ + milliseconds;
  FireTimersDueBy(target);
  // Firing leaves the clock at the last timer's due time, so the rest of the span is added here.
  now_ = target;
}

// The clock stands still, so only timers already due can fire; processingWatch_, when set, runs
// after them.
void ScriptedDriver::ProcessEvents() {
  FireTimersDueBy(now_);
  if (processingWatch_) processingWatch_();
}

void ScriptedDriver::FireTimersDueBy(std::int64_t time) {
  for (;;) {
    // Searched again on each pass because a handler may start, stop or change timers, and the
    // earliest one must go first.
    auto next = std::min_element(timers_.begin(), timers_.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    if (next == timers_.end() || next->second > time) return;
    TTimer* timer = next->first;
    // The handler sees the time at which its timer was due, not the end of the span being
    // advanced.
    now_ = next->second;
    // The next due time is set before the handler runs, so that if the handler stops or changes
    // the timer, what TimerChanged records is not overwritten. The iterator is not used after
    // this, as the handler may erase its entry.
    next->second = now_ + timer->Interval();
    Application->Deliver(timer, [timer] { timer->Fire(); });
  }
}

}  // namespace recv::testing
