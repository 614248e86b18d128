/*
 * Shows a dataset as a grid and edits its current row; columns read their field from that row, so
 * other rows are reached by walking the dataset. Typed keys gather in a pending cell text, which
 * WriteCell passes to WriteValue before the column, the row or the focus changes, while ticks,
 * list choices and SetCellText go to WriteValue directly. Data notices reach DataChanged, which
 * drops the pending text and marks the footer sums stale, unless the grid itself is writing or a
 * row walk is running. A detail grid is tied to its master by joined key texts, looked up in an
 * index kept until the detail data changes.
 */
#include "platform/ui/db_grid.h"

#include "platform/ui/form.h"
#include "platform/ui/labels.h"
#include "platform/ui/row_walk.h"

#include "platform/base/format.h"
#include "platform/base/utf8.h"

#include "platform/base/text.h"
#include "platform/db/data_source.h"

#include <algorithm>
#include <utility>

using recv::ui::AtRow;
using recv::ui::RowWalkRunning;
using recv::ui::WalkRows;

namespace {

// Splits at semicolons, trims each name and drops the empty ones: "A; B;;" gives A and B. When no
// separator is left, min turns npos into the text's size, so the last name is still taken and
// start then passes the end.
std::vector<std::string> FieldNames(std::string_view names) {
  std::vector<std::string> result;
  std::size_t start = 0;
  while (start <= names.size()) {
    const std::size_t end = std::min(names.find(';', start), names.size());
    if (std::string name = Trim(names.substr(start, end - start)); !name.empty()) result.push_back(std::move(name));
    start = end + 1;
  }
  return result;
}

// The values of the key fields of the dataset's current row, joined.
std::string KeyOf(const TDataSet& dataSet, const std::vector<std::string>& fields) {
  std::string key;
  for (const std::string& name : fields) {
    key += dataSet.FieldByName(name).AsString();
    // The mark closes each value so that neighbours cannot run together: "1","23" and "12","3"
    // give different keys. It also means a joined key is empty only when there are no key fields,
    // even if the values are blank.
    key += '\x1f';
  }
  return key;
}

bool TakesButtons(TColumnEditor editor) {
  return editor == ceButton || editor == ceLookupButton || editor == ceHyperlink;
}

// Editors whose value is not typed key by key.
bool ChoosesValue(TColumnEditor editor) {
  return editor == ceLookupButton || editor == ceCheckBox || editor == ceDropDownList || editor == ceHyperlink;
}

}  // namespace

void TGridBand::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  grid_.BandChanged();
}

void TGridBand::SetHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  grid_.BandChanged();
}

void TGridBand::SetVisible(bool visible) {
  visible_ = visible;
  grid_.BandChanged();
}

// Found by identity, so the answer follows the band's present place; -1 when the grid does not
// hold it.
int TGridBand::Index() const {
  for (int i = 0; i < grid_.BandCount(); ++i)
    if (grid_.Bands(i) == this) return i;
  return -1;
}

// Looked up by name on each call, so no field pointer outlives a closed dataset. Null without a
// dataset, while it is closed or when the column names no field; callers must test for it.
TField* TColumn::Field() const {
  TDataSet* dataSet = grid_.DataSet();
  if (!dataSet || !dataSet->Active() || fieldName_.empty()) return nullptr;
  return dataSet->FindField(fieldName_);
}

// A caption set on the column wins, then the field's label, which needs an open dataset, then the
// bare field name.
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

void TColumn::SetBandIndex(int index) {
  bandIndex_ = index;
  grid_.BandChanged();
}

// A hidden band hides its columns without touching their own flag, so they come back as they were
// when the band is shown again.
bool TColumn::Shown() const {
  const TGridBand* band = Band();
  return visible_ && (!band || band->Visible());
}

// An index outside the present bands means no band at all, not an error.
TGridBand* TColumn::Band() const {
  return bandIndex_ >= 0 && bandIndex_ < grid_.BandCount() ? grid_.Bands(bandIndex_) : nullptr;
}

bool TColumn::Highlighted() const {
  if (highlighted_) return true;
  const TGridBand* band = Band();
  return band && band->Highlighted();
}

void TColumn::SetEditor(TColumnEditor editor) {
  editor_ = editor;
  grid_.Changed("Columns");
}

// Goes by text equality with the checked value; a null or any third text reads as unchecked, so
// the next toggle writes the checked value.
bool TColumn::Checked() const {
  TField* field = Field();
  return field && !field->IsNull() && field->AsString() == valueChecked_;
}

