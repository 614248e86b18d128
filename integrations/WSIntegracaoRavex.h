#pragma once
// The fleet-tracking partner's SOAP service SiviraFullWebService (Ravex, layout "R"): its
// data classes and array types, the SOAP interface SiviraFullWebServiceSoap (document/literal,
// SOAPAction "<namespace>/<operation>") and the HTTP GET and POST interfaces (no action),
// registered once at module start in the namespace of the setting
// RECV_RAVEX_SOAP_NAMESPACE (unset: nothing is registered and a proxy cannot be had). The
// trip send and cancel (U_IntegracaoMonitoramento) call ImportarViagem and CancelarViagem.
#include "platform/soap/http_rio.h"
#include "platform/soap/registry.h"
#include "platform/soap/type_info.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* VariavelNamespaceRavex = "RECV_RAVEX_SOAP_NAMESPACE";
// The service page the proxy targets when no address is given ("?WSDL" appended: its WSDL).
inline constexpr const char* VariavelEnderecoRavex = "RECV_RAVEX_SOAP_URL";

const TTypeUnit& WSIntegracaoRavexTypes();
const TInterfaceInfo& SiviraFullWebServiceSoapInfo();
const TInterfaceInfo& SiviraFullWebServiceHttpGetInfo();
const TInterfaceInfo& SiviraFullWebServiceHttpPostInfo();

// Once per module load (later calls do nothing).
void RegisterWSIntegracaoRavex();
// Into the given registries, every time it is called (tests use fresh registries).
void RegisterWSIntegracaoRavex(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types, std::string_view ns);

// A proxy of SiviraFullWebServiceSoap. With UsaWsdl it records the WSDL location, service
// and port; the runtime reads no WSDL, so a call through it fails with a clear message.
class SiviraFullWebServiceSoap {
public:
  SiviraFullWebServiceSoap(std::string url, const TInvokableClassRegistry& interfaces = InvRegistry(),
                           const TRemotableTypeRegistry& types = RemTypeRegistry());

  std::string URL, WSDLLocation, Service, Port;
  long ConnectTimeoutMs = 30000, ReceiveTimeoutMs = 60000;

  // The operation's result, owned by the caller; ESoapFault, ENetError as THTTPRIO raises them.
  TSoapValue Invoke(std::string_view operation, const std::vector<TSoapArg>& args) const;
  std::unique_ptr<TRemotable> ImportarViagem(const std::string& Login, const std::string& Senha,
                                             const TRemotable& Viagem) const;
  std::unique_ptr<TRemotable> CancelarViagem(const std::string& Login, const std::string& Senha, int IdViagem,
                                             const std::string& Identificador, const std::string& Cnpj,
                                             const std::string& Anomalia) const;

private:
  const TInvokableClassRegistry& interfaces_;
  const TRemotableTypeRegistry& types_;
};

// The time-outs every new proxy takes; tests shorten them.
inline long TempoLimiteConexaoRavexMs = 30000;
inline long TempoLimiteRespostaRavexMs = 60000;

// The proxy for Endereco (empty: the setting RECV_RAVEX_SOAP_URL, its WSDL with UsaWsdl).
// Exception when the interface is not registered.
std::shared_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(
    bool UsaWsdl = false, const std::string& Endereco = {}, const TInvokableClassRegistry& interfaces = InvRegistry(),
    const TRemotableTypeRegistry& types = RemTypeRegistry());
