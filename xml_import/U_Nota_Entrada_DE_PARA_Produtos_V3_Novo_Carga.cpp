// The load of the import form (header, issuer, advances, first payables, referenced
// documents) and the entry-category step with its panels.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "xml_import/documento_xml.h"
#include "xml_import/titulos_documento.h"

#include "framework/C_PesquisaGlobal5.h"

#include "core/clausula_in.h"
#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/nota_entrada_lista.h"
#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

#include <cmath>

namespace {

// The tax framing's caption as the header shows it: this form's own wording.
std::string DescricaoEnquadramento(int Enquadramento) {
  switch (Enquadramento) {
    // The codes come from the issuer query in CarregaDadosNotaFiscal: 2 for a Simples Nacional
    // entity, 1 for a final consumer, 0 for neither. So 0 falls to the default and shows as
    // "Nulo".
    case 1: return "Consumidor";
    case 2: return "Simples Nacional";
    default: return "Nulo";
  }
}

// The category typed in the field; 0 when empty or not a number (this header field only).
double CategoriaDigitada(const TNumEdit& campo) {
  // lbPreenchimentoVisivel calls this on every change of the field, so half-typed text must read
  // as "no category" instead of raising an error under the clerk's fingers.
  try {
    return campo.Value();
  } catch (const Exception&) {
    return 0;
  }
}

// The element of the document's total: an NF-e's vNF, a CT-e's vTPrest.
const char* ElementoTotal(const std::string& especie) { return especie == "NFE" ? "vNF" : "vTPrest"; }

}  // namespace

// Adds up the RxMTitulos rows flagged as advances. With rows of 300 (flag 1), 200 (flag 1) and 500
// (flag 0) it returns 500. A closed table counts as no advances, and a value that is not a number
// counts as 0.
double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::SomaTitulosAdiantamento() {
  double soma = 0;
  if (!RxMTitulos.Active()) return 0;
  // The loop moves the table's cursor, which the grid and other code may depend on. The position
  // is kept only when there is a row to return to, and the null bookmark skips the return below.
  TBookmark atual = RxMTitulos.IsEmpty() ? nullptr : RxMTitulos.GetBookmark();
  for (RxMTitulos.First(); !RxMTitulos.Eof(); RxMTitulos.Next())
    if (RxMTitulos.FieldByName("Adiantamento").AsInteger() == 1)
      soma += StrToFloatDef(RxMTitulos.FieldByName("Valor").AsString(), 0);
  if (atual && RxMTitulos.BookmarkValid(atual)) RxMTitulos.GotoBookmark(atual);
  return soma;
}

