#pragma once
// The XML-database SOAP service (ITevra): the NF-e documents the document server fetched
// from the tax authority, addressed to a company. Its address is the setting
// RECV_WS_MDE_URL; the types are registered once at module load (RegistraWSMDE).
#include "platform/soap/http_rio.h"
#include "platform/soap/registry.h"
#include "platform/soap/type_info.h"

#include <memory>
#include <string>
#include <vector>

inline constexpr const char* VariavelEnderecoWSMDE = "RECV_WS_MDE_URL";

// One document as the service describes it (fields in the service's order).
struct NFeStruct {
  std::string chave, situacao, serie, dtautorizacao, dtemissao, dtcancelamento, docdestinatario, nomedestinatario, cnpj,
      nnf, codnf, xmldestinatario, eventos, email;
};
using NFeStructArray = std::vector<NFeStruct>;

class ITevra {
public:
  virtual ~ITevra() = default;
  // Dates as "dd/mm/yyyy"; customwhere narrows the search (" chave like '...'"). A fault or a
  // failed exchange raises.
  virtual NFeStructArray ConsultaNotasDestinadas(const std::string& grupo, const std::string& cnpj,
                                                 const std::string& datainicial, const std::string& datafinal,
                                                 int limit, const std::string& customwhere) = 0;
};

const TTypeUnit& WSMDETypes();
const TInterfaceInfo& ITevraInfo();
void RegistraWSMDE(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types);
// Once per process, on the global registries.
void RegistraWSMDE();

// The service at Endereco; empty: the setting's address (with UsaWSDL its WSDL document).
// RIO: the caller's transport, nil for a new one.
std::unique_ptr<ITevra> ObtemServicoConsultaNFe(bool UsaWSDL = false, const std::string& Endereco = "",
                                                THTTPRIO* RIO = nullptr);
