/*
 * Writes and reads namespace-qualified XML names by looking at the xmlns attributes in the tree
 * itself. When writing, the prefix map fixes which prefix a URI gets, while the tree decides
 * whether that prefix still has to be declared at a given node. Both directions share one upward
 * search, so written names resolve by the same rule as read ones.
 */
#include "platform/soap/xml_names.h"

#include <cstring>

namespace {

std::string_view PrefixOf(std::string_view qualifiedName) {
  const auto colon = qualifiedName.find(':');
  return colon == std::string_view::npos ? std::string_view() : qualifiedName.substr(0, colon);
}

// The URI bound to a prefix ("" for the default namespace) at a node.
std::string ResolvePrefix(pugi::xml_node node, std::string_view prefix) {
  if (prefix == "xml") return "http://www.w3.org/XML/1998/namespace";
  const std::string attribute = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
  // The nearest declaration wins, and one with an empty value also ends the search, which takes an
  // element out of an outer default namespace.
  for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent())
    if (pugi::xml_attribute declared = n.attribute(attribute.c_str())) return declared.value();
  return "";
}

}  // namespace

TXmlNames::TXmlNames() {
  prefixes_.emplace(std::string(kSoapEnvelopeNs), "soap");
  prefixes_.emplace(std::string(kXsiNs), "xsi");
  prefixes_.emplace(std::string(kXsdNs), "xsd");
}

std::string TXmlNames::PrefixFor(pugi::xml_node at, std::string_view ns) {
  auto found = prefixes_.find(ns);
  // The first unknown URI gets ns1, the next ns2; a URI already seen keeps its prefix even where
  // it must be declared again, as in a sibling branch.
  if (found == prefixes_.end()) found = prefixes_.emplace(std::string(ns), "ns" + std::to_string(next_++)).first;
  const std::string& prefix = found->second;
  if (ResolvePrefix(at, prefix) != ns) at.append_attribute(("xmlns:" + prefix).c_str()).set_value(found->first.c_str());
  return prefix;
}

pugi::xml_node TXmlNames::AddElement(pugi::xml_node parent, std::string_view ns, std::string_view localName) {
  pugi::xml_node element = parent.append_child(std::string(localName).c_str());
  if (ns.empty()) return element;
  // declared on the parent, so that the siblings written after share the declaration
  const bool onParent = parent.type() == pugi::node_element;
  // The element is appended before its prefix is known because a root has no parent element to
  // carry the declaration and must hold it itself.
  element.set_name((PrefixFor(onParent ? parent : element, ns) + ":" + std::string(localName)).c_str());
  return element;
}

void TXmlNames::SetNil(pugi::xml_node element) {
  element.append_attribute((PrefixFor(element, kXsiNs) + ":nil").c_str()).set_value("true");
}

void TXmlNames::SetXsiType(pugi::xml_node element, std::string_view xsdTypeName) {
  // The attribute's value is itself a qualified name, so the xsd prefix has to be in scope here
  // even if no element uses it.
  const std::string type = PrefixFor(element, kXsdNs) + ":" + std::string(xsdTypeName);
  element.append_attribute((PrefixFor(element, kXsiNs) + ":type").c_str()).set_value(type.c_str());
}

std::string_view LocalName(pugi::xml_node node) {
  std::string_view name = node.name();
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string NamespaceOf(pugi::xml_node node) { return ResolvePrefix(node, PrefixOf(node.name())); }

std::string NamespaceOfPrefix(pugi::xml_node node, std::string_view prefix) { return ResolvePrefix(node, prefix); }

const char* AttributeNs(pugi::xml_node node, std::string_view ns, std::string_view localName) {
  for (pugi::xml_attribute attribute : node.attributes()) {
    std::string_view name = attribute.name();
    const std::string_view prefix = PrefixOf(name);
    if (prefix.empty() || prefix == "xmlns") continue;  // unprefixed attributes are in no namespace
    if (name.substr(prefix.size() + 1) == localName && ResolvePrefix(node, prefix) == ns) return attribute.value();
  }
  return nullptr;
}

bool IsNil(pugi::xml_node node) {
  const char* nil = AttributeNs(node, kXsiNs, "nil");
  return nil && (std::strcmp(nil, "true") == 0 || std::strcmp(nil, "1") == 0);
}

std::string ElementText(pugi::xml_node node) {
  std::string text;
  // Text and CDATA pieces on either side of a child element are joined without a separator.
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  return text;
}
