#pragma once
// The rows an item form declares its item-bound controls with: each control owned by the form
// and bound to the item row's data source, with its place and its handlers.
#include "platform/ui/declare.h"

class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBText;

class TDeclaracaoItem {
public:
  TDeclaracaoItem(TComponent* Dono, TDataSource* Item) : dono_(Dono), item_(Item) {}

  TLabel* Rotulo(TWinControl* Pai, const char* Nome, TBounds Lugar, const char* Titulo) const;
  TDBEdit* Campo(TWinControl* Pai, const char* Nome, TBounds Lugar, const char* Campo, TNotifyEvent Entra = {},
                 TNotifyEvent Sai = {}, TKeyEvent Tecla = {}) const;
  TDBText* Texto(TWinControl* Pai, const char* Nome, TBounds Lugar, const char* Campo) const;
  // A box that stores 1 when ticked and 0 when not.
  TDBCheckBox* Caixa(TWinControl* Pai, const char* Nome, TBounds Lugar, const char* Titulo, const char* Campo,
                     TNotifyEvent Clique = {}) const;
  // The "..." button of a search.
  TSpeedButton* Botao(TWinControl* Pai, const char* Nome, TBounds Lugar, TNotifyEvent Clique = {}) const;

private:
  TComponent* dono_;
  TDataSource* item_;
};
