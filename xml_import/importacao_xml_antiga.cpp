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
