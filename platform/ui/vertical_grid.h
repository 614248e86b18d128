#pragma once
// A read-only vertical grid: one row per field of the current record of a data source, the
// row's caption on the left and the field's display text on the right. A hidden row is a
// field that is loaded but not shown. Announces "Rows" when its rows change and "Data" when
// the dataset opens, closes, moves or changes state.
#include "platform/ui/control.h"
#include "platform/ui/field_data_link.h"

#include <string>
#include <vector>

struct TVerticalGridRow {
  std::string Caption;
  std::string FieldName;
  bool Visible = true;
};

class TDBVerticalGrid : public TWinControl {
public:
  explicit TDBVerticalGrid(TComponent* owner);

  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* dataSource) { link_.SetDataSource(dataSource); }

  void AddRow(std::string caption, std::string fieldName, bool visible = true);
  int RowCount() const { return static_cast<int>(rows_.size()); }
  const TVerticalGridRow& Row(int index) const { return rows_.at(index); }
  // The shown rows, in order.
  std::vector<const TVerticalGridRow*> VisibleRows() const;
  // The display text of the row's field in the current record; empty without a record or
  // without such a field.
  std::string DisplayText(const TVerticalGridRow& row) const;
  // The caption's row, or nullptr.
  const TVerticalGridRow* RowByCaption(std::string_view caption) const;

private:
  TFieldDataLink link_;
  std::vector<TVerticalGridRow> rows_;
};
