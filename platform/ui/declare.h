#pragma once
// The declared part of a form: one line per component with its properties as an init
// struct, toolbar buttons and menu items as rows. A screen's constructor reads like the
// component list of its description:
//
//   Label1 = Add<TLabel>(this, "Label1", {.Parent = Panel1, .Caption = "Descrição"});
//   DBEdit1 = Add<TDBEdit>(this, "DBEdit1", {.Parent = Panel1, .DataSource = &DS_X, .DataField = "DESCRICAO",
//                                            .OnExit = Bind(this, &TF_X::DBEdit1Exit)});
//   PopupMenu1 = Add<TPopupMenu>(this, "PopupMenu1");
//
// The designators follow the order of TControlInit's members. A member left out keeps the
// control's default; one the control does not have (a DataField on a label) raises
// EInvalidOperation naming the control. Without Bounds the renderer lays the control out
// in reading order.
#include "platform/base/string_list.h"
#include "platform/ui/buttons.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/control.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/labels.h"
#include "platform/ui/menus.h"
#include "platform/ui/modal_result.h"

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class TDataSource;

// A control's place on its parent, as the description gives it.
struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Given() const { return Left || Top || Width || Height; }
};

struct TControlInit {
  TWinControl* Parent = nullptr;  // the owner, when it is a control
  TAlign Align = alNone;
  TBounds Bounds{};  // all zero: laid out by the renderer
  int Width = 0;     // 0: as the bounds or the renderer say
  int Height = 0;
  std::string Caption{};  // the text of an edit
  std::string Hint{};
  bool Visible = true;
  bool Enabled = true;
  std::optional<TColor> Color{};
  bool ReadOnly = false;
  int MaxLength = 0;
  TDataSource* DataSource = nullptr;
  std::string DataField{};
  std::string ValueChecked{};  // a data-aware check box's stored values
  std::string ValueUnchecked{};
  std::vector<std::string> Items{};  // combo boxes and radio groups
  std::optional<int> ItemIndex{};
  std::optional<TComboBoxStyle> Style{};
  bool Flat = false;
  TModalResult ModalResult = mrNone;
  std::optional<TBevelCut> BevelOuter{};
  TPopupMenu* PopupMenu = nullptr;
  long Tag = 0;
  TNotifyEvent OnClick{};
  TNotifyEvent OnDblClick{};
  TNotifyEvent OnEnter{};
  TNotifyEvent OnExit{};
  TNotifyEvent OnChange{};
  TKeyPressEvent OnKeyPress{};
  TKeyEvent OnKeyDown{};
  TNotifyEvent OnCloseUp{};          // a lookup combo's list closed
  TNotifyEvent OnShow{};             // a tab sheet brought forward
  TDBGridClickEvent OnTitleClick{};  // grids
  TDBGridClickEvent OnCellClick{};
  TNotifyEvent OnColExit{};
  TDrawColumnCellEvent OnDrawColumnCell{};
  TColumnGetTextEvent OnGetFooterText{};
};

namespace recv::ui::detail {

[[noreturn]] void NotApplicable(const TComponent& component, const char* property);

// Sets `value` through the setter when the control has it; a value given to a control
// without the setter is a mistake in the declaration.
template <class T, class Apply>
void Set(T& control, bool given, const char* property, Apply apply) {
  if (!given) return;
  if constexpr (std::invocable<Apply, T&>)
    apply(control);
  else
    NotApplicable(control, property);
}

void ApplyCommon(TControl& control, TControlInit& init);

}  // namespace recv::ui::detail

