/*
 * Keeps one process-wide table from class names to creation functions. Libraries fill it through
 * RegistraEntradas, and both ways of opening a form look it up through Busca. ChamaEntrada and
 * CriaEntrada differ only when the name is missing: the first tells the user, the second stays
 * silent.
 */
#include "core/call_registry.h"

#include "platform/ui/message_box.h"

#include <map>

namespace {

// Being a local static, the map is built on first use, so registrations made during static
// initialisation find it ready.
std::map<std::string, TEntradaChamada, std::less<>>& Entradas() {
  static std::map<std::string, TEntradaChamada, std::less<>> entradas;
  return entradas;
}

const TEntradaChamada* Busca(std::string_view nome) {
  auto it = Entradas().find(nome);
  // An empty function counts as missing, so callers never invoke one.
  return it == Entradas().end() || !it->second ? nullptr : &it->second;
}

}  // namespace

void RegistraEntradas(std::span<const TEntradaRegistro> entradas) {
  for (const TEntradaRegistro& e : entradas) RegistraEntrada(e.Nome, e.Entrada);
}

void RegistraEntrada(std::string_view nome, TEntradaChamada entrada) {
  Entradas().insert_or_assign(std::string(nome), std::move(entrada));
}

void RemoveEntrada(std::string_view nome) {
  if (auto it = Entradas().find(nome); it != Entradas().end()) Entradas().erase(it);
}

bool EntradaRegistrada(std::string_view nome) { return Busca(nome) != nullptr; }

std::vector<std::string> EntradasRegistradas() {
  std::vector<std::string> nomes;
  for (const auto& [nome, entrada] : Entradas())
    if (entrada) nomes.push_back(nome);
  return nomes;
}

TForm* ChamaEntrada(std::string_view nome, const TArgumentosChamada& argumentos) {
  const TEntradaChamada* entrada = Busca(nome);
  if (!entrada) {
    MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK});
    return nullptr;
  }
  // A copy: the entry may register or remove entries while it runs.
  const TEntradaChamada chamada = *entrada;
  return chamada(argumentos);
}

TForm* CriaEntrada(std::string_view nome, const TArgumentosChamada& argumentos) {
  const TEntradaChamada* entrada = Busca(nome);
  if (!entrada) return nullptr;
  const TEntradaChamada chamada = *entrada;
  return chamada(argumentos);
}
