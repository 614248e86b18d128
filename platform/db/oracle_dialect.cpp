/*
 * Rewrites Oracle SQL as SQL for PostgreSQL, working on tokens without a full grammar.
 * NormalizeOracleTokens runs the passes in a fixed order: database links, then single words and
 * dotted names, then a tree of parenthesised groups rewritten from the innermost level outwards,
 * which is finally flattened into tokens again. A construct that a rule does not recognise is
 * passed on as written, with no error. The alias counter is shared by the levels of one call, and
 * the list of links is read once per process.
 */
#include "platform/db/oracle_dialect.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <set>

namespace sql {
namespace {

// ---------------------------------------------------------------- word-level rules

bool IsStatementStart(const Tokens& out) {
  // Judges by the output so far. It lets NormalizeWords tell a DELETE statement from the DELETE in
  // ON DELETE CASCADE, where the word before is ON.
  const long p = PreviousSignificant(out, static_cast<long>(out.size()) - 1);
  if (p < 0) return true;
  const Token& t = out[static_cast<std::size_t>(p)];
  return t.IsSymbol(";") || t.IsSymbol("(") || t.IsWord("BEGIN") || t.IsWord("THEN") || t.IsWord("ELSE") ||
         t.IsWord("LOOP");
}

// The last significant token of any kind, or null at the start. The pointer goes into `out`, so it
// is good only until the next push_back.
const Token* PreviousWord(const Tokens& out) {
  const long p = PreviousSignificant(out, static_cast<long>(out.size()) - 1);
  return p < 0 ? nullptr : &out[static_cast<std::size_t>(p)];
}

// Doubles inner quotes: it's becomes 'it''s'.
std::string QuoteText(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') out += '\'';
    out += c;
  }
  return out + "'";
}

// "SET ROLE name IDENTIFIED BY ...": true when `out` ends with SET ROLE name.
bool AfterSetRole(const Tokens& out) {
  long p = PreviousSignificant(out, static_cast<long>(out.size()) - 1);
  if (p < 0 || !out[static_cast<std::size_t>(p)].IsName()) return false;
  p = PreviousSignificant(out, p - 1);
  if (p < 0 || !out[static_cast<std::size_t>(p)].IsWord("ROLE")) return false;
  p = PreviousSignificant(out, p - 1);
  return p >= 0 && out[static_cast<std::size_t>(p)].IsWord("SET");
}

void TrimTrailingBlanks(Tokens& out) {
  while (!out.empty() && out.back().kind == TokenKind::Space) out.pop_back();
}

// After a complete expression (a name, a literal, ")") or AS a word is a column alias.
bool IsAliasPosition(const Tokens& out) {
  // After one of these words an expression begins, so the next word is no alias. In "SELECT ROWID"
  // the word is the column; in "SELECT A ROWID" it follows a name and is an alias.
  static const std::array<std::string_view, 26> kExpressionStarts = {
      "SELECT", "WHERE", "AND", "OR",     "NOT",   "BY",   "ON",      "DISTINCT", "WHEN",
      "THEN",   "ELSE",  "SET", "IN",     "IS",    "LIKE", "BETWEEN", "CASE",     "RETURNING",
      "VALUES", "ALL",   "ANY", "HAVING", "PRIOR", "INTO", "EXISTS",  "SOME"};
  const Token* before = PreviousWord(out);
  if (!before) return false;
  if (before->IsWord("AS")) return true;
  if (before->kind == TokenKind::Word)
    return std::none_of(kExpressionStarts.begin(), kExpressionStarts.end(),
                        [&](std::string_view w) { return before->IsWord(w); });
  return before->kind == TokenKind::String || before->kind == TokenKind::Number ||
         before->kind == TokenKind::QuotedName || before->IsSymbol(")");
}

bool ValidPrefix(std::string_view prefix) {
  return !prefix.empty() && std::all_of(prefix.begin(), prefix.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& DatabaseLinks() {
  // Built at the first call and kept, so a later change of the environment variable has no effect.
  // An unset or empty variable gives the default entry. Entries have the form NAME=prefix, and
  // blanks are not trimmed.
  static const auto links = [] {
    std::vector<std::pair<std::string, std::string>> out;
    const char* setting = std::getenv("RECV_DB_LINKS");
    const std::string text = setting && *setting ? setting : "MASTER=master_";
    std::size_t start = 0;
    while (start <= text.size()) {
      auto stop = text.find_first_of(",;", start);
      if (stop == std::string::npos) stop = text.size();
      const std::string entry = text.substr(start, stop - start);
      const auto eq = entry.find('=');
      // A prefix goes into names unquoted: anything but lower-case letters, digits and "_"
      // leaves the link unknown.
      if (eq != std::string::npos && eq > 0 && ValidPrefix(entry.substr(eq + 1)))
        out.emplace_back(entry.substr(0, eq), entry.substr(eq + 1));
      start = stop + 1;
    }
    return out;
  }();
  return links;
}

Tokens RewriteDatabaseLinks(const Tokens& in) {
  bool any = false;
  for (const Token& t : in) any = any || t.IsSymbol("@");
  // Without an "@" the tokens are returned unchanged.
  if (!any) return in;
  Tokens out;
  out.reserve(in.size() + 4);
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Token& t = in[i];
    // A name behind a "." is the tail of something already copied, so it cannot start an object
    // name here.
    if (!t.IsName() || (i > 0 && in[i - 1].IsSymbol("."))) {
      out.push_back(t);
      continue;
    }
    std::size_t end = i + 1;
    while (end + 1 < in.size() && in[end].IsSymbol(".") && in[end + 1].IsName()) end += 2;
    // The link must follow the name and "@" with no blank between. The loop has no break, so of
    // two entries for the same link the last one counts.
    const std::string* prefix = nullptr;
    if (end + 1 < in.size() && in[end].IsSymbol("@") && in[end + 1].kind == TokenKind::Word)
      for (const auto& [link, p] : DatabaseLinks())
        if (EqualsIgnoringCase(link, in[end + 1].text)) prefix = &p;
    // An unknown link or a quoted first name is left alone: the dotted name is copied here, and
    // "@" and the link follow in the next turns.
    if (!prefix || t.kind != TokenKind::Word) {
      for (std::size_t k = i; k < end; ++k) out.push_back(in[k]);
      i = end - 1;
      continue;
    }
    // The link's stand-in of a schema is the schema's name behind the link's prefix; an
    // unqualified object (a table, a sequence before .NEXTVAL) is the stand-in of public's.
    const std::size_t parts = (end - i + 1) / 2;
    const bool unqualified = parts == 1 || (parts == 2 && in[end - 1].IsWord("NEXTVAL"));
    // With the prefix master_, EMP@MASTER becomes master_public.EMP, SEQ.NEXTVAL@MASTER becomes
    // master_public.SEQ.NEXTVAL, and HR.EMP@MASTER becomes master_HR.EMP.
    if (unqualified) {
      out.push_back({TokenKind::Word, *prefix + "public"});
      out.push_back({TokenKind::Symbol, "."});
      out.push_back(t);
    } else {
      out.push_back({TokenKind::Word, *prefix + t.text});
    }
    for (std::size_t k = i + 1; k < end; ++k) out.push_back(in[k]);
    i = end + 1;  // past "@ LINK"
  }
  return out;
}

Tokens NormalizeWords(const Tokens& in) {
  // One pass from left to right: the rules look ahead in `in` and look back in `out`, which
  // already holds rewritten words. The first rule that matches writes its tokens and continues; a
  // name that no rule takes is copied at the end of the loop.
  Tokens out;
  out.reserve(in.size() + 8);
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Token& t = in[i];
    if (t.kind == TokenKind::String && t.text == "''") {  // Oracle's empty text is NULL
      out.push_back({TokenKind::Word, "NULL"});
      continue;
    }
    if (!t.IsName() || (i > 0 && in[i - 1].IsSymbol("."))) {
      out.push_back(t);
      continue;
    }
    // A dotted name: parts at i, i+2, i+4 ...
    std::vector<std::size_t> parts{i};
    std::size_t end = i + 1;
    while (end + 1 < in.size() && in[end].IsSymbol(".") && in[end + 1].IsName()) {
      parts.push_back(end + 1);
      end += 2;
    }
    // Tells a plain word from a call of the same name: SYSDATE or USER followed by "(" is left as
    // it stands.
    const std::size_t next = NextSignificant(in, end);
    const bool callFollows = next < in.size() && in[next].IsSymbol("(");
    auto partText = [&](std::size_t k) -> const std::string& { return in[parts[k]].text; };

    // HR.SEQ.NEXTVAL becomes nextval('HR.SEQ'). The name goes unquoted inside the literal, so
    // PostgreSQL folds its case as it does for an ordinary identifier.
    if ((parts.size() == 2 || parts.size() == 3) && in[parts.back()].IsWord("NEXTVAL")) {
      std::string name = partText(0);
      if (parts.size() == 3) name += "." + partText(1);
      out.push_back({TokenKind::Word, "nextval"});
      out.push_back({TokenKind::Symbol, "("});
      out.push_back({TokenKind::String, QuoteText(name)});
      out.push_back({TokenKind::Symbol, ")"});
      i = end - 1;
      continue;
    }
    // T.ROWID is a column wherever it stands, but a bare ROWID may be an alias. In "T.ROWID ROWID"
    // the first becomes a call ending in ")", and the second, coming after that ")", is kept as
    // the column's name.
    if ((parts.size() == 2 || (parts.size() == 1 && !IsAliasPosition(out))) && in[parts.back()].IsWord("ROWID") &&
        !callFollows) {
      // The row identity as text; the column keeps the name ROWID.
      out.push_back({TokenKind::Word, "compat.rowid"});
      out.push_back({TokenKind::Symbol, "("});
      if (parts.size() == 2) {
        out.push_back(in[parts[0]]);
        out.push_back({TokenKind::Symbol, "."});
      }
      out.push_back({TokenKind::Word, "ctid"});
      out.push_back({TokenKind::Symbol, ")"});
      i = end - 1;
      continue;
    }
    // A packaged function becomes one function of the schema, its name joined by two underscores:
    // HR.PKG_X.F becomes HR.PKG_X__F(). The parentheses are added when absent because PostgreSQL
    // calls no function without them. A name with neither the PKG_ prefix nor a "(", such as
    // HR.EMP.ID, stays a column.
    if (parts.size() == 3 && in[parts[1]].kind == TokenKind::Word && in[parts[2]].kind == TokenKind::Word &&
        (StartsWithIgnoringCase(partText(1), "PKG_") || callFollows)) {
      out.push_back(in[parts[0]]);
      out.push_back({TokenKind::Symbol, "."});
      out.push_back({TokenKind::Word, partText(1) + "__" + partText(2)});
      if (!callFollows) {
        out.push_back({TokenKind::Symbol, "("});
        out.push_back({TokenKind::Symbol, ")"});
      }
      i = end - 1;
      continue;
    }
    if (parts.size() == 1 && t.kind == TokenKind::Word) {
      if (t.IsWord("SYSDATE") && !callFollows) {
        out.push_back({TokenKind::Word, "compat.sysdate()"});
        continue;
      }
      if (t.IsWord("USER") && !callFollows) {
        // In ALTER USER, CREATE USER and DROP USER the word is part of the command, not the
        // function.
        const Token* before = PreviousWord(out);
        if (!before || !(before->IsWord("ALTER") || before->IsWord("CREATE") || before->IsWord("DROP"))) {
          out.push_back({TokenKind::Word, "upper(session_user::text)"});
          continue;
        }
      }
      if (t.IsWord("MINUS")) {
        out.push_back({TokenKind::Word, "EXCEPT"});
        continue;
      }
      // PostgreSQL's SET ROLE takes no password clause. AfterSetRole limits this to that
      // statement, so the clause in CREATE USER is kept.
      if (t.IsWord("IDENTIFIED") && AfterSetRole(out)) {
        TrimTrailingBlanks(out);  // drops the password up to the end of the statement
        while (i + 1 < in.size() && !in[i + 1].IsSymbol(";")) ++i;
        continue;
      }
      // Oracle allows DELETE EMP where PostgreSQL wants DELETE FROM EMP. Only DELETE and FROM are
      // written here; the blank and the table name follow from the input in the next turns.
      if (t.IsWord("DELETE") && IsStatementStart(out) && next < in.size() && in[next].IsName() &&
          !in[next].IsWord("FROM")) {
        out.push_back(t);
        out.push_back({TokenKind::Space, " "});
        out.push_back({TokenKind::Word, "FROM"});
        continue;
      }
    }
    // Copies the whole dotted name at once, so its later parts are not looked at as words of their
    // own.
    for (std::size_t k = i; k < end; ++k) out.push_back(in[k]);
    i = end - 1;
  }
  return out;
}

// ---------------------------------------------------------------- query-level rules
namespace {

// The statement as nested parenthesised groups, so each query level is seen on its own.
struct Item {
  // For a group this is the "(" itself.
  Token token;
  bool group = false;
  // False when the input ended before the ")", so that writing the tree back adds no parenthesis
  // that was not there.
  bool closed = false;
  std::vector<Item> children;

