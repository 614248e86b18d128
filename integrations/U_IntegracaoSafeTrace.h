#pragma once
// The traceability export: for every order of a load shipped to a participating customer, the
// record of its boxes and of the slaughtered animals and farms they came from, stored on the
// load and on the order and handed to the partner's library; a failure marks the load pending
// and queues an e-mail for the company's traceability contact.
#include <string>

#include "integrations/WSIntegracaoSafeTrace.h"
#include "platform/ui/graphics.h"

class TMemo;

namespace U_IntegracaoSafeTrace {

// The partner's library (a shared library exporting "envioXML" with the C convention, its
// four texts and its answer in Windows-1252): the setting's path, or the host program's
// folder followed by "DLLSafeTrace.so".
inline constexpr const char* VariavelBibliotecaSafeTrace = "RECV_SAFETRACE_LIBRARY";
std::string BibliotecaSafeTrace();

// Sends every order of load Romaneio of company Empresa; with Opcao the records are stored
// first. Xml is left as given. A failure raises "Falha no envio do XML. Erro: " + the cause,
// after the load was marked "P" and the notification queued; a missing parameter raises its
// own text and touches nothing.
void EnviaRomaneioSafeTrace(std::string& Xml, bool Opcao, double Empresa, double Romaneio);

// The record of one order of the load (0: every order of it).
romaneio GeraRomaneioSafeTrace(double Pedido, double Romaneio);
void MontaRomaneioSafeTrace(romaneio& Romaneio, double Pedido, double SequencialRomaneio);

// The XML text of a record or an order, each after the declaration line; saved to Arquivo
// as well when Arquivo names a file (or a folder) in an existing folder.
void GeraXmlSafeTrace(const romaneio& Objeto, const std::string& Arquivo, std::string& Xml);
void GeraXmlSafeTrace(const pedido& Objeto, const std::string& Arquivo, std::string& Xml);

// Stores the record on the load's row and each order's on its own row.
void GravaXmlSafeTrace(const romaneio& Romaneio, double SequencialRomaneio);

// Hands the order's stored XMLs to the library on a connection of its own; the answers
// joined by ", ".
void EnviaXmlPedidoSafeTrace(const std::string& Url, const std::string& Usuario, const std::string& Senha,
                             double Romaneio, double Pedido, std::string& Resposta);
// One call of the library's "envioXML" (texts in UTF-8; converted both ways).
void ChamaEnvioXml(const std::string& Url, const std::string& Xml, const std::string& Usuario, const std::string& Senha,
                   std::string& Resposta);

void MarcaEnvioSafeTrace(const std::string& Situacao, double Romaneio);
void AtualizaSituacaoSafeTrace(const std::string& Situacao, double Romaneio);
void NotificaFalhaSafeTrace(const std::string& Destinatario, const std::string& Resposta, double Empresa,
                            double IdAutoTexto, double Romaneio);

// One line of the manager's progress log, shown at once. The log is a plain memo: the
// colour and the bold of a rich-text log are not shown by it.
void AdicionaLog(TMemo& Log, const std::string& Texto, TColor Cor);

}  // namespace U_IntegracaoSafeTrace

// Sets core/integracao_safetrace.h's hooks; called by RegistraIntegracoes.
void RegistraSafeTrace();
