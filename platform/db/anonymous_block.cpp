/*
 * Plans how an Oracle anonymous block is run: as a list of separate steps, or as one body for DO
 * when its statements cannot stand alone. PlanAnonymousBlock rewrites database links, BlockBody
 * finds what lies between BEGIN and END, and PlanBody splits that into statements and appends a
 * step for each one that does something, calling itself for nested blocks. As soon as PlanBody
 * returns false the gathered steps are dropped and DoBody rewrites the whole token list instead.
 * Describe turns either form of plan into text.
 */
#include "platform/db/anonymous_block.h"

#include <algorithm>

#include "platform/db/oracle_dialect.h"
#include "platform/db/sql_lexer.h"

namespace sql {
namespace {

// Half-open range of token indexes, meaningful just for the token list it was computed from.
struct Span {
  std::size_t begin, end;
};

// A statement that starts with one of these needs procedural execution, so it sends the whole
// block to DO.
const std::vector<std::string_view> kControlFlow = {
    "IF",    "ELSIF", "ELSE", "LOOP", "WHILE", "FOR",   "EXCEPTION", "DECLARE",  "RETURN",   "EXIT",
    "RAISE", "GOTO",  "CASE", "OPEN", "FETCH", "CLOSE", "EXECUTE",   "ROLLBACK", "SAVEPOINT"};
const std::vector<std::string_view> kSqlStatements = {"SELECT", "INSERT", "UPDATE", "DELETE",
                                                      "MERGE",  "LOCK",   "SET",    "WITH"};
// Words DoBody must not take for a routine name at the start of a statement: "RETURN;" or
// "COMMIT;" would otherwise get a PERFORM.
const std::vector<std::string_view> kNotACall = {
    "IF",        "ELSIF",  "ELSE",    "END",     "LOOP",     "WHILE", "FOR",      "BEGIN",    "DECLARE",
    "EXCEPTION", "WHEN",   "RETURN",  "EXIT",    "RAISE",    "NULL",  "COMMIT",   "ROLLBACK", "SELECT",
    "INSERT",    "UPDATE", "DELETE",  "MERGE",   "LOCK",     "SET",   "CASE",     "OPEN",     "FETCH",
    "CLOSE",     "GOTO",   "PERFORM", "EXECUTE", "CONTINUE", "WITH",  "SAVEPOINT"};

bool IsAny(const Token& t, const std::vector<std::string_view>& words) {
  return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return t.IsWord(w); });
}

// Returns indexes into t itself, not offsets within the span, so neighbours in the result may have
// blanks between them in t.
std::vector<std::size_t> SignificantIn(const Tokens& t, Span s) {
  std::vector<std::size_t> out;
  for (std::size_t i = s.begin; i < s.end; ++i)
    if (!t[i].IsBlank()) out.push_back(i);
  return out;
}

