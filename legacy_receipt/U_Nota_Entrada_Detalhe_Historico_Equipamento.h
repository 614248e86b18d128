#pragma once
// A remark about an asset the note concerns (F_Nota_Entrada_Detalhe_Historico_Equipamento):
// only assets the note's items distribute cost to may be named.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/buttons.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

#include <functional>

class TDataSource;

class TF_Nota_Entrada_Detalhe_Historico_Equipamento : public TF_DetailGrid2 {
public:
  TLabel* Label1;
  TDBEdit* DBEdit4;  // asset code
  TSpeedButton* b_equipamento;
  TDBText* DBText1;  // asset description
  TLabel* Label2;
  TDBMemo* DBMemo1;  // remarks
  // The note the history belongs to.
  std::function<double()> ChaveNota;

  TF_Nota_Entrada_Detalhe_Historico_Equipamento(TComponent* AOwner, TDataSource* DS_HistoricoEquip);

  void FormCreate(TObject* Sender) override;
  void DBEdit4Exit(TObject* Sender);
  void DBEdit4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_equipamentoClick(TObject* Sender);
};
