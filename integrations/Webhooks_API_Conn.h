#pragma once
// TConexao: the webhook connection. Sends one JSON document to an outside API configured by
// name (NORVA_MAT.INTEGRACAO_API / INTEGRACAO_RECURSO) with basic authentication, checks the
// webhook reply form ("status" and "message") and writes the call to NORVA_MAT.INTEGRACAO_LOG
// on a database connection of its own, so the log survives whatever the host's transaction
// does. Created with no owner for one call and freed by its creator.
#include <string>

#include "integrations/integracao_comum.h"
#include "platform/db/database.h"

class TConexao {
public:
  // Connects its own connection; a failure to connect reaches the creator.
  TConexao();
  ~TConexao();
  TConexao(const TConexao&) = delete;
  TConexao& operator=(const TConexao&) = delete;

  TDatabase Conexao;
  // The exchange's time limit; the HTTP layer's default.
  long TempoLimiteMs = 60000;

  // A resource of that name (case ignored) under an API whose name contains ANomeApi and
  // whose address is set. Reads "Data_Base".
  bool RecursoHabilitado(const std::string& ANomeApi, const std::string& ANomeRecurso);
  // The resource's service path; ANomeRecurso when there is none. Reads "Data_Base".
  std::string RetornaNomeServico(const std::string& ANomeApi, const std::string& ANomeRecurso);
  std::string RetornaOperacao(const std::string& AOperacao) { return ::RetornaOperacao(AOperacao); }
  TJSONObject RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                              const std::string& Aid_integracao) {
    return ::RetornaHeadJson(ADocumento, AOperacao, Aid_integracao);
  }

  // Sends AJson to the API named ANomeApi (case ignored) at AServico with the method of
  // AOperacao; logs it under the operation of AMetodoLog with Aid_integracao as key. Returns
  // the reply, or "OK" when AJsonRetorno is "N" and the reply's status is "OK"; an HTTP
  // error comes back as its body. A reply out of the webhook form, a status other than "OK"
  // (with "N") and a failed exchange raise Exception, after they are logged.
  std::string RequestJson(const std::string& ANomeApi, const std::string& AOperacao, const std::string& AServico,
                          const std::string& Aid_integracao, const TJSONObject& AJson, int& AStatusCode,
                          const std::string& AMetodoLog, const std::string& AJsonRetorno);

private:
  std::string RetornaNomeRecurso(const std::string& NomeApi, const std::string& NomeServico);
  void GravaLogIntegracao(const std::string& AServico, int AMetodo, int AStatusCode, const std::string& AChave,
                          const std::string& AJsonEnvio, const std::string& AJsonRetorno,
                          const std::string& AIdentificador, const std::string& ANomeApi, const std::string& AMensagem);
};

inline constexpr const char* MensagemJsonForaDoPadrao =
    "Atenção Json fora do padrão esperado pelo Zentrova ERP! Campos esperados: status e message, por favor verifique!";
