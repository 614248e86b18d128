/*
 * A form that edits the bands and elements of a report in place. Refresh rebuilds the structure
 * list and linhas_ together, one entry per row, so that the selected index leads to a band and
 * perhaps an element, and it renders the preview again. MostraPropriedades loads the selection
 * into the editors, and btnAplicarClick writes them back. Applying, adding and deleting mark the
 * report as modified and end in Refresh, which must follow any change to the elements because
 * linhas_ holds raw pointers to them.
 */
#include "platform/ui/report_designer.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/report/report_error.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace {

const char* NomeBanda(TppBandType tipo) {
  switch (tipo) {
    case TppBandType::Title: return "Título";
    case TppBandType::Header: return "Cabeçalho";
    case TppBandType::ColumnHeader: return "Cabeçalho de Colunas";
    case TppBandType::GroupHeader: return "Cabeçalho do Grupo";
    case TppBandType::Detail: return "Detalhe";
    case TppBandType::GroupFooter: return "Rodapé do Grupo";
    case TppBandType::Summary: return "Sumário";
    case TppBandType::Footer: return "Rodapé";
  }
  return "";
}

// Decides by dynamic type. Whatever matches none of the tests is called a sub-report, so a new
// element class needs its own test here.
std::string TipoElemento(const TppElement& e) {
  if (dynamic_cast<const TppLabel*>(&e)) return "Texto";
  if (dynamic_cast<const TppDBText*>(&e)) return "Campo";
  if (dynamic_cast<const TppSystemVariable*>(&e)) return "Variável";
  if (dynamic_cast<const TppMemo*>(&e)) return "Memo";
  if (dynamic_cast<const TppLine*>(&e)) return "Linha";
  if (dynamic_cast<const TppShape*>(&e)) return "Forma";
  if (dynamic_cast<const TppImage*>(&e)) return "Imagem";
  return "Sub-relatório";
}

// Shows at most two decimals and no trailing zeros: 40.00 appears as 40.
std::string Mm(double valor) { return FormatFloat("0.##", valor); }

// A measure typed in millimetres, "," or "." as the decimal separator.
double LeMedida(const std::string& texto, const std::string& nome) {
  // Work is done on a trimmed copy, so the error message can quote the text as it was typed.
  std::string t = Trim(texto);
  for (char& c : t)
    if (c == ',') c = '.';
  // from_chars reads "." whatever the process's locale (strtod would follow LC_NUMERIC).
  double valor = 0;
  // from_chars stops at the first character it cannot use, so `fim` has to be the end of the text:
  // "12,5" becomes "12.5" and is accepted, while "12 mm" stops after the 12 and is refused. It
  // also reads "inf" and "nan", which isfinite rejects. Zero passes; negative values do not.
  const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
  if (t.empty() || erro != std::errc() || fim != t.data() + t.size() || !std::isfinite(valor) || valor < 0)
    throw Exception("Valor inválido para " + nome + ": \"" + texto + "\"");
  return valor;
}

// Puts the lines of a memo into one edit box. btnAplicarClick splits the text at the same " | ",
// so the separator has to change in both places.
std::string JuntaLinhas(const TStringList& linhas) {
  std::string texto;
  for (int i = 0; i < linhas.Count(); ++i) texto += (i ? " | " : "") + linhas[i];
  return texto;
}

}  // namespace

