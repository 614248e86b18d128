#include "tests/walk/passeio.h"

#include "core/call_registry.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"
#include "platform/ui/menus.h"
#include "platform/ui/page_control.h"
#include "platform/ui/user_input.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <regex>
#include <utility>

namespace recv::walk {
namespace {

// Told when the component it watches goes (a command may free the form it was pressed on).
class TVigia : public TComponent {
public:
  explicit TVigia(TComponent* alvo) : TComponent(nullptr), alvo_(alvo) { alvo_->FreeNotification(this); }
  ~TVigia() override {
    if (!foi_) alvo_->RemoveFreeNotification(this);
  }
  bool Vivo() const { return !foi_ && !alvo_->IsDestroying(); }

protected:
  void Notification(TComponent* c) override {
    if (c == alvo_) foi_ = true;
  }

private:
  TComponent* alvo_;
  bool foi_ = false;
};

void Componentes(const TComponent& raiz, std::vector<TComponent*>& saida) {
  for (int i = 0; i < raiz.ComponentCount(); ++i) {
    saida.push_back(raiz.Components(i));
    Componentes(*raiz.Components(i), saida);
  }
}

// Words plainly English that no Portuguese text of the system uses.
bool Ingles(const std::string& texto) {
  static const std::set<std::string> palavras{"the",    "and",     "not",    "found", "error", "failed", "invalid",
                                              "cannot", "please",  "file",   "save",  "open",  "cancel", "close",
                                              "yes",    "warning", "select", "field", "value", "record", "with",
                                              "from",   "is",      "are",    "of",    "this",  "that",   "does"};
  std::string palavra;
  for (std::size_t i = 0; i <= texto.size(); ++i) {
    const char c = i < texto.size() ? texto[i] : ' ';
    if (std::isalpha(static_cast<unsigned char>(c))) {
      palavra += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      palavra = "#";  // an accented letter: a Portuguese word
    } else {
      if (palavras.count(palavra)) return true;
      palavra.clear();
    }
  }
  return false;
}

// Buttons that end the form: pressed after everything else.
bool Fecha(const TComponent& c) {
  if (auto* b = dynamic_cast<const TButton*>(&c); b && b->ModalResult() != mrNone) return true;
  auto* controle = dynamic_cast<const TControl*>(&c);
  if (!controle) return false;
  std::string texto = controle->Caption();
  texto.erase(std::remove(texto.begin(), texto.end(), '&'), texto.end());
  return SameText(texto, "Sair") || SameText(texto, "Fechar") || SameText(texto, "Fecha");
}

std::string Legenda(const TComponent& c) {
  if (auto* f = dynamic_cast<const TForm*>(&c)) return f->Caption();
  if (auto* m = dynamic_cast<const TMenuItem*>(&c)) return m->Caption();
  if (dynamic_cast<const TButton*>(&c) || dynamic_cast<const TSpeedButton*>(&c) || dynamic_cast<const TLabel*>(&c) ||
      dynamic_cast<const TTabSheet*>(&c))
    return static_cast<const TControl&>(c).Caption();
  return {};
}

// Whether `form` is still one of the application's live forms (a command may have freed it).
bool Viva(const TForm* form) {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i) == form) return true;
  return false;
}

bool DentroDe(const TControl& controle, const TWinControl& pagina) {
  for (const TWinControl* p = controle.Parent(); p; p = p->Parent())
    if (p == &pagina) return true;
  return false;
}

// Whether the popup menu of `topo` (its top items) pops up over a control on show: a menu no
// control offers is not the clerk's.
bool MenuNaTela(const TForm& form, const TMenuItem& topo) {
  std::vector<TComponent*> todos;
  Componentes(form, todos);
  todos.push_back(const_cast<TForm*>(&form));
  return std::any_of(todos.begin(), todos.end(), [&](TComponent* c) {
    auto* controle = dynamic_cast<TControl*>(c);
    return controle && controle->PopupMenu() && controle->PopupMenu()->Items() == &topo &&
           (controle == &form || controle->Showing());
  });
}

}  // namespace

TPasseio::TPasseio(std::vector<TComandoFora> Fora, std::vector<TRecusaEsperada> Recusas,
                   std::vector<TDesabilitadoEsperado> Desabilitados)
    : fora_(std::move(Fora)), recusas_(std::move(Recusas)), desabilitados_(std::move(Desabilitados)) {}

