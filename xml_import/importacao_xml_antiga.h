#pragma once
// What the older goods-receipt screens' import forms share (NF-e 3.10 / CT-e 2.00 and NF-e
// 4.00 / CT-e 3.00 and 4.00; the first generation joins them later):
// - the import context: what a form reads of its caller while it loads and saves, filled by
//   the caller before ExecutaWS (the older XML import dialog fills it from itself);
// - the interface through which the caller drives a form it created by name through core's
//   registry (document in, ExecutaWS, issuer and taker out, supplier in);
// - the older forms' steps over the unified form they derive from: ExecutaWS with the
//   recipient handed to the caller, the CT-e taker, and the show step.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/call_registry.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

struct TContextoImportacaoXml {
  bool Cte = false;   // the document kind the caller chose: CT-e, else NF-e
  int Empresa = 0;    // the company the note is for
  std::string Chave;  // the access key the caller asked for (an NF-e), as typed
  // Where ExecutaWS hands the recipient's CNPJ (else CPF).
  std::function<void(const std::string&)> CNPJDestinatario;
  // After the save has committed: the caller's key field cleared, the CT-e file moved.
  std::function<void()> LimpaChave;
  std::function<void()> MoverXML;
  // The document server as the caller prepared it (none before).
  std::optional<TServidorEDoc> Servidor;
  // The average-cost pass over a written note (the older screens'; none when empty).
  std::function<void(double)> AtualizaCustoMedio;
};

class IImportacaoXmlAntiga {
public:
  virtual ~IImportacaoXmlAntiga() = default;
  virtual TForm& Formulario() = 0;
  // The document text as one line of the form's XMLDocument1 (deactivated and cleared first).
  virtual void CarregaDocumento(const std::string& Texto) = 0;
  // Binds the document for Contexto.Cte; hands the recipient to the caller; takes the issuer
  // and, for a CT-e, the taker.
  virtual void ExecutaWS() = 0;
  virtual std::string Emitente() const = 0;
  virtual void DefineFornecedor(double Codigo) = 0;

  TContextoImportacaoXml Contexto;
  std::string CNPJEmitenteCTe;  // the CT-e taker's CNPJ
  std::string CNPJTipoCTe;      // its role: "Remetente", "Expedidor", "Recebedor", "Destinatario", "Tomador"
};

// The taker of a bound CT-e (infCte): toma3/toma (layout 3.00) first, else toma03/toma (2.00);
// codes 0-4 name the party, anything else the sender. Only its CNPJ is read; nothing of the
// document is created or changed. Role goes to `Papel`.
std::string TomadorCTe(IXMLNode* InfCte, std::string& Papel);
// The recipient's CNPJ, else CPF, of a bound document's main element (infNFe or infCte).
std::string DestinatarioDocumento(IXMLNode* Principal);
// The company's state (NORVA_FIS.EMPRESA.UF), empty when it has none.
std::string UfEmpresaImportacao(int Empresa);
// A code the older forms read from the document (an item's cProd, uCom and CFOP, a CT-e's
// CFOP and component names): a text encoded twice over (its UTF-8 bytes read as Windows-1252
// and encoded again, "SERVIÃ‡O") decoded once more ("SERVIÇO"). Any other text, ASCII or
// correctly encoded ("PEDÁGIO"), stays as it is.
std::string TextoCodigoAntigo(const std::string& Texto);

// The older forms over the unified form TBase (its creation arguments passed on).
template <class TBase>
class TImportacaoXmlAntigaEm : public TBase, public IImportacaoXmlAntiga {
public:
  using TBase::ExecutaWS;
  using TBase::TBase;

  // The CFOP rule of a CT-e row (the lookup of the own CFOP uses it when set).
  bool ExisteRegraCTE = false;
  std::string SQLRegraCFOPCTE;

  // Published properties of the older forms; nothing in the form reads them.
  std::string FChaveNFe, FUrlWebService, FUsuarioInvoice, FSenhaInvoice;
  void SetChaveNFe(const std::string& Valor) { FChaveNFe = Valor; }
  void SetUrlWebService(const std::string& Valor) { FUrlWebService = Valor; }
  void SetUsuarioInvoice(const std::string& Valor) { FUsuarioInvoice = Valor; }
  void SetSenhaInvoice(const std::string& Valor) { FSenhaInvoice = Valor; }
  void SetSeqCategoriaEntrada(const Variant& Valor) { this->SeqCategoriaEntrada = Valor; }

  TForm& Formulario() override { return *this; }
  void CarregaDocumento(const std::string& Texto) override {
    this->XMLDocument1.SetActive(false);
    this->XMLDocument1.SetXML(Texto);
  }
  std::string Emitente() const override { return this->CNPJEmitente; }
  void DefineFornecedor(double Codigo) override { this->codigo_fornecedor = Codigo; }

