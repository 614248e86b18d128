/*
 * Adapts the shared import form to the older screens by giving it a row of options of its own and
 * overriding the steps that differ. The constructor runs after the base has built the whole
 * screen, so it only hides the side panels, adds the header's purchase-order controls and moves
 * the order list there. On show, the states of a CT-e are read before the inherited show runs.
 * Leaving the category field then reads the category, and the first category entered also starts
 * the mapping of the items. The quantity switch read at that point later decides how retornaQtd
 * converts an item's quantity.
 */
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3.h"

#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "xml_import/documento_xml.h"

#include "core/config_routines.h"
#include "platform/base/format.h"
#include "platform/ui/declare.h"

TF_Nota_Entrada_DE_PARA_Produtos_V3* F_Nota_Entrada_DE_PARA_Produtos_V3 = nullptr;

namespace U_Nota_Entrada_DE_PARA_Produtos_V3 {
std::string TipoDocumento;
}  // namespace U_Nota_Entrada_DE_PARA_Produtos_V3

// The unified NF-e 4.00 / CT-e 3.00 form's rows, but: no advances and no unattended mode, a
// missing issuer a box, the purchase orders in the header (the items' xPed merged into them), no side panels of the
// category links, refusals in boxes; the missing-quantity check for returns too, the credit of ICMS and IPI by the
// category and the own ICMS situation on the item.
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
    .OrdemDoItem = true,
    .ReducaoDoDocumento = true,
    .LeituraPrimeiraGeracao = false,
    .HistoricoIpi = true,
    .PisCofinsPadraoEmpresa = true,
    .IpiNoLiquido = true,
    .FreteNoLiquido = true,
    .RetidoSt = true,
    .LinhaPorComponente = true,
    .ParametroCteAntesDasRegras = false,
    .RecusaEmCaixa = true,
    .VinculosCategoria = false,
    .CfopQuatroDigitos = false,
    .DistribuicaoMultiCteEFrete = false,
    .TitulosEmUnidades = false,
    .ValoresPorEspecie = false,
    .QuantidadeTambemEmDevolucao = true,
    .ConversaoAprendida = false,
    .ItemComoAgrupado = false,
    .CobrancaComParametros = false,
    .CreditoPelaCategoria = true,
    .SituacaoIcmsNoItem = true,
    .RegraCfopEmTodaLinha = false,
    .FocoNaGradeAoIncluir = true,
    .ListaMaterialComCodigoProduto = false,
};

TF_Nota_Entrada_DE_PARA_Produtos_V3::TF_Nota_Entrada_DE_PARA_Produtos_V3(TComponent* AOwner)
    : TImportacaoXmlAntigaEm(AOwner, kVariacaoImportacaoAntigaV3) {
  using F = TF_Nota_Entrada_DE_PARA_Produtos_V3;
  // Set up by hand with its database name and text. The two parameter names are the ones
  // LeDocumentosReferenciadosCTe fills for each key, so they must stay as they are in both places.
  Q_BuscaNfe.DatabaseName = "Data_Base";
  Q_BuscaNfe.SQL.SetText(
      "SELECT /*PRG #1766*/ id_nota_fiscal, serie, numero_documento, data_emissao\n"
      "  FROM NORVA_NFE.NOTA_FISCAL\n"
      " WHERE chave_acesso = :chave_acesso AND codigo_empresa = :codigo_empresa");
  // No side panels: the purchase orders are a text list of the header.
  pnTopoDireito->SetVisible(false);
  Label2 = Add<TLabel>(this, "Label2", {.Parent = Panel_Dados, .Bounds = {760, 6, 100, 16}, .Caption = "Ordem Compra"});
  B_OrdemCompra = Add<TSpeedButton>(this, "B_OrdemCompra",
                                    {.Parent = Panel_Dados,
                                     .Bounds = {1000, 24, 24, 22},
                                     .Caption = "...",
                                     .OnClick = Bind(this, &F::B_OrdemCompraClick)});
  B_LimpaOC = Add<TSpeedButton>(this, "B_LimpaOC",
                                {.Parent = Panel_Dados,
                                 .Bounds = {1000, 50, 24, 22},
                                 .Caption = "X",
                                 .Hint = "Limpar",
                                 .OnClick = Bind(this, &F::B_LimpaOCClick)});
  // The base creates the memo hidden inside gbOrdemCompra, which lies on the panel hidden above.
  // It has to change parent as well as become visible, or it would stay hidden along with that
  // panel.
  Memo_OrdemCompra->SetParent(Panel_Dados);
  Memo_OrdemCompra->SetBounds(760, 24, 236, 90);
  Memo_OrdemCompra->SetVisible(true);
  Memo_OrdemCompra->SetReadOnly(true);
  // "Alíq Red." of the retained ST takes a value only for the reduced ICMS situations.
  if (TColumn* c = Coluna("ALIQUOTA_RED_ICMS_ST_RETIDO"))
    c->OnValidate = Bind(this, &F::cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate);
  AjustaTelaAntiga();
}