  // These three are false for a group, so a search for a word or symbol at one level does not look
  // inside parentheses.
  bool IsBlank() const { return !group && token.IsBlank(); }
  bool IsWord(std::string_view w) const { return !group && token.IsWord(w); }
  bool IsSymbol(std::string_view s) const { return !group && token.IsSymbol(s); }
};
using Items = std::vector<Item>;

// `i` is shared by the whole recursion: a nested call consumes its ")" and the caller goes on
// behind it. A ")" with no group open is kept as an ordinary item, so unbalanced text survives
// unchanged.
Items BuildTree(const Tokens& tokens, std::size_t& i, bool nested, bool& closed) {
  Items items;
  while (i < tokens.size()) {
    const Token& t = tokens[i++];
    if (t.IsSymbol("(")) {
      Item g{t, true, false, {}};
      g.children = BuildTree(tokens, i, true, g.closed);
      items.push_back(std::move(g));
    } else if (t.IsSymbol(")") && nested) {
      closed = true;
      return items;
    } else {
      items.push_back({t, false, false, {}});
    }
  }
  return items;
}

Items BuildTree(const Tokens& tokens) {
  std::size_t i = 0;
  bool closed = false;
  return BuildTree(tokens, i, false, closed);
}

// The inverse of BuildTree: the token texts joined as they stand, blanks included.
void Write(const Items& items, std::size_t begin, std::size_t end, std::string& out) {
  for (std::size_t i = begin; i < end && i < items.size(); ++i) {
    const Item& it = items[i];
    if (it.group) {
      out += "(";
      Write(it.children, 0, it.children.size(), out);
      if (it.closed) out += ")";
    } else {
      out += it.token.text;
    }
  }
}

std::string Text(const Items& items, std::size_t begin, std::size_t end) {
  std::string out;
  Write(items, begin, end, out);
  return out;
}

std::string UpperText(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Drops blanks at both ends only; those inside stay.
std::string Trimmed(const Items& items, std::size_t begin, std::size_t end) {
  while (begin < end && items[begin].IsBlank()) ++begin;
  while (end > begin && items[end - 1].IsBlank()) --end;
  return Text(items, begin, end);
}

// Returns items.size() when only blanks are left, so callers test the index before using it.
std::size_t NextItem(const Items& items, std::size_t from) {
  while (from < items.size() && items[from].IsBlank()) ++from;
  return from;
}

// Signed because it returns -1 when nothing significant comes before.
long PreviousItem(const Items& items, long from) {
  while (from >= 0 && items[static_cast<std::size_t>(from)].IsBlank()) --from;
  return from;
}

bool IsQueryGroup(const Item& item) {
  if (!item.group) return false;
  const std::size_t first = NextItem(item.children, 0);
  return first < item.children.size() && (item.children[first].IsWord("SELECT") || item.children[first].IsWord("WITH"));
}

using WordList = std::vector<std::string_view>;

bool IsAnyWord(const Item& item, const WordList& words) {
  return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return item.IsWord(w); });
}

const WordList kSetOperators = {"UNION", "EXCEPT", "MINUS", "INTERSECT"};
// Words that end the conditions of a WHERE.
const WordList kAfterWhere = {"GROUP", "ORDER", "HAVING", "CONNECT", "START",
                              "FOR",   "LIMIT", "OFFSET", "FETCH",   "WINDOW"};
// Words that may follow a table without being its alias.
const WordList kNotAnAlias = {"WHERE",   "GROUP", "ORDER", "HAVING", "UNION", "EXCEPT", "MINUS", "INTERSECT",
                              "CONNECT", "START", "JOIN",  "INNER",  "LEFT",  "RIGHT",  "FULL",  "CROSS",
                              "NATURAL", "ON",    "USING", "FOR",    "LIMIT", "OFFSET", "FETCH", "WINDOW"};

// FROM ( SELECT ... ) without an alias gets one.
void AliasSubqueries(Items& items, int& counter) {
  // Set from FROM until a word that ends its list. Query groups elsewhere, as in the SELECT list
  // or in WHERE, need no alias.
  bool inFrom = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    Item& it = items[i];
    if (it.IsBlank()) continue;
    if (it.IsWord("FROM")) {
      inFrom = true;
      continue;
    }
    // The join words belong to kNotAnAlias but keep the FROM list open; the others, such as WHERE
    // or UNION, close it.
    if (IsAnyWord(it, kNotAnAlias) &&
        !IsAnyWord(it, {"JOIN", "INNER", "LEFT", "RIGHT", "FULL", "CROSS", "NATURAL", "ON", "USING"})) {
      inFrom = false;
      continue;
    }
    if (it.IsWord("SELECT")) {
      inFrom = false;
      continue;
    }
    if (!inFrom || !IsQueryGroup(it)) continue;
    // Only a group directly after FROM, JOIN or "," is a source of rows. In "ON A.ID IN (SELECT
    // ...)" the word before is IN, so that group gets no alias.
    const long before = PreviousItem(items, static_cast<long>(i) - 1);
    if (before < 0) continue;
    const Item& b = items[static_cast<std::size_t>(before)];
    if (!(b.IsWord("FROM") || b.IsWord("JOIN") || b.IsSymbol(","))) continue;
    const std::size_t after = NextItem(items, i + 1);
    const bool hasAlias = after < items.size() && !items[after].group &&
                          ((items[after].token.kind == TokenKind::Word && !IsAnyWord(items[after], kNotAnAlias)) ||
                           items[after].token.kind == TokenKind::QuotedName);
    if (hasAlias) continue;
    // The insertions may move the items, so `it` and `b` must not be used from here on. The
    // counter runs on across levels, giving recv_sq1, recv_sq2 and so on without repeats in one
    // statement.
    items.insert(items.begin() + static_cast<long>(i) + 1, {{TokenKind::Space, " "}, false, false, {}});
    items.insert(items.begin() + static_cast<long>(i) + 2,
                 {{TokenKind::Word, "recv_sq" + std::to_string(++counter)}, false, false, {}});
    i += 2;
  }
}

