#pragma once
// The error window: the one place where an exception that leaves an event handler is shown.
// Translate is the application's exception handler (Application->OnException). It shows
// the server's wording of the message (norva.pkg_erro.mensagem_erro) with the technical
// text below it, which "&Copiar" puts on the clipboard; passwords never appear in either.
// The silent abort shows nothing; a message with "CTB_ONLINE" opens the list of accounting
// inconsistencies instead. One instance, F_Erro, lives as long as the module.
#include "platform/base/exceptions.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"

#include <string>

class TF_Erro : public TForm {
public:
  TMemo* MemoMensagem;
  TMemo* MemoTecnico;
  TPanel* Panel1;
  TButton* B_Copiar;
  TButton* B_OK;

  explicit TF_Erro(TComponent* AOwner);
  ~TF_Erro() override;

  void Translate(TObject* Sender, const Exception& E);
  void B_CopiarClick(TObject* Sender);

  // The server's wording of a message; the message itself when the server has none or
  // cannot be asked.
  static std::string MensagemTraduzida(const std::string& Mensagem);
  // The message as raised, its class and where it came from.
  static std::string TextoTecnico(TObject* Sender, const Exception& E);
  // The text with the value of every password (password=, senha=, pwd=, user:password@)
  // replaced by asterisks.
  static std::string OcultaSenhas(const std::string& Texto);
};

extern TF_Erro* F_Erro;
