#pragma once
// Golden files of the fiscal service tests and the XML forms they are compared in.
#include "platform/soap/marshal.h"
#include "platform/soap/registry.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <string>

inline std::string FiscalGolden(const std::string& name) {
  std::ifstream file(RECV_SOURCE_DIR "/freight_services/tests/golden/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A message as the golden files hold it: indented, declaration kept.
inline std::string Indented(const std::string& xml) {
  pugi::xml_document document;
  document.load_string(xml.c_str());
  std::ostringstream text;
  document.save(text, "  ", pugi::format_indent);
  return text.str();
}

// A record as a global element of its XML type, in its namespace.
inline std::string WriteRecord(const TRemotableTypeRegistry& types, const TRemotable& object) {
  const TRemotableEntry& entry = types.Entry(object.ClassInfo());
  pugi::xml_document document;
  TXmlNames names;
  TSoapWriter(types, names).WriteElement(document, entry.Namespace, entry.XmlName(), object.ClassInfo(), &object, {});
  std::ostringstream text;
  document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
  return text.str();
}

inline std::unique_ptr<TRemotable> ReadRecord(const TRemotableTypeRegistry& types, const std::string& xml,
                                              const TClassInfo& cls) {
  pugi::xml_document document;
  document.load_string(xml.c_str());
  TSoapValue value = TSoapReader(types).ReadElement(document.document_element(), cls, {});
  return std::move(std::get<std::unique_ptr<TRemotable>>(value));
}
