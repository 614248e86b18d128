#pragma once
// The supplier's advance payables offered to a note (F_Nota_Entrada_Detalhe_Titulo_Adiantamento):
// the marked settled advances join the note the caller names, and the caller's titles
// query is reopened. Free of the note forms, so both generations of the goods-receipt
// screens use it, each with its own note.
#include "framework/C_Single_Form.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/db_grid.h"

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento : public TF_Single_Form {
public:
  TQuery Q_Titulo_Adiantamento{"Q_Titulo_Adiantamento"};  // parameters CGC_FORNECEDOR, CODIGO_EMPRESA
  TDataSource DS_Titulo_Adiantamento{"DS_Titulo_Adiantamento", &Q_Titulo_Adiantamento};
  TDBGrid* DBGrid1;
  TButton* b_adiciona;

  // The note the advances join and the titles query the caller shows.
  double SequencialNotaEntrada = 0;
  TQuery* Q_Titulo_Pagar = nullptr;

  explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(TComponent* AOwner);

  void b_adicionaClick(TObject* Sender);
};
