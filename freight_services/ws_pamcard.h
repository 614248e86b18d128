#pragma once
// The client binding of the freight-payment provider's transactional service: the invokable
// interface WSTransacional with its one generic operation execute (a context and key/value
// fields in, key/value fields out), its two classes and its array type, registered with the
// module's SOAP registries when the module starts. Nothing in the module calls the service.
//
// The provider's conventions are not the freight platform's: one namespace of its own for
// the service and its types, unqualified elements, no SOAP action, the parameter "arg0" and
// the result "return".
#include "platform/soap/registry.h"
#include "platform/soap/type_info.h"

#include <string_view>

// The provider's namespace: the scheme and host of its web service, no path.
inline constexpr std::string_view kPamCardNamespace = "http://webservice.pamcard.jee.pamcary.com.br";

// Registers WSTransacional and then its types, once per module load (later calls do nothing).
void RegisterWS_PamCard();
// The same into the given registries, every time it is called (tests use fresh registries).
void RegisterWS_PamCard(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types);

// The declared types of the unit and the interface.
const TTypeUnit& WS_PamCardTypes();
const TInterfaceInfo& WSTransacional();