struct Range {
  std::size_t begin, end;
};

// Splits [begin, end) at AND, keeping BETWEEN x AND y together; nullopt when an OR joins
// conditions at this level (not a simple form).
std::optional<std::vector<Range>> SplitConditions(const Items& items, std::size_t begin, std::size_t end) {
  std::vector<Range> conditions;
  std::size_t start = begin;
  bool betweenOpen = false;
  for (std::size_t i = begin; i < end; ++i) {
    // Sees only an OR of this level; one inside parentheses is hidden in its group and does no
    // harm.
    if (items[i].IsWord("OR")) return std::nullopt;
    if (items[i].IsWord("BETWEEN")) betweenOpen = true;
    if (items[i].IsWord("AND")) {
      // In "A BETWEEN 1 AND 5 AND B = 2" the first AND closes the BETWEEN and the second splits,
      // which gives two conditions.
      if (betweenOpen) {
        betweenOpen = false;
        continue;
      }
      conditions.push_back({start, i});
      start = i + 1;
    }
  }
  conditions.push_back({start, end});
  return conditions;
}

// Indices of the items that are not blank, counted from the start of `items` and not from the
// range.
std::vector<std::size_t> Significant(const Items& items, Range r) {
  std::vector<std::size_t> out;
  for (std::size_t i = r.begin; i < r.end; ++i)
    if (!items[i].IsBlank()) out.push_back(i);
  return out;
}

