// The hand-over rows of norva.norva_session belong to one connection: no other connection
// reads them, not even a superuser's or a later one on the same process number, and they
// do not outlive their connection.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "host/session_rows.h"
#include "server/tests/login_role.h"
#include "tests/support/test_database.h"

namespace {

using Conexao = std::unique_ptr<PGconn, decltype(&PQfinish)>;

class SessionRows : public testing::Test {
protected:
  Conexao Conecta() {
    Conexao c(PQconnectdb(server.conninfo().c_str()), &PQfinish);
    EXPECT_EQ(PQstatus(c.get()), CONNECTION_OK) << PQerrorMessage(c.get());
    return c;
  }

  static std::string Valor(PGconn* c, const std::string& sql) {
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(c, sql.c_str()), &PQclear);
    EXPECT_EQ(PQresultStatus(r.get()), PGRES_TUPLES_OK) << PQerrorMessage(c) << sql;
    return PQntuples(r.get()) ? PQgetvalue(r.get(), 0, 0) : "";
  }

  static TParametrosConexao Parametros(const std::string& senha) {
    return {{"USER NAME", "postgres"}, {"PASSWORD", senha}, {"LANGUAGE", "1"}};
  }

  recv::testing::TestDatabase server;
};

TEST_F(SessionRows, ASuperuserTakesOnlyItsOwnConnectionsRows) {
  Conexao a = Conecta(), b = Conecta();
  GravaParametrosSessao(a.get(), Parametros("senha-de-a"));
  GravaParametrosSessao(b.get(), Parametros("senha-de-b"));

  std::unique_ptr<PGresult, decltype(&PQclear)> lidas(
      PQexec(b.get(), "SELECT name, value FROM norva.norva_session__toma_parametros()"), &PQclear);
  ASSERT_EQ(PQresultStatus(lidas.get()), PGRES_TUPLES_OK) << PQerrorMessage(b.get());
  ASSERT_EQ(PQntuples(lidas.get()), 3);
  EXPECT_EQ(std::string(PQgetvalue(lidas.get(), 0, 0)), "*BDE*USER NAME");
  EXPECT_EQ(std::string(PQgetvalue(lidas.get(), 1, 1)), "senha-de-b");
  EXPECT_EQ(std::string(PQgetvalue(lidas.get(), 2, 0)), "*BDE*LANGUAGE");

  // Taking deleted b's rows and left a's, which a's own clean-up takes.
  EXPECT_EQ(ApagaParametrosSessao(b.get()), 0);
  EXPECT_EQ(Valor(b.get(), "SELECT string_agg(value, ',') FROM norva.norva_session"), "postgres,senha-de-a,1");
  EXPECT_EQ(ApagaParametrosSessao(a.get()), 3);
  EXPECT_EQ(Valor(b.get(), "SELECT count(*) FROM norva.norva_session"), "0");
}

// A row left by an earlier server process that had the same number is not this
// connection's: neither row security nor the hand-over gives it to the new one.
TEST_F(SessionRows, AReusedProcessNumberDoesNotInheritTheRows) {
  recv::server_tests::LoginRole clerk(server, "clerk", true);
  Conexao c = Conecta(), dono = Conecta();
  const std::string pid = Valor(c.get(), "SELECT pg_backend_pid()");
  Valor(dono.get(),
        "INSERT INTO norva.norva_session (name, n_value, value, sessao, inicio) VALUES"
        " ('*BDE*PASSWORD', 1, 'do-processo-anterior', " +
            pid +
            ", now() - interval '1 day')"
            " RETURNING 1");

  EXPECT_EQ(ApagaParametrosSessao(c.get()), 0);
  EXPECT_EQ(Valor(c.get(), "SET SESSION AUTHORIZATION " + clerk.name() +
                               "; SET ROLE norva_user; SELECT count(*) FROM norva.norva_session"),
            "0");
  // Nor can a login write rows for a connection that is not its own.
  std::unique_ptr<PGresult, decltype(&PQclear)> forjada(
      PQexec(c.get(), ("INSERT INTO norva.norva_session (name, n_value, value, inicio) VALUES"
                       " ('*BDE*PASSWORD', 1, 'x', now() - interval '1 day')")),
      &PQclear);
  EXPECT_EQ(PQresultStatus(forjada.get()), PGRES_FATAL_ERROR);
  EXPECT_EQ(Valor(dono.get(), "SELECT count(*) FROM norva.norva_session"), "1");
}

// What a host that died mid-hand-over left is purged; a live connection's rows stay.
TEST_F(SessionRows, RowsOfEndedConnectionsArePurged) {
  Conexao viva = Conecta();
  GravaParametrosSessao(viva.get(), Parametros("viva"));
  std::string pid;
  {
    Conexao morta = Conecta();
    pid = Valor(morta.get(), "SELECT pg_backend_pid()");
    GravaParametrosSessao(morta.get(), Parametros("morta"));
  }
  for (int i = 0; i < 500 && Valor(viva.get(), "SELECT count(*) FROM pg_stat_activity WHERE pid = " + pid) != "0"; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));

  EXPECT_EQ(LimpaSessoesEncerradas(viva.get()), 3);
  EXPECT_EQ(Valor(viva.get(), "SELECT string_agg(value, ',' ORDER BY n_value) FROM norva.norva_session"),
            "postgres,viva,1");
  EXPECT_EQ(LimpaSessoesEncerradas(viva.get()), 0);
}

}  // namespace
