// The title list's own listing: the declared report and its printing.
#include "payables/U_Titulo_Pagar.h"

#include "core/bitmap.h"
#include "core/clausula_in.h"
#include "core/config_routines.h"
#include "core/lookup_routines.h"
#include "core/module_query.h"
#include "core/session_routines.h"
#include "framework/C_Preview.h"
#include "payables/U_Relatorio_Solicitacao_Cheque.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/report/bitmap.h"
#include "platform/report/report_devices.h"
#include "platform/ui/message_box.h"

namespace {

// Gives the labels one height and font size, and returns the label so that the caller can keep it
// and set its caption at print time.
TppLabel* Rotulo(TppBand& banda, const char* nome, const char* texto, double left, double top, double width,
                 TTextAlign alinhamento = TTextAlign::Left, bool negrito = false) {
  TppLabel* l = banda.Add<TppLabel>(nome, left, top, width, 4.5);
  l->Caption = texto;
  l->Alignment = alinhamento;
  l->Font.Size = 8;
  l->Font.Bold = negrito;
  return l;
}

// Columns of the listing: heading, field, left, width, alignment.
struct TColunaRelatorio {
  const char* Titulo;
  const char* Campo;
  double Left, Width;
  TTextAlign Alinhamento;
};
// Each column starts one unit after the previous one ends (9 + 13 + 1 = 23), and the last ends at
// 197. The totals in CriaRelatorio repeat the positions 136, 153, 170 and 187 by hand, so moving
// an amount column means moving its total as well.
constexpr TColunaRelatorio kColunas[] = {
    {"Emp.", "CODIGO_EMPRESA", 0, 8, TTextAlign::Right},
    {"Chave", "SEQUENCIAL_TITULO_PAGAR", 9, 13, TTextAlign::Right},
    {"Esp.", "CODIGO_ESPECIE", 23, 9, TTextAlign::Left},
    {"Número", "NUMERO_TITULO", 33, 22, TTextAlign::Left},
    {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 56, 45, TTextAlign::Left},
    {"Emissão", "DATA_EMISSAO", 102, 16, TTextAlign::Left},
    {"Vencimento", "DATA_VENCIMENTO", 119, 16, TTextAlign::Left},
    {"Vr. Original", "VALOR", 136, 16, TTextAlign::Right},
    {"Vr. Aberto", "VALOR_ABERTO", 153, 16, TTextAlign::Right},
    {"Vr. Atualizado", "VALOR_ATUALIZADO", 170, 16, TTextAlign::Right},
    {"Vr.Pago", "VALOR_PAGO", 187, 10, TTextAlign::Right},
};

}  // namespace

