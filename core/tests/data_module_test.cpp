// The data module's own logins: the after-connect steps of Database1.
#include "core/data_module.h"

#include <cstdlib>

#include "core/connection_start.h"
#include "core/tests/core_db_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/db/query.h"

namespace {

class DataModuleLogin : public testing::Test {
protected:
  void SetUp() override { setenv(VariavelSenhaPapel, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012", 1); }
  void TearDown() override { unsetenv(VariavelSenhaPapel); }

  std::string Valor(const std::string& sql) {
    TQuery consulta;
    consulta.SetDatabase(&modulo->Database1);
    consulta.SQL.SetText(sql);
    consulta.Open();
    return consulta.Fields(0).AsString();
  }

  recv::testing::TestDatabase server;
  ComponentPtr<TDataModule_Library> modulo = MakeComponent<TDataModule_Library>(nullptr);
};

TEST_F(DataModuleLogin, EnablesTheRoleThenSetsNlsAndTheDefaultCompany) {
  LoginDeTeste login(server, "modulo");
  server.exec("INSERT INTO norva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'FILIAL')");
  TDatabase& base = modulo->Database1;
  base.Params.SetValue("SERVER NAME", server.conninfo());
  base.Params.SetValue("USER NAME", login.nome());
  base.Params.SetValue("DEFAULT COMPANY", "2");
  base.Open();
  EXPECT_EQ(Valor("SELECT current_user"), "norva_user");
  EXPECT_EQ(Valor("SELECT session_user"), login.nome());
  EXPECT_EQ(Valor("SHOW datestyle"), "ISO, DMY");
  EXPECT_EQ(Valor("SELECT norva.pkg_norva__get_empresa()"), "2");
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

  server.exec("INSERT INTO norva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA 1')");
  const std::string nome = server.name() + "_fora";
  server.exec("DROP ROLE IF EXISTS " + nome + "; CREATE ROLE " + nome + " LOGIN");  // not in the role
  base.Params.SetValue("USER NAME", nome);
  EXPECT_THROW(base.Open(), EDatabaseError);
  EXPECT_FALSE(base.Connected());
  server.exec("DROP ROLE " + nome);
}

}  // namespace
