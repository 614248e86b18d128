/*
 * Keeps the rows in the order they were added and looks a row's field up by name whenever its text
 * is asked for, so no field pointer is held between calls.
 */
#include "platform/ui/vertical_grid.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"

TDBVerticalGrid::TDBVerticalGrid(TComponent* owner) : TWinControl(owner), link_([this] { Changed("Data"); }, {}) {}

void TDBVerticalGrid::AddRow(std::string caption, std::string fieldName, bool visible) {
  rows_.push_back({std::move(caption), std::move(fieldName), visible});
  Changed("Rows");
}

std::vector<const TVerticalGridRow*> TDBVerticalGrid::VisibleRows() const {
  // The pointers go into rows_ itself, so a later AddRow can invalidate them.
  std::vector<const TVerticalGridRow*> visible;
  for (const TVerticalGridRow& row : rows_)
    if (row.Visible) visible.push_back(&row);
  return visible;
}

std::string TDBVerticalGrid::DisplayText(const TVerticalGridRow& row) const {
  TDataSet* dataSet = link_.DataSet();
  if (!dataSet || dataSet->State() == dsInactive || dataSet->IsEmpty()) return {};
  TField* field = dataSet->FindField(row.FieldName);
  return field ? field->DisplayText() : std::string();
}

const TVerticalGridRow* TDBVerticalGrid::RowByCaption(std::string_view caption) const {
  // Among equal captions the first one added is found.
  for (const TVerticalGridRow& row : rows_)
    if (row.Caption == caption) return &row;
  return nullptr;
}
