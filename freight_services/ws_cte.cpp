/*
 * Gathers the CT-e tables under this unit's class names, builds a type unit from them and
 * registers the two together. Tables and unit are function-local statics made on first use, so
 * registration needs no set-up call before it.
 */
#include "freight_services/ws_cte.h"

#include "freight_services/cte_tables.h"

#include <mutex>

namespace {

constexpr std::string_view kInterfaceGuid = "{34419398-8DEB-8BCA-3692-08ABF2F5E622}";

// This unit's classes of the shared contracts whose names differ between the units.
constexpr TFiscalClassName kNames[] = {
    {"{Protocolos}", "Protocolos2", "Protocolos"},
    {"{EmpresaPessoas}", "Empresa2", "Empresa"},
    {"{CentroResultado}", "CentroResultado4", "CentroResultado2"},
    {"{Motorista}", "Motorista4", "Motorista2"},
    {"{UnidadeMedida}", "UnidadeMedida2", ""},
};

const TFiscalTables& Tables() {
  static const TFiscalTables tables = [] {
    // kNames is handed over at construction, before the first table is added.
    TFiscalTables unit(fuCTe, kNames);
    unit.AddEnums(CTeEnums());
    unit.AddArrays(CTeArrays());
    unit.AddResults(CTeResults());
    unit.AddPages(CTePages());
    unit.AddClasses(CTeDocumentTypes());
    unit.AddClasses(CTeReferenceTypes());
    unit.AddClasses(CTeBillingTypes());
    unit.AddClasses(CTeRecordTypes());
    unit.AddClasses(CTeModalTypes());
    return unit;
  }();
  return tables;
}

}  // namespace

const TTypeUnit& WSCTeTypes() {
  static const TTypeUnit unit = [] {
    TTypeUnit declared;
    DeclareContracts(declared, Tables().Tables());
    declared.DeclareInterface("ICTe", std::string(kInterfaceGuid), CTeMethods());
    declared.Resolve();
    return declared;
  }();
  return unit;
}

// The lookup name must equal the one given to DeclareInterface above; the first call builds the
// whole unit.
const TInterfaceInfo& ICTe() { return WSCTeTypes().Interface("ICTe"); }

void RegisterWSCTe(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types) {
  RegisterFiscalService(interfaces, types, WSCTeTypes(), ICTe(), CTeParamInfos(), Tables().Tables());
}

void RegisterWSCTe() {
  static std::once_flag once;
  // The lambda picks the two-argument overload, so the flag guards the module-wide registries
  // alone.
  std::call_once(once, [] { RegisterWSCTe(InvRegistry(), RemTypeRegistry()); });
}
