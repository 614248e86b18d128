/*
 * Plays a person's input on the controls and refuses what a person could not do. Each action first
 * checks that its target can be reached, throwing EUiInputRefused if not, then usually moves the
 * focus, and last hands the action to Application->Deliver. Focus changes run the form's own exit
 * and enter handlers, which may keep the focus or send it elsewhere; most actions then stop
 * quietly instead of throwing. Grid cell actions share one helper that also selects the column and
 * checks its editor.
 */
#include "platform/ui/user_input.h"

#include "platform/base/utf8.h"
#include "platform/ui/application.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menus.h"
#include "platform/ui/page_control.h"

#include <algorithm>
#include <string>

namespace UserInput {

namespace {

std::string Describe(const TControl& control) {
  return control.Name().empty() ? std::string("(sem nome)") : control.Name();
}

// A control without a form, or on a hidden one, is refused here, so callers can use the reference
// without a null check.
TForm& FormOf(const TControl& control) {
  TForm* form = control.ParentForm();
  if (!form || !form->Visible()) throw EUiInputRefused(Describe(control) + " não está num formulário visível");
  return *form;
}

// The form is checked first, so the message names the outermost reason. Being enabled is judged
// within the form, not by the control's own flag alone.
void RequireReachable(const TControl& control) {
  FormOf(control);
  if (!control.Showing()) throw EUiInputRefused(Describe(control) + " não está visível");
  if (!control.EnabledInForm()) throw EUiInputRefused(Describe(control) + " está desabilitado");
}

}  // namespace

// False means the focus did not arrive, for example because an exit handler refused; that is a
// normal outcome, not a refused input.
bool Focus(TWinControl& control) {
  RequireReachable(control);
  if (!control.CanFocus()) throw EUiInputRefused(Describe(control) + " não pode receber o foco");
  TForm& form = FormOf(control);
  Application->Deliver(&control, [&] { form.FocusControl(&control); });
  // Read back from the form, since handlers run by the delivery may have stopped the change or
  // moved the focus again.
  return form.ActiveControl() == &control;
}

bool PressKey(TForm& form, Word key, TShiftState shift) { return PressKey(form, key, shift, KeyToChar(key, shift)); }

// Sends the key press and then the character it types, if there is one. Returns true when a
// handler took the key, either by KeyDown returning false or by setting the key to 0. A key of 0
// skips the first part and only types the character.
bool PressKey(TForm& form, Word key, TShiftState shift, char32_t typed) {
  if (!form.Visible()) throw EUiInputRefused(form.Name() + " não está visível");
  bool taken = false;
  // Goes to the form itself when no control has the focus.
  Application->Deliver(form.ActiveControl() ? static_cast<TObject*>(form.ActiveControl()) : &form, [&] {
    // A copy, because KeyDown may change it; the original is still needed to tell a key that was
    // taken from one that was never given.
    Word down = key;
    if (key != 0 && !form.KeyDown(down, shift)) {
      taken = true;
      return;
    }
    taken = key != 0 && down == 0;
    if (typed) form.KeyPress(typed);
  });
  return taken;
}

void Type(TWinControl& control, std::string_view text) {
  // Checked before the focus moves, so a refusal runs no exit or enter handlers.
  if (auto* edit = dynamic_cast<TCustomEdit*>(&control); edit && edit->ReadOnly())
    throw EUiInputRefused(Describe(control) + " é somente leitura");
  if (!Focus(control)) return;
  TForm& form = FormOf(control);
  // With everything selected the first character replaces the old text, and for an empty text the
  // Delete key clears it.
  if (auto* edit = dynamic_cast<TCustomEdit*>(&control)) edit->SelectAll();
  if (text.empty()) {
    PressKey(form, VK_DELETE);
    return;
  }
  // Goes by character and not by byte, so "é" is one key press. Each is delivered on its own, and
  // handlers may change or drop it through the copy.
  for (char32_t c : DecodeUtf8(text)) {
    if (form.ActiveControl() != &control) return;  // a handler moved the focus away
    Application->Deliver(&control, [&] {
      char32_t key = c;
      form.KeyPress(key);
    });
  }
}

void Click(TControl& control) {
  RequireReachable(control);
  // Controls that are not tab stops, such as speed buttons, are clicked without taking the focus,
  // so the field being edited is not left.
  if (auto* win = dynamic_cast<TWinControl*>(&control); win && win->TabStop() && win->CanFocus()) {
    // An exit that kept the focus where it was stops the click; one whose handler moved the
    // focus on to another control does not.
    TForm& form = FormOf(*win);
    // Kept to tell a focus that never moved from one that a handler sent to a third control.
    TWinControl* before = form.ActiveControl();
    if (!Focus(*win) && form.ActiveControl() == before) return;
  }
  Application->Deliver(&control, [&] { control.ClickedByUser(); });
}

void DoubleClick(TControl& control) {
  RequireReachable(control);
  if (auto* win = dynamic_cast<TWinControl*>(&control); win && win->CanFocus())
    if (!Focus(*win)) return;
  Application->Deliver(&control, [&] { control.DblClick(); });
}

void ChooseItem(TComboBox& combo, std::string_view item) {
  // Looked up before the focus moves, so a missing item is refused with no handler run.
  int index = combo.Items().IndexOf(item);
  if (index < 0) throw EUiInputRefused(Describe(combo) + " não tem o item \"" + std::string(item) + "\"");
  if (!Focus(combo)) return;
  Application->Deliver(&combo, [&] { combo.ChooseItem(index); });
}

void ChooseItem(TRadioGroup& group, std::string_view item) {
  int index = group.Items().IndexOf(item);
  if (index < 0) throw EUiInputRefused(Describe(group) + " não tem o item \"" + std::string(item) + "\"");
  // Single items can be disabled while the group itself is enabled, so this is checked apart from
  // the group.
  if (!group.ItemEnabled(index))
    throw EUiInputRefused(Describe(group) + ": o item \"" + std::string(item) + "\" está desabilitado");
  if (!Focus(group)) return;
  Application->Deliver(&group, [&] { group.ChooseItem(index); });
}

void ChooseItem(TListView& list, std::string_view item) {
  const int index = list.IndexOf(item);
  if (index < 0) throw EUiInputRefused(Describe(list) + " não tem o item \"" + std::string(item) + "\"");
  if (!Focus(list)) return;
  Application->Deliver(&list, [&] { list.SelectItem(index); });
}

void SelectTab(TPageControl& pages, TTabSheet& page) {
  RequireReachable(pages);
  if (page.PageControl() != &pages || !page.TabVisible())
    throw EUiInputRefused("A aba " + Describe(page) + " não está visível em " + Describe(pages));
  // Pages that cannot take the focus still change; the focus stops the change only when they could
  // have taken it.
  if (pages.CanFocus() && !Focus(pages)) return;
  Application->Deliver(&pages, [&] { pages.SelectTab(&page); });
}

void ClickTitle(TDBGrid& grid, TColumn& column) {
  RequireReachable(grid);
  // The column must belong to this very grid and be shown, and the grid must show titles. The
  // focus is not moved.
  if (&column.Grid() != &grid || !column.Shown() || !grid.Options().Contains(dgTitles))
    throw EUiInputRefused("O título da coluna " + column.FieldName() + " não está visível em " + Describe(grid));
  Application->Deliver(&grid, [&] { grid.TitleClick(&column); });
}

void MouseUpOnGrid(TDBGrid& grid, TMouseButton button) {
  RequireReachable(grid);
  Application->Deliver(&grid, [&] { grid.MouseUp(button, {}, 0, 0); });
}

namespace {

// Focuses the grid and selects the column, as a click into the cell does; false when an
// exit kept the focus elsewhere.
bool FocusCell(TDBGrid& grid, TColumn& column, TColumnEditor editor, bool needsEditing) {
  // Refusals throw, while a focus or a column selection that handlers turned elsewhere returns
  // false. Whether the cell can be edited is asked only after the selection, since that check
  // concerns the selected cell.
  RequireReachable(grid);
  const std::string cell = "A célula " + column.FieldName() + " de " + Describe(grid);
  if (&column.Grid() != &grid || !column.Shown()) throw EUiInputRefused(cell + " não está visível");
  if (column.Editor() != editor) throw EUiInputRefused(cell + " não tem esse editor");
  if (!Focus(grid)) return false;
  Application->Deliver(&grid, [&] { grid.SelectColumnByUser(column.Index()); });
  if (grid.SelectedColumn() != &column) return false;
  if (needsEditing && !grid.CellEditable()) throw EUiInputRefused(cell + " é somente leitura");
  return true;
}

}  // namespace

void ClickCellButton(TDBGrid& grid, TColumn& column, int index) {
  // Any other editor is mapped to ceButton, so a plain text column is refused by the editor check
  // in FocusCell.
  const TColumnEditor editor =
      column.Editor() == ceHyperlink || column.Editor() == ceLookupButton ? column.Editor() : ceButton;
  // A link can be clicked in a read-only cell; the other buttons need one that can be edited.
  if (!FocusCell(grid, column, editor, editor != ceHyperlink)) return;
  // A link counts as one button, so its only valid index is 0.
  if (index < 0 || index >= (editor == ceHyperlink ? 1 : column.ButtonCount()))
    throw EUiInputRefused("A coluna " + column.FieldName() + " não tem o botão " + std::to_string(index));
  Application->Deliver(&grid, [&] { grid.ClickButton(index); });
}

void ToggleCheckCell(TDBGrid& grid, TColumn& column) {
  if (FocusCell(grid, column, ceCheckBox, true)) Application->Deliver(&grid, [&] { grid.ToggleCheck(); });
}

void ChooseCellItem(TDBGrid& grid, TColumn& column, std::string_view item) {
  if (!FocusCell(grid, column, ceDropDownList, true)) return;
  // Read after the cell is selected, so the list is the one in force for the current record.
  const std::vector<std::string> items = column.DropDownItems();
  if (std::find(items.begin(), items.end(), item) == items.end())
    throw EUiInputRefused("A lista da coluna " + column.FieldName() + " não tem \"" + std::string(item) + "\"");
  Application->Deliver(&grid, [&] { grid.ChooseItem(item); });
}

void EditCellMemo(TDBGrid& grid, TColumn& column, std::string_view text) {
  // Sets the whole text in one step, unlike TypeIntoCell, which sends it key by key.
  if (FocusCell(grid, column, ceMemo, true)) Application->Deliver(&grid, [&] { grid.SetCellText(text); });
}

void ClickRow(TDBGrid& grid, int recNo, TShiftState shift) {
  TDataSet* dataSet = grid.DataSet();
  // Record numbers start at 1: with 3 records, 1 to 3 are accepted, and 0 and 4 are refused, as is
  // any number on a closed dataset.
  if (!dataSet || !dataSet->Active() || recNo < 1 || recNo > dataSet->RecordCount())
    throw EUiInputRefused(Describe(grid) + " não tem a linha " + std::to_string(recNo));
  if (!Focus(grid)) return;
  Application->Deliver(&grid, [&] { grid.ClickRow(recNo, shift); });
}

// Passes the column's own editor, so the editor check always holds, and a read-only cell is
// accepted.
void ClickCell(TDBGrid& grid, TColumn& column) { FocusCell(grid, column, column.Editor(), false); }

void TypeIntoCell(TDBGrid& grid, TColumn& column, std::string_view text) {
  if (column.Editor() != ceText && column.Editor() != ceButton && column.Editor() != ceMemo)
    throw EUiInputRefused("A célula " + column.FieldName() + " de " + Describe(grid) + " não recebe texto digitado");
  if (!FocusCell(grid, column, column.Editor(), true)) return;
  TForm& form = FormOf(grid);
  for (char32_t c : DecodeUtf8(text)) {
    // Checked before each character, so the rest of the text never lands in another control or
    // column.
    if (form.ActiveControl() != &grid || grid.SelectedColumn() != &column) return;  // a handler moved on
    Application->Deliver(&grid, [&] {
      char32_t key = c;
      form.KeyPress(key);
    });
  }
}

void ToggleExpanded(TDBGrid& grid) {
  RequireReachable(grid);
  if (!grid.DetailVisible() || grid.DetailRecNos().empty())
    throw EUiInputRefused("A linha atual de " + Describe(grid) + " não tem detalhes");
  Application->Deliver(&grid, [&] { grid.SetExpanded(!grid.Expanded()); });
}

void ChooseMenuItem(TMenuItem& item) {
  // Climbs from the item through its parents, so an item inside a hidden or disabled submenu is
  // refused. The loop stops before the root, which has no parent and is not checked.
  for (TMenuItem* up = &item; up && up->Parent(); up = up->Parent())
    if (!up->Visible() || !up->Enabled())
      throw EUiInputRefused("O item de menu " + item.Name() + " não está disponível");
  Application->Deliver(&item, [&] { item.Click(); });
}

}  // namespace UserInput
