#pragma once
// One database connection under a name ("Data_Base") that queries find it by, with the one
// connection-wide transaction.
//
// Parameters ("NAME=value" lines) used to connect:
//   SERVER NAME  a libpq connection string ("host=/run/pg dbname=norva" or a postgresql://
//                URI) or, when it holds neither "=" nor "://", the database name
//   USER NAME    the login; PASSWORD its password (never logged nor shown)
//   LOCK TIMEOUT seconds a statement waits for a row or table another session holds
//                (default 30); then it fails with "Registro em uso por outro usuário."
// Every connection, opened or attached, runs with search_path compat, oracle, pg_catalog,
// public, ISO dates and the lock wait limit.
//
// Statements run outside a transaction commit at once. Inside one, a failing statement fails
// the transaction: what follows fails until Rollback. A caller that handles one statement's
// error and goes on runs that statement under ComSavepoint (the failure then undoes only it).
//
// A lost connection (server restarted, backend ended): outside a transaction the next
// statement connects again from Params and runs AfterConnect again; inside one, the
// transaction is gone: its statements, its Commit, fail with pg::ConnectionLost, Rollback
// only ends it, and the statement after it connects again.
#include <libpq-fe.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/string_list.h"
#include "platform/db/pg_connection.h"

class TQuery;

class TDatabase {
public:
  explicit TDatabase(std::string databaseName = {});
  ~TDatabase();
  TDatabase(const TDatabase&) = delete;
  TDatabase& operator=(const TDatabase&) = delete;

  // The registry of databases by name: a query naming "Data_Base" runs on it.
  static TDatabase* FindDatabase(std::string_view name);
  const std::string& DatabaseName() const { return databaseName_; }
  void SetDatabaseName(std::string name);

  TStringList Params;
  std::string DriverName = "POSTGRESQL";
  // Runs after Open has connected from Params; attaching a handle does not run it.
  std::function<void(TDatabase&)> AfterConnect;
  // Runs when Close leaves an open connection (owned or borrowed), after an owned
  // connection's transaction is rolled back; its errors do not stop the close.
  std::function<void(TDatabase&)> BeforeDisconnect;

  void Open();
  void Close();
  bool Connected() const { return connection_ != nullptr; }
  void SetConnected(bool value) { value ? Open() : Close(); }

  // A connection owned by someone else (the host's); Close/Detach never closes it.
  void AttachHandle(PGconn* handle);
  PGconn* DetachHandle();
  PGconn* Handle() const { return connection_ ? connection_->Handle() : nullptr; }

  void StartTransaction();
  void Commit();
  void Rollback();
  bool InTransaction() const { return inTransaction_; }

  // Driver services for datasets.
  const pg::Connection& Connection();  // opens from Params when closed
  pg::Result Execute(const std::string& sql, const std::vector<pg::Param>& params = {});
  // Statements in one round trip; outside a transaction, as one unit. Cursors closed
  // meanwhile are closed first.
  std::vector<pg::Result> ExecTogether(std::vector<pg::Connection::Statement> statements);
  // The savepoint of ComSavepoint: set, then released (keep) or rolled back to.
  void SetSavepoint();
  void ReleaseSavepoint(bool keep);
  // A COMMIT issued by server code: commits the open work; when a transaction was open, a new
  // one starts at once so the caller's later Commit or Rollback acts on what follows.
  void ServerCommit();
  // Parameter modes of a stored routine ("i", "o", "b" per argument; empty when unknown).
  std::string RoutineArgModes(const std::string& qualifiedName, int argumentCount);

  // Server cursors of queries read on demand: a fresh name, and the serial of the connection
  // (it changes whenever a new connection replaces the old one, taking its cursors along).
  std::string NextCursorName() { return "recv_cursor_" + std::to_string(++cursorNames_); }
  unsigned long ConnectionSerial() const { return serial_; }

