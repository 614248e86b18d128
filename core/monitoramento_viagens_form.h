#pragma once
// What the electronic-document manager reads back from the trip-monitoring form of the
// integrations subsystem (registry entry "TF_IntegracaoMonitoramentoViagens") after the entry
// has run its send, without including that form's header: the form offers this interface.
#include <string>

class IResultadoMonitoramentoViagens {
public:
  virtual ~IResultadoMonitoramentoViagens() = default;
  // True when the load's trip was integrated (the form's vViagemFaturada).
  virtual bool ViagemFaturada() const = 0;
  // The text of the form's answer memo (memoRetorno).
  virtual std::string TextoRetorno() const = 0;
};
