#pragma once
// Automation objects as an outside component is driven late-bound: created by their ProgID
// text from a registry, written, read and called by property paths by name
// ("PadroesBoleto.PadroesBoletoImpresso.MargemSuperior"). Names are case-insensitive, as the
// component's are. Every write is kept, in order, with the path as the caller spelled it.
#include "platform/base/variant.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TObjetoAutomacao {
public:
  virtual ~TObjetoAutomacao() = default;
  void Escreve(const std::string& Caminho, const Variant& Valor);
  // A path never written and unknown to the object raises the automation error.
  virtual Variant Le(const std::string& Caminho) const;
  // A method by its path ("DocumentosCobranca.Add"); returns the object it makes, if any. An
  // unknown method raises the automation error.
  virtual std::shared_ptr<TObjetoAutomacao> Chama(const std::string& Metodo);
  const std::vector<std::pair<std::string, Variant>>& Escritas() const { return escritas_; }

protected:
  bool Escrita(const std::string& Caminho) const;
  [[noreturn]] static void ErroAutomacao(const std::string& Nome);

private:
  std::map<std::string, Variant> valores_;  // by the path in upper case
  std::vector<std::pair<std::string, Variant>> escritas_;
};

using TFabricaAutomacao = std::function<std::shared_ptr<TObjetoAutomacao>()>;

// Registers (or replaces) the maker of a ProgID.
void RegistraObjetoAutomacao(const std::string& ProgID, TFabricaAutomacao Fabrica);
// A new object of the ProgID; an unregistered one raises "Classe não registrada: <ProgID>".
std::shared_ptr<TObjetoAutomacao> CriaObjetoAutomacao(const std::string& ProgID);
