#pragma once
// Controls: what sits on a form. TControl has the common properties; TGraphicControl is
// drawn only (labels, speed buttons: clicking one leaves the focus where it is);
// TWinControl can hold the focus and other controls, in a tab order.
#include "platform/ui/component.h"
#include "platform/ui/events.h"
#include "platform/ui/graphics.h"

#include <string>
#include <vector>

class TWinControl;
class TForm;
class TPopupMenu;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TMouseButton { mbLeft, mbRight, mbMiddle };
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

class TControl : public TComponent {
public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  // The form this control sits on, through its parents.
  TForm* ParentForm() const;

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and so is every parent up to a shown form.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  // Enabled, and so is every parent: what a mouse or keyboard can reach.
  bool EnabledInForm() const;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  void SetBounds(int left, int top, int width, int height);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFont* Font() { return &font_; }
  const TFont* Font() const { return &font_; }

  // Caption and Text are one value: the caption of a label or button, the text of an edit.
  const std::string& Caption() const { return text_; }
  void SetCaption(std::string caption) { SetText(std::move(caption)); }
  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool showHint);

  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

  // Runs OnClick. Called from code it runs even on a disabled control, which is why
  // handlers test their button's Enabled first.
  virtual void Click();
  virtual void DblClick();
  // What a mouse click on the control does (a check box toggles, a button clicks).
  virtual void ClickedByUser() { Click(); }

protected:
  // The text changed (an edit's OnChange).
  virtual void TextChanged() {}
  void Notification(TComponent* component) override;
  void SetVisibleValue(bool visible);

private:
  friend class TWinControl;
  TWinControl* parent_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  TColor color_ = clBtnFace;
  TFont font_;
  std::string text_;
  std::string hint_;
  bool showHint_ = false;
  TPopupMenu* popupMenu_ = nullptr;
};

class TGraphicControl : public TControl {
public:
  using TControl::TControl;
};

class TWinControl : public TControl {
public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(index); }
  bool ContainsControl(const TControl* control) const;

  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);
  // Position among the siblings' tab order; setting it moves the others along.
  int TabOrder() const;
  void SetTabOrder(int order);
  // The focusable children in tab order.
  const std::vector<TWinControl*>& TabList() const { return tabList_; }

  // Showing and enabled up to its form: the focus can land here.
  virtual bool CanFocus() const;
  bool Focused() const;
  // Moves the focus here through the form: the exits of the control left run, then the
  // enters. EInvalidOperation when the control cannot take the focus.
  void SetFocus();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  virtual void DoEnter();
  virtual void DoExit();
  // Runs `leave`, which moves the focus away, with this control's exit steps but not its
  // OnExit: for a routine that then runs that handler once itself.
  void WithoutOnExit(const std::function<void()>& leave);
  // What the control does with a key that no handler swallowed.
  virtual void DefaultKeyDown(Word& /*key*/, TShiftState /*shift*/) {}
  virtual void DefaultKeyPress(char32_t& /*key*/) {}
  // A memo keeps Enter as a line break instead of moving on, and may keep Tab.
  virtual bool WantsReturns() const { return false; }
  virtual bool WantsTabs() const { return false; }
  // A key the control takes before the menus' shortcuts see it (Esc over a grid cell being
  // typed into drops what was typed, instead of the form's "Sair").
  virtual bool WantsKeyFirst(Word /*key*/, TShiftState /*shift*/) const { return false; }
  // A key the control acts on before the key handlers see it (Enter on a focused button
  // clicks it). True when consumed.
  virtual bool DialogKey(Word /*key*/, TShiftState /*shift*/) { return false; }
  // A grid moves to its next column, wrapping to the first, and returns true; other
  // controls return false.
  virtual bool NextColumn() { return false; }

private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);

  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
  bool tabStop_ = false;
  bool quietExit_ = false;
};

// Creates a component owned by `owner` under its name: how a screen's constructor builds
// its menus, timers and dialogs.
template <class T>
T* NewNamed(TComponent* owner, std::string name) {
  T* component = NewComponent<T>(owner);
  component->SetName(std::move(name));
  return component;
}

// The same for a control, placed on `parent`.
template <class T>
T* NewControl(TComponent* owner, std::string name, TWinControl* parent) {
  T* control = NewNamed<T>(owner, std::move(name));
  control->SetParent(parent);
  return control;
}