  // The document is checked before it is bound (the unified form's checks), and read
  // without creating an element in it: the note stores its text as received.
  void ExecutaWS() override {
    this->CodigoEmpresa = Contexto.Empresa;
    this->nChaveAcesso = Contexto.Chave;
    this->UfEmpresa = UfEmpresaImportacao(Contexto.Empresa);
    this->nEspecie = Contexto.Cte ? "CTE" : "NFE";
    TBase::ExecutaWS(this->nEspecie);
    IXMLNode* principal =
        Contexto.Cte ? static_cast<IXMLNode*>(this->DocXMLCTe->Get_CTe()->Get_infCte()) : this->InfNFe();
    if (Contexto.CNPJDestinatario) Contexto.CNPJDestinatario(DestinatarioDocumento(principal));
    if (Contexto.Cte) CNPJEmitenteCTe = retornaTomadorCTe();
  }

  std::string retornaTomadorCTe() {
    return TomadorCTe(static_cast<IXMLNode*>(this->DocXMLCTe->Get_CTe()->Get_infCte()), CNPJTipoCTe);
  }

  // The header, the issuer, the payables and a CT-e's referenced documents, then the focus on
  // the emission date (else the entry date). A missing issuer has shown its box: the form
  // opens with what was loaded so far and Confere stays False.
  void FormShow(TObject* Sender) override {
    this->Confere = false;
    this->TF_DetailGrid5::FormShow(Sender);
    this->nEspecie = Contexto.Cte ? "CTE" : "NFE";
    try {
      this->CarregaDadosNotaFiscal();
    } catch (const EAbort&) {
      return;
    }
    if (this->edt_DataEmi->CanFocus())
      this->edt_DataEmi->SetFocus();
    else if (this->edt_Data->CanFocus())
      this->edt_Data->SetFocus();
  }

  // ---- CFOP rule and first-digit check
  // The UFs a CT-e's transport begins and ends in (each generation reads its own).
  virtual void UfsTransporteCTe(std::string& Origem, std::string& Destino) = 0;
  // The first digit an own CFOP must have: an NF-e's by its supplier CFOP (5, 6, 7 give 1, 2,
  // 3; 0 for any other); a CT-e's by its transport: equal UFs 1, from abroad 3, else 2.
  char DigitoCfopExigido() {
    if (this->TipoDocumento() == "NFe") {
      const std::string de =
          FormatFloat("0", StrToFloatDef(Trim(this->RxMemoryData.FieldByName("CfopDe").AsString()), 0));
      return de[0] == '5' ? '1' : de[0] == '6' ? '2' : de[0] == '7' ? '3' : 0;
    }
    std::string origem, destino;
    UfsTransporteCTe(origem, destino);
    return origem == destino ? '1' : origem == "EX" ? '3' : '2';
  }
  // defineRegraCfop: the NF-e's as the unified form's; a CT-e's always applies. The unified
  // lookup and check read the rule in force from the NF-e fields, so a CT-e's is put there too.
  void DefineRegraCFOP() override {
    if (this->TipoDocumento() == "NFe") return TBase::DefineRegraCFOP();
    ExisteRegraCTE = true;
    SQLRegraCFOPCTE = std::string(
                          " SELECT CODIGO_NATUREZA_OPERACAO \"Código\", nome \"Descrição\"  FROM "
                          "  NORVA_MAT.NATUREZA_OPERACAO  WHERE  OPERACAO = 'E'  AND "
                          "SUBSTR(CODIGO_NATUREZA_OPERACAO, 1,1) = '") +
                      DigitoCfopExigido() + "' ";
    this->ExisteRegraNFE = true;
    this->SQLRegraCFOPNFE = SQLRegraCFOPCTE;
  }
  void defineRegraCfop() { DefineRegraCFOP(); }
  // validaCfopOperacao: a wrong first digit of the own CFOP is refused with its box.
  void validaCfopPara() override {
    const char exigido = DigitoCfopExigido();
    const std::string cfop = this->RxMemoryData.FieldByName("CfopPara").AsString();
    const std::string para = FormatFloat("0", StrToFloatDef(Trim(cfop), 0));
    if (exigido == 0 || para[0] == exigido) return;
    this->RecusaGrade("O CFOP informado " + cfop + TBase::FimCfopInvalido(exigido), "", mtWarning);
  }
  void validaCfopOperacao() { validaCfopPara(); }