bool IsOuterMark(const Item& item) {
  // Oracle's (+) mark: a group holding nothing but "+", with or without blanks around it.
  if (!item.group) return false;
  const auto sig = Significant(item.children, {0, item.children.size()});
  return sig.size() == 1 && item.children[sig[0]].IsSymbol("+");
}

// "ROWNUM <= 5", "ROWNUM = 1", "10 > ROWNUM": the number of rows it lets through.
std::optional<long> RownumLimit(const Items& items, Range r) {
  const auto sig = Significant(items, r);
  // Only a bare comparison counts: "ROWNUM <= 5 + 1" has five items and stays an ordinary
  // condition.
  if (sig.size() != 3) return std::nullopt;
  const Item& a = items[sig[0]];
  const Item& op = items[sig[1]];
  const Item& c = items[sig[2]];
  if (op.group) return std::nullopt;
  const Item* number = nullptr;
  std::string relation = op.token.text;
  if (a.IsWord("ROWNUM") && !c.group && c.token.kind == TokenKind::Number) {
    number = &c;
  } else if (c.IsWord("ROWNUM") && !a.group && a.token.kind == TokenKind::Number) {
    number = &a;
    // With ROWNUM on the right the relation is mirrored: "10 > ROWNUM" is read as ROWNUM < 10 and
    // lets 9 rows through.
    if (relation == ">")
      relation = "<";
    else if (relation == ">=")
      relation = "<=";
    else if (relation != "=")
      return std::nullopt;
  } else {
    return std::nullopt;
  }
  const long n = std::stol(number->token.text);
  // Clamped at 0 because PostgreSQL refuses a negative LIMIT.
  if (relation == "<=") return std::max(0L, n);
  if (relation == "<") return std::max(0L, n - 1);
  // Oracle counts a row only once it is accepted, so ROWNUM = 2 never holds and gives 0 rows,
  // while ROWNUM = 1 gives one.
  if (relation == "=") return n == 1 ? 1L : 0L;
  return std::nullopt;
}

struct FromRef {
  Range range;
  // The name by which conditions refer to the table, taken from the last item of its entry: E for
  // "HR.EMP E", EMP for "HR.EMP".
  std::string exposedName;
};

std::optional<std::vector<FromRef>> SplitFrom(const Items& items, std::size_t begin, std::size_t end) {
  std::vector<FromRef> refs;
  std::size_t start = begin;
  // Runs up to and including `end`, so the last entry is closed like one that ends at a comma.
  for (std::size_t i = begin; i <= end; ++i) {
    if (i < end && !items[i].IsSymbol(",")) {
      // A FROM that already uses join syntax is not taken apart.
      if (IsAnyWord(items[i], {"JOIN", "ON", "USING"})) return std::nullopt;
      continue;
    }
    const auto sig = Significant(items, {start, i});
    if (sig.empty()) return std::nullopt;
    const Item& last = items[sig.back()];
    // A group at the end has no name to refer to. AliasSubqueries has run before, so a subquery of
    // this list normally ends in its alias.
    if (last.group) return std::nullopt;
    FromRef ref{{start, i}, last.token.text};
    refs.push_back(ref);
    start = i + 1;
  }
  return refs;
}