// Fills the whole form from a document. The caller must already have set nEspecie, CodigoEmpresa
// and either codigo_fornecedor or CNPJEmitente. The steps depend on each other: the issuer comes
// before the payables, which carry its code and name, and the advances come before the payables,
// which receive their sum.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDadosNotaFiscal() {
  leiturasNota_.clear();
  // 1.
  contadorTitulos_ = 1;
  edt_CategoriaEntrada->SetText("");
  if (Variacao.ListaFormatoSt) {
    if (Q_FormatoST.Active()) Q_FormatoST.Close();
    Q_FormatoST.Open();
    // Zeroed before the header is read, because step 6 decides by this value whether the emission
    // date is locked or left for the clerk to type.
    DataEmissao = 0;
    edt_DataEmi->SetText("");
  }
  // 2.
  TipoDocumento() = nEspecie == "NFE" ? "NFe" : "CTe";
  // Two spellings are in use: nEspecie holds "NFE" while TipoDocumento() holds "NFe" or "CTe", and
  // the comparisons are case-sensitive. Any kind other than "NFE" is handled as a CT-e.
  const bool nfe = TipoDocumento() == "NFe";
  cxGrid1->SetHeight(nfe ? 262 : Variacao.AlturaGradeCte);
  pTituloPagar->SetVisible(!nfe);
  // 3.
  q_CategoriaEntrada.Close();
  // RxMTitulos and RxMemoryDocRelacionados are left out of this list; they are reopened at step 8,
  // once the issuer has been found.
  for (TMemoryData* tabela :
       {&RxMemoryData, &RxMDistribuicaoCusto, &RxMemoryOrdemCompra, &RxMemoryBO, &RxMemoryOcAnimais}) {
    tabela->Close();
    tabela->Open();
  }
  Q_ParametrosMateriais.Close();
  Q_ParametrosMateriais.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  Q_ParametrosMateriais.Open();
  // 4.
  LeCabecalhoDocumento();
  btnPreview->SetVisible(nfe);
  grpDocReferenciados->SetVisible(!nfe);
  if (Variacao.OrdensNoCabecalho) MostraOrdensCabecalho(nfe);
  // 5. The issuer: by the supplier the caller found, else by the document's CNPJ/CPF.
  auto entidade = NovaConsulta(
      "SELECT /*PRG #1766*/ E.ID_ENTIDADE, E.NOME, E.UF, E.CODIGO_ENTIDADE, F.CODIGO_FORNECEDOR,\n"
      "       NVL(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,\n"
      "       CASE WHEN E.SIMPLES_NACIONAL = 1 THEN 2 WHEN C.CONSUMIDOR_FINAL = 1 THEN 1 ELSE 0 END "
      "ENQUADRAMENTO_CLIENTE,\n"
      "       CASE WHEN E.SIMPLES_NACIONAL = 1 THEN 2 ELSE 0 END ENQUADRAMENTO_FORNECEDOR\n"
      "  FROM NORVA_VEN.ENTIDADE E\n"
      "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE\n"
      "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE\n" +
      std::string(codigo_fornecedor != 0 ? " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"
                                         : " WHERE E.CPF_CNPJ = :CPF_CNPJ") +
      "\n ORDER BY F.CODIGO_FORNECEDOR");
  // The SQL holds only one of the two parameters, so this test must stay the same as the one that
  // chose the WHERE clause. Changing only one of them would bind a name the query does not have.
  if (codigo_fornecedor != 0)
    entidade->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(codigo_fornecedor);
  else
    entidade->ParamByName("CPF_CNPJ").SetAsString(CNPJEmitente);
  entidade->Open();
  if (entidade->IsEmpty()) {
    // Both variants end the load here, one with an exception that carries the text, the other with
    // a message box followed by the silent exception of Abort. Nothing below runs, so the steps
    // above have already changed the form when the issuer is missing.
    if (!Variacao.EntidadeAusenteEmCaixa) throw Exception("Entidade não cadastrada");
    Application->MessageBox("Entidade não cadastrada", "Importação XML", MB_OK | MB_ICONINFORMATION);
    Abort();
  }
  // Only the first row is used. The query sorts by supplier code and Oracle puts nulls last, so
  // when a CNPJ matches several rows the lowest supplier code wins, and an entity without a
  // supplier is taken only if no other row has one.
  codFornec = Num(*entidade, "CODIGO_FORNECEDOR");
  // This overwrites the value that chose the WHERE clause and its parameter, so it has to stay
  // after the query has been opened.
  codigo_fornecedor = codFornec;
  codFornecNf = codFornec;
  IdEntidade = entidade->FieldByName("ID_ENTIDADE").AsFloat();
  UF = entidade->FieldByName("UF").AsString();
  const std::string nome = entidade->FieldByName("NOME").AsString();
  // LePagaveisDocumento reads this caption back as the default company name of the titles, so it
  // must be set before step 11.
  L_Remetente->SetCaption(nome);
  NaturezaEstabelecimento = entidade->FieldByName("NATUREZA_ESTABELECIMENTO").AsInteger();
  // In the query Simples Nacional is tested first, so an entity that is also a final consumer gets
  // 2, not 1. The supplier's framing below can only be 0 or 2.
  EnquadramentoCliente = entidade->FieldByName("ENQUADRAMENTO_CLIENTE").AsInteger();
  EnquadramentoClienteDescricao = DescricaoEnquadramento(EnquadramentoCliente);
  EnquadramentoFornecedor = entidade->FieldByName("ENQUADRAMENTO_FORNECEDOR").AsInteger();
  EnquadramentoFornecedorDescricao = DescricaoEnquadramento(EnquadramentoFornecedor);
  // 6.
  if (DataEmissao != 0) {
    edt_DataEmi->SetDate(DataEmissao);
    edt_DataEmi->SetEnabled(false);
  } else {
    edt_DataEmi->SetText("");
    edt_DataEmi->SetEnabled(true);
  }
  // 7. A caller that left the company's state empty (the single CT-e) gets it here, so
  // that the entry rules have a destination.
  if (Variacao.LeUfDestinatario) {
    const Variant uf = BuscaCampo("NORVA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", "", Variant(CodigoEmpresa));
    UfDestinatario = uf.IsNull() ? std::string() : uf.AsString();
    // Fills only an empty state, so a value given by the caller is kept.
    if (UfEmpresa.empty()) UfEmpresa = UfDestinatario;
  }
  L_Documento->SetCaption(NumeroNota);
  L_Valor->SetCaption(
      FormatFloat("###,###,##0.00", ValorDocumento(ValorTotal, ElementoTotal(nEspecie))));  // as the footer shows it
  // 8.
  for (TMemoryData* tabela : {&RxMTitulos, &RxMemoryDocRelacionados}) {
    // Must come before step 9: the advances are the first rows appended to RxMTitulos, and step 11
    // sums whatever the table holds.
    tabela->Close();
    tabela->Open();
  }
  // 9.
  if (Variacao.Adiantamentos) OfereceAdiantamentos(nome);
  // 11.
  const double adiantamentos = SomaTitulosAdiantamento();
  // The document's own payables are read only while the advances leave part of the total open.
  // With a total of 1000, advances of 400 let them through and advances of 1000 skip them. A total
  // of 0 is tested apart, since 0 < 0 would otherwise skip them too.
  if (ValorDocumento(ValorTotal, ElementoTotal(nEspecie)) == 0 ||
      adiantamentos < ValorDocumento(ValorTotal, ElementoTotal(nEspecie)))
    LePagaveisDocumento(adiantamentos);
  // 12.
  if (!nfe) LeDocumentosReferenciados();
  // 13.
  RxMemoryData.SortOnFields("ProdutoPara");
  Confere = true;
  lbPreenchimentoVisivel();
  HabilitaDesabilitaColunasImpostoAuto();
}