// Must run before anything is printed: B_PrintClick and ppRelatorioBeforePrint write through the
// label and image pointers set here. Text known only at print time starts out empty.
void TF_Titulo_Pagar::CriaRelatorio() {
  ppRelatorio.Name = "ppRelatorio";
  ppRelatorio.PrinterSetup.DocumentName = "Listagem de Títulos a Pagar";
  ppRelatorio.DataPipeline = &Q_TituloPagar;
  ppRelatorio.BeforePrint = [this] { ppRelatorioBeforePrint(); };

  TppBand& cabecalho = ppRelatorio.HeaderBand();
  cabecalho.Height = 34;
  ppImage1 = cabecalho.Add<TppImage>("ppImage1", 0, 0, 30, 15);
  ppImage1->Stretch = true;
  ppLabelTitulo =
      Rotulo(cabecalho, "ppLabelTitulo", "Listagem de Títulos a Pagar", 35, 2, 130, TTextAlign::Center, true);
  ppLabelTitulo->Font.Size = 12;
  // These four carry the filter check boxes as text; B_PrintClick fills them before each preview.
  ppCheckAbertos = Rotulo(cabecalho, "ppCheckAbertos", "", 35, 10, 30);
  ppCheckLiquidados = Rotulo(cabecalho, "ppCheckLiquidados", "", 67, 10, 30);
  ppCheckVencidos = Rotulo(cabecalho, "ppCheckVencidos", "", 99, 10, 30);
  ppCheckPagFor = Rotulo(cabecalho, "ppCheckPagFor", "", 131, 10, 30);
  Rotulo(cabecalho, "ppLabelEmpresaTitulo", "Empresa:", 35, 17, 15);
  ppLabelEmpresa = Rotulo(cabecalho, "ppLabelEmpresa", "", 51, 17, 140);
  TppBand& detalhe = ppRelatorio.DetailBand();
  detalhe.Height = 4.5;
  // One pass places the heading in the header band and its field in the detail band with the same
  // left, width and alignment, so the two cannot drift apart.
  for (const TColunaRelatorio& c : kColunas) {
    Rotulo(cabecalho, "", c.Titulo, c.Left, 28, c.Width, c.Alinhamento, true);
    TppDBText* campo = detalhe.Add<TppDBText>(c.Campo, c.Left, 0, c.Width, 4.5);
    campo->DataPipeline = &Q_TituloPagar;
    campo->DataField = c.Campo;
    campo->Alignment = c.Alinhamento;
    campo->Font.Size = 7;
  }
  TppBand& resumo = ppRelatorio.SummaryBand();
  resumo.Height = 8;
  Rotulo(resumo, "ppLabelTotal", "Total", 102, 2, 30, TTextAlign::Left, true);
  ppTotalValor = Rotulo(resumo, "ppTotalValor", "", 136, 2, 16, TTextAlign::Right, true);
  ppTotalAberto = Rotulo(resumo, "ppTotalAberto", "", 153, 2, 16, TTextAlign::Right, true);
  ppTotalAtualizado = Rotulo(resumo, "ppTotalAtualizado", "", 170, 2, 16, TTextAlign::Right, true);
  ppTotalPago = Rotulo(resumo, "ppTotalPago", "", 187, 2, 10, TTextAlign::Right, true);
  TppBand& rodape = ppRelatorio.FooterBand();
  rodape.Height = 8;
  Rotulo(rodape, "ppLabelEmissao", "Emissão:", 0, 2, 14);
  TppSystemVariable* data = rodape.Add<TppSystemVariable>("ppSystemVariable1", 15, 2, 40, 4.5);
  data->VarType = TppVarType::PrintDateTime;
  data->DisplayFormat = "mm/dd/yyyy h:nn:ss";
  data->Font.Size = 8;
  TppSystemVariable* pagina = rodape.Add<TppSystemVariable>("ppSystemVariable2", 80, 2, 40, 4.5);
  pagina->VarType = TppVarType::PageNoDesc;
  pagina->Font.Size = 8;
  ppLabelUsuario = Rotulo(rodape, "ppLabelUsuario", "", 140, 2, 57, TTextAlign::Right);
}

// The logo once (a failure leaves the picture empty), the user, and the totals of the titles.
void TF_Titulo_Pagar::ppRelatorioBeforePrint() {
  if (ppImage1->Tag == 0) {
    // Set before the logo is requested, so a company without one is not looked up again at the
    // next printing.
    ppImage1->Tag = 1;
    if (std::unique_ptr<TBitmap> logo = LogotipoEmpresa()) ppImage1->LoadFromBytes(logo->Data());
  }
  ppLabelUsuario->Caption = "Usuário: " + UsuarioBanco();
  ppLabelEmpresa->Caption = Combo_Empresa->Text();
  double valor = 0, aberto = 0, atualizado = 0, pago = 0;
  TQuery& q = Q_TituloPagar;
  // With the query closed the sums stay at zero and the totals still print.
  if (q.Active()) {
    // The sums are taken by walking the same dataset that feeds the report and the grid, so the
    // position is saved and put back, and the controls are frozen to keep the grid from scrolling
    // along.
    const TBookmark marca = q.GetBookmark();
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
      valor += q.FieldByName("VALOR").AsFloat();
      aberto += q.FieldByName("VALOR_ABERTO").AsFloat();
      atualizado += q.FieldByName("VALOR_ATUALIZADO").AsFloat();
      pago += q.FieldByName("VALOR_PAGO").AsFloat();
    }
    if (q.BookmarkValid(marca)) q.GotoBookmark(marca);
    q.EnableControls();
  }
  // The format groups thousands and keeps two decimals: 1234.5 prints as 1,234.50 where the comma
  // is the thousands separator.
  ppTotalValor->Caption = FormatFloat(",0.00", valor);
  ppTotalAberto->Caption = FormatFloat(",0.00", aberto);
  ppTotalAtualizado->Caption = FormatFloat(",0.00", atualizado);
  ppTotalPago->Caption = FormatFloat(",0.00", pago);
}

