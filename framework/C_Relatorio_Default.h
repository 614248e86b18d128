#pragma once
// The base of the module's reports: A4 portrait in millimetres, a page header with the
// company's logo (QRImage1), the title (QRLabel1) and a rule, and a page footer with the
// product line, "Emissão:" with the print date and time, and "Página" with the page number.
// The report's before-print step loads the logo once per report, ignoring failures; a
// descendant that binds its own QuickRep1.BeforePrint replaces it.
#include "platform/report/report.h"
#include "platform/ui/form.h"

class TF_Relatorio_Default : public TForm {
public:
  TppReport QuickRep1;
  TppImage* QRImage1;
  TppLabel* QRLabel1;
  TppLine* QRShape1;
  TppLine* QRShape2;
  TppLabel* QRLabelProduto;
  TppLabel* QRLabelEmissao;
  TppSystemVariable* QRSysData1;
  TppLabel* QRLabelPagina;
  TppSystemVariable* QRSysData2;

  explicit TF_Relatorio_Default(TComponent* AOwner);

  void QuickRep1BeforePrint();
  // The report in the preview window (TF_Preview), modally.
  void Preview();
  // The report to the installed printer.
  void Print();

protected:
  // Printable width of the page, in millimetres.
  double LarguraUtil() const;
};
