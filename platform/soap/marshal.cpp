#include "platform/soap/marshal.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/soap/base64.h"
#include "platform/soap/soap_fault.h"
#include "platform/xml/xml_values.h"

#include <charconv>
#include <cmath>
#include <map>

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsNull(const TSoapArg& value) {
  return std::visit(
      [](const auto& held) {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          return true;
        else if constexpr (std::is_pointer_v<T>)
          return held == nullptr;
        else if constexpr (std::is_same_v<T, Variant>)
          return held.IsNull();
        else
          return false;
      },
      value);
}

template <class T>
const T& Expect(const TSoapArg& value, const TTypeInfo& type) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw Exception("Valor de tipo errado para " + type.Name());
}

// A value as an error quotes it: a peer may send megabytes where a number belongs.
std::string Quoted(std::string_view text) { return "'" + Abbreviated(text, 200) + "'"; }

template <class T>
T ParseInteger(std::string_view text) {
  std::string_view digits = Trimmed(text);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    throw EConvertError(Quoted(text) + " não é um valor inteiro válido");
  return value;
}

std::string DoubleText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

bool ParseBoolean(std::string_view text) {
  const std::string_view value = Trimmed(text);
  if (value == "true" || value == "1") return true;
  if (value == "false" || value == "0") return false;
  throw EConvertError(Quoted(text) + " não é um valor lógico válido");
}

const char* BuiltInXmlName(TTypeKind kind) {
  switch (kind) {
    case TTypeKind::String: return "string";
    case TTypeKind::Integer: return "int";
    case TTypeKind::Int64: return "long";
    case TTypeKind::Double: return "double";
    case TTypeKind::Boolean: return "boolean";
    case TTypeKind::DateTime: return "dateTime";
    case TTypeKind::Decimal: return "decimal";
    case TTypeKind::Variant: return "anyType";
    case TTypeKind::Bytes: return "base64Binary";
    default: return "";
  }
}

// The XML Schema type a Variant travels as, and its text.
std::pair<const char*, std::string> VariantXml(const Variant& value) {
  switch (value.Kind()) {
    case VariantKind::Integer: return {"long", std::to_string(value.AsInteger())};
    case VariantKind::Float: return {"double", DoubleText(value.AsFloat())};
    case VariantKind::Boolean: return {"boolean", value.AsBoolean() ? "true" : "false"};
    case VariantKind::DateTime: return {"dateTime", TXSDateTime::FromDateTime(value.AsDateTime()).AsXS()};
    case VariantKind::Blob: return {"base64Binary", EncodeBase64(value.AsString())};
    default: return {"string", value.AsString()};
  }
}

Variant ReadVariant(pugi::xml_node element) {
  const std::string text = ElementText(element);
  std::string_view type;
  std::string typeNs;
  if (const char* xsiType = AttributeNs(element, kXsiNs, "type")) {
    const std::string_view qualified = xsiType;
    const auto colon = qualified.find(':');
    type = colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
    typeNs =
        NamespaceOfPrefix(element, colon == std::string_view::npos ? std::string_view() : qualified.substr(0, colon));
  }
  if (typeNs != kXsdNs) return Variant(text);
  static const std::map<std::string_view, int> kinds = {
      {"int", 0},           {"long", 0},         {"short", 0},    {"byte", 0},        {"unsignedInt", 0},
      {"unsignedShort", 0}, {"unsignedByte", 0}, {"integer", 0},  {"double", 1},      {"float", 1},
      {"decimal", 5},       {"boolean", 2},      {"dateTime", 3}, {"base64Binary", 4}};
  const auto kind = kinds.find(type);
  if (kind == kinds.end()) return Variant(text);
  switch (kind->second) {
    case 0: return Variant(ParseInteger<std::int64_t>(text));
    case 1: return Variant(XmlDouble(text));
    case 2: return Variant(ParseBoolean(text));
    case 3: return Variant::FromDateTime(XmlDateTime(text).WallClock());
    case 5: return Variant(XmlDecimal(text));
    default: return Variant::FromBlob(DecodeBase64(text));
  }
}

// The items of an unqualified array element are unqualified too; otherwise they are in the
// given content namespace or the array type's.
std::string ItemNamespace(const TRemotableTypeRegistry& types, const TTypeInfo& array, const TElementOptions& options) {
  if (options.Flags & xfUnqualified) return "";
  return options.ContentNamespace.empty() ? types.Entry(array).Namespace : options.ContentNamespace;
}

}  // namespace

