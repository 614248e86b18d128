#pragma once
// What the integration connection modules share: their own database connection, the error
// document, the operation letters and words, and the outcome of a call by HTTP status.
#include <nlohmann/json.hpp>

#include <string>

#include "core/rotinas_tela.h"
#include "platform/db/database.h"

using TJSONObject = nlohmann::ordered_json;

// A connection of the integration's own, to the database the module's "Data_Base" reaches,
// with the same user; it runs the module's connection start (role, language settings,
// company) once connected. Writes on it commit statement by statement, apart from the
// host's transaction. EDatabaseError when "Data_Base" is missing or the login fails.
void AbreConexaoPropria(TDatabase& Conexao);

// Queries and statements on a given connection, values only as bound parameters.
std::unique_ptr<TQuery> ConsultaEm(TDatabase& Base, const std::string& Sql, const TParametros& Parametros = {});
long ExecutaEm(TDatabase& Base, const std::string& Sql, const TParametros& Parametros = {});

// {"errorCode":"404","status":"Erro","message":Texto} as JSON text.
std::string RetornaJsonErro(const std::string& Texto);

// "D" → "delete", "I" → "insert", anything else "update" (by the first character).
std::string RetornaOperacao(const std::string& AOperacao);
// {"documento", "operacao", "id_integracao"}: the head of a webhook document; the id goes as
// a JSON number written with the text as given.
TJSONObject RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                            const std::string& Aid_integracao);

// HTTP method code of an operation letter: "I" 0 POST, "U" 1 PUT, "G" 2 GET, "D" 3 DELETE,
// anything else 4 PATCH.
int RetornaMetodo(const std::string& AOperacao);
const char* NomeMetodoHttp(int Metodo);
// The log's word of a method code: "INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH".
std::string PalavraOperacaoLog(int Metodo);

// Status 10061 stands for a refused connection in the log.
inline constexpr int StatusConexaoRecusada = 10061;

// The log row's outcome of an HTTP status.
struct TSituacaoIntegracao {
  std::string Situacao;        // INTEGRACAO_LOG.SITUACAO
  std::string UltimaMensagem;  // INTEGRACAO_RECURSO.ULTIMA_MENSAGEM
  int Resolve;                 // INTEGRACAO_LOG.RESOLVE_INTEGRACAO: 1 pending
};
TSituacaoIntegracao SituacaoPorStatus(int Status);

// The workstation's date and time as the resources' pointer stores it: dd/mm/yyyy hh:nn:ss.
std::string PonteiroIntegracao();

// A JSON number literal (what an "id_integracao" may be written as).
bool LiteralNumericoJson(const std::string& Texto);
