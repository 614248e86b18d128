#pragma once
// Values to and from XML elements, following the registrations: a class's members are
// elements in the class's namespace, written in declared order when stored; an array is a
// wrapping element with one item element per value (or, unbounded, repeated elements), the
// items unqualified when the array's element is; a nil element stands for a null value of a
// nillable member.
#include "platform/soap/registry.h"
#include "platform/soap/remotable.h"
#include "platform/soap/xml_names.h"

#include <pugixml.hpp>

#include <string>
#include <variant>

// A value handed to the writer; objects and arrays are only read. An enumeration value may
// be given by ordinal or by name (std::string). monostate is a null value.
using TSoapArg =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, double, bool, TEnumValue, const TXSDateTime*,
                 const TXSDecimal*, Variant, TBytes, const TSoapArray*, const TRemotable*>;

TSoapArg ArgOf(const TSoapValue& value);

struct TElementOptions {
  std::string ContentNamespace;  // of members and array items; "" takes the type's namespace
  std::string ArrayItemName;     // "" takes the item type's XML name
  int Flags = 0;
};

class TSoapWriter {
public:
  TSoapWriter(const TRemotableTypeRegistry& types, TXmlNames& names) : types_(types), names_(names) {}

  // One element of that type holding the value (for an unbounded array: one per item).
  void WriteElement(pugi::xml_node parent, std::string_view ns, std::string_view name, const TTypeInfo& type,
                    const TSoapArg& value, const TElementOptions& options);

private:
  void WriteObject(pugi::xml_node element, const TRemotable& object, const std::string& ns);
  void WriteItems(pugi::xml_node parent, std::string_view ns, std::string_view name, const TSoapArray& array);
  void WriteScalar(pugi::xml_node element, const TTypeInfo& type, const TSoapArg& value);

  const TRemotableTypeRegistry& types_;
  TXmlNames& names_;
};

// Objects and arrays read inside one another at the most: far above any real contract, and
// low enough that a reply nesting recursive types thousands of levels deep cannot exhaust
// the stack.
inline constexpr int kMaxSoapNesting = 256;

class TSoapReader {
public:
  // `operation` names the call in errors.
  explicit TSoapReader(const TRemotableTypeRegistry& types, std::string operation = "")
      : types_(types), operation_(std::move(operation)) {}

  // The value one element holds; EConvertError for text that is not of the type,
  // ESoapReplyError for objects and arrays nested deeper than kMaxSoapNesting.
  TSoapValue ReadElement(pugi::xml_node element, const TTypeInfo& type, const TElementOptions& options);

private:
  void ReadObject(pugi::xml_node element, TRemotable& object, const std::string& ns);
  void ReadItems(const std::vector<pugi::xml_node>& items, TSoapArray& array);
  TSoapValue ReadScalar(pugi::xml_node element, const TTypeInfo& type);

  const TRemotableTypeRegistry& types_;
  std::string operation_;
  int depth_ = 0;
};

// The XML name an array item of that type takes when no item name is registered.
std::string DefaultItemName(const TRemotableTypeRegistry& types, const TTypeInfo& itemType);
