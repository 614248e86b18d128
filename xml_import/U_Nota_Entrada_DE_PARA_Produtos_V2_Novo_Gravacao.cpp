// What the older import form does its own way around the shared load and save: the
// referenced documents of a CT-e, the CFOP digit rule, the distribution check by runs of a
// material, and the ending that hands the note over to the goods-receipt screens.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "xml_import/U_Dados_XML_Novo.h"
#include "xml_import/documento_xml.h"

#include "core/call_registry.h"
#include "core/module_query.h"
#include "core/nota_entrada_detalhe.h"
#include "core/nota_entrada_lista.h"
#include "platform/base/format.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"

#include <cmath>

namespace {

// A code or amount in a message, without trailing zeros: this save's messages only.
std::string Curto(double v) { return FormatFloat("0.##############", v); }

}  // namespace

// The CT-e must be bound already: DocXMLCTe is followed here without a null test, so this step
// belongs to the load of a CT-e and not to that of an NF-e.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LeDocumentosReferenciados() {
  LeDocumentosReferenciadosCTe(DocXMLCTe->Get_CTe()->Get_infCte(), RxMemoryDocRelacionados, Q_BuscaNfe, CodigoEmpresa);
}

// Only finds the two lists, both under infCTeNorm/infDoc of the document; the overload below fills
// the table, so layouts that keep the lists elsewhere share that part.
void LeDocumentosReferenciadosCTe(IXMLNode* InfCte, TMemoryData& d, TQuery& BuscaNfe, double Empresa) {
  IXMLNode* infDoc = ElementoFilho(ElementoFilho(InfCte, "infCTeNorm"), "infDoc");
  LeDocumentosReferenciadosCTe(ElementosFilhos(infDoc, "infNF"), ElementosFilhos(infDoc, "infNFe"), d, BuscaNfe,
                               Empresa);
}

void LeDocumentosReferenciadosCTe(const std::vector<IXMLNode*>& Notas, const std::vector<IXMLNode*>& NotasEletronicas,
                                  TMemoryData& d, TQuery& BuscaNfe, double Empresa) {
  d.Close();
  d.Open();
  for (IXMLNode* nf : Notas) {
    const std::string mod = TextoFilho(nf, "mod");
    d.Append();
    d.FieldByName("chaveacesso").SetAsString("");
    // A zero date stands for a dEmi that is absent or cannot be read. The field is then left null,
    // since storing 0 would show day zero of the calendar as the issue date.
    const TDateTime emissao = DataDocumento(TextoFilho(nf, "dEmi"));
    if (emissao != 0) d.FieldByName("DataEmissao").SetAsDateTime(emissao);
    d.FieldByName("serie").SetAsString(TextoFilho(nf, "serie"));
    const std::string numero = TextoFilho(nf, "nDoc");
    // A note without nDoc keeps a null number, while an nDoc that is not numeric becomes 0.
    if (!numero.empty()) d.FieldByName("Nota").SetAsFloat(StrToFloatDef(numero, 0));
    d.FieldByName("Mod").SetAsString(mod);
    d.FieldByName("Valor").SetAsString(TextoFilho(nf, "vNF"));
    // Both the padded and the bare spelling of a model count. Any other model, such as "1B",
    // leaves the kind empty, but the row is still posted.
    d.FieldByName("especie").SetAsString(mod == "01" || mod == "1" ? "NF" : mod == "04" || mod == "4" ? "NFP" : "");
    d.Post();
  }
  for (IXMLNode* nfe : NotasEletronicas) {
    const std::string chave = TextoFilho(nfe, "chave");
    d.Append();
    d.FieldByName("chaveacesso").SetAsString(chave);
    // Closed before the parameters change, so that the query runs again for this key instead of
    // keeping the result of the previous one.
    BuscaNfe.Close();
    BuscaNfe.ParamByName("chave_acesso").SetAsString(chave);
    BuscaNfe.ParamByName("codigo_empresa").SetAsFloat(Empresa);
    BuscaNfe.Open();
    // When the company has no issued note of this key, the row is still posted with the key, kind
    // and model; date, series and number stay null.
    if (!BuscaNfe.IsEmpty()) {
      TField& emissao = BuscaNfe.FieldByName("data_emissao");
      // DataEmissao is a date field, so the time of day in data_emissao is cut off.
      if (!emissao.IsNull()) d.FieldByName("DataEmissao").SetAsDateTime(std::floor(emissao.AsDateTime()));
      d.FieldByName("serie").SetAsString(BuscaNfe.FieldByName("serie").AsString());
      d.FieldByName("Nota").SetValue(BuscaNfe.FieldByName("numero_documento").Value());
    }
    d.FieldByName("especie").SetAsString("NFe");
    d.FieldByName("Mod").SetAsString("NFe");
    d.Post();
  }
}

