#include "platform/db/database.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <string_view>
#include <utility>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/query.h"

namespace {

// Never destroyed: a database object of static storage may leave it at process exit, after
// function-local statics made later are gone.
std::vector<TDatabase*>& Registry() {
  static auto* databases = new std::vector<TDatabase*>;
  return *databases;
}

std::mutex& RegistryMutex() {
  static auto* m = new std::mutex;
  return *m;
}

}  // namespace

TDatabase::TDatabase(std::string databaseName) : databaseName_(std::move(databaseName)) {
  std::lock_guard lock(RegistryMutex());
  Registry().push_back(this);
}

TDatabase::~TDatabase() {
  {
    std::lock_guard lock(RegistryMutex());
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
  }
  try {
    Close();
  } catch (...) {}
}

TDatabase* TDatabase::FindDatabase(std::string_view name) {
  std::lock_guard lock(RegistryMutex());
  for (TDatabase* db : Registry())
    if (!db->databaseName_.empty() && SameText(db->databaseName_, name)) return db;
  return nullptr;
}

void TDatabase::SetDatabaseName(std::string name) { databaseName_ = std::move(name); }

std::vector<std::pair<std::string, std::string>> TDatabase::ConnectKeywords() const {
  std::vector<std::pair<std::string, std::string>> keywords;
  keywords.emplace_back("dbname", Params.Values("SERVER NAME"));
  if (auto user = Params.Values("USER NAME"); !user.empty()) keywords.emplace_back("user", user);
  if (auto password = Params.Values("PASSWORD"); !password.empty()) keywords.emplace_back("password", password);
  keywords.emplace_back("application_name", "recvdesk");
  return keywords;
}

namespace {

// The lock wait limit in milliseconds: "LOCK TIMEOUT" in seconds, 30 when absent or unreadable.
long LockTimeoutMs(const TStringList& params) {
  const std::string text = Trim(params.Values("LOCK TIMEOUT"));
  double seconds = 30;
  if (const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
      ec != std::errc() || end != text.data() + text.size() || !(seconds > 0) || seconds > 86400)
    seconds = 30;
  return static_cast<long>(seconds * 1000);
}

}  // namespace

void TDatabase::PrepareSession() {
  connection_->Exec("SET search_path TO compat, oracle, pg_catalog, public");
  connection_->Exec("SET DateStyle TO ISO, YMD");
  connection_->Exec("SET lock_timeout TO " + std::to_string(LockTimeoutMs(Params)));
}

void TDatabase::Open() {
  if (Connected()) return;
  connection_ = pg::Connection::Open(ConnectKeywords());
  ++serial_;
  ForgetCloses(false);
  inTransaction_ = false;
  try {
    PrepareSession();
    if (AfterConnect) AfterConnect(*this);
  } catch (...) {
    connection_.reset();
    throw;
  }
}

void TDatabase::Close() {
  // Closing rolls back an owned connection's transaction; a borrowed one keeps it for the
  // host to end, so what was applied in it stands.
  if (connection_) {
    FetchCursors(false);
    if (!connection_->Owned()) FlushCloses();
  }
  EndApplies(!(connection_ && inTransaction_ && connection_->Owned()));
  CloseReaders();
  lost_.reset();
  if (!connection_) return;
  if (inTransaction_ && connection_->Owned()) {
    try {
      connection_->Abandon();
      connection_->Exec("ROLLBACK");
    } catch (...) {}
    inTransaction_ = false;
  }
  if (BeforeDisconnect) {
    try {
      BeforeDisconnect(*this);
    } catch (...) {}
  }
  connection_.reset();
  inTransaction_ = false;
}

void TDatabase::AttachHandle(PGconn* handle) {
  Close();
  connection_ = pg::Connection::Borrow(handle);
  ++serial_;
  ForgetCloses(false);
  inTransaction_ = connection_->InServerTransaction();
  PrepareSession();
}

PGconn* TDatabase::DetachHandle() {
  PGconn* handle = Handle();
  if (connection_ && connection_->Owned()) throw EDatabaseError("A conexão não foi recebida de fora.");
  if (connection_) {
    FetchCursors(false);
    FlushCloses();
    // The host gets the connection with nothing left to read; a failure sent for without
    // waiting is the host's transaction's.
    if (std::exception_ptr failure = connection_->TakeFailure()) {
      EndApplies(false);
      connection_.reset();
      inTransaction_ = false;
      std::rethrow_exception(failure);
    }
  }
  EndApplies(true);  // the host's transaction carries them on
  connection_.reset();
  inTransaction_ = false;
  return handle;
}

