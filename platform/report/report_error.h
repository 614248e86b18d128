#pragma once
// Failures of the report layer: undecodable pictures, output that cannot be written, a
// device asked for when the front-end installed none.
#include "platform/base/exceptions.h"

class EReportError : public Exception {
public:
  using Exception::Exception;
};
