#pragma once
// Namespace-aware element handling over pugixml, which leaves namespaces to its user.
// Writing: each namespace URI gets one prefix per document, declared where no ancestor
// declares it already: on the parent of the element that needs it (so siblings share it). Reading: an element's
// namespace is found through the xmlns declarations of the element and its ancestors.
#include <pugixml.hpp>

#include <map>
#include <string>
#include <string_view>

inline constexpr std::string_view kSoapEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr std::string_view kXsiNs = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::string_view kXsdNs = "http://www.w3.org/2001/XMLSchema";

class TXmlNames {
public:
  TXmlNames();
  // A child element in that namespace; an empty URI gives an element in no namespace.
  pugi::xml_node AddElement(pugi::xml_node parent, std::string_view ns, std::string_view localName);
  // The prefix of the URI, declared on `at` unless in scope there.
  std::string PrefixFor(pugi::xml_node at, std::string_view ns);
  void SetNil(pugi::xml_node element);
  void SetXsiType(pugi::xml_node element, std::string_view xsdTypeName);

private:
  std::map<std::string, std::string, std::less<>> prefixes_;
  int next_ = 1;
};

std::string_view LocalName(pugi::xml_node node);
std::string NamespaceOf(pugi::xml_node node);
// The URI a prefix ("" for the default namespace) stands for at that node; "" when unbound.
std::string NamespaceOfPrefix(pugi::xml_node node, std::string_view prefix);
// The value of an attribute given by namespace and local name; nullptr when absent.
const char* AttributeNs(pugi::xml_node node, std::string_view ns, std::string_view localName);
bool IsNil(pugi::xml_node node);
// The element's text, its child elements ignored.
std::string ElementText(pugi::xml_node node);
