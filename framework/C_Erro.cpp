#include "framework/C_Erro.h"

#include "core/module_query.h"
#include "framework/C_Inconsistencia_Contabil.h"
#include "platform/base/text.h"
#include "platform/base/utf8.h"
#include "platform/db/connection_error.h"
#include "platform/db/database.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <typeinfo>

TF_Erro* F_Erro = nullptr;

namespace {

std::string NomeDaClasse(const std::type_info& tipo) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> nome(abi::__cxa_demangle(tipo.name(), nullptr, nullptr, &status),
                                                   &std::free);
  return status == 0 && nome ? nome.get() : tipo.name();
}

std::string Origem(TObject* Sender) {
  auto* componente = dynamic_cast<TComponent*>(Sender);
  if (!componente) return {};
  std::string origem = componente->Name();
  if (auto* controle = dynamic_cast<TControl*>(componente))
    if (TForm* form = controle->ParentForm(); form && form != controle) origem = form->Name() + "." + origem;
  return origem;
}

// The window's size; the technical part adds to its height.
constexpr int Largura = 480, AlturaBotoes = 44, AlturaDetalhes = 200;
constexpr int CaracteresPorLinha = 60, AlturaLinha = 18;

// The height of the message's part: the icon's, or the lines the message takes.
int AlturaMensagem(const std::string& mensagem) {
  int linhas = 1, coluna = 0;
  ForEachUtf8(mensagem, [&](const TUtf8Char& c) {
    if (c.code == U'\n' || ++coluna > CaracteresPorLinha) {
      ++linhas;
      coluna = 0;
    }
  });
  return std::max(64, 32 + std::min(linhas, 14) * AlturaLinha);
}

}  // namespace

TF_Erro::TF_Erro(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Erro");
  SetCaption("Erro");
  // Over the window that raised the error (the front-end centres it there).
  SetPosition(poOwnerFormCenter);
  SetBounds(0, 0, Largura, AlturaMensagem("") + AlturaBotoes);
  SetKeyPreview(true);
  PanelMensagem = NewControl<TPanel>(this, "PanelMensagem", this);
  PanelMensagem->SetAlign(alTop);
  PanelMensagem->SetBevelOuter(bvNone);
  PanelMensagem->SetHeight(AlturaMensagem(""));
  ImagemErro = NewControl<TImage>(this, "ImagemErro", PanelMensagem);
  ImagemErro->SetIconName("dialog-error");
  ImagemErro->SetBounds(16, 16, 32, 32);
  LabelMensagem = NewControl<TLabel>(this, "LabelMensagem", PanelMensagem);
  LabelMensagem->SetWordWrap(true);
  LabelMensagem->SetBounds(64, 16, Largura - 80, AlturaMensagem("") - 32);
  Panel1 = NewControl<TPanel>(this, "Panel1", this);
  Panel1->SetAlign(alBottom);
  Panel1->SetBevelOuter(bvNone);
  Panel1->SetHeight(AlturaBotoes);
  MemoTecnico = NewControl<TMemo>(this, "MemoTecnico", this);
  MemoTecnico->SetAlign(alClient);
  MemoTecnico->SetReadOnly(true);
  MemoTecnico->SetVisible(false);
  B_Detalhes = NewControl<TButton>(this, "B_Detalhes", Panel1);
  B_Detalhes->SetCaption("&Detalhes >>");
  B_Detalhes->SetBounds(8, 10, 96, 25);
  B_Copiar = NewControl<TButton>(this, "B_Copiar", Panel1);
  B_Copiar->SetCaption("&Copiar");
  B_Copiar->SetBounds(112, 10, 80, 25);
  B_OK = NewControl<TButton>(this, "B_OK", Panel1);
  B_OK->SetCaption("&OK");
  B_OK->SetModalResult(mrOk);
  B_OK->SetBounds(Largura - 96, 10, 80, 25);
  B_Detalhes->OnClick = Bind(this, &TF_Erro::B_DetalhesClick);
  B_Copiar->OnClick = Bind(this, &TF_Erro::B_CopiarClick);
  OnKeyDown = Bind(this, &TF_Erro::FormKeyDown);
}

