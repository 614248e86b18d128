#pragma once
// Failures of the office documents: a spreadsheet or PDF that cannot be written, an input
// that cannot be read.
#include "platform/base/exceptions.h"

namespace office {

class EOfficeError : public Exception {
public:
  using Exception::Exception;
};

}  // namespace office
