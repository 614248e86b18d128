#pragma once
// SOAP 1.1 document/literal messages of an invokable interface as registered: the request
// body holds one element named after the operation, in the interface's namespace, with one
// child element per parameter in declared order; the answer's body holds the operation's
// response element with the result element (the registered return name) inside.
#include "platform/soap/marshal.h"
#include "platform/soap/registry.h"

#include <span>
#include <string>
#include <string_view>

// Exception when the operation is not declared, the argument count differs or the interface
// is not in document style.
std::string BuildSoapRequest(const TRegisteredInterface& intf, std::string_view operation,
                             std::span<const TSoapArg> args, const TRemotableTypeRegistry& types);

// The operation's result (DefaultValue of the result type when the answer has no result
// element). ESoapFault for a fault; Exception for an answer that is not a SOAP envelope.
TSoapValue ParseSoapResponse(const TRegisteredInterface& intf, std::string_view operation, std::string_view xml,
                             const TRemotableTypeRegistry& types);

// "ISO-8859-1" (any case) or "latin1": messages in Latin-1; any other encoding is UTF-8.
bool IsLatin1Encoding(std::string_view encoding);

// True when the text is a SOAP envelope whose body holds a fault.
bool IsSoapFault(std::string_view xml);
