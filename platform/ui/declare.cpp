/*
 * Turns declared rows and init structs into live controls, menu items, tool buttons, grid bands
 * and grid columns. The templated Add in the header creates a control and hands it to ApplyCommon
 * for the properties that any control has, then sets the rest itself, with NotApplicable as the
 * way out for one the type lacks. The row functions run in list order and store each new menu item
 * or button in the caller's member when the row gives one. For a banded grid SetBands comes before
 * SetColumns, which looks bands up by caption.
 */
#include "platform/ui/declare.h"

#include "platform/ui/buttons.h"
#include "platform/ui/keys.h"

namespace recv::ui::detail {

void NotApplicable(const TComponent& component, const char* property) {
  throw EInvalidOperation(component.Name() + ": " + property + " não se aplica a este controle");
}

// Moves the caption, hint and click handlers out of `init`, so the caller must not read those
// afterwards; the other members stay intact for its later steps.
void ApplyCommon(TControl& control, TControlInit& init) {
  if (init.Parent) control.SetParent(init.Parent);
  if (init.Align != alNone) control.SetAlign(init.Align);
  if (init.Bounds.Given()) control.SetBounds(init.Bounds.Left, init.Bounds.Top, init.Bounds.Width, init.Bounds.Height);
  // After the bounds, so a size given on its own wins: Bounds {8, 6, 100, 23} with Width 120 ends
  // 120 wide and 23 high.
  if (init.Width) control.SetWidth(init.Width);
  if (init.Height) control.SetHeight(init.Height);
  if (!init.Caption.empty()) control.SetCaption(std::move(init.Caption));
  if (!init.Hint.empty()) {
    control.SetHint(std::move(init.Hint));
    control.SetShowHint(true);
  }
  if (!init.Visible) control.SetVisible(false);
  if (!init.Enabled) control.SetEnabled(false);
  if (init.Color) control.SetColor(*init.Color);
  if (init.PopupMenu) control.SetPopupMenu(init.PopupMenu);
  if (init.Tag) control.SetTag(init.Tag);
  if (init.OnClick) control.OnClick = std::move(init.OnClick);
  if (init.OnDblClick) control.OnDblClick = std::move(init.OnDblClick);
}

}  // namespace recv::ui::detail

void AddMenuItems(TComponent* owner, TMenuItem* parent, std::initializer_list<TMenuItemRow> rows) {
  for (const TMenuItemRow& row : rows) {
    auto* item = NewNamed<TMenuItem>(owner, row.Name);
    item->SetCaption(row.Caption);
    // Tests the first character, so a row's texts may be empty but not null.
    if (*row.ShortCut) item->SetShortCut(TextToShortCut(row.ShortCut));
    item->OnClick = row.OnClick;
    parent->Add(item);
    if (row.Field) *row.Field = item;
  }
}

void AddToolButtons(TComponent* owner, TWinControl* toolBar, TToolButtonSize size,
                    std::initializer_list<TToolButtonRow> rows) {
  int position = 0;
  for (const TToolButtonRow& row : rows) {
    auto* button = NewNamed<TSpeedButton>(owner, row.Name);
    button->SetParent(toolBar);
    button->SetCaption(row.Caption);
    if (size.Flat) button->SetFlat(true);
    if (*row.Hint) {
      button->SetHint(row.Hint);
      button->SetShowHint(true);
    }
    // With Left 4 and Width 76 the third button has position 2 and starts at 4 + 2 * 76 = 156. The
    // increment waits for the tag below, so both use the same position.
    button->SetBounds(size.Left + position * size.Width, size.Top, size.Width, size.Height);
    button->SetTag(position++);
    button->OnClick = row.OnClick;
    if (row.Field) *row.Field = button;
  }
}

void SetBands(TDBGrid* grid, std::initializer_list<TBandRow> rows) {
  grid->ClearBands();
  for (const TBandRow& row : rows) grid->AddBand(row.Caption)->SetHighlighted(row.Highlighted);
}

void SetColumns(TDBGrid* grid, std::initializer_list<TColumnRow> rows) {
  grid->ClearColumns();
  for (const TColumnRow& row : rows) {
    TColumn* column = grid->AddColumn();
    column->SetFieldName(row.FieldName);
    if (*row.Title) column->SetTitleCaption(row.Title);
    if (row.Width) column->SetWidth(row.Width);
    if (row.Alignment) column->SetAlignment(*row.Alignment);
    if (row.ReadOnly) column->SetReadOnly(true);
    if (row.Color) column->SetColor(*row.Color);
    if (!row.Visible) column->SetVisible(false);
    if (*row.Band) {
      const TGridBand* band = grid->BandByCaption(row.Band);
      // A throw here leaves the earlier columns, and this one half set, in the grid; the old ones
      // are already gone.
      if (!band)
        throw EInvalidOperation(grid->Name() + ": a faixa \"" + row.Band + "\" da coluna " + row.FieldName +
                                " não existe");
      column->SetBandIndex(band->Index());
    }
    if (row.Highlighted) column->SetHighlighted(true);
    if (row.Editor != ceText) column->SetEditor(row.Editor);
    // Set without a test: the row's defaults (1, false, "1", "0") equal a new column's.
    column->SetButtonCount(row.Buttons);
    column->SetButtonOnF3(row.ButtonOnF3);
    column->SetValueChecked(row.ValueChecked);
    column->SetValueUnchecked(row.ValueUnchecked);
    if (!row.PickList.empty()) column->SetPickList(row.PickList);
    if (row.ListSource) column->SetListSource(row.ListSource, row.KeyField, row.ListField);
    if (row.PopupWidth) column->SetPopupWidth(row.PopupWidth);
    if (row.FooterSum || *row.FooterFormat) column->SetFooterSum(row.FooterFormat);
    // Copied, not moved, since the elements of an initializer_list are const.
    column->OnButtonClick = row.OnButtonClick;
    column->OnChange = row.OnChange;
    column->OnValidate = row.OnValidate;
    column->OnGetDisplayText = row.OnGetDisplayText;
    column->OnCustomDrawCell = row.OnCustomDrawCell;
  }
}
