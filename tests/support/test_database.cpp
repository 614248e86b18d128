#include "tests/support/test_database.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace recv::testing {
namespace {

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Connection connect(const std::string& conninfo) {
  Connection conn(PQconnectdb(conninfo.c_str()), &PQfinish);
  if (PQstatus(conn.get()) != CONNECTION_OK)
    throw std::runtime_error("test database: " + std::string(PQerrorMessage(conn.get())));
  return conn;
}

Result run(PGconn* conn, const std::string& sql) {
  Result res(PQexec(conn, sql.c_str()), &PQclear);
  const auto status = PQresultStatus(res.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw std::runtime_error("test database: " + std::string(PQerrorMessage(conn)) + sql);
  return res;
}

std::string serverConninfo(const std::string& db) {
  return "host=" + TestDatabase::socketDir() + " dbname=" + db + " user=postgres";
}

// The tests run as a workstation of the firm does: in the zone of the server's sessions
// (server/server sets it), so that the client's today is the server's CURRENT_DATE at any
// hour. In UTC the two days differ for three hours every evening.
const bool kFusoDoServidor = [] {
  ::setenv("TZ", "America/Sao_Paulo", 1);
  ::tzset();
  return true;
}();

}  // namespace

std::string TestDatabase::socketDir() {
  const char* fromEnv = std::getenv("RECV_TEST_PGHOST");
  if (fromEnv && *fromEnv) return fromEnv;
  std::ifstream file(RECV_TEST_INSTANCE_FILE);
  std::string dir;
  if (!std::getline(file, dir) || dir.empty())
    throw std::runtime_error("test database: no instance named in " RECV_TEST_INSTANCE_FILE
                             " (CTest's database fixture starts one)");
  return dir + "/socket";
}

TestDatabase::TestDatabase(const std::string& model) {
  static std::atomic<int> counter{0};
  name_ = "t_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  auto conn = connect(serverConninfo("postgres"));
  run(conn.get(), "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  run(conn.get(), "CREATE DATABASE " + name_ + " TEMPLATE " + model);
}

TestDatabase::~TestDatabase() {
  try {
    auto conn = connect(serverConninfo("postgres"));
    run(conn.get(), "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  } catch (...) {
    // A database left behind goes with the instance at the end of the run.
  }
}

std::string TestDatabase::conninfo() const { return serverConninfo(name_); }

void TestDatabase::exec(const std::string& sql) const {
  auto conn = connect(conninfo());
  run(conn.get(), sql);
}

std::string TestDatabase::scalar(const std::string& sql) const {
  auto conn = connect(conninfo());
  auto res = run(conn.get(), sql);
  if (PQntuples(res.get()) == 0 || PQgetisnull(res.get(), 0, 0)) return {};
  return PQgetvalue(res.get(), 0, 0);
}

}  // namespace recv::testing