// Builds the whole form in code. Containers are created before the controls inside them, because
// .Parent takes the pointer at that moment. The form starts without a report; SetReport supplies
// one.
TReportDesigner::TReportDesigner(TComponent* owner) : TForm(owner) {
  using F = TReportDesigner;
  SetName("ppDesigner");
  SetCaption("Gerador de Relatórios");
  SetWidth(1280);
  SetHeight(740);
  pnlFerramentas = Add<TPanel>(this, "pnlFerramentas", {.Align = alTop, .Height = 36, .BevelOuter = bvNone});
  btnNovoTexto = Add<TButton>(this, "btnNovoTexto",
                              {.Parent = pnlFerramentas,
                               .Bounds = {4, 5, 100, 26},
                               .Caption = "Novo Texto",
                               .OnClick = Bind(this, &F::btnNovoTextoClick)});
  btnNovoCampo = Add<TButton>(this, "btnNovoCampo",
                              {.Parent = pnlFerramentas,
                               .Bounds = {108, 5, 100, 26},
                               .Caption = "Novo Campo",
                               .OnClick = Bind(this, &F::btnNovoCampoClick)});
  btnNovaLinha = Add<TButton>(this, "btnNovaLinha",
                              {.Parent = pnlFerramentas,
                               .Bounds = {212, 5, 100, 26},
                               .Caption = "Nova Linha",
                               .OnClick = Bind(this, &F::btnNovaLinhaClick)});
  btnNovaForma = Add<TButton>(this, "btnNovaForma",
                              {.Parent = pnlFerramentas,
                               .Bounds = {316, 5, 100, 26},
                               .Caption = "Nova Forma",
                               .OnClick = Bind(this, &F::btnNovaFormaClick)});
  btnExcluir = Add<TButton>(this, "btnExcluir",
                            {.Parent = pnlFerramentas,
                             .Bounds = {420, 5, 100, 26},
                             .Caption = "Excluir",
                             .OnClick = Bind(this, &F::btnExcluirClick)});
  btnSalvarArquivo = Add<TButton>(this, "btnSalvarArquivo",
                                  {.Parent = pnlFerramentas,
                                   .Bounds = {524, 5, 130, 26},
                                   .Caption = "Salvar em Arquivo",
                                   .OnClick = Bind(this, &F::btnSalvarArquivoClick)});
  pnlEstrutura = Add<TPanel>(this, "pnlEstrutura", {.Align = alLeft, .Width = 330, .BevelOuter = bvNone});
  // The properties take the bottom 300 of the left panel, and the list, aligned to the client
  // area, fills the rest above them.
  pnlPropriedades = Add<TPanel>(this, "pnlPropriedades",
                                {.Parent = pnlEstrutura, .Align = alBottom, .Height = 300, .BevelOuter = bvNone});
  lvEstrutura = Add<TListView>(this, "lvEstrutura", {.Parent = pnlEstrutura, .Align = alClient});
  lvEstrutura->SetColumns({{.Caption = "Banda / Elemento", .AutoSize = true}, {.Caption = "Tipo", .Width = 90}});
  lvEstrutura->OnSelectItem = Bind(this, &F::lvEstruturaSelectItem);
  lblPropriedades = Add<TLabel>(this, "lblPropriedades",
                                {.Parent = pnlPropriedades, .Bounds = {4, 2, 320, 16}, .Caption = "Propriedades"});
  // Pairs the address of a member with its name and caption, so one loop can create a label and an
  // edit for each entry and store the edit in the right member.
  struct TCampo {
    TEdit** edit;
    const char* nome;
    const char* legenda;
  };
  // Running top of the rows. The five edits stand at 22, 48, 74, 100 and 126, which puts the
  // pipeline at 152 and the last row at 230. The button then starts at 258 and ends at 284, within
  // the panel's 300; another row would need a taller panel.
  int y = 22;
  for (const TCampo& c : {TCampo{&edtLeft, "edtLeft", "Esquerda (mm)"}, TCampo{&edtTop, "edtTop", "Topo (mm)"},
                          TCampo{&edtWidth, "edtWidth", "Largura (mm)"}, TCampo{&edtHeight, "edtHeight", "Altura (mm)"},
                          TCampo{&edtTexto, "edtTexto", "Texto"}}) {
    Add<TLabel>(this, std::string("lbl") + c.nome,
                {.Parent = pnlPropriedades, .Bounds = {4, y + 3, 100, 16}, .Caption = c.legenda});
    *c.edit = Add<TEdit>(this, c.nome, {.Parent = pnlPropriedades, .Bounds = {108, y, 216, 22}});
    y += 26;
  }
  Add<TLabel>(this, "lblPipeline", {.Parent = pnlPropriedades, .Bounds = {4, y + 3, 100, 16}, .Caption = "Pipeline"});
  // A choice here changes which field names are offered, so OnChange reloads cmbCampo.
  cmbPipeline = Add<TComboBox>(this, "cmbPipeline",
                               {.Parent = pnlPropriedades,
                                .Bounds = {108, y, 216, 22},
                                .Style = csDropDownList,
                                .OnChange = Bind(this, &F::cmbPipelineChange)});
  y += 26;
  Add<TLabel>(this, "lblCampo", {.Parent = pnlPropriedades, .Bounds = {4, y + 3, 100, 16}, .Caption = "Campo"});
  cmbCampo = Add<TComboBox>(this, "cmbCampo", {.Parent = pnlPropriedades, .Bounds = {108, y, 216, 22}});
  y += 26;
  Add<TLabel>(this, "lblFonte", {.Parent = pnlPropriedades, .Bounds = {4, y + 3, 100, 16}, .Caption = "Fonte (pt)"});
  edtFonte = Add<TEdit>(this, "edtFonte", {.Parent = pnlPropriedades, .Bounds = {108, y, 216, 22}});
  y += 26;
  Add<TLabel>(this, "lblFormato", {.Parent = pnlPropriedades, .Bounds = {4, y + 3, 100, 16}, .Caption = "Formato"});
  edtFormato = Add<TEdit>(this, "edtFormato", {.Parent = pnlPropriedades, .Bounds = {108, y, 216, 22}});
  y += 28;
  btnAplicar = Add<TButton>(this, "btnAplicar",
                            {.Parent = pnlPropriedades,
                             .Bounds = {224, y, 100, 26},
                             .Caption = "Aplicar",
                             .OnClick = Bind(this, &F::btnAplicarClick)});
  pvPagina = Add<TPageView>(this, "pvPagina", {.Align = alClient});
  dlgSalvar = Add<TSaveDialog>(this, "dlgSalvar");
  dlgSalvar->SetFilter("Modelo de relatório (*.xml)|*.xml");
  dlgSalvar->SetDefaultExt("xml");
}

