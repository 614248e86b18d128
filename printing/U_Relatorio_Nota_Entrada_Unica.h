#pragma once
// The single-note report "Nota de Entrada" (A4 portrait, no logo): the note's number, origin and
// destination companies, dates and totals, then "M A T E R I A I S" with one line per item and
// its average cost. The report runs over Query1's single row, so the body (Corpo) prints once;
// the materials are its sub-report over Q_Item_Entrada.
#include "framework/C_Relatorio_Default.h"
#include "platform/db/query.h"
#include "platform/report/elements.h"
#include "platform/report/subreport.h"

#include <string>

class TF_Relatorio_Nota_Entrada_Unica : public TF_Relatorio_Default {
public:
  TQuery Query1{"Query1"};
  TQuery Q_Item_Entrada{"Q_Item_Entrada"};
  TppSubReport* Materiais;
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