// The first digit of the supplier's CFOP (5, 6, 7) asks for an entry CFOP of 1, 2 or 3, for
// an NF-e and a CT-e alike.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::validaCfopPara() {
  // Parsing and formatting again drops blanks and leading zeros before the first character is
  // taken: " 5102" gives '5'. Blank or non-numeric text becomes 0 and gives '0', which matches no
  // rule.
  auto primeiro = [](const std::string& texto) {
    const std::string curto = Curto(StrToFloatDef(Trim(texto), 0));
    return curto.empty() ? ' ' : curto[0];
  };
  const std::string para = RxMemoryData.FieldByName("CfopPara").AsString();
  const char de = primeiro(RxMemoryData.FieldByName("CfopDe").AsString());
  // Works on the row the item table stands on. A CfopDe of 6102 asks for '2', so 2102 passes and
  // 1102 is refused with "Fora do Estado". A supplier code that starts with another digit, or is
  // blank, gives 0 and no check is made.
  const char exigido = de == '5' ? '1' : de == '6' ? '2' : de == '7' ? '3' : 0;
  if (exigido == 0 || primeiro(para) == exigido) return;
  static const char* const kOnde[] = {"Dentro do Estado", "Fora do Estado", "em Exportação"};
  Recusa("O CFOP informado " + para +
             " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização " +
             kOnde[exigido - '1'] + "! Por favor, verifique!",
         "", nullptr, mtWarning);
}

// Runs of one material whose first row is of direct application: the items' net value
// against the material's distribution, both in whole units.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::VerificaDistribuicao() {
  TMemoryData& d = RxMDistribuicaoCusto;
  TMemoryData& a = RxMDistribuicaoCustoAux;
  if (!a.Active()) a.Open();
  a.EmptyTable();
  if (d.Active()) {
    // With the filter on, only the rows it lets through would be copied, and the sums below would
    // miss the other items' distribution. It stays off afterwards.
    d.SetFiltered(false);
    for (d.First(); !d.Eof(); d.Next()) {
      a.Append();
      // Both tables get their fields from CamposDistribuicao, so each name of the source exists in
      // the copy.
      for (int i = 0; i < d.FieldCount(); ++i) a.FieldByName(d.Fields(i).FieldName()).SetValue(d.Fields(i).Value());
      a.Post();
    }
  }
  TMemoryData& t = RxMemoryData;
  // The sort puts the rows of one material next to each other, which the summing by runs below
  // depends on.
  t.SortOnFields("ProdutoPara;AgruparMaterial;id_item");
  t.First();
  while (!t.Eof()) {
    const double material = StrToFloatDef(t.FieldByName("ProdutoPara").AsString(), 0);
    // A row without direct application is passed over alone. A run therefore starts at the
    // material's first flagged row and takes in the rows of that material that follow, flagged or
    // not.
    if (t.FieldByName("AplicacaoDireta").AsInteger() != 1) {
      t.Next();
      continue;
    }
    double itens = 0;
    // This loop moves the table's cursor itself and stops on the first row of the next material,
    // so the outer loop must not advance again after it.
    for (; !t.Eof() && StrToFloatDef(t.FieldByName("ProdutoPara").AsString(), 0) == material; t.Next())
      itens += Num(t.FieldByName("ProdutoValorLiquido"));
    double distribuido = 0;
    for (a.First(); !a.Eof(); a.Next())
      if (StrToFloatDef(a.FieldByName("ProdutoPara").AsString(), 0) == material)
        distribuido += Num(a.FieldByName("Valor"));
    // Each sum is rounded by itself, so the tolerance depends on where the values fall: 100.40
    // against 100.00 passes (100 and 100), while 100.60 against 100.40 is refused (101 and 100).
    if (RoundHalfEven(itens, 0) != RoundHalfEven(distribuido, 0))
      Recusa("Valor da Distribuição Financeira não confere com os itens da nota. Item:" + Curto(material), "", nullptr,
             mtWarning);
  }
}

// As the newer form stores it: UTF-8 text, and the file as sent when it came in another
// encoding.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaArquivoXml() {
  GravaDocumento(XMLDocument1.SaveToXML(), chaveNotaGravacao_);
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TextoFalhaGravacao(const std::string& Mensagem) {
  return "Importação não realizada!\r\r" + Mensagem;
}