// Steps 8 to 10 of the load: the supplier's open advances, offered to the clerk.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::OfereceAdiantamentos(const std::string& nome) {
  LimpaClausulaIn(1);
  Q_Titulo_Adiantamento.Close();
  // The advances are searched by the document's CNPJ/CPF, even when the issuer itself was found by
  // supplier code.
  Q_Titulo_Adiantamento.ParamByName("CGC_FORNECEDOR").SetAsString(CNPJEmitente);
  Q_Titulo_Adiantamento.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  Q_Titulo_Adiantamento.Open();
  // Set even when there is no advance to offer. It is the ceiling for a single advance below and
  // the total handed to the selection form.
  nValotTotalNF = ValorDocumento(ValorTotal, ElementoTotal(nEspecie));
  // 10. The offer of the supplier's open advances; without a clerk nothing is offered.
  if (!Q_Titulo_Adiantamento.IsEmpty() && !SemAtendente()) {
    // A single advance is added here on the clerk's yes. With several, this method adds no row
    // itself and leaves the choice to the selection form.
    if (Q_Titulo_Adiantamento.RecordCount() == 1) {
      if (MessageDlg("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse "
                     "título na Nota Entrada?",
                     mtConfirmation, {mbYes, mbNo}) == mrYes) {
        const double aberto = Q_Titulo_Adiantamento.FieldByName("VALOR_ABERTO").AsFloat();
        RxMTitulos.Append();
        // An advance never enters for more than the document is worth. With a total of 1000, an
        // open balance of 1500 is entered as 1000 and one of 600 as 600.
        RxMTitulos.FieldByName("Valor").SetAsFloat(aberto > nValotTotalNF ? nValotTotalNF : aberto);
        RxMTitulos.FieldByName("NumeroDuplicata")
            .SetAsString(Q_Titulo_Adiantamento.FieldByName("NUMERO_TITULO").AsString());
        RxMTitulos.FieldByName("DataVencimento").SetValue(Q_Titulo_Adiantamento.FieldByName("DATA_VENCIMENTO").Value());
        RxMTitulos.FieldByName("Fornecedor").SetAsFloat(codFornec);
        RxMTitulos.FieldByName("RazaoSocial").SetAsString(nome);
        // An advance is a title that already exists, so its own sequential goes into both fields.
        // The titles built by LePagaveisDocumento take a running counter in Sequencial and leave
        // SequencialTitulo unset.
        const double titulo = Q_Titulo_Adiantamento.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
        RxMTitulos.FieldByName("Sequencial").SetAsFloat(titulo);
        RxMTitulos.FieldByName("SequencialTitulo").SetAsFloat(titulo);
        RxMTitulos.FieldByName("Aprovado")
            .SetAsInteger(Q_Titulo_Adiantamento.FieldByName("SITUACAO_APROVACAO").AsInteger());
        // SomaTitulosAdiantamento picks its rows by this flag. Without it the advance would not
        // count at step 11 and the document's payables would be read as if nothing had been paid.
        RxMTitulos.FieldByName("Adiantamento").SetAsInteger(1);
        RxMTitulos.Post();
      }
    } else if (MessageDlg("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos "
                          "para adicionar na Nota Entrada?",
                          mtConfirmation, {mbYes, mbNo}) == mrYes) {
      ComponentPtr<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3> picker(
          NewComponent<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(static_cast<TComponent*>(Application)));
      picker->rVALOR_TOTAL = nValotTotalNF;
      // The form is modal, so the load waits here and step 11 sums the table only after the clerk
      // has closed it.
      picker->ShowModal();
    }
  }
}

