/*
 * Presents the grid's dataset as one flat list of master rows, with the detail rows of expanded
 * masters placed among them. Refresh compares the dataset's state with what it saw last time and
 * decides which painted rows stay, go stale or are dropped, then tells the view of added rows, a
 * reset or changed data. A cell is painted when the view asks for it: the current record directly,
 * other rows by moving the dataset over a batch and caching the result. Rows count from 0 while
 * record numbers count from 1, hence the many +1 and -1 steps.
 */
#include "ui_qt/grid_model.h"

#include <QIcon>

#include "ui_qt/control_binding.h"

#include "platform/db/dataset.h"

#include <QBrush>
#include <QFont>

#include <utility>

namespace recv::ui_qt {

namespace {

// Shared by the models of all grids. While it is set, the grid binding ignores change
// notifications, so moving a dataset in order to paint does not refresh the view that asked for
// the cell.
bool reading = false;
constexpr int kRowsPerRead = 64;

TDataSet* OpenDataSet(const TDBGrid& grid) {
  TDataSet* dataSet = grid.DataSet();
  return dataSet && dataSet->Active() ? dataSet : nullptr;
}

// Paints the cell for the record the dataset stands on, so a caller wanting another row must move
// the dataset first.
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
    case ftFloat: return true;
    default: return false;
  }
}

}  // namespace

// Fills columns and rows at once, so a view attached afterwards finds a complete model.
TGridModel::TGridModel(TDBGrid& grid) : grid_(grid) { Refresh(true); }

bool TGridModel::Reading() { return reading; }

// The list is flat: detail rows are rows of the same level, so an index has no children.
int TGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// Model columns number only the shown grid columns. With grid columns 0, 2 and 3 shown, model
// column 1 is grid column 2, and ModelColumn(1) gives -1 because that one is hidden.
int TGridModel::GridColumn(int modelColumn) const {
  return modelColumn >= 0 && modelColumn < static_cast<int>(columns_.size()) ? columns_[modelColumn] : -1;
}

int TGridModel::ModelColumn(int gridColumn) const {
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i] == gridColumn) return static_cast<int>(i);
  return -1;
}

// Must run after a change of the dataset or the columns. It settles the cache first, then the
// detail layout, and signals the view last, since the view may ask for cells as soon as it is
// told.
void TGridModel::Refresh(bool columnsChanged) {
  TDataSet* dataSet = OpenDataSet(grid_);
  const int masterRows = dataSet ? dataSet->FetchedCount() : 0;
  const TDataSetState state = dataSet ? dataSet->State() : dsInactive;
  const int recNo = dataSet ? dataSet->RecNo() : 0;
  std::vector<int> columns;
  for (int i = 0; i < grid_.ColumnCount(); ++i)
    if (grid_.Columns(i)->Shown()) columns.push_back(i);
  // A row written or a dataset read again: what was read is old, and is read again when it
  // can be (shown meanwhile); a row inserted moves the rows after it down; other rows or a
  // closed dataset: what was read is gone. A scroll is not news.
  if (state == dsInsert && masterRows == masterRows_ + 1) {
    std::map<int, TReadRow> moved;
    // Generation -1 marks a row as stale but still showable. Inserting at record 3 moves cached
    // rows 2 and 3 to 3 and 4, leaving row 2 to the new record.
    for (auto& [row, read] : cache_) moved[row >= recNo - 1 ? row + 1 : row] = {std::move(read.cells), -1};
    cache_ = std::move(moved);
    if (currentRowNo_ >= recNo - 1) ++currentRowNo_;
  } else if (state == dsInactive || masterRows != masterRows_) {
    cache_.clear();
    currentRowNo_ = -1;
  } else if (state == dsBrowse && (state != lastState_ || recNo == lastRecNo_)) {
    // Raising the generation makes the cached rows stale without losing them. Browsing from record
    // 5 to 6 is a scroll and skips this; a second call at record 5, or a return to browsing from
    // another state, does not.
    ++generation_;
  }
  // The row left keeps the look it had while current until it is read again.
  if (currentRowNo_ >= 0 && currentRowNo_ != recNo - 1) {
    if (!Fresh(currentRowNo_)) cache_[currentRowNo_] = {std::move(currentRow_.cells), -1};
    currentRowNo_ = -1;
  }
  lastState_ = state;
  lastRecNo_ = recNo;
  // Kept to compare with the new layout, because LayOutDetails rebuilds view_ in place.
  const std::vector<TViewRow> view = view_;
  masterRows_ = masterRows;
  // In other states, such as an insert, the layout made before stays. LayOutDetails counts on
  // masterRows_ being set already.
  if (state == dsBrowse || state == dsInactive) LayOutDetails();
  const int rows = view_.empty() ? masterRows : static_cast<int>(view_.size());
  const bool sameView = view.size() == view_.size() &&
                        std::equal(view.begin(), view.end(), view_.begin(), [](const TViewRow& a, const TViewRow& b) {
                          return a.master == b.master && a.detail == b.detail;
                        });
  if (!columnsChanged && columns == columns_ && view.empty() && view_.empty() && rows > rows_) {
    // More rows read (the user scrolled past the last one read): they are added, not reset.
    beginInsertRows({}, rows_, rows - 1);
    // Qt requires the row count to change between the begin and end calls.
    rows_ = rows;
    endInsertRows();
    if (rows_ > 0 && !columns_.empty())
      emit dataChanged(index(0, 0), index(rows_ - 1, static_cast<int>(columns_.size()) - 1));
    return;
  }
  if (columnsChanged || columns != columns_ || rows != rows_ || !sameView) {
    // A reset makes the view lose its current cell; the binding sets it again after its Refresh.
    beginResetModel();
    columns_ = std::move(columns);
    rows_ = rows;
    endResetModel();
    return;
  }
  if (rows_ > 0 && !columns_.empty())
    emit dataChanged(index(0, 0), index(rows_ - 1, static_cast<int>(columns_.size()) - 1));
}

