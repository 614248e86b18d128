#include "ui_qt/form_view.h"

#include "ui_qt/control_kinds.h"
#include "ui_qt/key_map.h"

#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/edits.h"
#include "platform/ui/form_sizing.h"
#include "platform/ui/menus.h"
#include "platform/ui/user_input.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>
#include <set>
#include <vector>

namespace recv::ui_qt {

namespace {

void AddMenuItems(QMenu& menu, TMenuItem& parent, TFormView& view) {
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem* item = parent.Items(i);
    if (!item->Visible()) continue;
    if (item->IsLine()) {
      menu.addSeparator();
      continue;
    }
    if (item->Count() > 0) {
      AddMenuItems(*menu.addMenu(Q(item->Caption())), *item, view);
      continue;
    }
    // The shortcut is shown only: the model's key handling runs it.
    const std::string shortcut = ShortCutToText(item->ShortCut());
    QAction* action = menu.addAction(Q(item->Caption()) + (shortcut.empty() ? QString() : "\t" + Q(shortcut)));
    action->setEnabled(item->Enabled());
    action->setCheckable(item->Checked());
    action->setChecked(item->Checked());
    QObject::connect(action, &QAction::triggered, &menu,
                     [item, &view] { view.Input([item] { UserInput::ChooseMenuItem(*item); }); });
  }
}

}  // namespace

namespace {
unsigned mousePresses = 0;
}  // namespace

unsigned MousePresses() { return mousePresses; }

void CountMousePress() {
  if (++mousePresses == 0) mousePresses = 1;
}

void ProcessPostedSoon() {
  static bool scheduled = false;
  if (std::exchange(scheduled, true)) return;
  QTimer::singleShot(0, qApp, [] {
    scheduled = false;
    Application->ProcessMessages();
  });
}

namespace {

bool IsCommandButton(const TControl& control) {
  return dynamic_cast<const TButton*>(&control) || dynamic_cast<const TSpeedButton*>(&control);
}

void CollectButtons(const TWinControl& parent, std::vector<const TControl*>& buttons) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    const TControl* child = parent.Controls(i);
    if (IsCommandButton(*child)) buttons.push_back(child);
    if (auto* container = dynamic_cast<const TWinControl*>(child)) CollectButtons(*container, buttons);
  }
}

// The letter after a caption's "&" ("&&" is an ampersand), null when it has none.
QChar AcceleratorOf(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i)
    if (caption[i] == u'&') {
      if (caption[i + 1] != u'&') return caption[i + 1].toLower();
      ++i;
    }
  return {};
}

}  // namespace

// Buttons in the form's order; each caption without an accelerator takes the first of its
// words' initials, else of its letters, that no caption of the form has taken.
void TFormView::AssignMnemonics() {
  mnemonics_.clear();
  std::vector<const TControl*> buttons;
  CollectButtons(form_, buttons);
  std::set<QChar> taken;
  for (const TControl* button : buttons)
    if (const QChar accelerator = AcceleratorOf(Q(button->Caption())); !accelerator.isNull()) taken.insert(accelerator);
  for (const TControl* button : buttons) {
    const QString caption = Q(button->Caption());
    if (caption.isEmpty() || !AcceleratorOf(caption).isNull()) continue;
    std::vector<qsizetype> candidates;
    for (qsizetype i = 0; i < caption.size(); ++i)
      if (caption[i].isLetterOrNumber() && (i == 0 || !caption[i - 1].isLetterOrNumber())) candidates.push_back(i);
    for (qsizetype i = 0; i < caption.size(); ++i)
      if (caption[i].isLetterOrNumber()) candidates.push_back(i);
    for (qsizetype at : candidates)
      if (taken.insert(caption[at].toLower()).second) {
        mnemonics_[button] = QString(caption).insert(at, u'&');
        break;
      }
  }
}

QString TFormView::ButtonCaption(const TControl& button) const {
  auto found = mnemonics_.find(&button);
  return found == mnemonics_.end() ? Q(button.Caption()) : found->second;
}

TFormView::TFormView(TForm& form, std::function<void(TFormView&)> gone) : form_(form), gone_(std::move(gone)) {
  AssignMnemonics();
  Build(form, nullptr);
  for (auto& [component, binding] : bindings_)
    if (component != &form) binding->Apply("");
  bindings_.at(&form)->Apply("");
}

TFormView::~TFormView() {
  Detach();
  delete focusMark_.data();
  bindings_.clear();
}

QWidget* TFormView::Window() const { return bindings_.at(&form_)->Widget(); }

TControlBinding* TFormView::BindingOf(const TComponent* component) const {
  auto found = bindings_.find(component);
  return found == bindings_.end() ? nullptr : found->second.get();
}

