#pragma once
// The data-aware grid: the rows of a data source's dataset in columns. Without columns
// of its own it shows one per visible field, captioned by the field's label. Enter moves
// to the next visible column, wrapping to the first. A cell painter (OnDrawColumnCell, then
// the column's OnCustomDrawCell) sets the canvas's brush and font for the current row;
// DrawCell runs it and tells what the cell looks like. Typing into an editable cell edits
// the selected column's field, which is written once when the column is left (Enter, an
// arrow, a click), the grid is left or the row is posted; the column's OnValidate may
// refuse the text first. Up and Down move the row, Left and Right the column.
//
// A banded grid groups its columns under captioned bands (a highlighted band paints its
// columns in the highlight style). A column may carry an editor other than plain text
// (buttons, check box, drop-down list, memo pop-up, hyperlink) and a footer sum. A grid may
// have a detail level: a grid of its own whose rows are those of its dataset whose key
// fields match the current master row's, shown under an expanded master row.
#include "platform/ui/field_data_link.h"

#include "platform/ui/control.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

class TDBGrid;
class TColumn;
class TCanvas;

// What a column's cell edits with.
enum TColumnEditor {
  ceText,          // typed text
  ceButton,        // typed text with buttons beside it (numbered from 0)
  ceLookupButton,  // a button that looks the value up; the text is not typed
  ceCheckBox,      // ValueChecked / ValueUnchecked; any other value (empty too) is unchecked
  ceDropDownList,  // one of a pick list, or a list dataset's key shown by its list field
  ceMemo,          // long text, shown on one line, read whole in a pop-up
  ceHyperlink      // a link: a click on the cell is the column's button 0
};

enum TGridDrawStateFlag { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateFlag>;

using TDrawColumnCellEvent =
    std::function<void(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State)>;
using TColumnButtonClickEvent = std::function<void(TColumn* Column, int ButtonIndex)>;
using TColumnNotifyEvent = std::function<void(TColumn* Column)>;
// `Text` is what would be written; set `Error` (and `ErrorText`) to refuse it.
using TColumnValidateEvent =
    std::function<void(TColumn* Column, std::string& Text, std::string& ErrorText, bool& Error)>;
using TColumnGetTextEvent = std::function<void(TColumn* Column, std::string& Text)>;
using TColumnKeyEvent = std::function<void(TColumn* Column, Word& Key, TShiftState Shift)>;

// A captioned group of columns over a banded grid's titles.
class TGridBand {
public:
  TGridBand(TDBGrid& grid, std::string caption) : grid_(grid), caption_(std::move(caption)) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool Highlighted() const { return highlighted_; }
  void SetHighlighted(bool highlighted);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  int Index() const;

private:
  TDBGrid& grid_;
  std::string caption_;
  bool highlighted_ = false;
  bool visible_ = true;
};

class TColumn {
public:
  explicit TColumn(TDBGrid& grid) : grid_(grid) {}

  const std::string& FieldName() const { return fieldName_; }
  void SetFieldName(std::string name) { fieldName_ = std::move(name); }
  // The field while the dataset is open; nullptr otherwise.
  TField* Field() const;
  // The title's caption: the one set, else the field's label, else the field name.
  std::string TitleCaption() const;
  void SetTitleCaption(std::string caption) { titleCaption_ = std::move(caption); }
  int Width() const { return width_; }
  void SetWidth(int width);
  bool Visible() const { return visible_; }
  // Showing or hiding a column redraws the grid.
  void SetVisible(bool visible);
  // Visible, and under a visible band (or none).
  bool Shown() const;
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  // The one set, else what the field's kind asks for (numbers to the right).
  std::optional<TAlignment> Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
  int Index() const;
  TDBGrid& Grid() const { return grid_; }

  // The band the column stands under; -1 for none.
  int BandIndex() const { return bandIndex_; }
  void SetBandIndex(int index);
  TGridBand* Band() const;
  // Its own highlight, or its band's.
  bool Highlighted() const;
  void SetHighlighted(bool highlighted) { highlighted_ = highlighted; }

