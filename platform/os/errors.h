#pragma once
// Failures of the operating system services: a file that cannot be written, a program or a
// library that cannot be started or loaded. Code is the errno value when there is one.
#include "platform/base/exceptions.h"

#include <string>

namespace os {

class EOSError : public Exception {
public:
  explicit EOSError(std::string message, int code = 0) : Exception(std::move(message)), code_(code) {}
  int Code() const noexcept { return code_; }

private:
  int code_;
};

// What an errno value means, in the system's words ("arquivo ou pasta inexistente").
std::string DescricaoErro(int code);

}  // namespace os
