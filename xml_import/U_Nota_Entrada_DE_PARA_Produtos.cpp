#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

TF_Nota_Entrada_DE_PARA_Produtos* F_Nota_Entrada_DE_PARA_Produtos = nullptr;

namespace U_Nota_Entrada_DE_PARA_Produtos {
std::string vTipoDocumento;
}  // namespace U_Nota_Entrada_DE_PARA_Produtos

TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos(TComponent* AOwner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V2(AOwner) {
  SetName("F_Nota_Entrada_DE_PARA_Produtos");
  SetCaption("Importação de XML");
}

TF_Nota_Entrada_DE_PARA_Produtos::~TF_Nota_Entrada_DE_PARA_Produtos() { FormDestroy(this); }

void TF_Nota_Entrada_DE_PARA_Produtos::FormDestroy(TObject*) {
  if (F_Nota_Entrada_DE_PARA_Produtos == this) F_Nota_Entrada_DE_PARA_Produtos = nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos::GuardaReferencia() { F_Nota_Entrada_DE_PARA_Produtos = this; }

std::string& TF_Nota_Entrada_DE_PARA_Produtos::TipoDocumento() { return U_Nota_Entrada_DE_PARA_Produtos::vTipoDocumento; }

void TF_Nota_Entrada_DE_PARA_Produtos::ExecutaWS(const std::string& sEspecie) {
  if (sEspecie != "NFE") {
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(sEspecie);
    return;
  }
  VerificaDocumento(sEspecie);
  DocXML200 = procNFe_v200::GetNfeProc(&XMLDocument1);
  CNPJEmitente = LeEmitente(DocXML200->Get_NFe()->Get_infNFe(), true);
}

IXMLNode* TF_Nota_Entrada_DE_PARA_Produtos::InfNFe() {
  if (!DocXML200) DocXML200 = procNFe_v200::GetNfeProc(&XMLDocument1);
  return DocXML200->Get_NFe()->Get_infNFe();
}

void TF_Nota_Entrada_DE_PARA_Produtos::EntregaNota(TObject* Sender, double ChaveNota) {
  Contexto.MoverXML = nullptr;
  TF_Nota_Entrada_DE_PARA_Produtos_V2::EntregaNota(Sender, ChaveNota);
}
