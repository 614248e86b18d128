// The data module's own logins: the after-connect steps of Database1.
#include "core/data_module.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/connection_start.h"
#include "core/tests/core_db_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/db/query.h"

namespace {

// Gives each test a database and a data module that is not yet connected. The members are built
// before SetUp runs, so the role password variable is set after the module exists but before a
// test opens it.
class DataModuleLogin : public testing::Test {
protected:
  void SetUp() override { setenv(VariavelSenhaPapel, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012", 1); }
  // The environment belongs to the whole process, so the variable is removed to keep it from
  // reaching later tests.
  void TearDown() override { unsetenv(VariavelSenhaPapel); }

  // Runs on the module's own connection, which is what makes session values such as current_user
  // and datestyle visible. The server object uses a connection of its own and would not show them.
  std::string Valor(const std::string& sql) {
    TQuery consulta;
    consulta.SetDatabase(&modulo->Database1);
    consulta.SQL.SetText(sql);
    consulta.Open();
    return consulta.Fields(0).AsString();
  }

  // Declared before the module so that it is destroyed after it, once the module's connection is
  // gone.
  recv::testing::TestDatabase server;
  ComponentPtr<TDataModule_Library> modulo = MakeComponent<TDataModule_Library>(nullptr);
};

TEST_F(DataModuleLogin, EnablesTheRoleThenSetsNlsAndTheDefaultCompany) {
  LoginDeTeste login(server, "modulo");
  server.exec("INSERT INTO norva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'FILIAL')");
  TDatabase& base = modulo->Database1;
  base.Params.SetValue("SERVER NAME", server.conninfo());
  base.Params.SetValue("USER NAME", login.nome());
  // An empty setting means company 1, so 2 is used to prove that the parameter was read. The row
  // for company 2 has to exist before Open, because the login checks it.
  base.Params.SetValue("DEFAULT COMPANY", "2");
  base.Open();
  EXPECT_EQ(Valor("SELECT current_user"), "norva_user");
  // session_user still names the login while current_user names the role: the role was taken on
  // after connecting, not used to connect.
  EXPECT_EQ(Valor("SELECT session_user"), login.nome());
  EXPECT_EQ(Valor("SHOW datestyle"), "ISO, DMY");
  EXPECT_EQ(Valor("SELECT norva.pkg_norva__get_empresa()"), "2");
}

// Whatever the role password holds, the login works and no part of it reaches the server
// (whose log keeps the statements that fail).
TEST_F(DataModuleLogin, TheRolePasswordNeverBecomesSql) {
  LoginDeTeste login(server, "senha");
  // The database name makes the marker particular to this test, so a hit in the server log can
  // only come from these passwords.
  const std::string marca = "marca" + server.name();
  for (const std::string& senha : {"abc;" + marca, "a'b\"c;" + marca, "x :empresa " + marca, "--" + marca + "\n;x",
                                   "/* " + marca, std::string()}) {
    SCOPED_TRACE(senha);
    setenv(VariavelSenhaPapel, senha.c_str(), 1);
    TDatabase& base = modulo->Database1;
    // The login steps run on Open, so each password needs a fresh connection. On the first pass
    // the database is not open yet, and Close must accept that.
    base.Close();
    base.Params.SetValue("SERVER NAME", server.conninfo());
    base.Params.SetValue("USER NAME", login.nome());
    EXPECT_NO_THROW(base.Open());
    EXPECT_EQ(Valor("SELECT current_user"), "norva_user");
  }
  const auto registro = std::filesystem::path(recv::testing::TestDatabase::socketDir()).parent_path() / "server.log";
  std::ifstream arquivo(registro);
  std::stringstream texto;
  texto << arquivo.rdbuf();
  EXPECT_EQ(texto.str().find(marca), std::string::npos);
}

// The IN-list work rows belong to the database object that wrote them: another clerk's
// emptying of the same key leaves them, a lost connection finds them again, and closing
// takes them away.
TEST_F(DataModuleLogin, ClausulaInRowsBelongToTheirDatabaseObject) {
  LoginDeTeste login(server, "clausula");
  auto outro = MakeComponent<TDataModule_Library>(nullptr);
  // Both modules use the same login, so the rows can only be kept apart by database object, not by
  // user.
  for (TDatabase* base : {&modulo->Database1, &outro->Database1}) {
    base->Params.SetValue("SERVER NAME", server.conninfo());
    base->Params.SetValue("USER NAME", login.nome());
    base->Open();
  }
  // With no rows STRING_AGG yields NULL, which reads as an empty string; that is how an emptied
  // list appears below.
  const auto lista = [](TDatabase& base) {
    TQuery consulta;
    consulta.SetDatabase(&base);
    consulta.SQL.SetText("SELECT STRING_AGG(NUMERO::TEXT, ',' ORDER BY NUMERO) FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1");
    consulta.Open();
    return consulta.Fields(0).AsString();
  };
  modulo->Database1.Execute("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 10)");
  outro->Database1.Execute("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 20)");
  outro->Database1.Execute("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1");
  EXPECT_EQ(lista(modulo->Database1), "10");
  EXPECT_EQ(lista(outro->Database1), "");

  // The process number is read through the module and its backend is then ended from the server's
  // connection, which imitates a lost connection.
  server.exec("SELECT pg_terminate_backend(" + Valor("SELECT pg_backend_pid()") + ")");
  try {  // the first statement finds the connection gone; the next one connects again
    lista(modulo->Database1);
  } catch (const std::exception&) {}
  EXPECT_EQ(lista(modulo->Database1), "10");

  modulo->Database1.Close();
  // The row with 20 was already deleted by its own module, so a count of 0 shows that Close
  // removed the row with 10.
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva.clausula_in_linhas"), "0");
}

TEST_F(DataModuleLogin, AFailingStepLeavesTheDatabaseClosed) {
  TDatabase& base = modulo->Database1;
  base.Params.SetValue("SERVER NAME", server.conninfo());
  server.exec("DELETE FROM norva_fis.empresa WHERE codigo_empresa = 1");
  try {  // an empty company is company 1
    base.Open();
    ADD_FAILURE() << "opened";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(e.Message().find("Empresa 1 não cadastrada!"), std::string::npos) << e.Message();
  }
  EXPECT_FALSE(base.Connected());

  // Company 1 is put back so that the next failure can come only from the login's missing role
  // membership.
  server.exec("INSERT INTO norva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA 1')");
  const std::string nome = server.name() + "_fora";
  server.exec("DROP ROLE IF EXISTS " + nome + "; CREATE ROLE " + nome + " LOGIN");  // not in the role
  base.Params.SetValue("USER NAME", nome);
  EXPECT_THROW(base.Open(), EDatabaseError);
  EXPECT_FALSE(base.Connected());
  // Roles belong to the whole server, not to one database, so this one has to be dropped
  // explicitly.
  server.exec("DROP ROLE " + nome);
}

}  // namespace