// The clauses of one query block, found by structure: a FROM inside CASE ... END or after
// IS [NOT] DISTINCT is an operator's, not the block's.
struct Clauses {
  // Indices into the items. An unset whereEnd means that the conditions run to the end of the
  // block; forUpdate is looked for only once a WHERE is found.
  std::optional<std::size_t> select, from, where, whereEnd, forUpdate;
};

Clauses FindClauses(const Items& items, std::size_t begin, std::size_t end) {
  Clauses c;
  // Needed even for SQL without a CASE of its own: RewriteDecode has already put CASE ... IS NOT
  // DISTINCT FROM ... END into this level, and its FROM must not be taken for the clause.
  int caseDepth = 0;
  for (std::size_t i = begin; i < end; ++i) {
    const Item& it = items[i];
    if (it.group || it.IsBlank()) continue;
    if (it.IsWord("CASE")) {
      ++caseDepth;
      continue;
    }
    if (it.IsWord("END") && caseDepth > 0) {
      --caseDepth;
      continue;
    }
    if (caseDepth > 0) continue;
    if (!c.select && it.IsWord("SELECT")) c.select = i;
    if (!c.from && it.IsWord("FROM")) {
      const long p = PreviousItem(items, static_cast<long>(i) - 1);
      if (p < 0 || !items[static_cast<std::size_t>(p)].IsWord("DISTINCT")) c.from = i;
    } else if (c.from && !c.where && it.IsWord("WHERE")) {
      c.where = i;
    } else if (c.where && !c.whereEnd && IsAnyWord(it, kAfterWhere)) {
      c.whereEnd = i;
    }
    if (c.where && !c.forUpdate && it.IsWord("FOR")) c.forUpdate = i;
  }
  return c;
}

// ROWNUM read as a column numbers the rows of the level's source as they come.
void RownumColumns(Items& items, std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end && i < items.size(); ++i) {
    Item& it = items[i];
    if (it.group) {
      // A nested query has been handled at its own level and is skipped.
      if (!IsQueryGroup(it)) RownumColumns(it.children, 0, it.children.size());
      continue;
    }
    if (it.IsWord("ROWNUM") && !(i > 0 && items[i - 1].IsSymbol(".")))
      it.token = {TokenKind::Word, "row_number() OVER ()"};
  }
}

// The qualifiers of the (+) marks in [begin, end), also inside function calls; false when a
// mark follows something other than qualifier.column.
bool MarkQualifiers(const Items& items, std::size_t begin, std::size_t end, std::vector<std::string>& out) {
  for (std::size_t i = begin; i < end; ++i) {
    const Item& it = items[i];
    // Looks into calls such as NVL(B.X(+), 0), but not into nested queries, whose marks concern
    // their own FROM.
    if (it.group && !IsOuterMark(it)) {
      if (!IsQueryGroup(it) && !MarkQualifiers(it.children, 0, it.children.size(), out)) return false;
      continue;
    }
    if (!IsOuterMark(it)) continue;
    // Steps back from the mark over column, "." and qualifier: for "B.ID (+)" it collects B.
    // Blanks may stand before the mark, but not around the dot.
    const long col = PreviousItem(items, static_cast<long>(i) - 1);
    const long dot = col > 0 ? col - 1 : -1;
    const long qual = dot > 0 ? dot - 1 : -1;
    if (qual < 0 || !items[static_cast<std::size_t>(dot)].IsSymbol(".") ||
        items[static_cast<std::size_t>(qual)].group || items[static_cast<std::size_t>(col)].group)
      return false;
    out.push_back(items[static_cast<std::size_t>(qual)].token.text);
  }
  return true;
}

// The text of [begin, end) without its (+) marks and the blanks before them.
void WriteWithoutMarks(const Items& items, std::size_t begin, std::size_t end, std::string& out) {
  for (std::size_t i = begin; i < end; ++i) {
    const Item& it = items[i];
    if (IsOuterMark(it)) continue;
    if (it.IsBlank() && i + 1 < end && IsOuterMark(items[i + 1])) continue;
    if (it.group) {
      out += "(";
      WriteWithoutMarks(it.children, 0, it.children.size(), out);
      if (it.closed) out += ")";
    } else {
      out += it.token.text;
    }
  }
}

// Every name written as "name." in [begin, end), nested calls included.
void Qualifiers(const Items& items, std::size_t begin, std::size_t end, std::set<std::string>& out) {
  for (std::size_t i = begin; i < end; ++i) {
    const Item& it = items[i];
    if (it.group) {
      if (!IsQueryGroup(it)) Qualifiers(it.children, 0, it.children.size(), out);
      continue;
    }
    // Takes just the first name of a dotted chain, in upper case so that it can be compared with
    // the exposed names.
    if (it.token.IsName() && i + 1 < end && items[i + 1].IsSymbol(".") && !(i > 0 && items[i - 1].IsSymbol(".")))
      out.insert(UpperText(it.token.text));
  }
}

struct OuterCondition {
  std::string joined;           // the outer-joined table's exposed name
  std::string text;             // the condition without its marks
  std::set<std::string> names;  // upper-case qualifiers it reads
};

