#pragma once
// The rows of a data-aware grid as a Qt table model: one column per visible grid column,
// captioned by its title; each cell painted by the grid's cell painter (its brush and font
// colours and style). The rows other than the current one are read with the dataset's
// scroll events muted and its controls disabled, as a grid reads its row buffers, and
// kept until the data changes; only a browsing dataset is read that way.
#include "platform/ui/db_grid.h"

#include <QAbstractTableModel>

#include <map>
#include <vector>

namespace recv::ui_qt {

class TGridModel : public QAbstractTableModel {
public:
  explicit TGridModel(TDBGrid& grid);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The grid's columns or data changed (also when the dataset only scrolled).
  void Refresh(bool columnsChanged);
  // The grid column shown in a model column, and back; -1 when none.
  int GridColumn(int modelColumn) const;
  int ModelColumn(int gridColumn) const;
  // While rows are read the grid's own data notifications are not news.
  static bool Reading();

private:
  const TCellAppearance* Cell(int row, int column) const;
  void ReadRows(int first) const;

  TDBGrid& grid_;
  std::vector<int> columns_;  // grid column of each model column
  int rows_ = 0;
  int lastRecNo_ = 0;
  TDataSetState lastState_ = dsInactive;
  mutable TCellAppearance current_;
  mutable std::map<int, std::vector<TCellAppearance>> cache_;
};

}  // namespace recv::ui_qt
