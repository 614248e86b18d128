#pragma once
// The client binding of the freight platform's CT-e service: the invokable interface ICTe
// (42 operations) and its data contracts, enumerations and array types, declared from tables
// and registered with the module's SOAP registries when the module starts. Nothing in the
// module calls the service; a caller would obtain a THTTPRIO on ICTe().
#include "platform/soap/registry.h"
#include "platform/soap/type_info.h"

// Registers ICTe and then its types, once per module load (later calls do nothing).
void RegisterWSCTe();
// The same into the given registries, every time it is called (tests use fresh registries).
void RegisterWSCTe(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types);

// The declared types of the unit and the interface.
const TTypeUnit& WSCTeTypes();
const TInterfaceInfo& ICTe();
