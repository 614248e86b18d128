/*
 * Registers a service interface in one pass over its methods, a single cursor moving through the
 * parameter rows alongside, so the rows must be grouped in the order of intf.Methods().
 */
#include "platform/soap/wcf_service.h"

#include "platform/base/exceptions.h"
#include "platform/soap/wcf_namespaces.h"

void RegisterWcfInterface(TInvokableClassRegistry& interfaces, const TInterfaceInfo& intf,
                          std::span<const TWcfParamInfo> params, std::string_view resultNamespaceKey,
                          const TNamespaceResolver& namespaceOf) {
  const std::string serviceNs(kWcfDefaultNamespace);
  interfaces.RegisterInterface(intf, serviceNs, "utf-8", "", "");
  interfaces.RegisterDefaultSOAPAction(intf, serviceNs + intf.Name() + "/%operationName%");
  interfaces.RegisterInvokeOptions(intf, ioDocument);

  auto next = params.begin();
  const std::string resultNs = namespaceOf(resultNamespaceKey);
  for (const TMethodInfo& method : intf.Methods()) {
    const std::string returnName = method.Name + "Result";
    interfaces.RegisterMethodInfo(intf, method.Name, "", {returnName}, xfOptional | xfNillable);
    // Takes the run of rows bearing this method's name; a method without rows leaves the cursor in
    // place for the next one.
    for (; next != params.end() && next->Operation == method.Name; ++next) {
      TParamOptions options;
      if (!next->Namespace.empty()) options.Namespace = namespaceOf(next->Namespace);
      options.ArrayItemName = next->ArrayItemName;
      interfaces.RegisterParamInfo(intf, method.Name, std::string(next->Param), "", options, next->Flags);
    }
    interfaces.RegisterParamInfo(intf, method.Name, returnName, "", {resultNs, ""}, xfNillable);
  }
  // A row that matches no method at its turn stops the cursor for good, so it and all rows after
  // it remain; the interface is already registered by then.
  if (next != params.end())
    throw Exception("Parâmetro registrado fora da ordem das operações: " + std::string(next->Operation) + "." +
                    std::string(next->Param));
}
