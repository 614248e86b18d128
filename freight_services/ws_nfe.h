#pragma once
// The client binding of the freight platform's NF-e service: the invokable interface INFe
// (34 operations) and its data contracts, enumerations and array types, declared from tables
// and registered with the module's SOAP registries when the module starts. Nothing in the
// module calls the service; a caller would obtain a THTTPRIO on INFe().
#include "platform/soap/registry.h"
#include "platform/soap/type_info.h"

// Registers INFe and then its types, once per module load (later calls do nothing).
void RegisterWSNFe();
// The same into the given registries, every time it is called (tests use fresh registries).
void RegisterWSNFe(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types);

// The declared types of the unit and the interface.
const TTypeUnit& WSNFeTypes();
const TInterfaceInfo& INFe();