// Rows are fetched on demand only while no detail rows are laid out, as fetchMore appends at the
// end without touching view_.
bool TGridModel::canFetchMore(const QModelIndex& parent) const {
  TDataSet* dataSet = OpenDataSet(grid_);
  return !parent.isValid() && view_.empty() && dataSet && dataSet->State() == dsBrowse && dataSet->MoreToFetch();
}

void TGridModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent)) return;
  TDataSet* dataSet = OpenDataSet(grid_);
  try {
    dataSet->FetchNext();
  } catch (...) {
    // The rows read stand; the error comes again when the rows after them are needed.
    return;
  }
  const int rows = dataSet->FetchedCount();
  // Nothing is left to announce if a Refresh during the fetch has already counted these rows.
  if (rows <= rows_) return;
  beginInsertRows({}, rows_, rows - 1);
  // Kept in step with the fetched count, or the next Refresh would take the new rows for a
  // different result and clear the cache.
  masterRows_ = rows;
  rows_ = rows;
  endInsertRows();
}

// Leaves view_ empty when nothing is expanded, and the other methods then take a model row as the
// master row itself. With three masters and the second expanded to details 5 and 6, view_ holds
// (0,0), (1,0), (1,5), (1,6), (2,0), where detail 0 marks a master row.
void TGridModel::LayOutDetails() {
  view_.clear();
  expandable_.clear();
  expanded_.clear();
  detailCache_.clear();
  if (!grid_.DetailVisible()) return;
  std::vector<std::pair<int, std::vector<int>>> expandedRows;
  try {
    for (int recNo : grid_.ExpandableRows()) expandable_.insert(recNo);
    expandedRows = grid_.ExpandedRows();
  } catch (...) {
    // Key fields the datasets do not have: the grid shows its master rows alone.
    expandable_.clear();
    return;
  }
  if (expandedRows.empty()) return;
  // One pass over both lists, which works only if the expanded rows come in ascending record
  // order.
  auto next = expandedRows.begin();
  for (int master = 0; master < masterRows_; ++master) {
    view_.push_back({master, 0});
    if (next == expandedRows.end() || next->first != master + 1) continue;
    expanded_.insert(master + 1);
    for (int detail : next->second) view_.push_back({master, detail});
    ++next;
  }
}

