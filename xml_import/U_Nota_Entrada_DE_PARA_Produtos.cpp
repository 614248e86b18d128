#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "core/config_routines.h"
#include "platform/base/text.h"
#include "platform/ui/declare.h"

TF_Nota_Entrada_DE_PARA_Produtos* F_Nota_Entrada_DE_PARA_Produtos = nullptr;

namespace U_Nota_Entrada_DE_PARA_Produtos {
std::string vTipoDocumento;
}  // namespace U_Nota_Entrada_DE_PARA_Produtos

namespace {

// The second generation's row with this generation's name, caption and titles total compared
// in cents (as the newer forms do: whole units let a note save with titles up to 50 cents off).
const VariacaoImportacaoXml& VariacaoPrimeiraGeracao() {
  static const VariacaoImportacaoXml variacao = [] {
    VariacaoImportacaoXml v = kVariacaoImportacaoV2;
    v.Nome = "F_Nota_Entrada_DE_PARA_Produtos";
    v.Titulo = "Importação de XML";
    v.TitulosEmUnidades = false;
    return v;
  }();
  return variacao;
}

}  // namespace

TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos(TComponent* AOwner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V2(AOwner, VariacaoPrimeiraGeracao()) {
  SetName(Variacao.Nome);
  RxMemoryData.FieldByName("CfopPara").OnValidate = Bind(this, &TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCfopParaValidate);
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCfopParaValidate(TField& Sender) {
  TF_Nota_Entrada_DE_PARA_Produtos_V2::RxMemoryDataCfopParaValidate(Sender);
  if (!Confere || Sender.AsString().empty()) return;
  const Variant padrao = BuscaCampo("NORVA_MAT.NATUREZA_OPERACAO", "CST_PADRAO_IPI", "CODIGO_NATUREZA_OPERACAO", "",
                                    Variant(StrToFloatDef(Sender.AsString(), -1)));
  if (!padrao.IsNull() && !padrao.AsString().empty()) RxMemoryData.FieldByName("IpiPara").SetAsString(padrao.AsString());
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
