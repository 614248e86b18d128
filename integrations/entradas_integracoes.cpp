#include "integrations/entradas_integracoes.h"

#include "integrations/Webhooks_API_Reclassificacao.h"

void RegistraIntegracoes() { RegistraReclassificacao(); }
extern "C" void RecvEntradasIntegracoes() {}
