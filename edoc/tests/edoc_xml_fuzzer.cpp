// The checks that a returned XML is the document's own, on arbitrary XML and keys of each
// kind: none may crash, recurse without end or accept an XML whose key is not at its place.
#include "edoc/retorno_edoc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string xml(reinterpret_cast<const char*>(data), size);
  std::string maiusculas = xml;
  for (char& c : maiusculas)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const bool doctype = maiusculas.find("<!DOCTYPE") != std::string::npos;
  const struct {
    const char* chave;
    const char* prefixo;
  } chaves[] = {{"31261203487152000159550010000879011000879019", "NFe"},
                {"31261203487152000159570010000879411000879410", "CTe"},
                {"31261203487152000159580010000003211000877019", "MDFe"},
                {"31261203487152000159650010000869011000869010", "NFe"},
                {"curta", ""}};
  for (const auto& [chave, prefixo] : chaves) {
    const std::string c = chave;
    // Accepted, the XML carries no DOCTYPE, the key as its own Id and the issuer the key names:
    // the check never passes a text that lacks them.
    if (!MotivoXmlRecusado(xml, c) && (doctype || xml.find(std::string(prefixo) + c) == std::string::npos ||
                                       c.size() < 20 || xml.find(c.substr(6, 14)) == std::string::npos))
      std::abort();
    if (!MotivoXmlCancelamentoRecusado(xml, c) && (doctype || xml.find(c) == std::string::npos)) std::abort();
  }
  return 0;
}
