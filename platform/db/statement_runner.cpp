/*
 * Prepared text takes one of three paths. A block with a doBody is sent as a DO with its binds
 * written in as literals, another block runs step by step, and a single statement goes out with
 * positional parameters. In a stepwise block SetOutput writes result columns back into the
 * caller's list, so a later step binds what an earlier one produced. Plain queries can instead go
 * through OpenCursor, which sends a DECLARE and its first FETCH together.
 */
#include "platform/db/statement_runner.h"

#include <cstdlib>

#include "platform/base/exceptions.h"
#include "platform/db/anonymous_block.h"
#include "platform/db/pg_values.h"
#include "platform/db/prepared_sql.h"
#include "platform/db/sql_lexer.h"
#include "platform/db/sql_params.h"

namespace {

// A name absent from the list still takes a place, as a default pg::Param, so that positions keep
// matching the names.
std::vector<pg::Param> Binds(const std::vector<std::string>& names, const TParams& params) {
  std::vector<pg::Param> binds;
  binds.reserve(names.size());
  for (const auto& name : names) {
    const TParam* p = params.FindParam(name);
    binds.push_back(p ? pg::BindValue(p->Value(), p->DataType) : pg::Param{});
  }
  return binds;
}

void SetOutput(TParams& params, const std::string& name, const PGresult* result, int column) {
  TParam* p = params.FindParam(name);
  // The missing target is added before the row check, so it stays in the list even when an empty
  // result throws.
  if (!p) p = &params.Add(name, ptOutput);
  if (PQntuples(result) == 0) throw EDatabaseError("Nenhum registro encontrado.");
  p->SetValue(pg::ReadValue(result, 0, column));
}

pg::Result Exec(const pg::Connection& conn, const sql::PositionalSql& positional, const TParams& params) {
  return conn.Exec(positional.text, Binds(positional.names, params));
}

pg::Result Exec(const pg::Connection& conn, const std::string& oracleNormalized, const TParams& params) {
  return Exec(conn, sql::ToPositional(oracleNormalized), params);
}

// An argument such as ":a + 1" gives several tokens and does not count: there is no single
// parameter to write an output to.
bool IsLoneBind(const std::string& text) {
  const auto tokens = sql::Tokenize(text);
  return tokens.size() == 1 && tokens[0].kind == sql::TokenKind::Bind;
}

void RunCall(TDatabase& db, const sql::BlockStep& step, TParams& params) {
  const auto& conn = db.Connection();
  bool anyBind = false;
  for (const auto& a : step.args) anyBind = anyBind || IsLoneBind(a);
  // Modes matter only when some argument can receive an output. Otherwise they stay empty and the
  // call is a plain SELECT.
  const std::string modes = anyBind ? db.RoutineArgModes(step.routine, static_cast<int>(step.args.size())) : "";
  const bool hasOut = modes.find_first_of("ob") != std::string::npos;
  // Selecting FROM the routine spreads its outputs over separate columns, which SetOutput then
  // reads by number.
  std::string call = (hasOut ? "SELECT * FROM " : "SELECT ") + step.routine + "(";
  bool first = true;
  for (std::size_t i = 0; i < step.args.size(); ++i) {
    // PostgreSQL functions are called without their OUT arguments: modes "iiob" with :a, :b,
    // :total, :n sends (:a, :b, :n).
    if (hasOut && i < modes.size() && modes[i] == 'o') continue;
    call += (first ? "" : ", ") + step.args[i];
    first = false;
  }
  call += ")";
  const auto result = Exec(conn, call, params);
  if (!hasOut) return;
  int column = 0;
  // The column advances for each 'o' or 'b', even when its argument is no lone bind, or later
  // outputs would shift. With "iiob", total reads column 0 and n column 1.
  for (std::size_t i = 0; i < step.args.size() && i < modes.size(); ++i) {
    if (modes[i] != 'o' && modes[i] != 'b') continue;
    if (IsLoneBind(step.args[i])) SetOutput(params, step.args[i].substr(1), result.get(), column);
    ++column;
  }
}

void RunSteps(TDatabase& db, const sql::PreparedSql& prepared, TParams& params) {
  const sql::BlockPlan& plan = *prepared.block;
  const auto& conn = db.Connection();
  // The block is one unit: on its own transaction outside one; inside the caller's, its
  // failure fails that transaction as any statement's does.
  bool own = !conn.InServerTransaction();
  if (own) conn.Exec("BEGIN");
  try {
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
      const auto& step = plan.steps[i];
      switch (step.kind) {
        case sql::BlockStep::Kind::Commit:
          db.ServerCommit();  // begins the caller's next transaction when one was open
          // Without a caller's transaction the commit leaves none open, and the steps still to
          // come need one.
          if (!conn.InServerTransaction()) conn.Exec("BEGIN");
          // A transaction the database reports here is the caller's to end; otherwise the COMMIT
          // or ROLLBACK below ends it.
          own = !db.InTransaction();
          break;
        case sql::BlockStep::Kind::Call: RunCall(db, step, params); break;
        case sql::BlockStep::Kind::Assign:
        case sql::BlockStep::Kind::Statement: {
          // stepSql runs parallel to plan.steps, so one index serves both. In the loop below, i is
          // instead a target's position and its result column.
          const auto result = Exec(conn, prepared.stepSql[i], params);
          for (std::size_t i = 0; i < step.targets.size(); ++i)
            SetOutput(params, step.targets[i], result.get(), static_cast<int>(i));
          break;
        }
      }
    }
    if (own) conn.Exec("COMMIT");
  } catch (...) {
    if (own) {
      // A failing ROLLBACK is swallowed so that the caller gets the error that stopped the block.
      try {
        conn.Exec("ROLLBACK");
      } catch (...) {}
    }
    throw;
  }
}

