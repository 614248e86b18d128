#pragma once
// TZentrovaCheckoutConn: the REST connector of the configured outside APIs found by key. One
// JSON request to a resource, basic or bearer authentication, an optional path parameter,
// redirects followed, 30 s time-out; the call is written to NORVA_MAT.INTEGRACAO_LOG on the
// connector's own database connection (which its user also reads and writes through). It
// never raises: every failure comes back as the error document.
#include <string>

#include "integrations/integracao_comum.h"
#include "platform/db/database.h"
#include "platform/net/rest_client.h"

enum class TAutenticacao { BASIC, OAUTH2 };

class TZentrovaCheckoutConn {
public:
  TZentrovaCheckoutConn() = default;
  ~TZentrovaCheckoutConn();
  TZentrovaCheckoutConn(const TZentrovaCheckoutConn&) = delete;
  TZentrovaCheckoutConn& operator=(const TZentrovaCheckoutConn&) = delete;

  // The connector's connection, connected on first use with the module's login, role and
  // language settings. "Não foi possível conectar ao banco de dados." without "Data_Base".
  TDatabase& FDConnection();
  void Fecha() { conexao_.Close(); }

  // A resource of that name (case ignored) under the API with key AIdAPI whose address is set.
  bool RecursoHabilitado(const std::string& AIdAPI, const std::string& ANomeRecurso);
  // That resource's service path; ANomeRecurso when there is none. EConvertError when AIdAPI
  // is not an integer.
  std::string RetornaNomeServico(const std::string& AIdAPI, const std::string& ANomeRecurso);
  std::string RetornaOperacao(const std::string& AOperacao) { return ::RetornaOperacao(AOperacao); }
  TJSONObject RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                              const std::string& Aid_integracao) {
    return ::RetornaHeadJson(ADocumento, AOperacao, Aid_integracao);
  }

  // "OK", or the error document of the failure. AJsonRetorno gets the reply body (or the
  // expired-link document when AVerificaVigencia holds, the reply is an empty 404 and
  // ADataVigente is false); AStatusCode the status of a reply below 500.
  std::string RequestJson(const std::string& AIdAPI, const std::string& AOperacao, const std::string& AServico,
                          const std::string& ARecurso, const std::string& Aid_integracao, const TJSONObject& AJson,
                          const std::string& AParametro, int& AStatusCode, std::string& AJsonRetorno,
                          const std::string& AMetodoLog, TAutenticacao AAutenticacao, bool AVerificaVigencia,
                          bool ADataVigente);

  // The document that stands for the payment query of a link that expired unpaid.
  static std::string RetornaJsonExpirado();

  // The request's time limit.
  long TempoLimiteMs = 30000;

private:
  void GravaLogIntegracao(const std::string& AIdAPI, const std::string& ARecurso, int AMetodo, int AStatusCode,
                          const std::string& AChave, const std::string& AJsonEnvio,
                          const std::string& AJsonRetorno) noexcept;

  TDatabase conexao_;
  TRESTClient RESTClient;
  TRESTResponse RESTResponse;
  TRESTRequest RESTRequest{RESTClient, RESTResponse};
  THTTPBasicAuthenticator HTTPBasicAuthenticator;
  TOAuth2Authenticator OAuth2Authenticator;
};
