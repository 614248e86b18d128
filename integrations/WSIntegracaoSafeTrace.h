#pragma once
// The traceability partner's record classes, written as XML by the export
// (U_IntegracaoSafeTrace), and the partner's invokable interface LeitorCarnesWS, registered
// with the module's SOAP registries at start; nothing in the module calls it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/soap/registry.h"
#include "platform/soap/type_info.h"

struct loteDesossa {
  std::string inter;
};

struct caixa {
  int codigoArquivo = 0;
  std::string numeroPedido;
  std::int64_t codigoProduto = 0;
  std::string nomeProduto;
  std::string pesoLiquidoProduto;
  std::string idCaixa;
  std::string dataDesossa;
  struct loteDesossa loteDesossa;
  std::string sifFrigorifico;
  std::string numeroNota;
  std::string palete;
  std::int64_t cnpjDestino = 0;
};

struct entrada {
  int codigoArquivo = 0;
  std::string numeroPedido, dataAbate, loteAbate, sequencialAbateLote, sexo, idBanda;
  int qtdeDentes = 0;
  std::string acabamento, pesoCarcacaQuente, dataDesossa, loteDesossa, nomeQuarto, sifFrigorifico,
      razaosocialFrigorifico;
  std::int64_t cnpjFrigorifico = 0;
  std::string ufFrigorifico, municipioFrigorifico, nomePropriedade, razaoSocialPropriedade;
  std::int64_t cnpjPropriedade = 0;
  std::string ufPropriedade, nirfPropriedade, municipioPropriedade, latitudePropriedade, longitudePropriedade, CAR,
      codPropriedade, nfPropriedade, GTA, sifDesossa;
};

using ArrayOfEntrada = std::vector<entrada>;
using ArrayOfCaixa = std::vector<caixa>;

struct pedido {
  std::string tipoProteina, numeroPedido, emailRetorno, sifFrigorifico, siglaWebService;
  ArrayOfEntrada entradas;
  ArrayOfCaixa caixas;
};

using ArrayOfPedido = std::vector<pedido>;

struct romaneio {
  ArrayOfPedido pedidos;
};

// LeitorCarnesWS: xml(xml, codigoEmpresa, senha) -> text, in the partner's namespace (the
// setting RECV_SAFETRACE_SOAP_NAMESPACE), UTF-8, document style, no SOAP action.
inline constexpr const char* VariavelNamespaceSafeTrace = "RECV_SAFETRACE_SOAP_NAMESPACE";
const TTypeUnit& WSIntegracaoSafeTraceTypes();
const TInterfaceInfo& LeitorCarnesWS();
// Once per module load (later calls do nothing), in the namespace of the setting.
void RegisterLeitorCarnesWS();
// Into the given registries, every time it is called (tests use fresh registries).
void RegisterLeitorCarnesWS(TInvokableClassRegistry& interfaces, std::string_view ns);
