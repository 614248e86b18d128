#include "platform/db/prepared_sql.h"

#include <mutex>
#include <unordered_map>

#include "platform/db/oracle_dialect.h"
#include "platform/db/sql_lexer.h"

namespace sql {

namespace {

// A SELECT that takes no row locks (those must lock every row at once, not as rows are read).
bool IsPlainQuery(const Tokens& tokens) {
  const auto first = NextSignificant(tokens, 0);
  if (first >= tokens.size() || !tokens[first].IsWord("SELECT")) return false;
  for (std::size_t i = first; i < tokens.size(); ++i) {
    if (!tokens[i].IsWord("FOR")) continue;
    const auto next = NextSignificant(tokens, i + 1);
    if (next < tokens.size() && (tokens[next].IsWord("UPDATE") || tokens[next].IsWord("SHARE") ||
                                 tokens[next].IsWord("NO") || tokens[next].IsWord("KEY")))
      return false;
  }
  return true;
}

}  // namespace

namespace {

std::shared_ptr<const PreparedSql> PrepareNow(std::string_view oracleSql) {
  auto prepared = std::make_shared<PreparedSql>();
  prepared->text = oracleSql;
  const Tokens tokens = Tokenize(oracleSql);
  prepared->bindNames = BindNames(tokens);
  if ((prepared->block = PlanAnonymousBlock(tokens))) {
    for (const BlockStep& step : prepared->block->steps)
      prepared->stepSql.push_back(step.kind == BlockStep::Kind::Statement || step.kind == BlockStep::Kind::Assign
                                      ? ToPositional(step.tokens)
                                      : PositionalSql{});
    return prepared;
  }
  const std::size_t first = NextSignificant(tokens, 0);
  prepared->startsWithLock = first < tokens.size() && tokens[first].IsWord("LOCK");
  const Tokens normalized = NormalizeOracleTokens(tokens);
  prepared->plainQuery = IsPlainQuery(normalized);
  prepared->statement = ToPositional(normalized);
  return prepared;
}

// Texts prepared in this process, by text: the screens and routines send the same few
// hundred texts again and again, and normalising is a tokenise and several rewrites. Bounded:
// a process that builds texts with literals starts the cache again when it is full.
constexpr std::size_t kMostCached = 4096;

}  // namespace

std::shared_ptr<const PreparedSql> Prepare(std::string_view oracleSql) {
  static std::mutex mutex;
  static std::unordered_map<std::string, std::shared_ptr<const PreparedSql>> cache;
  {
    std::lock_guard lock(mutex);
    if (const auto found = cache.find(std::string(oracleSql)); found != cache.end()) return found->second;
  }
  auto prepared = PrepareNow(oracleSql);
  std::lock_guard lock(mutex);
  if (cache.size() >= kMostCached) cache.clear();
  cache.emplace(prepared->text, prepared);
  return prepared;
}

const PreparedSql& PreparedFor(std::shared_ptr<const PreparedSql>& held, std::string_view text) {
  if (!held || held->text != text) held = Prepare(text);
  return *held;
}

}  // namespace sql