void TColumn::SetListSource(TDataSource* source, std::string keyField, std::string listField) {
  listSource_ = source;
  keyField_ = std::move(keyField);
  listField_ = std::move(listField);
}

// A list source takes the place of the pick list even when it has no dataset; the result is then
// empty.
std::vector<std::string> TColumn::DropDownItems() const {
  if (!listSource_) return pickList_;
  std::vector<std::string> items;
  if (TDataSet* list = listSource_->DataSet())
    WalkRows(*list, [&](int) { items.push_back(list->FieldByName(listField_).AsString()); });
  return items;
}

// Without a list dataset the key itself is the text; with one, a key that no row holds gives an
// empty text. The flag keeps the first match when several rows share the key.
std::string TColumn::ListText(const std::string& key) const {
  TDataSet* list = listSource_ ? listSource_->DataSet() : nullptr;
  if (!list) return key;
  std::string text;
  bool found = false;
  WalkRows(*list, [&](int) {
    if (!found && list->FieldByName(keyField_).AsString() == key) {
      text = list->FieldByName(listField_).AsString();
      found = true;
    }
  });
  return found ? text : std::string();
}

std::string TColumn::DisplayText() const {
  TField* field = Field();
  std::string text;
  if (field) {
    if (editor_ == ceDropDownList && listSource_)
      text = field->IsNull() ? std::string() : ListText(field->AsString());
    else
      text = field->DisplayText();
  }
  if (editor_ == ceMemo) {
    // The pair goes first so that it becomes one space: "a\r\nb" gives "a b", where replacing the
    // single characters alone would leave two.
    text = StringReplace(text, "\r\n", " ", rfReplaceAll);
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
  }
  // Runs last, so the handler starts from the looked-up and flattened text, and what it leaves is
  // what the cell shows.
  if (OnGetDisplayText) OnGetDisplayText(const_cast<TColumn*>(this), text);
  return text;
}

void TColumn::SetFooterSum(std::string format) {
  footerSum_ = true;
  footerFormat_ = std::move(format);
  // The next FooterValue reads the rows again, even if a sum was already held.
  footerStale_ = true;
  grid_.Changed("Columns");
}

// Answers from the held sum until DataChanged marks it stale. While browsing, a walk renews the
// sum and keeps each row's share in footerRows_; while a row is edited or added, the answer is
// worked out from those and not stored.
double TColumn::FooterValue() const {
  if (!footerSum_) return 0;
  if (!footerStale_) return footerValue_;
  TDataSet* dataSet = grid_.DataSet();
  TField* field = dataSet && dataSet->Active() ? dataSet->FindField(fieldName_) : nullptr;
  if (!field) return 0;
  // A null counts as zero in the sum.
  const auto value = [field] { return field->IsNull() ? 0.0 : field->AsFloat(); };
  if (dataSet->State() == dsBrowse) {
    double sum = 0;
    std::vector<double> rows;
    if (WalkRows(*dataSet, [&](int) {
          rows.push_back(value());
          sum += rows.back();
        })) {
      // Stored only after a walk that ran; otherwise the column stays stale, the last sum is
      // returned and a later call tries again.
      footerValue_ = sum;
      footerRows_ = std::move(rows);
      footerStale_ = false;
    }
    return footerValue_;
  }
  // While a row is edited or added the other rows cannot be read: the last sum read, with
  // the row's value as it stands in place of the one it had then.
  double sum = footerValue_;
  if (dataSet->State() == dsEdit) {
    const int recNo = dataSet->RecNo();
    // RecNo counts from 1 and footerRows_ from 0. With rows 10, 20, 30 held as 60, editing row 2
    // to 25 gives 60 - 20 + 25 = 65. A row beyond those read has no share to take off.
    if (recNo >= 1 && recNo <= static_cast<int>(footerRows_.size())) sum -= footerRows_[recNo - 1];
  } else if (dataSet->State() != dsInsert) {
    return footerValue_;
  }
  // An added row was not in the held sum, so its value is simply added: 60 and a new 5 give 65.
  return sum + value();
}

std::string TColumn::FooterText() const {
  if (!footerSum_) return {};
  std::string text = FormatFloat(footerFormat_, FooterValue());
  if (grid_.OnGetFooterText) grid_.OnGetFooterText(const_cast<TColumn*>(this), text);
  return text;
}

// The link's first callback follows data changes; the second writes the pending cell before the
// dataset posts, so typed text is not left behind.
TDBGrid::TDBGrid(TComponent* owner) : TWinControl(owner), link_([this] { DataChanged(); }, [this] { WriteCell(); }) {
  SetTabStop(true);
  SetColor(clWindow);
}

