#include "integrations/WSIntegracaoRavex.h"

#include "core/module_settings.h"
#include "integrations/ravex_soap_tabelas.h"
#include "platform/base/exceptions.h"
#include "platform/soap/contract_tables.h"

#include <mutex>

namespace {

constexpr std::string_view kSoapGuid = "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}";
constexpr std::string_view kHttpGetGuid = "{B967EE7D-5068-8102-A688-E873E4CF59D9}";
constexpr std::string_view kHttpPostGuid = "{6C49A10C-1583-6431-6EDC-3E776CC236E0}";

TContractTables Tables() { return {{}, RavexArrays(), RavexClasses()}; }

// The interface in the service namespace; SOAP: its action rule and document style.
void RegistraInterface(TInvokableClassRegistry& interfaces, const TInterfaceInfo& intf, const std::string& ns,
                       bool soap) {
  interfaces.RegisterInterface(intf, ns, "utf-8");
  interfaces.RegisterDefaultSOAPAction(intf, soap ? ns + "/%operationName%" : std::string());
  interfaces.RegisterInvokeOptions(intf, soap ? ioDocument : 0);
  for (const TMethodInfo& method : intf.Methods()) {
    const std::string returnName = method.Name + "Result";
    interfaces.RegisterMethodInfo(intf, method.Name, "", {returnName}, 0);
    for (const TParamInfo& param : method.Params)
      interfaces.RegisterParamInfo(intf, method.Name, param.Name, "", {ns, ""}, 0);
    if (method.Result) interfaces.RegisterParamInfo(intf, method.Name, returnName, "", {ns, ""}, xfOptional);
  }
}

}  // namespace

const TTypeUnit& WSIntegracaoRavexTypes() {
  static const TTypeUnit unit = [] {
    TTypeUnit declared;
    DeclareContracts(declared, Tables());
    declared.DeclareInterface("SiviraFullWebServiceSoap", std::string(kSoapGuid), RavexSoapMethods());
    declared.DeclareInterface("SiviraFullWebServiceHttpGet", std::string(kHttpGetGuid), RavexHttpMethods());
    declared.DeclareInterface("SiviraFullWebServiceHttpPost", std::string(kHttpPostGuid), RavexHttpMethods());
    declared.Resolve();
    return declared;
  }();
  return unit;
}

const TInterfaceInfo& SiviraFullWebServiceSoapInfo() {
  return WSIntegracaoRavexTypes().Interface("SiviraFullWebServiceSoap");
}
const TInterfaceInfo& SiviraFullWebServiceHttpGetInfo() {
  return WSIntegracaoRavexTypes().Interface("SiviraFullWebServiceHttpGet");
}
const TInterfaceInfo& SiviraFullWebServiceHttpPostInfo() {
  return WSIntegracaoRavexTypes().Interface("SiviraFullWebServiceHttpPost");
}

void RegisterWSIntegracaoRavex(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types,
                               std::string_view ns) {
  const std::string uri(ns);
  RegistraInterface(interfaces, SiviraFullWebServiceSoapInfo(), uri, true);
  RegistraInterface(interfaces, SiviraFullWebServiceHttpGetInfo(), uri, false);
  RegistraInterface(interfaces, SiviraFullWebServiceHttpPostInfo(), uri, false);
  RegisterContracts(types, WSIntegracaoRavexTypes(), Tables(), [&uri](std::string_view) { return uri; });
}

void RegisterWSIntegracaoRavex() {
  static std::once_flag once;
  std::call_once(once, [] {
    const std::string ns = ConfiguracaoModulo(VariavelNamespaceRavex);
    if (!ns.empty()) RegisterWSIntegracaoRavex(InvRegistry(), RemTypeRegistry(), ns);
  });
}

SiviraFullWebServiceSoap::SiviraFullWebServiceSoap(std::string url, const TInvokableClassRegistry& interfaces,
                                                   const TRemotableTypeRegistry& types)
    : URL(std::move(url)), interfaces_(interfaces), types_(types) {}

TSoapValue SiviraFullWebServiceSoap::Invoke(std::string_view operation, const std::vector<TSoapArg>& args) const {
  if (URL.empty() && !WSDLLocation.empty())
    throw Exception("O serviço de monitoramento não é chamado pelo WSDL (" + WSDLLocation + "): informe o endereço");
  THTTPRIO rio(SiviraFullWebServiceSoapInfo(), URL, interfaces_, types_);
  rio.ConnectTimeoutMs = ConnectTimeoutMs;
  rio.ReceiveTimeoutMs = ReceiveTimeoutMs;
  return rio.Invoke(operation, args);
}

namespace {

std::unique_ptr<TRemotable> Objeto(TSoapValue Valor) {
  if (auto* objeto = std::get_if<std::unique_ptr<TRemotable>>(&Valor)) return std::move(*objeto);
  return nullptr;
}

}  // namespace

std::unique_ptr<TRemotable> SiviraFullWebServiceSoap::ImportarViagem(const std::string& Login, const std::string& Senha,
                                                                     const TRemotable& Viagem) const {
  return Objeto(Invoke("ImportarViagem", {Login, Senha, &Viagem}));
}

std::unique_ptr<TRemotable> SiviraFullWebServiceSoap::CancelarViagem(const std::string& Login, const std::string& Senha,
                                                                     int IdViagem, const std::string& Identificador,
                                                                     const std::string& Cnpj,
                                                                     const std::string& Anomalia) const {
  return Objeto(
      Invoke("CancelarViagem", {Login, Senha, static_cast<std::int32_t>(IdViagem), Identificador, Cnpj, Anomalia}));
}

std::shared_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(bool UsaWsdl, const std::string& Endereco,
                                                                      const TInvokableClassRegistry& interfaces,
                                                                      const TRemotableTypeRegistry& types) {
  if (!interfaces.Find(SiviraFullWebServiceSoapInfo()))
    throw Exception(std::string("Serviço de monitoramento não registrado: configure ") + VariavelNamespaceRavex);
  std::string endereco = Endereco;
  if (endereco.empty()) {
    endereco = ConfiguracaoModulo(VariavelEnderecoRavex);
    if (UsaWsdl && !endereco.empty()) endereco += "?WSDL";
  }
  auto proxy = std::make_shared<SiviraFullWebServiceSoap>("", interfaces, types);
  proxy->ConnectTimeoutMs = TempoLimiteConexaoRavexMs;
  proxy->ReceiveTimeoutMs = TempoLimiteRespostaRavexMs;
  if (UsaWsdl) {
    proxy->WSDLLocation = endereco;
    proxy->Service = "SiviraFullWebService";
    proxy->Port = "SiviraFullWebServiceSoap12";
  } else {
    proxy->URL = endereco;
  }
  return proxy;
}
