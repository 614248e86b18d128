#pragma once
// The manifestation history of one access key (F_HistoricoManifesto): the events recorded,
// newest first, and the tax authority's answer of the current one. Read only.
#include "framework/C_DetailGrid5.h"

#include "core/call_registry.h"
#include "platform/db/query.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"

#include <string>

class TF_HistoricoManifesto : public TF_DetailGrid5 {
public:
  TQuery Q_Historico{"Q_Historico"};
  TDataSource DS_Historico{"DS_Historico", &Q_Historico};
  TDBGrid* grd_Historico;
  TPanel* Panel1;  // "   Retorno Web Service"
  TDBMemo* DBMemo1;

  std::string chave;
  std::string sEspecie;  // set by the caller, not used here
  std::string empresa;   // set by the caller, not used here

  explicit TF_HistoricoManifesto(TComponent* AOwner);

  // "&Sincronizar": reads the same key's events again.
  void B_GravaClick(TObject* Sender) override;
};

// The list's "Histórico MDe" (ChaveNota the access key, Tipo the species, Empresa the
// company; "&Sincronizar" shown) and the intake tab's "Histórico".
TForm* MostraHistoricoManifesto(const TArgumentosChamada& Argumentos);