TDBGrid::~TDBGrid() = default;

void TColumn::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  grid_.Changed("Columns");
}

void TColumn::SetWidth(int width) {
  if (width_ == width) return;
  width_ = width;
  grid_.ColumnWidthChanged();
}

void TDBGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

// The first column added by hand discards the default ones, and customColumns_ then keeps
// DataChanged from rebuilding them. The grid owns the column; the returned pointer is good until
// the columns are cleared.
TColumn* TDBGrid::AddColumn() {
  if (!customColumns_) columns_.clear();
  customColumns_ = true;
  columns_.push_back(std::make_unique<TColumn>(*this));
  Changed("Columns");
  return columns_.back().get();
}

// Destroys the columns, so pointers to them end here, and returns to one column per visible field;
// with a closed dataset there are none.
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
  // Written while the old column is still selected, since WriteCell goes by the selection. A
  // refused text throws here and the selection stays. OnColExit is not raised on this path.
  WriteCell();
  selectedIndex_ = index;
  Changed("SelectedIndex");
}

// The pending text is written first, so OnColExit finds the field up to date and the old column
// still selected. A refused text throws before either the event or the move.
void TDBGrid::SelectColumnByUser(int index) {
  if (index < 0 || index >= ColumnCount() || index == selectedIndex_) return;
  WriteCell();
  if (OnColExit) OnColExit(this);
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
  // Rows are remembered by bookmark rather than by record number, and only the dataset's current
  // row can be asked about.
  return std::find(selectedRows_.begin(), selectedRows_.end(), dataSet->GetBookmark()) != selectedRows_.end();
}

void TDBGrid::SetCurrentRowSelected(bool selected) {
  TDataSet* dataSet = DataSet();
  // Leaving when nothing would change also keeps a bookmark from entering the list twice.
  if (!dataSet || !dataSet->Active() || dataSet->IsEmpty() || selected == CurrentRowSelected()) return;
  if (selected)
    selectedRows_.push_back(dataSet->GetBookmark());
  else
    std::erase(selectedRows_, dataSet->GetBookmark());
  Changed("SelectedRows");
}

// The dataset moves first because selecting works on its current row. With multiple selection,
// Ctrl flips the clicked row and keeps the others, while any other click leaves it alone selected.
void TDBGrid::ClickRow(int recNo, TShiftState shift) {
  TDataSet* dataSet = DataSet();
  if (!dataSet || !dataSet->Active() || dataSet->IsEmpty()) return;
  if (dataSet->RecNo() != recNo) dataSet->SetRecNo(recNo);
  if (!options_.Contains(dgMultiSelect)) return;
  if (shift.Contains(ssCtrl)) {
    SetCurrentRowSelected(!CurrentRowSelected());
    return;
  }
  selectedRows_.clear();
  SetCurrentRowSelected(true);
}

void TDBGrid::DefaultDrawColumnCell(const TRect&, int, TColumn*, TGridDrawState) {}

void TCanvas::Draw(int, int, const TImage* image) {
  // Keeps the icon's name instead of painting; DrawCell reads it back into the cell's appearance.
  // A null image leaves an earlier icon in place.
  if (image) drawnIcon_ = image->IconName();
}

// Sets the defaults on one canvas shared by all cells, lets the handlers change them and reads the
// result back. Order decides who wins: selection colours cover link and highlight colours, then
// the grid's handler, then the column's.
TCellAppearance TDBGrid::DrawCell(int dataCol, TGridDrawState state) {
  TColumn* column = Columns(dataCol);
  canvas_.ClearDrawing();
  canvas_.Font()->Assign(*Font());
  // The highlight tint applies only to a column still in the window colour; a colour of its own is
  // kept.
  canvas_.Brush()->SetColor(column->Highlighted() && column->Color() == clWindow ? clInfoBk : column->Color());
  if (column->Editor() == ceHyperlink) {
    canvas_.Font()->SetColor(clBlue);
    canvas_.Font()->SetStyle(canvas_.Font()->Style() + fsUnderline);
  }
  if (state.Contains(gdSelected)) {
    canvas_.Brush()->SetColor(clHighlight);
    canvas_.Font()->SetColor(clHighlightText);
  }
  if (OnDrawColumnCell) OnDrawColumnCell(this, TRect{}, dataCol, column, state);
  if (column->OnCustomDrawCell) column->OnCustomDrawCell(this, TRect{}, dataCol, column, state);
  const bool check = column->Editor() == ceCheckBox;
  // The cell being typed into shows what was typed.
  const bool pending = cellModified_ && dataCol == selectedIndex_ && !RowWalkRunning();
  std::string text = check ? std::string() : pending ? cellText_ : column->DisplayText();
  // An image the painter drew lies over the cell's text, as on the canvas it is drawn over it.
  if (!canvas_.DrawnIcon().empty() && !pending) text.clear();
  return {std::move(text),     canvas_.Brush()->Color(), canvas_.Font()->Color(),   canvas_.Font()->Style(),
          canvas_.DrawnIcon(), column->Editor(),         check && column->Checked()};
}