  // ---- purchase-order link (both generations)
  // The supplier family's open orders (the unified form's search): the pick becomes the last
  // line of the header's list and the rows are evaluated again; a cancel changes nothing.
  void B_OrdemCompraClick(TObject*) {
    const Variant escolhida = this->PesquisaOrdemCompra();
    if (escolhida.IsNull()) return;
    this->Memo_OrdemCompra->Lines().Add(escolhida.AsString());
    this->AtualizaDadosMateriais();
  }
  void B_LimpaOCClick(TObject*) { this->Memo_OrdemCompra->Lines().Clear(); }
  // The document's own orders merged into the header's list (after the first item load).
  void incluiOrdensCompraXML() { this->AtualizaListaOrdensCompra(); }
  std::string retornaNumeroOrdem(const std::string& Ordem) { return this->RetornaNumeroOrdem(Ordem); }
  // The "Almox" column's button: the warehouse lookup into the current row (none without a sender).
  void cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(TObject* Sender, int) {
    if (Sender) this->cxGrid1DBBandedTableView1PropertiesButtonClick(5);
  }
  // The save's stock check of an item row: false after the box when the warehouse holds no
  // stock row of the material.
  bool verificaEstoqueAlmoxarifado(double Material, double Almoxarifado) {
    return this->validaAlmoxarifadoMaterial(Almoxarifado, Material);
  }

protected:
  // ---- the save (the unified B_GravaClick with these steps)
  // The third generation's mandatory order of the header's list.
  virtual bool ExigeOrdemNoMemo() const { return false; }
  // Before the transaction: the mandatory order (its box), and a grid whose fill stopped
  // unfinished (a refused learned value) is never saved; none of the unified form's links.
  void VerificaVinculos() override {
    if (ExigeOrdemNoMemo() && this->Memo_OrdemCompra->Visible() &&
        this->categoriaExigeOrdemCompra(TextoParaValor(this->edt_CategoriaEntrada->Text(), 0)) &&
        Trim(this->Memo_OrdemCompra->Text()).empty())
      this->Recusa(
          " - Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria Informada é "
          "Obrigatório.",
          ".:: Informação ::.");
    if (!this->BuscaDeParaConcluida)
      this->Recusa(
          " - Operação não realizada! Os itens do documento não foram carregados por completo. Feche a tela "
          "e importe novamente.",
          "Informação");
  }
  // Rolled back: a check's box has stopped the save silently; any other failure reaches the
  // module's error window as raised.
  [[noreturn]] void FalhaGravacao(const std::exception&) override { throw; }
  // The older package's two-argument form, then the approval between the replication switches
  // (a title without an approval situation yet is approved too).
  void GravaCustoTitulo(double Titulo, const Variant&, bool Aprovado) override {
    Executa(
        std::string("BEGIN \n"
                    "  NORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,"
                    ":SEQUENCIAL_TITULO_PAGAR); \n") +
            (Aprovado
                 ? "   NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;   \n"
                   "   UPDATE NORVA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE "
                   "SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND NVL(SITUACAO_APROVACAO, ' ') <> 'A' ; \n"
                   "   NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; \n"
                 : "") +
            "END; ",
        {{"SEQUENCIAL_NOTA_ENTRADA", Variant(this->chaveNotaGravacao_)}, {"SEQUENCIAL_TITULO_PAGAR", Variant(Titulo)}});
  }
  // The DANFE asks the document server through the caller's prepared client.
  const TServidorEDoc* ServidorDocumentos() override { return Contexto.Servidor ? &*Contexto.Servidor : nullptr; }
  // What a generation tells the clerk after its success box (none by default).
  virtual void AvisosAposSucesso() {}
  // Each generation's own flag, for the module's life.
  bool& ParametroCteDaUnidade() override { return parametroCteGravado; }
  // After the commit (the document is stored inside the transaction): a CT-e read from a
  // folder moves to the backup folder and, when the save credited a tax, the older screens'
  // average-cost pass runs; then the success box, the caller's key cleared and the form
  // closed. A failure there leaves the note committed: the form closes all the same and the
  // clerk reads "Documento N - Importado com inconsistências!" with the failure.
  void EntregaNota(TObject*, double ChaveNota) override {
    std::string falha;
    try {
      if (Contexto.MoverXML) Contexto.MoverXML();
      atualizaDadosCustoMedioUnitario(ChaveNota);
    } catch (const std::exception& e) {
      falha = e.what();
    }
    if (falha.empty()) {
      Application->MessageBox("Dados Importados com sucesso.", "Informação", MB_OK | MB_ICONINFORMATION);
      AvisosAposSucesso();
    }
    if (Contexto.LimpaChave) Contexto.LimpaChave();
    this->Close();
    if (!falha.empty())
      throw Exception("Documento " + this->NumeroNota + " - Importado com inconsistências!\r" + falha);
  }

public:
  // The older forms' own names of routines the unified form has under others.
  // The current item's distribution from the linked orders' requests (once per material).
  void geraDistribuicaoCustoItem(double Material) { this->DistribuiCustoOrdemCompra(FormatFloat("0", Material)); }
  // The whole note's distribution from the linked orders, when the clerk left it empty.
  void geraDistribuicaoCustoNota() { this->rateiaCustoOrdensCompra(); }
  // The document's text on the note (the save stores it inside its transaction).
  void gravaArquivoXML(double Nota) {
    this->chaveNotaGravacao_ = Nota;
    this->gravaArquivoXml();
  }
  // The average-cost pass of a written note (the caller's; nothing unless the save credited a tax).
  void atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada) {
    if (this->geraCustoMedio && Contexto.AtualizaCustoMedio) Contexto.AtualizaCustoMedio(SQ_NotaEntrada);
  }