// Creates a control owned by `owner`, named, on its parent, with the properties given.
template <class T>
requires std::derived_from<T, TControl> T* Add(TComponent* owner, std::string name, TControlInit init = {}) {
  using namespace recv::ui::detail;
  T* c = NewNamed<T>(owner, std::move(name));
  // A declaration refused half-way leaves no control behind.
  struct Guard {
    T* control;
    ~Guard() {
      if (control) control->Free();
    }
  } guard{c};
  if (!init.Parent) init.Parent = dynamic_cast<TWinControl*>(owner);
  ApplyCommon(*c, init);
  Set(
      *c, init.ReadOnly, "ReadOnly", [](auto& x) requires requires { x.SetReadOnly(true); } { x.SetReadOnly(true); });
  Set(
      *c, init.MaxLength != 0,
      "MaxLength", [&](auto& x) requires requires { x.SetMaxLength(0); } { x.SetMaxLength(init.MaxLength); });
  Set(
      *c, !init.Items.empty(), "Items", [&](auto& x) requires requires { x.SetItems(TStringList{}); } {
        TStringList items;
        for (std::string& item : init.Items) items.Add(std::move(item));
        x.SetItems(std::move(items));
      });
  Set(
      *c, init.ItemIndex.has_value(),
      "ItemIndex", [&](auto& x) requires requires { x.SetItemIndex(0); } { x.SetItemIndex(*init.ItemIndex); });
  Set(
      *c, init.Style.has_value(),
      "Style", [&](auto& x) requires requires { x.SetStyle(csDropDown); } { x.SetStyle(*init.Style); });
  Set(
      *c, init.Flat, "Flat", [](auto& x) requires requires { x.SetFlat(true); } { x.SetFlat(true); });
  Set(
      *c, init.ModalResult != mrNone, "ModalResult", [&](auto& x) requires requires { x.SetModalResult(mrOk); } {
        x.SetModalResult(init.ModalResult);
      });
  Set(
      *c, init.BevelOuter.has_value(),
      "BevelOuter", [&](auto& x) requires requires { x.SetBevelOuter(bvNone); } { x.SetBevelOuter(*init.BevelOuter); });
  // The data binding last: the control shows the field once it is whole.
  Set(
      *c, !init.ValueChecked.empty(), "ValueChecked", [&](auto& x) requires requires { x.SetValueChecked(""); } {
        x.SetValueChecked(init.ValueChecked);
      });
  Set(
      *c, !init.ValueUnchecked.empty(), "ValueUnchecked", [&](auto& x) requires requires { x.SetValueUnchecked(""); } {
        x.SetValueUnchecked(init.ValueUnchecked);
      });
  Set(
      *c, init.DataSource != nullptr,
      "DataSource", [&](auto& x) requires requires { x.SetDataSource(init.DataSource); } {
        x.SetDataSource(init.DataSource);
      });
  Set(
      *c, !init.DataField.empty(),
      "DataField", [&](auto& x) requires requires { x.SetDataField(""); } { x.SetDataField(init.DataField); });
  Set(
      *c, static_cast<bool>(init.OnEnter),
      "OnEnter", [&](auto& x) requires requires { x.OnEnter = init.OnEnter; } { x.OnEnter = std::move(init.OnEnter); });
  Set(
      *c, static_cast<bool>(init.OnExit),
      "OnExit", [&](auto& x) requires requires { x.OnExit = init.OnExit; } { x.OnExit = std::move(init.OnExit); });
  Set(
      *c, static_cast<bool>(init.OnChange), "OnChange", [&](auto& x) requires requires { x.OnChange = init.OnChange; } {
        x.OnChange = std::move(init.OnChange);
      });
  Set(
      *c, static_cast<bool>(init.OnKeyPress),
      "OnKeyPress", [&](auto& x) requires requires { x.OnKeyPress = init.OnKeyPress; } {
        x.OnKeyPress = std::move(init.OnKeyPress);
      });
  Set(
      *c, static_cast<bool>(init.OnKeyDown),
      "OnKeyDown", [&](auto& x) requires requires { x.OnKeyDown = init.OnKeyDown; } {
        x.OnKeyDown = std::move(init.OnKeyDown);
      });
  Set(
      *c, static_cast<bool>(init.OnCloseUp),
      "OnCloseUp", [&](auto& x) requires requires { x.OnCloseUp = init.OnCloseUp; } {
        x.OnCloseUp = std::move(init.OnCloseUp);
      });
  Set(
      *c, static_cast<bool>(init.OnShow),
      "OnShow", [&](auto& x) requires requires { x.OnShow = init.OnShow; } { x.OnShow = std::move(init.OnShow); });
  Set(
      *c, static_cast<bool>(init.OnTitleClick),
      "OnTitleClick", [&](auto& x) requires requires { x.OnTitleClick = init.OnTitleClick; } {
        x.OnTitleClick = std::move(init.OnTitleClick);
      });
  Set(
      *c, static_cast<bool>(init.OnCellClick),
      "OnCellClick", [&](auto& x) requires requires { x.OnCellClick = init.OnCellClick; } {
        x.OnCellClick = std::move(init.OnCellClick);
      });
  Set(
      *c, static_cast<bool>(init.OnColExit),
      "OnColExit", [&](auto& x) requires requires { x.OnColExit = init.OnColExit; } {
        x.OnColExit = std::move(init.OnColExit);
      });
  Set(
      *c, static_cast<bool>(init.OnDrawColumnCell),
      "OnDrawColumnCell", [&](auto& x) requires requires { x.OnDrawColumnCell = init.OnDrawColumnCell; } {
        x.OnDrawColumnCell = std::move(init.OnDrawColumnCell);
      });
  Set(
      *c, static_cast<bool>(init.OnGetFooterText),
      "OnGetFooterText", [&](auto& x) requires requires { x.OnGetFooterText = init.OnGetFooterText; } {
        x.OnGetFooterText = std::move(init.OnGetFooterText);
      });
  guard.control = nullptr;
  return c;
}