std::string Trim(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Splits a block body at ";" outside parentheses and nested BEGIN/CASE ... END.
std::vector<Span> SplitStatements(const Tokens& t, Span body) {
  std::vector<Span> out;
  int parens = 0, blocks = 0;
  std::size_t start = body.begin;
  for (std::size_t i = body.begin; i < body.end; ++i) {
    const Token& k = t[i];
    if (k.IsSymbol("("))
      ++parens;
    else if (k.IsSymbol(")"))
      --parens;
    else if (k.IsWord("BEGIN") || k.IsWord("CASE"))
      ++blocks;
    else if (k.IsWord("END"))
      --blocks;
    else if (k.IsSymbol(";") && parens == 0 && blocks <= 0) {
      out.push_back({start, i});
      start = i + 1;
      // IF and LOOP are not counted, but their END is, so "END IF" takes the counter to -1. That
      // is why blocks <= 0 is enough to split, and why the count starts afresh for the next
      // statement.
      blocks = 0;
    }
  }
  // The rest after the last ";" is a statement too; when it is just blanks PlanBody skips it.
  out.push_back({start, body.end});
  return out;
}

// BEGIN <body> END [name] [;] -> the body's span.
std::optional<Span> BlockBody(const Tokens& t, Span s) {
  const auto sig = SignificantIn(t, s);
  if (sig.size() < 2 || !t[sig.front()].IsWord("BEGIN")) return std::nullopt;
  std::size_t last = sig.size() - 1;
  if (t[sig[last]].IsSymbol(";")) --last;
  // Steps back over the block's name. In "BEGIN a; END b;" last moves from ";" to "b" to END. The
  // test last > 0 guards the index when BEGIN is all that is left.
  if (!t[sig[last]].IsWord("END") && last > 0 && t[sig[last - 1]].IsWord("END")) --last;
  if (!t[sig[last]].IsWord("END")) return std::nullopt;
  return Span{sig.front() + 1, sig[last]};
}

std::string Normalized(const Tokens& t, Span s) {
  return Trim(Join(
      NormalizeOracleTokens(Tokens(t.begin() + static_cast<long>(s.begin), t.begin() + static_cast<long>(s.end)))));
}

// A statement's normalised tokens, and its text without the blanks around it.
void SetStatement(BlockStep& step, const Tokens& statement) {
  // Blanks are trimmed from the tokens, not from the joined text, so step.tokens and step.sql stay
  // in agreement.
  step.tokens = NormalizeOracleTokens(statement);
  while (!step.tokens.empty() && step.tokens.back().kind == TokenKind::Space) step.tokens.pop_back();
  const auto first =
      std::find_if(step.tokens.begin(), step.tokens.end(), [](const Token& k) { return k.kind != TokenKind::Space; });
  step.tokens.erase(step.tokens.begin(), first);
  step.sql = Join(step.tokens);
}

// Plans the statements of one body; false when it needs the DO fallback.
bool PlanBody(const Tokens& t, Span body, std::vector<BlockStep>& steps) {
  // Steps of nested blocks go into the same list in source order. On false the list may hold part
  // of a plan, which the outermost caller clears.
  for (const Span& s : SplitStatements(t, body)) {
    const auto sig = SignificantIn(t, s);
    if (sig.empty()) continue;
    const Token& first = t[sig[0]];
    if (first.IsWord("BEGIN")) {
      const auto inner = BlockBody(t, s);
      if (!inner || !PlanBody(t, *inner, steps)) return false;
      continue;
    }
    // A handler covers the statements before it, which separate steps cannot express, so the word
    // anywhere in the statement ends the planning.
    for (std::size_t i : sig)
      if (t[i].IsWord("EXCEPTION")) return false;
    if (IsAny(first, kControlFlow)) return false;
    // NULL does nothing and yields no step.
    if (first.IsWord("NULL") && sig.size() == 1) continue;
    if (first.IsWord("COMMIT")) {
      steps.push_back({BlockStep::Kind::Commit, {}, {}, {}, {}, {}});
      continue;
    }
    // More than two significant tokens means there is a right-hand side. ":x := a + 1" becomes
    // "SELECT a + 1" with x as its target, leaving the evaluation to the database.
    if (first.kind == TokenKind::Bind && sig.size() > 2 && t[sig[1]].IsSymbol(":=")) {
      BlockStep step{BlockStep::Kind::Assign, {}, {first.BindName()}, {}, {}, {}};
      Tokens select{{TokenKind::Word, "SELECT"}, {TokenKind::Space, " "}};
      select.insert(select.end(), t.begin() + static_cast<long>(sig[2]), t.begin() + static_cast<long>(s.end));
      SetStatement(step, select);
      steps.push_back(std::move(step));
      continue;
    }
    if (IsAny(first, kSqlStatements)) {
      BlockStep step{BlockStep::Kind::Statement, {}, {}, {}, {}, {}};
      Tokens statement(t.begin() + static_cast<long>(s.begin), t.begin() + static_cast<long>(s.end));
      if (first.IsWord("SELECT")) {
        // SELECT ... INTO :a, :b FROM ...: the binds take the row's columns.
        int depth = 0;
        for (std::size_t i = 0; i < statement.size(); ++i) {
          if (statement[i].IsSymbol("(")) ++depth;
          if (statement[i].IsSymbol(")")) --depth;
          // An INTO inside parentheses belongs to a nested expression and is passed over.
          if (depth != 0 || !statement[i].IsWord("INTO")) continue;
          std::size_t j = NextSignificant(statement, i + 1);
          while (j < statement.size() && statement[j].kind == TokenKind::Bind) {
            step.targets.push_back(statement[j].BindName());
            const std::size_t comma = NextSignificant(statement, j + 1);
            if (comma < statement.size() && statement[comma].IsSymbol(","))
              j = NextSignificant(statement, comma + 1);
            else {
              j = comma;
              break;
            }
          }
          // INTO followed by something other than a bind, such as a PL/SQL variable, has no place
          // in a step.
          if (step.targets.empty()) return false;
          // Cuts INTO and its binds, up to the next significant token: "SELECT a, b INTO :x, :y
          // FROM t" becomes "SELECT a, b FROM t" with targets x and y.
          statement.erase(statement.begin() + static_cast<long>(i), statement.begin() + static_cast<long>(j));
          break;
        }
      }
      SetStatement(step, statement);
      steps.push_back(std::move(step));
      continue;
    }
    // A routine call: name[.name[.name]] [( args )]
    std::vector<std::string> parts;
    std::size_t k = 0;
    while (k < sig.size() && t[sig[k]].IsName()) {
      parts.push_back(t[sig[k]].text);
      if (k + 1 < sig.size() && t[sig[k + 1]].IsSymbol("."))
        k += 2;
      else {
        ++k;
        break;
      }
    }
    // A statement that does not start with a name, or has more than three name parts, goes to DO.
    if (parts.empty() || parts.size() > 3) return false;
    BlockStep call{BlockStep::Kind::Call, {}, {}, {}, {}, {}};
    // Three parts fold the last two into one name: "s.p.f" becomes "s.p__f", while "s.f" stays as
    // it is.
    call.routine = parts.size() == 3 ? parts[0] + "." + parts[1] + "__" + parts[2]
                                     : (parts.size() == 2 ? parts[0] + "." + parts[1] : parts[0]);
    if (k < sig.size()) {
      // After the name there may be nothing, or a list that runs to the end of the statement. "x
      // := f(1)" fails on ":=" and goes to DO.
      if (!t[sig[k]].IsSymbol("(") || !t[sig.back()].IsSymbol(")")) return false;
      int depth = 0;
      std::size_t argStart = sig[k] + 1;
      for (std::size_t i = sig[k]; i <= sig.back(); ++i) {
        if (t[i].IsSymbol("(")) {
          ++depth;
          continue;
        }
        if (t[i].IsSymbol(")") && --depth == 0) {
          // "f()" gets no arguments; once a comma has been seen, the last piece is added as well.
          if (!Trim(Join(t, argStart, i)).empty() || !call.args.empty())
            call.args.push_back(Normalized(t, {argStart, i}));
          break;
        }
        // Commas deeper than the call's own parentheses belong to an argument: "f(a, g(b, c))"
        // yields "a" and "g(b, c)".
        if (t[i].IsSymbol(",") && depth == 1) {
          call.args.push_back(Normalized(t, {argStart, i}));
          argStart = i + 1;
        }
      }
    }
    steps.push_back(std::move(call));
  }
  return true;
}

// PL/SQL declarations and cursor attributes in PL/pgSQL's words: NUMBER[(p,s)] -> numeric,
// CURSOR c IS -> c CURSOR FOR, c%NOTFOUND / c%FOUND -> NOT FOUND / FOUND (set by the last
// FETCH), r c%ROWTYPE of a cursor -> RECORD (a table's %ROWTYPE is PL/pgSQL's too).
Tokens PlsqlDeclarations(const Tokens& t) {
  // Cursor names are collected in a pass of their own, before the rewriting pass asks whether a
  // %ROWTYPE refers to a cursor.
  std::vector<std::string> cursors;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i].IsWord("CURSOR")) {
      const std::size_t name = NextSignificant(t, i + 1);
      if (name < t.size() && t[name].IsName()) cursors.push_back(t[name].text);
    }
  auto isCursor = [&](const Token& name) {
    return std::any_of(cursors.begin(), cursors.end(),
                       [&](const std::string& c) { return EqualsIgnoringCase(c, name.text); });
  };
  Tokens out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // After a dot NUMBER is part of a qualified name, not the type. A precision such as (10,2)
    // follows as ordinary tokens and is copied.
    const bool qualified = i > 0 && t[i - 1].IsSymbol(".");
    if (t[i].IsWord("NUMBER") && !qualified) {
      out.push_back({TokenKind::Word, "numeric"});
      continue;
    }
    if (t[i].IsWord("CURSOR")) {
      // CURSOR name [(args)] IS -> name [(args)] CURSOR FOR
      std::size_t is = NextSignificant(t, i + 1);
      const std::size_t name = is;
      if (name < t.size()) is = NextSignificant(t, name + 1);
      if (is < t.size() && t[is].IsSymbol("(")) {
        int depth = 0;
        for (; is < t.size(); ++is) {
          if (t[is].IsSymbol("(")) ++depth;
          if (t[is].IsSymbol(")") && --depth == 0) break;
        }
        is = NextSignificant(t, is + 1);
      }
      // Without a following IS nothing is rewritten and the tokens are copied as they are.
      if (name < t.size() && is < t.size() && t[is].IsWord("IS")) {
        // Copies the name, any arguments and the blank before IS, so "CURSOR c IS SELECT" becomes
        // "c CURSOR FOR SELECT".
        for (std::size_t k = name; k < is; ++k) out.push_back(t[k]);
        out.push_back({TokenKind::Word, "CURSOR"});
        out.push_back({TokenKind::Space, " "});
        out.push_back({TokenKind::Word, "FOR"});
        // The loop's own increment then steps past IS.
        i = is;
        continue;
      }
    }
    // The three tokens must stand directly together; with a blank around "%" the text is left
    // alone.
    if (t[i].IsName() && i + 2 < t.size() && t[i + 1].IsSymbol("%") && t[i + 2].kind == TokenKind::Word) {
      const Token& attribute = t[i + 2];
      if (attribute.IsWord("NOTFOUND") || attribute.IsWord("FOUND")) {
        out.push_back({TokenKind::Word, attribute.IsWord("NOTFOUND") ? "NOT FOUND" : "FOUND"});
        i += 2;
        continue;
      }
      if (attribute.IsWord("ROWTYPE") && isCursor(t[i])) {
        out.push_back({TokenKind::Word, "RECORD"});
        i += 2;
        continue;
      }
    }
    out.push_back(t[i]);
  }
  return out;
}

