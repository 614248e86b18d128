#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3.h"

#include "xml_import/documento_xml.h"

#include "platform/ui/declare.h"

TF_Nota_Entrada_DE_PARA_Produtos_V3* F_Nota_Entrada_DE_PARA_Produtos_V3 = nullptr;

namespace U_Nota_Entrada_DE_PARA_Produtos_V3 {
std::string TipoDocumento;
}  // namespace U_Nota_Entrada_DE_PARA_Produtos_V3

// The unified NF-e 4.00 / CT-e 3.00 form's rows, but: no advances and no unattended mode, a
// missing issuer a box, the purchase orders in the header, no side panels of the category
// links, refusals in boxes.
const VariacaoImportacaoXml kVariacaoImportacaoAntigaV3{
    .Nome = "F_Nota_Entrada_DE_PARA_Produtos_V3",
    .Titulo = "Importação de XML CTe 3.00 e NFe 4.00",
    .AlturaGradeCte = 210,
    .ListaFormatoSt = true,
    .OrdensNoCabecalho = true,
    .EntidadeAusenteEmCaixa = true,
    .LeUfDestinatario = false,
    .Adiantamentos = false,
    .ModoSemAtendente = false,
    .OrdemDoItem = false,
    .ReducaoDoDocumento = true,
    .HistoricoIpi = true,
    .PisCofinsPadraoEmpresa = true,
    .IpiNoLiquido = true,
    .RetidoSt = true,
    .LinhaPorComponente = false,
    .ParametroCteAntesDasRegras = false,
    .RecusaEmCaixa = true,
    .VinculosCategoria = false,
    .CfopQuatroDigitos = false,
    .DistribuicaoMultiCteEFrete = false,
    .TitulosEmUnidades = false,
    .ValoresPorEspecie = false,
    .QuantidadeTambemEmDevolucao = false,
    .ConversaoAprendida = false,
    .ItemComoAgrupado = false,
    .CobrancaComParametros = false,
    .RegraCfopEmTodaLinha = false,
    .FocoNaGradeAoIncluir = true,
    .ListaMaterialComCodigoProduto = false,
};

TF_Nota_Entrada_DE_PARA_Produtos_V3::TF_Nota_Entrada_DE_PARA_Produtos_V3(TComponent* AOwner)
    : TImportacaoXmlAntigaEm(AOwner, kVariacaoImportacaoAntigaV3) {
  using F = TF_Nota_Entrada_DE_PARA_Produtos_V3;
  // No side panels: the purchase orders are a text list of the header.
  pnTopoDireito->SetVisible(false);
  Label2 = Add<TLabel>(this, "Label2", {.Parent = Panel_Dados, .Bounds = {760, 6, 100, 16}, .Caption = "Ordem Compra"});
  B_OrdemCompra = Add<TSpeedButton>(this, "B_OrdemCompra", {.Parent = Panel_Dados, .Bounds = {1000, 24, 24, 22},
                                                            .Caption = "...", .OnClick = Bind(this, &F::B_OrdemCompraClick)});
  B_LimpaOC = Add<TSpeedButton>(this, "B_LimpaOC", {.Parent = Panel_Dados, .Bounds = {1000, 50, 24, 22}, .Caption = "X",
                                                    .Hint = "Limpar", .OnClick = Bind(this, &F::B_LimpaOCClick)});
  Memo_OrdemCompra->SetParent(Panel_Dados);
  Memo_OrdemCompra->SetBounds(760, 24, 236, 90);
  Memo_OrdemCompra->SetVisible(true);
  Memo_OrdemCompra->SetReadOnly(true);
}

TF_Nota_Entrada_DE_PARA_Produtos_V3::~TF_Nota_Entrada_DE_PARA_Produtos_V3() {
  if (F_Nota_Entrada_DE_PARA_Produtos_V3 == this) F_Nota_Entrada_DE_PARA_Produtos_V3 = nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::GuardaReferencia() { F_Nota_Entrada_DE_PARA_Produtos_V3 = this; }

std::string& TF_Nota_Entrada_DE_PARA_Produtos_V3::TipoDocumento() { return U_Nota_Entrada_DE_PARA_Produtos_V3::TipoDocumento; }

void TF_Nota_Entrada_DE_PARA_Produtos_V3::MostraOrdensCabecalho(bool Nfe) {
  for (TControl* c : std::initializer_list<TControl*>{Label2, Memo_OrdemCompra, B_OrdemCompra, B_LimpaOC})
    c->SetVisible(Nfe);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::FormShow(TObject* Sender) {
  UFIni.clear();
  UFFim.clear();
  if (Contexto.Cte && DocXMLCTe) {
    IXMLNode* ide = ElementoFilho(static_cast<IXMLNode*>(DocXMLCTe->Get_CTe()->Get_infCte()), "ide");
    UFIni = TextoFilho(ide, "UFIni");
    UFFim = TextoFilho(ide, "UFFim");
  }
  TImportacaoXmlAntigaEm::FormShow(Sender);
}

// The purchase-order list of the header (filled by the purchase-order link of the import).
void TF_Nota_Entrada_DE_PARA_Produtos_V3::B_OrdemCompraClick(TObject*) {}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::B_LimpaOCClick(TObject*) { Memo_OrdemCompra->Lines().Clear(); }

TForm* CriaImportacaoXmlAntigaV3(const TArgumentosChamada& Argumentos) {
  return CriaImportacaoXmlAntiga<TF_Nota_Entrada_DE_PARA_Produtos_V3>(Argumentos);
}
