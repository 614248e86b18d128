#include "platform/soap/envelope.h"

#include "platform/base/exceptions.h"
#include "platform/soap/soap_fault.h"
#include "platform/xml/errors.h"
#include "platform/xml/load_checks.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace {

const TMethodInfo& MethodOf(const TRegisteredInterface& intf, std::string_view operation) {
  const TMethodInfo* method = intf.Info->FindMethod(operation);
  if (!method) throw Exception("A interface " + intf.Info->Name() + " não tem a operação " + std::string(operation));
  return *method;
}

pugi::xml_node FirstElement(pugi::xml_node node) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element) return child;
  return {};
}

pugi::xml_node ChildNamed(pugi::xml_node node, std::string_view localName, std::string_view ns) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element && LocalName(child) == localName && NamespaceOf(child) == ns) return child;
  return {};
}

pugi::xml_node ChildNamed(pugi::xml_node node, std::string_view localName) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element && LocalName(child) == localName) return child;
  return {};
}

// The body's first element, or an empty node when the text is no SOAP 1.1 envelope.
pugi::xml_node BodyContent(const pugi::xml_document& document) {
  pugi::xml_node envelope = document.document_element();
  if (!envelope || LocalName(envelope) != "Envelope" || NamespaceOf(envelope) != kSoapEnvelopeNs) return {};
  return FirstElement(ChildNamed(envelope, "Body", kSoapEnvelopeNs));
}

bool IsFaultElement(pugi::xml_node node) {
  return node && LocalName(node) == "Fault" && NamespaceOf(node) == kSoapEnvelopeNs;
}

// A reply passes the checks every document of the XML layer passes (its declared encoding,
// characters XML allows, one root and nothing after it, attributes named once); EDOMParseError
// says which it broke.
void Parse(pugi::xml_document& document, std::string_view xml) {
  std::string converted;
  xml_load::Load(document, xml,
                 pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_comments | pugi::parse_pi, converted);
}

// Keeps the first bytes written past the fault's bound, so a large detail is never copied
// whole: only enough to tell that it was cut.
class TBoundedWriter : public pugi::xml_writer {
public:
  explicit TBoundedWriter(std::size_t limit) : limit_(limit) {}
  void write(const void* data, std::size_t size) override {
    if (text_.size() < limit_) text_.append(static_cast<const char*>(data), std::min(size, limit_ - text_.size()));
  }
  const std::string& Text() const { return text_; }
  bool Full() const { return text_.size() >= limit_; }

private:
  std::size_t limit_;
  std::string text_;
};

// An element's text as ElementText reads it, up to `limit` bytes and one more (so the fault's
// bound still shows the cut).
std::string BoundedText(pugi::xml_node element, std::size_t limit) {
  std::string text;
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) continue;
    const std::string_view value = child.value();
    text.append(value.substr(0, limit + 1 - text.size()));
    if (text.size() > limit) break;
  }
  return text;
}

// `cutDetail`: the first part of a detail CutLongDetail took out of the text before parsing.
[[noreturn]] void ThrowFault(pugi::xml_node fault, const std::string& cutDetail) {
  // faultcode, faultstring, faultactor and detail are unqualified in SOAP 1.1
  TBoundedWriter detail(kMaxFaultDetailBytes + 4);
  for (pugi::xml_node child : ChildNamed(fault, "detail").children()) {
    if (detail.Full()) break;
    child.print(detail, "", pugi::format_raw);
  }
  throw ESoapFault(BoundedText(ChildNamed(fault, "faultcode"), kMaxFaultNameBytes),
                   BoundedText(ChildNamed(fault, "faultstring"), kMaxFaultStringBytes),
                   BoundedText(ChildNamed(fault, "faultactor"), kMaxFaultNameBytes),
                   cutDetail.empty() ? detail.Text() : cutDetail);
}

// A fault whose detail is past its bound loses the rest of it before the text is parsed: a
// detail of millions of tiny elements costs many times its size as a document tree. Answers
// `xml` itself when the body's first element is no Fault or its detail is within the bound;
// else the text without the detail's content (in `shortened`), its first part, as written, in
// `kept`.
std::string_view CutLongDetail(std::string_view xml, std::string& shortened, std::string& kept) {
  constexpr std::size_t npos = std::string_view::npos;
  if (xml.size() <= kMaxFaultDetailBytes) return xml;
  const std::size_t body = xml.find("Body");
  const std::size_t first = body == npos ? npos : xml.find('<', xml.find('>', body));
  if (first == npos) return xml;
  const std::size_t nameEnd = xml.find_first_of(" \t\r\n/>", first);
  const std::string_view name = xml.substr(first + 1, nameEnd == npos ? 0 : nameEnd - first - 1);
  if (name != "Fault" && !name.ends_with(":Fault")) return xml;
  std::size_t open = xml.find("<detail", nameEnd);
  while (open != npos && open + 7 < xml.size() && xml.find_first_of(" \t\r\n>", open + 7) != open + 7)
    open = xml.find("<detail", open + 7);
  const std::size_t start = open == npos ? npos : xml.find('>', open);
  const std::size_t end = xml.rfind("</detail>");
  if (start == npos || xml[start - 1] == '/' || end == npos || end <= start + 1 + kMaxFaultDetailBytes) return xml;
  kept = std::string(xml.substr(start + 1, kMaxFaultDetailBytes + 4));
  shortened.reserve(start + 1 + (xml.size() - end));
  shortened.append(xml.substr(0, start + 1)).append(xml.substr(end));
  return shortened;
}

}  // namespace

