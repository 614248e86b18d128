#pragma once
// The trip send and cancel at the fleet-tracking partner's SOAP service (integrations'
// U_IntegracaoMonitoramento), as the electronic-document manager calls them without linking
// them: the subsystem sets the hooks at module load; while it is not in the module they are
// empty.
#include <functional>
#include <string>

#include "platform/ui/graphics.h"

class TMemo;

// What a send or a cancel leaves: the XML copies (the cancel has only the answer's), the
// partner's answer id (-1 when no answer was obtained) and the message ("<id> - <text>",
// the failure's text, or empty when the integration does not apply).
struct TResultadoMonitoramento {
  std::string XmlEnvio;
  std::string XmlRetorno;
  int Codigo = -1;
  std::string Mensagem;
};

// (Empresa, Romaneio, Grava): the load's trip sent; with Grava the outcome is kept on the load.
inline std::function<TResultadoMonitoramento(double Empresa, double Romaneio, bool Grava)> EnviaViagemMonitoramentoSoap;
// (IdViagem, Identificador, Cnpj, Empresa, Grava): the trip sent before cancelled.
inline std::function<TResultadoMonitoramento(int IdViagem, const std::string& Identificador, const std::string& Cnpj,
                                             double Empresa, bool Grava)>
    CancelaViagemMonitoramentoSoap;
// (Log, Texto, Cor): one line of the progress log, shown at once.
inline std::function<void(TMemo&, const std::string&, TColor)> AdicionaLogMonitoramento;
