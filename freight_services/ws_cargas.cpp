#include "freight_services/ws_cargas.h"

#include "freight_services/cargas_tables.h"
#include "platform/soap/wcf_namespaces.h"

#include <mutex>
#include <vector>

namespace {

constexpr std::string_view kInterfaceGuid = "{84AE44A1-D31A-3469-0250-07F89224BC94}";
constexpr std::string_view kResultNamespace = "ZIZ.WebService";

// The class pairs in the order the unit declares them.
const std::vector<TContractClass>& Classes() {
  static const std::vector<TContractClass> all = [] {
    std::vector<TContractClass> classes;
    for (auto group : {CargasVehicleTypes(), CargasResultTypes(), CargasLoadTypes(), CargasInvoiceTypes(),
                       CargasCTeTypes(), CargasProtocolTypes(), CargasOrderTypes(), CargasLoadIntegrationTypes(),
                       CargasOperationTypes()})
      classes.insert(classes.end(), group.begin(), group.end());
    return classes;
  }();
  return all;
}

TContractTables Tables() { return {CargasEnums(), CargasArrays(), Classes()}; }

}  // namespace

std::string CargasNamespace(std::string_view key, const TWSCargasSettings& settings) {
  if (key == kCargasArraysKey) return std::string(kWcfArraysNamespace);
  std::string path(key);
  if (const auto at = path.find(kCargasFirmPlaceholder); at != std::string::npos)
    path.replace(at, kCargasFirmPlaceholder.size(), settings.RestFirmSegment);
  return WcfDataContractNamespace(path);
}

const TTypeUnit& WSCargasTypes() {
  static const TTypeUnit unit = [] {
    TTypeUnit declared;
    DeclareContracts(declared, Tables());
    declared.DeclareInterface("ICargas", std::string(kInterfaceGuid), CargasMethods());
    declared.Resolve();
    return declared;
  }();
  return unit;
}

const TInterfaceInfo& ICargas() { return WSCargasTypes().Interface("ICargas"); }

void RegisterWSCargas(const TWSCargasSettings& settings, TInvokableClassRegistry& interfaces,
                      TRemotableTypeRegistry& types) {
  const TInterfaceInfo& intf = ICargas();
  const std::string serviceNs(kWcfDefaultNamespace);
  interfaces.RegisterInterface(intf, serviceNs, "utf-8", "", "");
  interfaces.RegisterDefaultSOAPAction(intf, serviceNs + "ICargas/%operationName%");
  interfaces.RegisterInvokeOptions(intf, ioDocument);

  const auto paramInfos = CargasParamInfos();
  auto nextParam = paramInfos.begin();
  const std::string resultNs = CargasNamespace(kResultNamespace, settings);
  for (const TMethodInfo& method : intf.Methods()) {
    const std::string returnName = method.Name + "Result";
    interfaces.RegisterMethodInfo(intf, method.Name, "", {returnName}, xfOptional | xfNillable);
    for (; nextParam != paramInfos.end() && nextParam->Operation == method.Name; ++nextParam) {
      TParamOptions options;
      if (!nextParam->Namespace.empty()) options.Namespace = CargasNamespace(nextParam->Namespace, settings);
      options.ArrayItemName = nextParam->ArrayItemName;
      interfaces.RegisterParamInfo(intf, method.Name, std::string(nextParam->Param), "", options, nextParam->Flags);
    }
    interfaces.RegisterParamInfo(intf, method.Name, returnName, "", {resultNs, ""}, xfNillable);
  }

  RegisterContracts(types, WSCargasTypes(), Tables(),
                    [&settings](std::string_view key) { return CargasNamespace(key, settings); });
}

void RegisterWSCargas(const TWSCargasSettings& settings) {
  static std::once_flag once;
  std::call_once(once, [&settings] { RegisterWSCargas(settings, InvRegistry(), RemTypeRegistry()); });
}
