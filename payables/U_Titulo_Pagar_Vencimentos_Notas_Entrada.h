#pragma once
// The payable titles of one goods-receipt note, read-only: the titles that name the note and
// no note link, and the titles the note links to (NORVA_MAT.VENCIMENTOS_NOTA), with their
// open and settled amounts.
#include "framework/C_Single_Form5.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/db_grid.h"

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
public:
  TQuery Q_VencimentosNotaEntrada{"Q_VencimentosNotaEntrada"};
  TDataSource DS_VencimentosNotaEntrada{"DS_VencimentosNotaEntrada", &Q_VencimentosNotaEntrada};
  TDBGrid* DBGrid1;

  int pb_Sequencial_Nota_Entrada = 0;

  explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(TComponent* AOwner);

  void FormShow(TObject* Sender) override;
  void Q_VencimentosNotaEntradaBeforeOpen(TDataSet& DataSet);
  void Q_VencimentosNotaEntradaAfterOpen(TDataSet& DataSet);
};
