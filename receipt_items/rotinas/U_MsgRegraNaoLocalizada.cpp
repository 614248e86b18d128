/*
 * Lays out a fixed-size dialog in code and fills it from an item row and a note row. The
 * constructor creates all the boxes. ChamaTela then binds the texts to the two sources, hides the
 * boxes of the rules that were found, shrinks the window by their heights and shows it modally.
 * Both data sources have to be assigned before that call, because the texts take the pointers as
 * they are at that moment. Closing frees the form, and its destructor clears the shared pointer.
 * DeclaraCamposRegraNaoLocalizada declares in the two datasets the columns that ChamaTela reads by
 * name.
 */
#include "receipt_items/rotinas/U_MsgRegraNaoLocalizada.h"

#include <tuple>

#include "platform/base/format.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/db/field_rows.h"

TF_MsgRegraNaoLocalizada* F_MsgRegraNaoLocalizada = nullptr;

namespace {

// Heights of the design: header, bottom bar, the boxes and the gap between them.
constexpr int AlturaTopo = 164, AlturaBotoes = 32, AlturaItem = 70, Espaco = 5;
// These heights are used twice, to build the boxes and to shrink the window in ChamaTela, so a box
// and its deduction stay equal.
constexpr int AlturaICMS = 125, AlturaIPI = 70, AlturaPISCOFINS = 88;

// An unlisted code gives an empty caption, which is also where the 0 that InteiroDa returns for
// Null ends up.
std::string TextoNatureza(int natureza) {
  switch (natureza) {
    case 1: return "Distribuidor";
    case 2: return "Fabricante";
    case 3: return "Operador Logístico";
    case 4: return "Importador";
    default: return "";
  }
}

std::string TextoEnquadramento(int enquadramento) {
  switch (enquadramento) {
    case 1: return "Consumidor";
    case 2: return "Simples Nacional";
    default: return "";
  }
}

// A code of the open note, Null read as 0 (the empty text of "any other value"); a note row
// without the column raises. With no note open there is nothing to name.
int InteiroDa(TDataSource* fonte, const char* campo) {
  TDataSet* dados = fonte ? fonte->DataSet() : nullptr;
  // A missing source and a closed dataset both read as 0, so the dialog can still open with those
  // labels blank.
  if (!dados || !dados->Active()) return 0;
  const TField& f = dados->FieldByName(campo);
  return f.IsNull() ? 0 : static_cast<int>(f.AsInteger());
}

}  // namespace

