/*
 * Builds the MDF-e type unit from its tables and this unit's class names, then registers it.
 * Control runs backwards from registration: asking for the interface builds the unit, and building
 * the unit builds the tables, both kept for later calls.
 */
#include "freight_services/ws_mdfe.h"

#include "freight_services/mdfe_tables.h"

#include <mutex>

namespace {

constexpr std::string_view kInterfaceGuid = "{5C66A51F-2581-396D-29FE-2EF0CA825275}";

// This unit's classes of the shared contracts whose names differ between the units.
constexpr TFiscalClassName kNames[] = {
    {"{EmpresaPessoas}", "Empresa4", "Empresa2"},
    {"{EmpresaObjetosDeValor}", "Empresa3", "Empresa"},
    {"{CentroResultado}", "CentroResultado2", "CentroResultado"},
    {"{Motorista}", "Motorista2", "Motorista"},
    {"{UnidadeMedida}", "UnidadeMedida", ""},
};

const TFiscalTables& Tables() {
  static const TFiscalTables tables = [] {
    TFiscalTables unit(fuMDFe, kNames);
    unit.AddEnums(MDFeEnums());
    unit.AddArrays(MDFeArrays());
    unit.AddResults(MDFeResults());
    unit.AddPages(MDFePages());
    unit.AddClasses(MDFeDocumentTypes());
    return unit;
  }();
  return tables;
}

}  // namespace

const TTypeUnit& WSMDFeTypes() {
  static const TTypeUnit unit = [] {
    TTypeUnit declared;
    // The outer Tables() is the function above, which returns the kept TFiscalTables; the inner
    // one is that object's own method.
    DeclareContracts(declared, Tables().Tables());
    declared.DeclareInterface("IMDFe", std::string(kInterfaceGuid), MDFeMethods());
    declared.Resolve();
    return declared;
  }();
  return unit;
}

const TInterfaceInfo& IMDFe() { return WSMDFeTypes().Interface("IMDFe"); }

void RegisterWSMDFe(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types) {
  // The tables passed here are the ones the unit was declared from, so both describe the same
  // contracts.
  RegisterFiscalService(interfaces, types, WSMDFeTypes(), IMDFe(), MDFeParamInfos(), Tables().Tables());
}

void RegisterWSMDFe() {
  static std::once_flag once;
  // If registration throws, call_once leaves the flag unset and a later call runs it again.
  std::call_once(once, [] { RegisterWSMDFe(InvRegistry(), RemTypeRegistry()); });
}
