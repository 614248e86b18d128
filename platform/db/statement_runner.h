#pragma once
// Runs one Oracle-dialect statement or anonymous block on a database, binding its ":name"
// parameters from a parameter list and writing OUT binds back into it.
#include <string_view>

#include "platform/db/database.h"
#include "platform/db/params.h"

namespace sql {
struct PreparedSql;
}

// The result of a statement (none for an anonymous block); rowsAffected when asked for.
pg::Result RunStatement(TDatabase& db, std::string_view oracleSql, TParams& params, long* rowsAffected = nullptr);
// The same from a text prepared beforehand (sql::Prepare), as queries and update objects hold it.
pg::Result RunStatement(TDatabase& db, const sql::PreparedSql& prepared, TParams& params, long* rowsAffected = nullptr);

// Opens a plain query (SELECT, locking no rows) as the server cursor `cursor`, WITH HOLD when
// `hold`, binding its parameters, and answers its first `firstBatch` rows (one round trip).
// Answers none, running nothing, for any other text: blocks, DML and SELECT ... FOR UPDATE
// run through RunStatement.
// The DECLARE and first FETCH OpenCursor sends (for a reader connection).
std::vector<pg::Connection::Statement> CursorStatements(TDatabase& db, const sql::PreparedSql& prepared,
                                                        TParams& params, const std::string& cursor, bool hold,
                                                        int firstBatch);
pg::Result OpenCursor(TDatabase& db, const sql::PreparedSql& prepared, TParams& params, const std::string& cursor,
                      bool hold, int firstBatch);
