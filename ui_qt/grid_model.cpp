#include "ui_qt/grid_model.h"

#include <QIcon>

#include "ui_qt/control_binding.h"

#include "platform/db/dataset.h"

#include <QBrush>
#include <QFont>

#include <utility>

namespace recv::ui_qt {

namespace {

bool reading = false;
constexpr int kRowsPerRead = 64;

TDataSet* OpenDataSet(const TDBGrid& grid) {
  TDataSet* dataSet = grid.DataSet();
  return dataSet && dataSet->Active() ? dataSet : nullptr;
}

TCellAppearance Paint(TDBGrid& grid, int column) {
  try {
    return grid.DrawCell(column);
  } catch (...) {
    // A painter that fails leaves the cell with the field's text in the grid's colours.
    TField* field = grid.Columns(column)->Field();
    return {field ? field->DisplayText() : std::string(), clWindow, clWindowText, {}, {}};
  }
}

bool IsNumber(const TField* field) {
  if (!field) return false;
  switch (field->DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftFloat:
      return true;
    default:
      return false;
  }
}

}  // namespace

TGridModel::TGridModel(TDBGrid& grid) : grid_(grid) { Refresh(true); }

bool TGridModel::Reading() { return reading; }

int TGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

int TGridModel::GridColumn(int modelColumn) const {
  return modelColumn >= 0 && modelColumn < static_cast<int>(columns_.size()) ? columns_[modelColumn] : -1;
}

int TGridModel::ModelColumn(int gridColumn) const {
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i] == gridColumn) return static_cast<int>(i);
  return -1;
}

void TGridModel::Refresh(bool columnsChanged) {
  TDataSet* dataSet = OpenDataSet(grid_);
  const int rows = dataSet ? dataSet->RecordCount() : 0;
  const TDataSetState state = dataSet ? dataSet->State() : dsInactive;
  const int recNo = dataSet ? dataSet->RecNo() : 0;
  std::vector<int> columns;
  for (int i = 0; i < grid_.ColumnCount(); ++i)
    if (grid_.Columns(i)->Visible()) columns.push_back(i);
  // A row written, a dataset read again or closed: what was read is old. A scroll is not.
  // While a row is edited the other rows cannot be read, so they stay as they were.
  if (state == dsBrowse && (state != lastState_ || recNo == lastRecNo_ || rows != rows_)) cache_.clear();
  if (state == dsInactive) cache_.clear();
  lastState_ = state;
  lastRecNo_ = recNo;
  if (columnsChanged || columns != columns_ || rows != rows_) {
    beginResetModel();
    columns_ = std::move(columns);
    rows_ = rows;
    endResetModel();
    return;
  }
  if (rows_ > 0 && !columns_.empty())
    emit dataChanged(index(0, 0), index(rows_ - 1, static_cast<int>(columns_.size()) - 1));
}

void TGridModel::ReadRows(int first) const {
  TDataSet* dataSet = OpenDataSet(grid_);
  if (!dataSet || dataSet->State() != dsBrowse) return;
  const int current = dataSet->RecNo();
  reading = true;
  auto beforeScroll = std::exchange(dataSet->BeforeScroll, nullptr);
  auto afterScroll = std::exchange(dataSet->AfterScroll, nullptr);
  dataSet->DisableControls();
  try {
    for (int row = first; row < std::min(rows_, first + kRowsPerRead); ++row) {
      if (row + 1 == current || cache_.contains(row)) continue;
      dataSet->SetRecNo(row + 1);
      std::vector<TCellAppearance>& cells = cache_[row];
      for (int column = 0; column < grid_.ColumnCount(); ++column) cells.push_back(Paint(grid_, column));
    }
  } catch (...) {
  }
  try {
    dataSet->SetRecNo(current);
  } catch (...) {
  }
  dataSet->BeforeScroll = std::move(beforeScroll);
  dataSet->AfterScroll = std::move(afterScroll);
  dataSet->EnableControls();
  reading = false;
}

const TCellAppearance* TGridModel::Cell(int row, int column) const {
  const int gridColumn = GridColumn(column);
  TDataSet* dataSet = OpenDataSet(grid_);
  if (gridColumn < 0 || !dataSet || gridColumn >= grid_.ColumnCount()) return nullptr;
  if (row + 1 == dataSet->RecNo()) {
    current_ = Paint(grid_, gridColumn);
    return &current_;
  }
  if (!cache_.contains(row) && !reading) ReadRows(row);
  auto found = cache_.find(row);
  if (found == cache_.end() || gridColumn >= static_cast<int>(found->second.size())) return nullptr;
  return &found->second[static_cast<std::size_t>(gridColumn)];
}

QVariant TGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) {
    TColumn* column = GridColumn(index.column()) >= 0 ? grid_.Columns(GridColumn(index.column())) : nullptr;
    const TAlignment alignment = column && column->Alignment() ? *column->Alignment()
                                 : column && IsNumber(column->Field()) ? taRightJustify
                                                                       : taLeftJustify;
    return QVariant::fromValue(Qt::AlignVCenter | (alignment == taRightJustify ? Qt::AlignRight
                                                   : alignment == taCenter     ? Qt::AlignHCenter
                                                                               : Qt::AlignLeft));
  }
  if (role != Qt::DisplayRole && role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole &&
      role != Qt::DecorationRole)
    return {};
  const TCellAppearance* cell = Cell(index.row(), index.column());
  if (!cell) return {};
  switch (role) {
    case Qt::DisplayRole:
      return Q(cell->Text);
    case Qt::BackgroundRole:
      return QBrush(ToQColor(cell->BrushColor));
    case Qt::ForegroundRole:
      return QBrush(ToQColor(cell->FontColor));
    case Qt::DecorationRole:
      return cell->Icon.empty() ? QVariant() : QVariant(QIcon::fromTheme(Q(cell->Icon)));
    default: {
      QFont font;
      font.setPointSize(grid_.Font()->Size());
      font.setBold(cell->FontStyle.Contains(fsBold));
      font.setItalic(cell->FontStyle.Contains(fsItalic));
      font.setUnderline(cell->FontStyle.Contains(fsUnderline));
      font.setStrikeOut(cell->FontStyle.Contains(fsStrikeOut));
      return font;
    }
  }
}

QVariant TGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) {
    const int gridColumn = GridColumn(section);
    return gridColumn >= 0 ? Q(grid_.Columns(gridColumn)->TitleCaption()) : QVariant();
  }
  TDataSet* dataSet = OpenDataSet(grid_);
  return dataSet && section + 1 == dataSet->RecNo() ? QStringLiteral("▶") : QString();
}

}  // namespace recv::ui_qt