TSoapArg ArgOf(const TSoapValue& value) {
  return std::visit(
      [](const auto& held) -> TSoapArg {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::shared_ptr<TSoapArray>>)
          return static_cast<const TSoapArray*>(held.get());
        else if constexpr (std::is_same_v<T, std::unique_ptr<TRemotable>>)
          return static_cast<const TRemotable*>(held.get());
        else if constexpr (std::is_same_v<T, std::unique_ptr<TXSDecimal>>)
          return static_cast<const TXSDecimal*>(held.get());
        else if constexpr (std::is_same_v<T, std::unique_ptr<TXSDateTime>>)
          return static_cast<const TXSDateTime*>(held.get());
        else
          return held;
      },
      value);
}

std::string DefaultItemName(const TRemotableTypeRegistry& types, const TTypeInfo& itemType) {
  const char* builtIn = BuiltInXmlName(itemType.Kind());
  if (*builtIn) return builtIn;
  const TRemotableEntry* entry = types.Find(itemType);
  return entry ? entry->XmlName() : itemType.Name();
}

// ---- writing -------------------------------------------------------------------------

void TSoapWriter::WriteElement(pugi::xml_node parent, std::string_view ns, std::string_view name, const TTypeInfo& type,
                               const TSoapArg& value, const TElementOptions& options) {
  const bool null = IsNull(value);
  if (type.Kind() == TTypeKind::Array && (options.Flags & xfUnbounded)) {
    if (!null) WriteItems(parent, ns, name, *Expect<const TSoapArray*>(value, type));
    return;
  }
  pugi::xml_node element = names_.AddElement(parent, ns, name);
  if (null) {
    if (options.Flags & xfNillable) names_.SetNil(element);
    return;
  }
  switch (type.Kind()) {
    case TTypeKind::Class: {
      const TRemotable& object = *Expect<const TRemotable*>(value, type);
      const std::string content =
          options.ContentNamespace.empty() ? types_.Entry(object.ClassInfo()).Namespace : options.ContentNamespace;
      WriteObject(element, object, content);
      break;
    }
    case TTypeKind::Array: {
      const TSoapArray& array = *Expect<const TSoapArray*>(value, type);
      const std::string itemNs = ItemNamespace(types_, type, options);
      const std::string itemName =
          options.ArrayItemName.empty() ? DefaultItemName(types_, array.Type().ItemType()) : options.ArrayItemName;
      WriteItems(element, itemNs, itemName, array);
      break;
    }
    case TTypeKind::Variant: {
      const auto [xsdType, text] = VariantXml(Expect<Variant>(value, type));
      names_.SetXsiType(element, xsdType);
      element.text().set(text.c_str());
      break;
    }
    default: WriteScalar(element, type, value);
  }
}

void TSoapWriter::WriteObject(pugi::xml_node element, const TRemotable& object, const std::string& ns) {
  const auto& members = object.ClassInfo().Members();
  for (size_t i = 0; i < members.size(); ++i) {
    if (!object.IsStoredAt(i)) continue;
    const TMemberInfo& member = members[i];
    const TPropOptions* props = types_.PropOptions(object.ClassInfo(), member.Name);
    const std::string& name = props && !props->ExternalName.empty() ? props->ExternalName : member.Name;
    TElementOptions options{"", props ? props->ArrayItemName : "", member.Flags};
    WriteElement(element, (member.Flags & xfUnqualified) ? "" : ns, name, *member.Type, ArgOf(object.ValueAt(i)),
                 options);
  }
}

void TSoapWriter::WriteItems(pugi::xml_node parent, std::string_view ns, std::string_view name,
                             const TSoapArray& array) {
  const TTypeInfo& itemType = array.Type().ItemType();
  for (size_t i = 0; i < array.Count(); ++i)
    WriteElement(parent, ns, name, itemType, ArgOf(array.At(i)), TElementOptions{"", "", xfNillable});
}

void TSoapWriter::WriteScalar(pugi::xml_node element, const TTypeInfo& type, const TSoapArg& value) {
  std::string text;
  switch (type.Kind()) {
    case TTypeKind::String: text = Expect<std::string>(value, type); break;
    case TTypeKind::Integer: text = std::to_string(Expect<std::int32_t>(value, type)); break;
    case TTypeKind::Int64: text = std::to_string(Expect<std::int64_t>(value, type)); break;
    case TTypeKind::Double: text = DoubleText(Expect<double>(value, type)); break;
    case TTypeKind::Boolean: text = Expect<bool>(value, type) ? "true" : "false"; break;
    case TTypeKind::DateTime: text = Expect<const TXSDateTime*>(value, type)->AsXS(); break;
    case TTypeKind::Decimal: text = Expect<const TXSDecimal*>(value, type)->AsXS(); break;
    case TTypeKind::Bytes: text = EncodeBase64(Expect<TBytes>(value, type).Data); break;
    case TTypeKind::Enumeration: {
      const auto& info = static_cast<const TEnumInfo&>(type);
      if (const auto* name = std::get_if<std::string>(&value)) {
        if (info.OrdinalOf(*name) < 0) throw Exception("'" + *name + "' não é valor de " + info.Name());
        text = *name;
      } else {
        text = info.NameOf(Expect<TEnumValue>(value, type).Ordinal);
      }
      break;
    }
    default: throw Exception("Tipo sem forma em texto: " + type.Name());
  }
  if (!text.empty()) element.text().set(text.c_str());
}

