#pragma once
// Confirms a login: the clerk types a database user and password; "&OK" tries a second
// connection with the module database's parameters and those credentials. The caller reads
// conectou (1 = confirmed) and Usuario's text after ShowModal.
#include "framework/C_Filter.h"

#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

#include <string>

class TF_Login_Confirmacao : public TFilter {
public:
  TLabel* Label1;
  TEdit* Usuario;
  TLabel* Label2;
  TEdit* Senha;

  int conectou = 0;
  std::string current_user;  // the confirmed user

  explicit TF_Login_Confirmacao(TComponent* owner);

  // Confirmed: conectou 1, the user kept, closes with mrOk. Refused: "Senha e usuário não
  // combinam !" and the dialog stays.
  void B_OKClick(TObject* Sender) override;
  // conectou 0, closes.
  void B_CancelaClick(TObject* Sender) override;

private:
  bool ConfirmaLogin() const;
};
