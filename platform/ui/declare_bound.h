#pragma once
// The rows a form declares the controls bound to one data source with: each control owned
// by the form, on its parent, at its place, bound to the source's field. The edits, buttons
// and boxes take their events (and any other property) in an init struct:
//
//   const TDeclaracaoLigada declara(this, ds);
//   DBEdit5 = declara.Campo(Panel1, "DBEdit5", {8, 20, 70, 23}, "CODIGO_NATUREZA_OPERACAO",
//                           {.OnExit = Bind(this, &F::DBEdit5Exit)});
//   btnNatureza = declara.Botao(Panel1, "btnNatureza", {80, 20, 23, 23}, {.OnClick = Bind(this,
//   &F::btnNaturezaClick)});
#include "platform/ui/declare.h"

#include <string>

class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBText;

class TDeclaracaoLigada {
public:
  TDeclaracaoLigada(TComponent* Dono, TDataSource* Fonte) : dono_(Dono), fonte_(Fonte) {}

  TLabel* Rotulo(TWinControl* Pai, std::string Nome, TBounds Lugar, const char* Titulo) const;
  TDBEdit* Campo(TWinControl* Pai, std::string Nome, TBounds Lugar, const char* Campo, TControlInit Resto = {}) const;
  TDBText* Texto(TWinControl* Pai, std::string Nome, TBounds Lugar, const char* Campo) const;
  // A box that stores 1 when ticked and 0 when not.
  TDBCheckBox* Caixa(TWinControl* Pai, std::string Nome, TBounds Lugar, const char* Titulo, const char* Campo,
                     TControlInit Resto = {}) const;
  // The "..." button of a search.
  TSpeedButton* Botao(TWinControl* Pai, std::string Nome, TBounds Lugar, TControlInit Resto = {}) const;

private:
  TComponent* dono_;
  TDataSource* fonte_;
};
