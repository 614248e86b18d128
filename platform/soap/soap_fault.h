#pragma once
// A SOAP fault answered by a service. The message is the fault string. A peer may send texts
// of any size, so each part is kept up to a bound and cut there.
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

#include <cstddef>
#include <string>

inline constexpr std::size_t kMaxFaultStringBytes = 4000;
inline constexpr std::size_t kMaxFaultDetailBytes = 64 * 1024;
inline constexpr std::size_t kMaxFaultNameBytes = 256;  // code and actor

class ESoapFault : public Exception {
public:
  ESoapFault(std::string faultCode, std::string faultString, std::string faultActor, std::string detail)
      : Exception(Abbreviated(faultString, kMaxFaultStringBytes)),
        faultCode_(Abbreviated(faultCode, kMaxFaultNameBytes)),
        faultActor_(Abbreviated(faultActor, kMaxFaultNameBytes)),
        detail_(Abbreviated(detail, kMaxFaultDetailBytes)) {}

  const std::string& FaultCode() const { return faultCode_; }  // as written, e.g. "s:Client"
  const std::string& FaultString() const { return Message(); }
  const std::string& FaultActor() const { return faultActor_; }
  const std::string& Detail() const { return detail_; }  // the detail element's content as XML

private:
  std::string faultCode_;
  std::string faultActor_;
  std::string detail_;
};

// An answer the runtime refuses to read (nested deeper than any contract), raised as a fault
// of the answering side that names the operation.
class ESoapReplyError : public ESoapFault {
public:
  ESoapReplyError(const std::string& operation, const std::string& reason)
      : ESoapFault("Server", "A resposta da operação " + operation + " foi recusada: " + reason, "", "") {}
};
