/*
 * Thin builders over Add that give an item form's controls their common properties. The form is
 * the owner of each control, while Pai only decides where it is shown. Data controls share the one
 * item data source received in the constructor, which must therefore outlive them.
 */
#include "receipt_items/rotinas/declaracao_item.h"

#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"

#include <utility>

TLabel* TDeclaracaoItem::Rotulo(TWinControl* Pai, const char* Nome, TBounds Lugar, const char* Titulo) const {
  return Add<TLabel>(dono_, Nome, {.Parent = Pai, .Bounds = Lugar, .Caption = Titulo});
}

// Handlers are taken by value and moved into the control; an omitted one stays empty, so the edit
// has no such event. Inside the body, Campo means the column name, not this method.
TDBEdit* TDeclaracaoItem::Campo(TWinControl* Pai, const char* Nome, TBounds Lugar, const char* Campo,
                                TNotifyEvent Entra, TNotifyEvent Sai, TKeyEvent Tecla) const {
  return Add<TDBEdit>(dono_, Nome,
                      {.Parent = Pai,
                       .Bounds = Lugar,
                       .DataSource = item_,
                       .DataField = Campo,
                       .OnEnter = std::move(Entra),
                       .OnExit = std::move(Sai),
                       .OnKeyDown = std::move(Tecla)});
}

TDBText* TDeclaracaoItem::Texto(TWinControl* Pai, const char* Nome, TBounds Lugar, const char* Campo) const {
  return Add<TDBText>(dono_, Nome, {.Parent = Pai, .Bounds = Lugar, .DataSource = item_, .DataField = Campo});
}

// The field holds "1" or "0", which is why the rules elsewhere can compare such flags with 1 as
// numbers.
TDBCheckBox* TDeclaracaoItem::Caixa(TWinControl* Pai, const char* Nome, TBounds Lugar, const char* Titulo,
                                    const char* Campo, TNotifyEvent Clique) const {
  return Add<TDBCheckBox>(dono_, Nome,
                          {.Parent = Pai,
                           .Bounds = Lugar,
                           .Caption = Titulo,
                           .DataSource = item_,
                           .DataField = Campo,
                           .ValueChecked = "1",
                           .ValueUnchecked = "0",
                           .OnClick = std::move(Clique)});
}

// The button has no data binding: its click handler has to find the item itself.
TSpeedButton* TDeclaracaoItem::Botao(TWinControl* Pai, const char* Nome, TBounds Lugar, TNotifyEvent Clique) const {
  return Add<TSpeedButton>(dono_, Nome,
                           {.Parent = Pai, .Bounds = Lugar, .Caption = "...", .OnClick = std::move(Clique)});
}