// The commit comes first so that the screens queried afterwards read a stored note. The list is
// read before the detail form is set up because its DEVOLUCAO value goes to
// HabilitaFornecedorOuCliente; it stays 0 when the list form is not open, finds no row or has no
// such column.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::posicionaNotaImportada(double SequencialNotaEntrada) {
  // 1.
  if (TDatabase* db = TDatabase::FindDatabase(NomeBaseDados); db && db->InTransaction()) db->Commit();
  // 2.
  int devolucao = 0;
  if (F_Nota_Entrada_Novo) {
    F_Nota_Entrada_Novo->FormShow(this);
    TQuery& empresa = F_Nota_Entrada_Novo->Q_Empresa();
    TQuery& lista = F_Nota_Entrada_Novo->Q_Nota_Entrada();
    lista.Close();
    lista.ParamByName("eliminar_filtro_data").SetAsInteger(1);
    for (const char* situacao : {"aberta", "divergente", "fechada", "advertencia", "cancelada", "denegada"})
      lista.ParamByName(situacao).SetAsString("S");
    // The company chosen on the list wins; the import's own company is used when that query is
    // closed or empty.
    lista.ParamByName("codigo_empresa")
        .SetAsFloat(empresa.Active() && !empresa.IsEmpty() ? empresa.FieldByName("codigo_empresa").AsFloat()
                                                           : CodigoEmpresa);
    lista.ParamByName("sequencial_nota_entrada").SetAsFloat(SequencialNotaEntrada);
    lista.Open();
    if (!lista.IsEmpty() && lista.FindField("DEVOLUCAO")) devolucao = lista.FieldByName("DEVOLUCAO").AsInteger();
  }
  // 3.
  if (F_Nota_Entrada_Detalhe_Novo) {
    TQuery& itens = F_Nota_Entrada_Detalhe_Novo->Q_Item_Entrada();
    itens.Close();
    itens.ParamByName("sequencial_nota_entrada").SetAsFloat(SequencialNotaEntrada);
    itens.Open();
    F_Nota_Entrada_Detalhe_Novo->solicita_boletim_ocorrencia() = 0;
    F_Nota_Entrada_Detalhe_Novo->SequenceNotaEntradaImportacao() = SequencialNotaEntrada;
  }
  // 4.
  NotaImportadaXML = true;
  // 5.
  if (F_Nota_Entrada_Detalhe_Novo) F_Nota_Entrada_Detalhe_Novo->HabilitaFornecedorOuCliente(devolucao);
  // 6.
  Application->ProcessMessages();
}

// S24 to S27 after the commit: the document leaves the clerk's folder, the note goes to the
// list and opens in the detail form, and the form closes.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::EntregaNota(TObject*, double ChaveNota) {
  // The text of a failure is kept instead of raised at once, so that the notice panel is hidden on
  // both paths. The note is stored by then, which is why the message speaks of an import with
  // inconsistencies. The exception skips the success box, the detail form and Close, so the import
  // form stays open.
  std::string falha;
  try {
    if (DialogoDadosXml) DialogoDadosXml->moverXML();
    atualizaDadosCustoMedioUnitario(ChaveNota);
    pnlGerandoNota->SetLeft(400);
    pnlGerandoNota->SetTop(264);
    pnlGerandoNota->SetVisible(true);
    // Lets the panel paint before the queries below occupy the thread.
    Application->ProcessMessages();
    posicionaNotaImportada(ChaveNota);
  } catch (const std::exception& e) {
    falha = e.what();
  }
  pnlGerandoNota->SetVisible(false);
  if (!falha.empty()) throw Exception("Documento " + NumeroNota + " - Importado com inconsistências!\r" + falha);
  Application->MessageBox("Documento " + NumeroNota + " - Dados Importados com sucesso.", "Informação",
                          MB_OK | MB_ICONINFORMATION);
  // The list's "Alterar" on the new note: the detail form, modally.
  if (F_Nota_Entrada_Novo)
    ChamaEntrada("TF_Nota_Entrada_Detalhe_Novo", {.Owner = dynamic_cast<TComponent*>(F_Nota_Entrada_Novo.Get()),
                                                  .Empresa = static_cast<int>(CodigoEmpresa),
                                                  .ChaveNota = FormatFloat("0", ChaveNota),
                                                  .Tipo = "ALTERA",
                                                  .Modal = true});
  // With the list open, this is reached only after the modal detail form has been closed.
  Close();
}
