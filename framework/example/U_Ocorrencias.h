#pragma once
// The list of occurrences (TST.OCORRENCIA): owns the query of the occurrences, creates its
// record form once and enters it from the toolbar. Keys come from TST.SQ_OCORRENCIA; a
// negative value is refused before the row is posted.
//
// The example every screen copies (docs/screens.md): datasets and update objects as
// members, named; the declared part in the constructor; behaviour in the handlers.
#include "framework/C_EntryGrid2.h"
#include "framework/example/U_Ocorrencia_Detalhe.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/db_grid.h"

class TF_Ocorrencias : public TF_EntryGrid2 {
public:
  TUpdateSQL Upd_Ocorrencia{"Upd_Ocorrencia"};
  TQuery Q_Ocorrencia{"Q_Ocorrencia"};
  TDataSource DS_Ocorrencia{"DS_Ocorrencia", &Q_Ocorrencia};
  TDBGrid* DBGrid1;
  TF_Ocorrencia_Detalhe* F_Ocorrencia_Detalhe = nullptr;

  explicit TF_Ocorrencias(TComponent* AOwner);

  void FormCreate(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void DBGrid1TitleClick(TColumn* Column);
  void Q_OcorrenciaAfterInsert(TDataSet& DataSet);
  void Q_OcorrenciaBeforePost(TDataSet& DataSet);
};
