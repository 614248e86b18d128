#pragma once
// The creation entries of the goods-receipt screens' forms that other subsystems (and the
// list) reach by class name; the module's start block registers them.
#include "core/call_registry.h"

#include <span>

std::span<const TEntradaRegistro> EntradasRecepcao();

// The SOAP services of the goods-receipt screens (WS_MDE), registered once at module load.
void RegistraServicosRecepcao();

// The name a module's build asks for (-Wl,--undefined=RecvEntradasRecepcao) so that the
// table is linked before the start unit that registers it.
extern "C" void RecvEntradasRecepcao();
