/*
 * Carries out the state changes of check boxes, radio buttons and radio groups. The mouse, the
 * space bar and code all end in the same setters, which return early when nothing changes, store
 * the value, report it through Changed and then run Click. Handlers therefore read the new state.
 * A radio button being unchecked stops after Changed, without a click.
 */
#include "platform/ui/check_controls.h"

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

void TCheckBox::SetState(TCheckBoxState state) {
  if (state == state_) return;
  state_ = state;
  Changed("State");
  Click();
}

void TCheckBox::Toggle() {
  switch (state_) {
    case cbUnchecked: SetState(cbChecked); break;
    // With graying allowed, three toggles from unchecked give checked, grayed, unchecked;
    // otherwise two are enough.
    case cbChecked: SetState(allowGrayed_ ? cbGrayed : cbUnchecked); break;
    case cbGrayed: SetState(cbUnchecked); break;
  }
}

bool TCheckBox::DialogKey(Word key, TShiftState shift) {
  if (key != VK_SPACE || !shift.Empty()) return false;
  Toggle();
  return true;
}

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Changed("Checked");
  if (!checked) return;
  // Siblings are unchecked before Click, so OnClick finds one choice. Their SetChecked(false)
  // returns before this loop, which keeps the calls from bouncing back.
  if (TWinControl* parent = Parent())
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* other = dynamic_cast<TRadioButton*>(parent->Controls(i)); other && other != this)
        other->SetChecked(false);
  Click();
}

TRadioGroup::TRadioGroup(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

void TRadioGroup::SetItems(TStringList items) {
  items_ = std::move(items);
  // The set holds positions, which mean nothing in a new list.
  disabled_.clear();
  Changed("Items");
  // Choosing index 4 and then setting three items drops the choice; index 1 would stay.
  if (itemIndex_ >= items_.Count()) SetItemIndex(-1);
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= items_.Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Changed("ItemIndex");
  Click();
}

void TRadioGroup::SetItemEnabled(int index, bool enabled) {
  if (index < 0 || index >= items_.Count() || enabled == ItemEnabled(index)) return;
  if (enabled)
    disabled_.erase(index);
  else
    disabled_.insert(index);
  Changed("ItemEnabled");
}

void TRadioGroup::SetColumns(int columns) {
  if (columns == columns_) return;
  columns_ = columns;
  Changed("Columns");
}
