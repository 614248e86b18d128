/*
 * Keeps the values written to an automation object under upper-case paths, and the makers of such
 * objects under upper-case ProgIDs. Folding both on writing and on lookup is what makes names
 * case-insensitive; a name not found raises an exception.
 */
#include "banking/automacao.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace {

std::map<std::string, TFabricaAutomacao>& Registro() {
  // Built on first use, so a registration that runs during another source's static initialisation
  // already finds the map in place.
  static std::map<std::string, TFabricaAutomacao> registro;
  return registro;
}

}  // namespace

void TObjetoAutomacao::Escreve(const std::string& Caminho, const Variant& Valor) {
  // A second write to a path replaces its value here, while escritas_ keeps both.
  valores_[UpperCase(Caminho)] = Valor;
  escritas_.emplace_back(Caminho, Valor);
}

bool TObjetoAutomacao::Escrita(const std::string& Caminho) const { return valores_.count(UpperCase(Caminho)) > 0; }

Variant TObjetoAutomacao::Le(const std::string& Caminho) const {
  const auto it = valores_.find(UpperCase(Caminho));
  if (it == valores_.end()) ErroAutomacao(Caminho);
  return it->second;
}

// The base object knows no method; derived classes handle theirs and pass the rest on to this.
std::shared_ptr<TObjetoAutomacao> TObjetoAutomacao::Chama(const std::string& Metodo) { ErroAutomacao(Metodo); }

void TObjetoAutomacao::ErroAutomacao(const std::string& Nome) {
  throw Exception("Nome desconhecido na automação: " + Nome);
}

void RegistraObjetoAutomacao(const std::string& ProgID, TFabricaAutomacao Fabrica) {
  Registro()[UpperCase(ProgID)] = std::move(Fabrica);
}

std::shared_ptr<TObjetoAutomacao> CriaObjetoAutomacao(const std::string& ProgID) {
  const auto it = Registro().find(UpperCase(ProgID));
  if (it == Registro().end()) throw Exception("Classe não registrada: " + ProgID);
  return it->second();
}