// A refusal is the clerk's failure unless the table expects it of this command.
void TPasseio::Recusa(const std::string& onde, const std::string& texto) {
  const bool esperada = std::any_of(recusas_.begin(), recusas_.end(), [&](const TRecusaEsperada& r) {
    const std::string comando = r.Comando;
    const bool nome = !comando.empty() && comando.back() == '*'
                          ? comando_.compare(0, comando.size() - 1, comando, 0, comando.size() - 1) == 0
                          : SameText(comando, comando_);
    return nome && texto.find(r.Trecho) != std::string::npos;
  });
  if (!esperada) falhas_.push_back(comando_ + " — recusa não esperada (" + onde + "): \"" + texto + "\"");
}
TPasseio::~TPasseio() = default;

void TPasseio::Anota(const std::string& linha) { registro_.push_back(comando_ + ": " + linha); }

void TPasseio::Verifica(const std::string& onde, const std::string& texto) {
  static const std::regex naoEncontrado(R"((Campo|Parâmetro) '[^']*' não encontrado)");
  static const std::regex servidor(R"((^|\n)(ERROR|ERRO|FATAL):  )");
  std::string motivo;
  if (texto.find(MensagemFuncaoIndisponivel) != std::string::npos)
    motivo = "função indisponível";
  else if (std::regex_search(texto, naoEncontrado))
    motivo = "campo ou parâmetro não encontrado";
  else if (std::regex_search(texto, servidor))
    motivo = "erro do servidor de banco de dados";
  else if (Ingles(texto))
    motivo = "texto em inglês";
  if (!motivo.empty()) falhas_.push_back(comando_ + " — " + motivo + " (" + onde + "): \"" + texto + "\"");
}

bool TPasseio::ForaDoPasseio(const TForm& form, const std::string& componente) const {
  return std::any_of(fora_.begin(), fora_.end(), [&](const TComandoFora& c) {
    return SameText(c.Formulario, form.Name()) && SameText(c.Componente, componente);
  });
}

void TPasseio::Percorre(const std::function<void()>& abre, const std::function<void(TForm&)>& prepara) {
  prepara_ = prepara;
  Application->Deliver(nullptr, abre);
  Application->ProcessMessages();
  if (nivel_ >= 0) return;  // walked modally while it opened
  for (std::size_t i = 0; i < mostrados_.size() && nivel_ < 0; ++i) {
    TForm* form = mostrados_[i];
    if (!Viva(form) || !form->Visible()) continue;
    nivel_ = 0;
    if (prepara_) prepara_(*form);
    PercorreFormulario(*form);
  }
  if (nivel_ < 0) falhas_.push_back("a tela não abriu");
}

