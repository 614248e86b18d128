#include "framework/C_Erro.h"

#include "core/module_query.h"
#include "framework/C_Inconsistencia_Contabil.h"
#include "platform/ui/clipboard.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/ui/message_box.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <regex>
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

}  // namespace

TF_Erro::TF_Erro(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Erro");
  SetCaption("Erro");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 520, 320);
  MemoMensagem = NewControl<TMemo>(this, "MemoMensagem", this);
  MemoMensagem->SetAlign(alTop);
  MemoMensagem->SetHeight(120);
  MemoMensagem->SetReadOnly(true);
  MemoTecnico = NewControl<TMemo>(this, "MemoTecnico", this);
  MemoTecnico->SetAlign(alClient);
  MemoTecnico->SetReadOnly(true);
  Panel1 = NewControl<TPanel>(this, "Panel1", this);
  Panel1->SetAlign(alBottom);
  Panel1->SetHeight(40);
  B_Copiar = NewControl<TButton>(this, "B_Copiar", Panel1);
  B_Copiar->SetCaption("&Copiar");
  B_Copiar->SetBounds(8, 8, 80, 25);
  B_OK = NewControl<TButton>(this, "B_OK", Panel1);
  B_OK->SetCaption("&OK");
  B_OK->SetModalResult(mrOk);
  B_OK->SetBounds(428, 8, 80, 25);
  B_Copiar->OnClick = Bind(this, &TF_Erro::B_CopiarClick);
}

TF_Erro::~TF_Erro() {
  if (F_Erro == this) F_Erro = nullptr;
}

void TF_Erro::Translate(TObject* Sender, const Exception& E) {
  if (dynamic_cast<const EAbort*>(&E)) return;
  const std::string mensagem = OcultaSenhas(MensagemTraduzida(E.Message()));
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
  MemoMensagem->SetText(mensagem);
  MemoTecnico->SetText(TextoTecnico(Sender, E));
  SetActiveControl(B_OK);
  ShowModal();
}

void TF_Erro::B_CopiarClick(TObject*) { Clipboard().SetAsText(MemoTecnico->Text()); }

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
  std::string texto = "Mensagem: " + E.Message() + "\r\nClasse: " + NomeDaClasse(typeid(E));
  if (const std::string origem = Origem(Sender); !origem.empty()) texto += "\r\nOrigem: " + origem;
  return OcultaSenhas(texto);
}

std::string TF_Erro::OcultaSenhas(const std::string& Texto) {
  static const std::regex atribuicao(R"(((?:password|senha|pwd)\s*=\s*)('[^']*'|"[^"]*"|[^\s;&]+))",
                                     std::regex::icase);
  static const std::regex endereco(R"((://[^:/@\s]+:)[^@\s]+@)");
  return std::regex_replace(std::regex_replace(Texto, atribuicao, "$1****"), endereco, "$1****@");
}
