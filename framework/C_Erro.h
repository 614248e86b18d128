#pragma once
// The error window: the one place where an exception that leaves an event handler is shown.
// Translate is the application's exception handler (Application->OnException). It shows
// the server's wording of the message (norva.pkg_erro.mensagem_erro) beside the error icon;
// the technical part (the message as raised, its class, where it came from, the SQLSTATE)
// waits behind "&Detalhes", and "&Copiar" puts both on the clipboard. Passwords never appear,
// control characters are dropped and both parts are cut to a bounded length. Enter and Esc
// close it. The silent abort shows nothing; a message with "CTB_ONLINE" opens the list of
// accounting inconsistencies instead. One instance, F_Erro, lives as long as the module.
#include "platform/base/exceptions.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"

#include <cstddef>
#include <string>
#include <string_view>

class TF_Erro : public TForm {
public:
  TPanel* PanelMensagem;
  TImage* ImagemErro;
  TLabel* LabelMensagem;
  TMemo* MemoTecnico;
  TPanel* Panel1;
  TButton* B_Detalhes;
  TButton* B_Copiar;
  TButton* B_OK;

  // The most the window shows of the message, and keeps of the technical part (bytes).
  static constexpr std::size_t LimiteMensagem = 1000;
  static constexpr std::size_t LimiteTecnico = 16 * 1024;

  explicit TF_Erro(TComponent* AOwner);
  ~TF_Erro() override;

  void Translate(TObject* Sender, const Exception& E);
  void B_DetalhesClick(TObject* Sender);
  void B_CopiarClick(TObject* Sender);
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // Whether the technical part shows.
  bool MostraDetalhes() const { return MemoTecnico->Visible(); }
  // The server's wording of a message; the message itself when the server has none or
  // cannot be asked.
  static std::string MensagemTraduzida(const std::string& Mensagem);
  // The message as raised, its class, where it came from and the server's SQLSTATE.
  static std::string TextoTecnico(TObject* Sender, const Exception& E);
  // The text with the value of every password (password=, senha=, pwd=, user:password@)
  // replaced by asterisks. Linear in the length of the text.
  static std::string OcultaSenhas(std::string_view Texto);
  // The text as the window may show it: without control characters (line breaks and tabs
  // stay) and cut at `Limite` bytes on a character boundary, with "…" where it was cut.
  static std::string TextoExibivel(std::string_view Texto, std::size_t Limite);

private:
  void MostraTecnico(bool Mostra);
};

extern TF_Erro* F_Erro;
