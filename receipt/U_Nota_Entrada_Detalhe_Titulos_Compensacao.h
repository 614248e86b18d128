#pragma once
// The customer's open receivables offered for compensation by a note
// (F_Nota_Entrada_Detalhe_Titulos_Compensacao): OK links the marked ones to the note, by due
// date. Free of the note forms.
#include "framework/C_Filter.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/db_grid.h"

class TF_Nota_Entrada_Detalhe_Titulos_Compensacao : public TFilter {
public:
  TQuery Q_Titulo_Compensacao{"Q_Titulo_Compensacao"};  // parameter CODIGO_CLIENTE
  TDataSource DS_Titulo_Compensacao{"DS_Titulo_Compensacao", &Q_Titulo_Compensacao};
  TDBGrid* DBGrid1;

  double vSequencialNotaEntrada = 0;
  bool InseriuCompensacao = false;

  explicit TF_Nota_Entrada_Detalhe_Titulos_Compensacao(TComponent* AOwner);

  void FormShow(TObject* Sender);
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
};
