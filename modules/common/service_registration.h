#pragma once
// The outside services' client bindings, registered with the module's SOAP registries when
// the module loads, before its start block.
#include "core/module_settings.h"

// Registers every client binding of the module, in order.
void RegistraServicosExternos();
