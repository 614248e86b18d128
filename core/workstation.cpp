#include "core/workstation.h"

#include "platform/base/text.h"
#include "platform/os/system_info.h"

#include <cstdlib>

namespace {

// Remote sessions without a real client report these names, or garbage.
bool NomeClienteUtilizavel(const std::string& nome) {
  return !nome.empty() && nome != "Console" && nome != "MS Sans Serif" && Length(nome) >= 4 &&
         nome.find('?') == std::string::npos && nome.find("ÿ") == std::string::npos &&
         nome.find('\xFF') == std::string::npos;  // ÿ also as a raw Latin-1 byte
}

}  // namespace

std::string NomeEstacao() {
  const char* cliente = std::getenv("ClientName");
  const std::string nome = cliente && NomeClienteUtilizavel(cliente) ? cliente : os::ComputerName();
  return UpperCase(nome);
}
