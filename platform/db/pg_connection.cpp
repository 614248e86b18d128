/*
 * Runs SQL over one libpq connection and turns its failures into exceptions with Portuguese
 * messages. Work can be sent without waiting for the answer: pending_ records what is still
 * unread, Drain reads it and keeps its error in failure_, and Ready raises that error before new
 * work is sent. Repeated queries and DML are prepared on the server: PlanFor picks the plan,
 * SendPipeline sends it and ReadPipeline matches the answers to the statements. Results end in
 * Check, which takes ownership of them and either returns or throws.
 */
#include "platform/db/pg_connection.h"

#include "platform/db/pg_error_text.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace pg {
namespace {

std::string TrimmedMessage(const char* text) {
  std::string message = text ? text : "";
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return message;
}

// SQLSTATEs of a server that ends the session: shutdown, crash, administrator, and the
// connection exception class.
bool EndsTheSession(std::string_view state) {
  return state.starts_with("08") || state == "57P01" || state == "57P02" || state == "57P03";
}

// What the server reports when a row is locked under NOWAIT or a lock wait times out; Check gives
// it a message of its own.
constexpr std::string_view kLockNotAvailable = "55P03";

}  // namespace

// workLost is the transaction state read before the work was sent: once the connection is gone,
// libpq can no longer tell it.
ConnectionLost::ConnectionLost(std::string cause, bool workLost)
    : EDatabaseConnectionError(workLost
                                   ? "A conexão com o banco de dados foi perdida. As alterações não foram gravadas."
                                   : "A conexão com o banco de dados foi perdida.",
                               std::move(cause)) {}

// The arrays only point into keywords and must end in a null entry. The final 1 lets a dbname
// value be a whole connection string.
std::unique_ptr<Connection> Connection::Open(const std::vector<std::pair<std::string, std::string>>& keywords) {
  std::vector<const char*> keys, values;
  for (const auto& [k, v] : keywords) {
    keys.push_back(k.c_str());
    values.push_back(v.c_str());
  }
  keys.push_back(nullptr);
  values.push_back(nullptr);
  PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 1);
  if (!conn) throw EDatabaseError("Sem memória para a conexão com o banco de dados.");
  if (PQstatus(conn) != CONNECTION_OK) {
    // libpq's text names host and user, never the password.
    std::string message = TrimmedMessage(PQerrorMessage(conn));
    // libpq hands back an object even when connecting fails, and it must be freed. The message is
    // copied first because its text belongs to that object.
    PQfinish(conn);
    throw EDatabaseConnectionError(
        "Não foi possível conectar ao banco de dados. Verifique se o servidor está em "
        "execução, se a rede está disponível e se o usuário e a senha estão corretos.",
        std::move(message));
  }
  PQsetClientEncoding(conn, "UTF8");
  return std::unique_ptr<Connection>(new Connection(conn, true));
}

// The handle stays the caller's: the destructor does not close it, so it must outlive this
// Connection.
std::unique_ptr<Connection> Connection::Borrow(PGconn* handle) {
  if (!handle || PQstatus(handle) != CONNECTION_OK) throw EDatabaseError("Conexão inválida.");
  return std::unique_ptr<Connection>(new Connection(handle, false));
}

Connection::~Connection() {
  if (owned_) PQfinish(conn_);
}

// Takes ownership of raw, so callers must not clear it. A null raw counts as a fatal error whose
// text comes from the connection; passing null is how other methods raise the connection's own
// error.
Result Connection::Check(PGresult* raw, bool inTransaction) const {
  Result result(raw);
  const auto status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY) {
    // Kept while the transaction is in error, so later refusals can name it. A ROLLBACK succeeds
    // and leaves that state, and the text is dropped.
    if (!firstError_.empty() && PQtransactionStatus(conn_) != PQTRANS_INERROR) firstError_.clear();
    return result;
  }
  const char* primary = result ? PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
  std::string message = TrimmedMessage(primary ? primary : PQerrorMessage(conn_));
  // The SQLSTATE is tested too because the server's last message can arrive while libpq still
  // shows the connection as good.
  if (PQstatus(conn_) == CONNECTION_BAD || (state && EndsTheSession(state)))
    throw ConnectionLost(std::move(message), inTransaction);
  if (state && state == kLockNotAvailable)
    throw EDatabaseError("Registro em uso por outro usuário. Tente novamente.", state);
  // The clerk reads Portuguese; after a failed statement the transaction's later refusals
  // name the first error, the one that matters.
  const char* column = result ? PQresultErrorField(result.get(), PG_DIAG_COLUMN_NAME) : nullptr;
  const std::string_view sqlState = state ? state : "";
  std::string texto = TextoErroPostgres(sqlState, message, column ? column : "", firstError_);
  // 25P02 only says that the transaction had already failed; storing it would overwrite the error
  // that caused it.
  if (sqlState != "25P02") firstError_ = texto;
  throw EDatabaseError(std::move(texto), std::string(sqlState));
}

