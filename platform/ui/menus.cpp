/*
 * Maintains a tree of menu items linked both ways by raw pointers, and finds and clicks items by
 * shortcut. Insert and Remove keep an item's parent_ and its parent's items_ in step. TPopupMenu
 * holds a root item whose children are the top level and searches from there.
 */
#include "platform/ui/menus.h"

#include <algorithm>

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
  // Both directions are cut so that no pointer to this item stays behind; the children are
  // detached, not deleted.
  if (parent_) parent_->Remove(this);
  for (TMenuItem* item : items_) item->parent_ = nullptr;
}

void TMenuItem::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed("Caption");
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
  if (shortCut == shortCut_) return;
  shortCut_ = shortCut;
  Changed("ShortCut");
}

void TMenuItem::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed("Enabled");
}

void TMenuItem::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed("Visible");
}

void TMenuItem::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Changed("Checked");
}

void TMenuItem::Click() {
  if (enabled_ && OnClick) OnClick(this);
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto found = std::find(items_.begin(), items_.end(), item);
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item || item == this) return;
  // Detaching comes before the clamp because a move within the same menu shortens items_: with
  // three items, index 3 becomes 2.
  if (item->parent_) item->parent_->Remove(item);
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  Changed("Items");
}

void TMenuItem::Remove(TMenuItem* item) {
  if (std::erase(items_, item) == 0) return;
  item->parent_ = nullptr;
  Changed("Items");
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) const {
  if (shortCut == 0) return nullptr;
  // Depth-first, and the first match ends the search even if that item is disabled.
  for (TMenuItem* item : items_) {
    if (item->shortCut_ == shortCut) return item;
    if (TMenuItem* found = item->FindShortCut(shortCut)) return found;
  }
  return nullptr;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(this)) {}

bool TPopupMenu::IsShortCut(TShortCut shortCut) {
  TMenuItem* item = items_->FindShortCut(shortCut);
  // A disabled ancestor blocks the items below it, the root included.
  for (TMenuItem* up = item; up; up = up->Parent())
    if (!up->Enabled()) return false;
  if (!item) return false;
  item->Click();
  return true;
}
