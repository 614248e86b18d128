// The checks that a returned XML is the document's own, on arbitrary XML and keys of each
// kind: none may crash, recurse without end or accept an XML whose key is not at its place.
#include "edoc/retorno_edoc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string xml(reinterpret_cast<const char*>(data), size);
  for (const char* chave :
       {"31261203487152000159550010000879011000879019", "31261203487152000159570010000879411000879410",
        "31261203487152000159580010000003211000877019", "31261203487152000159650010000869011000869010", "curta"}) {
    const auto motivo = MotivoXmlRecusado(xml, chave);
    (void)MotivoXmlCancelamentoRecusado(xml, chave);
    // Accepted, the key stands in the XML: the check never passes a text that lacks it.
    if (!motivo && xml.find(chave) == std::string::npos) std::abort();
  }
  return 0;
}
