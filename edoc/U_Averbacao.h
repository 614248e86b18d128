#pragma once
// Cargo-insurance endorsement (averbação): a CT-e whose insurance is the carrier's own goes,
// as its XML, to the insurer's endorsement service (port type ATMWebSvrPortType, operation
// averbaCTe20), and so does the XML of its cancellation; the answer becomes a TXMLAverbacao.
// The manager runs it for the CT-e it selects and for those still pending, logs the outcome
// and records it.
//
// The provider's host is the setting RECV_AVERBACAO_URL ("http://host[:port]"); the insurer's
// web-service login comes from its row and travels only in the request's body.
#include "platform/soap/http_rio.h"
#include "platform/soap/registry.h"
#include "platform/soap/type_info.h"

#include <memory>
#include <string>

inline constexpr const char* VariavelEnderecoAverbacao = "RECV_AVERBACAO_URL";

struct TEnvioAverbacao {
  bool utilizaWebService = false;
  std::string usuario;
  std::string senha;  // sent to the service only, never shown or logged
  std::string codAtm;
  std::string xmlCte;
  std::string xmlCteCancel;
  // -1 no qualifying insurance row; 1 its insurer uses the web service; 0 it does not.
  int retorno = -1;
};

enum TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };

struct TXMLAverbacao {
  std::string XML;
  std::string NumDoc, SerieDoc, FilialDoc, CNPJEmissor;
  std::string DataAverbacao, HoraAverbacao, ProtocoloAverbacao;
  std::string CodigoErro, ValorEnviado, ValorEsperado, Limite, DescCompletaErro;
  TTipoRetorno tipoRetorno = trNaoPossuiSeguradora;
};

// The service's port type, declared once (seven operations, every argument and result text).
const TTypeUnit& ATMWebSvrTypes();
const TInterfaceInfo& ATMWebSvrPortType();
// Once per module load (later calls do nothing): namespace "urn:ATMWebSvr", messages in
// ISO-8859-1, action "urn:ATMWebSvr#" + the operation.
void RegisterATMWebSvr();
// Into the given registry, every time it is called (tests use fresh registries).
void RegisterATMWebSvr(TInvokableClassRegistry& interfaces);

// The service proxy at Endereco; empty: the provider's endpoint "/index.soap" on the setting's
// host (with UsaWSDL the service the WSDL "/index.soap?wsdl/averbaCTeRequest" describes, whose
// port the runtime reaches at the same endpoint: the platform reads no WSDL). No host set:
// "Endereço do serviço de averbação não configurado!".
std::unique_ptr<THTTPRIO> obtemServicoATM(bool UsaWSDL, const std::string& Endereco,
                                          const TInvokableClassRegistry& interfaces = InvRegistry());

// The request data of CT-e IdCte: its XML texts and the insurer's settings of its first
// insurance row of its own (type 0, responsibility 4, endorsement not cancelled).
void carregaEnvioAverbacao(TEnvioAverbacao& Envio, double IdCte);
// Endorses CT-e IdCte, or its cancellation (Cancelamento); no call when there is no insurance
// row of its own or its insurer does not use the web service. A transport or SOAP fault and an
// answer that is not XML raise to the caller.
void enviaAverbacao(bool Cancelamento, TXMLAverbacao& Retorno, double IdCte);
// Reads the service's answer (the XML text averbaCTe20 returns).
void leRetornoAverbacao(const std::string& Resposta, TXMLAverbacao& Retorno);
