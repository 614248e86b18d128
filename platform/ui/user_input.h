#pragma once
// What a person does with the mouse and the keyboard, delivered as the message loop
// delivers it: the focus moves first where a click would move it (so the exit of the
// field left runs, and an EAbort there swallows the click), and an exception raised by a
// handler goes to Application->HandleException. The drivers call these: the scripted
// driver from a test's script, the desktop front-end from real events.
//
// An input that a person could not give (a click on a disabled or hidden control, typing
// into a read-only field) raises EUiInputRefused and changes nothing.
#include "platform/ui/control.h"

#include <stdexcept>
#include <string_view>

class TForm;
class TComboBox;
class TListView;
class TRadioGroup;
class TPageControl;
class TTabSheet;
class TMenuItem;
class TDBGrid;
class TColumn;

class EUiInputRefused : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

namespace UserInput {

// Clicks into the control: true when the focus arrived there.
bool Focus(TWinControl& control);
// Focuses the control, selects its text and types `text` key by key (an empty text
// deletes the selection). The focus stays in the control, so its exit runs on the next
// move.
void Type(TWinControl& control, std::string_view text);
// A key pressed on the form's focused control: key-down, then the character it types.
// True when a handler or the control took the key-down (a grid moving on an arrow), so a
// front-end does not act on it again.
bool PressKey(TForm& form, Word key, TShiftState shift = {});
// The same with the character the keyboard layout types for it ("ç", ","), which a desktop
// front-end knows and KeyToChar does not; 0 types nothing. A key of 0 (a character
// without a key code) skips the key-down.
bool PressKey(TForm& form, Word key, TShiftState shift, char32_t typed);
// Focuses the control when it takes the focus, then clicks it.
void Click(TControl& control);
void DoubleClick(TControl& control);
void ChooseItem(TComboBox& combo, std::string_view item);
void ChooseItem(TRadioGroup& group, std::string_view item);
// Selects the list view's item of that caption with a click.
void ChooseItem(TListView& list, std::string_view item);
void SelectTab(TPageControl& pages, TTabSheet& page);
// Clicks the title of a grid's column (the title-click ordering of the lists).
void ClickTitle(TDBGrid& grid, TColumn& column);
// Lets a mouse button go over a grid (the end of a click or of a column resize).
void MouseUpOnGrid(TDBGrid& grid, TMouseButton button = mbLeft);
// The cell of the grid's current row in `column`, focused and selected, then: a click on
// its button `index` (a hyperlink's click is button 0), a tick of its check box, an item
// of its drop-down list chosen, a text written through its memo pop-up. Refused when the
// column does not have that editor or the cell cannot take the value.
void ClickCellButton(TDBGrid& grid, TColumn& column, int index = 0);
void ToggleCheckCell(TDBGrid& grid, TColumn& column);
void ChooseCellItem(TDBGrid& grid, TColumn& column, std::string_view item);
void EditCellMemo(TDBGrid& grid, TColumn& column, std::string_view text);
// A click into the cell of the grid's current row in `column`: the cell left is written
// first (a refused text keeps the cell where it was).
void ClickCell(TDBGrid& grid, TColumn& column);
// The cell clicked, then `text` typed into it key by key; the text stays pending in the
// cell until it is left (Tab, Enter, an arrow, a click elsewhere).
void TypeIntoCell(TDBGrid& grid, TColumn& column, std::string_view text);
// A click on row `recNo` (1-based) of a grid, with Ctrl or not: the grid is focused first,
// then the row becomes current and, in a multi-select grid, is marked (TDBGrid::ClickRow).
void ClickRow(TDBGrid& grid, int recNo, TShiftState shift = {});
// Expands or collapses the current master row of a grid with a detail level.
void ToggleExpanded(TDBGrid& grid);
// Chooses an item of a popup menu that is shown.
void ChooseMenuItem(TMenuItem& item);

}  // namespace UserInput
