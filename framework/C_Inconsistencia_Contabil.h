#pragma once
// The list of accounting inconsistencies that the server reports with "CTB_ONLINE" in its
// message: one row per line of the message, shown modally in place of the error window.
#include "platform/db/data_source.h"
#include "platform/db/memory_data.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/form.h"

#include <string>

class TF_Inconsistencia_Contabil : public TForm {
public:
  TMemoryData Q_Inconsistencia{"Q_Inconsistencia"};
  TDataSource DS_Inconsistencia{"DS_Inconsistencia", &Q_Inconsistencia};
  TPanel* Panel1;
  TSpeedButton* B_Sair;
  TDBGrid* DBGrid1;

  explicit TF_Inconsistencia_Contabil(TComponent* AOwner);

  // Fills the list from the message (the marker left out) and shows it.
  void Mostra(const std::string& Mensagem);
  void B_SairClick(TObject* Sender);
};