void RunDoBlock(TDatabase& db, const sql::BlockPlan& plan, const TParams& params) {
  const auto& conn = db.Connection();
  std::string body;
  // DO accepts no parameters, hence the literals; the other tokens are joined back unchanged, and
  // an unknown name becomes NULL.
  for (const auto& t : sql::Tokenize(*plan.doBody)) {
    if (t.kind != sql::TokenKind::Bind) {
      body += t.text;
      continue;
    }
    const TParam* p = params.FindParam(t.BindName());
    body += p ? pg::LiteralOf(conn, p->Value(), p->DataType) : "NULL";
  }
  static const std::string tag = "$recv_block$";
  // The tag inside the body would end the dollar quoting early. The search comes after
  // substitution, so it covers bound values too.
  if (body.find(tag) != std::string::npos) throw EDatabaseError("Bloco inválido.");
  db.Execute("DO " + tag + body + tag);
  if (plan.commitAfter) db.ServerCommit();
}

}  // namespace

pg::Result RunStatement(TDatabase& db, std::string_view oracleSql, TParams& params, long* rowsAffected) {
  return RunStatement(db, *sql::Prepare(oracleSql), params, rowsAffected);
}

pg::Result RunStatement(TDatabase& db, const sql::PreparedSql& prepared, TParams& params, long* rowsAffected) {
  // Set first, so a block or a statement that throws leaves 0.
  if (rowsAffected) *rowsAffected = 0;
  if (const auto& plan = prepared.block) {
    plan->doBody ? RunDoBlock(db, *plan, params) : RunSteps(db, prepared, params);
    return nullptr;
  }
  const auto& positional = prepared.statement;
  const auto binds = Binds(positional.names, params);
  pg::Result result;
  const auto& conn = db.Connection();
  // The server refuses LOCK TABLE outside a transaction block, so one is opened just for it.
  if (prepared.startsWithLock && !conn.InServerTransaction()) {
    // A lock outside a transaction ends with the statement, as under auto-commit.
    conn.Exec("BEGIN");
    try {
      result = conn.Exec(positional.text, binds);
    } catch (...) {
      conn.Exec("ROLLBACK");
      throw;
    }
    conn.Exec("COMMIT");
  } else {
    result = db.Execute(positional.text, binds);
  }
  // PQcmdTuples gives an empty text for commands without a count, which atol reads as 0.
  if (rowsAffected) *rowsAffected = std::atol(PQcmdTuples(result.get()));
  return result;
}

std::vector<pg::Connection::Statement> CursorStatements(TDatabase&, const sql::PreparedSql& prepared, TParams& params,
                                                        const std::string& cursor, bool hold, int firstBatch) {
  const auto& positional = prepared.statement;
  pg::Connection::Statement declare{
      "DECLARE " + cursor + " NO SCROLL CURSOR " + (hold ? "WITH HOLD " : "") + "FOR " + positional.text,
      Binds(positional.names, params)};
  pg::Connection::Statement fetch{"FETCH FORWARD " + std::to_string(firstBatch) + " FROM " + cursor, {}};
  return {std::move(declare), std::move(fetch)};
}

pg::Result OpenCursor(TDatabase& db, const sql::PreparedSql& prepared, TParams& params, const std::string& cursor,
                      bool hold, int firstBatch) {
  if (prepared.block || !prepared.plainQuery) return nullptr;
  auto results = db.ExecTogether(CursorStatements(db, prepared, params, cursor, hold, firstBatch));
  // The answers come in sending order, so the last one holds the FETCH's rows.
  return std::move(results.back());
}
