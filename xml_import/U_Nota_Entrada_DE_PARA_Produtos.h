#pragma once
// The first-generation import form (F_Nota_Entrada_DE_PARA_Produtos, "Importação de XML") of
// NF-e 2.00 and CT-e 1.04: the older NF-e 3.10 / CT-e 2.00 form with the 2.00 NF-e binding
// and its own issue date; a CT-e goes through the shared steps by the 2.00 CT-e binding (the
// elements they read are the same in 1.04) and is bound by its own 1.04 layout for what that
// layout keeps elsewhere (the documents under the sender). Its own payables rules, and a
// save that leaves a CT-e file where it was. It reads its caller through the import context;
// the three callers reach it by one registry entry.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2.h"

#include "nfe_binding/procCTe_v104/procCTe_v104.h"
#include "nfe_binding/procNFe_v200/procNFe_v200.h"
#include "platform/ui/page_control.h"

class TF_Nota_Entrada_DE_PARA_Produtos : public TF_Nota_Entrada_DE_PARA_Produtos_V2 {
public:
  // The NF-e 2.00 root (ExecutaWS); a CT-e stays in DocXMLCTe.
  procNFe_v200::IXMLTNfeProc* DocXML200 = nullptr;
  // The CT-e as its own layout binds it (ExecutaWS): a copy of the text the form read, so the
  // shared steps' 2.00 tree over XMLDocument1 stays valid beside it.
  TXMLDocument XMLDocumentCTe104;
  procCTe_v104::IXMLCteProc* DocXMLCTe104 = nullptr;
  // The items of the header's purchase orders (key 0 of the IN-list work table).
  TQuery qryItensCompra{"qryItensCompra"};
  TDataSource dsItensCompra{"dsItensCompra", &qryItensCompra};
  // The document's items and, beside them, the ordered ones.
  TPageControl* pgcItens;
  TTabSheet* tabItensNota;
  TTabSheet* tabItensCompra;
  TDBGrid* grdItensCompra;

  explicit TF_Nota_Entrada_DE_PARA_Produtos(TComponent* AOwner);
  ~TF_Nota_Entrada_DE_PARA_Produtos() override;

  using TF_Nota_Entrada_DE_PARA_Produtos_V2::ExecutaWS;
  void ExecutaWS(const std::string& sEspecie) override;
  IXMLNode* InfNFe() override;
  std::string& TipoDocumento() override;
  void FormDestroy(TObject* Sender);
  // The older show; the carrier's rule it applies spreads by the rule's criterion.
  void FormShow(TObject* Sender) override;
  // The own CFOP's check, then its default IPI situation (NATUREZA_OPERACAO.CST_PADRAO_IPI),
  // when it has one, as the row's IpiPara.
  void RxMemoryDataCfopParaValidate(TField& Sender);
  // The own CFOP is any entry CFOP of the issuer's direction kind ('DE' within the company's
  // state, else 'FE'): no first-digit rule for the lookup, the validator or the save.
  void DefineRegraCFOP() override;
  void validaCfopPara() override {}
  void RecusaCfopInvalido() override { RecusaGrade("CFOP inválido.", "CFOP"); }
  // The unit check of the save: this form's box names no document number.
  void validaUnidadeMedida(const std::string& unidade_medida) override;
  // The order search, then the ordered items again when an order was added.
  void B_OrdemCompraClick(TObject* Sender);
  // The list emptied, and with it the ordered items.
  void B_LimpaOCClick(TObject* Sender);
  void qryItensCompraAfterOpen(TDataSet& DataSet);
  // Key 0 of the IN-list work table refilled from the header's lines (trimmed, blanks left
  // out), then the ordered items reopened; outside any transaction of the form.
  void carregaItensCompra();

protected:
  const char* ElementoDataEmissaoNFe() const override { return "dEmi"; }
  void GuardaReferencia() override;
  // The paper notes under the sender (else under infCTeNorm, else, for a 2.00 CT-e the
  // list's import also sends here, under its infDoc), and the NF-e keys under the sender
  // (else under infDoc).
  void LeDocumentosReferenciados() override;
  // At the show, with criterion "S" the last instalment takes what the others left and the
  // first of several is approved; with another criterion every instalment is its own share
  // and none is approved. At a category the others' rule: the remainder on the last, the
  // first of several approved.
  TComoParcelar ComoParcelarFrete() const override;
  // Without the carrier's rule a CT-e's titles are its invoices (fat), never its instalments.
  bool CobrancaPelaFatura() const override { return true; }
  bool QuantidadeVaziaSempreRecusada() const override { return true; }
  // The refusals read as this form writes them, without the older forms' leading " - ".
  std::string TextoRecusa(const std::string& Texto) const override;
  // The older ending without the move of the CT-e file: this form leaves it where it was read.
  void EntregaNota(TObject* Sender, double ChaveNota) override;
  // After the success box: a note with an item of direct application reminds the clerk to
  // distribute its costs before closing the note.
  void AvisosAposSucesso() override;
  // No check of the cost distribution before the save: a direct-application item's cost is
  // split over its orders' cost objects, and without orders the reminder above says so.
  void VerificaDistribuicao() override {}

private:
  // Binds the 1.04 tree over a copy of the text now in XMLDocument1 (the shared ExecutaWS
  // binds only the 2.00 one; each show binds it again over the document then loaded).
  void LigaCTe104();
  bool naExibicao_ = false;
};

// The open instance (set at creation; cleared when it goes).
extern TF_Nota_Entrada_DE_PARA_Produtos* F_Nota_Entrada_DE_PARA_Produtos;

namespace U_Nota_Entrada_DE_PARA_Produtos {
// "NFe" or "CTe", set by each show from the caller's document kind; this unit's own.
extern std::string vTipoDocumento;
}  // namespace U_Nota_Entrada_DE_PARA_Produtos

// "TF_Nota_Entrada_DE_PARA_Produtos", for its three callers: without a document (the older
// XML import dialog) the form unshown, driven by that dialog; under the multi-CT-e import
// (ModoMultiCTe) the CT-e loaded, shown unshown, given the list's dates and category and
// saved; else (the unified dialog) the document loaded for Tipo and the form shown modally.
TForm* ImportaPrimeiraGeracao(const TArgumentosChamada& Argumentos);
