#pragma once
// "Recibo Materiais" (A4 landscape): the note's items with the quantity on the note and the
// quantity counted, under a header with the note's purchase orders and the users who
// authorised, executed and received the purchase. Its caller fills the four queries with the
// note key, names the receiving user in QRLabel22, sets the copies and prints it.
#include "framework/C_Relatorio_Default.h"
#include "platform/db/query.h"
#include "platform/report/elements.h"

class TF_Relatorio_Recibo_Nota : public TF_Relatorio_Default {
public:
  TQuery Q_Recibo{"Q_Recibo"};
  TQuery Q_Ordem_Compra{"Q_Ordem_Compra"};
  TQuery Q_Autorizante{"Q_Autorizante"};
  TQuery Q_Executor{"Q_Executor"};
  TppLabel* QRLabel9;   // O.C.
  TppLabel* QRLabel20;  // authorisers
  TppLabel* QRLabel21;  // executors
  TppLabel* QRLabel22;  // receiving user

  explicit TF_Relatorio_Recibo_Nota(TComponent* AOwner);

  void QRBand1BeforePrint();
};
