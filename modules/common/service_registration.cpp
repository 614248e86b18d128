#include "modules/common/service_registration.h"

#include <cstdlib>
#include <string>

#include "freight_services/ws_cargas.h"
#include "freight_services/ws_cte.h"
#include "freight_services/ws_mdfe.h"
#include "freight_services/ws_nfe.h"
#include "freight_services/ws_pamcard.h"

namespace {

std::string Configuracao(const char* variavel) {
  const char* valor = std::getenv(variavel);
  return valor ? valor : "";
}

}  // namespace

void RegistraServicosExternos() {
  RegisterWSCargas(TWSCargasSettings{Configuracao(VariavelSegmentoFirmaCargas)});
  RegisterWSNFe();
  RegisterWSCTe();
  RegisterWSMDFe();
  RegisterWS_PamCard();
}