// Keeps both pointers without copying what they point to, so the report and the pipelines must
// live as long as the designer works on them. Edits go straight into the caller's report. Either
// pointer may be null.
void TReportDesigner::SetReport(TppReport* report, const TppPipelines* pipelines) {
  report_ = report;
  pipelines_ = pipelines;
  modified_ = false;
  TStringList nomes;
  // The blank first entry means that the element has no pipeline of its own. Real names therefore
  // start at index 1, which is why ListaCampos and btnAplicarClick test for an index above 0.
  nomes.Add("");
  if (pipelines_)
    for (const std::string& nome : pipelines_->Names()) nomes.Add(nome);
  cmbPipeline->SetItems(nomes);
  Refresh();
}

void TReportDesigner::Refresh() {
  // ClearItems resets the selection, so the index is saved before it.
  const int anterior = lvEstrutura->ItemIndex();
  linhas_.clear();
  lvEstrutura->ClearItems();
  if (!report_) return;
  // Adds a band and its elements to linhas_ and to the list in the same order; a row pushed to
  // only one of them would shift every later lookup. A band's own row has a null element, which is
  // how the other methods tell a band from an element.
  const auto banda = [&](TppBand& b, const std::string& titulo) {
    linhas_.push_back({&b, nullptr});
    lvEstrutura->AddItem(titulo, {"Banda"});
    for (const auto& e : b.Elements()) {
      linhas_.push_back({&b, e.get()});
      lvEstrutura->AddItem("    " + e->Name, {TipoElemento(*e)});
    }
  };
  banda(report_->TitleBand(), NomeBanda(TppBandType::Title));
  banda(report_->HeaderBand(), NomeBanda(TppBandType::Header));
  banda(report_->ColumnHeaderBand(), NomeBanda(TppBandType::ColumnHeader));
  // Headers are listed from the first group to the last and footers in reverse, so the groups nest
  // around the detail: with two groups the order is header 0, header 1, detail, footer 1, footer
  // 0.
  for (int i = 0; i < report_->GroupCount(); ++i)
    banda(report_->Groups(i).HeaderBand(),
          std::string(NomeBanda(TppBandType::GroupHeader)) + " " + report_->Groups(i).BreakField);
  banda(report_->DetailBand(), NomeBanda(TppBandType::Detail));
  for (int i = report_->GroupCount() - 1; i >= 0; --i)
    banda(report_->Groups(i).FooterBand(),
          std::string(NomeBanda(TppBandType::GroupFooter)) + " " + report_->Groups(i).BreakField);
  banda(report_->SummaryBand(), NomeBanda(TppBandType::Summary));
  banda(report_->FooterBand(), NomeBanda(TppBandType::Footer));
  // The selection is restored by position, not by element. Code that adds or removes rows sets the
  // selection itself: Adiciona after Refresh, btnExcluirClick before it.
  lvEstrutura->SetItemIndex(anterior < static_cast<int>(linhas_.size()) ? anterior : -1);
  // The list is already rebuilt here, so a report that fails to render can still be edited.
  try {
    pvPagina->SetDocument(report_->Render());
  } catch (const Exception&) {
    pvPagina->SetDocument({});  // a pipeline that cannot be read yet: no page
  }
  MostraPropriedades();
}

