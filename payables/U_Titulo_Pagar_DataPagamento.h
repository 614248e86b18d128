#pragma once
// The payment receipts of the selected titles (NORVA.CLAUSULA_IN key 0) in the layout the
// installation chose (IMPRIME_RECIBO_PAGAR), and the payment-date prompt that two of them
// ask first. The list form creates it and starts it from its receipt button.
#include "framework/C_Filter.h"
#include "framework/Extenso.h"

#include "platform/db/query.h"
#include "platform/report/elements.h"
#include "platform/report/report.h"
#include "platform/ui/labels.h"
#include "platform/ui/value_edits.h"

#include <string>
#include <vector>

class TF_Titulo_Pagar_DataPagamento : public TFilter {
public:
  TQuery Q_Empresa_Report{"Q_Empresa_Report"};
  TQuery Q_Firma{"Q_Firma"};
  TQuery Q_Recibo{"Q_Recibo"};
  TQuery Q_Pagamento{"Q_Pagamento"};
  TQuery Q_FormaPagamento{"Q_FormaPagamento"};
  TQuery Q_HistoricoPagamento{"Q_HistoricoPagamento"};
  TQuery Q_Recibo_layoutA{"Q_Recibo_layoutA"};
  TLabel* Label1;
  TDateEdit* data_pagamento;
  TExtenso* Extenso1;
  TppReport ppReport1;    // LAYOUT_B
  TppReport ppReport2;    // LAYOUT_C
  TppReport ppReport3;    // LAYOUT_D
  TppReport ppReport4;    // any other: one receipt per title
  TppReport ppReport5;    // LAYOUT_E
  TppReport ppRLayout_F;  // LAYOUT_F

  double v_valor_titulo = 0;
  std::string v_lista_valor_liquidado;

  explicit TF_Titulo_Pagar_DataPagamento(TComponent* AOwner);

  void FormCreate(TObject* Sender);
  void B_OKClick(TObject* Sender) override;
  void Q_ReciboBeforeOpen(TDataSet& DataSet);
  void Q_FormaPagamentoBeforeOpen(TDataSet& DataSet);
  void ppReportBeforePrint(TppReport& Report);
  void ppDetailBand3BeforePrint();
  void ppDetailBand5BeforePrint();
  void ppGroupHeaderBand4BeforePrint();
  void ppDetailBand1BeforePrint();
  void ppGroupHeaderBand2BeforePrint();
  void ppDetailBand6BeforePrint();

  // The report of a layout value; ppReport4 for anything unknown.
  TppReport& RelatorioDoLayout(const std::string& Layout);
  // C and D ask the payment date and print only what was paid on it.
  static bool PedeData(const std::string& Layout) { return Layout == "LAYOUT_C" || Layout == "LAYOUT_D"; }

  // The per-receipt parts of one copy of a payee receipt.
  struct TVia {
    TppLabel* Valor = nullptr;        // "R$" amount at the top
    TppLabel* Importancia = nullptr;  // amount in the declaration
    TppLabel* Extenso = nullptr;
    TppLabel* Referente = nullptr;
    TppLabel* Formas = nullptr;  // "Através das formas de pagamento:"
    TppMemo* Pagamentos = nullptr;
    TppMemo* Titulos = nullptr;      // C: the titles of the observations
    TppMemo* Observacoes = nullptr;  // C
    TppLabel* Fechamento = nullptr;
  };
  std::vector<TVia> ViasB, ViasC, ViasD, ViasE, ViasF;
  TppLabel* ppExtensoA = nullptr;

private:
  void MontaReciboFavorecido(TppReport& Relatorio, std::vector<TVia>& Vias, const std::string& Layout, int Copias);
  void MontaReciboTitulo();
  void ValorNasVias(std::vector<TVia>& Vias, double Valor);
  void HistoricoPagamento(std::vector<TVia>& Vias, bool LayoutC);
};

inline TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr;
