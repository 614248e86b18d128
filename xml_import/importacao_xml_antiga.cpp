#include "xml_import/importacao_xml_antiga.h"

#include "xml_import/documento_xml.h"

#include "core/config_routines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

std::string TomadorCTe(IXMLNode* InfCte, std::string& Papel) {
  IXMLNode* ide = ElementoFilho(InfCte, "ide");
  std::string codigo = TextoFilho(ElementoFilho(ide, "toma3"), "toma");
  if (codigo.empty()) codigo = TextoFilho(ElementoFilho(ide, "toma03"), "toma");
  struct Parte {
    const char* codigo;
    const char* elemento;
    const char* papel;
  };
  static constexpr Parte partes[] = {
      {"1", "exped", "Expedidor"}, {"2", "receb", "Recebedor"}, {"3", "dest", "Destinatario"}, {"4", "toma4", "Tomador"}};
  for (const Parte& p : partes) {
    if (codigo != p.codigo) continue;
    Papel = p.papel;
    IXMLNode* parte = p.codigo[0] == '4' ? ElementoFilho(ide, p.elemento) : ElementoFilho(InfCte, p.elemento);
    return TextoFilho(parte, "CNPJ");
  }
  // "0", and any other code or none: the sender.
  Papel = "Remetente";
  return TextoFilho(ElementoFilho(InfCte, "rem"), "CNPJ");
}

std::string DestinatarioDocumento(IXMLNode* Principal) {
  IXMLNode* dest = ElementoFilho(Principal, "dest");
  const std::string cnpj = TextoFilho(dest, "CNPJ");
  return cnpj.empty() ? TextoFilho(dest, "CPF") : cnpj;
}

std::string UfEmpresaImportacao(int Empresa) {
  const Variant uf = BuscaCampo("NORVA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", "", Variant(static_cast<double>(Empresa)));
  return uf.IsNull() ? std::string() : uf.AsString();
}

void LeDocumentosReferenciadosCTe(IXMLNode* InfCte, TMemoryData& d, TQuery& BuscaNfe, double Empresa) {
  d.Close();
  d.Open();
  IXMLNode* infDoc = ElementoFilho(ElementoFilho(InfCte, "infCTeNorm"), "infDoc");
  for (IXMLNode* nf : ElementosFilhos(infDoc, "infNF")) {
    const std::string mod = TextoFilho(nf, "mod");
    d.Append();
    d.FieldByName("chaveacesso").SetAsString("");
    const TDateTime emissao = DataDocumento(TextoFilho(nf, "dEmi"));
    d.FieldByName("DataEmissao").SetAsString(emissao == 0 ? std::string("//") : FormatDateTime("dd/mm/yyyy", emissao));
    d.FieldByName("serie").SetAsString(TextoFilho(nf, "serie"));
    const std::string numero = TextoFilho(nf, "nDoc");
    if (!numero.empty()) d.FieldByName("Nota").SetAsFloat(StrToFloatDef(numero, 0));
    d.FieldByName("Mod").SetAsString(mod);
    d.FieldByName("Valor").SetAsString(TextoFilho(nf, "vNF"));
    d.FieldByName("especie").SetAsString(mod == "01" || mod == "1" ? "NF" : mod == "04" || mod == "4" ? "NFP" : "");
    d.Post();
  }
  for (IXMLNode* nfe : ElementosFilhos(infDoc, "infNFe")) {
    const std::string chave = TextoFilho(nfe, "chave");
    d.Append();
    d.FieldByName("chaveacesso").SetAsString(chave);
    BuscaNfe.Close();
    BuscaNfe.ParamByName("chave_acesso").SetAsString(chave);
    BuscaNfe.ParamByName("codigo_empresa").SetAsFloat(Empresa);
    BuscaNfe.Open();
    if (!BuscaNfe.IsEmpty()) {
      TField& emissao = BuscaNfe.FieldByName("data_emissao");
      d.FieldByName("DataEmissao").SetAsString(emissao.IsNull() ? std::string()
                                                                : FormatDateTime("dd/mm/yyyy", emissao.AsDateTime()));
      d.FieldByName("serie").SetAsString(BuscaNfe.FieldByName("serie").AsString());
      d.FieldByName("Nota").SetValue(BuscaNfe.FieldByName("numero_documento").Value());
    }
    d.FieldByName("especie").SetAsString("NFe");
    d.FieldByName("Mod").SetAsString("NFe");
    d.Post();
  }
}