const pg::Connection& TDatabase::Connection() {
  if (connection_) {
    const bool openWork = inTransaction_ || connection_->InServerTransaction();
    if (connection_->Lost()) {
      if (openWork) throw pg::ConnectionLost(PQerrorMessage(connection_->Handle()), true);
      Reconnect();
    }
  }
  if (!connection_) Open();
  return *connection_;
}

// What was applied in a transaction of the lost session is gone with it; a borrowed
// connection is replaced by one of this database's own, from the same Params. The lost
// connection object stays alive: a caller may still hold it, and its statements fail.
void TDatabase::Reconnect() {
  EndApplies(false);
  lost_ = std::move(connection_);
  inTransaction_ = false;
  if (Trim(Params.Values("SERVER NAME")).empty())
    throw pg::ConnectionLost("sem parâmetros para conectar de novo", false);
  Open();
}

void TDatabase::StartTransaction() {
  if (inTransaction_) throw EDatabaseError("Já existe uma transação ativa.");
  Connection().Exec("BEGIN");
  inTransaction_ = true;
}

// A COMMIT that fails (a deferred constraint, a lost connection) leaves nothing committed.
void TDatabase::Commit() {
  if (!inTransaction_) throw EDatabaseError("Nenhuma transação ativa.");
  FetchCursors(true);
  ForgetCloses(true);  // its cursors end with it
  inTransaction_ = false;
  pg::Result result;
  try {
    if (!connection_ || connection_->Lost())
      throw pg::ConnectionLost(connection_ ? PQerrorMessage(connection_->Handle()) : "", true);
    RaiseSentFailure();
    result = connection_->Exec("COMMIT");
  } catch (...) {
    EndApplies(false);
    throw;
  }
  // The server answers a COMMIT of a failed transaction with ROLLBACK.
  EndApplies(std::string_view(PQcmdStatus(result.get())) != "ROLLBACK");
}

// On a lost connection the server has already undone the work: nothing is left to end.
void TDatabase::Rollback() {
  if (!inTransaction_) throw EDatabaseError("Nenhuma transação ativa.");
  FetchCursors(true);
  ForgetCloses(true);  // its cursors end with it
  inTransaction_ = false;
  EndApplies(false);
  if (!connection_ || connection_->Lost()) return;
  connection_->Abandon();
  connection_->Exec("ROLLBACK");
}

// A failure among statements sent without waiting has failed the transaction: it is ended
// and the failure raised, as a COMMIT the server refused would be.
void TDatabase::RaiseSentFailure() {
  if (std::exception_ptr failure = connection_->TakeFailure()) {
    try {
      connection_->Exec("ROLLBACK");
    } catch (const EDatabaseError&) {
      // Its own failure says less than the one raised.
    }
    std::rethrow_exception(failure);
  }
}

void TDatabase::ServerCommit() {
  const auto& conn = Connection();
  if (!conn.InServerTransaction()) return;
  FetchCursors(true);
  ForgetCloses(true);  // its cursors end with it
  try {
    RaiseSentFailure();
    conn.Exec("COMMIT");
  } catch (...) {
    EndApplies(false);
    throw;
  }
  EndApplies(true);  // what was applied before the server's COMMIT is in the database
  if (inTransaction_) conn.Exec("BEGIN");
}

void TDatabase::RegisterCursor(TQuery* query, bool inTransaction) { cursors_.emplace_back(query, inTransaction); }

void TDatabase::ForgetCursor(TQuery* query) {
  std::erase_if(cursors_, [&](const auto& c) { return c.first == query; });
}

void TDatabase::CloseCursor(TQuery* query, const std::string& name, unsigned long serial, bool held) {
  std::erase_if(cursors_, [&](const auto& c) { return c.first == query; });
  if (!CursorAlive(serial)) return;
  auto& later = held ? heldCloses_ : transactionCloses_;
  if (later.size() < 32 && (held || (inTransaction_ && connection_->InServerTransaction()))) {
    later.push_back(name);
    return;
  }
  try {
    Execute("CLOSE " + name);
  } catch (const EDatabaseError&) {
    // Gone with its transaction: nothing left to free.
  }
}

