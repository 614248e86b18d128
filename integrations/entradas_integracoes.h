#pragma once
#include "core/call_registry.h"

#include <span>

// The integrations' entries into the other subsystems' hooks (core/reclassificacao.h,
// core/cielo_checkout.h, core/integracao_safetrace.h,
// core/monitoramento_viagem.h), set by each module's start block.
void RegistraIntegracoes();

// The creation entries of the integrations' forms other subsystems reach by class name
// (the trip-monitoring form the document manager calls); the start blocks register them.
std::span<const TEntradaRegistro> EntradasIntegracoes();

// The name a module's build asks for (-Wl,--undefined=RecvEntradasIntegracoes) so that this
// unit is linked before the start unit that calls it.
extern "C" void RecvEntradasIntegracoes();
