#include "modules/common/service_registration.h"

#include <cstdlib>
#include <string>

#include "freight_services/ws_cargas.h"

namespace {

std::string Configuracao(const char* variavel) {
  const char* valor = std::getenv(variavel);
  return valor ? valor : "";
}

}  // namespace

void RegistraServicosExternos() {
  RegisterWSCargas(TWSCargasSettings{Configuracao(VariavelSegmentoFirmaCargas)});
}
