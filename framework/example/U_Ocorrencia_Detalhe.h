#pragma once
// The record form of an occurrence: edits the list's current row through the list's data
// source. A description shorter than three letters is refused when the field is left.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

class TDataSource;

class TF_Ocorrencia_Detalhe : public TF_DetailGrid2 {
public:
  TLabel* Label1;
  TDBEdit* DBEdit1;
  TLabel* Label2;
  TDBEdit* DBEdit2;

  int saidasDescricao = 0;  // how often DBEdit1Exit ran

  TF_Ocorrencia_Detalhe(TComponent* AOwner, TDataSource* DS_Ocorrencia);

  void DBEdit1Exit(TObject* Sender);
};
