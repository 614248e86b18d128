#pragma once
// The dialog of one livestock item (the unit is named after the cattle it holds) (F_NotasEntradaDetalheItemEspecie):
// edits the current row of the note detail's Q_ItemEspecieNota, opened by its tab's "Modifica" through AlteraRegistro.
// Created by the note detail with the form and released with it. Declared here: the edits the detail's post checks
// point at and the ones a clerk types values in; the dialog's own exits, searches and recomputation come with the area
// that builds them.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

class TDataSource;

class TF_NotasEntradaDetalheItemEspecie : public TF_DetailGrid2 {
public:
  TPanel* Panel1;
  TDBEdit* DBEdit1;
  TDBText* DBText3;
  TDBEdit* DBEdit2;
  TDBEdit* DBEdit3;
  TDBEdit* DBEdit7;
  TDBEdit* DBEdit18;
  TDBText* DBText1;
  TDBEdit* DBEdit4;
  TDBEdit* DBEdit20;
  TDBEdit* DBEdit6;
  TDBEdit* DBEdit44;
  TDBEdit* Edt_IcmsDiferido;
  TDBEdit* DBEdit56;
  TDBEdit* DBEdit57;

  // `Itens` is the detail's DS_ItemEspecieNota.
  TF_NotasEntradaDetalheItemEspecie(TComponent* AOwner, TDataSource* Itens);
};

// The instance the note detail creates at its creation and releases at its destruction.
inline TF_NotasEntradaDetalheItemEspecie* F_NotasEntradaDetalheItemEspecie = nullptr;
