#pragma once
// The registration of a service interface that follows the WCF conventions, shared by every
// client unit of such a service: the interface under the WCF default namespace (encoding
// "utf-8", SOAPAction "<namespace><interface>/<operation>", document style); per operation the
// return element "<operation>Result" (optional, nillable), the parameter rows and the result
// element (nillable, in the result namespace).
#include "platform/soap/contract_tables.h"
#include "platform/soap/registry.h"

#include <span>
#include <string_view>

// A parameter registered with XML options: the namespace key of its type, the item element
// name of an array, and its flags. The rows follow the interface's operations in order.
struct TWcfParamInfo {
  std::string_view Operation;
  std::string_view Param;
  std::string_view Namespace;
  std::string_view ArrayItemName;
  int Flags;
};

// Exception when a row is out of step with the interface's operations (it would otherwise be
// skipped without a word).
void RegisterWcfInterface(TInvokableClassRegistry& interfaces, const TInterfaceInfo& intf,
                          std::span<const TWcfParamInfo> params, std::string_view resultNamespaceKey,
                          const TNamespaceResolver& namespaceOf);