TControlBinding* TFormView::BindingAt(const QObject* object) const {
  for (; object; object = object->parent()) {
    auto found = byWidget_.find(object);
    if (found != byWidget_.end()) return found->second;
    if (object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow()) return nullptr;
  }
  return nullptr;
}

void TFormView::Build(TControl& control, TControlBinding* parent) {
  std::unique_ptr<TControlBinding> made = MakeBinding(*this, control);
  TControlBinding& binding = *made;
  bindings_[&control] = std::move(made);
  byWidget_[binding.Widget()] = &binding;
  control.SetObserver(this);
  if (parent) parent->AttachChild(binding);
  if (auto* container = dynamic_cast<TWinControl*>(&control))
    for (int i = 0; i < container->ControlCount(); ++i) Build(*container->Controls(i), &binding);
}

void TFormView::Detach() {
  if (!alive_) return;
  alive_ = false;
  for (auto& [component, binding] : bindings_) {
    const_cast<TComponent*>(component)->SetObserver(nullptr);
    binding->Disconnect();
  }
  if (QWidget* window = Window()) window->hide();
}

void TFormView::Forget(TComponent& component) {
  auto found = bindings_.find(&component);
  if (found == bindings_.end()) return;
  component.SetObserver(nullptr);
  for (auto& [other, binding] : bindings_) std::erase(binding->Children(), found->second.get());
  byWidget_.erase(found->second->Widget());
  bindings_.erase(found);
}

void TFormView::PropertyChanged(TComponent& component, std::string_view property) {
  if (!alive_) return;
  if (&component == &form_) {
    if (property == "ActiveControl") SyncFocus();
    for (auto& [other, binding] : bindings_) binding->FormChanged(property);
  }
  TControlBinding* binding = BindingOf(&component);
  if (!binding) return;
  if (auto* control = dynamic_cast<TControl*>(&component); property == "Text" && control && IsCommandButton(*control)) {
    // Another caption may free or take a letter: every button shows its caption again.
    AssignMnemonics();
    for (auto& [other, button] : bindings_)
      if (other != &component && IsCommandButton(button->Control())) button->Apply("Text");
  }
  if (property == "Parent") {
    // A control moved to another container: its widget follows.
    for (auto& [other, container] : bindings_) std::erase(container->Children(), binding);
    auto& control = static_cast<TControl&>(component);
    if (TControlBinding* parent = control.Parent() ? BindingOf(control.Parent()) : nullptr) {
      parent->AttachChild(*binding);
      binding->Apply("");
      parent->Arrange();
    } else if (binding->Widget()) {
      binding->Widget()->hide();
    }
    return;
  }
  binding->Apply(property);
}

void TFormView::Destroying(TComponent& component) {
  if (&component != &form_) {
    Forget(component);
    return;
  }
  Detach();
  gone_(*this);
}

void TFormView::Relayout(const TControl& control) {
  if (TControlBinding* parent = control.Parent() ? BindingOf(control.Parent()) : nullptr) parent->Arrange();
}

void TFormView::SyncFocus() {
  TWinControl* active = form_.ActiveControl();
  TControlBinding* binding = active ? BindingOf(active) : nullptr;
  QWidget* widget = binding ? binding->FocusWidget() : nullptr;
  if (!focusMark_ && widget) focusMark_ = new TFocusMark;
  if (focusMark_) focusMark_->Mark(widget);
  if (!widget) return;
  if (Window()->focusWidget() != widget) {
    widget->setFocus(Qt::OtherFocusReason);
    binding->Focused();
  }
}

void TFormView::Input(const std::function<void()>& input) {
  try {
    input();
  } catch (const EUiInputRefused&) {
    // Something a person could not do (a widget out of step for a moment): nothing happens.
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ui_qt: %s\n", e.what());
  }
  if (alive_) SyncFocus();
  ProcessPostedSoon();
}

void TFormView::Resized() {
  TFormSizing* sizing = FormSizingOf(form_);
  QWidget* window = Window();
  if (!sizing || !window) return;
  const QSize size = window->size();
  if (size.width() == form_.Width() && size.height() == form_.Height()) return;
  bool aceito = false;
  Input([&] { Application->Deliver(&form_, [&] { aceito = sizing->Resize(size.width(), size.height()); }); });
  if (!alive_) return;
  // A refused or changed size: the window takes the form's.
  if (!aceito || form_.Width() != size.width() || form_.Height() != size.height())
    window->resize(form_.Width(), form_.Height());
}

void TFormView::Moved() {
  TFormSizing* sizing = FormSizingOf(form_);
  QWidget* window = Window();
  if (!sizing || !window) return;
  if (window->screen()) {
    const QRect area = window->screen()->availableGeometry();
    Screen->SetSize(area.width(), area.height());
  }
  const QPoint place = window->pos();
  if (place.x() == form_.Left() && place.y() == form_.Top()) return;
  Input([&] { Application->Deliver(&form_, [&] { sizing->Move(place.x(), place.y()); }); });
  if (!alive_) return;
  // A place the form changed: the window takes the form's.
  if (form_.Left() != place.x() || form_.Top() != place.y()) window->move(form_.Left(), form_.Top());
}