namespace {

// Past these, texts are sent as they are: a session that builds texts with literals in them
// must not fill the server's memory with statements run once.
constexpr std::size_t kMostPrepared = 2000;
constexpr std::size_t kMostSeen = 8192;

// SQLSTATEs after which a prepared statement is made again: gone from the server, or its
// result's shape changed under it.
bool PreparedStatementStale(std::string_view state) { return state == "26000" || state == "0A000"; }

// Queries and DML: what PREPARE takes and what is worth keeping (transaction control,
// cursors, SET and DO blocks are sent as they are).
bool Preparable(std::string_view sql) {
  // Opening parentheses are skipped, so "(SELECT 1) UNION ..." counts as a query. A text that
  // starts with a comment gives an empty word and is sent as it is.
  std::size_t i = 0;
  while (i < sql.size() && (std::isspace(static_cast<unsigned char>(sql[i])) || sql[i] == '(')) ++i;
  std::size_t end = i;
  while (end < sql.size() && std::isalpha(static_cast<unsigned char>(sql[end]))) ++end;
  std::string word(sql.substr(i, end - i));
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word == "SELECT" || word == "INSERT" || word == "UPDATE" || word == "DELETE" || word == "WITH" ||
         word == "VALUES";
}

// Holds pointers into params, which must outlive it. A null pointer is how libpq is told NULL; it
// uses the lengths only for binary values and reads text up to its terminating zero.
struct Binds {
  explicit Binds(const std::vector<Param>& params) {
    for (const Param& p : params) {
      types.push_back(p.type);
      values.push_back(p.value ? p.value->data() : nullptr);
      lengths.push_back(p.value ? static_cast<int>(p.value->size()) : 0);
      formats.push_back(p.binary ? 1 : 0);
    }
  }
  int Count() const { return static_cast<int>(types.size()); }
  std::vector<Oid> types;
  std::vector<const char*> values;
  std::vector<int> lengths, formats;
};

}  // namespace

// Gives one of three answers: no name (send the text as it is), a name already prepared, or a new
// name with prepare set. For a new text the first run notes it in seen_, the second moves it to
// prepared_ and asks for the prepare, and the third finds the name.
Connection::Plan Connection::PlanFor(const std::string& sql, const std::vector<Param>& params) const {
  Plan plan;
  if (!Preparable(sql)) return plan;
  plan.key.reserve(sql.size() + params.size() * 5 + 1);
  plan.key = sql;
  plan.key.push_back('\0');
  // Parameter types are fixed when a statement is prepared, so they belong to the key: the same
  // SQL with an integer and with a text bind makes two statements. Each parameter adds its type's
  // bytes and one letter for the format.
  for (const Param& p : params) {
    plan.key.append(reinterpret_cast<const char*>(&p.type), sizeof p.type);
    plan.key.push_back(p.binary ? 'b' : 't');
  }
  if (const auto found = prepared_.find(plan.key); found != prepared_.end()) {
    plan.name = &found->second;
    return plan;
  }
  // Prepared on its second run: a text run once costs the server no statement kept.
  if (seen_.erase(plan.key) == 0) {
    // Emptying the set bounds its memory; the cost is that texts noted once must run twice more to
    // be prepared.
    if (seen_.size() >= kMostSeen) seen_.clear();
    seen_.insert(plan.key);
    return plan;
  }
  if (prepared_.size() >= kMostPrepared) return plan;
  // The counter is shared by all connections and does not go back, so a text prepared again after
  // Forget gets a new name and cannot clash with the old one on the server.
  static unsigned long names = 0;
  const auto [it, added] = prepared_.emplace(plan.key, "recv_s" + std::to_string(++names));
  plan.name = &it->second;
  plan.prepare = true;
  return plan;
}

