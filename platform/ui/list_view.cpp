/*
 * Keeps the rows, columns and selected index of a list and calls Changed after edits. Deleting and
 * clearing rows correct the index in the same step, because Selected uses it on items_ without a
 * bounds check.
 */
#include "platform/ui/list_view.h"

#include "platform/base/exceptions.h"

void TListView::SetColumns(std::vector<TListColumn> columns) {
  columns_ = std::move(columns);
  Changed("Columns");
}

// The reference points into a vector, so a later AddItem or DeleteItem can invalidate it.
TListItem& TListView::AddItem(std::string caption, std::vector<std::string> subItems) {
  items_.push_back({std::move(caption), std::move(subItems)});
  Changed("Items");
  return items_.back();
}

void TListView::DeleteItem(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size()))
    throw Exception("Índice da lista fora dos limites (" + std::to_string(index) + ")");
  items_.erase(items_.begin() + index);
  // Deleting row 1 of five with row 4 selected gives 3, the same item; emptying the list gives -1.
  if (itemIndex_ >= static_cast<int>(items_.size()))
    itemIndex_ = static_cast<int>(items_.size()) - 1;
  else if (itemIndex_ > index)
    --itemIndex_;
  Changed("Items");
}

void TListView::ClearItems() {
  items_.clear();
  itemIndex_ = -1;
  Changed("Items");
}

int TListView::IndexOf(std::string_view caption) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].Caption == caption) return static_cast<int>(i);
  return -1;
}

void TListView::SetItemIndex(int index) {
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Changed("ItemIndex");
}

const TListItem* TListView::Selected() const { return itemIndex_ < 0 ? nullptr : &items_[itemIndex_]; }

// The event runs even when the row was already selected.
void TListView::SelectItem(int index) {
  SetItemIndex(index);
  if (OnSelectItem) OnSelectItem(this);
}
