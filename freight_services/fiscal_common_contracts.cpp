/*
 * Builds the contract tables of one fiscal unit and registers them with the SOAP runtime. The
 * constructor of TFiscalTables filters the shared rows by the unit's bit and swaps brace keys for
 * the unit's own names; the Add methods then append further rows as given, with no key lookup. The
 * finished tables go to RegisterFiscalService, which hands on FiscalNamespace to turn namespace
 * keys into URIs.
 */
#include "freight_services/fiscal_common_contracts.h"

#include "platform/base/exceptions.h"
#include "platform/soap/wcf_namespaces.h"

TFiscalTables::TFiscalTables(TFiscalUnit unit, std::span<const TFiscalClassName> names) : names_(names) {
  for (const auto& shared : FiscalSharedEnums())
    if (shared.Units & unit) {
      TContractEnum row = shared.Row;
      row.Name = Resolve(row.Name, false);
      enums_.push_back(row);
    }
  for (const auto& shared : FiscalSharedArrays())
    if (shared.Units & unit) {
      TContractArray row = shared.Row;
      row.ItemType = Resolve(row.ItemType, false);
      arrays_.push_back(row);
    }
  for (const auto& shared : FiscalSharedClasses())
    if (shared.Units & unit) {
      TContractClass row = shared.Row;
      row.TypeClass = Resolve(row.TypeClass, false);
      row.ElementClass = Resolve(row.ElementClass, true);
      // The shared rows are constants, so the members are copied before their types are resolved;
      // row.Members must then point at the kept copy, since the local vector ends with this pass.
      std::vector<TMemberDecl> members(row.Members.begin(), row.Members.end());
      for (auto& member : members) member.Type = Resolve(member.Type, false);
      row.Members = Keep(std::move(members));
      classes_.push_back(row);
    }
  AddResults(FiscalSharedResults());
}

std::string_view TFiscalTables::Resolve(std::string_view name, bool element) const {
  if (!name.starts_with('{')) return name;
  for (const auto& entry : names_)
    if (entry.Key == name) return element ? entry.ElementClass : entry.TypeClass;
  // A key the unit left out of its names stops the constructor here, before a half-resolved table
  // can be registered.
  throw Exception("Nome de classe sem correspondência na unidade: " + std::string(name));
}

std::span<const TMemberDecl> TFiscalTables::Keep(std::vector<TMemberDecl> members) {
  // A deque does not move its elements when it grows at the end, so spans handed out earlier stay
  // valid.
  return members_.emplace_back(std::move(members));
}

void TFiscalTables::AddEnums(std::span<const TContractEnum> rows) {
  enums_.insert(enums_.end(), rows.begin(), rows.end());
}

void TFiscalTables::AddArrays(std::span<const TContractArray> rows) {
  arrays_.insert(arrays_.end(), rows.begin(), rows.end());
}

void TFiscalTables::AddClasses(std::span<const TContractClass> rows) {
  classes_.insert(classes_.end(), rows.begin(), rows.end());
}

void TFiscalTables::AddResults(std::span<const TRetornoDecl> rows) {
  for (const auto& row : rows) {
    // For RetornoOfboolean2, with payload Boolean and kOpt, Objeto becomes an optional Boolean
    // between Mensagem and Status.
    auto members = Keep({{"CodigoMensagem", "Integer", kOpt},
                         {"DataRetorno", "string", kOptNil},
                         {"Mensagem", "string", kOptNil},
                         {"Objeto", row.Payload, row.PayloadFlags, row.ItemName},
                         {"Status", "Boolean", kOpt}});
    classes_.push_back({row.TypeClass, row.XmlName, row.XmlName, kFiscalResultNamespace, members});
  }
}

void TFiscalTables::AddPages(std::span<const TPaginacaoDecl> rows) {
  for (const auto& row : rows) {
    auto members = Keep({{"Itens", row.ItemsArray, kOptNil, row.ItemName}, {"NumeroTotalDeRegistro", "Integer", kOpt}});
    classes_.push_back({row.TypeClass, row.XmlName, row.XmlName, kFiscalResultNamespace, members});
  }
}

std::string FiscalNamespace(std::string_view key) {
  // The two # keys must be caught before the fallback, which would treat them as CLR paths.
  if (key == kFiscalArraysKey) return std::string(kWcfArraysNamespace);
  if (key == kFiscalMessageKey) return std::string(kWcfMessageNamespace);
  return WcfDataContractNamespace(key);
}

void RegisterFiscalService(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types, const TTypeUnit& unit,
                           const TInterfaceInfo& intf, std::span<const TWcfParamInfo> params,
                           const TContractTables& tables) {
  RegisterWcfInterface(interfaces, intf, params, kFiscalResultNamespace, FiscalNamespace);
  RegisterContracts(types, unit, tables, FiscalNamespace);
  types.RegisterXSInfo(unit.Type(kStreamBody), FiscalNamespace(kFiscalMessageKey), "StreamBody");
}
