#include "integrations/ZentrovaCheckout_API_Conn.h"

#include "core/module_query.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/net/json_values.h"

namespace {

// The API key as the queries bind it: an integer, or the call fails.
double ChaveApi(const std::string& AIdAPI) {
  const std::string texto = Trim(AIdAPI);
  if (texto.empty() || texto.find_first_not_of("0123456789") != std::string::npos)
    throw EConvertError("'" + AIdAPI + "' não é um número inteiro válido");
  return StrToFloat(texto);
}

}  // namespace

TZentrovaCheckoutConn::~TZentrovaCheckoutConn() {
  try {
    conexao_.Close();
  } catch (...) {}
}

TDatabase& TZentrovaCheckoutConn::FDConnection() {
  if (!conexao_.Connected()) {
    if (!TDatabase::FindDatabase(NomeBaseDados)) throw EDatabaseError("Não foi possível conectar ao banco de dados.");
    AbreConexaoPropria(conexao_);
  }
  return conexao_;
}

bool TZentrovaCheckoutConn::RecursoHabilitado(const std::string& AIdAPI, const std::string& ANomeRecurso) {
  auto q =
      ConsultaEm(FDConnection(),
                 "SELECT COUNT(*) QUANTIDADE\n"
                 "  FROM NORVA_MAT.INTEGRACAO_RECURSO R\n"
                 "  JOIN NORVA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API\n"
                 " WHERE A.ID_INTEGRACAO_API = :ID_INTEGRACAO_API AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)\n"
                 "   AND A.URL IS NOT NULL",
                 {{"ID_INTEGRACAO_API", ChaveApi(AIdAPI)}, {"NOME_RECURSO", ANomeRecurso}});
  return q->Fields(0).AsInteger() > 0;
}

std::string TZentrovaCheckoutConn::RetornaNomeServico(const std::string& AIdAPI, const std::string& ANomeRecurso) {
  auto q =
      ConsultaEm(FDConnection(),
                 "SELECT R.STORED_PROCEDURE\n"
                 "  FROM NORVA_MAT.INTEGRACAO_RECURSO R\n"
                 " WHERE R.ID_INTEGRACAO_API = :ID_INTEGRACAO_API AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)\n"
                 " ORDER BY R.ID_INTEGRACAO_RECURSO",
                 {{"ID_INTEGRACAO_API", ChaveApi(AIdAPI)}, {"NOME_RECURSO", ANomeRecurso}});
  return q->IsEmpty() ? ANomeRecurso : q->FieldByName("STORED_PROCEDURE").AsString();
}

std::string TZentrovaCheckoutConn::RetornaJsonExpirado() {
  const std::string agora = DataHoraIsoMarcadaUtc(Now());
  TJSONObject pagamento;
  pagamento["$id"] = "3";
  pagamento["price"] = "0";
  pagamento["numberOfPayments"] = "1";
  pagamento["createdDate"] = agora;
  pagamento["status"] = "EXPIRED";
  TJSONObject pedido;
  pedido["$id"] = "2";
  pedido["orderNumber"] = "";
  pedido["createdDate"] = agora;
  pedido["payment"] = pagamento;
  TJSONObject documento;
  documento["$id"] = "1";
  documento["productId"] = "";
  documento["createdDate"] = agora;
  documento["orders"] = TJSONObject::array({pedido});
  return documento.dump();
}

