/*
 * Keeps a table of texts with its column widths and selected row, re-fitted by Resize whenever the
 * column or row count changes. Indexes outside the grid read as empty and write nothing. SetRow
 * alone clamps the selection, so code that moves its limits calls it again, and changes are
 * announced through Changed as "Layout", "Cells" or "Row".
 */
#include "platform/ui/string_grid.h"

#include <algorithm>

TStringGrid::TStringGrid(TComponent* owner) : TWinControl(owner) { Resize(); }

void TStringGrid::Resize() {
  // Only added columns get 64 pixels; the ones that remain keep their width.
  widths_.resize(static_cast<std::size_t>(col_count_), 64);
  cells_.resize(static_cast<std::size_t>(row_count_));
  for (auto& row : cells_) row.resize(static_cast<std::size_t>(col_count_));
  // Fewer rows can leave the selection past the end: with one fixed row, cutting 5 rows to 3 moves
  // row 4 to 2.
  SetRow(row_);
  Changed("Layout");
}

void TStringGrid::SetColCount(int count) {
  count = std::max(count, 0);
  if (count == col_count_) return;
  col_count_ = count;
  Resize();
}

void TStringGrid::SetRowCount(int count) {
  count = std::max(count, 0);
  if (count == row_count_) return;
  row_count_ = count;
  Resize();
}

void TStringGrid::SetFixedCols(int count) {
  fixed_cols_ = std::clamp(count, 0, col_count_);
  Changed("Layout");
}

void TStringGrid::SetFixedRows(int count) {
  fixed_rows_ = std::clamp(count, 0, row_count_);
  SetRow(row_);
  Changed("Layout");
}

void TStringGrid::SetDefaultRowHeight(int height) {
  row_height_ = std::max(height, 1);
  Changed("Layout");
}

int TStringGrid::ColWidths(int col) const {
  return col >= 0 && col < col_count_ ? widths_[static_cast<std::size_t>(col)] : 0;
}

void TStringGrid::SetColWidths(int col, int width) {
  if (col < 0 || col >= col_count_) return;
  widths_[static_cast<std::size_t>(col)] = std::max(width, 0);
  Changed("Layout");
}

const std::string& TStringGrid::Cells(int col, int row) const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string vazio;
  if (col < 0 || col >= col_count_ || row < 0 || row >= row_count_) return vazio;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TStringGrid::SetCells(int col, int row, std::string text) {
  if (col < 0 || col >= col_count_ || row < 0 || row >= row_count_) return;
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
  Changed("Cells");
}

void TStringGrid::SetRowSelect(bool on) {
  row_select_ = on;
  Changed("Layout");
}

void TStringGrid::SetRow(int row) {
  // std::clamp needs low <= high, hence the inner max: one row that is also fixed gives the range
  // 1 to 1.
  row = std::clamp(row, fixed_rows_, std::max(fixed_rows_, row_count_ - 1));
  if (row == row_) return;
  row_ = row;
  Changed("Row");
}
