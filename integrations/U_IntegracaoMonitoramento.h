#pragma once
// The trip of a load at the fleet-tracking partner's SOAP service (layout "R",
// WSIntegracaoRavex): the send builds the Viagem tree of the load, its deliveries, notes and
// items, calls ImportarViagem and records the answer on the load; the cancel calls
// CancelarViagem. Both keep XML copies of what was exchanged (the password masked). The
// electronic-document manager reaches them through core/monitoramento_viagem.h.
#include "platform/soap/remotable.h"
#include "platform/ui/graphics.h"

#include <string>

class TMemo;

enum class TServico { ImportarViagem = 0, CancelarViagem = 1 };

// What the request copy shows in place of the password.
inline constexpr const char* kMascaraSenha = "********";

void EnviaViagemMonitoramento(std::string& XmlEnvio, std::string& XmlRetorno, int& Codigo, double Empresa,
                              double Romaneio, bool Grava, std::string& Mensagem);
void CancelaViagemMonitoramento(int IdViagem, const std::string& Identificador, const std::string& Cnpj, double Empresa,
                                std::string& XmlRetorno, int& Codigo, bool Grava, std::string& Mensagem);

// The trip of a load (and of its transshipped loads); left empty when the trip query finds
// no row. Exception "Nota com mais de 255 itens." for a note whose items the service's
// sequence cannot number.
void MontaViagem(TRemotable& Viagem, double Romaneio);
// The XML copy of a request (Resposta false: the service's element with Login, the masked
// password and the object) or of an answer (the service + "Response"); saved to Arquivo
// too when it is given and its folder exists.
void MontaEnvelopeXml(const TRemotable& Objeto, const std::string& Login, const std::string& Senha,
                      const std::string& Arquivo, TServico Servico, bool Resposta, const std::string& Namespace,
                      std::string& Xml);
void GravaEnvioMonitoramento(const std::string& XmlEnvio, const std::string& XmlRetorno, int Codigo, double Romaneio);
void GravaCancelamentoMonitoramento(int Codigo, double Romaneio);

namespace U_IntegracaoMonitoramento {
// One line of the manager's progress log, shown at once.
void AdicionaLog(TMemo& Log, const std::string& Texto, TColor Cor);
}  // namespace U_IntegracaoMonitoramento

// Sets core/monitoramento_viagem.h's hooks; called by RegistraIntegracoes.
void RegistraMonitoramentoViagem();
