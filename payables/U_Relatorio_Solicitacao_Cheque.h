#pragma once
// The cheque request: an A4 listing of the titles of its query (number, supplier, due date,
// value, late charge and discount) with their totals. The title list replaces the query's
// text with the titles chosen before it prints.
#include "framework/C_Relatorio_Default.h"

#include "platform/db/query.h"
#include "platform/report/elements.h"

class TF_Relatorio_Solicitacao_Cheque : public TF_Relatorio_Default {
public:
  TQuery Q_Solicitacao{"Q_Solicitacao"};
  TppLabel* QRTotalValor;
  TppLabel* QRTotalMora;
  TppLabel* QRTotalDesconto;

  explicit TF_Relatorio_Solicitacao_Cheque(TComponent* AOwner);

  void QuickRep1BeforePrint();
};