// Gives -1 for a detail row as well as for a row out of range; callers use this to tell the two
// kinds of row apart.
int TGridModel::MasterRow(int row) const {
  if (view_.empty()) return row >= 0 && row < rows_ ? row : -1;
  if (row < 0 || row >= static_cast<int>(view_.size()) || view_[row].detail) return -1;
  return view_[row].master;
}

int TGridModel::ModelRow(int masterRow) const {
  if (view_.empty()) return masterRow;
  for (std::size_t i = 0; i < view_.size(); ++i)
    if (view_[i].master == masterRow && !view_[i].detail) return static_cast<int>(i);
  return -1;
}

int TGridModel::BandOf(int column) const {
  const int gridColumn = GridColumn(column);
  return gridColumn >= 0 ? grid_.Columns(gridColumn)->BandIndex() : -1;
}

// Called while the footer is being painted, so a failing sum gives an empty text instead of an
// exception inside the paint event.
QString TGridModel::FooterText(int column) const {
  const int gridColumn = GridColumn(column);
  if (gridColumn < 0) return {};
  try {
    return Q(grid_.Columns(gridColumn)->FooterText());
  } catch (...) {
    return {};
  }
}

bool TGridModel::Fresh(int row) const {
  auto found = cache_.find(row);
  return found != cache_.end() && found->second.generation == generation_;
}

// Reads up to 64 rows from `first`, stopping at the last fetched one: with 50 rows and `first` 10
// it covers 10 to 49. It does nothing outside browsing, where moving the dataset could disturb a
// pending edit, so stale rows stay on show meanwhile.
void TGridModel::ReadRows(int first) const {
  TDataSet* dataSet = OpenDataSet(grid_);
  if (!dataSet || dataSet->State() != dsBrowse) return;
  const int current = dataSet->RecNo();
  reading = true;
  // The form's scroll handlers are taken off during the read, since the user has not moved; they
  // go back once the record is restored.
  auto beforeScroll = std::exchange(dataSet->BeforeScroll, nullptr);
  auto afterScroll = std::exchange(dataSet->AfterScroll, nullptr);
  dataSet->DisableControls();
  try {
    for (int row = first; row < std::min(masterRows_, first + kRowsPerRead); ++row) {
      if (row + 1 == current || Fresh(row)) continue;
      dataSet->SetRecNo(row + 1);
      TReadRow read{{}, generation_};
      for (int column = 0; column < grid_.ColumnCount(); ++column) read.cells.push_back(Paint(grid_, column));
      // Stored only when the whole row is painted, so a failure midway leaves the older entry in
      // place.
      cache_[row] = std::move(read);
    }
  } catch (...) {}
  try {
    // Has its own try so that the handlers, the controls and the flag are restored even when the
    // move back fails.
    dataSet->SetRecNo(current);
  } catch (...) {}
  dataSet->BeforeScroll = std::move(beforeScroll);
  dataSet->AfterScroll = std::move(afterScroll);
  dataSet->EnableControls();
  // Cleared after EnableControls, so that a notification sent by that call is still ignored.
  reading = false;
}

// The pointer returned is for immediate use: the next call for the current row overwrites
// current_, and a refresh can drop cached rows. nullptr means there is nothing to show.
const TCellAppearance* TGridModel::Cell(int row, int column) const {
  const int gridColumn = GridColumn(column);
  TDataSet* dataSet = OpenDataSet(grid_);
  if (gridColumn < 0 || !dataSet || gridColumn >= grid_.ColumnCount()) return nullptr;
  if (!view_.empty()) {
    if (row < 0 || row >= static_cast<int>(view_.size())) return nullptr;
    if (view_[row].detail) return DetailCell(view_[row], column);
    row = view_[row].master;
  }
  if (row + 1 == dataSet->RecNo()) {
    current_ = Paint(grid_, gridColumn);
    // The whole row is kept, not just the cell asked for, so that Refresh can save its look when
    // the dataset moves on.
    if (currentRowNo_ != row || currentRow_.cells.size() != static_cast<std::size_t>(grid_.ColumnCount())) {
      currentRowNo_ = row;
      currentRow_.cells.clear();
      for (int column = 0; column < grid_.ColumnCount(); ++column) currentRow_.cells.push_back(Paint(grid_, column));
    }
    currentRow_.cells[static_cast<std::size_t>(gridColumn)] = current_;
    return &current_;
  }
  // Does not start a second read from within one; a stale entry, if there is one, is shown
  // instead.
  if (!Fresh(row) && !reading) ReadRows(row);
  auto found = cache_.find(row);
  if (found == cache_.end() || gridColumn >= static_cast<int>(found->second.cells.size())) return nullptr;
  return &found->second.cells[static_cast<std::size_t>(gridColumn)];
}