TCellAppearance TDBGrid::DrawCellAt(int recNo, int dataCol) {
  TDataSet* dataSet = DataSet();
  if (dataSet && dataSet->Active() && dataSet->RecNo() == recNo) return DrawCell(dataCol);
  // Stands in, with no text, when the row cannot be visited. The row already current is drawn
  // directly above, without a walk.
  TCellAppearance cell{{}, Columns(dataCol)->Color(), clWindowText, {}, {}, Columns(dataCol)->Editor(), false};
  if (dataSet) AtRow(*dataSet, recNo, [&] { cell = DrawCell(dataCol); });
  return cell;
}

void TDBGrid::TitleClick(TColumn* column) {
  if (OnTitleClick) OnTitleClick(column);
}

// Wraps round past the last column: from index 2 of 3, (2 + 1) % 3 gives 0. Hidden columns are
// skipped but read-only ones are not. The selected column comes last in the search, and landing on
// it raises no OnColExit. The answer is true even when no column is shown.
bool TDBGrid::NextColumn() {
  int count = ColumnCount();
  for (int step = 1; step <= count; ++step) {
    int index = (selectedIndex_ + step) % count;
    if (Columns(index)->Shown()) {
      WriteCell();
      if (index != selectedIndex_ && OnColExit) OnColExit(this);
      selectedIndex_ = index;
      Changed("SelectedIndex");
      return true;
    }
  }
  return true;
}

// True means the key was used, not that something moved: Left on the first shown column is still
// taken. In row selection, Left and Right are left to others.
bool TDBGrid::MoveByKey(Word key) {
  TDataSet* dataSet = DataSet();
  switch (key) {
    case VK_UP:
    case VK_DOWN:
      // The row moves as a scroll does: the cell is written and the row posted first.
      if (!dataSet || !dataSet->Active() || dataSet->IsEmpty()) return false;
      if (key == VK_DOWN)
        dataSet->Next();
      else
        dataSet->Prior();
      return true;
    case VK_LEFT:
    case VK_RIGHT: {
      if (options_.Contains(dgRowSelect)) return false;
      const int step = key == VK_RIGHT ? 1 : -1;
      for (int index = selectedIndex_ + step; index >= 0 && index < ColumnCount(); index += step)
        if (Columns(index)->Shown()) {
          SelectColumnByUser(index);
          return true;
        }
      return true;
    }
    default: return false;
  }
}

// Only asks; the dataset's state is not touched, so Tab can test many columns without starting an
// edit.
bool TDBGrid::ColumnTakesValue(const TColumn& column) const {
  const TField* field = column.Field();
  TDataSet* dataSet = DataSet();
  return column.Shown() && !column.ReadOnly() && !readOnly_ && options_.Contains(dgEditing) && field &&
         !field->ReadOnly && dataSet && dataSet->Active() && dataSet->CanModify();
}

// Tab is wanted only while some column can take a value; a grid with nothing to fill in does not
// hold the focus.
bool TDBGrid::WantsTabs() const {
  if (!options_.Contains(dgTabs) || options_.Contains(dgRowSelect)) return false;
  return std::any_of(columns_.begin(), columns_.end(), [this](const auto& c) { return ColumnTakesValue(*c); });
}

void TDBGrid::TabToCell(bool forward) {
  const int step = forward ? 1 : -1;
  for (int index = selectedIndex_ + step; index >= 0 && index < ColumnCount(); index += step)
    if (ColumnTakesValue(*Columns(index))) {
      SelectColumnByUser(index);
      return;
    }
  // Past the row's last cell: the first of the next row (Shift: the last of the row before);
  // past the grid's last cell the focus goes on to the next control.
  int first = -1;
  for (int index = forward ? 0 : ColumnCount() - 1; index >= 0 && index < ColumnCount() && first < 0; index += step)
    if (ColumnTakesValue(*Columns(index))) first = index;
  TDataSet* dataSet = DataSet();
  // Written before the row moves, so a refused text throws here and row, column and focus stay
  // where they are.
  WriteCell();
  if (first >= 0 && dataSet && dataSet->Active() && !dataSet->IsEmpty() &&
      (forward ? dataSet->RecNo() < dataSet->RecordCount() : dataSet->RecNo() > 1)) {
    if (forward)
      dataSet->Next();
    else
      dataSet->Prior();
    // Does nothing if that column is already selected, as when the row has a single editable
    // column: only the row moves then.
    SelectColumnByUser(first);
    return;
  }
  if (TForm* form = ParentForm()) form->SelectNext(this, forward);
}