// Removes only the local entry, so the text counts as new again. plan.name points into that entry
// and must not be used afterwards.
void Connection::Forget(const Plan& plan) const {
  if (plan.name) prepared_.erase(plan.key);
}

void Connection::Drain() const {
  // pending_ is reset before the reading starts, so a nested or later call finds nothing left to
  // read. Errors of a batch or copy are stored in failure_, not thrown, which lets
  // InServerTransaction drain too.
  switch (std::exchange(pending_, Pending::None)) {
    case Pending::None: return;
    // libpq takes no new command until its results have been read to the null that ends them.
    // These results are dropped without being examined.
    case Pending::Answer:
      while (PGresult* r = PQgetResult(conn_)) PQclear(r);
      return;
    case Pending::Batch: {
      const SentBatch batch = std::exchange(batch_, {});
      std::size_t failedAt = 0;
      try {
        ReadPipeline(batch.plans, true, batch.inTransaction, &failedAt);
      } catch (const ConnectionLost&) {
        // Kept as it was thrown, so whoever catches it later can still tell a lost connection from
        // a refused statement.
        failure_ = std::current_exception();
      } catch (const EDatabaseError& e) {
        // The caller's namer builds the text from the message and the position of the failed
        // statement; the SQLSTATE is carried over unchanged.
        failure_ = std::make_exception_ptr(EDatabaseError(batch.name(e.what(), failedAt), e.SqlState()));
      } catch (...) {
        failure_ = std::current_exception();
      }
      return;
    }
    case Pending::Copy: try { EndCopy();
      } catch (...) {
        failure_ = std::current_exception();
      }
      return;
  }
}