TF_Nota_Entrada_DE_PARA_Produtos_V3::~TF_Nota_Entrada_DE_PARA_Produtos_V3() {
  // Only the instance the reference points to clears it, so a form destroyed after another one was
  // opened does not wipe the newer reference.
  if (F_Nota_Entrada_DE_PARA_Produtos_V3 == this) F_Nota_Entrada_DE_PARA_Produtos_V3 = nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::GuardaReferencia() { F_Nota_Entrada_DE_PARA_Produtos_V3 = this; }

std::string& TF_Nota_Entrada_DE_PARA_Produtos_V3::TipoDocumento() {
  return U_Nota_Entrada_DE_PARA_Produtos_V3::TipoDocumento;
}

// Purchase orders belong to an NF-e, so the label, list and buttons go away together for a CT-e.
// The list type is spelled out because the pointers are of different control classes and no common
// type would be deduced.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::MostraOrdensCabecalho(bool Nfe) {
  for (TControl* c : std::initializer_list<TControl*>{Label2, Memo_OrdemCompra, B_OrdemCompra, B_LimpaOC})
    c->SetVisible(Nfe);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::LeDocumentosReferenciados() {
  LeDocumentosReferenciadosCTe(static_cast<IXMLNode*>(DocXMLCTe->Get_CTe()->Get_infCte()), RxMemoryDocRelacionados,
                               Q_BuscaNfe, CodigoEmpresa);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::UfsTransporteCTe(std::string& Origem, std::string& Destino) {
  Origem = UFIni;
  Destino = UFFim;
}

// The states are cleared first so that an NF-e shown after a CT-e does not carry the earlier ones,
// and they are filled before the inherited show so that UfsTransporteCTe can already answer while
// it runs.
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

namespace {

// Text the field cannot turn into a number counts as 0, which the exit below treats like an empty
// category: no description, no query and no automatic titles.
double CategoriaDigitada(const TNumEdit& campo) {
  try {
    return campo.Value();
  } catch (const Exception&) {
    return 0;
  }
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3::edt_CategoriaEntradaExit(TObject*) {
  // 1.
  vRealizaApontamentoRetornoNotaRemessa = 0;
  vCategoriaServico = 0;
  // 2.
  const double categoria = CategoriaDigitada(*edt_CategoriaEntrada);
  const Variant descricao = categoria > 0 ? BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                                                       "SEQUENCIAL_CATEGORIA_ENTRADA", "", Variant(categoria))
                                          : Variant::Null();
  lblCategoria->SetCaption(descricao.IsNull() ? std::string() : descricao.AsString());
  if (categoria > 0) {
    // 4.
    if (categoria != old_Categoria) {
      permiteAlterarAliqPISCOFINS = false;
      q_CategoriaEntrada.Close();
      q_CategoriaEntrada.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsFloat(categoria);
      q_CategoriaEntrada.Open();
      // Worked out before the empty result is refused, so an unknown category also hides the
      // box-quantity column.
      Coluna("QtdeCxPc")
          ->SetVisible(!q_CategoriaEntrada.IsEmpty() &&
                       q_CategoriaEntrada.FieldByName("UTILIZA_QUANTIDADE_CAIXA").AsInteger() == 1);
      if (q_CategoriaEntrada.IsEmpty()) RecusaCategoria();
      SeqCategoriaEntrada = Variant(categoria);
      // An old_Categoria of 0 means no category has been applied to the items yet. calcula_qtd is
      // read before the items are mapped, and only for an NF-e; a CT-e keeps 0. A later change of
      // category does not come through here, so the switch read first stays in force.
      if (old_Categoria == 0) {
        if (TipoDocumento() == "NFe") calcula_qtd = CalculaQtdCategoria(StrToFloatDef(edt_CategoriaEntrada->Text(), 0));
        buscaDeParaCategoria();
        incluiOrdensCompraXML();
      }
      vRealizaApontamentoRetornoNotaRemessa =
          q_CategoriaEntrada.FieldByName("REALIZAR_APONTAMENTO_RET_REM").AsInteger();
      vCategoriaServico = q_CategoriaEntrada.FieldByName("SERVICOS").AsInteger();
    }
    // 5.
    geraTitulosAutomaticos();
  }
  // 7.
  AtualizaColunaNotaRemessa();
  // 8. The ST base-reduction column by the first row's ICMS situation.
  if (RxMemoryData.Active() && !RxMemoryData.IsEmpty()) {
    Q_SituacaoTributaria.Close();
    // The table is searched by a three-digit code, so "0" is sent as "000" and "60" as "060";
    // blank or non-numeric text also becomes "000". The value comes from the row the item table
    // stands on.
    Q_SituacaoTributaria.ParamByName("CODIGO_SITUACAO_TRIBUTARIA")
        .SetAsString(FormatFloat("000", StrToFloatDef(RxMemoryData.FieldByName("IcmsDe").AsString(), 0)));
    Q_SituacaoTributaria.Open();
    const bool tributada =
        !Q_SituacaoTributaria.IsEmpty() && Q_SituacaoTributaria.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger() == 1;
    const bool reducao = tributada && Q_SituacaoTributaria.FieldByName("CODIGO_TIPO_REDUCAO").AsInteger() != 0;
    Coluna("ALIQUOTA_RED_ICMS_ST_RETIDO")->SetVisible(reducao);
    // A taxed situation without reduction must not keep a reduction rate, so it is set to 0 in
    // both tables. That happens only while the auxiliary row is being edited or inserted.
    if (tributada && !reducao && RxMemoryDataAux.Active() &&
        (RxMemoryDataAux.State() == dsEdit || RxMemoryDataAux.State() == dsInsert)) {
      RxMemoryDataAux.FieldByName("ReducaoIcms").SetAsFloat(0);
      // A field can be written only in edit or insert state, so the item table is put into edit
      // mode first unless it is there already.
      if (RxMemoryData.State() != dsEdit && RxMemoryData.State() != dsInsert) RxMemoryData.Edit();
      RxMemoryData.FieldByName("ReducaoIcms").SetAsFloat(0);
    }
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataProdutoParaValidate(TField& Sender) {
  MarcaAplicacaoDireta(Sender.AsString());
}

double TF_Nota_Entrada_DE_PARA_Produtos_V3::retornaQtd(double codigoMaterial, double produtoQtde, double qtdeConvertida,
                                                       const std::string& unidade) {
  return QuantidadeUnidadeCompra(calcula_qtd, codigoMaterial, produtoQtde, qtdeConvertida, unidade);
}

// The shared code asks for the purchase quantity through this hook, and going through retornaQtd
// is what brings in this form's own calcula_qtd.
double TF_Nota_Entrada_DE_PARA_Produtos_V3::QuantidadeUnidade(double Material, double QuantidadeDocumento,
                                                              double Quantidade, const std::string& Unidade) {
  return retornaQtd(Material, QuantidadeDocumento, Quantidade, Unidade);
}

TForm* CriaImportacaoXmlAntigaV3(const TArgumentosChamada& Argumentos) {
  return CriaImportacaoXmlAntiga<TF_Nota_Entrada_DE_PARA_Produtos_V3>(Argumentos);
}
