#pragma once
// The clerk who presses everything: on the form of a screen, every tab, every enabled button
// and every menu item in turn; a message box gets its default button, a folder chooser a new
// folder and a print dialog "Arquivo PDF" with a file (both under the case's folder), another
// file dialog is cancelled, and a form a command opens is walked the same way one level down
// (deeper ones are closed as they open). What shows a fault is kept as a failure of the walk: a
// refusal (a warning or error box, or the error window) the table of expected refusals does not
// name; a command shown disabled as its form opens that the table of disabled commands does not
// name; a print to "Arquivo PDF" that wrote no file, an export that left its folder empty; the
// unavailable message of the registry, a data-layer error (a field or parameter not found, a
// server error) in a box or in the error window, an exception that is not the system's own
// refusal, and a caption or text in English.
#include "platform/base/exceptions.h"
#include "platform/ui/testing/scripted_driver.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace recv::walk {

// A command left out of the walk: the form, the component and why (the system's words).
struct TComandoFora {
  const char* Formulario;
  const char* Componente;
  const char* Motivo;
};

// A refusal the clerk expects of a command on its demo row (the system's rule for that row):
// the command as the walk names it (form.component; a final "*": every command whose name
// begins so) and a part of the refusal's text.
struct TRecusaEsperada {
  const char* Comando;
  const char* Trecho;
  const char* Motivo;
};

// A command the form shows disabled on the demo row it opens on, and why (the system's rule).
struct TDesabilitadoEsperado {
  const char* Comando;  // form.component
  const char* Motivo;
};

class TPasseio : public recv::testing::ScriptedDriver {
public:
  explicit TPasseio(std::vector<TComandoFora> Fora, std::vector<TRecusaEsperada> Recusas = {},
                    std::vector<TDesabilitadoEsperado> Desabilitados = {});
  // Where the clerk's answers to the file dialogs go (the case's own folder): a folder chooser
  // gets a new folder under it, a print dialog "Arquivo PDF" with a file under it, which the
  // command must have written.
  void DefinePasta(std::filesystem::path Pasta) { pasta_ = std::move(Pasta); }
  ~TPasseio() override;

  // Runs `abre` (which opens the screen) and walks the first form it shows, after `prepara`
  // (the row a clerk would stand on).
  void Percorre(const std::function<void()>& abre, const std::function<void(TForm&)>& prepara = {});

  const std::vector<std::string>& Falhas() const { return falhas_; }
  const std::vector<std::string>& Registro() const { return registro_; }
  // How many commands were pressed (the walk reached the screen at all).
  int Comandos() const { return comandos_; }
  // The forms the walk saw open (their names), the screen's own included.
  const std::set<std::string>& Abertos() const { return abertos_; }

  void FormShown(TForm& form) override;
  void ModalStarted(TForm& form) override;
  void WaitForInput(TForm& form) override;
  void ModalEnded(TForm& form) override;
  TModalResult MessageBox(const TMessageBoxRequest& request) override;
  bool ExecuteDialog(TCommonDialog& dialog) override;

  // What the error window would have shown (Application->OnException).
  void Excecao(const Exception& e);

private:
  struct TModal {
    TForm* form;
    bool percorrido;
    int fechamentos;
  };
  void PercorreFormulario(TForm& form);
  bool ForaDoPasseio(const TForm& form, const std::string& componente) const;
  void Verifica(const std::string& onde, const std::string& texto);
  void Anota(const std::string& linha);

  std::vector<TComandoFora> fora_;
  std::vector<TRecusaEsperada> recusas_;
  std::vector<TDesabilitadoEsperado> desabilitados_;
  void Recusa(const std::string& onde, const std::string& texto);
  std::filesystem::path pasta_;
  int respostas_ = 0;                    // the dialogs answered (each answer's own name)
  std::vector<std::string> impressoes_;  // the PDF files chosen by the command being pressed
  std::vector<std::string> pastas_;      // the folders chosen by it
  std::vector<TModal> modais_;
  std::vector<TForm*> mostrados_;
  std::function<void(TForm&)> prepara_;
  bool fechando_ = false;  // the walk is closing a form: "gravar o registro?" is answered No
  int nivel_ = -1;         // the depth of the form being walked (-1: none yet)
  std::string comando_ = "(abertura)";
  int comandos_ = 0;
  std::vector<std::string> falhas_;
  std::vector<std::string> registro_;
  std::set<std::string> abertos_;
};

}  // namespace recv::walk
