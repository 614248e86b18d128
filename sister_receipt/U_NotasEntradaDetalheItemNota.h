#pragma once
// The dialog of one described NF-e item of a livestock note (F_NotasEntradaDetalheItemNota): edits the current row of
// the note detail's Q_ItemNotaServico, opened by its tab's "Modifica" through AlteraRegistro. Created by the note
// detail with the form and released with it. Declared here: the edits the detail's post checks point at and the ones a
// clerk types values in; the dialog's own exits, searches and recomputation come with the area that builds them.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

class TDataSource;

class TF_NotasEntradaDetalheItemNota : public TF_DetailGrid2 {
public:
  TPanel* Panel1;
  TDBEdit* DBEdit1;
  TDBEdit* DBEdit2;
  TDBText* DBText2;
  TDBEdit* DBEdit3;
  TDBEdit* DBEdit4;
  TDBEdit* DBEdit5;
  TDBText* DBText1;
  TDBEdit* DBEdit12;
  TDBEdit* DBEdit9;
  TDBEdit* DBEdit6;
  TDBEdit* dbeValorIcms;
  TDBEdit* Edt_IcmsDiferido;
  TDBEdit* dbeSituacaoTributariaPisCofins;

  // `Itens` is the detail's DS_ItemNotaServico.
  TF_NotasEntradaDetalheItemNota(TComponent* AOwner, TDataSource* Itens);
};

// The instance the note detail creates at its creation and releases at its destruction.
inline TF_NotasEntradaDetalheItemNota* F_NotasEntradaDetalheItemNota = nullptr;
