#pragma once
// A statement's Oracle text made ready to run, once per text: tokenised once, that token list
// planned as an anonymous block or normalised, and its binds turned into $n. Queries and
// update objects keep it while their text stays the same, so a statement run once per row
// (an import's insert) is prepared once; Prepare keeps what it made per process, by text, so
// a text a screen sends again (a new query object each time) is not normalised again.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/anonymous_block.h"
#include "platform/db/sql_params.h"

namespace sql {

struct PreparedSql {
  std::string text;                    // the Oracle text it was made from
  std::vector<std::string> bindNames;  // distinct ":names" in order of first occurrence
  std::optional<BlockPlan> block;      // an anonymous block
  std::vector<PositionalSql> stepSql;  // the block's Statement and Assign steps, by step
  PositionalSql statement;             // otherwise: the normalised statement
  bool startsWithLock = false;         // LOCK TABLE ...
  bool plainQuery = false;             // a SELECT taking no row locks: may be read through a cursor
};

std::shared_ptr<const PreparedSql> Prepare(std::string_view oracleSql);

// The prepared form of `text`, made again only when the text differs from the held one.
const PreparedSql& PreparedFor(std::shared_ptr<const PreparedSql>& held, std::string_view text);

}  // namespace sql
