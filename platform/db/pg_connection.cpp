#include "platform/db/pg_connection.h"

#include <string_view>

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

constexpr std::string_view kLockNotAvailable = "55P03";

}  // namespace

ConnectionLost::ConnectionLost(std::string cause, bool workLost)
    : EDatabaseConnectionError(workLost
                                   ? "A conexão com o banco de dados foi perdida. As alterações não foram gravadas."
                                   : "A conexão com o banco de dados foi perdida.",
                               std::move(cause)) {}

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
    PQfinish(conn);
    throw EDatabaseConnectionError(
        "Não foi possível conectar ao banco de dados. Verifique se o servidor está em "
        "execução, se a rede está disponível e se o usuário e a senha estão corretos.",
        std::move(message));
  }
  PQsetClientEncoding(conn, "UTF8");
  return std::unique_ptr<Connection>(new Connection(conn, true));
}

std::unique_ptr<Connection> Connection::Borrow(PGconn* handle) {
  if (!handle || PQstatus(handle) != CONNECTION_OK) throw EDatabaseError("Conexão inválida.");
  return std::unique_ptr<Connection>(new Connection(handle, false));
}

Connection::~Connection() {
  if (owned_) PQfinish(conn_);
}

Result Connection::Check(PGresult* raw, bool inTransaction) const {
  Result result(raw);
  const auto status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY)
    return result;
  const char* primary = result ? PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
  std::string message = TrimmedMessage(primary ? primary : PQerrorMessage(conn_));
  if (PQstatus(conn_) == CONNECTION_BAD || (state && EndsTheSession(state)))
    throw ConnectionLost(std::move(message), inTransaction);
  if (state && state == kLockNotAvailable)
    throw EDatabaseError("Registro em uso por outro usuário. Tente novamente.", state);
  throw EDatabaseError(std::move(message), state ? state : "");
}

Result Connection::Exec(const std::string& sql) const {
  const bool inTransaction = InServerTransaction();
  return Check(PQexec(conn_, sql.c_str()), inTransaction);
}

Result Connection::Exec(const std::string& sql, const std::vector<Param>& params) const {
  const bool inTransaction = InServerTransaction();
  if (params.empty())
    return Check(PQexecParams(conn_, sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0), inTransaction);
  std::vector<Oid> types;
  std::vector<const char*> values;
  std::vector<int> lengths, formats;
  for (const Param& p : params) {
    types.push_back(p.type);
    values.push_back(p.value ? p.value->data() : nullptr);
    lengths.push_back(p.value ? static_cast<int>(p.value->size()) : 0);
    formats.push_back(p.binary ? 1 : 0);
  }
  return Check(PQexecParams(conn_, sql.c_str(), static_cast<int>(params.size()), types.data(), values.data(),
                            lengths.data(), formats.data(), 0),
               inTransaction);
}

std::vector<Result> Connection::ExecTogether(const std::vector<Statement>& statements) const {
  const bool inTransaction = InServerTransaction();
  std::vector<Result> results;
  if (!PQenterPipelineMode(conn_)) {
    for (const Statement& s : statements) results.push_back(Exec(s.sql, s.params));
    return results;
  }
  bool sent = true;
  for (const Statement& s : statements) {
    std::vector<Oid> types;
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    for (const Param& p : s.params) {
      types.push_back(p.type);
      values.push_back(p.value ? p.value->data() : nullptr);
      lengths.push_back(p.value ? static_cast<int>(p.value->size()) : 0);
      formats.push_back(p.binary ? 1 : 0);
    }
    if (!PQsendQueryParams(conn_, s.sql.c_str(), static_cast<int>(s.params.size()), types.data(), values.data(),
                           lengths.data(), formats.data(), 0)) {
      sent = false;
      break;
    }
  }
  if (sent) sent = PQpipelineSync(conn_) == 1;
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
  if (!sent || answers.size() < statements.size()) {
    Check(nullptr, inTransaction);  // the connection's own error
  }
  for (auto& answer : answers) {
    if (PQresultStatus(answer.get()) == PGRES_PIPELINE_ABORTED) continue;
    results.push_back(Check(answer.release(), inTransaction));
  }
  if (results.size() < statements.size()) throw EDatabaseError("Comandos não executados.");
  return results;
}

std::string Connection::EscapeLiteral(const std::string& text) const {
  char* escaped = PQescapeLiteral(conn_, text.data(), text.size());
  if (!escaped) throw EDatabaseError(TrimmedMessage(PQerrorMessage(conn_)));
  std::string out(escaped);
  PQfreemem(escaped);
  return out;
}

bool Connection::InServerTransaction() const {
  const auto status = PQtransactionStatus(conn_);
  return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

bool Connection::Lost() const {
  if (PQstatus(conn_) == CONNECTION_BAD) return true;
  // A backend that was ended sends its last message and closes: the first read may take
  // only the message, the second meets the end of the stream.
  for (int i = 0; i < 2 && PQstatus(conn_) == CONNECTION_OK; ++i) PQconsumeInput(conn_);
  return PQstatus(conn_) == CONNECTION_BAD;
}

}  // namespace pg
