#pragma once
// The material search both item forms open from the code's button: the second global search
// over the form's statement, blocked materials in red for the time of the call.
#include "platform/base/variant.h"

#include <string>

// The code chosen (null: none).
Variant PesquisaMaterial(const std::string& Sql);