// Every statement of a block body normalised on its own (word and query rules), so a query
// inside keeps its outer joins, ROWNUM limits and DECODEs.
Tokens NormalizeStatements(const Tokens& in) {
  Tokens out;
  int depth = 0;
  std::size_t start = 0;
  // Runs one past the end so that the tokens after the last ";" are normalised as well.
  for (std::size_t i = 0; i <= in.size(); ++i) {
    if (i < in.size()) {
      if (in[i].IsSymbol("(")) ++depth;
      if (in[i].IsSymbol(")")) --depth;
      if (!in[i].IsSymbol(";") || depth > 0) continue;
    }
    const Tokens piece =
        NormalizeOracleTokens(Tokens(in.begin() + static_cast<long>(start), in.begin() + static_cast<long>(i)));
    out.insert(out.end(), piece.begin(), piece.end());
    // The ";" is not part of the piece and is put back here.
    if (i < in.size()) out.push_back(in[i]);
    start = i + 1;
  }
  return out;
}

// The DO fallback: word rules applied, calls turned into PERFORM, COMMITs taken out.
std::string DoBody(const Tokens& in, bool& hadCommit) {
  Tokens t = PlsqlDeclarations(NormalizeStatements(in));
  Tokens out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // Looks back in out, not in t, so the test sees the tokens as already rewritten. The very
    // first token has nothing before it and is not a statement start.
    const long p = PreviousSignificant(out, static_cast<long>(out.size()) - 1);
    const bool statementStart =
        p >= 0 && (out[static_cast<std::size_t>(p)].IsSymbol(";") || out[static_cast<std::size_t>(p)].IsWord("BEGIN") ||
                   out[static_cast<std::size_t>(p)].IsWord("THEN") || out[static_cast<std::size_t>(p)].IsWord("ELSE") ||
                   out[static_cast<std::size_t>(p)].IsWord("LOOP"));
    if (statementStart && t[i].IsWord("COMMIT")) {
      hadCommit = true;
      // NULL holds the place of the COMMIT, so "IF a THEN COMMIT; END IF" keeps a statement in its
      // branch. However many COMMITs there are, the flag records them as one after the block.
      out.push_back({TokenKind::Word, "NULL"});
      const std::size_t n = NextSignificant(t, i + 1);
      if (n < t.size() && t[n].IsWord("WORK")) i = n;
      continue;
    }
    if (statementStart && t[i].IsName() && !IsAny(t[i], kNotACall)) {
      std::size_t j = i + 1;
      while (j + 1 < t.size() && t[j].IsSymbol(".") && t[j + 1].IsName()) j += 2;
      const std::size_t n = NextSignificant(t, j);
      // "p.run(1);" becomes "PERFORM p.run(1);", while "x := 1" has neither "(" nor ";" after the
      // name and passes unchanged.
      if (n < t.size() && (t[n].IsSymbol("(") || t[n].IsSymbol(";"))) out.push_back({TokenKind::Word, "PERFORM "});
    }
    out.push_back(t[i]);
  }
  return Join(out);
}

}  // namespace

