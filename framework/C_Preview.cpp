/*
 * Shows a rendered report in a modal window with page navigation, zoom and printing. Execute
 * renders and passes the document to ExecuteDocumento, which loads it into PageView1; that view
 * then holds the document, page and zoom the rest of the form reads. Buttons, keys and the page
 * box all go through MostraPagina, which keeps the toolbar in step. Printing goes through
 * ImprimeComDialogo, which works on any document and dialog given to it.
 */
#include "framework/C_Preview.h"

#include "platform/base/text.h"
#include "platform/report/report.h"
#include "platform/ui/declare.h"

#include <algorithm>

TF_Preview::TF_Preview(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Preview");
  SetCaption("Visualização");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 800, 600);

  using F = TF_Preview;
  ToolBar1 = Add<TToolBar>(this, "ToolBar1", {.Align = alTop, .Height = 32});
  AddToolButtons(this, ToolBar1, {.Width = 28, .Height = 28, .Top = 2, .Flat = true},
                 {
                     {&B_Primeira, "B_Primeira", "|<", Bind(this, &F::B_PrimeiraClick)},
                     {&B_Anterior, "B_Anterior", "<", Bind(this, &F::B_AnteriorClick)},
                 });
  EditPagina =
      Add<TEdit>(this, "EditPagina",
                 {.Parent = ToolBar1, .Bounds = {60, 5, 40, 21}, .OnKeyPress = Bind(this, &F::EditPaginaKeyPress)});
  LabelPaginas = Add<TLabel>(this, "LabelPaginas", {.Parent = ToolBar1, .Bounds = {104, 8, 48, 16}});
  AddToolButtons(this, ToolBar1, {.Width = 28, .Height = 28, .Left = 152, .Top = 2, .Flat = true},
                 {
                     {&B_Proxima, "B_Proxima", ">", Bind(this, &F::B_ProximaClick)},
                     {&B_Ultima, "B_Ultima", ">|", Bind(this, &F::B_UltimaClick)},
                 });
  ComboZoom = Add<TComboBox>(this, "ComboZoom",
                             {.Parent = ToolBar1,
                              .Bounds = {216, 5, 72, 21},
                              .Items = {"50%", "75%", "100%", "150%", "200%"},
                              .ItemIndex = 2,
                              .Style = csDropDownList,
                              .OnChange = Bind(this, &F::ComboZoomChange)});
  AddToolButtons(this, ToolBar1, {.Width = 72, .Height = 28, .Left = 296, .Top = 2, .Flat = true},
                 {
                     {&B_Imprime, "B_Imprime", "&Imprime", Bind(this, &F::B_ImprimeClick)},
                     {&B_Sair, "B_Sair", "&Sair", Bind(this, &F::B_SairClick)},
                 });
  PageView1 = Add<TPageView>(this, "PageView1", {.Align = alClient});
  PrintDialog1 = Add<TPrintDialog>(this, "PrintDialog1");
  PrintDialog1->SetOptions(PrintDialog1->Options() + poPageNums);
  // With key preview on, the form's FormKeyDown sees a key before the focused control does.
  SetKeyPreview(true);
  OnKeyDown = Bind(this, &F::FormKeyDown);
}

void TF_Preview::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
  // The zoom list keeps these keys for its own selection, and combinations with Shift, Ctrl or Alt
  // pass through untouched.
  if (!Shift.Empty() || ActiveControl() == ComboZoom) return;
  switch (Key) {
    case VK_NEXT: MostraPagina(PaginaAtual() + 1); break;
    case VK_PRIOR: MostraPagina(PaginaAtual() - 1); break;
    case VK_HOME: MostraPagina(1); break;
    case VK_END: MostraPagina(PageView1->PageCount()); break;
    default: return;
  }
  // Reached only after a page move, since the default case returns: the handled key is consumed,
  // other keys go on to the focused control.
  Key = 0;
}

void TF_Preview::Execute(TppReport& Report) { ExecuteDocumento(Report.Render()); }

void TF_Preview::ExecuteDocumento(TReportDocument Documento) {
  // An untitled document leaves the caption as it was.
  if (!Documento.Title.empty()) SetCaption("Visualização - " + Documento.Title);
  // The document must be in the view before MostraPagina, which reads the page count from it.
  PageView1->SetDocument(std::move(Documento));
  MostraPagina(1);
  B_Imprime->SetEnabled(PageView1->PageCount() > 0);
  ShowModal();
}

