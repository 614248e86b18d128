#include "platform/ui/db_grid.h"

#include "platform/ui/labels.h"

#include "platform/base/utf8.h"

#include "platform/base/text.h"

#include <algorithm>

TField* TColumn::Field() const {
  TDataSet* dataSet = grid_.DataSet();
  if (!dataSet || !dataSet->Active() || fieldName_.empty()) return nullptr;
  return dataSet->FindField(fieldName_);
}

std::string TColumn::TitleCaption() const {
  if (!titleCaption_.empty()) return titleCaption_;
  if (TField* field = Field()) return field->DisplayLabel();
  return fieldName_;
}

int TColumn::Index() const {
  for (int i = 0; i < grid_.ColumnCount(); ++i)
    if (grid_.Columns(i) == this) return i;
  return -1;
}

TDBGrid::TDBGrid(TComponent* owner)
    : TWinControl(owner), link_([this] { DataChanged(); }, [this] { WriteCell(); }) {
  SetTabStop(true);
  SetColor(clWindow);
}

TDBGrid::~TDBGrid() = default;

void TColumn::SetWidth(int width) {
  if (width_ == width) return;
  width_ = width;
  grid_.ColumnWidthChanged();
}

void TDBGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

TColumn* TDBGrid::AddColumn() {
  if (!customColumns_) columns_.clear();
  customColumns_ = true;
  columns_.push_back(std::make_unique<TColumn>(*this));
  Changed("Columns");
  return columns_.back().get();
}

void TDBGrid::ClearColumns() {
  columns_.clear();
  customColumns_ = false;
  RebuildDefaultColumns();
}

TColumn* TDBGrid::ColumnByFieldName(std::string_view fieldName) const {
  for (const auto& column : columns_)
    if (SameText(column->FieldName(), fieldName)) return column.get();
  return nullptr;
}

void TDBGrid::SetReadOnly(bool readOnly) {
  if (readOnly == readOnly_) return;
  readOnly_ = readOnly;
  Changed("ReadOnly");
}

void TDBGrid::SetOptions(TGridOptions options) {
  if (options == options_) return;
  options_ = options;
  Changed("Options");
}

void TDBGrid::SetSelectedIndex(int index) {
  if (index < 0 || index >= ColumnCount() || index == selectedIndex_) return;
  WriteCell();
  selectedIndex_ = index;
  Changed("SelectedIndex");
}

TColumn* TDBGrid::SelectedColumn() const {
  return selectedIndex_ >= 0 && selectedIndex_ < ColumnCount() ? Columns(selectedIndex_) : nullptr;
}

TField* TDBGrid::SelectedField() const {
  TColumn* column = SelectedColumn();
  return column ? column->Field() : nullptr;
}

bool TDBGrid::CurrentRowSelected() const {
  TDataSet* dataSet = DataSet();
  if (!dataSet || !dataSet->Active() || dataSet->IsEmpty()) return false;
  return std::find(selectedRows_.begin(), selectedRows_.end(), dataSet->GetBookmark()) != selectedRows_.end();
}

void TDBGrid::SetCurrentRowSelected(bool selected) {
  TDataSet* dataSet = DataSet();
  if (!dataSet || !dataSet->Active() || dataSet->IsEmpty() || selected == CurrentRowSelected()) return;
  if (selected)
    selectedRows_.push_back(dataSet->GetBookmark());
  else
    std::erase(selectedRows_, dataSet->GetBookmark());
  Changed("SelectedRows");
}

void TDBGrid::DefaultDrawColumnCell(const TRect&, int, TColumn*, TGridDrawState) {}

void TCanvas::Draw(int, int, const TImage* image) {
  if (image) drawnIcon_ = image->IconName();
}

TCellAppearance TDBGrid::DrawCell(int dataCol, TGridDrawState state) {
  TColumn* column = Columns(dataCol);
  canvas_.ClearDrawing();
  canvas_.Font()->Assign(*Font());
  canvas_.Brush()->SetColor(column->Color());
  if (state.Contains(gdSelected)) {
    canvas_.Brush()->SetColor(clHighlight);
    canvas_.Font()->SetColor(clHighlightText);
  }
  if (OnDrawColumnCell) OnDrawColumnCell(this, TRect{}, dataCol, column, state);
  TField* field = column->Field();
  return {field ? field->DisplayText() : std::string(), canvas_.Brush()->Color(), canvas_.Font()->Color(),
          canvas_.Font()->Style(), canvas_.DrawnIcon()};
}

void TDBGrid::TitleClick(TColumn* column) {
  if (OnTitleClick) OnTitleClick(column);
}

bool TDBGrid::NextColumn() {
  int count = ColumnCount();
  for (int step = 1; step <= count; ++step) {
    int index = (selectedIndex_ + step) % count;
    if (Columns(index)->Visible()) {
      WriteCell();
      selectedIndex_ = index;
      Changed("SelectedIndex");
      return true;
    }
  }
  return true;
}

bool TDBGrid::CanEditCell() {
  TColumn* column = SelectedColumn();
  return !readOnly_ && options_.Contains(dgEditing) && column && !column->ReadOnly() && link_.DataSource() &&
         [&] {
           TField* field = column->Field();
           if (!field || field->ReadOnly || !DataSet()->CanModify()) return false;
           if (DataSet()->State() == dsBrowse) DataSet()->Edit();
           return DataSet()->State() == dsEdit || DataSet()->State() == dsInsert;
         }();
}

void TDBGrid::DefaultKeyPress(char32_t& key) {
  if (key == 0 || (key < U' ' && key != U'\b')) return;
  if (!CanEditCell()) {
    key = 0;
    return;
  }
  if (!cellModified_) cellText_.clear();
  if (key == U'\b')
    RemoveLastUtf8(cellText_);
  else
    AppendUtf8(cellText_, key);
  cellModified_ = true;
}

void TDBGrid::WriteCell() {
  TField* field = SelectedField();
  if (!cellModified_ || !field) return;
  writing_ = true;
  try {
    field->SetAsString(cellText_);
  } catch (...) {
    writing_ = false;
    throw;
  }
  writing_ = false;
  cellModified_ = false;
}

void TDBGrid::DoExit() {
  WriteCell();
  TWinControl::DoExit();
}

void TDBGrid::DataChanged() {
  if (writing_) return;
  cellModified_ = false;
  if (!customColumns_) RebuildDefaultColumns();
  Changed("Data");
}

void TDBGrid::RebuildDefaultColumns() {
  TDataSet* dataSet = DataSet();
  std::vector<std::string> names;
  if (dataSet && dataSet->Active())
    for (int i = 0; i < dataSet->FieldCount(); ++i)
      if (dataSet->Fields(i).Visible) names.push_back(dataSet->Fields(i).FieldName());
  bool same = names.size() == columns_.size();
  for (std::size_t i = 0; same && i < names.size(); ++i) same = columns_[i]->FieldName() == names[i];
  if (same) return;
  columns_.clear();
  for (const std::string& name : names) {
    columns_.push_back(std::make_unique<TColumn>(*this));
    columns_.back()->SetFieldName(name);
  }
  if (selectedIndex_ >= ColumnCount()) selectedIndex_ = 0;
  Changed("Columns");
}