// Creates a component that is not a control (a menu, a timer, a dialog), owned and named.
template <class T>
requires(!std::derived_from<T, TControl>) T* Add(TComponent* owner, std::string name) {
  return NewNamed<T>(owner, std::move(name));
}

// A captioned field as one row: its label, its edit and, when a button is named, the search
// button beside it, with the edit's events in the row:
//
//   edtCodigoISPB = AddCaptionedField<TDBEdit>(this, "edtCodigoISPB",
//       {.Parent = Tab1, .LabelName = "lblCodigoISPB", .Caption = "Codigo ISPB", .MaxLength = 8,
//        .DataSource = DS_Banco, .DataField = "CODIGO_ISPB", .OnKeyPress = Bind(this,
//        &F::edtCodigoISPBKeyPress)}).Edit;
//
// Without bounds the renderer lays the three out in reading order. A dialog laid out in rows
// gives each field its place instead (.At: the caption at X, Y, the edit W wide under it, the
// button right beside the edit); AddCaptionedFields below makes such a dialog a table of rows.
struct TFieldPlace {
  int X = 0, Y = 0, W = 0;  // W 0: no place, the bounds hold
};

struct TCaptionedFieldInit {
  TWinControl* Parent = nullptr;  // the owner, when it is a control
  std::string LabelName{};        // empty: "lbl" and the edit's name
  std::string Caption{};
  TFieldPlace At{};
  TBounds LabelBounds{};
  TBounds Bounds{};  // the edit's
  bool ReadOnly = false;
  int MaxLength = 0;
  TDataSource* DataSource = nullptr;
  std::string DataField{};
  std::string ButtonName{};  // empty: no search button
  std::string ButtonCaption = "...";
  TBounds ButtonBounds{};
  TNotifyEvent OnButtonClick{};
  TNotifyEvent OnEnter{};
  TNotifyEvent OnExit{};
  TNotifyEvent OnChange{};
  TKeyPressEvent OnKeyPress{};
  TKeyEvent OnKeyDown{};
};

template <class TEditControl>
struct TCaptionedField {
  TLabel* Label = nullptr;
  TEditControl* Edit = nullptr;
  TSpeedButton* Button = nullptr;  // nullptr without a button
};

template <class TEditControl>
requires std::derived_from<TEditControl, TControl> TCaptionedField<TEditControl> AddCaptionedField(
    TComponent* owner, std::string name, TCaptionedFieldInit init) {
  if (const TFieldPlace p = init.At; p.W > 0) {
    const bool botao = !init.ButtonName.empty();
    init.LabelBounds = {p.X, p.Y, botao ? 160 : p.W + 40, 16};  // a code's caption runs over its button
    init.Bounds = {p.X, p.Y + 16, p.W, 23};
    if (botao) init.ButtonBounds = {p.X + p.W + 2, p.Y + 16, 23, 23};
  }
  TCaptionedField<TEditControl> field;
  field.Label = Add<TLabel>(owner, init.LabelName.empty() ? "lbl" + name : init.LabelName,
                            {.Parent = init.Parent, .Bounds = init.LabelBounds, .Caption = std::move(init.Caption)});
  field.Edit = Add<TEditControl>(owner, std::move(name),
                                 {.Parent = init.Parent,
                                  .Bounds = init.Bounds,
                                  .ReadOnly = init.ReadOnly,
                                  .MaxLength = init.MaxLength,
                                  .DataSource = init.DataSource,
                                  .DataField = std::move(init.DataField),
                                  .OnEnter = std::move(init.OnEnter),
                                  .OnExit = std::move(init.OnExit),
                                  .OnChange = std::move(init.OnChange),
                                  .OnKeyPress = std::move(init.OnKeyPress),
                                  .OnKeyDown = std::move(init.OnKeyDown)});
  if (!init.ButtonName.empty())
    field.Button = Add<TSpeedButton>(owner, std::move(init.ButtonName),
                                     {.Parent = init.Parent,
                                      .Bounds = init.ButtonBounds,
                                      .Caption = std::move(init.ButtonCaption),
                                      .OnClick = std::move(init.OnButtonClick)});
  return field;
}

// One field of a dialog laid out in rows: the member that holds its edit, its name, caption,
// column and place; a code field's search button; its exit and key handlers (no key handler:
// the dialog's); its entry handler.
struct TRowButton {
  const char* Name = "";  // empty: no button
  TSpeedButton** Field = nullptr;
  TNotifyEvent OnClick{};
};

template <class TEditControl>
struct TCaptionedFieldRow {
  TEditControl** Field = nullptr;
  const char* Name = "";
  const char* Caption = "";
  const char* DataField = "";
  TFieldPlace At{};
  TRowButton Button{};
  TNotifyEvent OnExit{};
  TKeyEvent OnKeyDown{};
  TNotifyEvent OnEnter{};
};