  // A list shown outside a transaction reads on a connection of its own (a reader), in a
  // transaction of that connection holding a plain cursor, so its first page costs one page
  // and the list outlives this connection's commits. TakeReader answers an idle reader (at
  // most kMostReaders at once), its session settings made those of this connection, with
  // `statements` run in one round trip inside its new transaction; null when no reader can be
  // had or could not run them (the list then opens here, with a held cursor, and reports the
  // statement's own error). It is asked right after Connection() (which connects a lost
  // connection again). GiveBackReader ends the reader's transaction.
  static constexpr std::size_t kMostReaders = 4;
  pg::Connection* TakeReader(std::vector<pg::Connection::Statement> statements, pg::Result& last);
  void GiveBackReader(pg::Connection* reader);
  // Custom settings (set_config) the server's routines keep per session, copied to readers
  // with every setting the session changed, its role and its work-table token
  // (norva.clausula_in, also when drawn from the server process).
  std::vector<std::string> SessionSettings = {"norva.empresa", "norva.usuario", "norva.replication_mode"};

private:
  friend class TQuery;
  // Queries reading a server cursor. A cursor does not outlive the transaction it was declared
  // in, nor the connection: before either ends its query reads it to the end.
  void RegisterCursor(TQuery* query, bool inTransaction);
  void ForgetCursor(TQuery* query);
  // A cursor is closed with the next statements sent together, saving a round trip.
  void CloseCursor(TQuery* query, const std::string& name, unsigned long serial, bool held);
  void FetchCursors(bool transactionOnly);
  // Whether the connection a cursor was declared on is still the live one.
  bool CursorAlive(unsigned long serial);
  // Queries whose cached changes were applied inside the open transaction: its end tells them
  // whether those changes reached the database (committed) or must be applied again.
  void RegisterApply(TQuery* query);
  void ForgetApply(TQuery* query);
  void EndApplies(bool committed);
  void RaiseSentFailure();

  void PrepareSession();
  struct Reader {
    std::unique_ptr<pg::Connection> connection;
    bool busy = false;
    unsigned long synced = 0;  // the statement count of this connection it copied settings at
    bool everSynced = false;
  };
  std::vector<Reader> readers_;
  bool tokenChecked_ = false, tokenFunction_ = false;
  void CloseReaders();
  void Reconnect();
  std::vector<std::pair<std::string, std::string>> ConnectKeywords() const;

  std::string databaseName_;
  std::unique_ptr<pg::Connection> connection_;
  std::unique_ptr<pg::Connection> lost_;  // the connection Reconnect replaced
  bool inTransaction_ = false;
  std::vector<TQuery*> applies_;
  std::vector<std::pair<TQuery*, bool>> cursors_;  // query, declared inside a transaction
  unsigned long serial_ = 0;
  unsigned long cursorNames_ = 0;
  // Cursors of this connection to close: held ones, and those of the open transaction
  // (these go with it when it ends).
  std::vector<std::string> heldCloses_, transactionCloses_;
  void ForgetCloses(bool transactionOnly);
  // Closes them now: the connection is about to be left (a borrowed one lives on).
  void FlushCloses();
};

// Runs `trabalho` inside the database's open transaction; with none open, inside one of its
// own that commits when the work ends and rolls back when it fails.
template <class F>
void NaTransacao(TDatabase& base, F&& trabalho) {
  const bool propria = !base.InTransaction();
  if (propria) base.StartTransaction();
  try {
    trabalho();
    if (propria) base.Commit();
  } catch (...) {
    if (propria && base.InTransaction()) base.Rollback();
    throw;
  }
}

// Runs `trabalho` so that its failure inside a transaction undoes only its own statements and
// leaves the transaction usable (a savepoint around it); outside a transaction it simply runs.
// For a caller that handles one statement's error and goes on: every other statement runs
// without a savepoint, and its failure fails the whole transaction.
template <class F>
void ComSavepoint(TDatabase& base, F&& trabalho) {
  const bool dentro = base.Connection().InServerTransaction();
  if (dentro) base.SetSavepoint();
  try {
    trabalho();
  } catch (...) {
    if (dentro) base.ReleaseSavepoint(false);
    throw;
  }
  if (dentro) base.ReleaseSavepoint(true);
}
