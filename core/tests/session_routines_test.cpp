// The session's clock, company, user, installation name and message wording.
#include "core/session_routines.h"

#include <cmath>

#include "core/tests/core_db_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace {

using SessionRoutines = CoreDbTest;

TEST_F(SessionRoutines, DataHoraServidorIsTheServersWallClock) {
  // The expected value is the server's local time as days since 1899-12-30, the base of TDateTime;
  // dividing by 86400 turns seconds into days.
  const double servidor =
      std::stod(Scalar("SELECT extract(epoch FROM localtimestamp(0) - timestamp '1899-12-30') / 86400"));
  // The two clocks are read at different moments, so up to one minute of difference, about 0.0007
  // of a day, is accepted.
  EXPECT_NEAR(DataHoraServidor(), servidor, 60.0 / SecsPerDay);
}

TEST_F(SessionRoutines, EmpresaAtualFollowsTheConnectionsCompany) {
  EXPECT_EQ(EmpresaAtual().AsInteger(), 1);
  Exec("INSERT INTO norva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'FILIAL')");
  // The company is set through dataBase, since it belongs to the connection and not to the table.
  dataBase->Execute("SELECT norva.pkg_norva__set_empresa(2)");
  EXPECT_EQ(EmpresaAtual().AsInteger(), 2);
  Exec("DROP FUNCTION norva.pkg_norva__get_empresa()");
  EXPECT_THROW(EmpresaAtual(), EDatabaseError);
}

TEST_F(SessionRoutines, UserNameAndIdAreTheLogins) {
  EXPECT_EQ(UsuarioBanco(), "POSTGRES");
  // The id is the role's oid, an unsigned 32-bit number that may not fit in an int, hence stoll.
  EXPECT_EQ(CodigoUsuarioBanco(), std::stoll(Scalar("SELECT oid FROM pg_roles WHERE rolname = 'postgres'")));

  LoginDeTeste login(server, "usuario");
  // The user name counts only at login, so the connection is closed, changed and opened again.
  dataBase->Close();
  dataBase->Params.SetValue("USER NAME", login.nome());
  dataBase->Open();
  dataBase->Execute("SET ROLE norva_user");  // the role changes the rights, not the user
  EXPECT_EQ(UsuarioBanco(), UpperCase(login.nome()));
  EXPECT_EQ(CodigoUsuarioBanco(),
            std::stoll(Scalar("SELECT oid FROM pg_roles WHERE rolname = '" + login.nome() + "'")));
  // dataBase outlives the local login, so the connection is closed while that login still exists.
  dataBase->Close();
}

TEST_F(SessionRoutines, NomeInstalacaoIsTheFirstNameInUpperCase) {
  EXPECT_EQ(NomeInstalacao(), "");
  Exec("INSERT INTO norva.parameters (name) VALUES ('Frigorífico Serra'), ('Zebu Carnes')");
  // Upper-casing covers accented letters too: í becomes Í.
  EXPECT_EQ(NomeInstalacao(), "FRIGORÍFICO SERRA");
}

TEST_F(SessionRoutines, MensagemServidorKeepsTheMessageOrTheTextItself) {
  // The severity prefix and everything from the line break on are dropped, as is the ORA- code
  // below. When nothing would remain, as with "ERROR:   ", the text comes back whole.
  EXPECT_EQ(MensagemServidor("ERROR:  Empresa 9 não cadastrada!\nCONTEXT:  PL/pgSQL function"),
            "Empresa 9 não cadastrada!");
  EXPECT_EQ(MensagemServidor("ORA-20001: Título já baixado"), "Título já baixado");
  EXPECT_EQ(MensagemServidor("ERROR:   "), "ERROR:   ");
  EXPECT_EQ(MensagemServidor(""), "");
}

TEST_F(SessionRoutines, WithoutTheModuleDatabaseTheRoutinesRaise) {
  dataBase.reset();
  EXPECT_ANY_THROW(DataHoraServidor());
  EXPECT_ANY_THROW(UsuarioBanco());
  // The object is put back, not opened, so that code running after the test finds a dataBase
  // again.
  dataBase = std::make_unique<TDatabase>("Data_Base");
}

}  // namespace
