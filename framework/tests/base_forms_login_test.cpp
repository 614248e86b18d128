// The login confirmation against the real server: a login that exists confirms, one that
// cannot log in is refused and the dialog stays; cancelling leaves conectou at 0.
#include "framework/C_Login_Confirmacao.h"
#include "framework/tests/base_forms_fixture.h"

namespace {

class LoginConfirmacaoTest : public BaseFormsDbTest {
protected:
  LoginConfirmacaoTest() {
    // Roles belong to the whole instance: the names come from the test's database.
    server.exec("DROP ROLE IF EXISTS " + login + "; CREATE ROLE " + login +
                " LOGIN PASSWORD 'segredo';"
                "DROP ROLE IF EXISTS " +
                semLogin + "; CREATE ROLE " + semLogin + " NOLOGIN");
  }
  ~LoginConfirmacaoTest() override {
    try {
      server.exec("DROP ROLE IF EXISTS " + login + "; DROP ROLE IF EXISTS " + semLogin);
    } catch (...) {}
  }

  std::string login = server.name() + "_conferente";
  std::string semLogin = server.name() + "_sem_login";
  ComponentPtr<TF_Login_Confirmacao> form = MakeComponent<TF_Login_Confirmacao>(nullptr);
};

TEST_F(LoginConfirmacaoTest, ALoginThatConnectsIsConfirmed) {
  ui.OnForm("F_Login_Confirmacao").Type("Usuario", login).Type("Senha", "segredo").Click("B_OK");
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->conectou, 1);
  EXPECT_EQ(form->current_user, login);
  EXPECT_EQ(form->Usuario->Text(), login);
  EXPECT_TRUE(dataBase.Connected()) << "the module's own connection is untouched";
}

TEST_F(LoginConfirmacaoTest, ARefusedLoginKeepsTheDialogOpenAndCancelEndsWithoutConnection) {
  ui.OnForm("F_Login_Confirmacao")
      .Type("Usuario", semLogin)
      .Type("Senha", "segredo")
      .Click("B_OK")
      .Do([](TForm& f) { EXPECT_TRUE(f.Visible()); })
      .Type("Usuario", "")  // without a user the module's own login must not confirm
      .Click("B_OK")
      .Click("B_Cancela");
  ui.ExpectMessage("Senha e usuário não combinam !");
  ui.ExpectMessage("Senha e usuário não combinam !");
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(form->conectou, 0);
  EXPECT_EQ(form->current_user, "");
}

}  // namespace