// The document's payables after the advances (the NF-e's instalments; a CT-e's carrier
// rule, instalments or invoice), appended to RxMTitulos.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LePagaveisDocumento(double Adiantamentos) {
  // Both kinds of document are first turned into the same list of titles, so the rows are appended
  // in one place. An empty list appends nothing.
  std::vector<TTituloGerado> titulos;
  if (TipoDocumento() == "NFe") {
    std::vector<TDuplicataDocumento> duplicatas;
    for (IXMLNode* dup : ElementosIrmaos(ElementoFilho(InfNFe(), "cobr"), "dup"))
      duplicatas.push_back({TextoFilho(dup, "nDup"), DataDocumento(TextoFilho(dup, "dVenc")), TextoFilho(dup, "vDup")});
    titulos = TitulosDuplicatas(duplicatas, Adiantamentos);
  } else {
    titulos = TitulosCTe(Adiantamentos);
  }
  const std::string remetente = L_Remetente->Caption();
  for (const TTituloGerado& t : titulos) {
    RxMTitulos.Append();
    // Value and due date are optional in a title. A missing value or a date of 0 leaves the field
    // untouched, so the row does not show a false 0 or the zero date.
    if (t.Valor) RxMTitulos.FieldByName("Valor").SetAsFloat(*t.Valor);
    RxMTitulos.FieldByName("NumeroDuplicata").SetAsString(t.Numero);
    if (t.Vencimento != 0) RxMTitulos.FieldByName("DataVencimento").SetAsDateTime(t.Vencimento);
    RxMTitulos.FieldByName("Fornecedor").SetAsFloat(codFornec);
    // A title that brings its own company name keeps it; the others take the issuer's. The
    // supplier code above is the issuer's in both cases.
    RxMTitulos.FieldByName("RazaoSocial").SetAsString(t.RazaoSocial.empty() ? remetente : t.RazaoSocial);
    // The load sets the counter back to 1, and it goes on across calls, so three instalments get
    // 1, 2 and 3 and rows appended by a later call continue from 4.
    RxMTitulos.FieldByName("Sequencial").SetAsInteger(contadorTitulos_++);
    RxMTitulos.FieldByName("Aprovado").SetAsInteger(t.Aprovado);
    RxMTitulos.Post();
  }
}