// Must come before anything is sent: an error of earlier work is raised here, once, in place of
// the new command. The exchange clears it, so the following call goes ahead.
void Connection::Ready() const {
  Drain();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Connection::Abandon() const {
  Drain();
  failure_ = nullptr;
}

// For callers that want the stored error without a throw; null when the earlier work succeeded.
std::exception_ptr Connection::TakeFailure() const {
  Drain();
  return std::exchange(failure_, nullptr);
}

void Connection::CopyIn(const std::string& sql, const std::string& rows) const {
  const unsigned long copy = CopyStart(sql);
  CopyPut(copy, rows);
  CopyEnd(copy);
}

unsigned long Connection::CopyStart(const std::string& sql) const {
  Ready();
  ++sent_;
  // Read before the COPY starts, because while it runs libpq reports the connection as active and
  // not as in a transaction.
  const bool inTransaction = InServerTransaction();
  PGresult* start = PQexec(conn_, sql.c_str());
  if (PQresultStatus(start) != PGRES_COPY_IN) {
    Check(start, inTransaction);  // throws on the server's refusal
    // Reached when the command succeeded but was not a COPY FROM STDIN, such as a SELECT, which
    // has then already run.
    throw EDatabaseError("Comando não é uma cópia de linhas.");
  }
  PQclear(start);
  pending_ = Pending::Copy;
  copyInTransaction_ = inTransaction;
  return ++copies_;
}

bool Connection::CopyPut(unsigned long copy, const std::string& rows) const {
  if (!CopyOpen(copy)) return false;
  // libpq sends what it is given as one message: the rows go in pieces of a bounded size.
  constexpr std::size_t kPiece = 1 << 20;
  // A cut may fall inside a row, since the server reads the pieces as one stream: 2,500,000 bytes
  // go as 1,048,576, 1,048,576 and 402,848.
  for (std::size_t at = 0; at < rows.size(); at += kPiece)
    if (PQputCopyData(conn_, rows.data() + at, static_cast<int>(std::min(kPiece, rows.size() - at))) != 1) {
      Ready();  // ends the copy: raises the connection's error
      // Runs only if ending the copy raised nothing; the null result makes Check throw, so the
      // loop does not go on after a failed piece.
      Check(nullptr, copyInTransaction_);
    }
  return true;
}

// Resetting pending_ first lets EndCopy's error go straight to the caller. If other work has
// already ended this copy, its stored error comes from Ready.
void Connection::CopyEnd(unsigned long copy) const {
  if (CopyOpen(copy)) {
    pending_ = Pending::None;
    EndCopy();
  }
  Ready();
}

// Giving EndCopy a text makes the server fail the COPY on purpose, so that error is expected and
// swallowed. The message left in failure_ is raised by the next Ready unless Abandon or
// TakeFailure removes it.
void Connection::CopyCancel(unsigned long copy) const {
  if (!CopyOpen(copy)) return;
  pending_ = Pending::None;
  try {
    EndCopy("cópia de linhas abandonada pelo programa");
  } catch (const ConnectionLost&) {
    failure_ = std::current_exception();
    return;
  } catch (...) {}
  // The server has failed the transaction: a later COMMIT must not pass for a success.
  failure_ =
      std::make_exception_ptr(EDatabaseError("Cópia de linhas interrompida: nenhuma de suas linhas foi gravada."));
}

// Without a refusal the copy is completed; with one the server rejects it, quoting that text. The
// first result is the COPY's own, and the rest are read before Check because Check may throw and
// would leave them unread.
void Connection::EndCopy(const char* refusal) const {
  if (PQputCopyEnd(conn_, refusal) != 1) Check(nullptr, copyInTransaction_);  // the connection's own error
  Result answer(PQgetResult(conn_));
  while (PGresult* more = PQgetResult(conn_)) PQclear(more);
  Check(answer.release(), copyInTransaction_);
}

// Returns without waiting for the server. Drain later discards the answer, so this suits commands
// whose outcome the caller does not need.
void Connection::SendOnly(const std::string& sql) const {
  Ready();
  ++sent_;
  if (PQsendQuery(conn_, sql.c_str())) pending_ = Pending::Answer;
}

Result Connection::Exec(const std::string& sql) const {
  Ready();
  ++sent_;
  // Must be read before the command runs, since the command itself may end the transaction or lose
  // the connection.
  const bool inTransaction = InServerTransaction();
  return Check(PQexec(conn_, sql.c_str()), inTransaction);
}

Result Connection::Exec(const std::string& sql, const std::vector<Param>& params) const {
  Ready();
  const Plan plan = PlanFor(sql, params);
  // The prepare and its first execution travel together, so preparing costs no extra round trip.
  // One statement gives one result, hence front().
  if (plan.prepare) return std::move(Pipeline({{sql, params}}, {plan}, nullptr).front());
  ++sent_;
  const bool inTransaction = InServerTransaction();
  const Binds b(params);
  if (!plan.name)
    return Check(PQexecParams(conn_, sql.c_str(), b.Count(), b.types.data(), b.values.data(), b.lengths.data(),
                              b.formats.data(), 0),
                 inTransaction);
  try {
    return Check(
        PQexecPrepared(conn_, plan.name->c_str(), b.Count(), b.values.data(), b.lengths.data(), b.formats.data(), 0),
        inTransaction);
  } catch (const EDatabaseError& e) {
    // Only later runs benefit: this one still fails, and the statement is prepared afresh once its
    // text has been seen twice again.
    if (PreparedStatementStale(e.SqlState())) Forget(plan);
    throw;
  }
}

std::vector<Result> Connection::ExecTogether(const std::vector<Statement>& statements, std::size_t* failedAt) const {
  Ready();
  const bool plain = std::all_of(statements.begin(), statements.end(),
                                 [](const Statement& s) { return s.params.empty() && !Preparable(s.sql); });
  // Parameterless commands such as BEGIN or SET go as one text. An empty list must not take this
  // way, because ExecText subtracts 1 from the count; it goes through Pipeline and gives no
  // results.
  if (plain && !statements.empty()) return ExecText(statements, failedAt);
  std::vector<Plan> plans;
  plans.reserve(statements.size());
  // Plans are made in list order and must be sent in it. If a batch holds the same new SELECT
  // three times, the first goes as text, the second prepares it and the third uses the prepared
  // name.
  for (const Statement& s : statements) plans.push_back(PlanFor(s.sql, s.params));
  return Pipeline(statements, plans, failedAt);
}

std::vector<Result> Connection::ExecText(const std::vector<Statement>& statements, std::size_t* failedAt) const {
  std::string text;
  for (const Statement& s : statements) {
    if (!text.empty()) text += "\n;";  // the new line ends a comment the statement ends with
    text += s.sql;
  }
  sent_ += statements.size();
  const bool inTransaction = InServerTransaction();
  if (!PQsendQuery(conn_, text.c_str())) {
    if (failedAt) *failedAt = 0;
    Check(nullptr, inTransaction);  // the connection's own error
  }
  // The statements after a failed one are not run and not answered.
  std::vector<Result> results;
  Result failure;
  // Reads on after a failure until libpq returns null, so that the connection can take the next
  // command.
  while (PGresult* r = PQgetResult(conn_)) {
    const auto status = PQresultStatus(r);
    if (failure)
      PQclear(r);
    else if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
      results.emplace_back(r);
    else
      failure.reset(r);
  }
  if (failure || results.size() != statements.size()) {
    // The answers collected before the failure give its position: with three statements and the
    // second refused, results holds 1 and failedAt becomes 1.
    if (failedAt) *failedAt = std::min(results.size(), statements.size() - 1);
    if (!failure && PQstatus(conn_) == CONNECTION_OK) throw EDatabaseError("Comandos não executados.");
    Check(failure.release(), inTransaction);  // throws
  }
  return results;
}

std::vector<Result> Connection::Pipeline(const std::vector<Statement>& statements, const std::vector<Plan>& plans,
                                         std::size_t* failedAt) const {
  sent_ += statements.size();
  const bool inTransaction = InServerTransaction();
  // A failed send still goes to ReadPipeline, which leaves pipeline mode and raises the error.
  const bool sent = SendPipeline(statements, plans);
  return ReadPipeline(plans, sent, inTransaction, failedAt);
}

// Returns once the batch is sent; a refusal by the server shows up at a later Ready, with its text
// built by name. Errors in sending are raised here at once, as there is then no batch to read.
void Connection::SendTogether(const std::vector<Statement>& statements, Namer name) const {
  Ready();
  if (statements.empty()) return;
  std::vector<Plan> plans;
  plans.reserve(statements.size());
  for (const Statement& s : statements) plans.push_back(PlanFor(s.sql, s.params));
  sent_ += statements.size();
  const bool inTransaction = InServerTransaction();
  if (!SendPipeline(statements, plans)) {
    std::size_t failedAt = 0;
    try {
      ReadPipeline(plans, false, inTransaction, &failedAt);
    } catch (const ConnectionLost&) {
      throw;
    } catch (const EDatabaseError& e) {
      throw EDatabaseError(name(e.what(), failedAt), e.SqlState());
    }
  }
  // The plans are kept because the answers can be matched only through them. The statements are
  // not needed any more: libpq has copied their texts and values.
  batch_ = {std::move(plans), inTransaction, std::move(name)};
  pending_ = Pending::Batch;
}

// Reports a failed send by returning false, with the connection still in pipeline mode, so
// ReadPipeline must follow in either case.
bool Connection::SendPipeline(const std::vector<Statement>& statements, const std::vector<Plan>& plans) const {
  if (!PQenterPipelineMode(conn_)) throw EDatabaseError(TrimmedMessage(PQerrorMessage(conn_)));
  bool sent = true;
  for (std::size_t i = 0; sent && i < statements.size(); ++i) {
    const Statement& s = statements[i];
    const Plan& plan = plans[i];
    const Binds b(s.params);
    // Goes before the execution that uses the name and brings an answer of its own, which
    // ReadPipeline has to count.
    if (plan.prepare) sent = PQsendPrepare(conn_, plan.name->c_str(), s.sql.c_str(), b.Count(), b.types.data()) == 1;
    if (sent && plan.name)
      sent = PQsendQueryPrepared(conn_, plan.name->c_str(), b.Count(), b.values.data(), b.lengths.data(),
                                 b.formats.data(), 0) == 1;
    else if (sent)
      sent = PQsendQueryParams(conn_, s.sql.c_str(), b.Count(), b.types.data(), b.values.data(), b.lengths.data(),
                               b.formats.data(), 0) == 1;
  }
  // The sync marks the end that ReadPipeline looks for. After an error the server skips everything
  // up to it.
  return sent && PQpipelineSync(conn_) == 1;
}

// Returns one result per plan, in order, or throws the error of the first statement that failed.
// With sent false nothing is read and the connection's error is thrown.
std::vector<Result> Connection::ReadPipeline(const std::vector<Plan>& plans, bool sent, bool inTransaction,
                                             std::size_t* failedAt) const {
  std::vector<Result> results;
  // Every answer is read before leaving pipeline mode, whatever failed.
  std::vector<Result> answers;
  while (sent && PQstatus(conn_) == CONNECTION_OK) {
    PGresult* r = PQgetResult(conn_);
    if (!r) continue;  // the end of one statement's answer
    if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
      PQclear(r);
      break;
    }
    answers.emplace_back(r);
  }
  PQexitPipelineMode(conn_);
  // Pair the answers with the statements: a prepare answers before its statement.
  std::size_t next = 0;
  // own[i] is the result of statement i. With A prepared and B not, the answers are prepare A, run
  // A, B, giving own = {run A, B}. If prepare A fails, own[0] takes its error, the aborted run is
  // skipped and own[1] is B's aborted answer.
  std::vector<Result> own(plans.size());
  for (std::size_t i = 0; i < plans.size(); ++i) {
    if (plans[i].prepare) {
      Result prepared = next < answers.size() ? std::move(answers[next++]) : nullptr;
      if (!prepared || PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) {
        // Also done when an earlier statement's failure aborted the prepare: the server never made
        // the statement, so the name must not be reused.
        Forget(plans[i]);  // made again on a later run
        if (prepared && PQresultStatus(prepared.get()) != PGRES_PIPELINE_ABORTED) {
          own[i] = std::move(prepared);       // its error is the statement's
          if (next < answers.size()) ++next;  // the execution, aborted with it
          continue;
        }
      }
    }
    if (next < answers.size()) own[i] = std::move(answers[next++]);
  }
  std::optional<std::size_t> firstFailure;
  for (std::size_t i = 0; i < own.size(); ++i) {
    if (!own[i]) {
      // An answer is missing because the connection broke on the way. The search goes on, since a
      // statement with an error of its own explains more.
      if (!firstFailure) firstFailure = i;
      continue;
    }
    const auto status = PQresultStatus(own[i].get());
    // An aborted statement carries no error of its own; the one that caused it is looked for
    // instead.
    if (status == PGRES_PIPELINE_ABORTED) continue;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY) {
      if (const char* state = PQresultErrorField(own[i].get(), PG_DIAG_SQLSTATE);
          state && PreparedStatementStale(state))
        Forget(plans[i]);
      if (failedAt) *failedAt = i;
      Check(own[i].release(), inTransaction);  // throws
    }
  }
  if (!sent || firstFailure) {
    if (failedAt) *failedAt = firstFailure.value_or(0);
    Check(nullptr, inTransaction);  // the connection's own error
  }
  for (auto& r : own) results.push_back(std::move(r));
  if (std::any_of(results.begin(), results.end(),
                  [](const Result& r) { return PQresultStatus(r.get()) == PGRES_PIPELINE_ABORTED; }))
    throw EDatabaseError("Comandos não executados.");
  return results;
}

