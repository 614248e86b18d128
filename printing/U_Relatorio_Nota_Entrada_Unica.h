#pragma once
// The single-note report "Nota de Entrada" (A4 portrait, no logo): the note's number, origin and
// destination companies, dates and totals, then "M A T E R I A I S" with one line per item and
// its average cost. The body (Corpo) prints once on the first page; the materials are the
// report's detail lines over Q_Item_Entrada.
#include "framework/C_Relatorio_Default.h"
#include "platform/db/query.h"
#include "platform/report/elements.h"

#include <string>

class TF_Relatorio_Nota_Entrada_Unica : public TF_Relatorio_Default {
public:
  TQuery Q_Item_Entrada{"Q_Item_Entrada"};
  TppLabel* NotaEntradaID;
  TppLabel* EmpresaOrigemID;
  TppLabel* EmpresaDestinoID;
  TppLabel* DataEntrada;
  TppLabel* DataEmissao;
  TppLabel* TotalItens;
  TppLabel* TotalGeral;

  // Nota: the calling list's note row.
  TF_Relatorio_Nota_Entrada_Unica(TComponent* AOwner, TQuery& Nota);

  void QuickRep1BeforePrint();

  std::string EmpresaDestino;

private:
  TQuery& nota_;
};
