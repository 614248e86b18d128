#include "integrations/Webhooks_API_Conn.h"

#include "core/config_routines.h"
#include "core/lookup_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/net/http_client.h"
#include "platform/net/rest_client.h"

namespace {

// Only the letters a to z turn into capitals, as the API's name was written.
std::string MaiusculasAscii(std::string texto) {
  for (char& c : texto)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return texto;
}

// Raised when the reply is read and refused; the reply itself is what the caller gets logged.
struct TRespostaRecusada {
  std::string Resposta;
};

}  // namespace

TConexao::TConexao() { AbreConexaoPropria(Conexao); }

TConexao::~TConexao() {
  try {
    Conexao.Close();
  } catch (...) {}
}

bool TConexao::RecursoHabilitado(const std::string& ANomeApi, const std::string& ANomeRecurso) {
  return RecursoIntegracaoConfigurado(ANomeApi, ANomeRecurso);
}

std::string TConexao::RetornaNomeServico(const std::string& ANomeApi, const std::string& ANomeRecurso) {
  auto q = Consulta(
      "SELECT R.STORED_PROCEDURE\n"
      "  FROM NORVA_MAT.INTEGRACAO_RECURSO R\n"
      "  JOIN NORVA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API\n"
      " WHERE UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)\n"
      "   AND INSTR(UPPER(A.NOME), UPPER(:NOME_API)) > 0\n"
      "   AND LENGTH(TRIM(A.URL)) > 0\n"
      " ORDER BY R.ID_INTEGRACAO_RECURSO",
      {{"NOME_RECURSO", ANomeRecurso}, {"NOME_API", ANomeApi}});
  return q->IsEmpty() ? ANomeRecurso : q->FieldByName("STORED_PROCEDURE").AsString();
}

std::string TConexao::RetornaNomeRecurso(const std::string& NomeApi, const std::string& NomeServico) {
  auto q = Consulta(
      "SELECT R.NOME_RECURSO\n"
      "  FROM NORVA_MAT.INTEGRACAO_RECURSO R\n"
      "  JOIN NORVA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API\n"
      " WHERE UPPER(R.STORED_PROCEDURE) = UPPER(:SERVICO)\n"
      "   AND INSTR(UPPER(A.NOME), UPPER(:NOME_API)) > 0\n"
      "   AND LENGTH(TRIM(A.URL)) > 0\n"
      " ORDER BY R.ID_INTEGRACAO_RECURSO",
      {{"SERVICO", NomeServico}, {"NOME_API", NomeApi}});
  return q->IsEmpty() ? NomeServico : q->FieldByName("NOME_RECURSO").AsString();
}

