#include "platform/ui/declare_bound.h"

#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"

#include <utility>

TLabel* TDeclaracaoLigada::Rotulo(TWinControl* Pai, std::string Nome, TBounds Lugar, const char* Titulo) const {
  return Add<TLabel>(dono_, std::move(Nome), {.Parent = Pai, .Bounds = Lugar, .Caption = Titulo});
}

TDBEdit* TDeclaracaoLigada::Campo(TWinControl* Pai, std::string Nome, TBounds Lugar, const char* Campo,
                                  TControlInit Resto) const {
  Resto.Parent = Pai;
  Resto.Bounds = Lugar;
  Resto.DataSource = fonte_;
  Resto.DataField = Campo;
  return Add<TDBEdit>(dono_, std::move(Nome), std::move(Resto));
}

TDBText* TDeclaracaoLigada::Texto(TWinControl* Pai, std::string Nome, TBounds Lugar, const char* Campo) const {
  return Add<TDBText>(dono_, std::move(Nome),
                      {.Parent = Pai, .Bounds = Lugar, .DataSource = fonte_, .DataField = Campo});
}

TDBCheckBox* TDeclaracaoLigada::Caixa(TWinControl* Pai, std::string Nome, TBounds Lugar, const char* Titulo,
                                      const char* Campo, TControlInit Resto) const {
  Resto.Parent = Pai;
  Resto.Bounds = Lugar;
  Resto.Caption = Titulo;
  Resto.DataSource = fonte_;
  Resto.DataField = Campo;
  Resto.ValueChecked = "1";
  Resto.ValueUnchecked = "0";
  return Add<TDBCheckBox>(dono_, std::move(Nome), std::move(Resto));
}

TSpeedButton* TDeclaracaoLigada::Botao(TWinControl* Pai, std::string Nome, TBounds Lugar, TControlInit Resto) const {
  Resto.Parent = Pai;
  Resto.Bounds = Lugar;
  Resto.Caption = "...";
  return Add<TSpeedButton>(dono_, std::move(Nome), std::move(Resto));
}
