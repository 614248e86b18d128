#pragma once
// The older screens' import form of NF-e 3.10 and of the CT-e layouts other than 1.04, 3.00
// and 4.00 (F_Nota_Entrada_DE_PARA_Produtos_V2, "Importação de XML CTe 2.00 e NFe 3.10"):
// created by the older XML import dialog (TF_Dados_XML) for one document and shown modally.
// It runs the unified NF-e 3.10 / CT-e 2.00 form's code and reads its caller through the
// import context.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "xml_import/importacao_xml_antiga.h"

class TF_Nota_Entrada_DE_PARA_Produtos_V2 : public TImportacaoXmlAntigaEm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> {
public:
  explicit TF_Nota_Entrada_DE_PARA_Produtos_V2(TComponent* AOwner);
  TF_Nota_Entrada_DE_PARA_Produtos_V2(TComponent* AOwner, const VariacaoImportacaoXml& Variacao);
  ~TF_Nota_Entrada_DE_PARA_Produtos_V2() override;

  std::string& TipoDocumento() override;
  // The entry category: only its first valid value loads the items (an unregistered one is
  // refused then); later values change the description and the automatic titles.
  void edt_CategoriaEntradaExit(TObject* Sender) override;

  // The UF of a CT-e's start / end municipality (NORVA_FIN.CIDADE by ID_CIDADE, else by
  // CODIGO); none: the "não localizado" box and a silent stop.
  void retornaUFOrigem(double Municipio, std::string& UF);
  void retornaUFDestino(double Municipio, std::string& UF);

protected:
  // The UFs of the CT-e's start and end municipalities, the start first.
  void UfsTransporteCTe(std::string& Origem, std::string& Destino) override;
  void GuardaReferencia() override;
  // Lookup 1 reads the issuer's supplier by FORNECEDOR.CGC.
  bool CfopPorEntidade() const override { return false; }
};

// The open instance (set at creation; cleared when it goes).
extern TF_Nota_Entrada_DE_PARA_Produtos_V2* F_Nota_Entrada_DE_PARA_Produtos_V2;

namespace U_Nota_Entrada_DE_PARA_Produtos_V2 {
// "NFe" or "CTe", set by each show from the caller's document kind; this unit's own.
extern std::string TipoDocumento;
}  // namespace U_Nota_Entrada_DE_PARA_Produtos_V2

// The creation entry, as CriaImportacaoXmlAntigaV3.
TForm* CriaImportacaoXmlAntigaV2(const TArgumentosChamada& Argumentos);