// ---- reading -------------------------------------------------------------------------

TSoapValue TSoapReader::ReadElement(pugi::xml_node element, const TTypeInfo& type, const TElementOptions& options) {
  if (IsNil(element)) return DefaultValue(type);
  if (type.Kind() != TTypeKind::Class && type.Kind() != TTypeKind::Array) return ReadScalar(element, type);
  if (depth_ >= kMaxSoapNesting)
    throw ESoapReplyError(operation_,
                          "tem mais de " + std::to_string(kMaxSoapNesting) + " níveis de elementos aninhados");
  ++depth_;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{depth_};
  switch (type.Kind()) {
    case TTypeKind::Class: {
      const auto& classInfo = static_cast<const TClassInfo&>(type);
      auto object = classInfo.Create();
      ReadObject(element, *object,
                 options.ContentNamespace.empty() ? types_.Entry(classInfo).Namespace : options.ContentNamespace);
      return object;
    }
    case TTypeKind::Array: {
      const auto& arrayInfo = static_cast<const TArrayInfo&>(type);
      auto array = std::make_shared<TSoapArray>(arrayInfo);
      const std::string itemNs = ItemNamespace(types_, type, options);
      const std::string itemName =
          options.ArrayItemName.empty() ? DefaultItemName(types_, arrayInfo.ItemType()) : options.ArrayItemName;
      std::vector<pugi::xml_node> items;
      for (pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element && LocalName(child) == itemName && NamespaceOf(child) == itemNs)
          items.push_back(child);
      ReadItems(items, *array);
      return array;
    }
    default: return ReadScalar(element, type);
  }
}

void TSoapReader::ReadObject(pugi::xml_node element, TRemotable& object, const std::string& ns) {
  std::multimap<std::string_view, pugi::xml_node> children;
  for (pugi::xml_node child : element.children())
    if (child.type() == pugi::node_element) children.emplace(LocalName(child), child);

  const auto& members = object.ClassInfo().Members();
  for (size_t i = 0; i < members.size(); ++i) {
    const TMemberInfo& member = members[i];
    const TPropOptions* props = types_.PropOptions(object.ClassInfo(), member.Name);
    const std::string& name = props && !props->ExternalName.empty() ? props->ExternalName : member.Name;
    const std::string memberNs = (member.Flags & xfUnqualified) ? "" : ns;
    std::vector<pugi::xml_node> found;
    const auto [first, last] = children.equal_range(name);
    for (auto it = first; it != last; ++it)
      if (NamespaceOf(it->second) == memberNs) found.push_back(it->second);
    if (found.empty()) continue;
    if (member.Type->Kind() == TTypeKind::Array && (member.Flags & xfUnbounded)) {
      auto array = std::make_shared<TSoapArray>(static_cast<const TArrayInfo&>(*member.Type));
      ReadItems(found, *array);
      object.AssignAt(i, std::move(array));
    } else {
      object.AssignAt(i, ReadElement(found.front(), *member.Type,
                                     TElementOptions{"", props ? props->ArrayItemName : "", member.Flags}));
    }
  }
}

void TSoapReader::ReadItems(const std::vector<pugi::xml_node>& items, TSoapArray& array) {
  for (pugi::xml_node item : items) array.Add(ReadElement(item, array.Type().ItemType(), TElementOptions{}));
}

TSoapValue TSoapReader::ReadScalar(pugi::xml_node element, const TTypeInfo& type) {
  const std::string text = ElementText(element);
  switch (type.Kind()) {
    case TTypeKind::String: return text;
    case TTypeKind::Integer: return ParseInteger<std::int32_t>(text);
    case TTypeKind::Int64: return ParseInteger<std::int64_t>(text);
    case TTypeKind::Double: return XmlDouble(text);
    case TTypeKind::Boolean: return ParseBoolean(text);
    case TTypeKind::DateTime: return std::make_unique<TXSDateTime>(text);
    case TTypeKind::Decimal: return std::make_unique<TXSDecimal>(text);
    case TTypeKind::Variant: return ReadVariant(element);
    case TTypeKind::Bytes: return TBytes{DecodeBase64(text)};
    case TTypeKind::Enumeration: {
      const auto& info = static_cast<const TEnumInfo&>(type);
      const int ordinal = info.OrdinalOf(Trimmed(text));
      if (ordinal < 0) throw EConvertError(Quoted(text) + " não é valor de " + info.Name());
      return TEnumValue{ordinal};
    }
    default: throw Exception("Tipo sem forma em texto: " + type.Name());
  }
}
