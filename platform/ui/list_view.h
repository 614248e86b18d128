#pragma once
// A list view in report style: columns with titles, one row per item (its caption in the
// first column, its sub-items in the others). The user selects an item with a click
// (OnSelectItem) and double-clicks it (OnDblClick). Items added or removed from code run
// no events.
#include "platform/ui/control.h"
#include "platform/ui/graphics.h"

#include <string>
#include <string_view>
#include <vector>

struct TListColumn {
  std::string Caption{};
  int Width = 50;
  TAlignment Alignment = taLeftJustify;
  bool AutoSize = false;  // takes the width the other columns leave
};

struct TListItem {
  std::string Caption{};
  std::vector<std::string> SubItems{};
};

class TListView : public TWinControl {
public:
  using TWinControl::TWinControl;

  const std::vector<TListColumn>& Columns() const { return columns_; }
  void SetColumns(std::vector<TListColumn> columns);
  const std::vector<TListItem>& Items() const { return items_; }
  TListItem& AddItem(std::string caption, std::vector<std::string> subItems = {});
  void DeleteItem(int index);
  void ClearItems();
  // The item whose caption is `caption`, or -1.
  int IndexOf(std::string_view caption) const;

  // -1 = none selected.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  // The selected item, or nullptr.
  const TListItem* Selected() const;

  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool hotTrack) { hotTrack_ = hotTrack; }

  // The user selects an item (by click): OnSelectItem after the selection changed.
  void SelectItem(int index);
  TNotifyEvent OnSelectItem;

private:
  std::vector<TListColumn> columns_;
  std::vector<TListItem> items_;
  int itemIndex_ = -1;
  bool hotTrack_ = false;
};