// A CT-e's payables: the carrier's rule when the category asks for it (the clerk cannot
// change those), else its instalments, else its invoice.
std::vector<TTituloGerado> TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TitulosCTe(double Adiantamentos) {
  std::vector<TTituloGerado> titulos;
  // Editing is released first, so that a lock set by an earlier run under a carrier's rule does
  // not outlast it when the category or supplier has no such rule.
  sbInserirTitulo->SetEnabled(true);
  sbExcluirTitulo->SetEnabled(true);
  cxGrid2->SetReadOnly(false);
  Q_VerificaTransportadora.Close();
  Q_VerificaTransportadora.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(codFornec);
  // Until a category has been accepted the Variant is null, and 0 is sent in its place.
  Q_VerificaTransportadora.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      .SetAsFloat(SeqCategoriaEntrada.IsNull() ? 0 : SeqCategoriaEntrada.AsFloat());
  Q_VerificaTransportadora.Open();
  const TDateTime emissao = DataEmissao;
  // The first row alone tells whether the rule applies; after that each row of the query supplies
  // one instalment.
  if (!Q_VerificaTransportadora.IsEmpty() &&
      Q_VerificaTransportadora.FieldByName("GERA_TITULO_FRETE_AUTO").AsInteger() == 1) {
    // The carrier's rule decides the titles; the clerk cannot change them.
    sbInserirTitulo->SetEnabled(false);
    sbExcluirTitulo->SetEnabled(false);
    cxGrid2->SetReadOnly(true);
    std::vector<TParcelaRegra> regra;
    for (Q_VerificaTransportadora.First(); !Q_VerificaTransportadora.Eof(); Q_VerificaTransportadora.Next())
      regra.push_back({static_cast<int>(Q_VerificaTransportadora.FieldByName("NUMERO").AsInteger()),
                       Q_VerificaTransportadora.FieldByName("PERCENTUAL").AsFloat(),
                       static_cast<int>(Q_VerificaTransportadora.FieldByName("DIAS_VENCIMENTO").AsInteger()),
                       Q_VerificaTransportadora.FieldByName("RAZAO_SOCIAL").AsString(),
                       static_cast<int>(Q_VerificaTransportadora.FieldByName("ULTIMA_PARCELA").AsInteger()),
                       Q_VerificaTransportadora.FieldByName("CRITERIO_APROVACAO_PARCELAS").AsString()});
    titulos = TitulosRegraTransportadora(regra, ValorDocumento(ValorTotal, ElementoTotal(nEspecie)), Adiantamentos,
                                         NumeroNota, emissao, ComoParcelarFrete());
  } else if (CobrancaPelaFatura()) {
    IXMLNode* cobr = ElementoFilho(ElementoFilho(DocXMLCTe->Get_CTe()->Get_infCte(), "infCTeNorm"), "cobr");
    // On this path each invoice element gives one title, and no component value is passed along
    // with it.
    for (IXMLNode* fat : ElementosFilhos(cobr, "fat"))
      titulos.push_back(TituloFatura(TextoFilho(fat, "vOrig"), "", Adiantamentos, NumeroNota, emissao));
  } else {
    procCTe_v200::IXMLInfCte* inf = DocXMLCTe->Get_CTe()->Get_infCte();
    IXMLNode* cobr = inf->Get_infCTeNorm()->ChildNodes()->FindNode("cobr");
    // The invoices are collected here but used only if the document has no instalments, and then
    // only the first one counts.
    const std::vector<IXMLNode*> cobranca = ElementosIrmaos(cobr, "fat");
    std::vector<TDuplicataDocumento> duplicatas;
    // Each instalment is numbered with the CT-e's own number; for an NF-e, LePagaveisDocumento
    // takes the number from the instalment itself.
    for (IXMLNode* dup : ElementosIrmaos(cobr, "dup"))
      duplicatas.push_back({NumeroNota, DataDocumento(TextoFilho(dup, "dVenc")), TextoFilho(dup, "vDup")});
    // Instalments win over the invoice, so a document that has both does not produce its amount
    // twice. With neither, the list stays empty and no title is created.
    if (!duplicatas.empty()) {
      titulos = TitulosDuplicatas(duplicatas, Adiantamentos);
    } else if (!cobranca.empty()) {
      // The value of the first service component goes to TituloFatura beside the invoice's own
      // value. It stays empty when the document lists no components.
      std::string componente;
      if (inf->Get_vPrest()->Get_Comp()->Count() > 0)
        componente = inf->Get_vPrest()->Get_Comp()->Get_Item(0)->Get_vComp();
      titulos.push_back(
          TituloFatura(TextoFilho(cobranca.front(), "vOrig"), componente, Adiantamentos, NumeroNota, emissao));
    }
  }
  return titulos;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeDocumentosReferenciados() {
  RxMemoryDocRelacionados.Close();
  RxMemoryDocRelacionados.Open();
  procCTe_v200::IXMLInfCte* inf = DocXMLCTe->Get_CTe()->Get_infCte();
  // A complementary CT-e has infCteComp in place of infCTeNorm, so either node may be missing. The
  // null is carried through infDoc and the loop then has no element to visit.
  IXMLNode* norm = inf->ChildNodes()->FindNode("infCTeNorm");
  IXMLNode* infDoc = norm ? norm->ChildNodes()->FindNode("infDoc") : nullptr;
  for (IXMLNode* nfe : ElementosIrmaos(infDoc, "infNFe"))
    AdicionaDocumentoReferenciado(TextoFilho(nfe, "chave"), "NFe");
  // The complemented CT-e (layout 3.00 names its key chCTe).
  if (IXMLNode* comp = inf->ChildNodes()->FindNode("infCteComp")) {
    std::string chave = TextoFilho(comp, "chCTe");
    // Should both names be missing, the key stays empty and a row is still added, marked as not
    // found unless the search matches.
    if (chave.empty()) chave = TextoFilho(comp, "chave");
    AdicionaDocumentoReferenciado(chave, "CTe");
  }
}

// Adds one row per key, whether or not the entry is on file: a known entry is copied from the
// query, an unknown one is described from the key. EspecieNaoEncontrado is used only in the second
// case, because the key's parts alone do not fill that field.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AdicionaDocumentoReferenciado(const std::string& Chave,
                                                                             const std::string& EspecieNaoEncontrado) {
  Q_BuscaNotaEntrada.Close();
  Q_BuscaNotaEntrada.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  Q_BuscaNotaEntrada.ParamByName("CHAVE_ACESSO_NFE").SetAsString(Chave);
  Q_BuscaNotaEntrada.Open();
  TMemoryData& d = RxMemoryDocRelacionados;
  d.Append();
  d.FieldByName("chaveacesso").SetAsString(Chave);
  if (!Q_BuscaNotaEntrada.IsEmpty()) {
    TField& emissao = Q_BuscaNotaEntrada.FieldByName("DATA_EMISSAO");
    // The floor drops the time of day: 45000.75 becomes 45000. A null date leaves the field empty.
    if (!emissao.IsNull()) d.FieldByName("DataEmissao").SetAsDateTime(std::floor(emissao.AsDateTime()));
    d.FieldByName("serie").SetAsString(Q_BuscaNotaEntrada.FieldByName("SERIE").AsString());
    d.FieldByName("Nota").SetValue(Q_BuscaNotaEntrada.FieldByName("DOCUMENTO").Value());
    d.FieldByName("Mod").SetAsString(Q_BuscaNotaEntrada.FieldByName("CODIGO_MODELO").AsString());
    d.FieldByName("Valor").SetAsString(Q_BuscaNotaEntrada.FieldByName("VALOR_TOTAL").AsString());
    d.FieldByName("especie").SetAsString(Q_BuscaNotaEntrada.FieldByName("ESPECIE").AsString());
    // The field is looked up by this exact spelling, which the other branch uses as well, so a
    // rename has to cover both and the dataset's own field.
    d.FieldByName("sequencial_nota_enbtrada")
        .SetAsFloat(Q_BuscaNotaEntrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
    d.FieldByName("NotaEntradaNaoEncontrada").SetAsInteger(0);
  } else {
    // What the key itself tells: model, series and number.
    auto parte = [&](std::size_t inicio, std::size_t tamanho) {
      // substr throws when the start lies beyond the end of the string, so a short or empty key
      // gives empty parts here, and the number below becomes 0.
      return inicio < Chave.size() ? Chave.substr(inicio, tamanho) : std::string();
    };
    d.FieldByName("NotaEntradaNaoEncontrada").SetAsInteger(1);
    // Positions count from 0 in the 44-digit access key: model at 20 (2 digits), series at 22 (3),
    // number at 25 (9). For digits 55 001 000001234 from position 20 on, the row gets model "55",
    // series "001" and number 1234; only the number loses its leading zeros.
    d.FieldByName("serie").SetAsString(parte(22, 3));
    d.FieldByName("Nota").SetAsFloat(StrToFloatDef(parte(25, 9), 0));
    d.FieldByName("Mod").SetAsString(parte(20, 2));
    d.FieldByName("especie").SetAsString(EspecieNaoEncontrado);
    d.FieldByName("sequencial_nota_enbtrada").SetAsFloat(0);
  }
  d.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::lbPreenchimentoVisivel() {
  // The reminder goes away only when there is both some text in the entry date and a category
  // other than 0. Whether the date is valid is not tested here.
  const bool preenchido = !edt_Data->Text().empty() && CategoriaDigitada(*edt_CategoriaEntrada) != 0;
  lbPreenchimento->SetVisible(!preenchido);
}

// ---- the entry category

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit(TObject*) {
  // 1.
  vRealizaApontamentoRetornoNotaRemessa = 0;
  // Reset before anything is looked up, so that emptying the field does not leave the previous
  // category's settings in force.
  vIdModalidadeTransporte = 0;
  vCategoriaServico = 0;
  // 2.
  const double categoria = CategoriaDigitada(*edt_CategoriaEntrada);
  const Variant descricao = categoria > 0 ? BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                                                       "SEQUENCIAL_CATEGORIA_ENTRADA", "", Variant(categoria))
                                          : Variant::Null();
  // An unknown code blanks the caption, so the description of the previous category does not stay
  // beside the new number.
  lblCategoria->SetCaption(descricao.IsNull() ? std::string() : descricao.AsString());
  // 3. The older form looks the category up only until its items are built.
  if (categoria > 0 && (old_Categoria == 0 || Variacao.VinculosCategoria)) {
    // The permission belongs to the category it was given under, so it is withdrawn when another
    // one is typed and kept when the clerk merely passes through the field.
    if (categoria != old_Categoria) permiteAlterarAliqPISCOFINS = false;
    q_CategoriaEntrada.Close();
    q_CategoriaEntrada.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsFloat(categoria);
    q_CategoriaEntrada.Open();
    if (TColumn* c = Coluna("QtdeCxPc"))
      c->SetVisible(Variacao.VinculosCategoria && !q_CategoriaEntrada.IsEmpty() &&
                    q_CategoriaEntrada.FieldByName("UTILIZA_QUANTIDADE_CAIXA").AsInteger() == 1);
    if (q_CategoriaEntrada.IsEmpty())
      Recusa(Variacao.RecusaEmCaixa ? " - Categoria de entrada não cadastrada" : "Categoria de entrada não cadastrada",
             ".:: Informação ::.", edt_CategoriaEntrada);
    // Set only after the test for an unknown category, and before the titles are generated below:
    // TitulosCTe uses it to look up the carrier's rule.
    SeqCategoriaEntrada = Variant(categoria);
    // The items are built only on the first category; a later change goes through the steps below
    // without building them again here.
    if (old_Categoria == 0) {
      buscaDeParaCategoria();
      AtualizaListaOrdensCompra();
    }
  }
  if (categoria > 0 && Variacao.VinculosCategoria) {
    vRealizaApontamentoRetornoNotaRemessa = q_CategoriaEntrada.FieldByName("REALIZAR_APONTAMENTO_RET_REM").AsInteger();
    vCategoriaServico = q_CategoriaEntrada.FieldByName("SERVICOS").AsInteger();
    vIdModalidadeTransporte = q_CategoriaEntrada.FieldByName("ID_MODALIDADE_TRANSPORTE").AsInteger();
    vPermiteTrasporteInterestadual = q_CategoriaEntrada.FieldByName("PERMITIR_TRANSP_INTERESTADUAL").AsInteger();
    // The quantity columns open for editing only when the category is a return or a complementary
    // note; for any other they are read-only.
    const bool editaQuantidades = q_CategoriaEntrada.FieldByName("DEVOLUCAO").AsInteger() == 1 ||
                                  q_CategoriaEntrada.FieldByName("NOTA_COMPLEMENTO").AsInteger() == 1;
    for (const char* campo : {"QuantidadeConvertida", "QuantidadeCompra"})
      if (TColumn* c = Coluna(campo)) c->SetReadOnly(!editaQuantidades);
  }
  if (categoria > 0) geraTitulosAutomaticos();
  // 4.
  AtualizaColunaNotaRemessa();
  // 5.
  if (Variacao.VinculosCategoria && RxMemoryData.Active() && !RxMemoryData.IsEmpty()) {
    const std::string icmsDe = RxMemoryData.FieldByName("IcmsDe").AsString();
    // The tax situation is taken from the item the cursor is on, and its result shows or hides the
    // column for the whole grid. The code is padded to three digits for the search: "20" becomes
    // "020", and an empty one "000".
    Q_SituacaoTributaria.Close();
    Q_SituacaoTributaria.ParamByName("CODIGO_SITUACAO_TRIBUTARIA")
        .SetAsString(FormatFloat("000", StrToFloatDef(icmsDe, 0)));
    Q_SituacaoTributaria.Open();
    const bool reducao = !Q_SituacaoTributaria.IsEmpty() &&
                         Q_SituacaoTributaria.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger() == 1 &&
                         Q_SituacaoTributaria.FieldByName("CODIGO_TIPO_REDUCAO").AsInteger() != 0;
    if (TColumn* c = Coluna("ReducaoIcms")) c->SetVisible(reducao);
    // The order matters: LimpaDadosCategoria sets the three category flags to 0 and
    // ConfiguraGruposCategoria then sets them from the new category. Swapped, the flags would be
    // lost while their panels stayed visible.
    LimpaDadosCategoria();
    ConfiguraGruposCategoria();
  }
  // 6.
  lbPreenchimentoVisivel();
  HabilitaDesabilitaImpostoEntradaAutomatico();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaColunaNotaRemessa() {
  if (TColumn* c = Coluna("NotaRemessa")) c->SetVisible(vRealizaApontamentoRetornoNotaRemessa == 1);
}

// Drops what was linked under the previous category (contract, instalment, title, chosen orders
// and reports), so that none of it is carried over to the new one.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LimpaDadosCategoria() {
  NumeroTitulo.clear();
  SeqTituloPagar = 0;
  edtContrato->SetText("");
  txtContrato->SetCaption("");
  edtParcela->SetText("");
  txtValor->SetCaption("");
  edtDataVencimento->SetText("");
  for (TMemoryData* tabela : {&RxMemoryOrdemCompra, &RxMemoryBO, &RxMemoryOcAnimais}) {
    // Whatever their state before, the three tables end up open, ready for rows to be added.
    if (tabela->Active())
      tabela->EmptyTable();
    else
      tabela->Open();
  }
  solicita_boletim_ocorrencia = 0;
  contrato_despesa = 0;
  ordem_compra_animais = 0;
}

// Shows the panel the category asks for and sets the matching flag. It starts from a base state in
// which only the purchase-order panel may show, for an NF-e, and stops there if no category is
// loaded.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConfiguraGruposCategoria() {
  const bool nfe = TipoDocumento() == "NFe";
  // 1.
  solicita_boletim_ocorrencia = 0;
  contrato_despesa = 0;
  ordem_compra_animais = 0;
  gbOrdemCompraAnimais->SetVisible(false);
  gbContratoDespesas->SetVisible(false);
  gbBoletimOcorrencia->SetVisible(false);
  GRB_RegraFinanceira->SetVisible(false);
  gbOrdemCompra->SetVisible(nfe);
  if (!q_CategoriaEntrada.Active() || q_CategoriaEntrada.IsEmpty()) return;
  // 2.
  if (q_CategoriaEntrada.FieldByName("SOLICITAR_BOLETIM_OCORRENCIA").AsInteger() == 1) {
    solicita_boletim_ocorrencia = 1;
    gbBoletimOcorrencia->SetVisible(true);
    gbOrdemCompra->SetVisible(false);
    GRB_RegraFinanceira->SetVisible(UsaRegraFinanceiraDevolucao());
  } else if (q_CategoriaEntrada.FieldByName("CONTRATO_DESPESA").AsInteger() == 1) {
    contrato_despesa = 1;
    gbContratoDespesas->SetVisible(true);
    gbOrdemCompra->SetVisible(false);
    gbBoletimOcorrencia->SetVisible(false);
    gbOrdemCompraAnimais->SetVisible(false);
    GRB_RegraFinanceira->SetVisible(false);
  } else {
    gbOrdemCompra->SetVisible(nfe);
    gbBoletimOcorrencia->SetVisible(false);
    gbContratoDespesas->SetVisible(false);
    gbOrdemCompraAnimais->SetVisible(false);
    solicita_boletim_ocorrencia = 0;
    contrato_despesa = 0;
  }
  // 3.
  if (q_CategoriaEntrada.FieldByName("EXIGE_ORDEM_COMPRA_ANIMAIS").AsInteger() == 1) {
    gbBoletimOcorrencia->SetVisible(false);
    gbContratoDespesas->SetVisible(false);
    gbOrdemCompra->SetVisible(false);
    GRB_RegraFinanceira->SetVisible(false);
    gbOrdemCompraAnimais->SetVisible(true);
    solicita_boletim_ocorrencia = 0;
    ordem_compra_animais = 1;
  } else {
    gbOrdemCompraAnimais->SetVisible(false);
    ordem_compra_animais = 0;
  }
}

