#include "xml_import/importacao_xml_antiga.h"

#include "xml_import/documento_xml.h"

#include "core/config_routines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/os/code_page.h"

#include <string_view>

std::string TomadorCTe(IXMLNode* InfCte, std::string& Papel) {
  IXMLNode* ide = ElementoFilho(InfCte, "ide");
  std::string codigo = TextoFilho(ElementoFilho(ide, "toma3"), "toma");
  if (codigo.empty()) codigo = TextoFilho(ElementoFilho(ide, "toma03"), "toma");
  struct Parte {
    const char* codigo;
    const char* elemento;
    const char* papel;
  };
  static constexpr Parte partes[] = {{"1", "exped", "Expedidor"},
                                     {"2", "receb", "Recebedor"},
                                     {"3", "dest", "Destinatario"},
                                     {"4", "toma4", "Tomador"}};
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

namespace {

// Well-formed UTF-8: no stray continuation byte, overlong form, surrogate or code point past
// U+10FFFF.
bool Utf8BemFormado(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int resto = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (resto < 0 || i + static_cast<std::size_t>(resto) >= s.size()) return false;
    char32_t codigo = resto == 0 ? c : resto == 1 ? c & 0x1F : resto == 2 ? c & 0x0F : c & 0x07;
    for (int k = 1; k <= resto; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      codigo = (codigo << 6) | (d & 0x3F);
    }
    static constexpr char32_t kMinimo[] = {0, 0x80, 0x800, 0x10000};
    if (codigo < kMinimo[resto] || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(resto) + 1;
  }
  return true;
}

}  // namespace

std::string TextoCodigoAntigo(const std::string& Texto) {
  const std::string ansi = os::Utf8ToCodePage(Texto, os::TCodePage::Windows1252);
  if (ansi == Texto) return Texto;
  // A character the code page lacks would come back as "?": such a text was not encoded twice.
  if (os::CodePageToUtf8(ansi, os::TCodePage::Windows1252) != Texto) return Texto;
  return Utf8BemFormado(ansi) ? ansi : Texto;
}