TF_Erro::~TF_Erro() {
  if (F_Erro == this) F_Erro = nullptr;
}

void TF_Erro::Translate(TObject* Sender, const Exception& E) {
  if (dynamic_cast<const EAbort*>(&E)) return;
  // A huge fault text is cut before it travels to the server for its wording; passwords are
  // hidden first, so no cut can leave one without what marks it.
  const std::string bruta = TextoExibivel(OcultaSenhas(E.Message()), LimiteTecnico);
  const std::string mensagem = TextoExibivel(OcultaSenhas(MensagemTraduzida(bruta)), LimiteMensagem);
  if (E.Message().find("CTB_ONLINE") != std::string::npos) {
    ComponentPtr<TF_Inconsistencia_Contabil> lista = MakeComponent<TF_Inconsistencia_Contabil>(nullptr);
    lista->Mostra(mensagem);
    return;
  }
  // An error raised while the window itself is up goes to a plain box.
  if (Visible()) {
    MessageDlg(mensagem, mtError, {mbOK});
    return;
  }
  LabelMensagem->SetCaption(mensagem);
  PanelMensagem->SetHeight(AlturaMensagem(mensagem));
  LabelMensagem->SetHeight(PanelMensagem->Height() - 32);
  MemoTecnico->SetText(TextoTecnico(Sender, E));
  MostraTecnico(false);
  SetActiveControl(B_OK);
  ShowModal();
}

void TF_Erro::MostraTecnico(bool Mostra) {
  MemoTecnico->SetVisible(Mostra);
  B_Detalhes->SetCaption(Mostra ? "&Detalhes <<" : "&Detalhes >>");
  const int fechada = PanelMensagem->Height() + AlturaBotoes;
  SetHeight(Mostra ? fechada + AlturaDetalhes : fechada);
}

// The focus goes back to OK, so Enter still closes.
void TF_Erro::B_DetalhesClick(TObject*) {
  MostraTecnico(!MostraDetalhes());
  if (B_OK->CanFocus()) B_OK->SetFocus();
}

void TF_Erro::B_CopiarClick(TObject*) {
  Clipboard().SetAsText(LabelMensagem->Caption() + "\r\n\r\n" + MemoTecnico->Text());
}

void TF_Erro::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
  if ((Key != VK_ESCAPE && Key != VK_RETURN) || !Shift.Empty()) return;
  Key = 0;
  SetModalResult(mrOk);
}

std::string TF_Erro::MensagemTraduzida(const std::string& Mensagem) {
  TDatabase* base = TDatabase::FindDatabase(NomeBaseDados);
  if (!base || !base->Connected()) return Mensagem;
  try {
    std::unique_ptr<TQuery> consulta =
        NovaConsulta("select norva.pkg_erro.mensagem_erro(:mensagem) mensagem from dual");
    consulta->ParamByName("mensagem").SetAsString(Mensagem);
    consulta->Open();
    const std::string traduzida = Trim(consulta->Fields(0).AsString());
    return traduzida.empty() ? Mensagem : traduzida;
  } catch (const Exception&) {
    return Mensagem;
  }
}

std::string TF_Erro::TextoTecnico(TObject* Sender, const Exception& E) {
  std::string texto =
      "Mensagem: " + TextoExibivel(OcultaSenhas(E.Message()), LimiteTecnico) + "\r\nClasse: " + NomeDaClasse(typeid(E));
  if (const std::string origem = Origem(Sender); !origem.empty()) texto += "\r\nOrigem: " + origem;
  if (const auto* banco = dynamic_cast<const EDatabaseError*>(&E); banco && !banco->SqlState().empty())
    texto += "\r\nSQLSTATE: " + banco->SqlState();
  if (const auto* conexao = dynamic_cast<const EDatabaseConnectionError*>(&E); conexao && !conexao->Details().empty())
    texto += "\r\nDetalhes: " + conexao->Details();
  return TextoExibivel(OcultaSenhas(texto), LimiteTecnico);
}

