/*
 * Walks the contract tables twice: DeclareContracts creates the types in the unit, and
 * RegisterContracts looks them up there by name to enter them in the registry. Declaration
 * therefore has to come first, with the same tables.
 */
#include "platform/soap/contract_tables.h"

namespace {
// Empty means that no separate external name is needed, either because the table gives none or
// because it equals the type's own name.
std::string ExternalName(std::string_view name, std::string_view xmlName) {
  return xmlName.empty() || xmlName == name ? std::string() : std::string(xmlName);
}
}  // namespace

void DeclareContracts(TTypeUnit& unit, const TContractTables& tables) {
  for (const auto& row : tables.Enums) unit.DeclareEnum(std::string(row.Name), {row.Values.begin(), row.Values.end()});
  for (const auto& row : tables.Arrays) unit.DeclareArray(std::string(row.Name), std::string(row.ItemType));
  for (const auto& row : tables.Classes) {
    unit.DeclareClass(std::string(row.TypeClass), "", row.Members);
    // The element class names the type class as its parent and adds no members of its own.
    if (!row.ElementClass.empty()) unit.DeclareClass(std::string(row.ElementClass), std::string(row.TypeClass), {});
  }
}

void RegisterContracts(TRemotableTypeRegistry& registry, const TTypeUnit& unit, const TContractTables& tables,
                       const TNamespaceResolver& namespaceOf) {
  for (const auto& row : tables.Enums)
    registry.RegisterXSInfo(unit.Type(row.Name), namespaceOf(row.Namespace), std::string(row.Name),
                            ExternalName(row.Name, row.XmlName));
  for (const auto& row : tables.Arrays)
    registry.RegisterXSInfo(unit.Type(row.Name), namespaceOf(row.Namespace), std::string(row.Name),
                            ExternalName(row.Name, row.XmlName));
  for (const auto& row : tables.Classes) {
    // Resolved once per row, so both classes of a pair share one namespace.
    const std::string ns = namespaceOf(row.Namespace);
    const TClassInfo& typeClass = unit.Class(row.TypeClass);
    // With type class "Order2", element class "Order" and XML name "Order", this call passes
    // "Order" as external name and the element class's call passes an empty one.
    registry.RegisterXSClass(typeClass, ns, std::string(row.TypeClass), ExternalName(row.TypeClass, row.XmlName));
    for (const auto& member : row.Members)
      if (!member.ArrayItemName.empty())
        registry.RegisterExternalPropName(typeClass, std::string(member.Name), {"", std::string(member.ArrayItemName)});
    if (!row.ElementClass.empty())
      registry.RegisterXSClass(unit.Class(row.ElementClass), ns, std::string(row.ElementClass),
                               ExternalName(row.ElementClass, row.XmlName));
  }
}