// More than a question: it puts a browsing dataset into edit, so it is called only when a change
// is about to be made. CellEditable asks without that effect.
bool TDBGrid::CanEditCell() {
  TColumn* column = SelectedColumn();
  return !readOnly_ && options_.Contains(dgEditing) && column && !column->ReadOnly() && link_.DataSource() && [&] {
    TField* field = column->Field();
    // A field exists only on an open dataset, so past the null test DataSet() can be used without
    // its own check.
    if (!field || field->ReadOnly || !DataSet()->CanModify()) return false;
    if (DataSet()->State() == dsBrowse) DataSet()->Edit();
    // The state is read again rather than taking it for granted that Edit succeeded.
    return DataSet()->State() == dsEdit || DataSet()->State() == dsInsert;
  }();
}

// Setting key to 0 marks it as used. Control characters other than Enter and Backspace pass
// through untouched.
void TDBGrid::DefaultKeyPress(char32_t& key) {
  if (key == U'\r') {
    // Enter that the form did not take to move on writes what was typed.
    key = 0;
    WriteCell();
    return;
  }
  if (key == 0 || (key < U' ' && key != U'\b')) return;
  TColumn* column = SelectedColumn();
  if (column && ChoosesValue(column->Editor())) {
    // A space ticks a check box; nothing else is typed into a chosen value.
    if (key == U' ' && column->Editor() == ceCheckBox && CellEditable()) ToggleCheck();
    key = 0;
    return;
  }
  if (!CanEditCell()) {
    key = 0;
    return;
  }
  // The first key starts from an empty text instead of the field's value: typing 5 over "120"
  // gives "5". Backspace as the first key leaves an empty pending text, which will be written as
  // such.
  if (!cellModified_) {
    BeginCellEdit(*column);
    cellText_.clear();
  }
  // A selected text (one refused) is replaced by what is typed next.
  if (std::exchange(cellTextSelected_, false)) cellText_.clear();
  if (key == U'\b')
    RemoveLastUtf8(cellText_);
  else
    AppendUtf8(cellText_, key);
  cellModified_ = true;
  Changed("CellText");
}

// Does nothing when no text is pending, so it can be called before any move. A refused value is
// thrown on to the caller, which stops the move that asked for the write.
void TDBGrid::WriteCell() {
  TColumn* column = SelectedColumn();
  if (!cellModified_ || !column || !column->Field()) return;
  // The pending text is taken before any handler runs: a post made from the column's
  // validation or change asks the grid to write its cell again and finds nothing left.
  std::string text = std::exchange(cellText_, {});
  cellModified_ = false;
  cellTextSelected_ = false;
  try {
    WriteValue(*column, text);
  } catch (...) {
    // A refused text stays in the cell, still in edit and selected, so that typing
    // replaces it and Esc drops it.
    if (!cellModified_ && SelectedColumn() == column) {
      // Put back only if no handler has started another text or selected another column; otherwise
      // the old text would land in the wrong cell.
      cellText_ = std::move(text);
      cellModified_ = true;
      cellTextSelected_ = true;
    }
    Changed("CellText");
    throw;
  }
  Changed("CellText");
}

// Drops the typed text only; the dataset stays in the state it is in, edit included.
void TDBGrid::CancelCell() {
  if (!cellModified_) return;
  cellModified_ = false;
  cellTextSelected_ = false;
  cellText_.clear();
  Changed("CellText");
}

std::optional<TDBGrid::TPendingCell> TDBGrid::PendingCell() const {
  if (!cellModified_) return std::nullopt;
  // A present value with an empty text means the user erased the cell, which differs from nothing
  // pending.
  return TPendingCell{selectedIndex_, cellText_, cellTextSelected_};
}

