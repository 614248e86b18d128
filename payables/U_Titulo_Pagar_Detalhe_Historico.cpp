// The read-only tabs: the payment history with its currency panels and print, the
// conversion the title belongs to, and the grids' colours.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "payables/detalhe_comum.h"

#include "core/bitmap.h"
#include "core/lookup_routines.h"
#include "core/module_query.h"
#include "framework/C_Preview.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/report/bitmap.h"
#include "platform/report/report_devices.h"
#include "platform/ui/message_box.h"

using namespace titulo_detalhe;

namespace {

// Adds one caption to a band and hands back the pointer, so a caller can adjust it afterwards: the
// report title raises its font to 12, and b_imprimirClick later moves or hides the labels it kept.
// The height is fixed at 4.5, the same as the data fields, so a caption and its value stand on one
// line when they share a top.
TppLabel* Rotulo(TppBand& banda, const char* nome, const std::string& texto, double left, double top, double width,
                 TTextAlign alinhamento = TTextAlign::Left, bool negrito = false) {
  TppLabel* l = banda.Add<TppLabel>(nome, left, top, width, 4.5);
  l->Caption = texto;
  l->Alignment = alinhamento;
  l->Font.Size = 8;
  l->Font.Bold = negrito;
  return l;
}

// Data-bound counterpart of Rotulo: the dataset given here is read while the report prints, so it
// must still be open at that time. The font is one point smaller than the captions' to fit the
// narrow history columns.
TppDBText* Campo(TppBand& banda, TDataSet* fonte, const char* coluna, double left, double top, double width,
                 TTextAlign alinhamento = TTextAlign::Left, const char* formato = "") {
  TppDBText* t = banda.Add<TppDBText>("", left, top, width, 4.5);
  t->DataPipeline = fonte;
  t->DataField = coluna;
  t->Alignment = alinhamento;
  (void)formato;  // the field's own display format prints
  t->Font.Size = 7;
  return t;
}

// One entry drives both the heading in the header band and the field in the detail band, so the
// two share left edge, width and alignment and cannot drift apart.
struct TColunaHistorico {
  const char* Titulo;
  const char* Campo;
  double Left, Width;
  TTextAlign Alinhamento;
  const char* Formato;
};
// Each column starts one unit after the previous one ends: "Conc." covers 0 to 8 and "Data" starts
// at 9, covers 16 and ends at 25, so "Tipo" starts at 26. The last one ends at 185 + 12 = 197.
// Widening a column means shifting all those to its right. Campo takes its column name from the
// second member, which must match a field of Q_Baixa.
constexpr TColunaHistorico kColunas[] = {
    {"Conc.", "CONCILIADO", 0, 8, TTextAlign::Left, ""},
    {"Data", "DATA", 9, 16, TTextAlign::Left, ""},
    {"Tipo", "TIPO", 26, 22, TTextAlign::Left, ""},
    {"Moeda", "CIFRA", 49, 10, TTextAlign::Left, ""},
    {"Bruto", "VALOR_BRUTO", 60, 16, TTextAlign::Right, "#,0.00;-#,0.00"},
    {"Acréscimos", "ACRESCIMOS", 77, 15, TTextAlign::Right, "#,0.00;-#,0.00"},
    {"Descontos", "DESCONTOS", 93, 15, TTextAlign::Right, "#,0.00;-#,0.00"},
    {"Líquido", "VALOR_LIQUIDO", 109, 16, TTextAlign::Right, "#,0.00;-#,0.00"},
    {"Banco", "BANCO", 126, 9, TTextAlign::Right, ""},
    {"Agência", "AGENCIA", 136, 10, TTextAlign::Left, ""},
    {"Conta", "CONTA", 147, 14, TTextAlign::Left, ""},
    {"Documento", "DOCUMENTO", 162, 22, TTextAlign::Left, ""},
    {"Usuário", "USUARIO", 185, 12, TTextAlign::Left, ""},
};

}  // namespace

// Looks up the currency's symbol by its index code; a null lookup result gives an empty string, so
// callers can use it as a caption directly.
std::string TF_Titulo_Pagar_Detalhe::Cifra_Moeda(double Indice) {
  const Variant v = BuscaCampo("NORVA_FIN.INDICE", "CIFRA", "CODIGO_INDICE", "", Variant(Indice));
  return v.IsNull() ? std::string() : v.AsString();
}

