/*
 * Lays out a report page with a header and footer that descendants build on, and sends it to the
 * preview or the printer. The constructor sets the paper first and derives the element widths from
 * it. Both outputs use the same QuickRep1 and differ in the DeviceType set just before; the
 * before-print step fills in the logo.
 */
#include "framework/C_Relatorio_Default.h"

#include "core/lookup_routines.h"
#include "framework/C_Preview.h"
#include "platform/ui/application.h"

TF_Relatorio_Default::TF_Relatorio_Default(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Relatorio_Default");
  QuickRep1.Name = "QuickRep1";
  QuickRep1.PrinterSetup.PaperWidth = 210;
  QuickRep1.PrinterSetup.PaperHeight = 297;
  QuickRep1.PrinterSetup.Orientation = TppOrientation::Portrait;
  QuickRep1.PrinterSetup.MarginTop = 10;
  QuickRep1.PrinterSetup.MarginBottom = 10;
  QuickRep1.PrinterSetup.MarginLeft = 10;
  QuickRep1.PrinterSetup.MarginRight = 10;
  // Must follow the paper and margin settings, which LarguraUtil reads: 210 - 10 - 10 gives 190.
  // The widths below are fixed from this value, so a descendant that changes the paper or
  // orientation has to adjust them itself.
  const double largura = LarguraUtil();

  TppBand& cabecalho = QuickRep1.HeaderBand();
  cabecalho.Name = "PageHeaderBand1";
  cabecalho.Height = 22;
  QRImage1 = cabecalho.Add<TppImage>("QRImage1");
  QRImage1->Left = 0;
  QRImage1->Top = 1;
  QRImage1->Width = 40;
  QRImage1->Height = 18;
  QRImage1->Stretch = true;
  QRLabel1 = cabecalho.Add<TppLabel>("QRLabel1");
  QRLabel1->Caption = "Título do Relatório";
  QRLabel1->Left = 44;
  QRLabel1->Top = 6;
  // The title starts 4 mm after the 40 mm logo and takes the rest of the line: 190 - 44 = 146.
  QRLabel1->Width = largura - 44;
  QRLabel1->Height = 8;
  QRLabel1->Font.Size = 14;
  QRLabel1->Font.Bold = true;
  QRShape1 = cabecalho.Add<TppLine>("QRShape1");
  QRShape1->Position = TppLinePosition::Bottom;
  QRShape1->Left = 0;
  QRShape1->Top = 20;
  QRShape1->Width = largura;
  QRShape1->Height = 2;

  TppBand& rodape = QuickRep1.FooterBand();
  rodape.Name = "PageFooterBand1";
  rodape.Height = 8;
  QRShape2 = rodape.Add<TppLine>("QRShape2");
  QRShape2->Position = TppLinePosition::Top;
  QRShape2->Width = largura;
  QRShape2->Height = 1;
  QRLabelProduto = rodape.Add<TppLabel>("QRLabelProduto");
  QRLabelProduto->Caption = Application->Title();
  QRLabelEmissao = rodape.Add<TppLabel>("QRLabelEmissao");
  QRLabelEmissao->Caption = "Emissão:";
  QRSysData1 = rodape.Add<TppSystemVariable>("QRSysData1");
  QRSysData1->VarType = TppVarType::PrintDateTime;
  QRLabelPagina = rodape.Add<TppLabel>("QRLabelPagina");
  QRLabelPagina->Caption = "Página";
  QRSysData2 = rodape.Add<TppSystemVariable>("QRSysData2");
  QRSysData2->VarType = TppVarType::PageNo;
  // The footer's texts: one line of 7-point type.
  struct TTextoRodape {
    TppTextElement* Elemento;
    double Left, Width;
    TTextAlign Alinhamento;
  };
  // The left group is placed from the left edge and the page number from the right. At a width of
  // 190, "Página" spans 160 to 174 and ends right-aligned beside the number, which spans 175 to
  // 190.
  for (const TTextoRodape& t : {TTextoRodape{QRLabelProduto, 0, 70, TTextAlign::Left},
                                {QRLabelEmissao, 72, 14, TTextAlign::Left},
                                {QRSysData1, 86, 40, TTextAlign::Left},
                                {QRLabelPagina, largura - 30, 14, TTextAlign::Right},
                                {QRSysData2, largura - 15, 15, TTextAlign::Left}}) {
    t.Elemento->Left = t.Left;
    t.Elemento->Top = 2;
    t.Elemento->Width = t.Width;
    t.Elemento->Height = 5;
    t.Elemento->Font.Size = 7;
    t.Elemento->Alignment = t.Alinhamento;
  }

  // The lambda holds this form's pointer; QuickRep1 is a member, so it does not outlive the form.
  QuickRep1.BeforePrint = [this] { QuickRep1BeforePrint(); };
}

double TF_Relatorio_Default::LarguraUtil() const {
  const TppPrinterSetup& folha = QuickRep1.PrinterSetup;
  // In landscape the sheet's height becomes its width: 297 - 10 - 10 gives 277.
  const double largura = folha.Orientation == TppOrientation::Portrait ? folha.PaperWidth : folha.PaperHeight;
  return largura - folha.MarginLeft - folha.MarginRight;
}

// The logo is read once per report; a company without one prints none.
void TF_Relatorio_Default::QuickRep1BeforePrint() {
  // Tag serves as the "already tried" mark. A hidden image returns before it is set, so the logo
  // can still load if the image is shown later.
  if (!QRImage1->Visible || QRImage1->Tag != 0) return;
  // Marked before the attempt, so a failed or absent logo is not looked up again.
  QRImage1->Tag = 1;
  try {
    if (std::unique_ptr<TBitmap> logotipo = LogotipoEmpresa()) QRImage1->LoadFromBytes(logotipo->Data());
  } catch (const Exception&) {}
}

void TF_Relatorio_Default::Preview() {
  // Set before Execute, which renders the report.
  QuickRep1.DeviceType = TppDeviceType::Screen;
  ComponentPtr<TF_Preview> preview = MakeComponent<TF_Preview>(this);
  preview->Execute(QuickRep1);
}

void TF_Relatorio_Default::Print() {
  // Set on each call, because an earlier Preview leaves the device at Screen.
  QuickRep1.DeviceType = TppDeviceType::Printer;
  QuickRep1.Print();
}
