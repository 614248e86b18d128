/*
 * Calls a SOAP service that lists electronic invoices and turns its reply into plain structures.
 * The constant tables describe the contract; WSMDETypes builds the type information from them
 * once, and both the client and the registration read it from there. ObtemServicoConsultaNFe
 * settles the address and returns the client, whose one operation sends the request through a
 * THTTPRIO. RegistraWSMDE makes the interface and its types known to the SOAP registries.
 */
#include "receipt/WS_MDE.h"

#include "core/module_settings.h"
#include "platform/base/exceptions.h"
#include "platform/soap/contract_tables.h"
#include "platform/soap/remotable.h"

#include <array>
#include <mutex>

namespace {

// Namespace of the data types; the interface and its SOAP action use the one below.
constexpr std::string_view kNamespace = "urn:WS_MDE";
constexpr std::string_view kInterfaceNamespace = "urn:WS_MDE-ITevra";

// These names are also the keys that ConsultaNotasDestinadas reads from each reply element, so a
// change here must be made there too.
constexpr std::array<TMemberDecl, 14> kNFeStructMembers{{
    {"chave", "string", 0},
    {"situacao", "string", 0},
    {"serie", "string", 0},
    {"dtautorizacao", "string", 0},
    {"dtemissao", "string", 0},
    {"dtcancelamento", "string", 0},
    {"docdestinatario", "string", 0},
    {"nomedestinatario", "string", 0},
    {"cnpj", "string", 0},
    {"nnf", "string", 0},
    {"codnf", "string", 0},
    {"xmldestinatario", "string", 0},
    {"eventos", "string", 0},
    {"email", "string", 0},
}};
constexpr std::array<TContractClass, 1> kClasses{{{"NFeStruct", "", "NFeStruct", "WS_MDE", kNFeStructMembers}}};
constexpr std::array<TContractArray, 1> kArrays{{{"NFeStructArray", "", "WS_MDE", "NFeStruct"}}};
// The order must match the argument list given to Invoke, which carries values without names.
constexpr std::array<TParamDecl, 6> kConsultaParams{{{"grupo", "string"},
                                                     {"cnpj", "string"},
                                                     {"datainicial", "string"},
                                                     {"datafinal", "string"},
                                                     {"limit", "Integer"},
                                                     {"customwhere", "string"}}};
constexpr std::array<TMethodDecl, 1> kMethods{{{"ConsultaNotasDestinadas", kConsultaParams, "NFeStructArray"}}};

TContractTables Tables() { return {{}, kArrays, kClasses}; }

class TTevra final : public ITevra {
public:
  // Given a THTTPRIO, the client only borrows it and ignores the address; otherwise it creates its
  // own.
  TTevra(std::string url, THTTPRIO* rio)
      : own_(rio ? nullptr : std::make_unique<THTTPRIO>(ITevraInfo(), std::move(url))), rio_(rio ? rio : own_.get()) {}

  NFeStructArray ConsultaNotasDestinadas(const std::string& grupo, const std::string& cnpj,
                                         const std::string& datainicial, const std::string& datafinal, int limit,
                                         const std::string& customwhere) override {
    TSoapValue resposta = rio_->Invoke("ConsultaNotasDestinadas",
                                       {grupo, cnpj, datainicial, datafinal, std::int32_t{limit}, customwhere});
    NFeStructArray notas;
    // A reply of another type, or a null array, gives an empty list instead of an error.
    auto* lista = std::get_if<std::shared_ptr<TSoapArray>>(&resposta);
    if (!lista || !*lista) return notas;
    for (size_t i = 0; i < (*lista)->Count(); ++i) {
      const TRemotable* r = (*lista)->Object(i);
      // Null elements are skipped, so the result may be shorter than the reply.
      if (!r) continue;
      // Values are placed by position, so their order must follow the fields of NFeStruct.
      notas.push_back({r->GetString("chave"), r->GetString("situacao"), r->GetString("serie"),
                       r->GetString("dtautorizacao"), r->GetString("dtemissao"), r->GetString("dtcancelamento"),
                       r->GetString("docdestinatario"), r->GetString("nomedestinatario"), r->GetString("cnpj"),
                       r->GetString("nnf"), r->GetString("codnf"), r->GetString("xmldestinatario"),
                       r->GetString("eventos"), r->GetString("email")});
    }
    return notas;
  }

private:
  // Declared before rio_ because members are initialised in this order and rio_ may take its
  // pointer.
  std::unique_ptr<THTTPRIO> own_;
  THTTPRIO* rio_;
};

}  // namespace

const TTypeUnit& WSMDETypes() {
  // A local static is initialised once, even with several threads arriving together.
  static const TTypeUnit unit = [] {
    TTypeUnit declared;
    DeclareContracts(declared, Tables());
    declared.DeclareInterface("ITevra", "{5A1C3E2B-7D4F-4E8A-9B6C-1F2E3D4C5B6A}", kMethods);
    declared.Resolve();
    return declared;
  }();
  return unit;
}

const TInterfaceInfo& ITevraInfo() { return WSMDETypes().Interface("ITevra"); }

void RegistraWSMDE(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types) {
  const TInterfaceInfo& intf = ITevraInfo();
  interfaces.RegisterInterface(intf, std::string(kInterfaceNamespace), "UTF-8");
  // The placeholder stands for the operation's name, giving
  // "urn:WS_MDE-ITevra#ConsultaNotasDestinadas".
  interfaces.RegisterDefaultSOAPAction(intf, std::string(kInterfaceNamespace) + "#%operationName%");
  interfaces.RegisterInvokeOptions(intf, ioDocument | ioLiteral);
  RegisterContracts(types, WSMDETypes(), Tables(), [](std::string_view) { return std::string(kNamespace); });
}

void RegistraWSMDE() {
  static std::once_flag once;
  // Later calls do nothing, but if the registration throws, the next call tries again.
  std::call_once(once, [] { RegistraWSMDE(InvRegistry(), RemTypeRegistry()); });
}

std::unique_ptr<ITevra> ObtemServicoConsultaNFe(bool UsaWSDL, const std::string& Endereco, THTTPRIO* RIO) {
  std::string url = Endereco;
  // An address passed in is used as it stands; UsaWSDL affects only the configured one.
  if (url.empty()) {
    url = ConfiguracaoModulo(VariavelEnderecoWSMDE);
    if (url.empty())
      throw Exception("Endereço do serviço de consulta de NF-e não configurado (" + std::string(VariavelEnderecoWSMDE) +
                      ")!");
    // The setting names the service; its WSDL document sits beside it.
    if (UsaWSDL) url += "?wsdl";
  }
  return std::make_unique<TTevra>(std::move(url), RIO);
}