namespace {

bool Branco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool ComecaCom(std::string_view texto, std::size_t i, std::string_view chave) {
  if (texto.size() - i < chave.size()) return false;
  for (std::size_t k = 0; k < chave.size(); ++k)
    if (std::tolower(static_cast<unsigned char>(texto[i + k])) != chave[k]) return false;
  return true;
}

// password=valor, senha = 'valor', pwd="valor": the value becomes "****". A search for a
// closing quote that failed is not repeated, so the scan stays linear.
std::string OcultaAtribuicoes(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  std::size_t semFecho[2] = {std::string_view::npos, std::string_view::npos};  // ' and "
  std::size_t i = 0;
  while (i < texto.size()) {
    std::size_t chave = 0;
    for (std::string_view nome : {"password", "senha", "pwd"})
      if (ComecaCom(texto, i, nome)) {
        chave = nome.size();
        break;
      }
    std::size_t j = i + chave;
    while (chave && j < texto.size() && Branco(texto[j])) ++j;
    if (!chave || j >= texto.size() || texto[j] != '=') {
      saida += texto[i++];
      continue;
    }
    ++j;
    while (j < texto.size() && Branco(texto[j])) ++j;
    std::size_t fim = j;
    if (j < texto.size() && (texto[j] == '\'' || texto[j] == '"')) {
      const int q = texto[j] == '"';
      if (semFecho[q] == std::string_view::npos || j < semFecho[q]) {
        const std::size_t fecha = texto.find(texto[j], j + 1);
        if (fecha != std::string_view::npos)
          fim = fecha + 1;
        else
          semFecho[q] = j;
      }
    }
    if (fim == j)
      while (fim < texto.size() && !Branco(texto[fim]) && texto[fim] != ';' && texto[fim] != '&') ++fim;
    if (fim == j) {  // nothing after "=": no value to hide
      saida += texto[i++];
      continue;
    }
    saida.append(texto.substr(i, j - i)).append("****");
    i = fim;
  }
  return saida;
}

// scheme://user:password@host: the password becomes "****". A password run that ended
// without "@" ends there for every later start inside it too, so it is not scanned again.
std::string OcultaEnderecos(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  std::size_t falhaAte = 0;
  std::size_t i = 0;
  while (i < texto.size()) {
    if (texto.compare(i, 3, "://") != 0) {
      saida += texto[i++];
      continue;
    }
    std::size_t j = i + 3;
    while (j < texto.size() && !Branco(texto[j]) && texto[j] != ':' && texto[j] != '/' && texto[j] != '@') ++j;
    if (j == i + 3 || j >= texto.size() || texto[j] != ':' || j + 1 < falhaAte) {
      saida += texto[i++];
      continue;
    }
    std::size_t fim = j + 1;
    while (fim < texto.size() && !Branco(texto[fim]) && texto[fim] != '@') ++fim;
    if (fim == j + 1 || fim >= texto.size() || texto[fim] != '@') {
      falhaAte = fim;
      saida += texto[i++];
      continue;
    }
    saida.append(texto.substr(i, j + 1 - i)).append("****@");
    i = fim + 1;
  }
  return saida;
}

}  // namespace

std::string TF_Erro::OcultaSenhas(std::string_view Texto) { return OcultaEnderecos(OcultaAtribuicoes(Texto)); }

std::string TF_Erro::TextoExibivel(std::string_view Texto, std::size_t Limite) {
  std::string saida;
  saida.reserve(std::min(Texto.size(), Limite));
  for (std::size_t i = 0; i < Texto.size();) {
    const auto c = static_cast<unsigned char>(Texto[i]);
    if (c == 0x1B) {  // an escape sequence goes whole: ESC [ parameters final-byte
      ++i;
      if (i < Texto.size() && Texto[i] == '[') {
        ++i;
        while (i < Texto.size() && !(Texto[i] >= 0x40 && Texto[i] <= 0x7E)) ++i;
        ++i;
      }
      continue;
    }
    const std::size_t tamanho = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    const bool controle = (c < 0x20 && c != '\n' && c != '\r' && c != '\t') || c == 0x7F ||
                          (c == 0xC2 && i + 1 < Texto.size() && static_cast<unsigned char>(Texto[i + 1]) < 0xA0);
    if (!controle) {
      if (saida.size() + tamanho > Limite) {
        saida += "…";
        break;
      }
      saida.append(Texto.substr(i, tamanho));
    }
    i += tamanho;
  }
  return saida;
}