std::string TConexao::RequestJson(const std::string& ANomeApi, const std::string& AOperacao,
                                  const std::string& AServico, const std::string& Aid_integracao,
                                  const TJSONObject& AJson, int& AStatusCode, const std::string& AMetodoLog,
                                  const std::string& AJsonRetorno) {
  const std::string envio = AJson.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const int metodo = RetornaMetodo(AOperacao);
  const int metodoLog = RetornaMetodo(AMetodoLog);
  try {
    auto api =
        ConsultaEm(Conexao,
                   "SELECT ID_INTEGRACAO_API, NOME,\n"
                   "       CASE WHEN SUBSTR(URL, -1) = '/' THEN SUBSTR(URL, 1, LENGTH(URL) - 1) ELSE URL END URL,\n"
                   "       TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA\n"
                   "  FROM NORVA_MAT.INTEGRACAO_API\n"
                   " WHERE UPPER(NOME) = :NOME_API",
                   {{"NOME_API", MaiusculasAscii(ANomeApi)}});
    if (api->IsEmpty() || api->FieldByName("URL").IsNull()) return RetornaJsonErro("URL API não informado.");

    THttpRequest pedido;
    pedido.Method = NomeMetodoHttp(metodo);
    pedido.Url = api->FieldByName("URL").AsString() + "/" + AServico;
    pedido.TimeoutMs = TempoLimiteMs;
    pedido.Headers = {{"Content-Type", "application/json; charset=UTF-8"},
                      {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
                      {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"},
                      {"Authorization", BasicAuthorization(api->FieldByName("USUARIO").AsString(),
                                                           api->FieldByName("SENHA").AsString())}};
    pedido.Body = envio;
    const THttpResponse resposta = THttpClient().Send(pedido);
    AStatusCode = resposta.StatusCode;

    // Redirects are not followed: a 3xx is handled as the HTTP errors are.
    if (resposta.StatusCode >= 300) {
      const std::string resultado = resposta.StatusCode == 403 && Trim(resposta.Body).empty()
                                        ? RetornaJsonErro("403 : Permissão negada")
                                        : resposta.Body;
      GravaLogIntegracao(AServico, metodoLog, AStatusCode, Aid_integracao, envio, resultado, "", ANomeApi, "");
      return resultado;
    }

    std::string texto = resposta.Body;
    if (const auto pos = texto.find("\"mensagem\""); pos != std::string::npos) texto.replace(pos, 10, "\"message\"");
    if (texto.find("status") == std::string::npos || texto.find("message") == std::string::npos)
      throw TRespostaRecusada{texto};

    GravaLogIntegracao(AServico, metodoLog, AStatusCode, Aid_integracao, envio, texto, "", ANomeApi, "");
    if (AJsonRetorno != "N") return texto;
    TJSONObject documento = TJSONObject::parse(texto, nullptr, false);
    if (!documento.is_object()) throw TRespostaRecusada{texto};
    if (!documento.contains("status")) return texto;
    if (documento["status"].is_string() && documento["status"].get<std::string>() == "OK") return "OK";
    const auto mensagem = documento.find("message");
    if (mensagem == documento.end()) throw TRespostaRecusada{texto};
    throw Exception(mensagem->is_string() ? mensagem->get<std::string>() : mensagem->dump());
  } catch (const TRespostaRecusada& recusa) {
    GravaLogIntegracao(AServico, metodoLog, 404, Aid_integracao, envio, recusa.Resposta, "", ANomeApi,
                       MensagemJsonForaDoPadrao);
    throw Exception(MensagemJsonForaDoPadrao);
  } catch (const ENetError& e) {
    const int status = e.Failure() == TNetFailure::Refused ? StatusConexaoRecusada : 404;
    GravaLogIntegracao(AServico, metodoLog, status, Aid_integracao, envio, RetornaJsonErro(e.Message()), "", ANomeApi,
                       "");
    throw Exception(e.Message());
  } catch (const EDatabaseError&) {
    throw;  // the API's row or the log could not be read or written: nothing to log it in
  } catch (const Exception& e) {
    GravaLogIntegracao(AServico, metodoLog, 404, Aid_integracao, envio, RetornaJsonErro(e.Message()), "", ANomeApi, "");
    throw Exception(e.Message());
  }
}

void TConexao::GravaLogIntegracao(const std::string& AServico, int AMetodo, int AStatusCode, const std::string& AChave,
                                  const std::string& AJsonEnvio, const std::string& AJsonRetorno,
                                  const std::string& AIdentificador, const std::string& ANomeApi,
                                  const std::string& AMensagem) {
  const std::string palavra = PalavraOperacaoLog(AMetodo);
  const std::string identificador = AIdentificador.empty() ? palavra : AIdentificador + " " + palavra;
  const TSituacaoIntegracao situacao = SituacaoPorStatus(AStatusCode);
  const std::string mensagem = AMensagem.empty() ? AJsonRetorno : AMensagem;

  auto recurso = ConsultaEm(Conexao,
                            "SELECT ID_INTEGRACAO_RECURSO\n"
                            "  FROM NORVA_MAT.INTEGRACAO_RECURSO\n"
                            " WHERE UPPER(NOME_RECURSO) = UPPER(:NOME_RECURSO)\n"
                            "   AND INSTR(UPPER(STORED_PROCEDURE), UPPER(:STORED_PROCEDURE)) > 0\n"
                            " ORDER BY ID_INTEGRACAO_RECURSO",
                            {{"NOME_RECURSO", RetornaNomeRecurso(ANomeApi, AServico)}, {"STORED_PROCEDURE", AServico}});
  if (recurso->IsEmpty()) return;
  const double idRecurso = recurso->FieldByName("ID_INTEGRACAO_RECURSO").AsFloat();
  const double novo = ProximaSequencia("norva_mat.sq_integracao_log");

  const long substituidas =
      ExecutaEm(Conexao,
                "UPDATE NORVA_MAT.INTEGRACAO_LOG\n"
                "   SET ID_RESOLVE_INTEGRACAO = :NOVO, RESOLVE_INTEGRACAO = 0\n"
                " WHERE ID_INTEGRACAO_RECURSO = :RECURSO AND ID_INTEGRACAO_LOG < :NOVO\n"
                "   AND IDENTIFICADOR = :IDENTIFICADOR AND CHAVE = :CHAVE AND RESOLVE_INTEGRACAO = 1",
                {{"NOVO", novo}, {"RECURSO", idRecurso}, {"IDENTIFICADOR", identificador}, {"CHAVE", AChave}});
  ExecutaEm(
      Conexao,
      "INSERT INTO NORVA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR,\n"
      "       CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)\n"
      "VALUES (:ID, :RECURSO, :MOMENTO, :IDENTIFICADOR, :CHAVE, :SITUACAO, :ENVIO, :RETORNO, :MENSAGEM, :RESOLVE)",
      {{"ID", novo},
       {"RECURSO", idRecurso},
       {"MOMENTO", Variant::FromDateTime(Now())},
       {"IDENTIFICADOR", identificador},
       {"CHAVE", AChave},
       {"SITUACAO", situacao.Situacao},
       {"ENVIO", AJsonEnvio},
       {"RETORNO", AJsonRetorno},
       {"MENSAGEM", mensagem},
       {"RESOLVE", situacao.Resolve}});
  if (substituidas == 0)
    ExecutaEm(Conexao,
              "UPDATE NORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :PONTEIRO, ULTIMA_MENSAGEM = :MENSAGEM\n"
              " WHERE ID_INTEGRACAO_RECURSO = :RECURSO",
              {{"PONTEIRO", PonteiroIntegracao()}, {"MENSAGEM", situacao.UltimaMensagem}, {"RECURSO", idRecurso}});
}
