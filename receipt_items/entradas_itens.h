#pragma once
// The creation entries of the item subsystem's forms that other subsystems reach by class
// name; the module's start block registers them.
#include "core/call_registry.h"

#include <span>

std::span<const TEntradaRegistro> EntradasItens();

// The name a module's build asks for (-Wl,--undefined=RecvEntradasItens) so that the table
// is linked before the start unit that registers it.
extern "C" void RecvEntradasItens();