// The rows, in order, each on what `shared` gives them all (parent, data source, key handler):
//
//   AddCaptionedFields<TDBEdit>(this, {.Parent = Panel1, .DataSource = Itens}, {
//       {&DBEdit3, "DBEdit3", "Quantidade", "QUANTIDADE", {8, 54, 110}},
//       {&DBEdit2, "DBEdit2", "Unidade", "CODIGO_UNIDADE_MEDIDA", {420, 6, 60},
//        {"SpeedButton1", &SpeedButton1, Bind(this, &F::SpeedButton1Click)}},
//   });
template <class TEditControl>
requires std::derived_from<TEditControl, TControl>
void AddCaptionedFields(TComponent* owner, const TCaptionedFieldInit& shared,
                        std::initializer_list<TCaptionedFieldRow<TEditControl>> rows) {
  for (const TCaptionedFieldRow<TEditControl>& row : rows) {
    TCaptionedFieldInit init = shared;
    init.Caption = row.Caption;
    init.At = row.At;
    init.DataField = row.DataField;
    init.ButtonName = row.Button.Name;
    init.OnButtonClick = row.Button.OnClick;
    init.OnExit = row.OnExit;
    if (row.OnKeyDown) init.OnKeyDown = row.OnKeyDown;
    if (row.OnEnter) init.OnEnter = row.OnEnter;
    const TCaptionedField<TEditControl> field = AddCaptionedField<TEditControl>(owner, row.Name, std::move(init));
    if (row.Field) *row.Field = field.Edit;
    if (row.Button.Field) *row.Button.Field = field.Button;
  }
}

// One menu item: the member that holds it, its name, caption (with accelerator), shortcut
// ("Ctrl+S", "Ins"; empty for none) and handler. A caption of "-" is a separator line.
struct TMenuItemRow {
  TMenuItem** Field = nullptr;
  const char* Name = "";
  const char* Caption = "";
  const char* ShortCut = "";
  TNotifyEvent OnClick{};
};

// Adds the items, in order, under `parent` (a popup menu's Items() or an item).
void AddMenuItems(TComponent* owner, TMenuItem* parent, std::initializer_list<TMenuItemRow> rows);

// One toolbar button: the member that holds it, its name, caption and handler.
struct TToolButtonRow {
  TSpeedButton** Field = nullptr;
  const char* Name = "";
  const char* Caption = "";
  TNotifyEvent OnClick{};
  const char* Hint = "";
};

// The size every button of a toolbar shares; buttons are laid from `Left` on, side by side.
struct TToolButtonSize {
  int Width = 76;
  int Height = 38;
  int Left = 0;
  int Top = 0;
  bool Flat = false;
};

// Adds the buttons, in order, to the toolbar; each button's Tag is its position.
void AddToolButtons(TComponent* owner, TWinControl* toolBar, TToolButtonSize size,
                    std::initializer_list<TToolButtonRow> rows);

// A banded grid's bands, in display order: caption and highlight.
struct TBandRow {
  const char* Caption = "";
  bool Highlighted = false;
};

// Replaces the grid's bands with these; columns then name their band by caption.
void SetBands(TDBGrid* grid, std::initializer_list<TBandRow> rows);

// One grid column: field, title, width, alignment, read-only, colour, then its band (by
// caption; empty for none), editor and footer. Width 0 keeps the default; Alignment left
// out follows the field (numbers to the right). An editor's own values go with it: button
// count and F3 for the button editors, the stored values of a check box, the items or
// the list dataset (key and list field) of a drop-down, the pop-up width of a memo.
// FooterSum, or a FooterFormat, sums the column's field in the footer, in that format.
struct TColumnRow {
  const char* FieldName = "";
  const char* Title = "";
  int Width = 0;
  std::optional<TAlignment> Alignment{};
  bool ReadOnly = false;
  std::optional<TColor> Color{};
  bool Visible = true;
  const char* Band = "";
  bool Highlighted = false;
  TColumnEditor Editor = ceText;
  int Buttons = 1;
  bool ButtonOnF3 = false;
  const char* ValueChecked = "1";
  const char* ValueUnchecked = "0";
  std::vector<std::string> PickList{};
  TDataSource* ListSource = nullptr;
  const char* KeyField = "";
  const char* ListField = "";
  int PopupWidth = 0;
  bool FooterSum = false;
  const char* FooterFormat = "";
  TColumnButtonClickEvent OnButtonClick{};
  TColumnNotifyEvent OnChange{};
  TColumnValidateEvent OnValidate{};
  TColumnGetTextEvent OnGetDisplayText{};
  TDrawColumnCellEvent OnCustomDrawCell{};
};

// Replaces the grid's columns with these, in order. A band caption the grid does not have
// raises EInvalidOperation naming the grid.
void SetColumns(TDBGrid* grid, std::initializer_list<TColumnRow> rows);
