#pragma once
// The window of one form: the widget tree built from the form's controls by the table of
// control kinds, kept up to date by the controls' change notifications, and the Qt events
// of its widgets handed to the model. Keys and clicks go through the user-input path
// (platform/ui/user_input.h) exactly as the scripted driver's steps do; the Qt focus only
// follows the model's focus.
#include "ui_qt/control_binding.h"
#include "ui_qt/focus_mark.h"

#include "platform/ui/form.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QEvent;
class QKeyEvent;
class QMouseEvent;

namespace recv::ui_qt {

// Posted closes and releases run once the Qt event that posted them is over.
void ProcessPostedSoon();
// Mouse-button presses seen so far in the application (never 0 after the first); a release
// belongs to the press last counted.
unsigned MousePresses();
void CountMousePress();

class TFormView : public TComponentObserver {
public:
  // `gone` runs when the form is being destroyed; the view must then be deleted later,
  // outside the call that destroys it.
  TFormView(TForm& form, std::function<void(TFormView&)> gone);
  ~TFormView() override;

  TForm& Form() const { return form_; }
  QWidget* Window() const;
  bool Alive() const { return alive_; }
  TControlBinding* BindingOf(const TComponent* component) const;
  // The binding of the control that `object` (or one of its parent widgets) stands for.
  TControlBinding* BindingAt(const QObject* object) const;

  // Runs one user input: an input a person could not give is dropped; what the handlers
  // raise has reached the application's exception handler already.
  void Input(const std::function<void()>& input);
  // Key and mouse events of the window's widgets; true when the model took the event.
  bool HandleEvent(QObject* watched, QEvent* event);
  // Lays out again the container that holds `control`.
  void Relayout(const TControl& control);
  void ShowPopupMenu(TControl& control, QPoint globalPosition);
  // Moves the Qt focus to the model's focused control.
  void SyncFocus();
  // The caption a command button shows: its own, with an accelerator where it has none or
  // shares its letter with a button before it shown with it (a letter no other button shown
  // with it takes), so that Alt and the letter click it.
  QString ButtonCaption(const TControl& button) const;
  // Stops following the form and hides the window (the form is no longer shown).
  void Detach();

  void PropertyChanged(TComponent& component, std::string_view property) override;
  void Destroying(TComponent& component) override;

private:
  void Build(TControl& control, TControlBinding* parent);
  void Forget(TComponent& component);
  // True when a button's caption shown changed.
  bool AssignMnemonics();
  bool KeyPressed(TControlBinding& binding, QKeyEvent& event);
  bool MousePressed(TControlBinding& binding, QObject* watched, QMouseEvent& event, bool doubleClick);
  // Brings the model's focus to the control a key or click goes to; false when refused.
  bool FocusFirst(TControlBinding& binding);
  // The window took a new size: a form with resize events hears of it and may refuse it.
  void Resized();
  void Moved();

  TForm& form_;
  QPointer<TFocusMark> focusMark_;  // lives among the window's widgets
  std::function<void(TFormView&)> gone_;
  bool alive_ = true;
  std::map<const TComponent*, std::unique_ptr<TControlBinding>> bindings_;
  std::map<const QObject*, TControlBinding*> byWidget_;
  std::map<const TControl*, QString> mnemonics_;  // captions given an accelerator
};

}  // namespace recv::ui_qt