// FROM a, b, c with outer conditions -> a CROSS JOIN ... LEFT JOIN b ON ...: the tables
// without a condition first, in the FROM order, then each outer-joined table as soon as every
// table its conditions read is joined. nullopt when some condition cannot be placed.
std::optional<std::string> OuterJoinFrom(const Items& items, const std::vector<FromRef>& refs,
                                         const std::vector<OuterCondition>& outer) {
  // The conditions that mark this table, in WHERE order. The pointers go into `outer`, which must
  // not change meanwhile.
  auto conditionsOf = [&](const FromRef& ref) {
    std::vector<const OuterCondition*> on;
    for (const auto& o : outer)
      if (EqualsIgnoringCase(o.joined, ref.exposedName)) on.push_back(&o);
    return on;
  };
  // A mark on a table that this FROM does not list cannot be placed.
  for (const auto& o : outer)
    if (std::none_of(refs.begin(), refs.end(),
                     [&](const FromRef& r) { return EqualsIgnoringCase(o.joined, r.exposedName); }))
      return std::nullopt;
  std::string inner, joins;
  std::set<std::string> joined;
  std::vector<const FromRef*> pending;
  for (const FromRef& ref : refs) {
    if (!conditionsOf(ref).empty()) {
      pending.push_back(&ref);
      continue;
    }
    // CROSS JOIN replaces the comma because a comma binds more weakly than JOIN: in "A, C LEFT
    // JOIN B ON ..." the condition could not refer to A.
    inner += (inner.empty() ? "" : " CROSS JOIN ") + Trimmed(items, ref.range.begin, ref.range.end);
    joined.insert(UpperText(ref.exposedName));
  }
  // With every table marked there is none to start the joins from.
  if (inner.empty()) return std::nullopt;
  // Tells this FROM's tables from other qualifiers. A name not in the set, such as a table of an
  // enclosing query, is not waited for.
  std::set<std::string> exposed;
  for (const FromRef& ref : refs) exposed.insert(UpperText(ref.exposedName));
  // For FROM A, B, C WHERE A.ID = B.ID(+) AND B.X = C.X(+), A starts and B and C wait. B reads
  // only A and itself, so it goes first; then C is ready. The result is A LEFT JOIN B ON A.ID =
  // B.ID LEFT JOIN C ON B.X = C.X. Each turn removes one table, so the loop ends.
  while (!pending.empty()) {
    auto ready = std::find_if(pending.begin(), pending.end(), [&](const FromRef* ref) {
      for (const OuterCondition* c : conditionsOf(*ref))
        for (const std::string& name : c->names)
          if (exposed.count(name) && !joined.count(name) && !EqualsIgnoringCase(name, ref->exposedName)) return false;
      return true;
    });
    // The remaining tables wait for each other, so no order works.
    if (ready == pending.end()) return std::nullopt;
    const FromRef& ref = **ready;
    joins += " LEFT JOIN " + Trimmed(items, ref.range.begin, ref.range.end) + " ON ";
    const auto on = conditionsOf(ref);
    for (std::size_t k = 0; k < on.size(); ++k) joins += (k ? " AND " : "") + on[k]->text;
    joined.insert(UpperText(ref.exposedName));
    pending.erase(ready);
  }
  return inner + joins;
}

void RewriteQueryBlock(Items& items, std::size_t begin, std::size_t end) {
  // Rewrites one query block in place. Apart from the ROWNUM columns of the SELECT list, nothing
  // is changed until the new text is complete, so each early return leaves the block's FROM and
  // WHERE as written.
  const Clauses clauses = FindClauses(items, begin, end);
  // Only the SELECT list is covered; ROWNUM in the WHERE is left for RownumLimit to read as a
  // limit.
  if (clauses.select) RownumColumns(items, *clauses.select + 1, clauses.from.value_or(end));
  if (!clauses.from || !clauses.where) return;
  const std::size_t from = *clauses.from, where = *clauses.where;
  const std::size_t condEnd = clauses.whereEnd.value_or(end);
  const auto conditions = SplitConditions(items, where + 1, condEnd);
  if (!conditions) return;

  std::optional<long> limit;
  std::vector<Range> kept;
  std::vector<OuterCondition> outer;
  for (const Range& c : *conditions) {
    if (auto l = RownumLimit(items, c)) {
      // Conditions joined by AND all hold, so the smallest limit counts: ROWNUM <= 5 AND ROWNUM <
      // 3 gives 2.
      limit = limit ? std::min(*limit, *l) : *l;
      continue;
    }
    std::vector<std::string> marks;
    if (!MarkQualifiers(items, c.begin, c.end, marks)) return;
    if (marks.empty()) {
      kept.push_back(c);
      continue;
    }
    // One condition can belong to the ON of a single table, so marks on two different tables give
    // up the block.
    for (const auto& q : marks)
      if (!EqualsIgnoringCase(q, marks.front())) return;
    OuterCondition o{marks.front(), {}, {}};
    std::string text;
    WriteWithoutMarks(items, c.begin, c.end, text);
    // Tokenized again so that Trimmed can drop the blanks at both ends.
    Items one = BuildTree(Tokenize(text));
    o.text = Trimmed(one, 0, one.size());
    Qualifiers(items, c.begin, c.end, o.names);
    outer.push_back(std::move(o));
  }
  // Without a limit or a mark the block keeps its text exactly, spacing included.
  if (!limit && outer.empty()) return;

  std::string fromText = Trimmed(items, from + 1, where);
  if (!outer.empty()) {
    const auto refs = SplitFrom(items, from + 1, where);
    if (!refs) return;
    const auto joined = OuterJoinFrom(items, *refs, outer);
    if (!joined) return;
    fromText = *joined;
  }

  std::string text = Text(items, begin, from) + "FROM " + fromText;
  // When every condition became a limit or a join, the WHERE goes too.
  if (!kept.empty()) {
    text += " WHERE ";
    for (std::size_t k = 0; k < kept.size(); ++k)
      text += (k ? " AND " : "") + Trimmed(items, kept[k].begin, kept[k].end);
  }
  const std::string limitText = limit ? "LIMIT " + std::to_string(*limit) : "";
  auto separated = [](const std::string& piece) {
    return piece.empty() || piece.front() == ' ' || piece.front() == '\n' ? piece : " " + piece;
  };
  // SELECT A FROM T WHERE ROWNUM <= 5 FOR UPDATE becomes SELECT A FROM T LIMIT 5 FOR UPDATE.
  if (limit && clauses.forUpdate && *clauses.forUpdate >= condEnd) {
    // LIMIT goes before FOR UPDATE.
    text += separated(Trimmed(items, condEnd, *clauses.forUpdate)) + " " + limitText + " " +
            Trimmed(items, *clauses.forUpdate, end);
    std::size_t stop = end;
    while (stop > *clauses.forUpdate && items[stop - 1].IsBlank()) --stop;
    text += Text(items, stop, end);
  } else {
    // Before the trailing blanks and ";" of the statement.
    std::size_t stop = end;
    while (stop > condEnd && (items[stop - 1].IsBlank() || items[stop - 1].IsSymbol(";"))) --stop;
    text += separated(Trimmed(items, condEnd, stop));
    if (limit) text += " " + limitText;
    text += Text(items, stop, end);
  }
  // The text is tokenized anew, which also splits words that held several tokens, such as
  // row_number() OVER (). The block may change its length, so indices behind `begin` are no longer
  // valid.
  Items rebuilt = BuildTree(Tokenize(text));
  items.erase(items.begin() + static_cast<long>(begin), items.begin() + static_cast<long>(end));
  items.insert(items.begin() + static_cast<long>(begin), rebuilt.begin(), rebuilt.end());
}

