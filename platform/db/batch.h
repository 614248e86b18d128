#pragma once
// Statements queued and sent together in one libpq pipeline: one round trip for the writes
// of a save and the reads that do not depend on them. Each answer is checked; a failure names
// the statement that failed (its position and the start of its text) after the server's
// message. Inside the database's transaction a failure fails that transaction, and the
// caller's Rollback undoes the rest; outside one, the batch is a unit of its own (all or
// nothing). Texts are Oracle SQL as for TQuery (no anonymous blocks); each is normalised once
// per process and prepared on the server when it comes again (pg::Connection).
//
//   TBatch lote(Base);
//   for (...) { p.ParamByName("ITEM").SetAsFloat(i); lote.Add(kInsereItem, p); }
//   const int total = lote.Add("SELECT SUM(VALOR) TOTAL FROM ... WHERE NOTA = :NOTA", p);
//   lote.Execute();
//   lote.Value(total, 0, "TOTAL");
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/variant.h"
#include "platform/db/params.h"
#include "platform/db/pg_connection.h"

class TDatabase;
namespace sql {
struct PreparedSql;
}

class TBatch {
public:
  explicit TBatch(TDatabase& db) : db_(db) {}

  // Queues a statement with the values its ":name" binds have now; answers its position.
  int Add(std::string_view oracleSql, const TParams& params = {});
  int Count() const { return static_cast<int>(queued_.size()); }
  // Sends every queued statement and keeps their answers; the queue is emptied either way.
  void Execute();
  // Sends every queued statement without waiting: the server runs them while the caller goes
  // on, and a failure among them is raised by the database's next statement (the
  // transaction failed with it). Their answers are not kept. Outside a transaction, Execute.
  void Send();

  // The answers of the last Execute, by position.
  long RowsAffected(int statement) const;
  int RowCount(int statement) const;
  // A read's value by column name (case-insensitive); Null past its rows.
  Variant Value(int statement, int row, std::string_view column) const;

private:
  const PGresult* Answer(int statement) const;
  // A failure's message naming the statement that failed.
  static std::string Named(const std::string& message, std::size_t failedAt,
                           const std::vector<std::shared_ptr<const sql::PreparedSql>>& texts);

  TDatabase& db_;
  std::vector<std::shared_ptr<const sql::PreparedSql>> texts_;
  std::vector<pg::Connection::Statement> queued_;
  std::vector<pg::Result> answers_;
};
