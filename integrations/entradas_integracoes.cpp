#include "integrations/entradas_integracoes.h"

#include "integrations/Cielo_API_Checkout.h"
#include "integrations/U_IntegracaoSafeTrace.h"
#include "integrations/Webhooks_API_Reclassificacao.h"

void RegistraIntegracoes() {
  RegistraReclassificacao();
  RegistraCieloCheckout();
  RegistraSafeTrace();
}
extern "C" void RecvEntradasIntegracoes() {}