// The arguments of a call's group, split at its top-level commas.
std::vector<Range> Arguments(const Items& args) {
  // An empty list still gives one empty range, so the count is never 0.
  std::vector<Range> out;
  std::size_t start = 0;
  for (std::size_t k = 0; k <= args.size(); ++k)
    if (k == args.size() || args[k].IsSymbol(",")) {
      out.push_back({start, k});
      start = k + 1;
    }
  return out;
}

// A literal, a bind or NULL: a value whose type PostgreSQL takes from the other arguments.
bool IsLiteralOrBind(const Items& items, Range r) {
  const auto sig = Significant(items, r);
  // A negative number is two items, "-" and the digits.
  if (sig.size() == 2 && items[sig[0]].IsSymbol("-") && !items[sig[1]].group)
    return items[sig[1]].token.kind == TokenKind::Number;
  if (sig.size() != 1 || items[sig[0]].group) return false;
  const Token& t = items[sig[0]].token;
  return t.kind == TokenKind::String || t.kind == TokenKind::Number || t.kind == TokenKind::Bind || t.IsWord("NULL");
}

// An integer literal ("0", "-1") as the text Oracle converts it to, or nullopt.
std::optional<std::string> IntegerLiteralText(const Items& items, Range r) {
  const auto sig = Significant(items, r);
  bool negative = false;
  std::size_t k = 0;
  if (sig.size() == 2 && items[sig[0]].IsSymbol("-")) {
    negative = true;
    k = 1;
  } else if (sig.size() != 1) {
    return std::nullopt;
  }
  const Item& n = items[sig[k]];
  // Accepts digits only, so 1.5 is not an integer literal and stays unquoted.
  if (n.group || n.token.kind != TokenKind::Number ||
      !std::all_of(n.token.text.begin(), n.token.text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::string digits = n.token.text;
  // Drops leading zeros but keeps the last digit: 007 gives 7 and 000 gives 0. A negative zero
  // loses its sign below.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  return (negative && digits != "0" ? "-" : "") + digits;
}

// Oracle converts an integer literal to the type of the values beside it (NVL(texto, 0) is a
// text); PostgreSQL does that only with a quoted literal, which it reads as that type. So an
// integer literal among values of which one is an expression (a column, a call) is quoted;
// among literals and binds alone it stays a number.
void QuoteIntegerLiterals(Items& items, const std::vector<Range>& values) {
  bool expression = false;
  for (const Range& r : values) expression = expression || !IsLiteralOrBind(items, r);
  if (!expression) return;
  // From the last value to the first, because removing a "-" shifts the items behind it while
  // earlier ranges stay valid. The caller's ranges are stale afterwards.
  for (auto r = values.rbegin(); r != values.rend(); ++r) {
    const auto text = IntegerLiteralText(items, *r);
    if (!text) continue;
    const auto sig = Significant(items, *r);
    // For -1 the digits become '-1' and the separate "-" is then removed.
    items[sig.back()].token = {TokenKind::String, "'" + *text + "'"};
    if (sig.size() == 2) items.erase(items.begin() + static_cast<long>(sig.front()));
  }
}

// NVL(a, b) -> COALESCE(a, b), NVL2(e, a, b) -> CASE WHEN (e) IS NOT NULL THEN a ELSE b END:
// orafce's NVL wants one type for both arguments (no varchar with text, date with timestamp,
// nor an empty bind, a NULL of no type); COALESCE and CASE unify them as Oracle does.
void RewriteNvl(Items& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool nvl = items[i].IsWord("NVL"), nvl2 = items[i].IsWord("NVL2");
    // A name behind a "." belongs to some schema or package and is not the built-in function.
    if ((!nvl && !nvl2) || (i > 0 && items[i - 1].IsSymbol("."))) continue;
    const std::size_t g = NextItem(items, i + 1);
    if (g >= items.size() || !items[g].group || !items[g].closed) continue;
    Items& args = items[g].children;
    std::vector<Range> parts = Arguments(args);
    // NVL(VALOR, 0) becomes COALESCE(VALOR, '0'), while NVL(:P, 0) keeps the plain 0 because no
    // argument is an expression. Only the name changes; the group of arguments stays in place.
    if (nvl && parts.size() == 2) {
      QuoteIntegerLiterals(args, parts);
      items[i].token.text = "COALESCE";
      continue;
    }
    if (!nvl2 || parts.size() != 3) continue;
    // Only the two results must agree in type; the tested value takes no part. Quoting may have
    // removed items, so the ranges are computed again before they are used.
    QuoteIntegerLiterals(args, {parts[1], parts[2]});
    parts = Arguments(args);
    const std::string text = "CASE WHEN (" + Trimmed(args, parts[0].begin, parts[0].end) + ") IS NOT NULL THEN " +
                             Trimmed(args, parts[1].begin, parts[1].end) + " ELSE " +
                             Trimmed(args, parts[2].begin, parts[2].end) + " END";
    Items rebuilt = BuildTree(Tokenize(text));
    items.erase(items.begin() + static_cast<long>(i), items.begin() + static_cast<long>(g) + 1);
    items.insert(items.begin() + static_cast<long>(i), rebuilt.begin(), rebuilt.end());
    // Continues behind the new text. Calls nested in the arguments were rewritten before, since
    // RewriteLevel handles inner groups first.
    i += rebuilt.size() - 1;
  }
}

// DECODE(e, s1, r1, ..., default) -> CASE WHEN e IS NOT DISTINCT FROM s1 THEN r1 ... END: orafce's
// DECODE wants one type for e and the searches, where Oracle compares a number column with 1.
bool IsTextLiteral(const std::string& text) {
  // Expects trimmed text: a blank beside the literal would count as a second token.
  const Tokens t = Tokenize(text);
  return t.size() == 1 && t[0].kind == TokenKind::String;
}

void RewriteDecode(Items& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].IsWord("DECODE") || (i > 0 && items[i - 1].IsSymbol("."))) continue;
    const std::size_t g = NextItem(items, i + 1);
    if (g >= items.size() || !items[g].group || !items[g].closed) continue;
    const Items& args = items[g].children;
    // The arguments are copied as texts, since `args` refers to a group that the erase below
    // destroys.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t k = 0; k <= args.size(); ++k)
      if (k == args.size() || args[k].IsSymbol(",")) {
        parts.push_back(Trimmed(args, start, k));
        start = k + 1;
      }
    // A DECODE needs at least a value, a search and a result.
    if (parts.size() < 3) continue;
    // Oracle gives the result the first result's type: after a text, the other results are
    // turned into text as Oracle writes them.
    const bool textResult = IsTextLiteral(parts[2]);
    if (!textResult) {
      // Integer results beside a column or a call take its type, as NVL's do.
      std::vector<std::size_t> results;
      std::size_t r = 1;
      // Searches stand at odd positions and their results behind them. With six arguments the
      // results are at 2 and 4, and the one left over at 5 is the default.
      for (; r + 1 < parts.size(); r += 2) results.push_back(r + 1);
      if (r < parts.size()) results.push_back(r);
      bool expression = false;
      for (std::size_t k : results) {
        const Items one = BuildTree(Tokenize(parts[k]));
        expression = expression || !IsLiteralOrBind(one, {0, one.size()});
      }
      for (std::size_t k : results) {
        const Items one = BuildTree(Tokenize(parts[k]));
        if (const auto text = IntegerLiteralText(one, {0, one.size()}); text && expression)
          parts[k] = "'" + *text + "'";
      }
    }
    auto result = [&](std::size_t k) {
      // The first result sets the type and needs no conversion; text literals and NULL fit a text
      // as they are.
      if (!textResult || k == 2 || IsTextLiteral(parts[k]) || EqualsIgnoringCase(parts[k], "NULL")) return parts[k];
      const Tokens r = Tokenize(parts[k]);
      // The cast gives a bind the type text, which it does not have by itself.
      if (r.size() == 1 && r[0].kind == TokenKind::Bind) return "CAST(" + parts[k] + " AS text)";
      return "compat.oracle_text(" + parts[k] + ")";
    };
    // DECODE(TIPO, 1, 'A', 'B') becomes CASE WHEN (TIPO) IS NOT DISTINCT FROM (1) THEN 'A' ELSE
    // 'B' END. A plain "=" would not do, because DECODE treats two NULLs as equal. The first
    // argument is repeated for each search.
    std::string text = "CASE";
    std::size_t k = 1;
    for (; k + 1 < parts.size(); k += 2)
      text += " WHEN (" + parts[0] + ") IS NOT DISTINCT FROM (" + parts[k] + ") THEN " + result(k + 1);
    // Without a default there is no ELSE, and the CASE gives NULL as DECODE does.
    if (k < parts.size()) text += " ELSE " + result(k);
    text += " END";
    Items rebuilt = BuildTree(Tokenize(text));
    items.erase(items.begin() + static_cast<long>(i), items.begin() + static_cast<long>(g) + 1);
    items.insert(items.begin() + static_cast<long>(i), rebuilt.begin(), rebuilt.end());
    i += rebuilt.size() - 1;
  }
}