bool TDatabase::CursorAlive(unsigned long serial) { return connection_ && serial == serial_ && !connection_->Lost(); }

void TDatabase::FetchCursors(bool transactionOnly) {
  std::vector<TQuery*> reading;
  for (const auto& [query, inTransaction] : cursors_)
    if (inTransaction || !transactionOnly) reading.push_back(query);
  for (TQuery* query : reading) query->FetchRest();
}

void TDatabase::RegisterApply(TQuery* query) {
  if (std::find(applies_.begin(), applies_.end(), query) == applies_.end()) applies_.push_back(query);
}

void TDatabase::ForgetApply(TQuery* query) { std::erase(applies_, query); }

void TDatabase::EndApplies(bool committed) {
  for (TQuery* query : std::exchange(applies_, {})) query->TransactionEnded(committed);
}

void TDatabase::FlushCloses() {
  if ((heldCloses_.empty() && transactionCloses_.empty()) || connection_->Lost()) return;
  try {
    ExecTogether({});
  } catch (const EDatabaseError&) {
    // Left open, they end with the session.
  }
}

void TDatabase::ForgetCloses(bool transactionOnly) {
  transactionCloses_.clear();
  if (!transactionOnly) heldCloses_.clear();
}

std::vector<pg::Result> TDatabase::ExecTogether(std::vector<pg::Connection::Statement> statements) {
  const auto& conn = Connection();
  if (!conn.InServerTransaction()) ForgetCloses(true);
  std::vector<pg::Connection::Statement> all;
  for (std::string& name : std::exchange(heldCloses_, {})) all.push_back({"CLOSE " + name, {}});
  for (std::string& name : std::exchange(transactionCloses_, {})) all.push_back({"CLOSE " + name, {}});
  if (all.empty()) return conn.ExecTogether(statements);
  const auto first = static_cast<long>(all.size());
  const auto count = static_cast<long>(statements.size());
  for (auto& s : statements) all.push_back(std::move(s));
  auto results = conn.ExecTogether(all);
  return {std::make_move_iterator(results.begin() + first), std::make_move_iterator(results.begin() + first + count)};
}

pg::Result TDatabase::Execute(const std::string& sql, const std::vector<pg::Param>& params) {
  return Connection().Exec(sql, params);
}

void TDatabase::ReleaseSavepoint(bool keep) {
  const auto& conn = Connection();
  if (keep) {
    conn.Exec("RELEASE SAVEPOINT recv_statement");
    return;
  }
  try {
    conn.Exec("ROLLBACK TO SAVEPOINT recv_statement");
    conn.Exec("RELEASE SAVEPOINT recv_statement");
  } catch (const EDatabaseError&) {
    // The connection went with the statement: its error is the cause to report.
  }
}

void TDatabase::SetSavepoint() { Connection().Exec("SAVEPOINT recv_statement"); }

// ---- readers

void TDatabase::CloseReaders() { readers_.clear(); }

