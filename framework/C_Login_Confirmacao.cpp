#include "framework/C_Login_Confirmacao.h"

#include "core/module_query.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/ui/message_box.h"

TF_Login_Confirmacao::TF_Login_Confirmacao(TComponent* owner) : TFilter(owner) {
  SetName("F_Login_Confirmacao");
  SetCaption("Confirmação de Login");
  Label1 = NewControl<TLabel>(this, "Label1", this);
  Label1->SetCaption("Usuário");
  Usuario = NewControl<TEdit>(this, "Usuario", this);
  Usuario->SetTabStop(true);
  Label2 = NewControl<TLabel>(this, "Label2", this);
  Label2->SetCaption("Senha");
  Senha = NewControl<TEdit>(this, "Senha", this);
  Senha->SetTabStop(true);
  Senha->SetPasswordChar('*');
  SetActiveControl(Usuario);
}

// A connection of its own, closed at once: only the login is confirmed. The password goes
// no further than the connection attempt.
bool TF_Login_Confirmacao::ConfirmaLogin() const {
  // Without a user the connection would fall back on the module's own login.
  if (Trim(Usuario->Text()).empty()) return false;
  TDatabase* modulo = TDatabase::FindDatabase(NomeBaseDados);
  if (!modulo) throw EDatabaseError(std::string("Banco de dados ") + NomeBaseDados + " não encontrado");
  TDatabase confirmacao;
  confirmacao.Params.Assign(modulo->Params);
  confirmacao.Params.SetValue("USER NAME", Usuario->Text());
  confirmacao.Params.SetValue("PASSWORD", Senha->Text());
  try {
    confirmacao.Open();
  } catch (const EDatabaseError&) {
    return false;
  }
  confirmacao.Close();
  return true;
}

void TF_Login_Confirmacao::B_OKClick(TObject* Sender) {
  if (!ConfirmaLogin()) {
    MessageDlg("Senha e usuário não combinam !", mtError, {mbOK});
    return;
  }
  conectou = 1;
  current_user = Usuario->Text();
  TFilter::B_OKClick(Sender);
  SetModalResult(mrOk);
}

void TF_Login_Confirmacao::B_CancelaClick(TObject* Sender) {
  conectou = 0;
  TFilter::B_CancelaClick(Sender);
}
