#include "modules/common/service_registration.h"

#include "edoc/U_Averbacao.h"
#include "freight_services/ws_cargas.h"
#include "freight_services/ws_cte.h"
#include "freight_services/ws_mdfe.h"
#include "freight_services/ws_nfe.h"
#include "freight_services/ws_pamcard.h"
#include "integrations/WSIntegracaoRavex.h"
#include "integrations/WSIntegracaoSafeTrace.h"

void RegistraServicosExternos() {
  RegisterWSCargas(TWSCargasSettings{ConfiguracaoModulo(VariavelSegmentoFirmaCargas)});
  RegisterWSNFe();
  RegisterWSCTe();
  RegisterWSMDFe();
  RegisterWS_PamCard();
  RegisterLeitorCarnesWS();
  RegisterWSIntegracaoRavex();
  RegisterATMWebSvr();
}
