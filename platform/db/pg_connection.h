#pragma once
// The libpq plumbing of the driver: an owned or borrowed PGconn, statements with text
// parameters, and server errors raised as EDatabaseError with the server's primary message.
// A lost connection raises ConnectionLost; a lock wait that ran out, the clerk's message.
#include <libpq-fe.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/db/connection_error.h"

namespace pg {

// The server is gone (backend ended, server restarted, network down). Cause() keeps what
// libpq or the server said; the message says whether open work was lost with it.
class ConnectionLost : public EDatabaseConnectionError {
public:
  ConnectionLost(std::string cause, bool workLost);
  const std::string& Cause() const { return Details(); }
};

struct ResultDeleter {
  void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// One bound value: a PostgreSQL type (0 lets the server infer it) and its text, or none for
// NULL. Blobs travel in binary form.
struct Param {
  Oid type = 0;
  std::optional<std::string> value;
  bool binary = false;
};

// Type oids of the built-in types the driver reads and binds.
namespace oid {
constexpr Oid Bool = 16, Bytea = 17, Int8 = 20, Int2 = 21, Int4 = 23, Text = 25, Oid_ = 26, Float4 = 700, Float8 = 701,
              BpChar = 1042, VarChar = 1043, Date = 1082, Time = 1083, Timestamp = 1114, TimestampTz = 1184,
              Numeric = 1700;
}

class Connection {
public:
  // Connects with libpq keywords and values (expand_dbname on the first "dbname").
  static std::unique_ptr<Connection> Open(const std::vector<std::pair<std::string, std::string>>& keywords);
  // Borrows a connection owned elsewhere; it is never closed here.
  static std::unique_ptr<Connection> Borrow(PGconn* handle);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  PGconn* Handle() const { return conn_; }
  bool Owned() const { return owned_; }

