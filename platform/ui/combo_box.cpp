/*
 * Keeps a combo box's text and item index in step from both sides. SetItemIndex writes the item's
 * text, while TextChanged looks up text set otherwise and adjusts the index. The user paths,
 * ChooseItem and DefaultKeyPress, go through these same setters and then run the events.
 */
#include "platform/ui/combo_box.h"

#include "platform/base/utf8.h"

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetColor(clWindow);
}

void TComboBox::SetItems(TStringList items) {
  items_ = std::move(items);
  Changed("Items");
  if (itemIndex_ >= items_.Count()) SetItemIndex(-1);
}

void TComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= items_.Count()) index = -1;
  // The same index is applied again when the text no longer matches its item.
  if (index == itemIndex_ && (index < 0 || Text() == items_[index])) return;
  itemIndex_ = index;
  // Keeps TextChanged from looking the text up and replacing the index just set.
  settingItem_ = true;
  SetText(index >= 0 ? items_[index] : std::string());
  settingItem_ = false;
  Changed("ItemIndex");
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  if (style == style_) return;
  style_ = style;
  Changed("Style");
}

void TComboBox::TextChanged() {
  if (settingItem_) return;
  int index = items_.IndexOf(Text());
  if (style_ == csDropDownList && index < 0 && !Text().empty()) {
    SetItemIndex(-1);
    return;
  }
  if (index != itemIndex_) {
    itemIndex_ = index;
    Changed("ItemIndex");
  }
}

void TComboBox::ChooseItem(int index) {
  SetItemIndex(index);
  Click();
  if (OnSelect)
    OnSelect(this);
  else
    Change();
}

void TComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TComboBox::DefaultKeyPress(char32_t& key) {
  // A drop-down list takes no typing, and of the control characters only backspace edits the text.
  if (style_ == csDropDownList || key == 0 || (key < U' ' && key != U'\b')) return;
  std::string text = Text();
  if (key == U'\b')
    RemoveLastUtf8(text);
  else
    AppendUtf8(text, key);
  // SetText updates the index first, so OnChange sees text and index agreeing.
  SetText(std::move(text));
  Change();
}
