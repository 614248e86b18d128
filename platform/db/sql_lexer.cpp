/*
 * Cuts SQL text into tokens in one left-to-right pass, and offers helpers that step over blanks,
 * compare text ignoring case and glue tokens back together. Tokenize gives every byte to exactly
 * one token, so joining an untouched list restores the input. A caller can therefore replace
 * single tokens and leave the rest as written.
 */
#include "platform/db/sql_lexer.h"

#include <array>
#include <cctype>

namespace sql {
namespace {

// Bytes from 0x80 up count as letters, so a UTF-8 name such as Número stays one Word.
bool IsNameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool IsNamePart(unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c == '#' || c >= 0x80; }

constexpr std::array<std::string_view, 10> kTwoCharSymbols = {
    ":=", "::", "||", "<=", ">=", "<>", "!=", "=>", "..", "**"};

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool Token::IsWord(std::string_view word) const { return kind == TokenKind::Word && EqualsIgnoringCase(text, word); }

// Each branch pushes one token that ends past i, which is what makes the loop finish. The order of
// the tests matters: comments are tried before symbols, or "--" would come out as two minus signs.
Tokens Tokenize(std::string_view s) {
  Tokens out;
  std::size_t i = 0;
  const std::size_t n = s.size();
  auto push = [&](TokenKind kind, std::size_t end) {
    out.push_back({kind, std::string(s.substr(i, end - i))});
    i = end;
  };
  while (i < n) {
    const unsigned char c = s[i];
    std::size_t j = i + 1;
    if (std::isspace(c)) {
      while (j < n && std::isspace(static_cast<unsigned char>(s[j]))) ++j;
      push(TokenKind::Space, j);
    } else if (c == '-' && j < n && s[j] == '-') {
      while (j < n && s[j] != '\n') ++j;
      push(TokenKind::Comment, j);
    } else if (c == '/' && j < n && s[j] == '*') {
      const auto close = s.find("*/", j + 1);
      push(TokenKind::Comment, close == std::string_view::npos ? n : close + 2);
    } else if (c == '\'' || c == '"') {
      // A doubled quote inside stays inside; an unclosed literal runs to the end.
      while (j < n) {
        if (s[j] == static_cast<char>(c)) {
          if (j + 1 < n && s[j + 1] == static_cast<char>(c)) {
            j += 2;
            continue;
          }
          ++j;
          break;
        }
        ++j;
      }
      if (j > n) j = n;
      push(c == '\'' ? TokenKind::String : TokenKind::QuotedName, j);
    } else if (IsNameStart(c)) {
      while (j < n && IsNamePart(static_cast<unsigned char>(s[j]))) ++j;
      push(TokenKind::Word, j);
    } else if (std::isdigit(c) || (c == '.' && j < n && std::isdigit(static_cast<unsigned char>(s[j])))) {
      while (j < n && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) {
        if (s[j] == '.' && j + 1 < n && s[j + 1] == '.') break;  // a range "1..5"
        ++j;
      }
      // The exponent is taken only if a digit follows: "2e-3" is one Number, while "2end" gives
      // the Number 2 and the Word end.
      if (j < n && (s[j] == 'e' || s[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < n && (s[k] == '+' || s[k] == '-')) ++k;
        if (k < n && std::isdigit(static_cast<unsigned char>(s[k]))) {
          j = k;
          while (j < n && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        }
      }
      push(TokenKind::Number, j);
    } else if (c == ':' && j < n && (IsNamePart(static_cast<unsigned char>(s[j]))) && !(i > 0 && s[i - 1] == ':')) {
      while (j < n && IsNamePart(static_cast<unsigned char>(s[j]))) ++j;
      push(TokenKind::Bind, j);
    } else {
      // ":=" and "::" arrive here because the character after the colon is no name part. At the
      // last byte substr yields a single character, which matches no pair.
      const std::string_view two = s.substr(i, 2);
      bool matched = false;
      for (auto symbol : kTwoCharSymbols)
        if (two == symbol) {
          push(TokenKind::Symbol, i + 2);
          matched = true;
          break;
        }
      if (!matched) push(TokenKind::Symbol, j);
    }
  }
  return out;
}

std::string Join(const Tokens& tokens) { return Join(tokens, 0, tokens.size()); }

std::string Join(const Tokens& tokens, std::size_t begin, std::size_t end) {
  std::string out;
  for (std::size_t i = begin; i < end && i < tokens.size(); ++i) out += tokens[i].text;
  return out;
}

std::size_t NextSignificant(const Tokens& tokens, std::size_t from) {
  while (from < tokens.size() && tokens[from].IsBlank()) ++from;
  return from;
}

// The index is signed so that running off the front can end at -1; from must be below
// tokens.size(), as no upper bound is checked.
long PreviousSignificant(const Tokens& tokens, long from) {
  while (from >= 0 && tokens[static_cast<std::size_t>(from)].IsBlank()) --from;
  return from;
}

}  // namespace sql
