#include "framework/C_Preview.h"

#include "platform/base/text.h"
#include "platform/report/report.h"

#include <algorithm>

TF_Preview::TF_Preview(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Preview");
  SetCaption("Visualização");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 800, 600);

  ToolBar1 = NewControl<TToolBar>(this, "ToolBar1", this);
  ToolBar1->SetAlign(alTop);
  ToolBar1->SetHeight(32);
  auto botao = [this](const char* nome, const char* caption, int left, int width) {
    auto* b = NewControl<TSpeedButton>(this, nome, ToolBar1);
    b->SetCaption(caption);
    b->SetFlat(true);
    b->SetBounds(left, 2, width, 28);
    return b;
  };
  B_Primeira = botao("B_Primeira", "|<", 0, 28);
  B_Anterior = botao("B_Anterior", "<", 28, 28);
  EditPagina = NewControl<TEdit>(this, "EditPagina", ToolBar1);
  EditPagina->SetBounds(60, 5, 40, 21);
  LabelPaginas = NewControl<TLabel>(this, "LabelPaginas", ToolBar1);
  LabelPaginas->SetBounds(104, 8, 48, 16);
  B_Proxima = botao("B_Proxima", ">", 152, 28);
  B_Ultima = botao("B_Ultima", ">|", 180, 28);
  ComboZoom = NewControl<TComboBox>(this, "ComboZoom", ToolBar1);
  ComboZoom->SetStyle(csDropDownList);
  ComboZoom->SetItems({"50%", "75%", "100%", "150%", "200%"});
  ComboZoom->SetItemIndex(2);
  ComboZoom->SetBounds(216, 5, 72, 21);
  B_Imprime = botao("B_Imprime", "&Imprime", 296, 72);
  B_Sair = botao("B_Sair", "&Sair", 368, 72);
  PanelPagina = NewControl<TPanel>(this, "PanelPagina", this);
  PanelPagina->SetAlign(alClient);
  PrintDialog1 = NewNamed<TPrintDialog>(this, "PrintDialog1");
  PrintDialog1->SetOptions({poPageNums});

  B_Primeira->OnClick = Bind(this, &TF_Preview::B_PrimeiraClick);
  B_Anterior->OnClick = Bind(this, &TF_Preview::B_AnteriorClick);
  B_Proxima->OnClick = Bind(this, &TF_Preview::B_ProximaClick);
  B_Ultima->OnClick = Bind(this, &TF_Preview::B_UltimaClick);
  EditPagina->OnKeyPress = Bind(this, &TF_Preview::EditPaginaKeyPress);
  ComboZoom->OnChange = Bind(this, &TF_Preview::ComboZoomChange);
  B_Imprime->OnClick = Bind(this, &TF_Preview::B_ImprimeClick);
  B_Sair->OnClick = Bind(this, &TF_Preview::B_SairClick);
}

void TF_Preview::Execute(TppReport& Report) { ExecuteDocumento(Report.Render()); }

void TF_Preview::ExecuteDocumento(TReportDocument Documento) {
  documento_ = std::move(Documento);
  if (!documento_.Title.empty()) SetCaption("Visualização - " + documento_.Title);
  pagina_ = 0;
  MostraPagina(1);
  B_Imprime->SetEnabled(documento_.PageCount() > 0);
  ShowModal();
}

void TF_Preview::MostraPagina(int Pagina) {
  const int total = documento_.PageCount();
  pagina_ = total == 0 ? 0 : std::clamp(Pagina, 1, total);
  EditPagina->SetText(IntToStr(pagina_));
  LabelPaginas->SetCaption("de " + IntToStr(total));
  B_Primeira->SetEnabled(pagina_ > 1);
  B_Anterior->SetEnabled(pagina_ > 1);
  B_Proxima->SetEnabled(pagina_ < total);
  B_Ultima->SetEnabled(pagina_ < total);
  Changed("PaginaAtual");
}

int TF_Preview::Zoom() const { return static_cast<int>(StrToIntDef(StringReplace(ComboZoom->Text(), "%", ""), 100)); }

void TF_Preview::B_PrimeiraClick(TObject*) { MostraPagina(1); }
void TF_Preview::B_AnteriorClick(TObject*) { MostraPagina(pagina_ - 1); }
void TF_Preview::B_ProximaClick(TObject*) { MostraPagina(pagina_ + 1); }
void TF_Preview::B_UltimaClick(TObject*) { MostraPagina(documento_.PageCount()); }

void TF_Preview::EditPaginaKeyPress(TObject*, char32_t& Key) {
  if (Key != U'\r') return;
  Key = 0;
  MostraPagina(static_cast<int>(StrToIntDef(Trim(EditPagina->Text()), pagina_)));
}

void TF_Preview::ComboZoomChange(TObject*) { Changed("Zoom"); }

// The print dialog chooses the pages and the copies; the pages go to the installed printer.
void TF_Preview::B_ImprimeClick(TObject*) {
  if (!B_Imprime->Enabled()) return;
  const int total = documento_.PageCount();
  PrintDialog1->SetMinPage(1);
  PrintDialog1->SetMaxPage(total);
  PrintDialog1->SetFromPage(1);
  PrintDialog1->SetToPage(total);
  PrintDialog1->SetPrintRange(prAllPages);
  if (!PrintDialog1->Execute()) return;
  TReportDocument impresso;
  impresso.Title = documento_.Title;
  int de = 1, ate = total;
  if (PrintDialog1->PrintRange() == prPageNums) {
    de = std::clamp(PrintDialog1->FromPage(), 1, total);
    ate = std::clamp(PrintDialog1->ToPage(), de, total);
  }
  for (int pagina = de; pagina <= ate; ++pagina) impresso.Pages.push_back(documento_.Pages[pagina - 1]);
  PrintDocument(impresso, PrintDialog1->Copies());
}

void TF_Preview::B_SairClick(TObject*) { Close(); }

void TVisualizadorRelatorio::Preview(const TReportDocument& document) {
  ComponentPtr<TF_Preview> preview = MakeComponent<TF_Preview>(nullptr);
  preview->ExecuteDocumento(document);
}

TReportPreviewer* InstalaVisualizadorRelatorio() {
  static TVisualizadorRelatorio visualizador;
  return SetReportPreviewer(&visualizador);
}