TppBand* TReportDesigner::SelectedBand() const {
  const int i = Selection();
  return i < 0 ? nullptr : linhas_[static_cast<std::size_t>(i)].banda;
}

TppElement* TReportDesigner::SelectedElement() const {
  const int i = Selection();
  return i < 0 ? nullptr : linhas_[static_cast<std::size_t>(i)].elemento;
}

// Clears or resets the editors before filling them, so nothing of the previous selection remains.
// Each is enabled only where the selected kind of element has that property. With nothing selected
// `e` is null, and dynamic_cast of a null pointer gives null, so the casts need no check of their
// own.
void TReportDesigner::MostraPropriedades() {
  TppElement* e = SelectedElement();
  TppBand* b = SelectedBand();
  auto* texto = dynamic_cast<TppTextElement*>(e);
  auto* dado = dynamic_cast<TppDBText*>(e);
  for (TEdit* edit : {edtLeft, edtTop, edtWidth}) {
    edit->SetEnabled(e != nullptr);
    edit->SetText("");
  }
  // Height is the one measure that a band shares with an element, so this edit is also enabled
  // when a band is selected.
  edtHeight->SetEnabled(b != nullptr);
  edtHeight->SetText(e ? Mm(e->Height) : b ? Mm(b->Height) : "");
  edtTexto->SetText("");
  edtTexto->SetEnabled(dynamic_cast<TppLabel*>(e) || dynamic_cast<TppMemo*>(e));
  cmbPipeline->SetEnabled(dado != nullptr);
  cmbCampo->SetEnabled(dado != nullptr);
  edtFonte->SetEnabled(texto != nullptr);
  edtFonte->SetText(texto ? Mm(texto->Font.Size) : "");
  edtFormato->SetEnabled(dado || dynamic_cast<TppSystemVariable*>(e));
  edtFormato->SetText("");
  cmbPipeline->SetItemIndex(-1);
  cmbCampo->SetText("");
  btnAplicar->SetEnabled(b != nullptr);
  btnExcluir->SetEnabled(e != nullptr);
  lblPropriedades->SetCaption(e ? "Propriedades de " + e->Name : b ? "Propriedades da banda" : "Propriedades");
  if (!e) return;
  edtLeft->SetText(Mm(e->Left));
  edtTop->SetText(Mm(e->Top));
  edtWidth->SetText(Mm(e->Width));
  if (auto* label = dynamic_cast<TppLabel*>(e)) edtTexto->SetText(label->Caption);
  if (auto* memo = dynamic_cast<TppMemo*>(e)) edtTexto->SetText(JuntaLinhas(memo->Lines));
  if (dado) {
    const std::string nome = pipelines_ ? pipelines_->NameOf(dado->DataPipeline) : std::string();
    // The pipeline has to be selected before ListaCampos runs, because that method reads the
    // combo's current choice.
    cmbPipeline->SetItemIndex(cmbPipeline->Items().IndexOf(nome));
    ListaCampos();
    cmbCampo->SetText(dado->DataField);
    edtFormato->SetText(dado->DisplayFormat);
  }
  if (auto* variavel = dynamic_cast<TppSystemVariable*>(e)) edtFormato->SetText(variavel->DisplayFormat);
}

