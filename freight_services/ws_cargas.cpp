/*
 * Joins the cargas tables into one type unit and feeds it to the SOAP registries. The unit is
 * built on first use and shared afterwards; registration reads it through ICargas() for the
 * interface and through WSCargasTypes() for the contracts. Both steps take their namespaces from
 * CargasNamespace, which depends on the settings, while the unit itself does not.
 */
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
    for (auto group :
         {CargasVehicleTypes(), CargasResultTypes(), CargasLoadTypes(), CargasInvoiceTypes(), CargasCTeTypes(),
          CargasProtocolTypes(), CargasOrderTypes(), CargasLoadIntegrationTypes(), CargasOperationTypes()})
      classes.insert(classes.end(), group.begin(), group.end());
    return classes;
  }();
  return all;
}

TContractTables Tables() { return {CargasEnums(), CargasArrays(), Classes()}; }

}  // namespace

// The arrays key is matched before any path handling. In other keys the first placeholder, if
// there is one, gives way to the settings' segment: with RestFirmSegment "X", a key made of "A."
// and the placeholder becomes "A.X".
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
    // Resolve comes last, once the contracts and the interface are both declared.
    declared.Resolve();
    return declared;
  }();
  return unit;
}

const TInterfaceInfo& ICargas() { return WSCargasTypes().Interface("ICargas"); }

void RegisterWSCargas(const TWSCargasSettings& settings, TInvokableClassRegistry& interfaces,
                      TRemotableTypeRegistry& types) {
  const auto namespaceOf = [&settings](std::string_view key) { return CargasNamespace(key, settings); };
  RegisterWcfInterface(interfaces, ICargas(), CargasParamInfos(), kResultNamespace, namespaceOf);
  RegisterContracts(types, WSCargasTypes(), Tables(), namespaceOf);
}

void RegisterWSCargas(const TWSCargasSettings& settings) {
  // The first call that succeeds fixes the settings; a later call with another segment changes
  // nothing. If registration throws, the flag stays unset and the next call tries again.
  static std::once_flag once;
  std::call_once(once, [&settings] { RegisterWSCargas(settings, InvRegistry(), RemTypeRegistry()); });
}
