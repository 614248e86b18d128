#include "platform/db/prepared_sql.h"

#include "platform/db/oracle_dialect.h"
#include "platform/db/sql_lexer.h"

namespace sql {

std::shared_ptr<const PreparedSql> Prepare(std::string_view oracleSql) {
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
  prepared->statement = ToPositional(NormalizeOracleTokens(tokens));
  return prepared;
}

const PreparedSql& PreparedFor(std::shared_ptr<const PreparedSql>& held, std::string_view text) {
  if (!held || held->text != text) held = Prepare(text);
  return *held;
}

}  // namespace sql