  TColumnEditor Editor() const { return editor_; }
  void SetEditor(TColumnEditor editor);
  // Buttons of a button editor (1 unless set).
  int ButtonCount() const { return buttonCount_; }
  void SetButtonCount(int count) { buttonCount_ = count; }
  // F3 in the cell clicks button 0.
  bool ButtonOnF3() const { return buttonOnF3_; }
  void SetButtonOnF3(bool on) { buttonOnF3_ = on; }
  // A check box's stored values.
  const std::string& ValueChecked() const { return valueChecked_; }
  const std::string& ValueUnchecked() const { return valueUnchecked_; }
  void SetValueChecked(std::string value) { valueChecked_ = std::move(value); }
  void SetValueUnchecked(std::string value) { valueUnchecked_ = std::move(value); }
  // Whether the current row's value is the checked one.
  bool Checked() const;
  // A drop-down list: fixed items, or the key field of a list dataset shown by its list field.
  const std::vector<std::string>& PickList() const { return pickList_; }
  void SetPickList(std::vector<std::string> items) { pickList_ = std::move(items); }
  void SetListSource(TDataSource* source, std::string keyField, std::string listField);
  TDataSource* ListSource() const { return listSource_; }
  // What the drop-down offers, in order.
  std::vector<std::string> DropDownItems() const;
  // A memo's pop-up width (0: the column's).
  int PopupWidth() const { return popupWidth_; }
  void SetPopupWidth(int width) { popupWidth_ = width; }

  // The current row's text as the cell shows it: the field's display text (a drop-down's
  // list text), then OnGetDisplayText.
  std::string DisplayText() const;

  // A footer under the column with the sum of its field over every row, in this format.
  bool FooterSum() const { return footerSum_; }
  const std::string& FooterFormat() const { return footerFormat_; }
  void SetFooterSum(std::string format);
  double FooterValue() const;
  // The sum formatted, then the grid's OnGetFooterText.
  std::string FooterText() const;

  TColumnButtonClickEvent OnButtonClick;
  // The field took a value through the cell's editor.
  TColumnNotifyEvent OnChange;
  TColumnValidateEvent OnValidate;
  TColumnGetTextEvent OnGetDisplayText;
  // Runs after the grid's OnDrawColumnCell for this column's cells.
  TDrawColumnCellEvent OnCustomDrawCell;

private:
  friend class TDBGrid;
  std::string ListText(const std::string& key) const;

  TDBGrid& grid_;
  std::string fieldName_;
  std::string titleCaption_;
  int width_ = 64;
  bool visible_ = true;
  bool readOnly_ = false;
  TColor color_ = clWindow;
  std::optional<TAlignment> alignment_;
  int bandIndex_ = -1;
  bool highlighted_ = false;
  TColumnEditor editor_ = ceText;
  int buttonCount_ = 1;
  bool buttonOnF3_ = false;
  std::string valueChecked_ = "1";
  std::string valueUnchecked_ = "0";
  std::vector<std::string> pickList_;
  TDataSource* listSource_ = nullptr;
  std::string keyField_;
  std::string listField_;
  int popupWidth_ = 0;
  bool footerSum_ = false;
  std::string footerFormat_;
  mutable double footerValue_ = 0;          // the last sum read
  mutable std::vector<double> footerRows_;  // each row's value in that sum, by RecNo
  mutable bool footerStale_ = true;         // the data changed since
};

class TImage;

class TCanvas {
public:
  TBrush* Brush() { return &brush_; }
  TFont* Font() { return &font_; }
  // Draws the image's icon into the cell being painted, at (x, y) from the cell's corner.
  void Draw(int x, int y, const TImage* image);

