#pragma once
// Named binds of a statement: ":name" (names compare ignoring case, numeric names such as
// ":1" allowed); "::" casts and text inside quotes or comments are not binds. A name that
// occurs several times is one parameter.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/sql_lexer.h"

namespace sql {

// Distinct bind names in order of first occurrence, as written.
std::vector<std::string> BindNames(std::string_view text);
std::vector<std::string> BindNames(const Tokens& tokens);

// The text with each bind replaced by $n (n = position of its name in `names`).
struct PositionalSql {
  std::string text;
  std::vector<std::string> names;
};
PositionalSql ToPositional(std::string_view text);
PositionalSql ToPositional(const Tokens& tokens);

}  // namespace sql
