#include "platform/db/pg_connection.h"

#include "platform/base/exceptions.h"

namespace pg {
namespace {

std::string TrimmedMessage(const char* text) {
  std::string message = text ? text : "";
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return message;
}

}  // namespace

std::unique_ptr<Connection> Connection::Open(const std::vector<std::pair<std::string, std::string>>& keywords) {
  std::vector<const char*> keys, values;
  for (const auto& [k, v] : keywords) {
    keys.push_back(k.c_str());
    values.push_back(v.c_str());
  }
  keys.push_back(nullptr);
  values.push_back(nullptr);
  PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 1);
  if (!conn) throw EDatabaseError("Sem memória para a conexão com o banco de dados");
  if (PQstatus(conn) != CONNECTION_OK) {
    // libpq's text names host and user, never the password.
    std::string message = TrimmedMessage(PQerrorMessage(conn));
    PQfinish(conn);
    throw EDatabaseError(message);
  }
  PQsetClientEncoding(conn, "UTF8");
  return std::unique_ptr<Connection>(new Connection(conn, true));
}

std::unique_ptr<Connection> Connection::Borrow(PGconn* handle) {
  if (!handle || PQstatus(handle) != CONNECTION_OK) throw EDatabaseError("Conexão inválida");
  return std::unique_ptr<Connection>(new Connection(handle, false));
}

Connection::~Connection() {
  if (owned_) PQfinish(conn_);
}

Result Connection::Check(PGresult* raw) const {
  Result result(raw);
  const auto status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY)
    return result;
  const char* primary = result ? PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
  throw EDatabaseError(TrimmedMessage(primary ? primary : PQerrorMessage(conn_)), state ? state : "");
}

Result Connection::Exec(const std::string& sql) const { return Check(PQexec(conn_, sql.c_str())); }

Result Connection::Exec(const std::string& sql, const std::vector<Param>& params) const {
  if (params.empty()) return Check(PQexecParams(conn_, sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0));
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
                            lengths.data(), formats.data(), 0));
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

}  // namespace pg