  // The icon drawn into the cell being painted, empty for none.
  const std::string& DrawnIcon() const { return drawnIcon_; }
  void ClearDrawing() { drawnIcon_.clear(); }

private:
  TBrush brush_;
  TFont font_;
  std::string drawnIcon_;
};

enum TGridOption {
  dgEditing,
  dgAlwaysShowEditor,
  dgTitles,
  dgIndicator,
  dgColumnResize,
  dgColLines,
  dgRowLines,
  dgTabs,
  dgRowSelect,
  dgAlwaysShowSelection,
  dgConfirmDelete,
  dgCancelOnExit,
  dgMultiSelect
};
using TGridOptions = TSet<TGridOption>;

using TDBGridClickEvent = std::function<void(TColumn* Column)>;

// What a cell of the current row looks like once painted.
struct TCellAppearance {
  std::string Text;
  TColor BrushColor;
  TColor FontColor;
  TFontStyles FontStyle;
  std::string Icon;  // an icon the painter drew into the cell (icon theme name)
  TColumnEditor Editor = ceText;
  bool Checked = false;  // a check box's state
};

class TDBGrid : public TWinControl {
public:
  explicit TDBGrid(TComponent* owner);
  ~TDBGrid() override;

  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
  TDataSet* DataSet() const { return link_.DataSet(); }

  // Columns: adding one replaces the columns made from the fields.
  TColumn* AddColumn();
  void ClearColumns();
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TColumn* Columns(int index) const { return columns_.at(index).get(); }
  TColumn* ColumnByFieldName(std::string_view fieldName) const;

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions options);

  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int index);
  // The clerk moves to another column (a click, an arrow): OnColExit runs first.
  void SelectColumnByUser(int index);
  TColumn* SelectedColumn() const;
  TField* SelectedField() const;

  // Rows marked in a multi-select grid, by bookmark.
  int SelectedRowCount() const { return static_cast<int>(selectedRows_.size()); }
  bool CurrentRowSelected() const;
  void SetCurrentRowSelected(bool selected);
  void ClearSelectedRows() { selectedRows_.clear(); }
  // The marked rows in the order they were marked.
  const std::vector<TBookmark>& SelectedRows() const { return selectedRows_; }
  // The clerk clicks row `recNo` (1-based): the dataset moves there; in a multi-select grid
  // Ctrl toggles the row's mark and keeps the others, a plain click marks it alone.
  void ClickRow(int recNo, TShiftState shift = {});

  TDBGridClickEvent OnTitleClick;
  TDBGridClickEvent OnCellClick;
  // The clerk is leaving the selected column (Enter, a click or an arrow elsewhere; not a
  // move made by the code): SelectedIndex is still the column left; an EAbort keeps it.
  TNotifyEvent OnColExit;
  // A mouse button let go over the grid (after a click or a column resize).
  TMouseEvent OnMouseUp;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  // A column's width changed (by the code or by the user dragging its title's edge).
  void ColumnWidthChanged() { Changed("ColumnWidths"); }
  TDrawColumnCellEvent OnDrawColumnCell;
  TCanvas* Canvas() { return &canvas_; }
  // The default drawing that a cell painter asks for after setting the canvas.
  void DefaultDrawColumnCell(const TRect& rect, int dataCol, TColumn* column, TGridDrawState state);
  // Paints the cell of column `dataCol` in the current row.
  TCellAppearance DrawCell(int dataCol, TGridDrawState state = {});

  // Paints the cell of column `dataCol` in row `recNo` (1-based), read as a grid reads
  // its row buffers; an empty text in the grid's colours when the row cannot be read.
  TCellAppearance DrawCellAt(int recNo, int dataCol);

  // The user clicks a column's title.
  void TitleClick(TColumn* column);

  // Bands, in display order; a column names its band by index.
  TGridBand* AddBand(std::string caption);
  int BandCount() const { return static_cast<int>(bands_.size()); }
  TGridBand* Bands(int index) const { return bands_.at(index).get(); }
  TGridBand* BandByCaption(std::string_view caption) const;
  void ClearBands();
  void BandChanged() { Changed("Bands"); }

  // A footer row shows under the grid while a column sums.
  bool HasFooter() const;
  // The text of a column's footer, after the sum is formatted.
  TColumnGetTextEvent OnGetFooterText;

  // A cell's editor starts (the first key typed, a box ticked, an item chosen).
  TColumnNotifyEvent OnInitEdit;
  // A key pressed in an editable cell, before the column's F3 button takes it.
  TColumnKeyEvent OnEditKeyDown;
  // The person's actions on the selected column's cell. A button, lookup or hyperlink
  // click runs the column's OnButtonClick with the button's index; the others write the
  // field through the column's OnValidate and then run its OnChange.
  void ClickButton(int index);
  void ToggleCheck();
  void ChooseItem(std::string_view item);
  void SetCellText(std::string_view text);
  // Whether the selected cell takes a value from the person now (without starting an edit).
  bool CellEditable() const;
  // Text typed into the selected cell of the current row and not written yet ("CellText"
  // announces each change). It is written once, when the cell is left (Enter, Tab, an
  // arrow, a click elsewhere) or the row is posted; a refused text stays, selected, so the
  // next key replaces it; Esc drops it.
  struct TPendingCell {
    int Column;
    std::string Text;
    bool Selected;
  };
  std::optional<TPendingCell> PendingCell() const;
  void CancelCell();

  // The detail level: a grid owned by this one, on `source`, whose rows under a master row
  // are those whose `detailKeyFields` equal the master row's `masterKeyFields` (names
  // separated by ";", in pairs).
  TDBGrid* AddDetailLevel(std::string name, TDataSource* source, std::string masterKeyFields,
                          std::string detailKeyFields);
  TDBGrid* DetailLevel() const { return detail_; }
  TDBGrid* MasterGrid() const { return master_; }
  bool DetailVisible() const { return detail_ && detailVisible_; }
  void SetDetailVisible(bool visible);
  // Detail rows (1-based RecNo of the detail dataset) of the current master row.
  std::vector<int> DetailRecNos() const;
  // The current master row shows its detail rows; a row without any does not expand.
  bool Expanded() const;
  void SetExpanded(bool expanded);
  // Expands every master row that has detail rows; collapses every row.
  void ExpandAll();
  void CollapseAll();
  // Every expanded master row (RecNo) with its detail rows, and every master row that has
  // detail rows, for a renderer.
  std::vector<std::pair<int, std::vector<int>>> ExpandedRows() const;
  std::vector<int> ExpandableRows() const;

  bool NextColumn() override;
  void DefaultKeyDown(Word& key, TShiftState shift) override;
  void DefaultKeyPress(char32_t& key) override;
  bool WantsKeyFirst(Word key, TShiftState shift) const override {
    return key == VK_ESCAPE && shift.Empty() && cellModified_;
  }
  // An editable grid keeps Tab: it moves to the next cell that takes a value (Shift: the one
  // before), row after row, and leaves the grid past the last one.
  bool WantsTabs() const override;
  void DoExit() override;

