/*
 * Collects the named binds of a token list and rewrites them as $n, giving a repeated name the
 * number of its first occurrence.
 */
#include "platform/db/sql_params.h"

#include "platform/db/sql_lexer.h"

namespace sql {
namespace {

// An absent name yields names.size(), which is also the index it gets when appended next.
std::size_t IndexOf(const std::vector<std::string>& names, const std::string& name) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (EqualsIgnoringCase(names[i], name)) return i;
  return names.size();
}

}  // namespace

std::vector<std::string> BindNames(std::string_view text) { return BindNames(Tokenize(text)); }

std::vector<std::string> BindNames(const Tokens& tokens) {
  std::vector<std::string> names;
  for (const Token& t : tokens)
    if (t.kind == TokenKind::Bind && IndexOf(names, t.BindName()) == names.size()) names.push_back(t.BindName());
  return names;
}

PositionalSql ToPositional(std::string_view text) { return ToPositional(Tokenize(text)); }

PositionalSql ToPositional(const Tokens& tokens) {
  PositionalSql out;
  for (const Token& t : tokens) {
    if (t.kind != TokenKind::Bind) {
      out.text += t.text;
      continue;
    }
    // For ":a, :b, :A" the text becomes "$1, $2, $1" and names holds a and b.
    std::size_t i = IndexOf(out.names, t.BindName());
    if (i == out.names.size()) out.names.push_back(t.BindName());
    out.text += "$" + std::to_string(i + 1);
  }
  return out;
}

}  // namespace sql
