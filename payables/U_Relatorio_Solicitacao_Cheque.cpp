/*
 * Lays out the cheque request in code and fills its totals just before printing. The constructor
 * places one heading and one data field for each row of a column table and binds them to
 * Q_Solicitacao. The before-print handler reads that query through and writes the three sums into
 * labels the constructor left blank.
 */
#include "payables/U_Relatorio_Solicitacao_Cheque.h"

#include "core/rotinas_tela.h"
#include "platform/base/format.h"

namespace {

// One report column: heading, query field and horizontal place, used for both the heading and the
// detail band so that they line up.
struct TColuna {
  const char* Titulo;
  const char* Campo;
  double Left, Width;
  TTextAlign Alinhamento;
};
// Each column starts one unit after the previous one ends, as 0 + 28 is followed by 29. The
// summary labels repeat the Left and Width of the three amount columns, so a change here must be
// made there too.
constexpr TColuna kColunas[] = {
    {"Número", "NUMERO_TITULO", 0, 28, TTextAlign::Left},
    {"Fornecedor", "RAZAO_SOCIAL_FORNECEDOR", 29, 70, TTextAlign::Left},
    {"Vencimento", "DATA_VENCIMENTO", 100, 20, TTextAlign::Left},
    {"Valor", "VALOR", 121, 24, TTextAlign::Right},
    {"Mora", "VALOR_MORA", 146, 22, TTextAlign::Right},
    {"Desconto", "VALOR_DESCONTO", 169, 22, TTextAlign::Right},
};

// Creates a label in the band and returns it, so that the caller can keep the pointer and set the
// text later.
TppLabel* Rotulo(TppBand& banda, const char* texto, double left, double top, double width, TTextAlign alinhamento,
                 bool negrito) {
  TppLabel* l = banda.Add<TppLabel>();
  l->Caption = texto;
  l->Left = left;
  l->Top = top;
  l->Width = width;
  l->Height = 4.5;
  l->Alignment = alinhamento;
  l->Font.Size = 8;
  l->Font.Bold = negrito;
  return l;
}

}  // namespace

TF_Relatorio_Solicitacao_Cheque::TF_Relatorio_Solicitacao_Cheque(TComponent* AOwner) : TF_Relatorio_Default(AOwner) {
  SetName("F_Relatorio_Solicitacao_Cheque");
  SetCaption("Solicitação de Cheque");
  QRLabel1->Caption = "Solicitação de Cheque";
  QuickRep1.PrinterSetup.DocumentName = "Solicitação de Cheque";
  Declara(Q_Solicitacao, {});
  QuickRep1.DataPipeline = &Q_Solicitacao;
  QuickRep1.BeforePrint = [this] { QuickRep1BeforePrint(); };

  TppBand& colunas = QuickRep1.ColumnHeaderBand();
  colunas.Height = 6;
  TppBand& detalhe = QuickRep1.DetailBand();
  detalhe.Height = 4.5;
  for (const TColuna& c : kColunas) {
    Rotulo(colunas, c.Titulo, c.Left, 1, c.Width, c.Alinhamento, true);
    TppDBText* campo = detalhe.Add<TppDBText>(c.Campo);
    campo->DataPipeline = &Q_Solicitacao;
    campo->DataField = c.Campo;
    campo->Left = c.Left;
    campo->Width = c.Width;
    campo->Height = 4.5;
    campo->Alignment = c.Alinhamento;
    campo->Font.Size = 8;
  }
  TppBand& resumo = QuickRep1.SummaryBand();
  resumo.Height = 8;
  Rotulo(resumo, "Total", 100, 2, 20, TTextAlign::Left, true);
  // Blank for now; QuickRep1BeforePrint writes the sums through these three pointers.
  QRTotalValor = Rotulo(resumo, "", 121, 2, 24, TTextAlign::Right, true);
  QRTotalMora = Rotulo(resumo, "", 146, 2, 22, TTextAlign::Right, true);
  QRTotalDesconto = Rotulo(resumo, "", 169, 2, 22, TTextAlign::Right, true);
}

// The base's logo, then the totals of the titles.
void TF_Relatorio_Solicitacao_Cheque::QuickRep1BeforePrint() {
  TF_Relatorio_Default::QuickRep1BeforePrint();
  double valor = 0, mora = 0, desconto = 0;
  // Sums the rows the query holds at print time, so the totals match the titles listed.
  for (Q_Solicitacao.First(); !Q_Solicitacao.Eof(); Q_Solicitacao.Next()) {
    valor += Q_Solicitacao.FieldByName("VALOR").AsFloat();
    mora += Q_Solicitacao.FieldByName("VALOR_MORA").AsFloat();
    desconto += Q_Solicitacao.FieldByName("VALOR_DESCONTO").AsFloat();
  }
  QRTotalValor->Caption = FormatFloat("###,###,##0.00", valor);
  QRTotalMora->Caption = FormatFloat("###,###,##0.00", mora);
  QRTotalDesconto->Caption = FormatFloat("###,###,##0.00", desconto);
}
