#include "integrations/WSIntegracaoSafeTrace.h"

#include <mutex>

#include "core/module_settings.h"

namespace {

constexpr std::string_view kInterfaceGuid = "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}";

constexpr TParamDecl kXml[] = {{"xml", "string"}, {"codigoEmpresa", "string"}, {"senha", "string"}};
constexpr TMethodDecl kMethods[] = {{"xml", kXml, "string"}};

}  // namespace

const TTypeUnit& WSIntegracaoSafeTraceTypes() {
  static const TTypeUnit unit = [] {
    TTypeUnit declared;
    declared.DeclareInterface("LeitorCarnesWS", std::string(kInterfaceGuid), kMethods);
    declared.Resolve();
    return declared;
  }();
  return unit;
}

const TInterfaceInfo& LeitorCarnesWS() { return WSIntegracaoSafeTraceTypes().Interface("LeitorCarnesWS"); }

void RegisterLeitorCarnesWS(TInvokableClassRegistry& interfaces, std::string_view ns) {
  const TInterfaceInfo& intf = LeitorCarnesWS();
  interfaces.RegisterInterface(intf, std::string(ns), "UTF-8");
  interfaces.RegisterDefaultSOAPAction(intf, "");
  interfaces.RegisterInvokeOptions(intf, ioDocument);
}

void RegisterLeitorCarnesWS() {
  static std::once_flag once;
  std::call_once(once, [] { RegisterLeitorCarnesWS(InvRegistry(), ConfiguracaoModulo(VariavelNamespaceSafeTrace)); });
}