std::string TZentrovaCheckoutConn::RequestJson(const std::string& AIdAPI, const std::string& AOperacao,
                                               const std::string& AServico, const std::string& ARecurso,
                                               const std::string& Aid_integracao, const TJSONObject& AJson,
                                               const std::string& AParametro, int& AStatusCode,
                                               std::string& AJsonRetorno, const std::string& AMetodoLog,
                                               TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente) {
  AJsonRetorno.clear();
  const std::string envio = AJson.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const int metodo = RetornaMetodo(AOperacao);
  const int metodoLog = RetornaMetodo(AMetodoLog);
  std::string falha;
  try {
    auto api =
        ConsultaEm(FDConnection(),
                   "SELECT ID_INTEGRACAO_API, NOME,\n"
                   "       CASE WHEN SUBSTR(URL, -1) = '/' THEN SUBSTR(URL, 1, LENGTH(URL) - 1) ELSE URL END URL,\n"
                   "       TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA, TRIM(TOKEN) TOKEN\n"
                   "  FROM NORVA_MAT.INTEGRACAO_API\n"
                   " WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API",
                   {{"ID_INTEGRACAO_API", ChaveApi(AIdAPI)}});
    if (api->IsEmpty() || api->FieldByName("URL").IsNull()) {
      AStatusCode = 500;
      AJsonRetorno = RetornaJsonErro("URL API não informado.");
      throw Exception("URL API não informado.");
    }
    RESTClient.ResetToDefaults();
    RESTRequest.ResetToDefaults();
    RESTResponse.ResetToDefaults();
    RESTClient.BaseURL = api->FieldByName("URL").AsString();
    RESTRequest.TimeoutMs = TempoLimiteMs;
    if (AAutenticacao == TAutenticacao::BASIC) {
      HTTPBasicAuthenticator.Username = api->FieldByName("USUARIO").AsString();
      HTTPBasicAuthenticator.Password = api->FieldByName("SENHA").AsString();
      RESTClient.Authenticator = &HTTPBasicAuthenticator;
    } else {
      OAuth2Authenticator.AccessToken = api->FieldByName("TOKEN").AsString();
      RESTClient.Authenticator = &OAuth2Authenticator;
    }
    RESTRequest.Method = static_cast<TRESTRequestMethod>(metodo);
    RESTRequest.SetBody(envio, "application/json");
    RESTRequest.Resource = AParametro.empty() ? AServico : AServico + "/" + AParametro;
    try {
      RESTRequest.Execute();
    } catch (const ENetError&) {
      throw Exception("Erro ao executar ");
    }
    if (RESTResponse.StatusCode >= 500) throw Exception("Erro ao executar ");
    AJsonRetorno = RESTResponse.Content;
    AStatusCode = RESTResponse.StatusCode;
    if (AStatusCode >= 300 && AStatusCode <= 499) {
      if (AVerificaVigencia && AJsonRetorno.empty() && AStatusCode == 404 && !ADataVigente)
        AJsonRetorno = RetornaJsonExpirado();
      else
        throw Exception("Erro ao executar " + AJsonRetorno);
    }
    GravaLogIntegracao(AIdAPI, ARecurso, metodoLog, AStatusCode, Aid_integracao, envio, RESTResponse.Content);
    return "OK";
  } catch (const Exception& e) {
    falha = e.Message();
  } catch (const std::exception& e) {
    falha = e.what();
  }
  const std::string resultado = RetornaJsonErro(falha);
  GravaLogIntegracao(AIdAPI, ARecurso, metodoLog, AStatusCode, Aid_integracao, envio, resultado);
  return resultado;
}

void TZentrovaCheckoutConn::GravaLogIntegracao(const std::string& AIdAPI, const std::string& ARecurso, int AMetodo,
                                               int AStatusCode, const std::string& AChave,
                                               const std::string& AJsonEnvio,
                                               const std::string& AJsonRetorno) noexcept {
  try {
    TDatabase& base = FDConnection();
    auto recurso =
        ConsultaEm(base,
                   "SELECT ID_INTEGRACAO_RECURSO FROM NORVA_MAT.INTEGRACAO_RECURSO\n"
                   " WHERE UPPER(NOME_RECURSO) = UPPER(:NOME_RECURSO) AND ID_INTEGRACAO_API = :ID_INTEGRACAO_API\n"
                   " ORDER BY ID_INTEGRACAO_RECURSO",
                   {{"NOME_RECURSO", ARecurso}, {"ID_INTEGRACAO_API", ChaveApi(AIdAPI)}});
    if (recurso->IsEmpty()) return;
    const double idRecurso = recurso->FieldByName("ID_INTEGRACAO_RECURSO").AsFloat();
    const TSituacaoIntegracao situacao = SituacaoPorStatus(AStatusCode);
    auto sequencia = ConsultaEm(base, "SELECT NORVA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL SEQUENCIAL FROM DUAL");
    const double novo = sequencia->FieldByName("SEQUENCIAL").AsFloat();
    ExecutaEm(base,
              "INSERT INTO NORVA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG,\n"
              "       IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO)\n"
              "VALUES (:ID, :RECURSO, :MOMENTO, :IDENTIFICADOR, :CHAVE, :SITUACAO, :RESOLVE)",
              {{"ID", novo},
               {"RECURSO", idRecurso},
               {"MOMENTO", Variant::FromDateTime(Now())},
               {"IDENTIFICADOR", PalavraOperacaoLog(AMetodo)},
               {"CHAVE", AChave},
               {"SITUACAO", situacao.Situacao},
               {"RESOLVE", situacao.Resolve}});
    ExecutaEm(base,
              "UPDATE NORVA_MAT.INTEGRACAO_LOG SET JSON_ENVIO = :ENVIO, JSON_RETORNO = :RETORNO, MENSAGEM_RETORNO = "
              ":RETORNO\n"
              " WHERE ID_INTEGRACAO_LOG = :ID",
              {{"ENVIO", AJsonEnvio}, {"RETORNO", AJsonRetorno}, {"ID", novo}});
    ExecutaEm(base,
              "UPDATE NORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :PONTEIRO, ULTIMA_MENSAGEM = :MENSAGEM\n"
              " WHERE ID_INTEGRACAO_RECURSO = :RECURSO",
              {{"PONTEIRO", PonteiroIntegracao()}, {"MENSAGEM", situacao.UltimaMensagem}, {"RECURSO", idRecurso}});
  } catch (...) {
    // The call's outcome stands whatever happens to its log.
  }
}
