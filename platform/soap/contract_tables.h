#pragma once
// Declarative tables of a service's data contracts, and the two steps every client unit
// runs on them: declaring the types in its TTypeUnit, then registering them at load.
//
// A record type is a pair of classes: the type class, which declares the members, and a
// member-less element class derived from it (none where ElementClass is empty); both are
// registered under the record's XML name in its namespace, the type class first, directly
// followed by the external names of its array members (their item element names). Each
// enumeration and array type is registered with its XML name, as external name where it
// differs from the type's own name. Namespaces in the tables are keys that the unit turns
// into URIs.
#include "platform/soap/registry.h"
#include "platform/soap/type_info.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

struct TContractEnum {
  std::string_view Name;
  std::string_view XmlName;  // empty: the name
  std::string_view Namespace;
  std::span<const std::string_view> Values;
};

struct TContractArray {
  std::string_view Name;
  std::string_view XmlName;  // empty: the name
  std::string_view Namespace;
  std::string_view ItemType;
};

struct TContractClass {
  std::string_view TypeClass;
  std::string_view ElementClass;  // empty: no element class
  std::string_view XmlName;
  std::string_view Namespace;
  std::span<const TMemberDecl> Members;
};

struct TContractTables {
  std::span<const TContractEnum> Enums;
  std::span<const TContractArray> Arrays;
  std::span<const TContractClass> Classes;
};

using TNamespaceResolver = std::function<std::string(std::string_view key)>;

// Declares every type of the tables (call TTypeUnit::Resolve afterwards).
void DeclareContracts(TTypeUnit& unit, const TContractTables& tables);

// Registers enumerations, then array types, then the class pairs, each in table order.
void RegisterContracts(TRemotableTypeRegistry& registry, const TTypeUnit& unit, const TContractTables& tables,
                       const TNamespaceResolver& namespaceOf);