  // A text without parameters in the simple protocol (several statements allowed).
  Result Exec(const std::string& sql) const;
  // One statement in the extended protocol. A query or DML text (SELECT, INSERT, UPDATE,
  // DELETE, WITH, VALUES) sent a second time with the same parameter types is prepared on the
  // server, in the same round trip, and every later run executes the prepared statement.
  Result Exec(const std::string& sql, const std::vector<Param>& params) const;
  // Statements sent together in one pipeline and answered in one round trip (prepared as
  // Exec prepares them); outside a transaction they run as one unit. The first failure is
  // raised once all answers are in; `failedAt`, when given, receives its index.
  struct Statement {
    std::string sql;
    std::vector<Param> params;
  };
  std::vector<Result> ExecTogether(const std::vector<Statement>& statements, std::size_t* failedAt = nullptr) const;
  // The same pipeline sent without waiting: the server runs it while the caller goes on, and
  // the next use of the connection reads the answers. A failure among them is raised by the
  // next statement sent (as `name` words it from the failure and its index), or dropped by
  // Abandon. Only inside a transaction, which the failure fails.
  using Namer = std::function<std::string(const std::string& message, std::size_t failedAt)>;
  void SendTogether(const std::vector<Statement>& statements, Namer name) const;
  // A COPY ... FROM STDIN text and its rows, already in COPY's text format, in one go.
  void CopyIn(const std::string& sql, const std::string& rows) const;
  // A COPY ... FROM STDIN left open inside a transaction, its rows sent as they are made:
  // the server stores them while the caller makes the next. Any other statement ends the
  // copy first (a failure of its rows is raised by that statement); CopyEnd ends it and
  // raises its failure. Each copy has its number, so that its writer knows whether it is
  // still the one open.
  unsigned long CopyStart(const std::string& sql) const;
  bool CopyOpen(unsigned long copy) const { return pending_ == Pending::Copy && copy == copies_; }
  // Rows of the open copy; false when that copy is no longer open (nothing sent).
  bool CopyPut(unsigned long copy, const std::string& rows) const;
  void CopyEnd(unsigned long copy) const;
  // Ends the copy refusing its rows: the transaction fails with it, and the next statement
  // says so. Never raises.
  void CopyCancel(unsigned long copy) const;
  // Sends a text without waiting for its answer; the next statement reads the answer first
  // and ignores it (a reader's COMMIT after its list was read).
  void SendOnly(const std::string& sql) const;
  // Reads what is still to come (answers sent for, an open copy) and forgets a failure
  // among them: the transaction is being rolled back.
  void Abandon() const;
  // A failure among statements sent without waiting not raised yet, taken (reading what is
  // still to come first).
  std::exception_ptr TakeFailure() const;
  // Statements sent on this connection so far (its session state may have changed since).
  unsigned long Sent() const { return sent_; }
  std::string EscapeLiteral(const std::string& text) const;
  bool InServerTransaction() const;
  // Whether the server has gone away; reads what it sent meanwhile (an idle connection learns
  // of a backend that was ended only this way), so it is checked before a statement is sent.
  bool Lost() const;

private:
  Connection(PGconn* conn, bool owned) : conn_(conn), owned_(owned) {}
  // inTransaction: whether a transaction was open when the statement was sent.
  Result Check(PGresult* raw, bool inTransaction) const;
  // How a statement goes out: as it is, executing its prepared statement, or preparing it
  // first (in the same pipeline).
  struct Plan {
    const std::string* name = nullptr;  // the prepared statement, when there is one
    bool prepare = false;               // prepare `name` before executing it
    std::string key;
  };
  Plan PlanFor(const std::string& sql, const std::vector<Param>& params) const;
  // Forgets a prepared statement the server no longer has or can no longer run.
  void Forget(const Plan& plan) const;
  // Reads what is still to come: a SendOnly answer (ignored), the answers of SendTogether,
  // the end of an open copy; a failure among them is kept for Ready. Never raises.
  void Drain() const;
  // Drain, then raise a failure kept: what each statement does before it is sent.
  void Ready() const;
  // Ends the open copy (refused, with the reason the server logs, when `refusal` is given):
  // its answer checked (raises its failure).
  void EndCopy(const char* refusal = nullptr) const;
  // Statements without parameters that are never prepared (transaction control, cursors,
  // settings): one simple-query text, read and answered by the server in one message each way.
  std::vector<Result> ExecText(const std::vector<Statement>& statements, std::size_t* failedAt) const;
  std::vector<Result> Pipeline(const std::vector<Statement>& statements, const std::vector<Plan>& plans,
                               std::size_t* failedAt) const;
  bool SendPipeline(const std::vector<Statement>& statements, const std::vector<Plan>& plans) const;
  // The answers of a pipeline sent (`sent`: whether all of it went), paired with its
  // statements and checked: the first failure raised, its index in `failedAt`.
  std::vector<Result> ReadPipeline(const std::vector<Plan>& plans, bool sent, bool inTransaction,
                                   std::size_t* failedAt) const;

  PGconn* conn_;
  bool owned_;
  mutable unsigned long sent_ = 0;
  // What is still to be read before the next statement.
  enum class Pending { None, Answer, Batch, Copy };
  mutable Pending pending_ = Pending::None;
  // The batch sent by SendTogether, its answers to come.
  struct SentBatch {
    std::vector<Plan> plans;
    bool inTransaction = false;
    Namer name;
  };
  mutable SentBatch batch_;
  mutable unsigned long copies_ = 0;  // the number of the last copy started
  mutable bool copyInTransaction_ = false;
  // A failure read by Drain, raised by the next statement (Ready).
  mutable std::exception_ptr failure_;
  // Prepared statements by text and parameter types; texts seen once, not yet prepared.
  mutable std::unordered_map<std::string, std::string> prepared_;
  mutable std::unordered_set<std::string> seen_;
  // The text of the transaction's first failed statement, until the transaction ends.
  mutable std::string firstError_;
};

}  // namespace pg
