#pragma once
// The data-aware grid: the rows of a data source's dataset in columns. Without columns
// of its own it shows one per visible field, captioned by the field's label. Enter moves
// to the next visible column, wrapping to the first. A cell painter (OnDrawColumnCell)
// sets the canvas's brush and font for the current row; DrawCell runs it and tells what
// the cell looks like. Typing into an editable cell edits the selected column's field,
// which is written when the column is left, the grid is left or the row is posted.
#include "platform/ui/field_data_link.h"

#include "platform/ui/control.h"

#include <memory>
#include <optional>
#include <vector>

class TDBGrid;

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
  void SetVisible(bool visible) { visible_ = visible; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  // The one set, else what the field's kind asks for (numbers to the right).
  std::optional<TAlignment> Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
  int Index() const;
  TDBGrid& Grid() const { return grid_; }

private:
  TDBGrid& grid_;
  std::string fieldName_;
  std::string titleCaption_;
  int width_ = 64;
  bool visible_ = true;
  bool readOnly_ = false;
  TColor color_ = clWindow;
  std::optional<TAlignment> alignment_;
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

enum TGridDrawStateFlag { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateFlag>;

enum TGridOption {
  dgEditing, dgAlwaysShowEditor, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines,
  dgTabs, dgRowSelect, dgAlwaysShowSelection, dgConfirmDelete, dgCancelOnExit, dgMultiSelect
};
using TGridOptions = TSet<TGridOption>;

using TDBGridClickEvent = std::function<void(TColumn* Column)>;

using TDrawColumnCellEvent =
    std::function<void(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State)>;

// What a cell of the current row looks like once painted.
struct TCellAppearance {
  std::string Text;
  TColor BrushColor;
  TColor FontColor;
  TFontStyles FontStyle;
  std::string Icon;  // an icon the painter drew into the cell (icon theme name)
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
  TColumn* SelectedColumn() const;
  TField* SelectedField() const;

  // Rows marked in a multi-select grid, by bookmark.
  int SelectedRowCount() const { return static_cast<int>(selectedRows_.size()); }
  bool CurrentRowSelected() const;
  void SetCurrentRowSelected(bool selected);
  void ClearSelectedRows() { selectedRows_.clear(); }

  TDBGridClickEvent OnTitleClick;
  TDBGridClickEvent OnCellClick;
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

  // The user clicks a column's title.
  void TitleClick(TColumn* column);

  bool NextColumn() override;
  void DefaultKeyPress(char32_t& key) override;
  void DoExit() override;

private:
  void DataChanged();
  void RebuildDefaultColumns();
  bool CanEditCell();
  void WriteCell();

  TFieldDataLink link_;
  std::vector<std::unique_ptr<TColumn>> columns_;
  bool customColumns_ = false;
  bool readOnly_ = false;
  TGridOptions options_{dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs,
                        dgConfirmDelete, dgCancelOnExit};
  int selectedIndex_ = 0;
  std::vector<TBookmark> selectedRows_;
  TCanvas canvas_;
  std::string cellText_;
  bool cellModified_ = false;
  bool writing_ = false;
};