// Typed, ticked, chosen and set values all pass here: validation, then edit state, then the field,
// then OnChange. An exception at any step skips the later ones.
void TDBGrid::WriteValue(TColumn& column, const std::string& value) {
  TField* field = column.Field();
  if (!field) return;
  // A copy, so that OnValidate can change the text; what it leaves is what the field gets.
  std::string text = value;
  if (column.OnValidate) {
    std::string errorText;
    bool error = false;
    column.OnValidate(&column, text, errorText, error);
    if (error) throw Exception(errorText.empty() ? "Valor inválido." : errorText);
  }
  // The validation may have posted the row (it reads the other rows): the cell's value
  // puts it back in edit, as typing did.
  if (TDataSet* dataSet = DataSet(); dataSet && dataSet->State() == dsBrowse && dataSet->CanModify()) dataSet->Edit();
  // Keeps DataChanged from treating the field's own notice as a change from elsewhere. The flag
  // must come down on the failing path too, or the grid would ignore later changes.
  writing_ = true;
  try {
    field->SetAsString(text);
  } catch (...) {
    writing_ = false;
    throw;
  }
  writing_ = false;
  // DataChanged was held back during the write, so the change is announced here. OnChange follows
  // with the flag already down, so other fields it sets are noticed as usual.
  Changed("Data");
  if (column.OnChange) column.OnChange(&column);
}

void TDBGrid::BeginCellEdit(TColumn& column) {
  if (OnInitEdit) OnInitEdit(&column);
}

bool TDBGrid::CellEditable() const {
  TColumn* column = SelectedColumn();
  TField* field = column ? column->Field() : nullptr;
  return !readOnly_ && options_.Contains(dgEditing) && column && !column->ReadOnly() && field && !field->ReadOnly &&
         DataSet()->CanModify();
}

void TDBGrid::ClickButton(int index) {
  TColumn* column = SelectedColumn();
  if (!column || !TakesButtons(column->Editor())) return;
  // A hyperlink answers to index 0 alone, whatever its button count.
  if (index < 0 || index >= (column->Editor() == ceHyperlink ? 1 : column->ButtonCount())) return;
  // The handler may read the field, so pending text goes in first; a refused one throws and the
  // click is not delivered.
  WriteCell();
  if (column->OnButtonClick) column->OnButtonClick(column, index);
}

void TDBGrid::ToggleCheck() {
  TColumn* column = SelectedColumn();
  if (!column || column->Editor() != ceCheckBox) return;
  // Read before editing begins, so the toggle reverses the state the user saw.
  const bool checked = column->Checked();
  if (!CanEditCell()) return;
  BeginCellEdit(*column);
  WriteValue(*column, checked ? column->ValueUnchecked() : column->ValueChecked());
}

// With a list dataset, the shown text is turned into its row's key: choosing "Sul" on a row with
// key 7 writes "7". Of several rows with the same text the first counts. Without a list, the item
// is written as given.
void TDBGrid::ChooseItem(std::string_view item) {
  TColumn* column = SelectedColumn();
  if (!column || column->Editor() != ceDropDownList) return;
  std::string value(item);
  if (TDataSet* list = column->ListSource() ? column->ListSource()->DataSet() : nullptr) {
    bool found = false;
    WalkRows(*list, [&](int) {
      if (!found && list->FieldByName(column->listField_).AsString() == item) {
        value = list->FieldByName(column->keyField_).AsString();
        found = true;
      }
    });
    // Left before CanEditCell, so a text that no row shows does not put the dataset into edit.
    if (!found) return;
  }
  if (!CanEditCell()) return;
  BeginCellEdit(*column);
  WriteValue(*column, value);
}

void TDBGrid::SetCellText(std::string_view text) {
  TColumn* column = SelectedColumn();
  if (!column || !CanEditCell()) return;
  BeginCellEdit(*column);
  // The new value replaces anything typed; a text left pending would be written over it at the
  // next move.
  cellModified_ = false;
  WriteValue(*column, std::string(text));
}

void TDBGrid::DefaultKeyDown(Word& key, TShiftState shift) {
  TColumn* column = SelectedColumn();
  if (!column || key == 0) return;
  // The handler comes first and can change the key; one set to 0 matches none of the tests below.
  if (OnEditKeyDown && CellEditable()) OnEditKeyDown(column, key, shift);
  // Esc is used up only while a text is pending; otherwise it stays available to whoever handles
  // the key next.
  if (key == VK_ESCAPE && shift.Empty() && cellModified_) {
    // Esc drops what was typed into the cell; the field keeps its value.
    CancelCell();
    key = 0;
    return;
  }
  if (key == VK_TAB && (shift.Empty() || shift == TShiftState{ssShift})) {
    // Cleared before moving, because TabToCell can throw on a refused text or send the focus to
    // another control.
    key = 0;
    TabToCell(shift.Empty());
    return;
  }
  if (key != 0 && shift.Empty() && MoveByKey(key)) {
    key = 0;
    return;
  }
  // Ctrl+Home and Ctrl+End go to the first and the last row, as a scroll does.
  if ((key == VK_HOME || key == VK_END) && shift == TShiftState{ssCtrl}) {
    if (TDataSet* dataSet = DataSet(); dataSet && dataSet->Active() && !dataSet->IsEmpty()) {
      if (key == VK_HOME)
        dataSet->First();
      else
        dataSet->Last();
      key = 0;
      return;
    }
  }
  if (key == VK_F3 && shift.Empty() && column->ButtonOnF3() && CellEditable()) {
    key = 0;
    ClickButton(0);
  }
}

