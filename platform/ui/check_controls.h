#pragma once

// Check boxes, radio buttons and radio groups. Their OnClick runs whenever the checked
// state or the chosen item changes, from code as well as from the mouse.
#include <set>

#include "platform/ui/control.h"

#include "platform/base/string_list.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWinControl {
public:
  explicit TCheckBox(TComponent* owner);

  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return state_; }
  virtual void SetState(TCheckBoxState state);
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool allow) { allowGrayed_ = allow; }

  // Unchecked -> checked -> grayed (when allowed) -> unchecked.
  virtual void Toggle();
  void ClickedByUser() override { Toggle(); }
  bool DialogKey(Word key, TShiftState shift) override;

private:
  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
};

class TRadioButton : public TWinControl {
public:
  explicit TRadioButton(TComponent* owner);

  bool Checked() const { return checked_; }
  // Checking one unchecks the radio buttons beside it.
  void SetChecked(bool checked);
  void ClickedByUser() override { SetChecked(true); }

private:
  bool checked_ = false;
};

class TRadioGroup : public TWinControl {
public:
  explicit TRadioGroup(TComponent* owner);

  const TStringList& Items() const { return items_; }
  void SetItems(TStringList items);
  // -1 = none chosen.
  int ItemIndex() const { return itemIndex_; }
  virtual void SetItemIndex(int index);
  // The clerk picks an item (a data-aware group also marks its field to be written).
  virtual void ChooseItem(int index) { SetItemIndex(index); }
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  // One item's button switched off: shown greyed, the clerk cannot pick it. New items are
  // all enabled again.
  bool ItemEnabled(int index) const { return !disabled_.count(index); }
  void SetItemEnabled(int index, bool enabled);

private:
  TStringList items_;
  int itemIndex_ = -1;
  int columns_ = 1;
  std::set<int> disabled_;
};
