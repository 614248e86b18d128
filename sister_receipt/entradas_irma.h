#pragma once
// The sister module's goods-receipt forms that other subsystems reach by class name;
// recvdesk's start block registers them.
#include "core/call_registry.h"

#include <span>

// "TF_HistoricoAlteracaoNFEntrada": the change history of the note whose key is ChaveNota,
// shown modally and released.
std::span<const TEntradaRegistro> EntradasNotasEntradaIrma();
void RegistraEntradasNotasEntradaIrma();

// The name recvdesk's build asks for (-Wl,--undefined=RecvEntradasNotasEntradaIrma) so that
// the table is linked before the start unit that registers it.
extern "C" void RecvEntradasNotasEntradaIrma();