// The form passes itself to every NewNamed and NewControl call and keeps plain pointers that its
// destructor does not delete. The last argument of NewControl is the panel or box that contains
// the control.
TF_MsgRegraNaoLocalizada::TF_MsgRegraNaoLocalizada(TComponent* owner) : TForm(owner) {
  SetName("F_MsgRegraNaoLocalizada");
  SetCaption("ATENÇÃO");
  Sizing = NewNamed<TFormSizing>(this, "Sizing");
  PanelTopo = NewControl<TPanel>(this, "PanelTopo", this);
  PanelTopo->SetAlign(alTop);
  PanelTopo->SetHeight(AlturaTopo);
  LabelMensagem = NewControl<TLabel>(this, "LabelMensagem", PanelTopo);
  LabelMensagem->SetCaption(
      "Não foram localizadas todas as Regras de Impostos necessárias para realizar a entrada desse produto.");
  LabelMensagem->SetBounds(16, 70, 600, 17);
  PanelBotoes = NewControl<TPanel>(this, "PanelBotoes", this);
  PanelBotoes->SetAlign(alBottom);
  PanelBotoes->SetHeight(AlturaBotoes);
  cxButton1 = NewControl<TButton>(this, "cxButton1", PanelBotoes);
  cxButton1->SetCaption("OK");
  cxButton1->SetBounds(270, 4, 100, 25);

  const auto caixa = [this](const char* nome, const char* titulo, int altura) {
    auto* box = NewControl<TGroupBox>(this, nome, this);
    box->SetCaption(titulo);
    box->SetAlign(alTop);
    box->SetHeight(altura);
    return box;
  };
  // Each box lays its fields out in rows: a caption, then its texts.
  const auto rotulo = [this](TWinControl* pai, const std::string& nome, const char* titulo, int x, int y) {
    // The name gets the prefix "Label". Where a value label already has the plain name, as
    // LabelNatureza does, its caption is registered as "TituloNatureza" so that the two component
    // names stay distinct.
    auto* l = NewControl<TLabel>(this, "Label" + nome, pai);
    l->SetBounds(x, y, 90, 17);
    l->SetCaption(titulo);
  };
  const auto texto = [this](TWinControl* pai, const char* nome, int x, int y, int largura) {
    auto* t = NewControl<TDBText>(this, nome, pai);
    t->SetBounds(x, y, largura, 17);
    return t;
  };
  const auto etiqueta = [this](TWinControl* pai, const char* nome, int x, int y) {
    auto* l = NewControl<TLabel>(this, nome, pai);
    l->SetBounds(x, y, 200, 17);
    return l;
  };
  // Rows are 22 apart and texts are 17 high, so the fourth row ends at 86 + 17 = 103, inside the
  // ICMS box's 125. A new row needs a taller box constant as well.
  constexpr int L1 = 20, L2 = 42, L3 = 64, L4 = 86;               // rows
  // Captions are 90 wide, so one at 10 ends at 100, before the value at 105. A 55-wide code ends
  // at 160, before the name at 165.
  constexpr int C1 = 10, V1 = 105, N1 = 165, C2 = 400, V2 = 495;  // columns
  GroupBoxItem = caixa("GroupBoxItem", " Ítem da Nota Entrada ", AlturaItem);
  rotulo(GroupBoxItem, "Produto", "Produto", C1, L1);
  DBTextCodigoMaterial = texto(GroupBoxItem, "DBTextCodigoMaterial", V1, L1, 55);
  DBTextNomeMaterial = texto(GroupBoxItem, "DBTextNomeMaterial", N1, L1, 230);
  rotulo(GroupBoxItem, "Categoria", "Categoria", C1, L2);
  DBTextCategoria = texto(GroupBoxItem, "DBTextCategoria", V1, L2, 55);
  DBTextNomeCategoria = texto(GroupBoxItem, "DBTextNomeCategoria", N1, L2, 230);
  rotulo(GroupBoxItem, "TituloDataEntrada", "Data Entrada", C2, L1);
  LabelDataEntrada = etiqueta(GroupBoxItem, "LabelDataEntrada", V2, L1);

  GroupBoxICMS = caixa("GroupBoxICMS", " Regra de ICMS não localizada ", AlturaICMS);
  rotulo(GroupBoxICMS, "UfOrigem", "UF Origem", C1, L1);
  DBTextUfOrigem = texto(GroupBoxICMS, "DBTextUfOrigem", V1, L1, 40);
  rotulo(GroupBoxICMS, "UfDestino", "UF Destino", C1, L2);
  DBTextUfDestino = texto(GroupBoxICMS, "DBTextUfDestino", V1, L2, 40);
  rotulo(GroupBoxICMS, "TituloNatureza", "Natureza", C1, L3);
  LabelNatureza = etiqueta(GroupBoxICMS, "LabelNatureza", V1, L3);
  rotulo(GroupBoxICMS, "TituloEnquadramentoICMS", "Enquadramento", C1, L4);
  LabelEnquadramentoICMS = etiqueta(GroupBoxICMS, "LabelEnquadramentoICMS", V1, L4);
  rotulo(GroupBoxICMS, "NcmICMS", "NCM", C2, L1);
  DBTextNcmICMS = texto(GroupBoxICMS, "DBTextNcmICMS", V2, L1, 100);

  GroupBoxIPI = caixa("GroupBoxIPI", " Regra de IPI não localizada ", AlturaIPI);
  rotulo(GroupBoxIPI, "FornecedorIPI", "Fornecedor", C1, L1);
  DBTextFornecedorIPI = texto(GroupBoxIPI, "DBTextFornecedorIPI", V1, L1, 55);
  DBTextRazaoSocialIPI = texto(GroupBoxIPI, "DBTextRazaoSocialIPI", N1, L1, 230);
  rotulo(GroupBoxIPI, "NcmIPI", "NCM", C1, L2);
  DBTextNcmIPI = texto(GroupBoxIPI, "DBTextNcmIPI", V1, L2, 100);

  GroupBoxPISCOFINS = caixa("GroupBoxPISCOFINS", " Regra de PIS/COFINS não localizada ", AlturaPISCOFINS);
  rotulo(GroupBoxPISCOFINS, "FornecedorPISCOFINS", "Fornecedor", C1, L1);
  DBTextFornecedorPISCOFINS = texto(GroupBoxPISCOFINS, "DBTextFornecedorPISCOFINS", V1, L1, 55);
  DBTextRazaoSocialPISCOFINS = texto(GroupBoxPISCOFINS, "DBTextRazaoSocialPISCOFINS", N1, L1, 230);
  rotulo(GroupBoxPISCOFINS, "NcmPISCOFINS", "NCM", C1, L2);
  DBTextNcmPISCOFINS = texto(GroupBoxPISCOFINS, "DBTextNcmPISCOFINS", V1, L2, 100);
  rotulo(GroupBoxPISCOFINS, "TituloEnquadramentoPISCOFINS", "Enquadramento", C1, L3);
  LabelEnquadramentoPISCOFINS = etiqueta(GroupBoxPISCOFINS, "LabelEnquadramentoPISCOFINS", V1, L3);

  cxButton1->OnClick = Bind(this, &TF_MsgRegraNaoLocalizada::cxButton1Click);
  OnClose = Bind(this, &TF_MsgRegraNaoLocalizada::FormClose);
  // The full height is 164 + 32 + 70 + 125 + 70 + 88 + 4 * 5 = 569, with one gap counted for each
  // of the four boxes. ChamaTela subtracts from this figure.
  SetBounds(0, 0, 640, AlturaTopo + AlturaBotoes + AlturaItem + AlturaICMS + AlturaIPI + AlturaPISCOFINS + 4 * Espaco);
  Sizing->OnCanResize = Bind(this, &TF_MsgRegraNaoLocalizada::FormCanResize);
}

