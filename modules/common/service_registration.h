#pragma once
// The outside services' client bindings, registered with the module's SOAP registries when
// the module loads, before its start block.

// The environment variable that holds the freight platform firm's segment of the cargo
// service's namespaces (a setting of the installation; empty when unset).
inline constexpr const char* VariavelSegmentoFirmaCargas = "RECV_CARGAS_FIRM_SEGMENT";

// Registers every client binding of the module, in order.
void RegistraServicosExternos();
