#pragma once
// The advance picker of the import form (F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3): the
// supplier group's open advance and contract payables of the form's Q_Titulo_Adiantamento;
// the selected ones join the import's payables as advance rows.
#include "framework/C_Single_Form.h"

#include "platform/ui/buttons.h"
#include "platform/ui/db_grid.h"

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 : public TF_Single_Form {
public:
  TDBGrid* DBGrid1;
  TSpeedButton* btnAdicionaVencimento;

  // The note total; the selected open values may not exceed it.
  double rVALOR_TOTAL = 0;

  explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(TComponent* AOwner);

  void btnAdicionaVencimentoClick(TObject* Sender);
  void DBGrid1TitleClick(TColumn* Column);
  double SomaValorAbertoSelecionados();
};