TF_MsgRegraNaoLocalizada::~TF_MsgRegraNaoLocalizada() {
  // The pointer is cleared only when it refers to this dialog, so destroying one instance does not
  // drop another that has since taken its place.
  if (F_MsgRegraNaoLocalizada == this) F_MsgRegraNaoLocalizada = nullptr;
}

// Meant for one call per instance: the height is reduced from its current value, and closing the
// dialog frees the form.
void TF_MsgRegraNaoLocalizada::ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS) {
  for (auto [texto, fonte, campo] : {
           std::tuple{DBTextCodigoMaterial, DS_Item, "CODIGO_MATERIAL"},
           {DBTextNomeMaterial, DS_Item, "NOME_MATERIAL"},
           {DBTextNcmICMS, DS_Item, "CODIGO_NCM"},
           {DBTextNcmIPI, DS_Item, "CODIGO_NCM"},
           {DBTextNcmPISCOFINS, DS_Item, "CODIGO_NCM"},
           {DBTextCategoria, DS_Nota, "SEQUENCIAL_CATEGORIA_ENTRADA"},
           {DBTextNomeCategoria, DS_Nota, "NOME_CATEGORIA"},
           {DBTextUfOrigem, DS_Nota, "UF_CLIENTE_FORNECEDOR"},
           {DBTextUfDestino, DS_Nota, "UF_EMPRESA"},
           {DBTextFornecedorIPI, DS_Nota, "CODIGO_FORNECEDOR"},
           {DBTextRazaoSocialIPI, DS_Nota, "RAZAO_SOCIAL_FORNECEDOR"},
           {DBTextFornecedorPISCOFINS, DS_Nota, "CODIGO_FORNECEDOR"},
           {DBTextRazaoSocialPISCOFINS, DS_Nota, "RAZAO_SOCIAL_FORNECEDOR"},
       }) {
    // The NCM column feeds three boxes and the supplier columns feed two, so each box can be read
    // without the others when they are hidden.
    texto->SetDataSource(fonte);
    texto->SetDataField(campo);
  }
  TDataSet* nota = DS_Nota ? DS_Nota->DataSet() : nullptr;
  // FindField gives null for an absent column, so a note without the entry date shows a blank. The
  // codes read through InteiroDa have no such tolerance.
  TField* entrada = nota && nota->Active() ? nota->FindField("DATA_ENTRADA") : nullptr;
  LabelDataEntrada->SetCaption(entrada && !entrada->IsNull() ? FormatDateTime("dd/mm/yyyy", entrada->AsDateTime())
                                                             : std::string());

  // 1-2. Only the missing rules' boxes, and a height without the others.
  int altura = Height();
  // With only the ICMS rule missing, the height goes from 569 to 569 - (70 + 5) - (88 + 5) = 401.
  for (auto [caixa, falta, alturaCaixa] : {std::tuple{GroupBoxICMS, FaltaICMS, AlturaICMS},
                                           {GroupBoxIPI, FaltaIPI, AlturaIPI},
                                           {GroupBoxPISCOFINS, FaltaPISCOFINS, AlturaPISCOFINS}}) {
    caixa->SetVisible(falta);
    if (!falta) altura -= alturaCaixa + Espaco;
  }
  SetBounds(Left(), Top(), Width(), altura);
  // 3-4.
  LabelNatureza->SetCaption(TextoNatureza(InteiroDa(DS_Nota, "NATUREZA_ESTABELECIMENTO")));
  // The note has a single classification, shown in both the ICMS and the PIS/COFINS box.
  const std::string enquadramento = TextoEnquadramento(InteiroDa(DS_Nota, "ENQUADRAMENTO"));
  LabelEnquadramentoICMS->SetCaption(enquadramento);
  LabelEnquadramentoPISCOFINS->SetCaption(enquadramento);
  // 5.
  ShowModal();
}

