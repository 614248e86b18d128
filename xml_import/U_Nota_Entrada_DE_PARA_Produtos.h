#pragma once
// The first-generation import form (F_Nota_Entrada_DE_PARA_Produtos, "Importação de XML") of
// NF-e 2.00 and CT-e 1.04: the older NF-e 3.10 / CT-e 2.00 form with the 2.00 NF-e binding
// and its own issue date, the CT-e read by the 2.00 CT-e binding (the elements it reads are
// the same in 1.04), and a save that leaves a CT-e file where it was. It reads its caller
// through the import context; the three callers reach it by one registry entry.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2.h"

#include "nfe_binding/procNFe_v200/procNFe_v200.h"

class TF_Nota_Entrada_DE_PARA_Produtos : public TF_Nota_Entrada_DE_PARA_Produtos_V2 {
public:
  // The NF-e 2.00 root (ExecutaWS); a CT-e stays in DocXMLCTe.
  procNFe_v200::IXMLTNfeProc* DocXML200 = nullptr;

  explicit TF_Nota_Entrada_DE_PARA_Produtos(TComponent* AOwner);
  ~TF_Nota_Entrada_DE_PARA_Produtos() override;

  using TF_Nota_Entrada_DE_PARA_Produtos_V2::ExecutaWS;
  void ExecutaWS(const std::string& sEspecie) override;
  IXMLNode* InfNFe() override;
  std::string& TipoDocumento() override;
  void FormDestroy(TObject* Sender);
  // The own CFOP's check, then its default IPI situation (NATUREZA_OPERACAO.CST_PADRAO_IPI),
  // when it has one, as the row's IpiPara.
  void RxMemoryDataCfopParaValidate(TField& Sender);

protected:
  const char* ElementoDataEmissaoNFe() const override { return "dEmi"; }
  void GuardaReferencia() override;
  // The older ending without the move of the CT-e file: this form leaves it where it was read.
  void EntregaNota(TObject* Sender, double ChaveNota) override;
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