protected:
  static inline bool parametroCteGravado = false;
  std::string TextoCodigo(const std::string& Texto) const override { return TextoCodigoAntigo(Texto); }
  // The older screens know no entry-tax rules: the tax PARA cells take what the DE-PARA rows
  // give and what the clerk types or looks up (a Simples Nacional CSOSN without a row too).
  bool SegueRegrasImpostoEntrada() const override { return false; }
  const char* TituloPisCofins() const override { return "PIS/Cofins"; }
  const char* IpiDeCteSemParametro() const override { return "053"; }

  // The older screen's header captions beside the document's number, issuer and total; what
  // it lacks of the unified one: the document's ICMS rate and base reduction columns, the
  // advances' note of the payables, the referenced documents' value, the tax-rule viewer and the fill-in hint.
  void AjustaTelaAntiga() {
    for (auto [rotulo, legenda] : {std::pair{this->lblNotaEntrada, "Nota Entrada:"},
                                   {this->lblRemetente, "Remetente:"},
                                   {this->lblValor, "Valor:"}})
      rotulo->SetCaption(legenda);
    for (const char* campo : {"AliquotaIcmsDocumento", "ReducaoIcms"})
      if (TColumn* c = this->Coluna(campo)) c->SetVisible(false);
    if (TColumn* c = this->cxGrid2->ColumnByFieldName("AdiantamentoDescricao")) c->SetVisible(false);
    if (TColumn* c = this->cxGrid3->ColumnByFieldName("Valor")) c->SetVisible(false);
    // Captions shown whole.
    for (const auto& [grade, campo, largura] :
         {std::tuple{this->cxGrid1, "QuantidadeCompra", 82}, std::tuple{this->cxGrid1, "UnidadeEstoque", 82},
          std::tuple{this->cxGrid1, "QuantidadeConvertida", 82}, std::tuple{this->cxGrid1, "AgruparMaterial", 92},
          std::tuple{this->cxGrid1, "QtdeCxPc", 78}, std::tuple{this->cxGrid1, "BASE_CALCULO_ICMS_ST_RETIDO", 84},
          std::tuple{this->cxGrid1, "AliquotaPis", 70}, std::tuple{this->cxGrid1, "AliquotaCofins", 70},
          std::tuple{this->cxGrid2, "DataVencimento", 104}})
      if (TColumn* c = grade->ColumnByFieldName(campo)) c->SetWidth(std::max(c->Width(), largura));
    this->btnVisualizaRegrasImpostos->SetVisible(false);
    // The document's order rows have no grid here: only the header list's merge reads them.
    this->RxMemoryOrdemCompra.AfterPost = nullptr;
    this->RxMemoryOrdemCompra.AfterDelete = nullptr;
    // The unified form's own handlers show it again: it says nothing here.
    this->lbPreenchimento->SetCaption("");
    this->lbPreenchimento->SetVisible(false);
  }
  // The unregistered category of the entry-category exit: the box, the focus back, a silent stop.
  [[noreturn]] void RecusaCategoria() {
    Application->MessageBox("Categoria de entrada não cadastrada", ".:: Informação ::.", MB_OK | MB_ICONINFORMATION);
    if (this->edt_CategoriaEntrada->CanFocus()) this->edt_CategoriaEntrada->SetFocus();
    Abort();
  }
};

// The creation entry of an older form: unshown, owned by Owner; with Documento it is loaded
// for Tipo ("CTE", else NF-e), company Empresa and key ChaveNota, and ExecutaWS has run (a
// document refused there frees the form and the refusal goes on).
template <class TForma>
TForm* CriaImportacaoXmlAntiga(const TArgumentosChamada& a) {
  TForma* f = NewComponent<TForma>(a.Owner);
  if (a.Documento.empty()) return f;
  try {
    f->Contexto.Cte = a.Tipo == "CTE";
    f->Contexto.Empresa = a.Empresa;
    f->Contexto.Chave = a.ChaveNota;
    f->CarregaDocumento(a.Documento);
    f->ExecutaWS();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}