// The result already includes the surrounding quotes, so callers must not add them. libpq
// allocated the text and its own PQfreemem has to release it.
std::string Connection::EscapeLiteral(const std::string& text) const {
  char* escaped = PQescapeLiteral(conn_, text.data(), text.size());
  if (!escaped) throw EDatabaseError(TrimmedMessage(PQerrorMessage(conn_)));
  std::string out(escaped);
  PQfreemem(escaped);
  return out;
}

bool Connection::InServerTransaction() const {
  // Must come before Drain, which would end the open copy.
  if (pending_ == Pending::Copy) return true;  // a copy is left open only inside a transaction
  // With answers unread libpq reports the connection as active, which would look like no
  // transaction. A failed transaction counts as open because it still needs its ROLLBACK.
  Drain();
  const auto status = PQtransactionStatus(conn_);
  return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

// Sends nothing and does not wait: it only takes in what has already arrived, so a network cut
// that left no trace on the socket still counts as connected.
bool Connection::Lost() const {
  if (PQstatus(conn_) == CONNECTION_BAD) return true;
  // A backend that was ended sends its last message and closes: the first read may take
  // only the message, the second meets the end of the stream.
  for (int i = 0; i < 2 && PQstatus(conn_) == CONNECTION_OK; ++i) PQconsumeInput(conn_);
  return PQstatus(conn_) == CONNECTION_BAD;
}

}  // namespace pg
