/*
 * Holds the state shared by controls and the parent tree they form, which is separate from
 * ownership: an owner frees a control, a parent only places it. Setters skip equal values, store,
 * then call Changed. Visibility, enabling and the form are worked out by climbing the parents on
 * each call, so nothing is cached. Focus belongs to the form at the top: controls ask it to move
 * the focus, and hand it back when they are hidden or leave their parent.
 */
#include "platform/ui/control.h"

#include "platform/ui/form.h"
#include "platform/ui/menus.h"

#include <algorithm>
#include <utility>

TControl::TControl(TComponent* owner) : TComponent(owner), font_([this] { Changed("Font"); }) {}

TControl::~TControl() {
  // Matters for controls that are not TWinControls; those have already left their parent in their
  // own destructor.
  if (parent_) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent == this) throw EInvalidOperation("Um controle não pode ser o seu próprio pai");
  // Leaves the old parent before joining the new one, so a control is never in two controls_
  // lists.
  if (parent_) parent_->RemoveControl(this);
  parent_ = parent;
  if (parent_) parent_->InsertControl(this);
  Changed("Parent");
}

TForm* TControl::ParentForm() const {
  const TControl* control = this;
  while (control->parent_) control = control->parent_;
  // Gives nullptr when the topmost control is not a form; a form without a parent gives itself.
  return dynamic_cast<TForm*>(const_cast<TControl*>(control));
}

void TControl::SetVisibleValue(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed("Visible");
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  // The focus is given up while the control still counts as visible. A form is not asked to
  // defocus itself.
  if (!visible) {
    // A control that goes out of sight gives up the focus it holds.
    if (auto* self = dynamic_cast<TWinControl*>(this))
      if (TForm* form = ParentForm(); form && form != this) form->DefocusControl(self);
  }
  SetVisibleValue(visible);
}

bool TControl::Showing() const {
  if (!visible_) return false;
  if (parent_) return parent_->Showing();
  // A chain that does not end in a form is not showing, even if every control in it is visible.
  return dynamic_cast<const TForm*>(this) != nullptr;
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed("Enabled");
}

bool TControl::EnabledInForm() const {
  for (const TControl* control = this; control; control = control->parent_)
    if (!control->enabled_) return false;
  return true;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed("Bounds");
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  Changed("Align");
}

void TControl::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed("Color");
}

void TControl::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed("Text");
  // Runs after the text is stored and reported, so overrides can read Text() and may set it again.
  TextChanged();
}

void TControl::SetHint(std::string hint) {
  if (hint == hint_) return;
  hint_ = std::move(hint);
  Changed("Hint");
}

void TControl::SetShowHint(bool showHint) {
  if (showHint == showHint_) return;
  showHint_ = showHint;
  Changed("ShowHint");
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  if (menu == popupMenu_) return;
  // Drops the link to the old menu before linking the new one. The link is what lets Notification
  // clear popupMenu_ when the menu is destroyed first.
  if (popupMenu_) RemoveFreeNotification(popupMenu_);
  popupMenu_ = menu;
  if (popupMenu_) FreeNotification(popupMenu_);
  Changed("PopupMenu");
}

void TControl::Notification(TComponent* component) {
  TComponent::Notification(component);
  if (component == popupMenu_) popupMenu_ = nullptr;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // Leave the parent while this is still a TWinControl, so it drops the focus and the tab
  // order entry; the children may outlive this part of the object (their owner frees them).
  SetParent(nullptr);
  // Children that live on must not call RemoveControl on a destroyed parent from their own
  // destructors.
  for (TControl* control : controls_) control->parent_ = nullptr;
  controls_.clear();
  tabList_.clear();
}

bool TWinControl::ContainsControl(const TControl* control) const {
  for (; control; control = control->Parent())
    if (control == this) return true;
  return false;
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  // Children join the end of the tab order, so it follows the order of placing until SetTabOrder
  // changes it.
  if (auto* win = dynamic_cast<TWinControl*>(control)) tabList_.push_back(win);
}

void TWinControl::RemoveControl(TControl* control) {
  // The focus moves off first, while the control is still in both lists.
  if (TForm* form = ParentForm())
    if (auto* win = dynamic_cast<TWinControl*>(control)) form->DefocusControl(win);
  std::erase(controls_, control);
  std::erase_if(tabList_, [control](TWinControl* win) { return static_cast<TControl*>(win) == control; });
}

void TWinControl::SetTabStop(bool tabStop) {
  if (tabStop == tabStop_) return;
  tabStop_ = tabStop;
  Changed("TabStop");
}

int TWinControl::TabOrder() const {
  TWinControl* parent = Parent();
  if (!parent) return -1;
  auto& list = parent->tabList_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  TWinControl* parent = Parent();
  if (!parent) return;
  auto& list = parent->tabList_;
  std::erase(list, this);
  // The control's own entry is already out, so the largest position is the count of its siblings.
  // With three children, order 9 becomes 2, the last place, and -5 becomes 0.
  order = std::clamp(order, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + order, this);
  Changed("TabOrder");
}

bool TWinControl::CanFocus() const { return ParentForm() && Showing() && EnabledInForm(); }

bool TWinControl::Focused() const {
  TForm* form = ParentForm();
  return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  TForm* form = ParentForm();
  if (!form || !CanFocus()) throw EInvalidOperation("Não é possível focar um controle desabilitado ou invisível");
  // The form has no control to move the focus to when it is itself the target.
  if (form == this) return;
  form->FocusControl(this);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::WithoutOnExit(const std::function<void()>& leave) {
  // Sets the flag and remembers its former value, restoring it even when `leave` throws. In a
  // nested call the inner one puts back true, so the outer one stays quiet.
  struct Restore {
    bool& flag;
    bool was;
    ~Restore() { flag = was; }
  } restore{quietExit_, std::exchange(quietExit_, true)};
  leave();
}

void TWinControl::DoExit() {
  // Only the handler is held back; steps that an override adds to DoExit still run.
  if (OnExit && !quietExit_) OnExit(this);
}