// The detail grid's visible columns fill the model's columns from the first on.
const TCellAppearance* TGridModel::DetailCell(const TViewRow& row, int column) const {
  TDBGrid* detail = grid_.DetailLevel();
  if (!detail) return nullptr;
  auto found = detailCache_.find(row.detail);
  if (found == detailCache_.end()) {
    std::vector<TCellAppearance> cells;
    reading = true;
    for (int i = 0; i < detail->ColumnCount(); ++i) {
      if (!detail->Columns(i)->Shown()) continue;
      try {
        cells.push_back(detail->DrawCellAt(row.detail, i));
      } catch (...) {
        // An empty cell holds the place, so the columns after a failed one do not shift left.
        cells.push_back({});
      }
    }
    reading = false;
    found = detailCache_.emplace(row.detail, std::move(cells)).first;
  }
  return column < static_cast<int>(found->second.size()) ? &found->second[static_cast<std::size_t>(column)] : nullptr;
}

QVariant TGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Answered before any cell is looked up, so asking for alignment never moves the dataset. The
  // column's own alignment wins; otherwise numbers go right and the rest left.
  if (role == Qt::TextAlignmentRole) {
    TColumn* column = GridColumn(index.column()) >= 0 ? grid_.Columns(GridColumn(index.column())) : nullptr;
    const TAlignment alignment = column && column->Alignment()         ? *column->Alignment()
                                 : column && IsNumber(column->Field()) ? taRightJustify
                                                                       : taLeftJustify;
    return QVariant::fromValue(Qt::AlignVCenter | (alignment == taRightJustify ? Qt::AlignRight
                                                   : alignment == taCenter     ? Qt::AlignHCenter
                                                                               : Qt::AlignLeft));
  }
  if (role != Qt::DisplayRole && role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole &&
      role != Qt::DecorationRole && role != Qt::CheckStateRole && role != Qt::ToolTipRole)
    return {};
  const TCellAppearance* cell = Cell(index.row(), index.column());
  if (!cell) return {};
  switch (role) {
    case Qt::CheckStateRole:
      // An invalid value for other editors keeps the view from drawing a check box.
      return cell->Editor == ceCheckBox ? QVariant(cell->Checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::ToolTipRole: return cell->Editor == ceMemo ? Q(cell->Text) : QVariant();
    case Qt::DisplayRole: {
      // Line breaks of a text show as spaces: a cell is one line.
      QString text = Q(cell->Text);
      // The pair goes first, so that it becomes one space and not two.
      text.replace(QLatin1String("\r\n"), QLatin1String(" "));
      text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
      return text;
    }
    case Qt::BackgroundRole: return QBrush(ToQColor(cell->BrushColor));
    case Qt::ForegroundRole: return QBrush(ToQColor(cell->FontColor));
    case Qt::DecorationRole: return cell->Icon.empty() ? QVariant() : QVariant(QIcon::fromTheme(Q(cell->Icon)));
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
  const int master = MasterRow(section);
  if (master < 0) return QString();
  // The marks add up: the current row with collapsed details shows "▶+". Detail rows have returned
  // an empty title above.
  QString mark = dataSet && master + 1 == dataSet->RecNo() ? QStringLiteral("▶") : QString();
  if (Expandable(master)) mark += Expanded(master) ? QStringLiteral("−") : QStringLiteral("+");
  return mark;
}

}  // namespace recv::ui_qt