void TReportDesigner::ListaCampos() {
  TStringList campos;
  // Without a pipeline chosen, or when Find returns none, the names come from the report's own
  // DataPipeline. With no data set at all the list is left empty.
  TDataSet* dataSet = pipelines_ && cmbPipeline->ItemIndex() > 0 ? pipelines_->Find(cmbPipeline->Text()) : nullptr;
  if (!dataSet && report_) dataSet = report_->DataPipeline;
  if (dataSet)
    for (int i = 0; i < dataSet->FieldCount(); ++i) campos.Add(dataSet->Fields(i).FieldName());
  cmbCampo->SetItems(campos);
}

void TReportDesigner::lvEstruturaSelectItem(TObject*) { MostraPropriedades(); }

void TReportDesigner::cmbPipelineChange(TObject*) { ListaCampos(); }

// Reads and checks the measures before writing any of them. LeMedida throws on bad input, so a
// wrong height leaves the element's position and width as they were, and modified_ is not set.
void TReportDesigner::btnAplicarClick(TObject*) {
  TppBand* b = SelectedBand();
  if (!b) return;
  TppElement* e = SelectedElement();
  if (!e) {
    b->Height = LeMedida(edtHeight->Text(), "Altura");
  } else {
    const double left = LeMedida(edtLeft->Text(), "Esquerda"), top = LeMedida(edtTop->Text(), "Topo");
    const double width = LeMedida(edtWidth->Text(), "Largura"), height = LeMedida(edtHeight->Text(), "Altura");
    double fonte = 0;
    if (dynamic_cast<TppTextElement*>(e)) {
      fonte = LeMedida(edtFonte->Text(), "Fonte");
      // LeMedida lets zero through, which suits a position but not a font size.
      if (fonte <= 0) throw Exception("Valor inválido para Fonte: \"" + edtFonte->Text() + "\"");
    }
    e->Left = left, e->Top = top, e->Width = width, e->Height = height;
    if (auto* texto = dynamic_cast<TppTextElement*>(e)) texto->Font.Size = fonte;
    if (auto* label = dynamic_cast<TppLabel*>(e)) label->Caption = edtTexto->Text();
    if (auto* memo = dynamic_cast<TppMemo*>(e)) {
      TStringList linhas;
      const std::string texto = edtTexto->Text();
      // Reverses JuntaLinhas. For "a | b" the separator is found at 1, giving the line "a"; the
      // next search starts at 4 and gives "b". An empty text still produces one empty line.
      for (size_t inicio = 0;;) {
        const size_t fim = texto.find(" | ", inicio);
        linhas.Add(texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
        if (fim == std::string::npos) break;
        inicio = fim + 3;
      }
      memo->Lines = linhas;
    }
    if (auto* dado = dynamic_cast<TppDBText*>(e)) {
      // The blank entry stores null, the case in which ListaCampos offers the fields of the
      // report's pipeline.
      dado->DataPipeline = pipelines_ && cmbPipeline->ItemIndex() > 0 ? pipelines_->Find(cmbPipeline->Text()) : nullptr;
      dado->DataField = Trim(cmbCampo->Text());
      dado->DisplayFormat = edtFormato->Text();
    }
    if (auto* variavel = dynamic_cast<TppSystemVariable*>(e)) variavel->DisplayFormat = edtFormato->Text();
  }
  modified_ = true;
  Refresh();
}

// Tries 1, 2, 3 and so on until no listed element has the name, so a freed number is used again:
// with ppLabel1 and ppLabel3 present the result is ppLabel2. It searches linhas_ across the bands,
// which therefore has to be up to date.
std::string TReportDesigner::NovoNome(const std::string& prefixo) const {
  for (int n = 1;; ++n) {
    const std::string nome = prefixo + std::to_string(n);
    bool usado = false;
    for (const TLinha& l : linhas_)
      if (l.elemento && SameText(l.elemento->Name, nome)) usado = true;
    if (!usado) return nome;
  }
}

// Refresh comes first because the new element has no row until linhas_ is rebuilt. SetItemIndex
// runs no OnSelectItem, so the properties, loaded by Refresh for the old selection, are loaded
// again explicitly.
void TReportDesigner::Adiciona(TppElement* elemento) {
  modified_ = true;
  Refresh();
  for (size_t i = 0; i < linhas_.size(); ++i)
    if (linhas_[i].elemento == elemento) lvEstrutura->SetItemIndex(static_cast<int>(i));
  MostraPropriedades();
}

void TReportDesigner::btnNovoTextoClick(TObject*) {
  // With an element selected this is the band that holds it, so the new element joins the same
  // band.
  TppBand* b = SelectedBand();
  if (!b) throw Exception("Escolha a banda do novo elemento.");
  auto* label = b->Add<TppLabel>(NovoNome("ppLabel"), 0, 0, 40, 5);
  label->Caption = "Texto";
  Adiciona(label);
}

void TReportDesigner::btnNovoCampoClick(TObject*) {
  TppBand* b = SelectedBand();
  if (!b) throw Exception("Escolha a banda do novo elemento.");
  // Adiciona leaves the new element selected, so its pipeline and field can be set in the panel
  // right away.
  Adiciona(b->Add<TppDBText>(NovoNome("ppDBText"), 0, 0, 40, 5));
}

void TReportDesigner::btnNovaLinhaClick(TObject*) {
  TppBand* b = SelectedBand();
  if (!b) throw Exception("Escolha a banda do novo elemento.");
  Adiciona(b->Add<TppLine>(NovoNome("ppLine"), 0, 0, 100, 1));
}

void TReportDesigner::btnNovaFormaClick(TObject*) {
  TppBand* b = SelectedBand();
  if (!b) throw Exception("Escolha a banda do novo elemento.");
  Adiciona(b->Add<TppShape>(NovoNome("ppShape"), 0, 0, 40, 10));
}

void TReportDesigner::btnExcluirClick(TObject*) {
  TppElement* e = SelectedElement();
  if (!e) return;
  // From here on `e` and its entry in linhas_ must not be used; Refresh replaces the entries.
  SelectedBand()->RemoveElement(e);
  // Without this, Refresh would restore the old index and select whichever row moved up into its
  // place.
  lvEstrutura->SetItemIndex(-1);
  modified_ = true;
  Refresh();
}

void TReportDesigner::btnSalvarArquivoClick(TObject*) {
  // Does nothing without a report or while AllowSaveToFile is off; a cancelled dialog also writes
  // nothing.
  if (!report_ || !AllowSaveToFile) return;
  if (!dlgSalvar->Execute()) return;
  // The text is produced before the stream is opened, because opening empties an existing file: if
  // building the template throws, the old file is still whole. An empty set stands in when there
  // are no pipelines.
  const std::string texto = SaveReportTemplate(*report_, pipelines_ ? *pipelines_ : TppPipelines());
  std::ofstream arquivo(dlgSalvar->FileName(), std::ios::binary);
  arquivo << texto;
  // Buffered data may be written only on closing, so the check has to follow it. The same check
  // catches a file that could not be opened, since the stream stays in a failed state.
  arquivo.close();
  if (!arquivo) throw Exception("Não foi possível gravar o arquivo " + dlgSalvar->FileName());
}
