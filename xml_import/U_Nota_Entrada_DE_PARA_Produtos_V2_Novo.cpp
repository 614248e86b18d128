/*
 * Turns the V3_Novo form into one for NF-e 3.10, with purchase orders kept as a text list in the
 * header. The variation row steers the shared code, while the constructor hides or disconnects
 * what this form does not offer. ExecutaWS binds the document and InfNFe hands its root to the
 * shared steps. Leaving the category fixes calcula_qtd before the inherited exit goes on, and
 * QuantidadeUnidade later applies that rule through retornaQtd. The issuer's CNPJ read by
 * ExecutaWS is also what the order search starts from.
 */
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "xml_import/verificacao_documento.h"

#include "framework/C_PesquisaGlobal5.h"

#include "core/module_query.h"
#include "core/number_routines.h"
#include "core/session_routines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;

namespace U_Nota_Entrada_DE_PARA_Produtos_V2_Novo {
std::string TipoDocumentoXML;
}  // namespace U_Nota_Entrada_DE_PARA_Produtos_V2_Novo

// The V2 form uses this same row, and the first-generation form a copy with four fields changed,
// so an edit here reaches all three. Designated initializers must keep the order in which the
// struct declares its fields.
const VariacaoImportacaoXml kVariacaoImportacaoV2{
    .Nome = "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
    .Titulo = "Importação de XML CTe 2.00 e NFe 3.10",
    .AlturaGradeCte = 135,
    .ListaFormatoSt = false,
    .OrdensNoCabecalho = true,
    .EntidadeAusenteEmCaixa = true,
    .LeUfDestinatario = false,
    .Adiantamentos = false,
    .ModoSemAtendente = false,
    .OrdemDoItem = true,
    .ReducaoDoDocumento = false,
    .LeituraPrimeiraGeracao = false,
    .HistoricoIpi = false,
    .PisCofinsPadraoEmpresa = false,
    .IpiNoLiquido = false,
    .FreteNoLiquido = false,
    .RetidoSt = false,
    .LinhaPorComponente = true,
    .ParametroCteAntesDasRegras = true,
    .RecusaEmCaixa = true,
    .VinculosCategoria = false,
    .CfopQuatroDigitos = true,
    .DistribuicaoMultiCteEFrete = false,
    .TitulosEmUnidades = true,
    .ValoresPorEspecie = true,
    .QuantidadeTambemEmDevolucao = true,
    .ConversaoAprendida = true,
    .ItemComoAgrupado = true,
    .CobrancaComParametros = true,
    .CreditoPelaCategoria = false,
    .SituacaoIcmsNoItem = false,
    .RegraCfopEmTodaLinha = true,
    .FocoNaGradeAoIncluir = false,
    .ListaMaterialComCodigoProduto = false,
};

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(TComponent* AOwner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(AOwner, kVariacaoImportacaoV2) {}

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(
    TComponent* AOwner, const VariacaoImportacaoXml& Variacao)
    : TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(AOwner, Variacao) {
  using F = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;
  // Finds the registered NF-e behind a document key, within one company only, so a key registered
  // under another company gives no row.
  Declara(
      Q_BuscaNfe,
      {.Sql =
           "SELECT /*PRG #1766*/ id_nota_fiscal, tipo_documento, sequencial_nota, especie, serie, numero_documento,\n"
           "       data_emissao\n"
           "  FROM NORVA_NFE.NOTA_FISCAL\n"
           " WHERE chave_Acesso = :chave_acesso AND codigo_empresa = :codigo_empresa"});
  // The clerk's own paying company, else the company's default one.
  Declara(Q_ParametroCobranca,
          {.Sql = "SELECT /*PRG #1766*/ CODIGO_EMPRESA_LOCAL FROM NORVA_FIN.PARAMETRO_LOCAL_COBRANCA\n"
                  " WHERE USUARIO = :USUARIO AND CODIGO_EMPRESA = :P_CODIGO_EMPRESA\n"
                  "UNION ALL\n"
                  "SELECT P.CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM NORVA_FIN.PARAMETROS P\n"
                  " WHERE P.CODIGO_EMPRESA = :P_CODIGO_EMPRESA AND P.CODIGO_EMPRESA_LOCAL_TIT_PAGAR IS NOT NULL\n"
                  "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIN.PARAMETRO_LOCAL_COBRANCA L\n"
                  "                    WHERE L.USUARIO = :USUARIO AND L.CODIGO_EMPRESA = :P_CODIGO_EMPRESA)"});
  // This is an UPDATE, so the entry note must already have its row; without one it changes nothing
  // and raises no error.
  Declara(Q_GravaXML, {.Sql = "UPDATE NORVA_MAT.NOTA_ENTRADA SET ARQUIVO_XML = :ARQUIVO_XML WHERE "
                              "SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"});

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
  // The memo comes from the base form. It gets its new parent before its bounds, because these are
  // measured from the parent.
  Memo_OrdemCompra->SetParent(Panel_Dados);
  Memo_OrdemCompra->SetBounds(760, 24, 236, 90);
  Memo_OrdemCompra->SetVisible(true);
  // Disabled so that the clerk cannot type in it: lines come only from the search and keep the
  // "year/number" form on which order matching depends. Code can still add and clear lines.
  Memo_OrdemCompra->SetEnabled(false);

  // Six bands: no retained ICMS ST, remittance note, box count or base reduction.
  if (TGridBand* st = cxGrid1->BandByCaption("ICMS ST")) st->SetVisible(false);
  // Each column is tested before use, so a grid lacking one of these is accepted. Hiding touches
  // only the grid; the fields stay in RxMemoryData for the shared code.
  for (const char* campo :
       {"NotaRemessa", "QtdeCxPc", "ReducaoIcms", "FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO",
        "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"})
    if (TColumn* c = cxGrid1->ColumnByFieldName(campo)) c->SetVisible(false);
  if (TColumn* c = cxGrid2->ColumnByFieldName("AdiantamentoDescricao")) c->SetVisible(false);
  RxMemoryData.AfterOpen = [](TDataSet& t) {
    // The format asks for at least two whole digits and two decimals, so 7.5 shows as 07.50. It is
    // set on opening, when the dataset's fields are at hand.
    for (const char* campo : {"AliquotaIcms", "AliquotaIPI", "AliquotaPis", "AliquotaCofins"})
      t.FieldByName(campo).DisplayFormat = ",00.00";
  };
  // The order rows have no grid and no events: the header's list is the clerk's.
  RxMemoryOrdemCompra.AfterPost = nullptr;
  RxMemoryOrdemCompra.AfterDelete = nullptr;
  // The payables have no advances to draw or lock.
  cxGrid2->OnDrawColumnCell = nullptr;
  cxGrid2->OnInitEdit = nullptr;
  cxGrid3->OnDrawColumnCell = nullptr;
}

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() {
  // The test matters for derived forms too: their GuardaReferencia stores another pointer, so
  // destroying one does not clear a reference to an open form of this class.
  if (F_Nota_Entrada_DE_PARA_Produtos_V2_Novo == this) F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::GuardaReferencia() { F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = this; }

std::string& TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TipoDocumento() {
  // Returned by reference, so the shared code both reads and sets the kind here. Derived forms
  // return a variable of their own, which keeps two open forms of different classes from
  // overwriting each other.
  return U_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TipoDocumentoXML;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ExecutaWS(const std::string& sEspecie) {
  // Only the NF-e needs its own binding; each other kind is left whole to the V3_Novo code.
  if (sEspecie != "NFE") {
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(sEspecie);
    return;
  }
  VerificaDocumento(sEspecie);
  LeDocumentoLigado(XMLDocument1.DocumentElement(), false, [this] {
    // The binding comes first because LeEmitente reads the issuer from this tree. CNPJEmitente is
    // later the CGC by which B_OrdemCompraClick finds the suppliers.
    DocXML310 = procNFe_v310::GetNfeProc(&XMLDocument1);
    CNPJEmitente = LeEmitente(DocXML310->Get_NFe()->Get_infNFe(), true);
  });
}

IXMLNode* TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::InfNFe() {
  // Covers a call made before ExecutaWS has bound the tree. Once set, the pointer is reused until
  // ExecutaWS binds the next document.
  if (!DocXML310) DocXML310 = procNFe_v310::GetNfeProc(&XMLDocument1);
  return DocXML310->Get_NFe()->Get_infNFe();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MostraOrdensCabecalho(bool Nfe) {
  // The list type is spelled out because the four pointers have different classes and a bare
  // braced list would not compile. They switch together, so no button is left without its list.
  for (TControl* c : std::initializer_list<TControl*>{Label2, Memo_OrdemCompra, B_OrdemCompra, B_LimpaOC})
    c->SetVisible(Nfe);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaExit(TObject* Sender) {
  // The category's quantity rule, read once before the first build (an NF-e only).
  if (old_Categoria == 0 && TipoDocumento() == "NFe" && TextoParaValor(edt_CategoriaEntrada->Text(), 0) > 0) {
    // Must precede the inherited exit, since the quantities of the rows depend on it. Once
    // old_Categoria is no longer 0 the rule is not read again, so a later category keeps the
    // quantity rule of the first.
    calcula_qtd = CalculaQtdCategoria(TextoParaValor(edt_CategoriaEntrada->Text(), 0));
  }
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit(Sender);
}

double CalculaQtdCategoria(double Categoria) {
  auto q = NovaConsulta(
      "SELECT INFORMAR_QTDE_AUX_MOV_ESTOQUE FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA"
      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C");
  q->ParamByName("C").SetValue(Variant(Categoria));
  q->Open();
  // An unregistered category and an empty column both give 0, which means that quantities go by
  // the purchase conversion factor.
  return q->IsEmpty() || q->Fields(0).IsNull() ? 0 : q->Fields(0).AsFloat();
}

double TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaQtd(double codigoMaterial, double produtoQtde,
                                                            double qtdeConvertida, const std::string& unidade) {
  return QuantidadeUnidadeCompra(calcula_qtd, codigoMaterial, produtoQtde, qtdeConvertida, unidade);
}

double QuantidadeUnidadeCompra(double calcula_qtd, double codigoMaterial, double produtoQtde, double qtdeConvertida,
                               const std::string& unidade) {
  // Any value other than 0 keeps the quantity already converted. With 0 the document's quantity is
  // multiplied by the material's factor for the unit: 5 boxes at a factor of 12 give 60.
  if (calcula_qtd != 0) return qtdeConvertida;
  auto q = NovaConsulta("SELECT norva_mat.f_fator_conversao_compra(:cod_material,:unidade) FATOR_CONVERSAO FROM Dual");
  q->ParamByName("cod_material").SetAsFloat(codigoMaterial);
  q->ParamByName("unidade").SetAsString(unidade);
  q->Open();
  // Without a factor the result is 0, not the document's quantity, so a missing conversion shows
  // up as an empty quantity instead of a wrong one.
  const double fator = q->IsEmpty() || q->Fields(0).IsNull() ? 0 : q->Fields(0).AsFloat();
  return fator * produtoQtde;
}

double TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::QuantidadeUnidade(double Material, double QuantidadeDocumento,
                                                                   double Quantidade, const std::string& Unidade) {
  // The document's quantity goes before the converted one. Both are doubles, so swapping them
  // would compile and silently multiply the wrong figure.
  return retornaQtd(Material, QuantidadeDocumento, Quantidade, Unidade);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::validaUnidadeMedida(const std::string& unidade_medida) {
  // The unit is compared as given, without trimming. The query only asks whether a row exists; nNF
  // in the refusal tells the clerk which document it concerns.
  auto q = NovaConsulta("SELECT 1 FROM NORVA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :U");
  q->ParamByName("U").SetAsString(unidade_medida);
  q->Open();
  if (q->IsEmpty()) Recusa(nNF + " - Unidade de Medida informada não existe! Por Favor verifique!", "Nota Entrada");
}

Variant TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::EmpresaCobranca() {
  Q_ParametroCobranca.Close();
  Q_ParametroCobranca.ParamByName("USUARIO").SetAsString(Trim(UsuarioBanco()));
  Q_ParametroCobranca.ParamByName("P_CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  Q_ParametroCobranca.Open();
  // The company's default counts only when the clerk has no row at all. A clerk's row with an
  // empty company therefore hides that default, and the note's own CodigoEmpresa is used, as it is
  // when neither exists.
  const bool nenhuma = Q_ParametroCobranca.IsEmpty() || Q_ParametroCobranca.Fields(0).IsNull();
  // The value is taken into a Variant before the query closes, because the field can be read only
  // while it is open.
  const Variant empresa = nenhuma ? Variant(CodigoEmpresa) : Q_ParametroCobranca.Fields(0).Value();
  Q_ParametroCobranca.Close();
  return empresa;
}

// ---- purchase orders of the header list

// An open order of the issuer (or its group) becomes a new last line of the list.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_OrdemCompraClick(TObject*) {
  // The issuer's supplier codes go into the search as numbers.
  auto fornecedores = NovaConsulta(
      "SELECT G.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR G\n"
      " WHERE G.CGC = :CGC OR G.CGC_MATRIZ = :CGC\n"
      "    OR G.CGC_MATRIZ IN (SELECT M.CGC_MATRIZ FROM NORVA_MAT.FORNECEDOR M WHERE M.CGC = :CGC)\n"
      "    OR G.CGC IN (SELECT M.CGC_MATRIZ FROM NORVA_MAT.FORNECEDOR M WHERE M.CGC = :CGC)");
  // The one CNPJ reaches the whole group: suppliers with that CGC, those that have it as head
  // office, those sharing its head office, and the head office itself.
  fornecedores->ParamByName("CGC").SetAsString(CNPJEmitente);
  fornecedores->Open();
  // Starting at -1 keeps the IN list valid when no supplier is found, as an empty IN () is a
  // syntax error. Suppliers 15 and 27 give "-1, 15, 27". The "0" format writes plain digits,
  // without separators that would break the list.
  std::string codigos = "-1";
  for (fornecedores->First(); !fornecedores->Eof(); fornecedores->Next())
    codigos += ", " + FormatFloat("0", fornecedores->Fields(0).AsFloat());
  // Only orders of this company with no DATA_BAIXA are offered. The 12 characters hold a
  // four-digit year, the slash and seven digits, as in "2024/1234567".
  const Variant escolhida = F_PesquisaGlobal5->Open(
      "SELECT SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 12) \"Ordem Compra\",\n"
      "       O.NUMERO_ORDEM \"Documento\", O.DATA_EMISSAO \"Data\"\n"
      "  FROM NORVA_MAT.ORDEM_COMPRA O\n"
      " WHERE O.DATA_BAIXA IS NULL AND O.CODIGO_EMPRESA = " +
          FormatFloat("0", CodigoEmpresa) + "\n   AND O.CODIGO_FORNECEDOR IN (" + codigos + ")\n ORDER BY 1",
      1, 2, 3, pgWordSearch, "");
  // A search left without a choice changes nothing. The first-generation form relies on this when
  // it compares line counts.
  if (escolhida.IsNull()) return;
  // The line goes in before the materials are refreshed, so that the refresh finds the new order
  // in the list.
  Memo_OrdemCompra->Lines().Add(escolhida.AsString());
  AtualizaDadosMateriais();
}

// The list empties; the rows' warehouses and distributions stay as they are.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_LimpaOCClick(TObject*) { Memo_OrdemCompra->Lines().Clear(); }
