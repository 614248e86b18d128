#pragma once
// A SOAP fault answered by a service. The message is the fault string.
#include "platform/base/exceptions.h"

#include <string>

class ESoapFault : public Exception {
public:
  ESoapFault(std::string faultCode, std::string faultString, std::string faultActor, std::string detail)
      : Exception(std::move(faultString)),
        faultCode_(std::move(faultCode)),
        faultActor_(std::move(faultActor)),
        detail_(std::move(detail)) {}

  const std::string& FaultCode() const { return faultCode_; }  // as written, e.g. "s:Client"
  const std::string& FaultString() const { return Message(); }
  const std::string& FaultActor() const { return faultActor_; }
  const std::string& Detail() const { return detail_; }  // the detail element's content as XML

private:
  std::string faultCode_;
  std::string faultActor_;
  std::string detail_;
};
