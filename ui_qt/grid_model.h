#pragma once
// The rows of a data-aware grid as a Qt table model: one column per visible grid column,
// captioned by its title; each cell painted by the grid's cell painter (its brush and font
// colours and style). The rows other than the current one are read with the dataset's
// scroll events muted and its controls disabled, as a grid reads its row buffers, and
// kept until the data changes; only a browsing dataset is read that way, so while a row is
// edited or inserted the others show as last read (the row just left as it was painted while
// current), never blank. The model's rows
// are those the dataset has fetched: the view fetches more as the user scrolls.
//
// A grid with a detail level shows, under each expanded master row, the detail rows of its
// key, painted by the detail grid (its visible columns from the first model column on).
// A check-box cell gives its state as the check role.
#include "platform/ui/db_grid.h"

#include <QAbstractTableModel>

#include <map>
#include <set>
#include <vector>

namespace recv::ui_qt {

class TGridModel : public QAbstractTableModel {
public:
  explicit TGridModel(TDBGrid& grid);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // The rows are the ones the dataset has read; the view asks for more as it scrolls to the
  // end of them (never all at once to learn a count).
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

  // The grid's columns or data changed (also when the dataset only scrolled).
  void Refresh(bool columnsChanged);
  // The grid column shown in a model column, and back; -1 when none.
  int GridColumn(int modelColumn) const;
  int ModelColumn(int gridColumn) const;
  // While rows are read the grid's own data notifications are not news.
  static bool Reading();

  // The master row (0-based) a model row shows, -1 for a detail row; and back.
  int MasterRow(int row) const;
  int ModelRow(int masterRow) const;
  // Whether a master row has detail rows / shows them.
  bool Expandable(int masterRow) const { return expandable_.contains(masterRow + 1); }
  bool Expanded(int masterRow) const { return expanded_.contains(masterRow + 1); }
  // The band of a model column (-1: none) and the footer under it.
  int BandOf(int column) const;
  QString FooterText(int column) const;
  TDBGrid& Grid() const { return grid_; }

private:
  struct TViewRow {
    int master;  // 0-based master row; for a detail row, the row it stands under
    int detail;  // RecNo of the detail row; 0 for a master row
  };
  const TCellAppearance* Cell(int row, int column) const;
  const TCellAppearance* DetailCell(const TViewRow& row, int column) const;
  void ReadRows(int first) const;
  void LayOutDetails();

  TDBGrid& grid_;
  std::vector<int> columns_;    // grid column of each model column
  std::vector<TViewRow> view_;  // empty while no row is expanded: model rows are master rows
  std::set<int> expandable_;    // master RecNos with detail rows
  std::set<int> expanded_;
  mutable std::map<int, std::vector<TCellAppearance>> detailCache_;  // by detail RecNo
  int masterRows_ = 0;
  int rows_ = 0;
  int lastRecNo_ = 0;
  TDataSetState lastState_ = dsInactive;
  struct TReadRow {
    std::vector<TCellAppearance> cells;
    int generation;  // read before a later change when below generation_
  };
  bool Fresh(int row) const;

  mutable TCellAppearance current_;
  // The current row's cells as last painted, all columns: the look of the row once left.
  mutable TReadRow currentRow_;
  mutable int currentRowNo_ = -1;
  mutable std::map<int, TReadRow> cache_;
  int generation_ = 0;
};

}  // namespace recv::ui_qt
