#pragma once
// The client binding of the freight platform's cargo service: the invokable interface
// ICargas (101 operations) and its data contracts, enumerations and array types, declared
// from tables and registered with the module's SOAP registries when the module starts.
// Nothing in the module calls the service; a caller would obtain a THTTPRIO on ICargas().
#include "platform/soap/registry.h"
#include "platform/soap/type_info.h"

#include <string>

struct TWSCargasSettings {
  // The outside firm's segment that completes the namespace path
  // "Dominio.ObjetosDeValor.WebService.Rest.<segment>" of Pedido5, Stage2 and their arrays.
  std::string RestFirmSegment;
};

// Registers ICargas and then its types, once per module load (later calls do nothing).
void RegisterWSCargas(const TWSCargasSettings& settings);
// The same into the given registries, every time it is called (tests use fresh registries).
void RegisterWSCargas(const TWSCargasSettings& settings, TInvokableClassRegistry& interfaces,
                      TRemotableTypeRegistry& types);

// The declared types of the unit and the interface.
const TTypeUnit& WSCargasTypes();
const TInterfaceInfo& ICargas();

// The namespace URI of a contract's CLR namespace path (or of the arrays key).
std::string CargasNamespace(std::string_view key, const TWSCargasSettings& settings);
