#pragma once
// The client binding of the freight platform's MDF-e service: the invokable interface IMDFe
// (11 operations) and its data contracts, enumerations and array types, declared from tables
// and registered with the module's SOAP registries when the module starts. Nothing in the
// module calls the service; a caller would obtain a THTTPRIO on IMDFe().
#include "platform/soap/registry.h"
#include "platform/soap/type_info.h"

// Registers IMDFe and then its types, once per module load (later calls do nothing).
void RegisterWSMDFe();
// The same into the given registries, every time it is called (tests use fresh registries).
void RegisterWSMDFe(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types);

// The declared types of the unit and the interface.
const TTypeUnit& WSMDFeTypes();
const TInterfaceInfo& IMDFe();
