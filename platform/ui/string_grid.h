#pragma once
// A grid of texts: ColCount columns by RowCount rows of Cells, each column its width and every
// row DefaultRowHeight pixels high; the first FixedRows rows and FixedCols columns stay in place
// (0 for none). With RowSelect a whole row is selected; Row is the selected one. The texts are
// the program's own: the user reads them and selects a row. Drawn by the front-end.
#include "platform/ui/control.h"

#include <string>
#include <vector>

class TStringGrid : public TWinControl {
public:
  explicit TStringGrid(TComponent* owner);

  int ColCount() const { return col_count_; }
  int RowCount() const { return row_count_; }
  // A smaller grid drops the texts outside it; a larger one starts its new cells empty.
  void SetColCount(int count);
  void SetRowCount(int count);
  int FixedCols() const { return fixed_cols_; }
  int FixedRows() const { return fixed_rows_; }
  void SetFixedCols(int count);
  void SetFixedRows(int count);
  int DefaultRowHeight() const { return row_height_; }
  void SetDefaultRowHeight(int height);
  // 64 pixels until set; outside the grid, 0 and nothing set.
  int ColWidths(int col) const;
  void SetColWidths(int col, int width);
  // "" outside the grid; a text set outside it is dropped.
  const std::string& Cells(int col, int row) const;
  void SetCells(int col, int row, std::string text);
  bool RowSelect() const { return row_select_; }
  void SetRowSelect(bool on);
  int Row() const { return row_; }
  // Kept inside the rows that are not fixed (FixedRows when there is none).
  void SetRow(int row);

private:
  void Resize();

  int col_count_ = 5;
  int row_count_ = 5;
  int fixed_cols_ = 1;
  int fixed_rows_ = 1;
  int row_height_ = 24;
  bool row_select_ = false;
  int row_ = 1;
  std::vector<int> widths_;
  std::vector<std::vector<std::string>> cells_;  // [row][col]
};
