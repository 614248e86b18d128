/*
 * Runs the four integration modules' registrations in one call and offers a one-entry table for
 * creating the trip-monitoring form by class name.
 */
#include "integrations/entradas_integracoes.h"

#include "integrations/Cielo_API_Checkout.h"
#include "integrations/U_IntegracaoMonitoramento.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/U_IntegracaoSafeTrace.h"
#include "integrations/Webhooks_API_Reclassificacao.h"

#include <array>

void RegistraIntegracoes() {
  RegistraReclassificacao();
  RegistraCieloCheckout();
  RegistraSafeTrace();
  RegistraMonitoramentoViagem();
}

std::span<const TEntradaRegistro> EntradasIntegracoes() {
  // Static, because the returned span only points at this array and must stay valid after the
  // return.
  static const std::array<TEntradaRegistro, 1> entradas{{
      {"TF_IntegracaoMonitoramentoViagens", &CriaMonitoramentoViagens},
  }};
  return entradas;
}

extern "C" void RecvEntradasIntegracoes() {}
