#pragma once
// Errors of the XML document model. Their texts are the platform's own and reach the
// callers unchanged: the bindings catch nothing.
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/exceptions.h"

// A document, node or lookup failure: "Node "x" not found", "Element "x" does not contain a
// single text node", "Argument out of range".
class EXMLDocError : public Exception {
public:
  using Exception::Exception;
  EXMLDocError(std::string message, std::string element)
      : Exception(std::move(message)), element_(std::move(element)) {}
  // The element the failure is about, when it names one.
  const std::string& Element() const noexcept { return element_; }

private:
  std::string element_;
};

// Text that is not well-formed XML; the message names the parser's reason and the offset.
class EDOMParseError : public EXMLDocError {
public:
  using EXMLDocError::EXMLDocError;
};

// A node converted to an interface its class does not implement.
class EIntfCastError : public Exception {
public:
  EIntfCastError() : Exception("Interface not supported") {}
};

// An index outside a node list or collection.
class EListError : public Exception {
public:
  explicit EListError(int index) : Exception("List index out of bounds (" + std::to_string(index) + ")") {}
};

namespace xml_errors {
inline EXMLDocError NodeNotFound(std::string_view name) {
  return EXMLDocError("Node \"" + std::string(name) + "\" not found");
}
inline EXMLDocError NotSingleTextNode(std::string_view name) {
  return EXMLDocError("Element \"" + std::string(name) + "\" does not contain a single text node", std::string(name));
}
inline EXMLDocError Detached() {
  return EXMLDocError("O nó pertence a um conteúdo do documento XML que já foi substituído");
}
inline EXMLDocError ArgumentOutOfRange() { return EXMLDocError("Argument out of range"); }
}  // namespace xml_errors