// Tells whether the entry date falls under the financial return rule. A missing start date in the
// configuration or an entry date that cannot be read means no.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::UsaRegraFinanceiraDevolucao() {
  const Variant inicio = RetornaConfig("INICIO_NOVA_DEV_FINANCEIRA");
  if (inicio.IsNull()) return false;
  TDateTime entrada = 0;
  if (!TryStrToDate(edt_Data->Text(), entrada)) return false;
  // Whole days are compared and the start day itself counts: with a start on the 10th, an entry on
  // the 10th uses the rule and one on the 9th does not.
  return std::floor(entrada) >= std::floor(inicio.AsDateTime());
}

// Typing only refreshes the reminder; the lookups and title generation wait until the field is
// left.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaChange(TObject*) { lbPreenchimentoVisivel(); }

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_DataPropertiesChange(TObject*) { lbPreenchimentoVisivel(); }

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_DataPropertiesEditValueChanged(TObject*) {
  // A date the save would refuse is refused as the clerk leaves it, with the save's text,
  // before the tax path is chosen by it.
  if (edt_Data->Focused()) {
    TDateTime entrada = 0;
    try {
      entrada = edt_Data->Date();
    } catch (const EConvertError& e) {
      Recusa(e.what(), ".:: Informação ::.", edt_Data);
    }
    // Date() is today at midnight, so the time of day has to be cut off first: today at 14:00
    // would otherwise compare as later than today.
    if (std::floor(entrada) > Date())
      Recusa(" - Operação não realizada! Data Entrada não pode ser superior a data atual.", ".:: Informação ::.",
             edt_Data);
  }
  // Must be read before HabilitaDesabilitaImpostoEntradaAutomatico runs, since the test below
  // compares the setting before and after that call.
  const bool automatico = vImpostoEntradaAutomatico;
  lbPreenchimentoVisivel();
  HabilitaDesabilitaImpostoEntradaAutomatico();
  // The grid's taxes follow the path of the date it was built with: a date mended onto the
  // other path builds it again.
  if (old_Categoria != 0 && vImpostoEntradaAutomatico != automatico) {
    buscaDeParaCategoria();
    AtualizaListaOrdensCompra();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) b_PesquisaClick(b_Pesquisa);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_PesquisaClick(TObject*) {
  const Variant escolhida = F_PesquisaGlobal5->Open(
      "Select sequencial_categoria_entrada \"Código\", descricao \"Descrição\" From NORVA_MAT.CATEGORIA_NOTA_ENTRADA "
      "ORDER BY descricao",
      1, 2, 3, pgWordSearch, "");
  // A null means nothing was chosen, and the category already in the field stays as it is.
  if (escolhida.IsNull()) return;
  edt_CategoriaEntrada->SetText(escolhida.AsString());
  // Setting the text from code does not leave the field, so the exit step is called directly to
  // load the chosen category just as if it had been typed.
  edt_CategoriaEntradaExit(edt_CategoriaEntrada);
}