// Reads the page back from PageView1 instead of trusting the argument, so the box and buttons show
// the page the view really settled on. On page 1 of 5 only the forward buttons are enabled, on
// page 5 only the backward ones; with no pages, 0 of 0 disables all four.
void TF_Preview::MostraPagina(int Pagina) {
  PageView1->SetPage(Pagina);
  const int pagina = PaginaAtual(), total = PageView1->PageCount();
  EditPagina->SetText(IntToStr(pagina));
  LabelPaginas->SetCaption("de " + IntToStr(total));
  B_Primeira->SetEnabled(pagina > 1);
  B_Anterior->SetEnabled(pagina > 1);
  B_Proxima->SetEnabled(pagina < total);
  B_Ultima->SetEnabled(pagina < total);
}

void TF_Preview::B_PrimeiraClick(TObject*) { MostraPagina(1); }
void TF_Preview::B_AnteriorClick(TObject*) { MostraPagina(PaginaAtual() - 1); }
void TF_Preview::B_ProximaClick(TObject*) { MostraPagina(PaginaAtual() + 1); }
void TF_Preview::B_UltimaClick(TObject*) { MostraPagina(PageView1->PageCount()); }

void TF_Preview::EditPaginaKeyPress(TObject*, char32_t& Key) {
  if (Key != U'\r') return;
  Key = 0;
  // Text that is not a number falls back to the current page, and MostraPagina then rewrites the
  // box with it.
  MostraPagina(static_cast<int>(StrToIntDef(Trim(EditPagina->Text()), PaginaAtual())));
}

void TF_Preview::ComboZoomChange(TObject*) {
  // "150%" loses its sign and becomes 150; text that does not parse gives 100.
  PageView1->SetZoom(static_cast<int>(StrToIntDef(StringReplace(ComboZoom->Text(), "%", ""), 100)));
}

void TF_Preview::B_ImprimeClick(TObject*) {
  // The button is disabled for a document without pages, and this check also stops calls made
  // directly from code.
  if (!B_Imprime->Enabled()) return;
  ImprimeComDialogo(Documento(), *PrintDialog1);
}

bool ImprimeComDialogo(const TReportDocument& documento, TPrintDialog& dialogo) {
  const int total = documento.PageCount();
  // The page range and file name are reset on every call, because the same dialog object is reused
  // and would otherwise keep the previous choice.
  dialogo.SetMinPage(1);
  dialogo.SetMaxPage(total);
  dialogo.SetFromPage(1);
  dialogo.SetToPage(total);
  dialogo.SetPrintRange(prAllPages);
  dialogo.SetOptions(dialogo.Options() + poPrintToFile);  // a clerk without a printer keeps the PDF
  dialogo.SetFileName({});
  if (!dialogo.Execute()) return false;
  TReportDocument impresso;
  impresso.Title = documento.Title;
  int de = 1, ate = total;
  if (dialogo.PrintRange() == prPageNums) {
    // The start is limited to the document and the end to what follows the start. With 10 pages, 4
    // to 20 prints 4 to 10, and 8 to 3 prints page 8 alone.
    de = std::clamp(dialogo.FromPage(), 1, total);
    ate = std::clamp(dialogo.ToPage(), de, total);
  }
  // Page numbers start at 1 and Pages at 0, hence the subtraction.
  for (int pagina = de; pagina <= ate; ++pagina) impresso.Pages.push_back(documento.Pages[pagina - 1]);
  // The file chosen in the dialog, if any, takes the job and the clerk is told where it went.
  PrintDocument(impresso, dialogo.Copies(), dialogo.PrinterName());
  return true;
}

void TF_Preview::B_SairClick(TObject*) { Close(); }

void TVisualizadorRelatorio::Preview(const TReportDocument& document) {
  // The window has no owner, so the ComponentPtr releases it; that happens after ExecuteDocumento
  // returns from its modal loop.
  ComponentPtr<TF_Preview> preview = MakeComponent<TF_Preview>(nullptr);
  preview->ExecuteDocumento(document);
}

TReportPreviewer* InstalaVisualizadorRelatorio() {
  // A static object, because its address is handed to the report layer and must stay valid after
  // this function returns.
  static TVisualizadorRelatorio visualizador;
  return SetReportPreviewer(&visualizador);
}
