#pragma once
// Splits SQL text into tokens whose texts joined give the text back unchanged, so the
// dialect rules and the parameter parser rewrite only what they match and never touch
// string literals, quoted names or comments.
#include <string>
#include <string_view>
#include <vector>

namespace sql {

enum class TokenKind {
  Space,       // blanks and line breaks
  Comment,     // -- to end of line, /* ... */
  String,      // '...' with '' inside
  QuotedName,  // "..."
  Word,        // names and keywords
  Number,
  Bind,   // :name or :1 (not ::, not :=)
  Symbol  // one operator or punctuation: ( ) , ; . := :: || <= >= <> != =>
};

struct Token {
  TokenKind kind;
  std::string text;

  bool IsWord(std::string_view word) const;  // a Word equal to `word`, ignoring case
  bool IsSymbol(std::string_view symbol) const { return kind == TokenKind::Symbol && text == symbol; }
  bool IsBlank() const { return kind == TokenKind::Space || kind == TokenKind::Comment; }
  bool IsName() const { return kind == TokenKind::Word || kind == TokenKind::QuotedName; }
  std::string BindName() const { return text.substr(1); }  // only for Bind tokens
};

using Tokens = std::vector<Token>;

Tokens Tokenize(std::string_view text);
std::string Join(const Tokens& tokens);
std::string Join(const Tokens& tokens, std::size_t begin, std::size_t end);

// Index of the next / previous token that is not blank, or npos / -1 style sentinels.
std::size_t NextSignificant(const Tokens& tokens, std::size_t from);  // tokens.size() if none
long PreviousSignificant(const Tokens& tokens, long from);            // -1 if none

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

}  // namespace sql