private:
  friend class TColumn;
  void DataChanged();
  void DetailDataChanged();
  void RebuildDefaultColumns();
  bool CanEditCell();
  // Up and Down move the row, Left and Right the column (not in a row-select grid).
  bool MoveByKey(Word key);
  bool ColumnTakesValue(const TColumn& column) const;
  void TabToCell(bool forward);
  void WriteCell();
  // Validates `text` for the selected column, writes it and runs the column's OnChange.
  void WriteValue(TColumn& column, const std::string& text);
  void BeginCellEdit(TColumn& column);
  std::string MasterKey() const;
  const std::map<std::string, std::vector<int>>& DetailIndex() const;

  TFieldDataLink link_;
  std::vector<std::unique_ptr<TColumn>> columns_;
  bool customColumns_ = false;
  bool readOnly_ = false;
  TGridOptions options_{dgEditing,  dgTitles, dgIndicator,     dgColumnResize, dgColLines,
                        dgRowLines, dgTabs,   dgConfirmDelete, dgCancelOnExit};
  int selectedIndex_ = 0;
  std::vector<TBookmark> selectedRows_;
  TCanvas canvas_;
  std::string cellText_;
  bool cellModified_ = false;
  bool cellTextSelected_ = false;
  bool writing_ = false;
  std::vector<std::unique_ptr<TGridBand>> bands_;
  TDBGrid* detail_ = nullptr;
  TDBGrid* master_ = nullptr;
  bool detailVisible_ = true;
  std::string masterKeyFields_;
  std::string detailKeyFields_;
  std::set<std::string> expanded_;  // master rows by their key values
  mutable std::optional<std::map<std::string, std::vector<int>>> detailIndex_;
};