void TPasseio::PercorreFormulario(TForm& form) {
  TVigia vigia(&form);
  // A command that ended the form (its OK set the modal result) leaves nothing more to press on it.
  const auto aberto = [&] { return vigia.Vivo() && form.ModalResult() == mrNone; };
  std::set<TComponent*> feitos;
  std::set<TComponent*> lidos;
  const std::size_t mostradosAntes = mostrados_.size();
  const auto pressiona = [&](TComponent* c, const std::string& descricao, const std::function<void()>& acao) {
    feitos.insert(c);
    if (ForaDoPasseio(form, c->Name())) return;
    comando_ = form.Name() + "." + descricao;
    ++comandos_;
    if (nivel_ == 0 && prepara_) prepara_(form);  // back on the day's row, which a command may leave
    const std::size_t antes = mostrados_.size();
    try {
      acao();
    } catch (const EUiInputRefused&) {
      // Disabled by an earlier command: nobody could press it now.
    }
    Application->ProcessMessages();
    // A print sent to "Arquivo PDF" is in its file once the command is over.
    for (const std::string& arquivo : std::exchange(impressoes_, {}))
      if (!std::filesystem::exists(arquivo))
        falhas_.push_back(comando_ + " — a impressão em \"Arquivo PDF\" não gravou " + arquivo);
    // And an export to a folder chosen has written there.
    for (const std::string& pasta : std::exchange(pastas_, {}))
      if (std::filesystem::is_empty(pasta))
        falhas_.push_back(comando_ + " — nada foi gravado na pasta escolhida " + pasta);
    // Forms the command left on screen: walked one level down, then closed.
    for (std::size_t i = antes; i < mostrados_.size(); ++i) {
      TForm* aberto = mostrados_[i];
      if (!Viva(aberto) || aberto == &form || !aberto->Visible()) continue;
      if (nivel_ == 0) {
        const std::string comando = comando_;
        nivel_ = 1;
        PercorreFormulario(*aberto);
        nivel_ = 0;
        comando_ = comando;
      }
      if (Viva(aberto) && aberto->Visible()) {
        fechando_ = true;
        Application->Deliver(aberto, [aberto] { aberto->Close(); });
        fechando_ = false;
      }
      Application->ProcessMessages();
    }
    mostrados_.resize(std::min(mostrados_.size(), antes));
  };
  // Every enabled button and menu item on show, those that end the form only when `fim`.
  const auto rodada = [&](bool fim, const TTabSheet* pagina) {
    std::vector<TComponent*> todos;
    Componentes(form, todos);
    for (TComponent* c : todos) {
      if (!aberto()) return;
      if (feitos.count(c)) continue;
      if (const std::string legenda = Legenda(*c); !legenda.empty() && Ingles(legenda) && lidos.insert(c).second) {
        comando_ = form.Name() + "." + c->Name();
        Verifica("legenda", legenda);
      }
      if (auto* item = dynamic_cast<TMenuItem*>(c)) {
        if (item->Count() > 0 || item->IsLine() || !item->OnClick || fim || pagina) continue;
        bool disponivel = true;
        TMenuItem* topo = item;
        for (TMenuItem* acima = item; acima; acima = acima->Parent()) {
          disponivel = disponivel && acima->Enabled() && acima->Visible();
          topo = acima;
        }
        if (disponivel && MenuNaTela(form, *topo))
          pressiona(c, c->Name(), [item] { UserInput::ChooseMenuItem(*item); });
        continue;
      }
      auto* controle = dynamic_cast<TControl*>(c);
      if (!controle || !(dynamic_cast<TButton*>(c) || dynamic_cast<TSpeedButton*>(c))) continue;
      if (Fecha(*c) != fim || !controle->Showing() || !controle->EnabledInForm()) continue;
      if (pagina && !DentroDe(*controle, *pagina)) continue;
      pressiona(c, c->Name(), [controle] { UserInput::Click(*controle); });
    }
  };
  if (!form.Caption().empty()) {
    comando_ = form.Name();
    Verifica("título", form.Caption());
  }
  // The commands on show as the form opens on its row: one disabled there is one the clerk
  // cannot use on the row the demo gives for it, unless the table says why.
  {
    std::vector<TComponent*> todos;
    Componentes(form, todos);
    for (TComponent* c : todos) {
      auto* controle = dynamic_cast<TControl*>(c);
      if (!controle || !(dynamic_cast<TButton*>(c) || dynamic_cast<TSpeedButton*>(c))) continue;
      if (!controle->Showing() || controle->EnabledInForm() || ForaDoPasseio(form, c->Name())) continue;
      const std::string nome = form.Name() + "." + c->Name();
      if (std::none_of(desabilitados_.begin(), desabilitados_.end(),
                       [&](const TDesabilitadoEsperado& d) { return SameText(d.Comando, nome); }))
        falhas_.push_back(nome + " — desabilitado na linha do dia (\"" + Legenda(*c) + "\")");
    }
  }
  // The tabs first, each with the commands on its page (a form's own buttons may delete the
  // row the pages show), then the form's other commands, then those that end it.
  std::vector<TComponent*> todos;
  Componentes(form, todos);
  for (TComponent* c : todos) {
    auto* aba = dynamic_cast<TTabSheet*>(c);
    if (!aberto()) return;
    if (!aba || !aba->PageControl() || !aba->TabVisible() || !aba->PageControl()->Showing()) continue;
    TPageControl* paginas = aba->PageControl();
    pressiona(c, "aba " + c->Name(), [paginas, aba] { UserInput::SelectTab(*paginas, *aba); });
    if (aberto()) rodada(false, aba);
  }
  if (aberto()) rodada(false, nullptr);
  if (aberto()) rodada(true, nullptr);
  mostrados_.resize(std::min(mostrados_.size(), mostradosAntes));
}

void TPasseio::FormShown(TForm& form) {
  mostrados_.push_back(&form);
  abertos_.insert(form.Name());
}

void TPasseio::ModalStarted(TForm& form) {
  modais_.push_back({&form, false, 0});
  abertos_.insert(form.Name());
}

