#include "integrations/entradas_integracoes.h"

#include "integrations/Cielo_API_Checkout.h"
#include "integrations/Webhooks_API_Reclassificacao.h"

void RegistraIntegracoes() {
  RegistraReclassificacao();
  RegistraCieloCheckout();
}
extern "C" void RecvEntradasIntegracoes() {}