bool TFormView::FocusFirst(TControlBinding& binding) {
  auto* control = dynamic_cast<TWinControl*>(&binding.Control());
  if (!control || control == &form_ || control == form_.ActiveControl()) return true;
  if (!control->TabStop() || !control->CanFocus()) return true;
  TWinControl* before = form_.ActiveControl();
  bool focused = false;
  Input([&] { focused = UserInput::Focus(*control); });
  if (!alive_) return false;
  // The focus left the control that had it: its exit went through, even when a handler then
  // moved the focus on (a grid's exit focusing another control), and the click goes on to the
  // control clicked. Only an exit that kept the focus where it was stops the click.
  return focused || form_.ActiveControl() != before;
}

bool TFormView::HandleEvent(QObject* watched, QEvent* event) {
  if (!alive_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      if (TControlBinding* binding = BindingAt(watched)) return KeyPressed(*binding, static_cast<QKeyEvent&>(*event));
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (TControlBinding* binding = BindingAt(watched))
        return MousePressed(*binding, watched, static_cast<QMouseEvent&>(*event),
                            event->type() == QEvent::MouseButtonDblClick) ||
               !alive_;
      return false;
    case QEvent::Move:
      if (watched == Window()) Moved();
      return false;
    case QEvent::Resize: {
      if (watched == Window()) Resized();
      TControlBinding* binding = BindingAt(watched);
      if (binding && binding->ChildArea() == watched) binding->Arrange();
      return false;
    }
    case QEvent::Close:
      // The window's close box closes the form as the model does (OnCloseQuery may refuse).
      if (watched != Window()) return false;
      Input([this] { Application->Deliver(&form_, [this] { form_.Close(); }); });
      event->ignore();
      return true;
    default: return false;
  }
}

bool TFormView::KeyPressed(TControlBinding& binding, QKeyEvent& event) {
  const TKeyStroke stroke = KeyStrokeOf(event);
  if (stroke.Key == 0 && stroke.Typed == 0) return true;
  if (!FocusFirst(binding)) return true;
  TControlBinding& target = form_.ActiveControl() ? *BindingOf(form_.ActiveControl()) : binding;
  const bool ctrlOnly = stroke.Shift == TShiftState{ssCtrl};
  if (ctrlOnly && stroke.Key == 'C') return false;  // copying is the widget's
  if (ctrlOnly && stroke.Key == 'V' && dynamic_cast<TCustomEdit*>(&target.Control())) {
    // Pasting types the clipboard's text, so the edit's key handlers see every character.
    for (char32_t c : QApplication::clipboard()->text().toUcs4())
      if (alive_ && c >= U' ') Input([&] { UserInput::PressKey(form_, 0, {}, c); });
    return true;
  }
  bool taken = false;
  Input([&] { taken = UserInput::PressKey(form_, stroke.Key, stroke.Shift, stroke.Typed); });
  // A key the model took (a grid moving on an arrow) is not acted on by the widget again.
  if (!alive_ || taken || !IsNavigationKey(stroke.Key) || !stroke.Shift.Empty()) return true;
  if (form_.ActiveControl() != &target.Control() || !target.MovesWithKeys()) return true;
  target.KeyPassedOn(stroke.Key);
  return false;
}

bool TFormView::MousePressed(TControlBinding& binding, QObject* watched, QMouseEvent& event, bool doubleClick) {
  if (event.button() != Qt::LeftButton) return false;
  TControl& control = binding.Control();
  if (!control.EnabledInForm()) return false;
  if (!FocusFirst(binding)) return true;  // an exit refused: the click goes nowhere
  if (binding.MousePressed(watched, event.position().toPoint())) return true;
  // A double click on a scroll bar pages through the control: it is not the control's own.
  if (doubleClick && control.OnDblClick && !qobject_cast<QScrollBar*>(watched))
    Input([&] { UserInput::DoubleClick(control); });
  return !alive_;
}

void TFormView::ShowPopupMenu(TControl& control, QPoint globalPosition) {
  TPopupMenu* popup = control.PopupMenu();
  if (!popup || !popup->AutoPopup()) return;
  if (popup->OnPopup) Input([popup] { Application->Deliver(popup, [popup] { popup->OnPopup(popup); }); });
  if (!alive_) return;
  QMenu menu;
  AddMenuItems(menu, *popup->Items(), *this);
  if (!menu.isEmpty()) menu.exec(globalPosition);
}

}  // namespace recv::ui_qt
