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

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <ranges>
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

namespace {

// The caption without its accelerator mark ("&&" stays an ampersand).
QString WithoutMark(const QString& caption) {
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size() && caption[i + 1] != u'&') continue;
    plain += caption[i];
    if (caption[i] == u'&' && i + 1 < caption.size()) plain += caption[++i];
  }
  return plain;
}

// A caption's letters in the order it would take them: its words' initials, then its
// letters; each letter once, at its first place in that order.
std::vector<std::pair<QChar, qsizetype>> Candidates(const QString& plain) {
  std::vector<qsizetype> places;
  for (qsizetype i = 0; i < plain.size(); ++i)
    if (plain[i].isLetterOrNumber() && (i == 0 || !plain[i - 1].isLetterOrNumber())) places.push_back(i);
  for (qsizetype i = 0; i < plain.size(); ++i)
    if (plain[i].isLetterOrNumber()) places.push_back(i);
  std::vector<std::pair<QChar, qsizetype>> candidates;
  for (qsizetype at : places) {
    const QChar letter = plain[at].toLower();
    if (std::none_of(candidates.begin(), candidates.end(), [&](const auto& c) { return c.first == letter; }))
      candidates.emplace_back(letter, at);
  }
  return candidates;
}

// The caption shown with its letter at `at` marked.
QString Marked(const QString& plain, qsizetype at) {
  QString marked;
  for (qsizetype i = 0; i < plain.size(); ++i) {
    if (i == at) marked += u'&';
    marked += plain[i];
    if (plain[i] == u'&') marked += u'&';  // an ampersand shown is written twice
  }
  return marked;
}

// Letters for captions that need one, none of them in `taken`: each takes the first free of its
// candidates, and where all of a caption's are held by earlier ones, an earlier one moves to
// another of its own if it can (so a short caption met late still gets one).
std::vector<qsizetype> Match(const std::vector<std::vector<std::pair<QChar, qsizetype>>>& candidates,
                             const std::set<QChar>& taken) {
  std::map<QChar, std::size_t> holder;
  std::vector<qsizetype> chosen(candidates.size(), -1);
  std::function<bool(std::size_t, std::set<QChar>&)> place = [&](std::size_t who, std::set<QChar>& seen) {
    for (const auto& [letter, at] : candidates[who]) {
      if (taken.count(letter) || !seen.insert(letter).second) continue;
      auto held = holder.find(letter);
      if (held == holder.end() || place(held->second, seen)) {
        holder[letter] = who;
        chosen[who] = at;
        return true;
      }
    }
    return false;
  };
  for (std::size_t who = 0; who < candidates.size(); ++who) {
    // First without moving anyone, so earlier captions keep their first choice when they can.
    for (const auto& [letter, at] : candidates[who])
      if (!taken.count(letter) && !holder.count(letter)) {
        holder[letter] = who;
        chosen[who] = at;
        break;
      }
    if (chosen[who] >= 0) continue;
    std::set<QChar> seen;
    place(who, seen);
  }
  return chosen;
}

}  // namespace

// The letters go to the buttons the clerk sees together: those on the window and on the pages
// shown now. The letter a caption carries stays its own, unless a button before it in the
// form's order that shows with it carries the same; a caption with none, or one that lost
// it, takes the first free initial, else letter. Buttons hidden now or on other pages are
// given letters after them and get theirs again when they show. Letters handed out over the
// whole form at once ran out on forms with many buttons (a page of buttons per tab, or one
// "Modifica" per tab): the later short captions found every letter of theirs taken.
bool TFormView::AssignMnemonics() {
  std::vector<const TControl*> buttons;
  CollectButtons(form_, buttons);
  // Shown with the form: the form's own visibility aside (the view is built before it shows).
  const auto hidden = std::stable_partition(buttons.begin(), buttons.end(), [this](const TControl* b) {
    for (const TControl* c = b; c && c != &form_; c = c->Parent())
      if (!c->Visible()) return false;
    return true;
  });
  std::map<const TControl*, QString> marks;
  std::set<QChar> shown;
  auto assign = [&marks](auto from, auto to, std::set<QChar>& taken) {
    std::vector<const TControl*> unmarked;
    for (const TControl* button : std::ranges::subrange(from, to)) {
      const QString caption = Q(button->Caption());
      if (caption.isEmpty()) continue;
      const QChar accelerator = AcceleratorOf(caption);
      if (!accelerator.isNull() && taken.insert(accelerator).second)
        marks[button] = caption;
      else
        unmarked.push_back(button);
    }
    std::vector<std::vector<std::pair<QChar, qsizetype>>> candidates;
    for (const TControl* button : unmarked) candidates.push_back(Candidates(WithoutMark(Q(button->Caption()))));
    const std::vector<qsizetype> chosen = Match(candidates, taken);
    for (std::size_t i = 0; i < unmarked.size(); ++i) {
      const QString plain = WithoutMark(Q(unmarked[i]->Caption()));
      marks[unmarked[i]] = chosen[i] < 0 ? Q(unmarked[i]->Caption()) : Marked(plain, chosen[i]);
      if (chosen[i] >= 0) taken.insert(plain[chosen[i]].toLower());
    }
  };
  assign(buttons.begin(), hidden, shown);
  // Each hidden button against the shown ones alone: which of them show together is not known.
  for (auto button = hidden; button != buttons.end(); ++button) {
    std::set<QChar> taken = shown;
    assign(button, std::next(button), taken);
  }
  const bool changed = marks != mnemonics_;
  mnemonics_ = std::move(marks);
  return changed;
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
  auto* control = dynamic_cast<TControl*>(&component);
  if ((property == "Text" && control && IsCommandButton(*control)) || property == "Visible" ||
      property == "ActivePage" || property == "TabVisible" || property == "Parent") {
    // A caption, or the buttons shown together, changed: letters may move between them.
    const std::map<const TControl*, QString> before = mnemonics_;
    if (AssignMnemonics())
      for (auto& [other, button] : bindings_) {
        if ((property == "Text" && other == &component) || !IsCommandButton(button->Control())) continue;
        auto was = before.find(&button->Control());
        auto now = mnemonics_.find(&button->Control());
        if (was == before.end() || now == mnemonics_.end() || was->second != now->second) button->Apply("Text");
      }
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
