#pragma once
// Combo boxes. Choosing an item with the mouse or typing in the edit part runs the events
// (OnClick, then OnSelect or else OnChange); setting ItemIndex or Text from code does not.
#include "platform/ui/control.h"

#include "platform/base/string_list.h"

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TComboBox : public TWinControl {
public:
  explicit TComboBox(TComponent* owner);

  const TStringList& Items() const { return items_; }
  void SetItems(TStringList items);
  // -1 = no item; the text follows the chosen item.
  int ItemIndex() const { return itemIndex_; }
  virtual void SetItemIndex(int index);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count) { dropDownCount_ = count; }

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;

  // The user picks an item from the list.
  virtual void ChooseItem(int index);
  void DefaultKeyPress(char32_t& key) override;

protected:
  virtual void Change();
  // A drop-down list takes the item of the text set; -1 when none matches.
  void TextChanged() override;

private:
  TStringList items_;
  int itemIndex_ = -1;
  TComboBoxStyle style_ = csDropDown;
  int dropDownCount_ = 8;
  bool settingItem_ = false;
};
