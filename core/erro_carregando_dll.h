#pragma once
// Raised with the text "erro tratado" by an operation that calls a print routine by its
// export name when that name is empty or not among the module's exports; the same
// operation catches it and shows its own message.
#include "platform/base/exceptions.h"

class ErroCarregandoDll : public Exception {
public:
  using Exception::Exception;
};