// The grid owns the band; the pointer is good until ClearBands.
TGridBand* TDBGrid::AddBand(std::string caption) {
  bands_.push_back(std::make_unique<TGridBand>(*this, std::move(caption)));
  Changed("Bands");
  return bands_.back().get();
}

TGridBand* TDBGrid::BandByCaption(std::string_view caption) const {
  for (const auto& band : bands_)
    if (band->Caption() == caption) return band.get();
  return nullptr;
}

void TDBGrid::ClearBands() {
  bands_.clear();
  // Without this, a band added later would take in the columns still holding its index.
  for (const auto& column : columns_) column->bandIndex_ = -1;
  Changed("Bands");
}

bool TDBGrid::HasFooter() const {
  return std::any_of(columns_.begin(), columns_.end(),
                     [](const auto& column) { return column->FooterSum() && column->Shown(); });
}

// One detail level per grid; a second call throws. The two field lists pair by position, since
// only their joined values are compared: "A;B" against "X;Y" matches A with X and B with Y.
TDBGrid* TDBGrid::AddDetailLevel(std::string name, TDataSource* source, std::string masterKeyFields,
                                 std::string detailKeyFields) {
  if (detail_) throw EInvalidOperation(Name() + ": a grade já tem um nível de detalhe");
  detail_ = NewNamed<TDBGrid>(this, std::move(name));
  // Set before the data source, so a change notice raised by binding already reaches the master.
  detail_->master_ = this;
  detail_->SetDataSource(source);
  masterKeyFields_ = std::move(masterKeyFields);
  detailKeyFields_ = std::move(detailKeyFields);
  Changed("Detail");
  return detail_;
}

void TDBGrid::SetDetailVisible(bool visible) {
  if (visible == detailVisible_) return;
  detailVisible_ = visible;
  Changed("Detail");
}

// Empty when there is no current row or no key field is named; callers take that as nothing to
// match.
std::string TDBGrid::MasterKey() const {
  TDataSet* dataSet = DataSet();
  if (!dataSet || !dataSet->Active() || dataSet->IsEmpty()) return {};
  return KeyOf(*dataSet, FieldNames(masterKeyFields_));
}

// Maps each joined detail key to its record numbers in walk order. Built when first asked for and
// held until DetailDataChanged, so a reference to it must not be kept beyond that. A walk that
// cannot run stores nothing, and the next call tries again.
const std::map<std::string, std::vector<int>>& TDBGrid::DetailIndex() const {
  static const std::map<std::string, std::vector<int>> none;
  if (detailIndex_) return *detailIndex_;
  TDataSet* details = detail_ ? detail_->DataSet() : nullptr;
  if (!details || !details->Active()) return none;
  std::map<std::string, std::vector<int>> index;
  const std::vector<std::string> keys = FieldNames(detailKeyFields_);
  // A detail row being edited leaves the index as it was last read.
  if (!WalkRows(*details, [&](int recNo) { index[KeyOf(*details, keys)].push_back(recNo); })) return none;
  detailIndex_ = std::move(index);
  return *detailIndex_;
}

std::vector<int> TDBGrid::DetailRecNos() const {
  if (!DetailVisible()) return {};
  const std::string key = MasterKey();
  if (key.empty()) return {};
  const auto& index = DetailIndex();
  auto found = index.find(key);
  return found == index.end() ? std::vector<int>() : found->second;
}

// Expansion is remembered by key, not by row. A remembered row whose details are gone reads as
// collapsed, and opens again if they return.
bool TDBGrid::Expanded() const { return DetailVisible() && expanded_.contains(MasterKey()) && !DetailRecNos().empty(); }

void TDBGrid::SetExpanded(bool expanded) {
  const std::string key = MasterKey();
  if (key.empty()) return;
  if (expanded && DetailRecNos().empty()) return;
  // Insert and erase both tell whether the set really changed; repeating the present state raises
  // no notice.
  if (expanded ? !expanded_.insert(key).second : expanded_.erase(key) == 0) return;
  Changed("Expanded");
}