void TF_MsgRegraNaoLocalizada::cxButton1Click(TObject*) { Close(); }

// The caller must not use the form once ChamaTela has returned, since caFree destroys it on
// closing.
void TF_MsgRegraNaoLocalizada::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

// Refuses the resize whatever size is proposed, as the controls sit at fixed coordinates.
void TF_MsgRegraNaoLocalizada::FormCanResize(TObject*, int&, int&, bool& Resize) { Resize = false; }

// The names have to match those in ChamaTela, where a misspelt one would surface only when the
// dialog is filled. The two codes turned into words are integers because InteiroDa reads them as
// such, and the entry date is a date-time because it is formatted from one.
void DeclaraCamposRegraNaoLocalizada(TDataSet& item, TDataSet& nota) {
  AddFields(item, {{.Name = "CODIGO_MATERIAL", .Type = ftInteger},
                   {.Name = "NOME_MATERIAL", .Size = 100},
                   {.Name = "CODIGO_NCM", .Size = 10}});
  AddFields(nota, {{.Name = "SEQUENCIAL_CATEGORIA_ENTRADA", .Type = ftInteger},
                   {.Name = "CODIGO_FORNECEDOR", .Type = ftInteger},
                   {.Name = "NATUREZA_ESTABELECIMENTO", .Type = ftInteger},
                   {.Name = "ENQUADRAMENTO", .Type = ftInteger},
                   {.Name = "NOME_CATEGORIA", .Size = 100},
                   {.Name = "RAZAO_SOCIAL_FORNECEDOR", .Size = 100},
                   {.Name = "UF_CLIENTE_FORNECEDOR", .Size = 100},
                   {.Name = "UF_EMPRESA", .Size = 100},
                   {.Name = "DATA_ENTRADA", .Type = ftDateTime}});
}
