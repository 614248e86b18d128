#pragma once
// Oracle anonymous blocks ("BEGIN ... END;") as the screens send them: a series of routine
// calls, DML, LOCK TABLE, COMMIT and ":x := f(...)" assignments. Such a block is planned as
// statements run one by one (binds stay ":name"). A block with its own control flow
// (DECLARE, IF, loops, EXCEPTION) becomes a PL/pgSQL DO block whose binds the driver writes
// as quoted literals; its COMMITs are taken out and done once the block has run.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/sql_lexer.h"

namespace sql {

struct BlockStep {
  enum class Kind { Statement, Call, Assign, Commit };
  Kind kind = Kind::Statement;
  std::string sql;                   // Statement and Assign: normalised SQL with :binds
  std::vector<std::string> targets;  // Statement "SELECT ... INTO :a, :b"; Assign: the bind
  std::string routine;               // Call: schema.package__routine
  std::vector<std::string> args;     // Call: argument texts, normalised
  Tokens tokens;                     // Statement and Assign: the normalised tokens of sql
};

struct BlockPlan {
  std::vector<BlockStep> steps;
  std::optional<std::string> doBody;  // the DO fallback, with :binds still in it
  bool commitAfter = false;           // the DO fallback had COMMITs in it
};

// nullopt when the text is not an anonymous block.
std::optional<BlockPlan> PlanAnonymousBlock(std::string_view text);
std::optional<BlockPlan> PlanAnonymousBlock(const Tokens& tokens);

// "SELECT norva.pkg_norva__set_empresa(:empresa); COMMIT" - for tests and messages.
std::string Describe(const BlockPlan& plan);

}  // namespace sql