std::string BuildSoapRequest(const TRegisteredInterface& intf, std::string_view operation,
                             std::span<const TSoapArg> args, const TRemotableTypeRegistry& types) {
  const TMethodInfo& method = MethodOf(intf, operation);
  if (!(intf.InvokeOptions & ioDocument))
    throw Exception("A interface " + intf.Info->Name() + " não está registrada em estilo documento");
  if (args.size() != method.Params.size())
    throw Exception("A operação " + method.Name + " recebe " + std::to_string(method.Params.size()) + " parâmetros");
  const TRegisteredMethod* registered = intf.Method(operation);

  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value(IsLatin1Encoding(intf.WSDLEncoding) ? "ISO-8859-1" : "utf-8");

  TXmlNames names;
  pugi::xml_node envelope = names.AddElement(document, kSoapEnvelopeNs, "Envelope");
  pugi::xml_node body = names.AddElement(envelope, kSoapEnvelopeNs, "Body");
  pugi::xml_node call = names.AddElement(body, intf.Namespace, registered ? registered->XmlName() : method.Name);

  TSoapWriter writer(types, names);
  for (size_t i = 0; i < args.size(); ++i) {
    const TParamInfo& param = method.Params[i];
    const TRegisteredParam* info = registered ? registered->Param(param.Name) : nullptr;
    const int flags = info ? info->Flags : 0;
    TElementOptions options{info ? info->Options.Namespace : "", info ? info->Options.ArrayItemName : "", flags};
    writer.WriteElement(call, (flags & xfUnqualified) ? "" : intf.Namespace, info ? info->XmlName() : param.Name,
                        *param.Type, args[i], options);
  }

  std::ostringstream text;
  document.save(text, "", pugi::format_raw,
                IsLatin1Encoding(intf.WSDLEncoding) ? pugi::encoding_latin1 : pugi::encoding_utf8);
  return text.str();
}

TSoapValue ParseSoapResponse(const TRegisteredInterface& intf, std::string_view operation, std::string_view xml,
                             const TRemotableTypeRegistry& types) {
  const TMethodInfo& method = MethodOf(intf, operation);
  pugi::xml_document document;
  std::string shortened, cutDetail;
  const std::string_view text = CutLongDetail(xml, shortened, cutDetail);
  const auto parse = [&](std::string_view reply) {
    try {
      Parse(document, reply);
    } catch (const EDOMParseError& e) {
      throw ESoapReplyError(method.Name, e.Message());
    }
  };
  parse(text);
  pugi::xml_node content = BodyContent(document);
  if (!cutDetail.empty() && !IsFaultElement(content)) {
    // Not a SOAP fault after all (another namespace): read as it came.
    cutDetail.clear();
    parse(xml);
    content = BodyContent(document);
  }
  if (!content) throw Exception("A resposta do serviço não é um envelope SOAP");
  if (IsFaultElement(content)) ThrowFault(content, cutDetail);
  if (!method.Result) return std::string();

  const TRegisteredMethod* registered = intf.Method(operation);
  const std::string returnName = registered ? registered->ReturnName() : "return";
  const TRegisteredParam* info = registered ? registered->Param(returnName) : nullptr;
  pugi::xml_node result = ChildNamed(content, info ? info->XmlName() : returnName);
  if (!result) return DefaultValue(*method.Result);
  TElementOptions options{info ? info->Options.Namespace : "", info ? info->Options.ArrayItemName : "",
                          info ? info->Flags : 0};
  return TSoapReader(types, method.Name).ReadElement(result, *method.Result, options);
}

bool IsLatin1Encoding(std::string_view encoding) {
  std::string lower;
  for (char c : encoding) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower == "iso-8859-1" || lower == "latin1";
}

bool IsSoapFault(std::string_view xml) {
  pugi::xml_document document;
  std::string shortened, cutDetail;
  try {
    Parse(document, CutLongDetail(xml, shortened, cutDetail));
  } catch (const EDOMParseError&) {
    return false;
  }
  return IsFaultElement(BodyContent(document));
}