// Lays the panels out for one of two cases. With a foreign currency the national panel narrows to
// make room: it starts at 185 with width 409 and so ends at 594, the rate panel starts at 602 and
// the foreign panel at 680. Otherwise the national panel takes 608 and covers the space of the two
// hidden ones. The other branch sets the width alone and leaves the left edges as they are.
void TF_Titulo_Pagar_Detalhe::Exibe_Paineis_Moeda(bool Estrangeira) {
  pLegenda->Show();
  pMoedaNacional->Show();
  pCotacao->SetVisible(Estrangeira);
  pMoedaEstrangeira->SetVisible(Estrangeira);
  if (pCotacao->Visible()) {
    pCotacao->SetLeft(602);
    pMoedaEstrangeira->SetLeft(680);
    pMoedaNacional->SetLeft(185);
    pLegenda->SetLeft(0);
    pMoedaNacional->SetWidth(409);
  } else {
    pMoedaNacional->SetWidth(608);
  }
}

// The captions of the settled lines, rebuilt from their base texts at every opening.
void TF_Titulo_Pagar_Detalhe::LegendasMoeda() {
  TDataSet& t = Titulo();
  // The lateral subquery finds the first two currencies, other than the national one, in which
  // this title was paid, ranked by each currency's earliest movement. Payments 10 in currency 2,
  // 11 in currency 3 and 12 in currency 2 give MOEDA1 = 2 and MOEDA2 = 3; a third foreign currency
  // would not appear. A title without foreign payments still returns the configuration row, with
  // both null.
  auto q = NovaConsulta(
      "SELECT /*PRG #4044*/ N.CIFRA CIFRA_NACIONAL, E.CIFRA CIFRA_ESTRANGEIRA1,\n"
      "       NVL(C.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL,\n"
      "       (SELECT I.CIFRA FROM NORVA_FIN.INDICE I WHERE I.CODIGO_INDICE = M.MOEDA1) CIFRA_PAGAMENTO1,\n"
      "       (SELECT I.CIFRA FROM NORVA_FIN.INDICE I WHERE I.CODIGO_INDICE = M.MOEDA2) CIFRA_PAGAMENTO2\n"
      "  FROM NORVA.CONFIG_NORVA C\n"
      "  LEFT JOIN NORVA_FIN.INDICE N ON N.CODIGO_INDICE = C.MOEDA_NACIONAL\n"
      "  LEFT JOIN NORVA_FIN.INDICE E ON E.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1\n"
      "  LEFT JOIN LATERAL (SELECT MAX(CASE WHEN R = 1 THEN MOEDA END) MOEDA1, MAX(CASE WHEN R = 2 THEN MOEDA END) "
      "MOEDA2\n"
      "                       FROM (SELECT P.MOEDA_PAGAMENTO MOEDA,\n"
      "                                    ROW_NUMBER() OVER (ORDER BY MIN(P.SEQUENCIAL_MOVIMENTO)) R\n"
      "                               FROM NORVA_FIN.PAGAMENTO_TITULO P\n"
      "                              WHERE P.SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
      "                                AND P.MOEDA_PAGAMENTO <> C.MOEDA_NACIONAL\n"
      "                              GROUP BY P.MOEDA_PAGAMENTO) X) M ON TRUE");
  q->ParamByName("CHAVE").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  q->Open();
  // The captions survive from the title shown before, and the branches below do not rewrite the
  // caption of a line they hide, so the base text is put back first.
  LbNacional->SetCaption("Liquidado");
  LbEstrangeira1->SetCaption("Liquidado");
  LbEstrangeira2->SetCaption("Liquidado");
  const std::string cifraTitulo = t.FieldByName("CIFRA").AsString();
  lbMoedaEstrangeira->SetCaption(cifraTitulo);
  if (q->IsEmpty()) {
    LbEstrangeira1->Hide();
    DBText53->Hide();
  } else {
    lbMoedaNacional->SetCaption("Moeda Nacional (" + q->FieldByName("CIFRA_NACIONAL").AsString() + ") ");
    const std::string estrangeira1 = q->FieldByName("CIFRA_ESTRANGEIRA1").AsString();
    const double conta = Num(q->FieldByName("CONTA_MOEDA_INTERNACIONAL"));
    const std::string pagamento1 = q->FieldByName("CIFRA_PAGAMENTO1").AsString();
    const std::string pagamento2 = q->FieldByName("CIFRA_PAGAMENTO2").AsString();
    // Shows or hides a caption together with its value, so neither stays on screen alone. The
    // symbol is used only for a visible line, which is why the hiding calls can pass an empty one.
    auto linha = [](TLabel* rotulo, TDBText* valor, bool visivel, const std::string& cifra) {
      rotulo->SetVisible(visivel);
      valor->SetVisible(visivel);
      if (visivel) rotulo->SetCaption("Liquidado (" + cifra + ") ");
    };
    // Three cases: with no foreign currency configured, no international account and no foreign
    // payment, both lines go. With no foreign payment and an account setting other than 1, one
    // line shows the configured currency. In the remaining case the lines follow the currencies
    // really paid, so one foreign currency shows one line and two show both.
    if (estrangeira1.empty() && conta == 0 && pagamento1.empty()) {
      linha(LbEstrangeira1, DBText53, false, "");
      linha(LbEstrangeira2, DBText54, false, "");
    } else if (conta != 1 && pagamento1.empty()) {
      linha(LbEstrangeira1, DBText53, true, estrangeira1);
      linha(LbEstrangeira2, DBText54, false, "");
    } else {
      lbMoedaEstrangeira->SetCaption(cifraTitulo + " (" + pagamento1 + ") ");
      linha(LbEstrangeira1, DBText53, !pagamento1.empty(), pagamento1);
      linha(LbEstrangeira2, DBText54, !pagamento2.empty(), pagamento2);
    }
  }
  // "Em Aberto" under the last settled line shown.
  int topo = LbNacional->Top() + 14;
  // The checks run from top to bottom and the last visible line wins, so with both foreign lines
  // shown the open value lands 14 below the second one.
  if (LbEstrangeira1->Visible()) topo = LbEstrangeira1->Top() + 14;
  if (LbEstrangeira2->Visible()) topo = LbEstrangeira2->Top() + 14;
  LbAberto->SetTop(topo);
  LbValorAberto->SetTop(topo);
  // The layout depends on the title's own currency and not on the payments: a title in national
  // currency paid in a foreign one still gets the wide national panel.
  const bool estrangeira = Num(t.FieldByName("CODIGO_INDICE")) != Config("MOEDA_NACIONAL");
  Exibe_Paineis_Moeda(estrangeira);
  // Runs last on purpose of order: for a foreign title it replaces the caption set above with the
  // plain symbol, so the form with the paid currency in brackets remains for titles in national
  // currency.
  if (estrangeira) lbMoedaEstrangeira->SetCaption(Cifra_Moeda(Num(t.FieldByName("CODIGO_INDICE"))));
}

