#pragma once
// The change history of one note (F_HistoricoAlteracaoNFEntrada): the field-by-field changes
// the database recorded after the note was entered, oldest first; a title click orders by
// that column.
#include "framework/C_Single_Form.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/db_grid.h"

class TF_HistoricoAlteracaoNFEntrada : public TF_Single_Form {
public:
  TQuery Q_Historico{"Q_Historico"};
  TDataSource DS_Historico{"DS_Historico", &Q_Historico};
  TDBGrid* DBGrid1;

  explicit TF_HistoricoAlteracaoNFEntrada(TComponent* AOwner);

  double SequencialNota() const { return FSequencialNota; }
  void SetSequencialNota(double Valor) { FSequencialNota = Valor; }

  void FormShow(TObject* Sender) override;
  void Q_HistoricoBeforeOpen(TDataSet& DataSet);
  void DBGrid1TitleClick(TColumn* Column);

private:
  double FSequencialNota = 0;
};