void TF_Titulo_Pagar::B_PrintClick(TObject* Sender) {
  if (Sender != B_Print) return;
  // A checked box becomes "[X] " followed by its own caption, so the printout shows which filters
  // were on.
  auto marca = [](const TCheckBox* c) { return std::string(c->Checked() ? "[X] " : "[ ] ") + c->Caption(); };
  ppCheckAbertos->Caption = marca(CheckBox1);
  ppCheckLiquidados->Caption = marca(CheckBox2);
  ppCheckVencidos->Caption = marca(CheckBox3);
  ppCheckPagFor->Caption = marca(CheckBox4);
  Q_TituloPagar.DisableControls();
  try {
    ppRelatorio.DeviceType = TppDeviceType::Screen;
    ComponentPtr<TF_Preview> preview = MakeComponent<TF_Preview>(this);
    preview->Execute(ppRelatorio);
  } catch (...) {
    // The grid has to be released on failure as well, or it would stay frozen after the error
    // message.
    Q_TituloPagar.EnableControls();
    throw;
  }
  Q_TituloPagar.EnableControls();
}

// The keys go through NORVA.CLAUSULA_IN; the titles are marked only once the printout was
// handed to the printer, so a failed print leaves them unrequested.
void TF_Titulo_Pagar::b_solicitacaoClick(TObject*) {
  TQuery& q = Q_TituloPagar;
  if (!q.Active() || q.IsEmpty()) return;
  TPrinterSetupChoice impressora;
  // Asked before the key list is touched, so cancelling the dialog changes nothing.
  if (!ExecutePrinterSetup(impressora)) return;
  // The same number is written literally in the report's query and in the final update; the three
  // must change together.
  constexpr int kChave = 4043;
  LimpaClausulaIn(kChave);
  q.DisableControls();
  try {
    // The grid reports selection only for the current row, so every row is visited to collect the
    // selected keys.
    for (q.First(); !q.Eof(); q.Next())
      if (DBGrid1->CurrentRowSelected()) InsereClausulaIn(kChave, q.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
    q.First();
  } catch (...) {
    q.EnableControls();
    throw;
  }
  q.EnableControls();
  {
    ComponentPtr<TF_Relatorio_Solicitacao_Cheque> relatorio = MakeComponent<TF_Relatorio_Solicitacao_Cheque>(this);
    // The daily interest is multiplied by the days past due, never fewer than zero: 1.50 a day and
    // three days late gives 4.50, and a title not yet due gives 0.
    relatorio->Q_Solicitacao.SQL.SetText(
        "SELECT /*PRG #4043*/ V_TITULO_PAGAR.*,\n"
        "       NVL(MORA_DIARIA, 0) * GREATEST(TRUNC(SYSDATE) - TRUNC(DATA_VENCIMENTO), 0) VALOR_MORA,\n"
        "       NVL(VALOR, 0) * NVL(DESCONTO, 0) / 100 VALOR_DESCONTO\n"
        "  FROM NORVA_FIN.V_TITULO_PAGAR\n"
        " WHERE (SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 4043))\n"
        " ORDER BY DATA_VENCIMENTO, SEQUENCIAL_TITULO_PAGAR");
    relatorio->Q_Solicitacao.Open();
    relatorio->QuickRep1.PrinterSetup.PrinterName = impressora.PrinterName;
    relatorio->QuickRep1.PrinterSetup.Copies = impressora.Copies;
    // A file name in the printer choice means printing to a file: the device is switched, the
    // report is printed directly and the user is told about the file.
    if (impressora.FileName.empty()) {
      relatorio->Print();
    } else {
      relatorio->QuickRep1.DeviceType = TppDeviceType::File;
      relatorio->QuickRep1.FileName = impressora.FileName;
      relatorio->QuickRep1.Print();
      NotifyPrintFileWritten(impressora.FileName);
    }
  }
  // Marks the titles through the key list that selected them for the report, so that list must not
  // be cleared or refilled between the two.
  auto marca = NovaConsulta(
      "UPDATE /*PRG #4043*/ NORVA_FIN.TITULO_PAGAR SET PEDIDO_CHEQUE = 1\n"
      " WHERE SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 4043)");
  marca->ExecSQL();
}

void TF_Titulo_Pagar::B_ReciboClick(TObject* Sender) {
  TQuery& q = Q_TituloPagar;
  TF_Titulo_Pagar_DataPagamento& recibo = *F_Titulo_Pagar_DataPagamento;
  // 1.
  if (!q.Active() || q.IsEmpty()) Abort();
  // Having some rows selected is not enough: the current row must be one of them, because its
  // company, key and number are used in the steps below.
  if (DBGrid1->SelectedRowCount() == 0 || !DBGrid1->CurrentRowSelected()) {
    MessageDlg("ATENÇÃO: É necessário selecionar o(s) Título(s) !", mtInformation, {mbOK});
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    Abort();
  }
  // 2. The selected keys under IN-list key 0, back to the current row.
  const TBookmark atual = q.GetBookmark();
  LimpaClausulaIn(0);
  q.DisableControls();
  try {
    for (q.First(); !q.Eof(); q.Next())
      if (DBGrid1->CurrentRowSelected()) InsereClausulaIn(0, q.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
    // The walk ends past the last row; without this return the company and the title key below
    // would be read from the wrong title.
    q.GotoBookmark(atual);
  } catch (...) {
    q.EnableControls();
    throw;
  }
  q.EnableControls();
  // 3.
  for (TQuery* empresa : {&recibo.Q_Empresa_Report, &recibo.Q_Firma}) {
    empresa->Close();
    empresa->ParamByName("CODIGO_EMPRESA").SetValue(q.FieldValues("CODIGO_EMPRESA"));
    empresa->Open();
  }
  // 4.
  const Variant valorLayout = RetornaConfig("IMPRIME_RECIBO_PAGAR");
  // A null setting becomes an empty layout name, which RelatorioDoLayout and PedeData then receive
  // like the others.
  const std::string layout = valorLayout.IsNull() ? std::string() : Trim(valorLayout.AsString());
  TppReport& relatorio = recibo.RelatorioDoLayout(layout);
  // Only some layouts ask for a payment date. For those the dialog opens with the current title's
  // latest payment, found among both title payments and invoice payments of the accepted
  // settlement types.
  if (TF_Titulo_Pagar_DataPagamento::PedeData(layout)) {
    auto ultima = NovaConsulta(
        "SELECT /*PRG #4043*/ MAX(P.DATA) DATA FROM (\n"
        "  SELECT PT.DATA_PAGAMENTO DATA, PT.CODIGO_TIPO_BAIXA FROM NORVA_FIN.PAGAMENTO_TITULO PT\n"
        "   WHERE PT.SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
        "  UNION ALL\n"
        "  SELECT PF.DATA_PAGAMENTO, PF.CODIGO_TIPO_BAIXA FROM NORVA_FIN.PAGAMENTO_FATURA PF\n"
        "   WHERE PF.SEQUENCIAL_TITULO_PAGAR = :CHAVE) P\n"
        "  JOIN NORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
        " WHERE TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D')");
    ultima->ParamByName("CHAVE").SetValue(q.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
    ultima->Open();
    // MAX without grouping returns one row even when nothing matched, so a missing payment shows
    // as a null date and not as an empty result.
    if (ultima->FieldByName("DATA").IsNull()) {
      MessageDlg("Não existe Pagamento nesta data!", mtWarning, {mbOK});
      Abort();
    }
    recibo.data_pagamento->SetDate(ultima->FieldByName("DATA").AsDateTime());
    // Closing the dialog any other way ends the receipt quietly, with nothing printed.
    if (recibo.ShowModal() != mrOk) return;
  }
  // This layout reads its own query and therefore skips the supplier and payment checks of the
  // other branch.
  if (&relatorio == &recibo.ppReport4) {
    recibo.Q_Recibo_layoutA.Close();
    recibo.Q_Recibo_layoutA.Open();
  } else {
    // 5.
    recibo.Q_Recibo.Close();
    // Tells the query whether the date chosen in the dialog applies; layouts that never asked for
    // one pass 0.
    recibo.Q_Recibo.ParamByName("FILTRA_DATA").SetAsInteger(TF_Titulo_Pagar_DataPagamento::PedeData(layout) ? 1 : 0);
    recibo.Q_Recibo.Open();
    recibo.Q_Pagamento.Close();
    // The supplier comes from the receipt just opened, so Q_Recibo has to be open before
    // Q_Pagamento.
    recibo.Q_Pagamento.ParamByName("CODIGO_FORNECEDOR").SetValue(recibo.Q_Recibo.FieldValues("CODIGO_FORNECEDOR"));
    recibo.Q_Pagamento.Open();
    // A receipt needs both a title row and a positive amount paid; a sum of zero or less is
    // refused with the title's number.
    if (recibo.Q_Recibo.IsEmpty() || recibo.Q_Pagamento.FieldByName("VALOR_PAGO").AsFloat() <= 0) {
      MessageDlg("Não existe pagamento para o título " + q.FieldByName("NUMERO_TITULO").AsString() + "!", mtWarning,
                 {mbOK});
      Abort();
    }
  }
  // 6.
  relatorio.DeviceType = Sender == B_Recibo ? TppDeviceType::Screen : TppDeviceType::Printer;
  ComponentPtr<TF_Preview> preview = MakeComponent<TF_Preview>(this);
  preview->Execute(relatorio);
}