pg::Connection* TDatabase::TakeReader(std::vector<pg::Connection::Statement> statements, pg::Result& last) {
  // The list's open has just asked Connection() whether a transaction is open, which connects
  // again a lost connection: asking the server once more would only cost its time.
  const auto& main = connection_ ? *connection_ : Connection();
  std::erase_if(readers_, [](const Reader& r) { return !r.busy && r.connection->Lost(); });
  Reader* reader = nullptr;
  for (Reader& r : readers_)
    if (!r.busy) reader = &r;
  if (!reader) {
    if (readers_.size() >= kMostReaders) return nullptr;
    std::vector<std::pair<std::string, std::string>> keywords;
    if (!Trim(Params.Values("SERVER NAME")).empty()) {
      keywords = ConnectKeywords();
    } else if (PQconninfoOption* options = PQconninfo(main.Handle())) {
      // A borrowed connection: the reader connects as it did.
      for (PQconninfoOption* o = options; o->keyword; ++o)
        if (o->val && *o->val && std::string_view(o->keyword) != "dbname") keywords.emplace_back(o->keyword, o->val);
      keywords.insert(keywords.begin(), {"dbname", PQdb(main.Handle())});
      PQconninfoFree(options);
    }
    try {
      auto connection = pg::Connection::Open(keywords);
      readers_.push_back({std::move(connection), false, 0, false});
    } catch (const EDatabaseError&) {
      return nullptr;
    }
    reader = &readers_.back();
  }
  std::vector<pg::Connection::Statement> all{{"BEGIN", {}}};
  if (!reader->everSynced || reader->synced != main.Sent()) {
    // The session as this connection has it now: the role, every setting it changed, and the
    // routines' own settings.
    std::string names = "{";
    for (const std::string& n : SessionSettings) names += (names.size() > 1 ? "," : "") + std::string("\"") + n + "\"";
    names += "}";
    // The work table NORVA.CLAUSULA_IN shows each session the rows of its token: the reader
    // takes this session's, also when it is the one drawn from its server process.
    if (!tokenChecked_) {
      tokenFunction_ = PQgetvalue(main.Exec("SELECT to_regprocedure('norva.clausula_in__token()') IS NOT NULL").get(),
                                  0, 0)[0] == 't';
      tokenChecked_ = true;
    }
    auto settings = main.Exec(
        std::string("SELECT current_user::text, session_user::text, coalesce(array_agg(name), '{}'), "
                    "coalesce(array_agg(setting), '{}') FROM (SELECT name::text, setting FROM pg_catalog.pg_settings "
                    "WHERE source = 'session' UNION ALL SELECT n, current_setting(n, true) FROM unnest($1::text[]) n "
                    "WHERE current_setting(n, true) IS NOT NULL") +
            (tokenFunction_ ? " UNION ALL SELECT 'norva.clausula_in', norva.clausula_in__token()" : "") + ") s",
        {{0, names}});
    const PGresult* r = settings.get();
    const std::string role = PQgetvalue(r, 0, 0);
    all.push_back({role == PQgetvalue(r, 0, 1) ? "RESET ROLE" : "SET ROLE " + main.EscapeLiteral(role), {}});
    all.push_back({"SELECT pg_catalog.set_config(n, v, false) FROM unnest($1::text[], $2::text[]) AS s(n, v)",
                   {{0, std::string(PQgetvalue(r, 0, 2))}, {0, std::string(PQgetvalue(r, 0, 3))}}});
    reader->synced = main.Sent();
    reader->everSynced = true;
  }
  for (auto& s : statements) all.push_back(std::move(s));
  try {
    auto results = reader->connection->ExecTogether(all);
    last = std::move(results.back());
  } catch (const pg::ConnectionLost&) {
    std::erase_if(readers_, [&](const Reader& r) { return &r == reader; });
    return nullptr;
  } catch (const EDatabaseError&) {
    // The list opens on this connection instead, which reports the statement's own error.
    reader->connection->SendOnly("ROLLBACK");
    reader->everSynced = false;
    return nullptr;
  }
  reader->busy = true;
  return reader->connection.get();
}

void TDatabase::GiveBackReader(pg::Connection* connection) {
  for (Reader& r : readers_) {
    if (r.connection.get() != connection) continue;
    r.busy = false;
    // Answered before its next use; on a lost connection it goes nowhere, and the next
    // TakeReader finds the reader lost.
    connection->SendOnly("COMMIT");
    return;
  }
}

std::string TDatabase::RoutineArgModes(const std::string& qualifiedName, int argumentCount) {
  const auto dot = qualifiedName.rfind('.');
  const std::string schema = dot == std::string::npos ? "" : LowerCase(qualifiedName.substr(0, dot));
  const std::string name = LowerCase(dot == std::string::npos ? qualifiedName : qualifiedName.substr(dot + 1));
  auto result = Connection().Exec(
      "SELECT coalesce(array_to_string(p.proargmodes, ''), repeat('i', p.pronargs)) "
      "FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace "
      "WHERE p.proname = $1 AND ($2 = '' OR n.nspname = $2) "
      "AND coalesce(array_length(p.proargmodes, 1), p.pronargs) = $3::int",
      {{0, name}, {0, schema}, {0, std::to_string(argumentCount)}});
  if (PQntuples(result.get()) != 1) return {};
  return PQgetvalue(result.get(), 0, 0);
}