void TDBGrid::ExpandAll() {
  TDataSet* dataSet = DataSet();
  if (!DetailVisible() || !dataSet) return;
  const auto& index = DetailIndex();
  const std::vector<std::string> keys = FieldNames(masterKeyFields_);
  WalkRows(*dataSet, [&](int) {
    // Master rows without details are left out, as in SetExpanded.
    if (std::string key = KeyOf(*dataSet, keys); index.contains(key)) expanded_.insert(std::move(key));
  });
  Changed("Expanded");
}

void TDBGrid::CollapseAll() {
  expanded_.clear();
  Changed("Expanded");
}

// Pairs the record number of each expanded master row with those of its details.
std::vector<std::pair<int, std::vector<int>>> TDBGrid::ExpandedRows() const {
  std::vector<std::pair<int, std::vector<int>>> rows;
  TDataSet* dataSet = DataSet();
  if (!DetailVisible() || expanded_.empty() || !dataSet || !dataSet->Active()) return rows;
  const auto& index = DetailIndex();
  const std::vector<std::string> keys = FieldNames(masterKeyFields_);
  auto collect = [&](int recNo) {
    const std::string key = KeyOf(*dataSet, keys);
    if (!expanded_.contains(key)) return;
    if (auto found = index.find(key); found != index.end()) rows.emplace_back(recNo, found->second);
  };
  // When the rows cannot be walked, as while one is being edited, only the current row is
  // reported, provided it has a record number.
  if (!WalkRows(*dataSet, collect) && dataSet->RecNo() > 0) collect(dataSet->RecNo());
  return rows;
}

std::vector<int> TDBGrid::ExpandableRows() const {
  std::vector<int> rows;
  TDataSet* dataSet = DataSet();
  if (!DetailVisible() || !dataSet || !dataSet->Active()) return rows;
  const auto& index = DetailIndex();
  const std::vector<std::string> keys = FieldNames(masterKeyFields_);
  auto collect = [&](int recNo) {
    if (index.contains(KeyOf(*dataSet, keys))) rows.push_back(recNo);
  };
  // Falls back to the current row alone, as ExpandedRows does.
  if (!WalkRows(*dataSet, collect) && dataSet->RecNo() > 0) collect(dataSet->RecNo());
  return rows;
}

void TDBGrid::DetailDataChanged() {
  // Record numbers may have shifted, so the whole index goes and is built again at the next
  // question.
  detailIndex_.reset();
  Changed("Data");
}

void TDBGrid::DoExit() {
  // Comes before the inherited exit, which a refused text therefore prevents.
  WriteCell();
  TWinControl::DoExit();
}

void TDBGrid::DataChanged() {
  // A walk moves the dataset's cursor, and reacting to that would drop the typed text and start
  // sums within the walk; the grid's own write is announced by WriteValue.
  if (writing_ || RowWalkRunning()) return;
  cellModified_ = false;
  cellTextSelected_ = false;
  for (const auto& column : columns_) column->footerStale_ = true;
  if (!customColumns_) RebuildDefaultColumns();
  // Summed while the rows can be read: a row edited or added next counts against this sum.
  if (TDataSet* dataSet = DataSet(); dataSet && dataSet->Active() && dataSet->State() == dsBrowse)
    for (const auto& column : columns_)
      if (column->FooterSum()) column->FooterValue();
  // The master holds record numbers of this grid's rows, so it must drop its index too.
  if (master_) master_->DetailDataChanged();
  Changed("Data");
}

void TDBGrid::RebuildDefaultColumns() {
  TDataSet* dataSet = DataSet();
  std::vector<std::string> names;
  if (dataSet && dataSet->Active())
    for (int i = 0; i < dataSet->FieldCount(); ++i)
      if (dataSet->Fields(i).Visible) names.push_back(dataSet->Fields(i).FieldName());
  // Unchanged names keep the present columns, along with their widths and other settings. Sizes
  // are compared first, which keeps the index within columns_ in the loop.
  bool same = names.size() == columns_.size();
  for (std::size_t i = 0; same && i < names.size(); ++i) same = columns_[i]->FieldName() == names[i];
  if (same) return;
  columns_.clear();
  for (const std::string& name : names) {
    columns_.push_back(std::make_unique<TColumn>(*this));
    columns_.back()->SetFieldName(name);
  }
  // With no columns left this still gives 0; SelectedColumn then answers null.
  if (selectedIndex_ >= ColumnCount()) selectedIndex_ = 0;
  Changed("Columns");
}
