/*
 * Assembles the NF-e tables with this unit's class names, declares a type unit from them and
 * registers the interface and contracts. The accessors return references to statics, so
 * registering into several registries reuses the same declarations.
 */
#include "freight_services/ws_nfe.h"

#include "freight_services/nfe_tables.h"

#include <mutex>

namespace {

constexpr std::string_view kInterfaceGuid = "{962A44B6-80C1-3A54-84D7-09A893F36BCC}";

// This unit's classes of the shared contracts whose names differ between the units.
constexpr TFiscalClassName kNames[] = {
    {"{Protocolos}", "Protocolos4", "Protocolos"},       {"{EmpresaPessoas}", "Empresa3", "Empresa"},
    {"{EmpresaObjetosDeValor}", "Empresa4", "Empresa2"}, {"{CentroResultado}", "CentroResultado2", "CentroResultado"},
    {"{Motorista}", "Motorista2", "Motorista"},          {"{UnidadeMedida}", "UnidadeMedida", ""},
};

const TFiscalTables& Tables() {
  // Initialisation of a local static is thread-safe and runs once; if the lambda throws, the next
  // call starts over with a new unit.
  static const TFiscalTables tables = [] {
    TFiscalTables unit(fuNFe, kNames);
    unit.AddEnums(NFeEnums());
    unit.AddArrays(NFeArrays());
    unit.AddResults(NFeResults());
    unit.AddPages(NFePages());
    unit.AddClasses(NFeOrderTypes());
    unit.AddClasses(NFeDocumentTypes());
    return unit;
  }();
  return tables;
}

}  // namespace

const TTypeUnit& WSNFeTypes() {
  static const TTypeUnit unit = [] {
    TTypeUnit declared;
    DeclareContracts(declared, Tables().Tables());
    declared.DeclareInterface("INFe", std::string(kInterfaceGuid), NFeMethods());
    // Contracts first, then the interface that uses them, then Resolve over the finished
    // declarations.
    declared.Resolve();
    return declared;
  }();
  return unit;
}

const TInterfaceInfo& INFe() { return WSNFeTypes().Interface("INFe"); }

void RegisterWSNFe(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types) {
  // Safe to repeat for different registries, since no once flag is involved here.
  RegisterFiscalService(interfaces, types, WSNFeTypes(), INFe(), NFeParamInfos(), Tables().Tables());
}

void RegisterWSNFe() {
  static std::once_flag once;
  std::call_once(once, [] { RegisterWSNFe(InvRegistry(), RemTypeRegistry()); });
}