void TF_Titulo_Pagar_Detalhe::Q_BaixaAfterOpen(TDataSet& DataSet) {
  // FindField returns null for a column the result does not carry, so such a name is passed over
  // instead of raising an error.
  for (const char* c : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO",
                        "VALOR_COTACAO", "VALOR_LIQUIDADO"})
    if (TField* f = DataSet.FindField(c)) f->DisplayFormat = "##,###,##0.00";
  // Without payments there is no row to carry VALOR_ABERTO, so the title's updated value counts as
  // still open. With payments the figure comes from the row the dataset stands on right after
  // opening.
  const double aberto =
      DataSet.IsEmpty() ? Num(Titulo().FieldByName("VALOR_ATUALIZADO")) : Num(DataSet.FieldByName("VALOR_ABERTO"));
  LbValorAberto->SetCaption(FormatFloat("##,###,##0.00", aberto));
}

void TF_Titulo_Pagar_Detalhe::Q_ResumoAfterOpen(TDataSet& DataSet) {
  for (const char* c : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
    if (TField* f = DataSet.FindField(c)) f->DisplayFormat = ",0.00";
  // The settled totals were drawn when the row arrived: drawn again in the format.
  DataSet.DisableControls();
  DataSet.EnableControls();
}

// A reversal row in red, the others black; the selected row of the focused grid white.
void TF_Titulo_Pagar_Detalhe::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                    TGridDrawState State) {
  // While a grid paints, its dataset stands on the row being drawn, so ESTORNO belongs to that row
  // and not to the selected one. The colour has to be set before DefaultDrawColumnCell, which
  // writes the text with the canvas font.
  TCanvas* canvas = DBGrid1->Canvas();
  if (State.Contains(gdSelected) && DBGrid1->Focused())
    canvas->Font()->SetColor(clWhite);
  else
    canvas->Font()->SetColor(Num(Q_Baixa.FieldByName("ESTORNO")) == 1 ? clRed : clBlack);
  DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// The current title's row in bold navy in both conversion grids.
void TF_Titulo_Pagar_Detalhe::DBGridConversaoDrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol,
                                                            TColumn* Column, TGridDrawState State) {
  // Both conversion grids share this handler, so the grid and its dataset come from Sender; a
  // sender that is no grid, or a grid without a dataset, is left undrawn.
  auto* grade = dynamic_cast<TDBGrid*>(Sender);
  if (!grade || !grade->DataSet()) return;
  TCanvas* canvas = grade->Canvas();
  const bool atual =
      Num(grade->DataSet()->FieldByName("Chave")) == Num(Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR"));
  // Tested before the current title, so the selected row of the focused grid is white even when it
  // is the current title. Once the grid loses focus, that row turns navy and bold again.
  if (State.Contains(gdSelected) && grade->Focused()) {
    canvas->Font()->SetColor(clWhite);
  } else if (atual) {
    canvas->Font()->SetColor(clNavy);
    canvas->Font()->SetStyle(TFontStyles{fsBold});
  } else {
    canvas->Font()->SetColor(clBlack);
  }
  grade->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// Works in two stages: Q_Conversao finds the conversion the title takes part in, then its key
// opens the origin and destination lists. A title without a conversion passes 0, so both lists are
// still opened and the grids do not keep the previous title's rows.
void TF_Titulo_Pagar_Detalhe::AbreConversao() {
  const Variant chave = Titulo().FieldValues("SEQUENCIAL_TITULO_PAGAR");
  Q_Conversao.Close();
  Q_Conversao.ParamByName("sequencial").SetValue(chave);
  Q_Conversao.Open();
  const double conversao = Q_Conversao.IsEmpty() ? 0 : Num(Q_Conversao.FieldByName("SEQUENCIAL_CONVERSAO"));
  for (TQuery* q : {&Q_ConversaoOrigem, &Q_ConversaoDestino}) {
    // The query is closed before its parameter changes, because an open result set does not follow
    // a new value by itself.
    q->Close();
    q->ParamByName("SEQUENCIAL_CONVERSAO").SetAsFloat(conversao);
    q->Open();
    for (const char* c : {"Valor", "VALOR_CONVERSAO"})
      if (TField* f = q->FindField(c)) f->DisplayFormat = ",0.00;-,0.00";
  }
  // The destination list alone decides whether the tab can be seen; origin rows without a
  // destination leave it hidden.
  tbs_Conversao->SetTabVisible(!Q_ConversaoDestino.IsEmpty());
}

// Builds the layout in code and stores the pointers that b_imprimirClick dereferences (logo,
// second settled line, open value), so it must run before the first print. It adds new elements at
// each call, so a second run would put duplicates over the first set.
void TF_Titulo_Pagar_Detalhe::DeclaraRelatorio() {
  // The fields keep this dataset pointer, so a different dataset given to DS_TituloPagar later
  // would not reach the report.
  TDataSet* titulo = DS_TituloPagar->DataSet();
  RB_Relatorio.Name = "RB_Relatorio";
  RB_Relatorio.PrinterSetup.DocumentName = "Histórico Pagamento";
  // Q_Baixa drives the detail band, giving one printed line per payment row; header and summary
  // fields name their own source instead.
  RB_Relatorio.DataPipeline = &Q_Baixa;
  TppBand& cabecalho = RB_Relatorio.HeaderBand();
  cabecalho.Height = 42;
  ppLogo = cabecalho.Add<TppImage>("ppLogo", 0, 0, 30, 15);
  ppLogo->Stretch = true;
  Rotulo(cabecalho, "ppTitulo", "Histórico Pagamento", 35, 2, 130, TTextAlign::Center, true)->Font.Size = 12;
  Rotulo(cabecalho, "ppEmpresaRotulo", "Empresa:", 35, 10, 20);
  Campo(cabecalho, titulo, "RAZAO_SOCIAL_EMPRESA", 56, 10, 100);
  Rotulo(cabecalho, "ppNumeroRotulo", "N° Título:", 35, 15, 20);
  Campo(cabecalho, titulo, "NUMERO_TITULO", 56, 15, 40);
  Rotulo(cabecalho, "ppFornecedorRotulo", "Fornecedor:", 35, 20, 20);
  Campo(cabecalho, titulo, "RAZAO_SOCIAL_FORNECEDOR", 56, 20, 100);
  Rotulo(cabecalho, "ppVencimentoRotulo", "Vencimento:", 35, 25, 20);
  Campo(cabecalho, titulo, "DATA_VENCIMENTO", 56, 25, 30);
  Rotulo(cabecalho, "ppValorRotulo", "Valor:", 100, 25, 12);
  Campo(cabecalho, titulo, "VALOR", 113, 25, 30, TTextAlign::Right, "#,0.00;-#,0.00");
  TppBand& detalhe = RB_Relatorio.DetailBand();
  detalhe.Height = 4.5;
  // The headings go at 36 in the header band and end at 40.5, inside its height of 42. The fields
  // go at the top of the detail band, whose height of 4.5 is exactly that of one field.
  for (const TColunaHistorico& c : kColunas) {
    Rotulo(cabecalho, "", c.Titulo, c.Left, 36, c.Width, c.Alinhamento, true);
    Campo(detalhe, &Q_Baixa, c.Campo, c.Left, 0, c.Width, c.Alinhamento, c.Formato);
  }
  TppBand& resumo = RB_Relatorio.SummaryBand();
  // Lines stand 5 apart within each of the two groups, at 2 and 7 and then at 16.96, 21.96 and
  // 26.96. The last one ends at 31.46, so a further line needs a taller band.
  resumo.Height = 33;
  Rotulo(resumo, "ppOriginal", "Original", 100, 2, 25);
  Campo(resumo, titulo, "VALOR", 126, 2, 25, TTextAlign::Right, "#,0.00;-#,0.00");
  Rotulo(resumo, "ppAtualizado", "Atualizado", 100, 7, 25);
  Campo(resumo, titulo, "VALOR_LIQUIDO", 126, 7, 25, TTextAlign::Right, "#,0.00;-#,0.00");
  Rotulo(resumo, "ppLiquidado1", "Liquidado", 100, 16.96, 25);
  Campo(resumo, &Q_Resumo, "VALOR_LIQUIDADO_N", 126, 16.96, 25, TTextAlign::Right, "#,0.00;-#,0.00");
  ppLiquidado2 = Rotulo(resumo, "ppLiquidado2", "Liquidado", 100, 21.96, 25);
  ppLiquidado2Valor =
      Campo(resumo, &Q_Resumo, "VALOR_LIQUIDADO1_E", 126, 21.96, 25, TTextAlign::Right, "#,0.00;-#,0.00");
  ppEmAberto = Rotulo(resumo, "ppEmAberto", "Em Aberto", 100, 26.96, 25);
  ppEmAbertoValor = Campo(resumo, &Q_Baixa, "VALOR_ABERTO", 126, 26.96, 25, TTextAlign::Right, "#,0.00;-#,0.00");
  TppBand& rodape = RB_Relatorio.FooterBand();
  rodape.Height = 8;
  Rotulo(rodape, "ppProduto", "Norva - Financeiro", 0, 2, 40);
  Rotulo(rodape, "ppEmissao", "Emissão :", 60, 2, 14);
  TppSystemVariable* data = rodape.Add<TppSystemVariable>("ppData", 75, 2, 40, 4.5);
  data->VarType = TppVarType::PrintDateTime;
  data->Font.Size = 8;
  TppSystemVariable* pagina = rodape.Add<TppSystemVariable>("ppPagina", 150, 2, 40, 4.5);
  pagina->VarType = TppVarType::PageNoDesc;
  pagina->Font.Size = 8;
}

void TF_Titulo_Pagar_Detalhe::b_imprimirClick(TObject* Sender) {
  // A call that does not come from the button itself still obeys its enabled state, so another
  // route to this handler cannot print while the button is disabled.
  if (Sender != b_imprimir && !b_imprimir->Enabled()) return;
  // The check on Active comes first, since asking a closed dataset for its rows is not valid.
  // Abort raises a silent exception, so nothing after the message runs.
  if (!Q_Baixa.Active() || Q_Baixa.IsEmpty()) {
    MessageDlg("Não há Dados para Imprimir! ", mtInformation, {mbOK});
    Abort();
  }
  if (ppLogo->Visible && ppLogo->Tag == 0) {
    try {
      // A null logo is skipped, and a failure while loading is swallowed by the handler below,
      // since a picture should not stop the print.
      if (std::unique_ptr<TBitmap> logo = LogotipoEmpresa()) ppLogo->LoadFromBytes(logo->Data());
    } catch (const Exception&) {
      // The report prints without the logo.
    }
  }
  // Without the first foreign line on screen, "Em Aberto" takes its place.
  const bool segunda = LbEstrangeira1->Visible();
  ppLiquidado2->Visible = segunda;
  ppLiquidado2Valor->Visible = segunda;
  // Assigned in both cases because the report object outlives one print: a title without the
  // foreign line moves the value up to 21.96, and the next title with it needs 26.96 back.
  ppEmAberto->Top = ppEmAbertoValor->Top = segunda ? 26.96 : 21.96;
  RB_Relatorio.DeviceType = TppDeviceType::Screen;
  ComponentPtr<TF_Preview> preview = MakeComponent<TF_Preview>(this);
  preview->Execute(RB_Relatorio);
}