std::optional<BlockPlan> PlanAnonymousBlock(std::string_view text) { return PlanAnonymousBlock(Tokenize(text)); }

std::optional<BlockPlan> PlanAnonymousBlock(const Tokens& tokens) {
  std::size_t first = NextSignificant(tokens, 0);
  // Text that starts with another word is not a block and is turned away before any rewriting.
  if (first >= tokens.size() || !(tokens[first].IsWord("DECLARE") || tokens[first].IsWord("BEGIN")))
    return std::nullopt;
  const Tokens t = RewriteDatabaseLinks(tokens);
  // Searched again because the rewritten list may have other indexes than the original.
  first = NextSignificant(t, 0);
  const bool declare = t[first].IsWord("DECLARE");
  if (!declare) {
    // "BEGIN;", "BEGIN TRANSACTION" and "BEGIN WORK" start a transaction, not a block.
    const std::size_t next = NextSignificant(t, first + 1);
    if (next >= t.size() || t[next].IsSymbol(";") || t[next].IsWord("TRANSACTION") || t[next].IsWord("WORK") ||
        t[next].IsWord("ISOLATION"))
      return std::nullopt;
  }
  BlockPlan plan;
  if (!declare) {
    // A block with DECLARE skips the steps altogether, since its variables have to live across
    // statements.
    if (const auto body = BlockBody(t, {first, t.size()}); body && PlanBody(t, *body, plan.steps)) return plan;
  }
  // Drops what PlanBody had gathered before it gave up; otherwise the plan would hold steps and a
  // DO body at once.
  plan.steps.clear();
  // DoBody sets commitAfter through its reference parameter while it builds the text.
  plan.doBody = Trim(DoBody(t, plan.commitAfter));
  return plan;
}

std::string Describe(const BlockPlan& plan) {
  // A present doBody decides the form; the steps are empty then.
  if (plan.doBody) return "DO " + *plan.doBody + (plan.commitAfter ? "; COMMIT" : "");
  std::string out;
  for (const BlockStep& s : plan.steps) {
    if (!out.empty()) out += "; ";
    switch (s.kind) {
      case BlockStep::Kind::Commit: out += "COMMIT"; break;
      // PlanBody gives an Assign step exactly one target, so index 0 exists.
      case BlockStep::Kind::Assign: out += ":" + s.targets[0] + " := " + s.sql; break;
      case BlockStep::Kind::Statement:
        out += s.sql;
        // Targets follow the query, as in "SELECT a FROM t -> :x".
        for (const auto& target : s.targets) out += " -> :" + target;
        break;
      case BlockStep::Kind::Call: {
        out += "CALL " + s.routine + "(";
        for (std::size_t i = 0; i < s.args.size(); ++i) out += (i ? ", " : "") + s.args[i];
        out += ")";
        break;
      }
    }
  }
  return out;
}

}  // namespace sql
