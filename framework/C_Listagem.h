#pragma once
// The printed listing of a list form's grid: one report column per visible grid column,
// titled as the grid's, over the grid's dataset, in the page frame of TF_Relatorio_Default.
// The list form creates one for each print and releases it afterwards:
//
//   ComponentPtr<TF_Listagem> listagem = MakeComponent<TF_Listagem>(this);
//   listagem->Visualiza(*Grid, "Listagem " + Caption());
#include "framework/C_Relatorio_Default.h"

#include <string>

class TDBGrid;

class TF_Listagem : public TF_Relatorio_Default {
public:
  explicit TF_Listagem(TComponent* AOwner);

  // Lays the report out for the grid, titled Titulo; once per listing.
  void PreparaListagem(TDBGrid& Grid, const std::string& Titulo);
  // Lays it out and shows it in the preview window.
  void Visualiza(TDBGrid& Grid, const std::string& Titulo);
};
