/*
 * Fits the inherited import form to an NF-e read through the 2.00 binding and a CT-e that is also
 * bound by its 1.04 layout. The constructor passes its own variation row down, then points
 * inherited buttons and the CFOP field at its handlers and moves the item grid into a tab. Order
 * texts go from Memo_OrdemCompra to key 0 of the IN-list table, which qryItensCompra reads, so
 * each change of the list has to pass through carregaItensCompra. ExecutaWS must bind a document
 * before the shared steps use it. FormShow raises a flag that ComoParcelarFrete reads while the
 * show runs.
 */
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "core/clausula_in.h"
#include "core/config_routines.h"
#include "core/module_query.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "xml_import/documento_xml.h"
#include "xml_import/verificacao_documento.h"

TF_Nota_Entrada_DE_PARA_Produtos* F_Nota_Entrada_DE_PARA_Produtos = nullptr;

namespace U_Nota_Entrada_DE_PARA_Produtos {
std::string vTipoDocumento;
}  // namespace U_Nota_Entrada_DE_PARA_Produtos

namespace {

// The second generation's row with this generation's name, caption, ICMS readers and titles
// total compared in cents (as the newer forms do: whole units let a note save with titles up to
// 50 cents off).
const VariacaoImportacaoXml& VariacaoPrimeiraGeracao() {
  // Built at the first call, not at program start, because the V2 row lives in another unit whose
  // start-up order relative to this one is not fixed. The static also outlives each form, so a
  // reference to the row stays valid. The lambda changes a copy, and the other forms keep their
  // row.
  static const VariacaoImportacaoXml variacao = [] {
    VariacaoImportacaoXml v = kVariacaoImportacaoV2;
    v.Nome = "F_Nota_Entrada_DE_PARA_Produtos";
    v.Titulo = "Importação de XML";
    v.TitulosEmUnidades = false;
    v.LeituraPrimeiraGeracao = true;
    return v;
  }();
  return variacao;
}

}  // namespace

TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos(TComponent* AOwner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V2(AOwner, VariacaoPrimeiraGeracao()) {
  using F = TF_Nota_Entrada_DE_PARA_Produtos;
  // The V2 constructor has already given the form its own name, so this must come after it.
  SetName(Variacao.Nome);
  RxMemoryData.FieldByName("CfopPara").OnValidate = Bind(this, &F::RxMemoryDataCfopParaValidate);
  // The order is matched as text: year 2024 and number 15 give "2024/15", the form the header's
  // list holds. A change to either side of that format leaves the tab empty. IN only tests
  // membership, so a key present twice does not double the items.
  Declara(
      qryItensCompra,
      {.Sql = "SELECT /*PRG #1766*/ OC.ANO_ORDEM_COMPRA || '/' || OC.NUMERO_ORDEM_COMPRA ORDEM_COMPRA, "
              "IC.CODIGO_MATERIAL,\n"
              "       MA.NOME DESCRICAO_MATERIAL, IC.QUANTIDADE, IC.CODIGO_UNIDADE_MEDIDA, IC.VALOR_UNITARIO, "
              "IC.VALOR_TOTAL\n"
              "  FROM NORVA_MAT.ORDEM_COMPRA OC, NORVA_MAT.ITEM_COMPRA IC, NORVA_MAT.V_MATERIAL MA\n"
              " WHERE IC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND IC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA\n"
              "   AND MA.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\n"
              "   AND OC.ANO_ORDEM_COMPRA || '/' || OC.NUMERO_ORDEM_COMPRA IN (SELECT CARACTER FROM NORVA.CLAUSULA_IN "
              "WHERE CHAVE = 0)\n"
              " ORDER BY ORDEM_COMPRA, IC.CODIGO_MATERIAL",
       .AfterOpen = Bind(this, &F::qryItensCompraAfterOpen)});
  // Replaces the handlers bound by the base constructors, which also created these buttons; with
  // the older bindings the ordered items would not follow the list.
  B_OrdemCompra->OnClick = Bind(this, &F::B_OrdemCompraClick);
  B_LimpaOC->OnClick = Bind(this, &F::B_LimpaOCClick);

  // The item grid goes into the first tab; the ordered items are the second.
  pgcItens = Add<TPageControl>(this, "pgcItens", {.Parent = Panel3, .Align = alClient});
  tabItensNota = Add<TTabSheet>(this, "tabItensNota", {.Parent = pgcItens, .Caption = "Itens Nota"});
  tabItensCompra = Add<TTabSheet>(this, "tabItensCompra", {.Parent = pgcItens, .Caption = "Itens Compra"});
  for (TTabSheet* t : {tabItensNota, tabItensCompra}) t->SetPageControl(pgcItens);
  // The grid is moved, not rebuilt, so the columns and bands the base constructors hid stay
  // hidden.
  cxGrid1->SetParent(tabItensNota);
  grdItensCompra =
      Add<TDBGrid>(this, "grdItensCompra",
                   {.Parent = tabItensCompra, .Align = alClient, .ReadOnly = true, .DataSource = &dsItensCompra});
  SetColumns(grdItensCompra, {
                                 {.FieldName = "ORDEM_COMPRA", .Title = "Ordem Compra", .Width = 90},
                                 {.FieldName = "CODIGO_MATERIAL", .Title = "Código Material", .Width = 90},
                                 {.FieldName = "DESCRICAO_MATERIAL", .Title = "Descrição", .Width = 260},
                                 {.FieldName = "QUANTIDADE", .Title = "Qtde Compra", .Width = 80},
                                 {.FieldName = "CODIGO_UNIDADE_MEDIDA", .Title = "Unidade", .Width = 60},
                                 {.FieldName = "VALOR_UNITARIO", .Title = "Valor Unitário", .Width = 90},
                                 {.FieldName = "VALOR_TOTAL", .Title = "Valor Total", .Width = 90},
                             });
  pgcItens->SetActivePage(tabItensNota);
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_OrdemCompraClick(TObject* Sender) {
  // The inherited search adds a line only when an order is chosen. Comparing the counts tells a
  // cancelled search apart, and the items are then not read again.
  const int antes = Memo_OrdemCompra->Lines().Count();
  TF_Nota_Entrada_DE_PARA_Produtos_V2::B_OrdemCompraClick(Sender);
  if (Memo_OrdemCompra->Lines().Count() != antes) carregaItensCompra();
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_LimpaOCClick(TObject* Sender) {
  TF_Nota_Entrada_DE_PARA_Produtos_V2::B_LimpaOCClick(Sender);
  carregaItensCompra();
}

// The query sees the list only through the work table, so the table is refilled first and the
// query closed and opened after it. With an empty list the loop inserts nothing.
void TF_Nota_Entrada_DE_PARA_Produtos::carregaItensCompra() {
  LimpaClausulaIn(0);
  for (int i = 0; i < Memo_OrdemCompra->Lines().Count(); ++i) {
    // The key is compared as text, so stray spaces would keep an order from matching: "2024/15 "
    // goes in as "2024/15".
    const std::string ordem = Trim(Memo_OrdemCompra->Lines()[i]);
    if (!ordem.empty()) InsereClausulaIn(0, Variant(ordem));
  }
  qryItensCompra.Close();
  qryItensCompra.Open();
}

// Runs after each opening, when the result's fields are there to format. Only the display changes;
// the values keep their decimals.
void TF_Nota_Entrada_DE_PARA_Produtos::qryItensCompraAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("QUANTIDADE").DisplayFormat = ",0.00";
  for (const char* campo : {"VALOR_UNITARIO", "VALOR_TOTAL"})
    DataSet.FieldByName(campo).DisplayFormat = "###,###,##0.00";
}

// The inherited check comes first, so a CFOP it refuses by exception never reaches the IPI lookup.
void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCfopParaValidate(TField& Sender) {
  TF_Nota_Entrada_DE_PARA_Produtos_V2::RxMemoryDataCfopParaValidate(Sender);
  if (!Confere || Sender.AsString().empty()) return;
  // Text that is not a number looks up code -1 instead of raising an error. A missing or empty
  // default leaves IpiPara as it was.
  const Variant padrao = BuscaCampo("NORVA_MAT.NATUREZA_OPERACAO", "CST_PADRAO_IPI", "CODIGO_NATUREZA_OPERACAO", "",
                                    Variant(StrToFloatDef(Sender.AsString(), -1)));
  if (!padrao.IsNull() && !padrao.AsString().empty())
    RxMemoryData.FieldByName("IpiPara").SetAsString(padrao.AsString());
}

TF_Nota_Entrada_DE_PARA_Produtos::~TF_Nota_Entrada_DE_PARA_Produtos() { FormDestroy(this); }

void TF_Nota_Entrada_DE_PARA_Produtos::FormDestroy(TObject*) {
  // Clears the pointer only when it still names this form, so closing an older instance does not
  // drop the reference to a newer one.
  if (F_Nota_Entrada_DE_PARA_Produtos == this) F_Nota_Entrada_DE_PARA_Produtos = nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos::GuardaReferencia() { F_Nota_Entrada_DE_PARA_Produtos = this; }

std::string& TF_Nota_Entrada_DE_PARA_Produtos::TipoDocumento() {
  return U_Nota_Entrada_DE_PARA_Produtos::vTipoDocumento;
}

void TF_Nota_Entrada_DE_PARA_Produtos::ExecutaWS(const std::string& sEspecie) {
  // The comparison is with upper-case "NFE", unlike the "NFe" kept in TipoDocumento; any other
  // spelling takes the CT-e path. There the shared read goes first, because LigaCTe104 copies the
  // text then held in XMLDocument1.
  if (sEspecie != "NFE") {
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(sEspecie);
    LeDocumentoLigado(XMLDocument1.DocumentElement(), true, [this] { LigaCTe104(); });
    return;
  }
  VerificaDocumento(sEspecie);
  // The inherited NF-e path is not called, as it would bind the 3.10 layout. The tree must be
  // bound before LeEmitente, which reads the issuer from it.
  LeDocumentoLigado(XMLDocument1.DocumentElement(), false, [this] {
    DocXML200 = procNFe_v200::GetNfeProc(&XMLDocument1);
    CNPJEmitente = LeEmitente(DocXML200->Get_NFe()->Get_infNFe(), true);
  });
}

IXMLNode* TF_Nota_Entrada_DE_PARA_Produtos::InfNFe() {
  // Binds on first use if ExecutaWS has not done so. The pointer is then kept, so a newly loaded
  // document needs ExecutaWS to replace it.
  if (!DocXML200) DocXML200 = procNFe_v200::GetNfeProc(&XMLDocument1);
  return DocXML200->Get_NFe()->Get_infNFe();
}

void TF_Nota_Entrada_DE_PARA_Produtos::EntregaNota(TObject* Sender, double ChaveNota) {
  // Must precede the inherited ending; nothing here restores the callback afterwards.
  Contexto.MoverXML = nullptr;
  TF_Nota_Entrada_DE_PARA_Produtos_V2::EntregaNota(Sender, ChaveNota);
}

void TF_Nota_Entrada_DE_PARA_Produtos::FormShow(TObject* Sender) {
  pgcItens->SetActivePage(tabItensNota);
  naExibicao_ = true;
  try {
    TF_Nota_Entrada_DE_PARA_Produtos_V2::FormShow(Sender);
  } catch (...) {
    // A show that ends in an exception must lower the flag too; otherwise a later category change
    // would split the freight by the show's rule.
    naExibicao_ = false;
    throw;
  }
  naExibicao_ = false;
}

TComoParcelar TF_Nota_Entrada_DE_PARA_Produtos::ComoParcelarFrete() const {
  TComoParcelar como;
  como.AprovacaoPeloCriterio = naExibicao_;
  como.RestoPeloCriterio = naExibicao_;
  return como;
}

void TF_Nota_Entrada_DE_PARA_Produtos::LigaCTe104() {
  // The old pointer is dropped before its document closes, since it points into that tree. The
  // options are copied before the text so that they already apply when it is loaded. Passing text
  // gives this document nodes of its own.
  DocXMLCTe104 = nullptr;
  XMLDocumentCTe104.SetActive(false);
  XMLDocumentCTe104.SetOptions(XMLDocument1.Options());
  XMLDocumentCTe104.SetXML(XMLDocument1.SaveToXML());
  DocXMLCTe104 = procCTe_v104::GetCteProc(&XMLDocumentCTe104);
}

void TF_Nota_Entrada_DE_PARA_Produtos::LeDocumentosReferenciados() {
  // Binds again so the nodes gathered below come from the document now loaded. They point into
  // that tree and must be used before the next LigaCTe104.
  LigaCTe104();
  procCTe_v104::IXMLInfCte* inf = DocXMLCTe104->Get_CTe()->Get_infCte();
  procCTe_v104::IXMLRem* rem = inf->Get_rem();
  IXMLNode* norm = ElementoFilho(inf, "infCTeNorm");
  IXMLNode* infDoc = ElementoFilho(norm, "infDoc");
  std::vector<IXMLNode*> notas, eletronicas;
  for (int i = 0; i < rem->Get_infNF()->Count(); ++i) notas.push_back(rem->Get_infNF()->Get_Item(i));
  for (int i = 0; i < rem->Get_infNFe()->Count(); ++i) eletronicas.push_back(rem->Get_infNFe()->Get_Item(i));
  // Each list falls back on its own, and a place is tried only while the list is empty: two infNF
  // under infCTeNorm are taken and infDoc is not searched for more, yet infNFe may still come from
  // infDoc.
  if (notas.empty()) notas = ElementosFilhos(norm, "infNF");
  if (notas.empty()) notas = ElementosFilhos(infDoc, "infNF");
  if (eletronicas.empty()) eletronicas = ElementosFilhos(infDoc, "infNFe");
  LeDocumentosReferenciadosCTe(notas, eletronicas, RxMemoryDocRelacionados, Q_BuscaNfe, CodigoEmpresa);
}

std::string TF_Nota_Entrada_DE_PARA_Produtos::TextoRecusa(const std::string& Texto) const {
  // Only a leading mark is cut, and only once: " - CFOP" becomes "CFOP", while "12 - CFOP" stays
  // whole.
  return Texto.starts_with(" - ") ? Texto.substr(3) : Texto;
}

void TF_Nota_Entrada_DE_PARA_Produtos::validaUnidadeMedida(const std::string& unidade_medida) {
  auto q = NovaConsulta("SELECT 1 FROM NORVA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :U");
  q->ParamByName("U").SetAsString(unidade_medida);
  q->Open();
  if (q->IsEmpty()) Recusa("Unidade de Medida informada não existe! Por Favor verifique!", "Nota Entrada");
}

void TF_Nota_Entrada_DE_PARA_Produtos::DefineRegraCFOP() {
  ExisteRegraNFE = false;
  ExisteRegraCTE = false;
}

void TF_Nota_Entrada_DE_PARA_Produtos::AvisosAposSucesso() {
  TMemoryData& grupos = RxMemoryDataAux;
  if (!grupos.Active()) return;
  // One box is enough for the whole note, so the walk stops at the first such item and leaves the
  // cursor there.
  for (grupos.First(); !grupos.Eof(); grupos.Next())
    if (grupos.FieldByName("AplicacaoDireta").AsInteger() == 1) {
      Application->MessageBox(
          "No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de "
          "entrada deverá ser informado a distribuição de custos do item.",
          "Importação XML", MB_OK | MB_ICONINFORMATION);
      return;
    }
}