void RewriteLevel(Items& items, int& counter) {
  // Inner groups first, so the outer rules copy text that is already rewritten.
  for (Item& it : items)
    if (it.group) RewriteLevel(it.children, counter);
  RewriteNvl(items);
  RewriteDecode(items);
  // Must run before the query blocks: SplitFrom refuses a FROM entry that ends in a group without
  // a name.
  AliasSubqueries(items, counter);
  // Query blocks of this level, last first so earlier indices stay valid.
  std::vector<std::size_t> bounds{0};
  // A block after the first begins with its set operator, which RewriteQueryBlock keeps as part of
  // the text before FROM.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (IsAnyWord(items[i], kSetOperators)) bounds.push_back(i);
  bounds.push_back(items.size());
  for (std::size_t k = bounds.size() - 1; k > 0; --k) RewriteQueryBlock(items, bounds[k - 1], bounds[k]);
}

}  // namespace

namespace {

void Flatten(const Items& items, Tokens& out) {
  for (const Item& it : items) {
    // For a group this writes the "("; its ")" follows the children only if the input had one.
    out.push_back(it.token);
    if (!it.group) continue;
    Flatten(it.children, out);
    if (it.closed) out.push_back({TokenKind::Symbol, ")"});
  }
}

}  // namespace

std::string NormalizeOracleSql(std::string_view oracleSql) { return Join(NormalizeOracleTokens(Tokenize(oracleSql))); }

Tokens NormalizeOracleTokens(const Tokens& oracleTokens) {
  // Links go first because the NEXTVAL rule needs the final name: SEQ.NEXTVAL@MASTER becomes
  // master_public.SEQ.NEXTVAL and then nextval('master_public.SEQ'). The words come before the
  // tree, so the groups they add, such as the arguments of nextval, are part of it.
  Items items = BuildTree(NormalizeWords(RewriteDatabaseLinks(oracleTokens)));
  int counter = 0;
  RewriteLevel(items, counter);
  Tokens out;
  out.reserve(oracleTokens.size() + 8);
  Flatten(items, out);
  return out;
}

}  // namespace sql