void TPasseio::WaitForInput(TForm& form) {
  auto m = std::find_if(modais_.rbegin(), modais_.rend(), [&](const TModal& x) { return x.form == &form; });
  if (m == modais_.rend()) throw EUiDriverFailure("O formulário " + form.Name() + " não está aberto");
  fechando_ = false;
  if (!m->percorrido && nivel_ < 1) {
    m->percorrido = true;
    const std::string comando = comando_;
    const int nivel = nivel_;
    nivel_ = nivel + 1;
    {
      TVigia vigia(&form);
      if (nivel < 0 && prepara_) prepara_(form);
      PercorreFormulario(form);
      if (!vigia.Vivo()) throw EUiDriverFailure("O formulário modal " + form.Name() + " foi liberado aberto");
    }
    nivel_ = nivel;
    comando_ = comando;
    if (nivel < 0) nivel_ = 0;  // the screen was walked
  }
  // Its walk over (or too deep to walk): closed as the window's close box would, then as its OK.
  m = std::find_if(modais_.rbegin(), modais_.rend(), [&](const TModal& x) { return x.form == &form; });
  if (++m->fechamentos > 2) {
    falhas_.push_back(comando_ + " — o formulário " + form.Name() + " não fecha");
    throw EUiDriverFailure("O formulário " + form.Name() + " não fecha");
  }
  form.SetModalResult(m->fechamentos == 1 ? mrCancel : mrOk);
  fechando_ = true;
}

void TPasseio::ModalEnded(TForm& form) {
  fechando_ = false;
  auto m = std::find_if(modais_.rbegin(), modais_.rend(), [&](const TModal& x) { return x.form == &form; });
  if (m != modais_.rend()) modais_.erase(std::next(m).base());
}

TModalResult TPasseio::MessageBox(const TMessageBoxRequest& request) {
  Verifica("mensagem", request.Text);
  if (request.Type == mtWarning || request.Type == mtError) Recusa("mensagem", request.Text);
  const TModalResult resposta =
      fechando_ && request.Text.find("gravar") != std::string::npos && request.Buttons.Contains(mbNo)
          ? mrNo
          : ModalResultOf(DefaultButtonOf(request));
  Anota("\"" + request.Text + "\"");
  return resposta;
}

bool TPasseio::ExecuteDialog(TCommonDialog& dialog) {
  if (!pasta_.empty()) {
    const std::string nome = std::to_string(++respostas_);
    if (auto* impressao = dynamic_cast<TPrintDialog*>(&dialog);
        impressao && impressao->Options().Contains(poPrintToFile)) {
      const std::string arquivo = (pasta_ / ("impressao_" + nome + ".pdf")).string();
      impressao->SetFileName(arquivo);
      impressao->SetPrinterName({});
      impressoes_.push_back(arquivo);
      Anota("diálogo " + dialog.Name() + ": Arquivo PDF " + arquivo);
      return true;
    }
    if (auto* escolha = dynamic_cast<TOpenDialog*>(&dialog); escolha && escolha->Options.Contains(ofPickFolder)) {
      const std::filesystem::path pasta = pasta_ / ("pasta_" + nome);
      std::filesystem::create_directories(pasta);
      escolha->SetFileName(pasta.string());
      pastas_.push_back(pasta.string());
      Anota("diálogo " + dialog.Name() + ": pasta " + pasta.string());
      return true;
    }
  }
  Anota("diálogo " + dialog.Name() + " cancelado");
  return false;
}

void TPasseio::Excecao(const Exception& e) {
  try {
    throw;
  } catch (const EDatabaseError& erro) {
    // A required field left empty, or a row other rows still point at, is the data layer's own
    // refusal to a clerk.
    if (erro.Message().find("deve ser informado") != std::string::npos ||
        erro.Message().find("O registro não pode ser excluído") != std::string::npos) {
      Anota("recusa \"" + erro.Message() + "\"");
      Recusa("janela de erro", erro.Message());
    } else {
      falhas_.push_back(comando_ + " — erro da camada de dados na janela de erro: \"" + erro.Message() + "\"");
    }
  } catch (const Exception&) {
    Verifica("janela de erro", e.Message());
    Anota("recusa \"" + e.Message() + "\"");
    Recusa("janela de erro", e.Message());
  } catch (const std::exception& outra) {
    falhas_.push_back(comando_ + " — exceção na janela de erro: " + outra.what());
  } catch (...) {
    falhas_.push_back(comando_ + " — exceção desconhecida na janela de erro");
  }
}

}  // namespace recv::walk
