/*
 * Drives the trip-monitoring calls for one load: it reads a resource's address and credentials
 * from the database, signs the REST client in, sends the load's data as JSON and writes back the
 * returned codes and the load's status. Autenticacao leaves its authenticator on the shared
 * client, and the later steps reset the request, call and judge the reply. Load, assistant and
 * trip rows are cached in members, so they must be opened before the steps that read them.
 * Failures travel by member fields, vErro, return values and exceptions, so a caller has to watch
 * all of them.
 */
#include "integrations/monitoramento_acesso.h"

#include "core/module_settings.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/json_values.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr TColor CorPadrao = clBlack;

// Ids arrive from the database as doubles. This pattern prints them without padding, so 15 becomes
// "15" and not "15.00", which matters because the text goes into URLs, log keys and messages.
std::string Decimal(double Valor) { return FormatFloat("0.##########", Valor); }

// The reply as recorded: without the token it carries.
std::string SemToken(const std::string& Resposta) {
  // A reply that isn't a JSON object, such as an HTML error page, can't be edited field by field
  // and is returned whole, so the log still shows what the server answered. Erasing an absent key
  // does nothing, so both names can be tried on any object.
  try {
    TJSONObject json = TJSONObject::parse(Resposta);
    if (!json.is_object()) return Resposta;
    for (const char* campo : {"token", "access_token"}) json.erase(campo);
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const std::exception&) {
    return Resposta;
  }
}

// The reply's top-level "status" text; false when the reply is no object or has none.
bool StatusTopo(const std::string& Resposta, std::string& Status) {
  try {
    const TJSONObject json = TJSONObject::parse(Resposta);
    if (!json.is_object() || !json.contains("status")) return false;
    const auto& valor = json["status"];
    // A status that isn't text is kept as its JSON form: 5 gives "5" and null gives "null". The
    // callers compare with words such as DONE, so these values count as present but not finished.
    Status = valor.is_string() ? valor.get<std::string>() : valor.dump();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// The request is tied to the client and the response here, so each Execute fills restResponse and
// the steps read their result from it.
TAcessoMonitoramentoViagens::TAcessoMonitoramentoViagens() : restRequest(restClient, restResponse) {
  restClient.FollowRedirects = true;
  OAuth2Authenticator.TokenType = "Bearer";
}

// Progress lines are optional: with no Log handler set the text is dropped and the step goes on.
void TAcessoMonitoramentoViagens::Linha(const std::string& Texto, TColor Cor) {
  if (Log) Log(Texto, Cor);
}

std::string TAcessoMonitoramentoViagens::ChaveRomaneio() const { return Decimal(vSequencialRomaneio); }

// Loads one resource of one API into Q_ParametrosIntegracao, which the following steps read. The
// name is compared in upper case on both sides, and the address is the API's URL joined straight
// to the resource's STORED_PROCEDURE text, with no separator added. When nothing matches, the
// member is still replaced, by a default TRecurso, so values of the previous resource can't carry
// over into the next call.
void TAcessoMonitoramentoViagens::AbreParametrosIntegracao(double AIdAPI, const std::string& ARecurso) {
  auto q = Consulta(
      "SELECT API.ID_INTEGRACAO_API, API.NOME INTEGRACAO, TRIM(API.DOMINIO) OPERADOR, TRIM(API.USUARIO) USUARIO,\n"
      "       TRIM(API.SENHA) SENHA, TRIM(API.TOKEN) TOKEN, UPPER(R.NOME_RECURSO) NOME_RECURSO,\n"
      "       API.URL || R.STORED_PROCEDURE RECURSO, R.ID_INTEGRACAO_RECURSO\n"
      "  FROM NORVA_MAT.INTEGRACAO_RECURSO R, NORVA_MAT.INTEGRACAO_API API\n"
      " WHERE R.ID_INTEGRACAO_API = API.ID_INTEGRACAO_API AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)\n"
      "   AND API.ID_INTEGRACAO_API = :ID_INTEGRACAO_API",
      {{"NOME_RECURSO", ARecurso}, {"ID_INTEGRACAO_API", AIdAPI}});
  TRecurso r;
  if (!q->Eof()) {
    r.Existe = true;
    r.IdIntegracaoApi = q->FieldByName("ID_INTEGRACAO_API").AsFloat();
    r.IdIntegracaoRecurso = q->FieldByName("ID_INTEGRACAO_RECURSO").AsFloat();
    r.Integracao = q->FieldByName("INTEGRACAO").AsString();
    r.Operador = q->FieldByName("OPERADOR").AsString();
    r.NomeRecurso = q->FieldByName("NOME_RECURSO").AsString();
    r.Recurso = q->FieldByName("RECURSO").AsString();
    r.Usuario = q->FieldByName("USUARIO").AsString();
    r.Senha = q->FieldByName("SENHA").AsString();
    r.Token = q->FieldByName("TOKEN").AsString();
    // a trimmed empty text is Oracle's null
    r.UsuarioNulo = r.Usuario.empty();
    r.SenhaNula = r.Senha.empty();
  }
  Q_ParametrosIntegracao = r;
}

// Puts request and response back to their defaults before a call. Clearing the response matters
// because the failure branches read restResponse: a call that breaks before any reply would
// otherwise report the status and text of the call before it.
void TAcessoMonitoramentoViagens::ResetaRequisicao() {
  restRequest.ResetToDefaults();
  restRequest.TimeoutMs = TempoLimiteMs;
  restResponse.ResetToDefaults();
}

// Common start of the calls made after sign-in: reload the resource, check that it can be used,
// then set up client and request for its address. A failed check records status 999 and the
// operation name in the members and throws EAbort, so the caller can log a call that was never
// sent. AEndereco replaces the registered address when a step had to append a key or fill a
// placeholder; empty means the registered one.
void TAcessoMonitoramentoViagens::PreparaRecurso(double AIdAPI, const std::string& ARecurso,
                                                 const std::string& ANomeOperacao, const std::string& AEndereco,
                                                 bool ACabecalhoTrafegus) {
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  const TRecurso& r = Q_ParametrosIntegracao;
  if (r.UsuarioNulo || r.SenhaNula) {
    vStatusCode = 999;
    vRecurso = ANomeOperacao;
    // Emptied because nothing was sent; otherwise the caller would find the previous step's body
    // here.
    vJsonEnvio.clear();
    vIdentificador = "Autenticação Pendente";
    Linha("Atenção, recurso login não parametrizado no Console de Integração", clRed);
    throw EAbort();
  }
  // The query returns NomeRecurso in upper case, hence UpperCase on the other side. For a resource
  // that isn't registered it is empty, so the test fails as intended.
  if (r.NomeRecurso != UpperCase(ARecurso)) {
    vStatusCode = 999;
    vRecurso = ANomeOperacao;
    vJsonEnvio.clear();
    vIdentificador = "Recurso Pendente";
    Linha("Atenção, recurso " + ARecurso + " não parametrizado na API " + Decimal(AIdAPI) +
              ", verifique no console de Integração.",
          clRed);
    throw EAbort();
  }
  const TCustomAuthenticator* autenticador = restClient.Authenticator;
  restClient.ResetToDefaults();
  restClient.Authenticator = autenticador;  // the run's authentication stays on the client
  restClient.BaseURL = AEndereco.empty() ? r.Recurso : AEndereco;
  ResetaRequisicao();
  if (ACabecalhoTrafegus) {
    // the integration's application code is an installation setting, never a resource's
    const std::string codigo = ConfiguracaoModulo(VariavelCodigoAplicacaoTrafegus);
    if (codigo.empty()) {
      vStatusCode = 999;
      vRecurso = ANomeOperacao;
      vJsonEnvio.clear();
      Linha("Atenção, código de aplicação Trafegus não configurado", clRed);
      throw EAbort();
    }
    // Has to follow ResetaRequisicao, which puts the request back to its defaults.
    restRequest.Headers.push_back({"X-App-Trafegus", codigo});
  }
}

// Chooses and installs the authenticator for the run. Layouts other than "P" and "X" use the
// stored user and password as Basic credentials, with no call made. "P" and "X" use a bearer
// token, reused while it is recent and requested otherwise. Missing parameters throw EAbort,
// whereas a failed token request returns false with vErro set, so the caller has to look at the
// result as well.
bool TAcessoMonitoramentoViagens::Autenticacao(double AIdAPI, const std::string& ARecurso) {
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  // A copy and not a reference, so the reload that GravaLogIntegracao does can't change the
  // login's values under this method.
  const TRecurso r = Q_ParametrosIntegracao;
  bool resultado = true;
  if (r.UsuarioNulo || r.SenhaNula) {
    vStatusCode = 999;
    vRecurso = "Authenticate";
    vJsonEnvio.clear();
    vIdentificador = "Autenticação Pendente";
    Linha("Atenção, recurso login não parametrizado no Console de Integração", clRed);
    resultado = false;
    vErro = true;
  }
  if (r.NomeRecurso != UpperCase(ARecurso)) {
    vStatusCode = 999;
    vRecurso = "Authenticate";
    vJsonEnvio.clear();
    vIdentificador = "Recurso Pendente";
    Linha("Atenção, recurso " + ARecurso + " não parametrizado na API " + Decimal(AIdAPI) +
              ", verifique no console de Integração.",
          clRed);
    resultado = false;
    vErro = true;
  }
  // Both checks run before the throw, so when both fail the user sees both lines and the members
  // keep the second one's identifier. vErro is a member and isn't cleared here: an error left by
  // an earlier step also stops the run at this point.
  if (vErro) throw EAbort();

  if (LayoutIntegracao != "P" && LayoutIntegracao != "X") {
    // The client keeps only the address of this member, so the credentials are replaced inside it,
    // and this object has to stay in place while the client is in use.
    HTTPBasicAuthenticator = THTTPBasicAuthenticator(r.Usuario, r.Senha);
    restClient.Authenticator = &HTTPBasicAuthenticator;
    return resultado;
  }

  // Decides whether the stored token can be reused. The resource's pointer, written by
  // GravaLogIntegracao, counts as the start and 120 minutes are added: a pointer of 10:00:00 is
  // current up to and including 12:00:00. The comparison runs in the database against
  // LOCALTIMESTAMP, while the pointer comes from the workstation's clock, so the two clocks have
  // to agree. A null pointer makes the comparison unknown and gives 0.
  auto token = Consulta(
      "SELECT TRIM(API.TOKEN) TOKEN,\n"
      "       CASE WHEN TO_TIMESTAMP(R.PONTEIRO_INTEGRACAO, 'DD/MM/YYYY HH24:MI:SS') + INTERVAL '120' MINUTE\n"
      "                 >= LOCALTIMESTAMP THEN 1 ELSE 0 END VIGENTE\n"
      "  FROM NORVA_MAT.INTEGRACAO_RECURSO R, NORVA_MAT.INTEGRACAO_API API\n"
      " WHERE R.ID_INTEGRACAO_API = API.ID_INTEGRACAO_API AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)\n"
      "   AND API.ID_INTEGRACAO_API = :ID_INTEGRACAO_API",
      {{"NOME_RECURSO", ARecurso}, {"ID_INTEGRACAO_API", AIdAPI}});
  const bool vigente = !token->Eof() && !Trim(token->FieldByName("TOKEN").AsString()).empty() &&
                       token->FieldByName("VIGENTE").AsInteger() == 1;
  if (vigente) {
    // No call and no log row in this branch, so the reuse doesn't move the pointer and doesn't
    // prolong the 120 minutes.
    accessToken = Trim(token->FieldByName("TOKEN").AsString());
  } else {
    // Declared outside the try so that the catch can report what was sent and the status, wherever
    // the failure happened. The status stays 0 when no reply was read.
    std::string envio;
    int status = 0;
    try {
      restClient.ResetToDefaults();
      restClient.BaseURL = r.Recurso;
      ResetaRequisicao();
      restRequest.Method = TRESTRequestMethod::rmPOST;
      // "X" sends the form fields of the OAuth2 password grant, whose reply names the token
      // access_token. "P" posts a JSON body and reads the field token.
      if (LayoutIntegracao == "X") {
        restRequest.AddFormField("password", r.Senha);
        restRequest.AddFormField("username", r.Usuario);
        restRequest.AddFormField("grant_type", "password");
      } else {
        TJSONObject corpo;
        corpo["operationCode"] = r.Operador;
        corpo["userCode"] = r.Usuario;
        TJSONObject registrado = corpo;  // the "uuid" is never recorded
        corpo["uuid"] = r.Senha;
        envio = registrado.dump();
        restRequest.SetBody(corpo.dump(), "application/json");
      }
      restRequest.Execute();
      status = restResponse.StatusCode;
      const std::string novo =
          getCamposJsonString(restResponse.Content, LayoutIntegracao == "X" ? "access_token" : "token");
      // A reply without a token is a failure whatever its status. Throwing here sends it to the
      // same catch as a broken call.
      if (novo.empty()) throw Exception("Retorno sem o token de acesso");
      accessToken = novo;
      Executa("UPDATE NORVA_MAT.INTEGRACAO_API SET TOKEN = :TOKEN WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API",
              {{"TOKEN", novo}, {"ID_INTEGRACAO_API", r.IdIntegracaoApi}});
      // This row does more than inform: writing it moves the resource's pointer, which is what
      // starts the new token's 120 minutes in the query above.
      GravaLogIntegracao(ARecurso, 0, "Atualização Token", SemToken(restResponse.Content), envio, ChaveRomaneio(),
                         status, AIdAPI);
    } catch (const std::exception&) {
      vStatusCode = status;
      vRecurso = "Authenticate";
      vJsonEnvio = envio;
      vIdentificador = "Validação Token Pendente";
      const std::string resposta = SemToken(restResponse.Content);
      Linha("Erro ao executar " + resposta, clRed);
      resultado = false;
      vErro = true;
      // The member vStatusCode keeps the real status, but the row gets 999: a 200 without a token
      // would otherwise be classed by SituacaoPorStatus as concluded.
      GravaLogIntegracao(ARecurso, 0, "Atualização Token Falha", resposta, envio, ChaveRomaneio(), 999, AIdAPI);
    }
  }
  // Rebuilt whole, so nothing of an earlier token stays behind. TokenType has to be set again
  // because the fresh object starts from its own defaults.
  OAuth2Authenticator = TOAuth2Authenticator();
  OAuth2Authenticator.TokenType = "Bearer";
  OAuth2Authenticator.AccessToken = accessToken;
  restClient.Authenticator = &OAuth2Authenticator;
  return resultado;
}

// Turns 4xx replies into exceptions that hint at the cause: 400 and 404 at the URL, 401 at the
// credentials, 403 at the network's access rules, and 402 and 405 to 499 at nothing in particular.
// Statuses outside that range return normally, and the calling step then judges by the fields of
// the reply.
void TAcessoMonitoramentoViagens::ValidaStatusCode(int Status) {
  if (Status == 400 || Status == 404) throw Exception("Falha de Comunicação, verifique a URL no Cadastro de API");
  if (Status == 401) throw Exception("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
  if (Status == 403) throw Exception("Falha de Comunicação, verifique as regras de Acesso a Internet");
  if (Status == 402 || (Status >= 405 && Status <= 499)) throw Exception("Falha de Comunicação");
}

// The name is joined into the SQL because an identifier can't be a bound parameter, so callers
// must pass a fixed name. Each successful call uses up a number, even if the insert that wanted it
// fails. Any database error here, not just a missing sequence, comes out with the same message.
double TAcessoMonitoramentoViagens::Sequence(const std::string& ANome_Sequence) {
  const std::string nome = Trim(ANome_Sequence);
  try {
    return Consulta("SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL")->FieldByName("SEQUENCIAL").AsFloat();
  } catch (const std::exception&) {
    throw Exception("Sequence " + nome + " não existe!");
  }
}

// Writes one INTEGRACAO_LOG row for a call and moves the resource's pointer. ATipo is a method
// code whose word is appended to the identifier: type 2 with "BuscarVeiculo Placa: ABC1D23" is
// stored as "BuscarVeiculo Placa: ABC1D23 CONSULTA". If the API has no such resource it returns
// without a row, since the row needs the resource's id. It reloads Q_ParametrosIntegracao, so
// afterwards that member describes ARecurso.
void TAcessoMonitoramentoViagens::GravaLogIntegracao(const std::string& ARecurso, int ATipo,
                                                     const std::string& AIdentificador, const std::string& ARetorno,
                                                     const std::string& AEnvio, const std::string& AChave, int AStatus,
                                                     double AIdAPI) {
  const std::string palavra = PalavraOperacaoLog(ATipo);
  const std::string identificador = AIdentificador.empty() ? palavra : AIdentificador + " " + palavra;
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  if (!Q_ParametrosIntegracao.Existe) return;
  TSituacaoIntegracao situacao = SituacaoPorStatus(AStatus);
  // 999 marks failures that an HTTP status can't express, such as a 200 whose body lacks the
  // expected code, and the row stays pending with RESOLVE_INTEGRACAO 1. A refused connection gets
  // a different text here from the one in SituacaoPorStatus.
  if (AStatus == 999)
    situacao = {"Integração Pendente (Falha)", "", 1};
  else if (AStatus == StatusConexaoRecusada)
    situacao = {"ERRO DESCONHECIDO", "", 1};
  // In layout "T" the short verdict in vMsgRetorno is stored, so "Sucesso" or "Falha" has to be
  // set before logging. Other layouts store the first 2000 characters of the reply; Copy counts
  // from 1. The whole reply goes into JSON_RETORNO in both cases.
  const std::string mensagem = LayoutIntegracao == "T" ? vMsgRetorno : Copy(ARetorno, 1, 2000);
  // One reading of the clock serves the row and the pointer, so the two agree. Its text has to
  // match the mask DD/MM/YYYY HH24:MI:SS, used in this insert and in Autenticacao's token query.
  const std::string agora = PonteiroIntegracao();
  Executa(
      "INSERT INTO NORVA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR,\n"
      "       CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)\n"
      "VALUES (:ID, :RECURSO, TO_DATE(:AGORA, 'DD/MM/YYYY HH24:MI:SS'), :IDENTIFICADOR, :CHAVE, :SITUACAO, :ENVIO,\n"
      "        :RETORNO, :MENSAGEM, :RESOLVE)",
      {{"ID", Sequence("norva_mat.sq_integracao_log")},
       {"RECURSO", Q_ParametrosIntegracao.IdIntegracaoRecurso},
       {"AGORA", agora},
       {"IDENTIFICADOR", identificador},
       {"CHAVE", AChave},
       {"SITUACAO", situacao.Situacao},
       {"ENVIO", AEnvio},
       {"RETORNO", ARetorno},
       {"MENSAGEM", mensagem},
       {"RESOLVE", situacao.Resolve}});
  // SameText ignores case, so "OBTERROTAS" is recognised too, and a log row for that resource
  // leaves its pointer where it was.
  if (!SameText(ARecurso, "obterRotas"))  // the failure row of a button names it in upper case
    Executa("UPDATE NORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :PONTEIRO WHERE ID_INTEGRACAO_RECURSO = :ID",
            {{"PONTEIRO", agora}, {"ID", Q_ParametrosIntegracao.IdIntegracaoRecurso}});
}

// What a number means depends on the flow that writes it. In the route calls 1 is loading
// confirmed, 2 release sent, 3 release done and 0 release taken back. In the trip calls 1 is trip
// inserted, written by InserirViagem's own UPDATE, 2 trip made effective and 3 trip cancelled. A 3
// can therefore mean done or cancelled.
void TAcessoMonitoramentoViagens::AtualizaStatusRomaneio(int Status) {
  Executa("UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :STATUS WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
          {{"STATUS", IntToStr(Status)}, {"ROMANEIO", vSequencialRomaneio}});
}

// Posts the load's route and stops and accepts only status 200. Any other status drops out of the
// try into the failure block that exceptions also reach, including one raised by the database
// calls after a 200. That block leaves status, operation and identifier in the members for the
// caller to log and throws EAbort, so a normal return is always true.
bool TAcessoMonitoramentoViagens::ConfirmarCarregamento(double AIdAPI, const std::string& ARecurso) {
  const std::string nome = "confirmarCarregamento";
  Linha("Enviando Carregamento dos Pedidos", CorPadrao);
  PreparaRecurso(AIdAPI, ARecurso, nome);
  // Q_ValidaRotaMonitoramentoPOI: the load's stops, one per route and stop
  auto pois = Consulta(
      "SELECT P.ROTA_MONITORAMENTO_ID, P.ROTA_MONITORAMENTO_POI\n"
      "  FROM NORVA_VEN.ROMANEIO R, NORVA_VEN.PEDIDO P\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.ROTA_MONITORAMENTO_POI IS NOT NULL\n"
      " GROUP BY P.ROTA_MONITORAMENTO_ID, P.ROTA_MONITORAMENTO_POI\n"
      " ORDER BY P.ROTA_MONITORAMENTO_ID, P.ROTA_MONITORAMENTO_POI",
      {{"CODIGO_EMPRESA", vCodigoEmpresa}, {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio}});
  TJSONObject objeto;
  // One object carries one route: idRoute comes from the first row in route order, while pois
  // collects the stops of all rows. Route 7 with stops A and B gives
  // [{"idRoute":"7","pois":["A","B"]}]. Without stops the id is an empty text and the call is
  // still made.
  objeto["idRoute"] = pois->Eof() ? std::string() : pois->FieldByName("ROTA_MONITORAMENTO_ID").AsString();
  // Set up as an array beforehand, so a load without stops sends [] and not a missing field.
  objeto["pois"] = TJSONObject::array();
  for (; !pois->Eof(); pois->Next()) objeto["pois"].push_back(pois->FieldByName("ROTA_MONITORAMENTO_POI").AsString());
  const std::string corpo = "[" + objeto.dump() + "]";
  vJsonEnvio = corpo;
  try {
    restRequest.Method = TRESTRequestMethod::rmPOST;
    restRequest.SetBody(corpo, "application/json");
    restRequest.Execute();
    if (restResponse.StatusCode == 200) {
      AtualizaStatusRomaneio(1);
      GravaLogIntegracao(ARecurso, 0, "Confirmação de Careregamento Concluído", restResponse.Content, corpo,
                         ChaveRomaneio(), restResponse.StatusCode, AIdAPI);
      Linha("Carregamento de Pedidos confirmado", clGreen);
      return true;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {}
  vStatusCode = restResponse.StatusCode;
  vRecurso = nome;
  vIdentificador = "Confirmação de Careregamento Pendente";
  Linha("Atenção! Falha na Confirmação do Carregamento de Pedidos - " + restResponse.Content +
            ", verique no console de integração",
        clRed);
  throw EAbort();
}

namespace {

// The load's first order's route id (Q_Romaneio's current row), 0 when it has none.
std::string RotaDoRomaneio(int Empresa, double Romaneio) {
  auto q = Consulta(
      "SELECT NVL(P.ROTA_MONITORAMENTO_ID, 0) ROTA_MONITORAMENTO_ID\n"
      "  FROM NORVA_VEN.ROMANEIO R, NORVA_VEN.PEDIDO P\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY P.SEQUENCIAL_PEDIDO",
      {{"CODIGO_EMPRESA", Empresa}, {"SEQUENCIAL_ROMANEIO", Romaneio}});
  return q->Eof() ? std::string("0") : q->FieldByName("ROTA_MONITORAMENTO_ID").AsString();
}

// The search goes on after the inserted text, so a Para that contains De isn't replaced again. De
// must not be empty: an empty text is found at every position and the loop wouldn't end. Replacing
// ":idRoute" by "57" turns "/rota/:idRoute/liberar" into "/rota/57/liberar".
std::string SubstituiTodos(std::string Texto, const std::string& De, const std::string& Para) {
  for (auto pos = Texto.find(De); pos != std::string::npos; pos = Texto.find(De, pos + Para.size()))
    Texto.replace(pos, De.size(), Para);
  return Texto;
}

}  // namespace

// Asks for the release of the load's route. The one accepted status is 202, which means taken for
// processing and not finished: the load goes to 2, and ConsultarLiberacaoViagem finds out the
// result later. The route travels in the address and the body is an empty object.
bool TAcessoMonitoramentoViagens::LiberarViagem(double AIdAPI, const std::string& ARecurso) {
  const std::string nome = "liberarViagem";
  Linha("Enviando Liberação de Viagem", CorPadrao);
  // Opened here although PreparaRecurso opens it again, because the address template is needed to
  // build the URL first. The finished URL is a string of its own, so the second load doesn't
  // affect it.
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  const std::string url =
      SubstituiTodos(Q_ParametrosIntegracao.Recurso, ":idRoute", RotaDoRomaneio(vCodigoEmpresa, vSequencialRomaneio));
  PreparaRecurso(AIdAPI, ARecurso, nome, url);
  try {
    restRequest.Method = TRESTRequestMethod::rmPOST;
    restRequest.SetBody("{}", "application/json");
    restRequest.Execute();
    if (restResponse.StatusCode == 202) {
      AtualizaStatusRomaneio(2);
      Linha(
          "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo "
          "sistema de monitoramento",
          clHighlight);
      GravaLogIntegracao(ARecurso, 0, "Liberação de Viagem Concluído", restResponse.Content, url, ChaveRomaneio(),
                         restResponse.StatusCode, AIdAPI);
      return true;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {}
  vStatusCode = restResponse.StatusCode;
  vRecurso = nome;
  // The body says nothing about the load, so the address with the route id is recorded in its
  // place.
  vJsonEnvio = "Apenas url: " + url;
  vIdentificador = "Liberação de Viagem Pendente";
  Linha("Atenção! Falha na Liberação da Viagem - " + restResponse.Content, clRed);
  throw EAbort();
}

// Asks how the release is getting on. The HTTP status isn't consulted: a reply with a top-level
// status field counts as an answer. DONE moves the load to 3 and writes a log row; another word
// returns true and changes nothing, so the question can be asked again. Without that field, or
// after an exception, the failure goes into the members and EAbort is thrown.
bool TAcessoMonitoramentoViagens::ConsultarLiberacaoViagem(double AIdAPI, const std::string& ARecurso) {
  const std::string nome = "ConsultarLiberacaoViagem";
  Linha("Consultando Liberação de Viagem", CorPadrao);
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  const std::string url =
      SubstituiTodos(Q_ParametrosIntegracao.Recurso, ":idRoute", RotaDoRomaneio(vCodigoEmpresa, vSequencialRomaneio));
  PreparaRecurso(AIdAPI, ARecurso, nome, url);
  std::string status;
  try {
    restRequest.Method = TRESTRequestMethod::rmGET;
    restRequest.SetBody("{}", "application/json");
    restRequest.Execute();
    if (StatusTopo(restResponse.Content, status)) {
      if (status != "DONE") {
        Linha("Processo de Liberação Viagem pendente no Pathfind", clHighlight);
        return true;
      }
      vStatusCode = restResponse.StatusCode;
      AtualizaStatusRomaneio(3);
      Linha("Processo de Liberação de Viagem Concluído", clGreen);
      GravaLogIntegracao(ARecurso, 2, "Processo de Liberação de Viagem Concluído", restResponse.Content, url,
                         ChaveRomaneio(), restResponse.StatusCode, AIdAPI);
      return true;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {}
  vStatusCode = restResponse.StatusCode;
  vRecurso = nome;
  vJsonEnvio = "Apenas url: " + url;
  vIdentificador = "Processo de Liberação de Viagem Pendente";
  Linha("Atenção! Falha na Liberação da Viagem - " + restResponse.Content, clRed);
  throw EAbort();
}

// Takes the release back. REVERTED puts the load at 0 and is logged; another status word shows the
// reply in red, leaves the load as it is and returns true. Unlike the other route calls, a failure
// here sets vErro and returns false without throwing, though PreparaRecurso can still throw EAbort
// before the call.
bool TAcessoMonitoramentoViagens::ReverterLiberacaoViagem(double AIdAPI, const std::string& ARecurso) {
  const std::string nome = "ReverterLiberacaoViagem";
  Linha("Cancelando Liberação de Viagem", CorPadrao);
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  const std::string url =
      SubstituiTodos(Q_ParametrosIntegracao.Recurso, ":idRoute", RotaDoRomaneio(vCodigoEmpresa, vSequencialRomaneio));
  PreparaRecurso(AIdAPI, ARecurso, nome, url);
  std::string status;
  try {
    restRequest.Method = TRESTRequestMethod::rmPOST;
    restRequest.SetBody("{}", "application/json");
    restRequest.Execute();
    if (StatusTopo(restResponse.Content, status)) {
      if (status != "REVERTED") {
        Linha("statuscode: " + IntToStr(restResponse.StatusCode) + " error: " + restResponse.Content, clRed);
        return true;
      }
      vStatusCode = restResponse.StatusCode;
      AtualizaStatusRomaneio(0);
      Linha("Liberação de Viagem Cancelada", clGreen);
      GravaLogIntegracao(ARecurso, 0, "Processo de Cancelamento da Liberação de Viagem Concluído", restResponse.Content,
                         url, ChaveRomaneio(), restResponse.StatusCode, AIdAPI);
      return true;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {}
  vStatusCode = restResponse.StatusCode;
  vRecurso = nome;
  vJsonEnvio = "Apenas url: " + url;
  vIdentificador = "Processo de Cancelamento da Liberação de Viagem Pendente";
  Linha("Atenção! Falha no Cancelamento da Liberação da Viagem - " + restResponse.Content, clRed);
  vErro = true;
  return false;
}

// Trafegus -----------------------------------------------------------------------------------

namespace {

// The reply's top-level array of that name as JSON text; the reply itself when it has none.
std::string ArrayTopo(const std::string& Resposta, const char* Nome) {
  // Lets the user see just the provider's list: {"error":["x"],"id":1} gives ["x"]. When the field
  // is missing or isn't an array, or the reply isn't JSON, the whole reply is shown, so the
  // message still carries what came back.
  try {
    const TJSONObject json = TJSONObject::parse(Resposta);
    if (json.is_object() && json.contains(Nome) && json[Nome].is_array())
      return json[Nome].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const std::exception&) {}
  return Resposta;
}

// {"<nome>":[<objeto>]}: one record wrapped in the array the registrations take.
std::string CorpoRegistro(const char* Nome, const TJSONObject& Objeto) {
  // Nome is joined in without escaping, so it has to be a plain field name like the literals
  // passed here. "veiculo" with {"placa":"ABC1D23"} gives {"veiculo":[{"placa":"ABC1D23"}]}.
  return std::string("{\"") + Nome + "\":[" + Objeto.dump() + "]}";
}

}  // namespace

// Loads vehicle, driver, trip code and polyline into Q_Romaneio, which the vehicle and driver
// steps read without opening it. The join with PEDIDO gives a row per order, but the selected
// columns don't come from the order, so the first row is enough. A load without orders or without
// a vehicle gives no row, and the member goes back to defaults. The driver is outer-joined and may
// be missing.
void TAcessoMonitoramentoViagens::AbreRomaneio() {
  // DECODE, unlike an equals sign, matches null with null: a vehicle with no TIPO_RODADO gets 4,
  // '01' gets 3, and a code outside the list gets null.
  auto q = Consulta(
      "SELECT NVL(ROMANEIO.ID_VIAGEM_TRAFEGUS, 0) ID_VIAGEM_TRAFEGUS,\n"
      "       NVL(ROMANEIO.STATUS_MONITORAMENTO, 0) STATUS_MONITORAMENTO, ROMANEIO.CODIGO_VEICULO,\n"
      "       REPLACE(EQUIPAMENTO.NUMERO_PLACA, ' ', '') PLACA_VEICULO,\n"
      "       DECODE(EQUIPAMENTO.TIPO_RODADO, '00', 1, '03', 2, '01', 3, '04', 5, '05', 6, '02', 7, NULL, 4, NULL) "
      "TIPO_RODADO,\n"
      "       (SELECT E.CPF_CNPJ FROM NORVA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = MOTORISTA.ID_ENTIDADE) "
      "CPF_CNPJ_MOTORISTA,\n"
      "       MOTORISTA.NOME, MOTORISTA.ID_ENTIDADE ID_ENTIDADE_MOTORISTA, MOTORISTA.ID_MOTORISTA_TRAFEGUS,\n"
      "       ROMANEIO.POLYLINE_ROTEIRIZADOR\n"
      "  FROM NORVA_VEN.ROMANEIO ROMANEIO, NORVA_RH.FUNCIONARIO MOTORISTA, NORVA_FRO.EQUIPAMENTO EQUIPAMENTO,\n"
      "       NORVA_VEN.PEDIDO PEDIDO\n"
      " WHERE PEDIDO.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO\n"
      "   AND MOTORISTA.CODIGO_FUNCIONARIO(+) = ROMANEIO.CODIGO_MOTORISTA\n"
      "   AND EQUIPAMENTO.CODIGO_EQUIPAMENTO = ROMANEIO.CODIGO_VEICULO\n"
      "   AND ROMANEIO.CODIGO_EMPRESA = :CODIGO_EMPRESA AND ROMANEIO.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY PEDIDO.SEQUENCIAL_PEDIDO",
      {{"CODIGO_EMPRESA", vCodigoEmpresa}, {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio}});
  TRomaneio r;
  if (!q->Eof()) {
    r.IdViagemTrafegus = q->FieldByName("ID_VIAGEM_TRAFEGUS").AsFloat();
    r.StatusMonitoramento = q->FieldByName("STATUS_MONITORAMENTO").AsFloat();
    r.CodigoVeiculo = q->FieldByName("CODIGO_VEICULO").AsFloat();
    r.IdEntidadeMotorista = q->FieldByName("ID_ENTIDADE_MOTORISTA").AsFloat();
    r.PlacaVeiculo = q->FieldByName("PLACA_VEICULO").AsString();
    r.TipoRodado = q->FieldByName("TIPO_RODADO").AsString();
    r.CpfCnpjMotorista = q->FieldByName("CPF_CNPJ_MOTORISTA").AsString();
    r.Nome = q->FieldByName("NOME").AsString();
    r.IdMotoristaTrafegus = q->FieldByName("ID_MOTORISTA_TRAFEGUS").AsFloat();
    r.PolylineRoteirizador = q->FieldByName("POLYLINE_ROTEIRIZADOR").AsString();
  }
  Q_Romaneio = r;
}

// Loads the load's assistant into Q_BuscaAjudanteRomaneio for the assistant steps. The outer join
// keeps the row when the load has none, with PossuiEntregador false. The assistant steps don't
// test that flag, so the check belongs to their caller.
void TAcessoMonitoramentoViagens::AbreAjudante() {
  auto q = Consulta(
      "SELECT ENTREGADOR.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR,\n"
      "       (SELECT E.CPF_CNPJ FROM NORVA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = ENTREGADOR.ID_ENTIDADE) "
      "CPF_CNPJ_ENTREGADOR,\n"
      "       ENTREGADOR.NOME ENTREGADOR_NOME,\n"
      "       CASE WHEN R.CODIGO_ENTREGADOR IS NULL AND R.CODIGO_ENTREGADOR2 IS NULL THEN 0 ELSE 1 END "
      "POSSUI_ENTREGADOR\n"
      "  FROM NORVA_VEN.ROMANEIO R, NORVA_RH.FUNCIONARIO ENTREGADOR\n"
      " WHERE ENTREGADOR.CODIGO_FUNCIONARIO(+) = R.CODIGO_ENTREGADOR\n"
      "   AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
      {{"CODIGO_EMPRESA", vCodigoEmpresa}, {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio}});
  TAjudante a;
  if (!q->Eof()) {
    a.PossuiEntregador = q->FieldByName("POSSUI_ENTREGADOR").AsInteger() == 1;
    a.IdEntidadeEntregador = q->FieldByName("ID_ENTIDADE_ENTREGADOR").AsFloat();
    a.CpfCnpjEntregador = q->FieldByName("CPF_CNPJ_ENTREGADOR").AsString();
    a.EntregadorNome = q->FieldByName("ENTREGADOR_NOME").AsString();
  }
  Q_BuscaAjudanteRomaneio = a;
}

// Looks the vehicle up by its plate, which is appended directly to the registered address. When
// found, the provider's code is stored on the vehicle. When not, the step goes on to
// EnviarVeiculoTrafegus, which registers it and writes its own log row, so the search leaves none.
// Q_Romaneio must have been opened.
bool TAcessoMonitoramentoViagens::BuscarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso) {
  Linha("Buscando veículo", CorPadrao);
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  const std::string endereco = Q_ParametrosIntegracao.Recurso + Q_Romaneio.PlacaVeiculo;
  PreparaRecurso(AIdAPI, ARecurso, "BuscarVeiculo", endereco, true);
  const std::string identificador = "BuscarVeiculo Placa: " + Q_Romaneio.PlacaVeiculo;
  // Cleared so that the previous step's verdict can't end up in a log row of this one.
  vMsgRetorno.clear();
  try {
    restRequest.Method = TRESTRequestMethod::rmGET;
    restRequest.Execute();
    ValidaStatusCode(restResponse.StatusCode);
    const std::string codigo = getCamposJsonString(restResponse.Content, "codigo");
    if (codigo.empty()) {
      Linha("Veículo não encontrado, iniciando inclusão do veículo", CorPadrao);
      // The registration resets request and response for its own call, so restResponse no longer
      // holds the search's reply from here on.
      return EnviarVeiculoTrafegus(AIdAPI, "EnviarVeiculo");
    }
    Linha("Veículo encontrado, iniciando atualização do veículo", clGreen);
    vMsgRetorno = "Sucesso";
    GravaLogIntegracao(ARecurso, 2, identificador, restResponse.Content, endereco, ChaveRomaneio(),
                       restResponse.StatusCode, AIdAPI);
    Executa("UPDATE NORVA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_TRAFEGUS = :CODIGO WHERE CODIGO_EQUIPAMENTO = :VEICULO",
            {{"CODIGO", codigo}, {"VEICULO", Q_Romaneio.CodigoVeiculo}});
    return true;
  } catch (const EAbort&) {
    // An EAbort from EnviarVeiculoTrafegus has already filled the members and shown its message.
    // Passing it on untouched keeps the block below from overwriting them with the search's
    // values.
    throw;
  } catch (const std::exception&) {
    vStatusCode = restResponse.StatusCode;
    vRecurso = "BuscarVeiculo";
    vJsonEnvio.clear();
    vIdentificador = identificador;
    vMsgRetorno = "Falha";
    Linha("Atenção! Falha na Busca de Veículo - " + restResponse.Content, clRed);
    // The original exception goes on, and with it the hint that ValidaStatusCode put into its
    // text. The registration steps end in EAbort instead, which carries no text of its own here.
    throw;
  }
}

// Registers the vehicle and judges the reply by codigo_veiculo, not by the HTTP status. Without
// that code it logs 999, sets vErro and still returns true, so the caller has to test vErro and
// not just the result. An exception during the call ends in EAbort with the sent body kept in
// vJsonEnvio.
bool TAcessoMonitoramentoViagens::EnviarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso) {
  Linha("Enviando veículo", CorPadrao);
  PreparaRecurso(AIdAPI, ARecurso, "BuscarVeiculo", {}, true);
  TJSONObject veiculo;
  veiculo["placa"] = Q_Romaneio.PlacaVeiculo;
  veiculo["tipo_veiculo"] = Q_Romaneio.TipoRodado;
  const std::string corpo = CorpoRegistro("veiculo", veiculo);
  const std::string identificador = "EnviarVeiculo Placa: " + Q_Romaneio.PlacaVeiculo;
  vMsgRetorno.clear();
  try {
    restRequest.Method = TRESTRequestMethod::rmPOST;
    restRequest.SetBody(corpo, "application/json");
    restRequest.Execute();
    const std::string codigo = getCamposJsonString(restResponse.Content, "codigo_veiculo");
    if (!codigo.empty()) {
      Executa("UPDATE NORVA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_TRAFEGUS = :CODIGO WHERE CODIGO_EQUIPAMENTO = :VEICULO",
              {{"CODIGO", codigo}, {"VEICULO", Q_Romaneio.CodigoVeiculo}});
      vMsgRetorno = "Sucesso";
      GravaLogIntegracao(ARecurso, 0, identificador, restResponse.Content, corpo, ChaveRomaneio(),
                         restResponse.StatusCode, AIdAPI);
      Linha("Veículo enviado com sucesso!", clGreen);
      return true;
    }
    Linha("Falha! " + ArrayTopo(restResponse.Content, "error"), clRed);
    vErro = true;
    vMsgRetorno = "Falha";
    GravaLogIntegracao(ARecurso, 0, identificador, restResponse.Content, corpo, "Romaneio: " + ChaveRomaneio(), 999,
                       AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    vStatusCode = restResponse.StatusCode;
    vRecurso = "BuscarVeiculo";
    vJsonEnvio = corpo;
    vIdentificador = identificador;
    vMsgRetorno = "Falha";
    Linha("Atenção! Falha no Envio de Veículo - " + ArrayTopo(restResponse.Content, "error"), clRed);
    throw EAbort();
  }
}

// Searches for the driver by document number and registers him when the reply has no code. The log
// row of a successful search is keyed by the driver's entity id, not by the load as for the
// vehicle. The code is written to every FUNCIONARIO row of that entity.
bool TAcessoMonitoramentoViagens::BuscarMotorista(double AIdAPI, const std::string& ARecurso) {
  Linha("Buscando motorista", CorPadrao);
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  // With credentials present but the resource absent, this throws an Exception with the
  // explanation before PreparaRecurso can answer the same case with EAbort. Missing credentials
  // are left for PreparaRecurso to report.
  if (!Q_ParametrosIntegracao.UsuarioNulo && !Q_ParametrosIntegracao.SenhaNula &&
      Q_ParametrosIntegracao.NomeRecurso != UpperCase(ARecurso))
    throw Exception("Atenção, recurso " + ARecurso + " não parametrizado na API " + Decimal(AIdAPI) +
                    ", verifique no console de Integração.");
  const std::string endereco = Q_ParametrosIntegracao.Recurso + Q_Romaneio.CpfCnpjMotorista;
  PreparaRecurso(AIdAPI, ARecurso, "BuscarMotorista", endereco, true);
  const std::string identificador = "BuscarMotorista Romaneio: " + ChaveRomaneio();
  vMsgRetorno.clear();
  try {
    restRequest.Method = TRESTRequestMethod::rmGET;
    restRequest.Execute();
    ValidaStatusCode(restResponse.StatusCode);
    const std::string codigo = getCamposJsonString(restResponse.Content, "codigo");
    if (codigo.empty()) {
      Linha("Motorista não encontrado, iniciando inclusão do motorista", CorPadrao);
      // The result isn't used: a refused registration returns true as well and is visible in
      // vErro.
      EnviarMotorista(AIdAPI, "EnviarMotorista");
      return true;
    }
    Linha("Motorista encontrado, iniciando atualização do motorista", clGreen);
    vMsgRetorno = "Sucesso";
    GravaLogIntegracao(ARecurso, 2, identificador, restResponse.Content, endereco,
                       Decimal(Q_Romaneio.IdEntidadeMotorista), restResponse.StatusCode, AIdAPI);
    Executa("UPDATE NORVA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = :CODIGO WHERE ID_ENTIDADE = :ENTIDADE",
            {{"CODIGO", codigo}, {"ENTIDADE", Q_Romaneio.IdEntidadeMotorista}});
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    vStatusCode = restResponse.StatusCode;
    vRecurso = "BuscarMotorista";
    vJsonEnvio.clear();
    vIdentificador = identificador;
    vMsgRetorno = "Falha";
    Linha("Atenção! Falha na Busca de Motorista - " + restResponse.Content, clRed);
    throw;
  }
}

// Reads the driver from Q_Romaneio, which must be open. The provider returns the new code as
// codigo_motorista here and as codigo in the search, so each step names its own field. A reply
// without it gives a 999 row, vErro and a true result; an exception ends in EAbort.
bool TAcessoMonitoramentoViagens::EnviarMotorista(double AIdAPI, const std::string& ARecurso) {
  Linha("Enviando Motorista", CorPadrao);
  PreparaRecurso(AIdAPI, ARecurso, "EnviarMotorista", {}, true);
  TJSONObject motorista;
  motorista["cpf_motorista"] = Q_Romaneio.CpfCnpjMotorista;
  motorista["nome"] = Q_Romaneio.Nome;
  const std::string corpo = CorpoRegistro("motorista", motorista);
  const std::string identificador = "EnviarMotorista Romaneio: " + ChaveRomaneio();
  const std::string chave = Decimal(Q_Romaneio.IdEntidadeMotorista);
  vMsgRetorno.clear();
  try {
    restRequest.Method = TRESTRequestMethod::rmPOST;
    restRequest.SetBody(corpo, "application/json");
    restRequest.Execute();
    const std::string codigo = getCamposJsonString(restResponse.Content, "codigo_motorista");
    if (!codigo.empty()) {
      Executa("UPDATE NORVA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = :CODIGO WHERE ID_ENTIDADE = :ENTIDADE",
              {{"CODIGO", codigo}, {"ENTIDADE", Q_Romaneio.IdEntidadeMotorista}});
      Linha("Motorista enviado com sucesso!", clGreen);
      vMsgRetorno = "Sucesso";
      GravaLogIntegracao(ARecurso, 0, identificador, restResponse.Content, corpo, chave, restResponse.StatusCode,
                         AIdAPI);
      return true;
    }
    Linha("Falha! " + ArrayTopo(restResponse.Content, "error"), clRed);
    vErro = true;
    vMsgRetorno = "Falha";
    GravaLogIntegracao(ARecurso, 0, identificador, restResponse.Content, corpo, chave, 999, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    vStatusCode = restResponse.StatusCode;
    vRecurso = "EnviarMotorista";
    vJsonEnvio = corpo;
    vIdentificador = identificador;
    vMsgRetorno = "Falha";
    Linha("Atenção! Falha no Envio do Motorista - " + ArrayTopo(restResponse.Content, "error"), clRed);
    throw EAbort();
  }
}

// Makes the inserted trip effective at the provider. Only 201 counts as success and puts the load
// at 2. Another status is shown, logged under its own number and returns true with the load's
// status unchanged.
bool TAcessoMonitoramentoViagens::AtualizarViagem(double AIdAPI, const std::string& ARecurso) {
  Linha("Efetivando Viagem", CorPadrao);
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  // The re-read is needed because InserirViagem writes ID_VIAGEM_TRAFEGUS to the table only. The
  // cached row dates from before the insert and would put the old code, 0 for a first trip, into
  // the address.
  AbreRomaneio();  // the trip code the insert wrote
  const std::string endereco =
      SubstituiTodos(Q_ParametrosIntegracao.Recurso, ":id_viagem", Decimal(Q_Romaneio.IdViagemTrafegus));
  PreparaRecurso(AIdAPI, ARecurso, "efetivarviagem", endereco, true);
  vMsgRetorno.clear();
  try {
    restRequest.Method = TRESTRequestMethod::rmPUT;
    restRequest.SetBody(R"( {"status_viagem": {"id_novo_status": 1}})", "application/json");
    restRequest.Execute();
    if (restResponse.StatusCode == 201) {
      vStatusCode = 201;
      AtualizaStatusRomaneio(2);
      Linha("Viagem Efetivada com sucesso!", clGreen);
      vMsgRetorno = "Sucesso";
      GravaLogIntegracao(ARecurso, 0, "Efetivando viagem", restResponse.Content, "{}", ChaveRomaneio(), 201, AIdAPI);
    } else {
      Linha(restResponse.Content, clRed);
      vMsgRetorno = "Falha";
      GravaLogIntegracao(ARecurso, 0, "Efetivando viagem", restResponse.Content, "{}", ChaveRomaneio(),
                         restResponse.StatusCode, AIdAPI);
    }
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    vStatusCode = restResponse.StatusCode;
    vRecurso = "efetivarviagem";
    vJsonEnvio = "{}";
    vIdentificador = "Efetivando viagem Pendente";
    vMsgRetorno = "Falha";
    Linha("Atenção! Falha na efetivação da viagem - " + restResponse.Content, clRed);
    throw EAbort();
  }
}

// Cancels the trip whose code is stored on the load, read afresh for the address. On 201 the load
// goes to 3 and the call is logged; another status is only shown, and the result is still true. An
// exception during the call fills the members and returns false, where AtualizarViagem would throw
// EAbort.
bool TAcessoMonitoramentoViagens::CancelarViagem(double AIdAPI, const std::string& ARecurso) {
  Linha("CancelarViagem", CorPadrao);
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  AbreRomaneio();
  const std::string endereco =
      SubstituiTodos(Q_ParametrosIntegracao.Recurso, ":id_viagem", Decimal(Q_Romaneio.IdViagemTrafegus));
  PreparaRecurso(AIdAPI, ARecurso, "CancelarViagem", endereco, true);
  try {
    restRequest.Method = TRESTRequestMethod::rmPUT;
    // The number in the body is the provider's trip status and not STATUS_MONITORAMENTO:
    // cancelling sends 2 and stores 3, while AtualizarViagem sends 1 and stores 2.
    restRequest.SetBody(R"( {"status_viagem": {"id_novo_status": 2}})", "application/json");
    restRequest.Execute();
    if (restResponse.StatusCode == 201) {
      vStatusCode = 201;
      AtualizaStatusRomaneio(3);
      Linha("Viagem Cancelada com sucesso!", clGreen);
      GravaLogIntegracao(ARecurso, 0, "Cancelamento viagem", restResponse.Content, "{}", ChaveRomaneio(), 201, AIdAPI);
    } else {
      Linha(restResponse.Content, clRed);
    }
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    vStatusCode = restResponse.StatusCode;
    vRecurso = "CancelarViagem";
    vJsonEnvio = "{}";
    vIdentificador = "Cancelamento viagem Pendente";
    Linha("Atenção! Falha no cancelamento da viagem - " + restResponse.Content + ", verique no console de integração",
          clRed);
    return false;
  }
}

// Searches for the assistant by document number and registers him when the reply has no code. The
// log row is written before the reply is examined, so a search that finds nobody is recorded too,
// unlike with vehicle and driver. Q_BuscaAjudanteRomaneio must be open.
bool TAcessoMonitoramentoViagens::BuscarAjudante(double AIdAPI, const std::string& ARecurso) {
  Linha("Buscando Ajudante", CorPadrao);
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  const TAjudante& a = Q_BuscaAjudanteRomaneio;
  const std::string endereco = Q_ParametrosIntegracao.Recurso + a.CpfCnpjEntregador;
  PreparaRecurso(AIdAPI, ARecurso, "BuscarAjudante", endereco, true);
  // written as the installations' log rows carry it, without a blank after the colon
  const std::string identificador = "BuscarAjudante Romaneio:" + ChaveRomaneio();
  try {
    restRequest.Method = TRESTRequestMethod::rmGET;
    restRequest.Execute();
    ValidaStatusCode(restResponse.StatusCode);
    GravaLogIntegracao(ARecurso, 2, identificador, restResponse.Content, endereco, Decimal(a.IdEntidadeEntregador),
                       restResponse.StatusCode, AIdAPI);
    if (getCamposJsonString(restResponse.Content, "codigo").empty()) {
      Linha("Ajudante não encontrado, iniciando inclusão do ajudante", clGreen);
      EnviarAjudante(AIdAPI, "EnviarAjudante");
      return true;
    }
    Linha("Ajudante encontrado, iniciando atualização do ajudante", CorPadrao);
    std::string codigo;
    // The code is read again, this time from the top level only, and comes out as the same text
    // whether it was sent as "42" or 42. When it isn't there, codigo stays empty and null is bound
    // below.
    try {
      const TJSONObject json = TJSONObject::parse(restResponse.Content);
      if (json.is_object() && json.contains("codigo"))
        codigo = json["codigo"].is_string() ? json["codigo"].get<std::string>() : json["codigo"].dump();
    } catch (const std::exception&) {}
    // Assistants are FUNCIONARIO rows like the drivers, so their code goes into the same column,
    // ID_MOTORISTA_TRAFEGUS.
    Executa("UPDATE NORVA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = :CODIGO WHERE ID_ENTIDADE = :ENTIDADE",
            {{"CODIGO", codigo.empty() ? Variant() : Variant(codigo)}, {"ENTIDADE", a.IdEntidadeEntregador}});
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    vStatusCode = restResponse.StatusCode;
    vRecurso = "BuscarAjudante";
    vJsonEnvio = "{}";
    vIdentificador = identificador;
    Linha("Atenção! Falha na Busca do Ajudante - " + restResponse.Content, clRed);
    throw;
  }
}

// Logs the call under its real status right after Execute; when the reply lacks codigo_embarcador,
// a second row with 999 follows and stays pending. vErro isn't touched in that case. An exception
// during the call still ends in EAbort.
bool TAcessoMonitoramentoViagens::EnviarAjudante(double AIdAPI, const std::string& ARecurso) {
  Linha("Enviando ajudante", CorPadrao);
  PreparaRecurso(AIdAPI, ARecurso, "EnviarAjudante", {}, true);
  const TAjudante& a = Q_BuscaAjudanteRomaneio;
  TJSONObject ajudante;
  ajudante["cpf_ajudante"] = a.CpfCnpjEntregador;
  ajudante["nome"] = a.EntregadorNome;
  const std::string corpo = CorpoRegistro("ajudante", ajudante);
  const std::string identificador = "EnviarAjudante Romaneio: " + ChaveRomaneio();
  const std::string chave = Decimal(a.IdEntidadeEntregador);
  try {
    restRequest.Method = TRESTRequestMethod::rmPOST;
    restRequest.SetBody(corpo, "application/json");
    restRequest.Execute();
    GravaLogIntegracao(ARecurso, 0, identificador, restResponse.Content, corpo, chave, restResponse.StatusCode, AIdAPI);
    const std::string codigo = getCamposJsonString(restResponse.Content, "codigo_embarcador");
    if (!codigo.empty()) {
      Executa("UPDATE NORVA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = :CODIGO WHERE ID_ENTIDADE = :ENTIDADE",
              {{"CODIGO", codigo}, {"ENTIDADE", a.IdEntidadeEntregador}});
      Linha("Ajudante enviado com sucesso!", clGreen);
      return true;
    }
    // the assistant is not needed for the trip: its failure does not stop the send
    const std::string erro = getCamposJsonString(restResponse.Content, "error");
    Linha("Falha! " + (erro.empty() ? restResponse.Content : erro), clRed);
    GravaLogIntegracao(ARecurso, 0, identificador, restResponse.Content, corpo, chave, 999, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    vStatusCode = restResponse.StatusCode;
    vRecurso = "EnviarAjudante";
    vJsonEnvio = corpo;
    vIdentificador = identificador;
    const std::string erro = getCamposJsonString(restResponse.Content, "error");
    Linha("Atenção! Falha no Envio do Ajudante - " + (erro.empty() ? restResponse.Content : erro), clRed);
    throw EAbort();
  }
}

namespace {

// The reply's top-level field as text, empty when it has none.
std::string CampoTopo(const std::string& Resposta, const char* Nome) {
  // Values that aren't text come back in their JSON form, so "42" and 42 both give 42. A reply
  // that doesn't parse counts as having no field, which leaves the callers a single empty case to
  // handle.
  try {
    const TJSONObject json = TJSONObject::parse(Resposta);
    if (json.is_object() && json.contains(Nome))
      return json[Nome].is_string() ? json[Nome].get<std::string>() : json[Nome].dump();
  } catch (const std::exception&) {}
  return {};
}

}  // namespace

// The three updates: PUT of a bare object to the resource + the record's key; on 200 the code
// the reply gives is stored and the call recorded (`grava`); a failure is recorded for the
// caller and ends the chain with the red line.
bool TAcessoMonitoramentoViagens::AtualizaCadastro(const char* ARecurso, const TJSONObject& corpo,
                                                   const std::string& progresso, const std::string& falha,
                                                   const std::function<void()>& grava) {
  // The callback runs inside the try, so a database error in it takes the same failure path as a
  // broken call. A status other than 200 returns true without calling it. The callers' lambdas
  // capture their locals by reference, which holds because the callback is finished before this
  // method returns.
  try {
    restRequest.Method = TRESTRequestMethod::rmPUT;
    restRequest.SetBody(corpo.dump(), "application/json");
    restRequest.Execute();
    if (restResponse.StatusCode == 200) {
      Linha(progresso, CorPadrao);
      grava();
    }
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    vStatusCode = restResponse.StatusCode;
    vRecurso = ARecurso;
    vJsonEnvio = corpo.dump();
    vIdentificador = ChaveRomaneio();
    Linha(falha + restResponse.Content, clRed);
    throw EAbort();
  }
}

// Sends the driver's current name and document to an address that ends in the provider's code for
// him. BuscarMotorista and EnviarMotorista store that code in the table only, so AbreRomaneio has
// to run again after them for Q_Romaneio to carry it.
bool TAcessoMonitoramentoViagens::AtualizarMotorista(double AIdAPI, const std::string& ARecurso) {
  Linha("Atualizando motorista", CorPadrao);
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  PreparaRecurso(AIdAPI, ARecurso, "AtualizarMotorista",
                 Q_ParametrosIntegracao.Recurso + Decimal(Q_Romaneio.IdMotoristaTrafegus), true);
  TJSONObject corpo;
  corpo["cpf_motorista"] = Q_Romaneio.CpfCnpjMotorista;
  corpo["nome"] = Q_Romaneio.Nome;
  return AtualizaCadastro(
      "AtualizarMotorista", corpo, "Atualizando motorista", "Atenção! Falha na Atualização do Motorista - ", [&] {
        // Reached only after a 200. An absent code comes back empty from CampoTopo and is then
        // bound as null.
        const std::string codigo = CampoTopo(restResponse.Content, "codigo");
        Executa(
            "UPDATE NORVA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = :CODIGO WHERE ID_ENTIDADE = :ENTIDADE",
            {{"CODIGO", codigo.empty() ? Variant() : Variant(codigo)}, {"ENTIDADE", Q_Romaneio.IdEntidadeMotorista}});
        GravaLogIntegracao(ARecurso, 1, ChaveRomaneio(), restResponse.Content, corpo.dump(),
                           Decimal(Q_Romaneio.IdEntidadeMotorista), restResponse.StatusCode, AIdAPI);
      });
}

// The address ends in the assistant's document number and not in a provider code, so the assistant
// row needn't be read again after BuscarAjudante. The returned code is in codigo_embarcador, the
// field that EnviarAjudante reads as well.
bool TAcessoMonitoramentoViagens::AtualizarAjudante(double AIdAPI, const std::string& ARecurso) {
  Linha("Atualizando judante", CorPadrao);
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  const TAjudante& a = Q_BuscaAjudanteRomaneio;
  PreparaRecurso(AIdAPI, ARecurso, "AtualizarAjudante", Q_ParametrosIntegracao.Recurso + a.CpfCnpjEntregador, true);
  TJSONObject corpo;
  corpo["cpf_ajudante"] = a.CpfCnpjEntregador;
  corpo["nome"] = a.EntregadorNome;
  return AtualizaCadastro(
      "AtualizarAjudante", corpo, "Atualizando motorista", "Atenção! Falha na Atualização do Ajudante - ", [&] {
        const std::string codigo = CampoTopo(restResponse.Content, "codigo_embarcador");
        Executa("UPDATE NORVA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = :CODIGO WHERE ID_ENTIDADE = :ENTIDADE",
                {{"CODIGO", codigo.empty() ? Variant() : Variant(codigo)}, {"ENTIDADE", a.IdEntidadeEntregador}});
        GravaLogIntegracao(ARecurso, 1, ChaveRomaneio(), restResponse.Content, corpo.dump(),
                           Decimal(a.IdEntidadeEntregador), restResponse.StatusCode, AIdAPI);
      });
}

// The plate is both the address key and part of the body. In the log row the plate is the
// identifier and the load number the key; the driver and assistant updates have the load number as
// identifier and the person's entity id as key.
bool TAcessoMonitoramentoViagens::AtualizarVeiculo(double AIdAPI, const std::string& ARecurso) {
  Linha("Atualizando veículo", CorPadrao);
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  PreparaRecurso(AIdAPI, ARecurso, "AtualizarVeiculo", Q_ParametrosIntegracao.Recurso + Q_Romaneio.PlacaVeiculo, true);
  TJSONObject corpo;
  corpo["placa"] = Q_Romaneio.PlacaVeiculo;
  corpo["tipo_veiculo"] = Q_Romaneio.TipoRodado;
  return AtualizaCadastro(
      "AtualizarVeiculo", corpo, "Atualizando veículo", "Atenção! Falha na Busca de Veículo - ", [&] {
        const std::string codigo = getCamposJsonString(restResponse.Content, "codigo");
        Executa("UPDATE NORVA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_TRAFEGUS = :CODIGO WHERE CODIGO_EQUIPAMENTO = :VEICULO",
                {{"CODIGO", codigo.empty() ? Variant() : Variant(codigo)}, {"VEICULO", Q_Romaneio.CodigoVeiculo}});
        GravaLogIntegracao(ARecurso, 1, Q_Romaneio.PlacaVeiculo, restResponse.Content, corpo.dump(), ChaveRomaneio(),
                           restResponse.StatusCode, AIdAPI);
      });
}

// Condenses the load's outgoing invoices into one trip row for the carrier steps. VIAG_TTRA_CODIGO
// is '2' as soon as one invoice goes to another state: two from SP to SP and one from SP to RJ sum
// to 1 and give '2', while none gives '1'. A load without invoices or carrier, or with SITUACAO
// 'C', gives no row. Company 0 matches any company through the DECODE.
void TAcessoMonitoramentoViagens::AbreViagem() {
  auto q = Consulta(
      "SELECT R.SEQUENCIAL_ROMANEIO VIAG_CODIGO_EXTERNO,\n"
      "       CASE WHEN SUM(CASE WHEN N.UF_DEST <> N.UF THEN 1 ELSE 0 END) > 0 THEN '2' ELSE '1' END "
      "VIAG_TTRA_CODIGO,\n"
      "       PA.CODIGO_PGR_PADRAO VIAG_PGPG_CODIGO, T.CGC DOCUMENTO_TRANSPORTADOR, T.RAZAO_SOCIAL, T.ID_ENTIDADE,\n"
      "       CAST(SUM(NVL(N.VALOR_TOTAL, 0)) AS NUMERIC(38, 2)) VIAG_VALOR_CARGA\n"
      "  FROM NORVA_MAT.NOTA_SAIDA N, NORVA_VEN.ROMANEIO R, NORVA_VEN.PARAMETROS PA, NORVA_VEN.TRANSPORTADORA T\n"
      " WHERE T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
      "   AND N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
      "   AND R.CODIGO_EMPRESA = PA.CODIGO_EMPRESA(+)\n"
      "   AND R.SITUACAO <> 'C'\n"
      "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND R.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, R.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
      " GROUP BY R.SEQUENCIAL_ROMANEIO, PA.CODIGO_PGR_PADRAO, T.ID_ENTIDADE, T.CGC, T.RAZAO_SOCIAL",
      {{"CODIGO_EMPRESA", vCodigoEmpresa}, {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio}});
  TViagem v;
  if (!q->Eof()) {
    v.Existe = true;
    v.ViagCodigoExterno = q->FieldByName("VIAG_CODIGO_EXTERNO").AsString();
    v.ViagTtraCodigo = q->FieldByName("VIAG_TTRA_CODIGO").AsString();
    v.ViagPgpgCodigo = q->FieldByName("VIAG_PGPG_CODIGO").AsString();
    v.DocumentoTransportador = q->FieldByName("DOCUMENTO_TRANSPORTADOR").AsString();
    v.RazaoSocial = q->FieldByName("RAZAO_SOCIAL").AsString();
    v.ViagValorCarga = q->FieldByName("VIAG_VALOR_CARGA").AsString();
  }
  // Assigned even when the query was empty, so the carrier of an earlier load can't be sent for
  // this one.
  Q_InserirViagemTrafegus = v;
}

// Opens the trip row itself, since the carrier's document number is the search key, and
// EnviarTransportador relies on that row. The provider's code for the carrier isn't stored,
// because the trip document names the carrier by document number.
bool TAcessoMonitoramentoViagens::BuscarTransportador(double AIdAPI, const std::string& ARecurso) {
  Linha("Buscando Transportador", CorPadrao);
  AbreViagem();
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  const std::string documento = Q_InserirViagemTrafegus.DocumentoTransportador;
  const std::string endereco = Q_ParametrosIntegracao.Recurso + documento;
  PreparaRecurso(AIdAPI, ARecurso, "BuscarTransportador", endereco, true);
  const std::string identificador = "BuscarTransportador Romaneio: " + ChaveRomaneio();
  vMsgRetorno.clear();
  try {
    restRequest.Method = TRESTRequestMethod::rmGET;
    restRequest.Execute();
    ValidaStatusCode(restResponse.StatusCode);
    if (getCamposJsonString(restResponse.Content, "codigo").empty()) {
      Linha("Transportador não encontrado, iniciando inclusão do transportador", clGreen);
      return EnviarTransportador(AIdAPI, "EnviarTransportador");
    }
    Linha("Transportador encontrado", clGreen);
    vMsgRetorno = "Sucesso";
    GravaLogIntegracao(ARecurso, 2, identificador, restResponse.Content, endereco, documento, restResponse.StatusCode,
                       AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    vStatusCode = restResponse.StatusCode;
    vRecurso = "BuscarTransportador";
    vJsonEnvio = "{}";
    vIdentificador = identificador;
    vMsgRetorno = "Falha";
    Linha("Atenção! Falha na Busca do Transportador - " + restResponse.Content, clRed);
    throw;
  }
}

// Reads the carrier from Q_InserirViagemTrafegus as BuscarTransportador left it, and sends the
// same RazaoSocial as nome and razao_social. Without codigo_transportador in the reply it logs
// 999, sets vErro and returns true, like the vehicle and driver registrations.
bool TAcessoMonitoramentoViagens::EnviarTransportador(double AIdAPI, const std::string& ARecurso) {
  Linha("Enviando Transportador", CorPadrao);
  PreparaRecurso(AIdAPI, ARecurso, "EnviarTransportador", {}, true);
  const TViagem& v = Q_InserirViagemTrafegus;
  TJSONObject transportador;
  transportador["documento_transportador"] = v.DocumentoTransportador;
  transportador["tipo_pessoa"] = "pjur";
  transportador["nome"] = v.RazaoSocial;
  transportador["razao_social"] = v.RazaoSocial;
  const std::string corpo = CorpoRegistro("transportador", transportador);
  const std::string identificador = "EnviarTransportador Romaneio: " + ChaveRomaneio();
  vMsgRetorno.clear();
  try {
    restRequest.Method = TRESTRequestMethod::rmPOST;
    restRequest.SetBody(corpo, "application/json");
    restRequest.Execute();
    if (!getCamposJsonString(restResponse.Content, "codigo_transportador").empty()) {
      Linha("Transportador enviado com sucesso!", clGreen);
      vMsgRetorno = "Sucesso";
      GravaLogIntegracao(ARecurso, 0, identificador, restResponse.Content, corpo, v.DocumentoTransportador,
                         restResponse.StatusCode, AIdAPI);
      return true;
    }
    // Only the error text is shown when the reply has one; otherwise the whole reply is, so the
    // line is useful for an unexpected format too.
    const std::string erro = getCamposJsonString(restResponse.Content, "error");
    Linha("Falha! " + (erro.empty() ? restResponse.Content : erro), clRed);
    vErro = true;
    vMsgRetorno = "Falha";
    GravaLogIntegracao(ARecurso, 0, identificador, restResponse.Content, corpo, v.DocumentoTransportador, 999, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    vStatusCode = restResponse.StatusCode;
    vRecurso = "EnviarTransportador";
    vJsonEnvio = corpo;
    vIdentificador = identificador;
    vMsgRetorno = "Falha";
    const std::string erro = getCamposJsonString(restResponse.Content, "error");
    Linha("Atenção! Falha no Envio do Transportador - " + (erro.empty() ? restResponse.Content : erro), clRed);
    throw EAbort();
  }
}

// The trip insert -----------------------------------------------------------------------------

namespace {

// Now plus the seconds, in ISO 8601 local time with milliseconds and the local offset ("Z"
// when it is zero).
std::string DataIsoLocal(int Segundos) {
  using namespace std::chrono;
  // Seconds and milliseconds are both taken from this one instant, so they can't fall on different
  // sides of a second's change.
  const auto instante = system_clock::now() + seconds(Segundos);
  const std::time_t t = system_clock::to_time_t(instante);
  const int ms = static_cast<int>(duration_cast<milliseconds>(instante.time_since_epoch()).count() % 1000);
  std::tm local{};
  // localtime_r fills the caller's own structure, whereas localtime would use a buffer shared by
  // the whole process.
  localtime_r(&t, &local);
  char data[32], desvio[8];
  std::strftime(data, sizeof data, "%Y-%m-%dT%H:%M:%S", &local);
  std::strftime(desvio, sizeof desvio, "%z", &local);
  std::string texto = data;
  char milesimos[8];
  std::snprintf(milesimos, sizeof milesimos, ".%03d", ms);
  texto += milesimos;
  const std::string z = desvio;  // "+hhmm"
  // ISO 8601's extended form has a colon in the offset, so "-0300" is split into "-03" and "00"
  // and the text ends like 08:30:00.125-03:00. An offset of zero, or one that isn't five
  // characters long, ends in Z.
  if (z.size() != 5 || z.substr(1) == "0000") return texto + "Z";
  return texto + z.substr(0, 3) + ":" + z.substr(3);
}

std::string Campo(TQuery& Q, const char* Nome) { return Q.FieldByName(Nome).AsString(); }

// A delivery place's fields, the same in `locais` and in `destino`.
TJSONObject Local(TQuery& Q) {
  // Depends on the column names of the query it is given. Both delivery queries therefore alias
  // their address as ENDERECO, although one gives the plain street and the other the street with
  // its number. complemento and pais are sent as empty texts.
  TJSONObject local;
  local["vloc_descricao"] = Campo(Q, "NOME_FANTASIA");
  local["logradouro"] = Campo(Q, "ENDERECO");
  local["complemento"] = "";
  local["cep"] = Campo(Q, "CEP");
  local["numero"] = Campo(Q, "NUMERO");
  local["bairro"] = Campo(Q, "BAIRRO");
  local["cida_descricao_ibge"] = Campo(Q, "CODIGO_MUNICIPIO_IBGE");
  local["sigla_estado"] = Campo(Q, "ESTADO");
  local["pais"] = "";
  local["refe_latitude"] = Campo(Q, "LATITUDE");
  local["refe_longitude"] = Campo(Q, "LONGITUDE");
  return local;
}

// The load's delivery places: the order's delivery place when it has one, else the customer
// (the order's shipping customer first); places abroad ("EX") left out.
constexpr const char* kLocaisEntrega =
    "SELECT P.ORDEM_CARREGAMENTO, CLI.CODIGO_CLIENTE,\n"
    "       SUBSTR(TRANSLATE(CLI.NOME_FANTAZIA, 'ÇÃÕ', 'CAO'), 1, 30) NOME_FANTASIA, CLI.NOME_FANTAZIA,\n"
    "       TRIM(TRANSLATE(NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.ENDERECO ELSE CLI.ENDERECO "
    "END, ' '),\n"
    "                      'ÇÃÕ', 'CAO')) RUA,\n"
    "       TRIM(NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.NUMERO ELSE CLI.NUMERO END, ' ')) "
    "NUMERO,\n"
    "       SUBSTR(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.CIDADE ELSE CLI.CIDADE END, 1, 30) "
    "MUNICIPIO,\n"
    "       SUBSTR(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.BAIRRO ELSE CLI.BAIRRO END, 1, 30) "
    "BAIRRO,\n"
    "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.UF ELSE CLI.UF END ESTADO,\n"
    "       NORVA.SO_NUMERO(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.CEP ELSE CLI.CEP END) CEP,\n"
    "       SUBSTR(CAST(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.LATITUDE ELSE CLI.REFE_LATITUDE END "
    "AS VARCHAR(40)), 1, 10) LATITUDE,\n"
    "       SUBSTR(CAST(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.LONGITUDE ELSE CLI.REFE_LONGITUDE "
    "END AS VARCHAR(40)), 1, 10) LONGITUDE,\n"
    "       SUBSTR(REPLACE(REPLACE(REPLACE(CLI.CGC, '.', ''), '/', ''), '-', ''), 1, 14) CNPJ,\n"
    "       (SELECT MIN(CID.CODIGO_MUNICIPIO_IBGE) FROM NORVA_FIN.CIDADE CID\n"
    "         WHERE UPPER(CID.NOME) = UPPER(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.CIDADE ELSE "
    "CLI.CIDADE END)\n"
    "           AND CID.UF = CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.UF ELSE CLI.UF END) "
    "CODIGO_MUNICIPIO_IBGE\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    "  JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "  JOIN NORVA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)\n"
    "  LEFT JOIN NORVA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND R.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, R.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
    "   AND UPPER(NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.UF ELSE CLI.UF END, ' ')) <> 'EX'";

}  // namespace

// Builds the trip document: an entry per trip row with vehicles, drivers, forecast times, route
// line, origin, stops and destination. Vehicle, driver, origin and destination are queried once
// beforehand; the stops and their transport documents are queried inside the loop. The two Abre
// calls refresh the cached members, and of these the polyline in Q_Romaneio goes into the
// document.
std::string TAcessoMonitoramentoViagens::DocumentoViagem() {
  // One list serves the queries that filter by these same two names. Where they use DECODE, a
  // company of 0 compares the column with itself and so lets any company through.
  const TParametros carga{{"CODIGO_EMPRESA", vCodigoEmpresa}, {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio}};
  AbreViagem();
  AbreRomaneio();
  // The same statement as in AbreViagem, opened again as a live result because the loop below
  // walks its rows, while AbreViagem keeps only the first. A change to one has to be made in the
  // other as well.
  auto viagem = Consulta(
      "SELECT R.SEQUENCIAL_ROMANEIO VIAG_CODIGO_EXTERNO,\n"
      "       CASE WHEN SUM(CASE WHEN N.UF_DEST <> N.UF THEN 1 ELSE 0 END) > 0 THEN '2' ELSE '1' END "
      "VIAG_TTRA_CODIGO,\n"
      "       PA.CODIGO_PGR_PADRAO VIAG_PGPG_CODIGO, T.CGC DOCUMENTO_TRANSPORTADOR, T.RAZAO_SOCIAL, T.ID_ENTIDADE,\n"
      "       CAST(SUM(NVL(N.VALOR_TOTAL, 0)) AS NUMERIC(38, 2)) VIAG_VALOR_CARGA\n"
      "  FROM NORVA_MAT.NOTA_SAIDA N, NORVA_VEN.ROMANEIO R, NORVA_VEN.PARAMETROS PA, NORVA_VEN.TRANSPORTADORA T\n"
      " WHERE T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
      "   AND N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
      "   AND R.CODIGO_EMPRESA = PA.CODIGO_EMPRESA(+)\n"
      "   AND R.SITUACAO <> 'C'\n"
      "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND R.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, R.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
      " GROUP BY R.SEQUENCIAL_ROMANEIO, PA.CODIGO_PGR_PADRAO, T.ID_ENTIDADE, T.CGC, T.RAZAO_SOCIAL",
      carga);
  auto veiculo = Consulta(
      "SELECT E.NUMERO_PLACA PLACA, E.UF_PLACA\n"
      "  FROM NORVA_FRO.EQUIPAMENTO E, NORVA_VEN.ROMANEIO R\n"
      " WHERE E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO AND R.CODIGO_VEICULO IS NOT NULL\n"
      "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND R.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, R.CODIGO_EMPRESA, :CODIGO_EMPRESA)",
      carga);
  // Inner joins throughout: a load without a driver, or a driver without an entity row, gives an
  // empty motoristas list and the document is still built.
  auto motorista = Consulta(
      "SELECT M.NOME MOTORISTA_NOME, E.CPF_CNPJ CPF_MOTO\n"
      "  FROM NORVA_VEN.ROMANEIO R, NORVA_RH.FUNCIONARIO M, NORVA_VEN.ENTIDADE E\n"
      " WHERE M.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA AND E.ID_ENTIDADE = M.ID_ENTIDADE\n"
      "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND R.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, R.CODIGO_EMPRESA, :CODIGO_EMPRESA)",
      carga);
  // The coordinates are taken from the customer registered under the company's own CGC. MIN makes
  // each subquery give a single value even when several customers share it; Oracle raises an error
  // when a scalar subquery returns more than one row.
  auto origem = Consulta(
      "SELECT E.NOME_FANTASIA, E.ENDERECO, E.CEP, E.NUMERO, E.BAIRRO, E.CIDADE, E.UF,\n"
      "       (SELECT MIN(C.REFE_LATITUDE) FROM NORVA_FIN.CLIENTE C WHERE C.CGC = E.CGC) REFE_LATITUDE,\n"
      "       (SELECT MIN(C.REFE_LONGITUDE) FROM NORVA_FIN.CLIENTE C WHERE C.CGC = E.CGC) REFE_LONGITUDE,\n"
      "       (SELECT MIN(C.CODIGO_CLIENTE) FROM NORVA_FIN.CLIENTE C WHERE C.CGC = E.CGC) CODIGO_CLIENTE\n"
      "  FROM NORVA_FIS.EMPRESA E, NORVA_VEN.ROMANEIO R\n"
      " WHERE E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
      "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND R.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, R.CODIGO_EMPRESA, :CODIGO_EMPRESA)",
      carga);
  // street, comma and number in 50 characters: the street cut first
  const std::string enderecoCompleto =
      "CASE WHEN LENGTH(X.RUA) + 1 + LENGTH(X.NUMERO) > 50\n"
      "     THEN SUBSTR(X.RUA, 1, LEAST(LENGTH(X.RUA), 49) - LENGTH(X.NUMERO)) ELSE X.RUA END || ',' || X.NUMERO";
  // kLocaisEntrega is used as an inline view, so each query adds its own order. Only the first row
  // of this one is read, which makes the place with the lowest ORDEM_CARREGAMENTO the destination.
  // Inside the view the choice is made by the delivery place's key and not field by field: an
  // order with a delivery place keeps its empty fields instead of borrowing the customer's.
  auto ultimaEntrega = Consulta(
      "SELECT X.NOME_FANTAZIA, X.NOME_FANTASIA, X.RUA ENDERECO, X.NUMERO, X.MUNICIPIO, X.BAIRRO, X.ESTADO, X.CEP,\n"
      "       X.LATITUDE, X.LONGITUDE, X.CNPJ, X.CODIGO_MUNICIPIO_IBGE\n"
      "  FROM (" +
          std::string(kLocaisEntrega) +
          ") X\n"
          " ORDER BY X.ORDEM_CARREGAMENTO",
      carga);
  // This lambda runs the query, and Conhecimentos below, different only in its capital letter,
  // turns the rows into JSON. filtro is pasted between WHERE and GROUP BY, so it has to be empty
  // or begin with AND. Grouping folds the rows that the joins repeat into one per transport
  // document, ordered by its earliest loading position.
  const auto conhecimentos = [&](const std::string& filtro, const TParametros& parametros) {
    return Consulta(
        "SELECT C.NUMERO_CTE NUMERO_DOCUMENTO, C.VALOR_PRESTACAO_SERVICO_TOTAL, C.ID_CTE, MIN(P.ORDEM_CARREGAMENTO) "
        "ORDEM\n"
        "  FROM NORVA_FIS.CTE C, NORVA_FIS.CTE_VIAGEM V, NORVA_FIS.CTE_VIAGEM_PEDIDO VP, NORVA_MAT.NOTA_SAIDA NS,\n"
        "       NORVA_VEN.PEDIDO P\n"
        " WHERE C.SITUACAO = 'A' AND C.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
        "   AND VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM AND VP.ID_CTE = C.ID_CTE\n"
        "   AND NS.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
        "   AND NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO" +
            filtro +
            "\n GROUP BY C.NUMERO_CTE, C.VALOR_PRESTACAO_SERVICO_TOTAL, C.ID_CTE\n"
            " ORDER BY MIN(P.ORDEM_CARREGAMENTO), C.NUMERO_CTE",
        parametros);
  };
  // Gives each transport document its invoices by a query of its own, limited to this load and
  // company, so invoices the same document has in other loads stay out. Primeiro ends the list
  // after one document, as the destination wants it.
  const auto Conhecimentos = [&](TQuery& Q, bool Primeiro) {
    TJSONObject lista = TJSONObject::array();
    // Rewinding first makes the result independent of where the caller left the cursor.
    for (Q.First(); !Q.Eof(); Q.Next()) {
      TJSONObject cte;
      cte["vlco_numero"] = Campo(Q, "NUMERO_DOCUMENTO");
      cte["vlco_valor"] = Campo(Q, "VALOR_PRESTACAO_SERVICO_TOTAL");
      auto notas = Consulta(
          "SELECT NFE.NUMERO_DOCUMENTO VNFI_NUMERO, NS.SEQUENCIAL_PEDIDO VNFI_PEDIDO, NFE.VALOR_TOTAL VNFI_VALOR\n"
          "  FROM NORVA_NFE.NOTA_FISCAL NFE, NORVA_MAT.NOTA_SAIDA NS, NORVA_FIS.CTE_VIAGEM_PEDIDO VP\n"
          " WHERE NFE.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NS.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO\n"
          "   AND VP.ID_CTE = :ID_CTE AND NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
          "   AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
          " ORDER BY NFE.NUMERO_DOCUMENTO",
          {{"ID_CTE", Q.FieldByName("ID_CTE").AsFloat()},
           {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio},
           {"CODIGO_EMPRESA", vCodigoEmpresa}});
      // Starts as an array, so a document without invoices sends [] and not null.
      TJSONObject nfes = TJSONObject::array();
      for (; !notas->Eof(); notas->Next()) {
        TJSONObject nfe;
        nfe["vnfi_numero"] = Campo(*notas, "VNFI_NUMERO");
        nfe["vnfi_pedido"] = Campo(*notas, "VNFI_PEDIDO");
        nfe["vnfi_valor"] = Campo(*notas, "VNFI_VALOR");
        nfes.push_back(nfe);
      }
      cte["notas_fiscais"] = nfes;
      lista.push_back(cte);
      if (Primeiro) break;
    }
    return lista;
  };

  TJSONObject documento;
  documento["viagem"] = TJSONObject::array();
  bool primeiraViagem = true;
  for (; !viagem->Eof(); viagem->Next()) {
    TJSONObject v;
    v["viag_codigo_externo"] = Campo(*viagem, "VIAG_CODIGO_EXTERNO");
    v["viag_ttra_codigo"] = Campo(*viagem, "VIAG_TTRA_CODIGO");
    v["viag_pgpg_codigo"] = Campo(*viagem, "VIAG_PGPG_CODIGO");
    v["documento_transportador"] = Campo(*viagem, "DOCUMENTO_TRANSPORTADOR");
    // the data layer writes the value with a decimal comma; the provider reads a point
    std::string valor = Campo(*viagem, "VIAG_VALOR_CARGA");
    // "1234,56" becomes "1234.56"; a text without a comma passes unchanged.
    if (const auto virgula = valor.find(','); virgula != std::string::npos) valor[virgula] = '.';
    v["viag_valor_carga"] = valor;
    TJSONObject veiculos = TJSONObject::array(), motoristas = TJSONObject::array();
    // Vehicle and driver rows are read to the end here and not rewound, so only the first trip
    // entry gets them and further ones carry empty lists.
    if (primeiraViagem) {
      // The doubled braces make an object, {"placa":"ABC1D23"}. With single braces the JSON
      // library would build an array of two texts.
      for (; !veiculo->Eof(); veiculo->Next()) veiculos.push_back(TJSONObject{{"placa", Campo(*veiculo, "PLACA")}});
      for (; !motorista->Eof(); motorista->Next())
        motoristas.push_back(TJSONObject{{"cpf_moto", Campo(*motorista, "CPF_MOTO")}});
    }
    primeiraViagem = false;
    v["veiculos"] = veiculos;
    v["motoristas"] = motoristas;
    // Both times count from the moment the document is built: the start is 600 seconds ahead, ten
    // minutes, and the end 24 * 3600 = 86400 seconds, one day.
    v["viag_previsao_inicio"] = DataIsoLocal(600);
    v["viag_previsao_fim"] = DataIsoLocal(24 * 3600);
    v["coordenadas"] = Q_Romaneio.PolylineRoteirizador;
    TJSONObject o;
    // The cursor isn't advanced, so each trip entry gets the same origin. Without a row the object
    // is never assigned and goes out as null.
    if (!origem->Eof()) {
      o["vloc_descricao"] = Campo(*origem, "NOME_FANTASIA");
      o["logradouro"] = Campo(*origem, "ENDERECO");
      o["complemento"] = "";
      o["cep"] = Campo(*origem, "CEP");
      o["numero"] = Campo(*origem, "NUMERO");
      o["bairro"] = Campo(*origem, "BAIRRO");
      o["cida_descricao_ibge"] = Campo(*origem, "CIDADE");
      o["sigla_estado"] = Campo(*origem, "UF");
      o["pais"] = "";
      o["refe_latitude"] = Campo(*origem, "REFE_LATITUDE");
      o["refe_longitude"] = Campo(*origem, "REFE_LONGITUDE");
    }
    v["origem"] = o;
    // DISTINCT folds orders that agree in all columns, including the loading position, into one
    // stop. The address is held to 50 characters: a street of 60 with a number of 4 is cut to 49 -
    // 4 = 45, and comma and number bring it to 50. A missing number is null in Oracle, so the
    // length test isn't met and the street goes whole with a comma at its end.
    auto locais = Consulta("SELECT X.CODIGO_CLIENTE, X.NOME_FANTASIA, " + enderecoCompleto +
                               " ENDERECO, X.NUMERO, X.MUNICIPIO, X.BAIRRO, X.ESTADO, X.CEP, X.LATITUDE, X.LONGITUDE,\n"
                               "       X.CNPJ, X.CODIGO_MUNICIPIO_IBGE\n"
                               "  FROM (SELECT DISTINCT * FROM (" +
                               std::string(kLocaisEntrega) +
                               ") L) X\n"
                               " ORDER BY X.ORDEM_CARREGAMENTO, X.CODIGO_CLIENTE",
                           carga);
    TJSONObject listaLocais = TJSONObject::array();
    for (; !locais->Eof(); locais->Next()) {
      // The view cuts coordinates to 10 characters, so "-23.5505199" goes out as "-23.550519".
      TJSONObject local = Local(*locais);
      // The transport documents are matched to the stop by the customer on the invoice. The field
      // is added only when there is at least one, so a stop without any has no conhecimentos key
      // at all.
      auto ctes = conhecimentos("\n   AND NS.CODIGO_CLIENTE = :CODIGO_CLIENTE",
                                {{"SEQUENCIAL_ROMANEIO", vSequencialRomaneio},
                                 {"CODIGO_CLIENTE", locais->FieldByName("CODIGO_CLIENTE").AsFloat()}});
      if (!ctes->Eof()) local["conhecimentos"] = Conhecimentos(*ctes, false);
      listaLocais.push_back(local);
    }
    v["locais"] = listaLocais;
    TJSONObject destino;
    if (!ultimaEntrega->Eof()) {
      destino = Local(*ultimaEntrega);
      // With an empty filter the query covers the whole load, and only its first transport
      // document in loading order goes with the destination.
      auto cte = conhecimentos("", {{"SEQUENCIAL_ROMANEIO", vSequencialRomaneio}});
      if (!cte->Eof()) destino["conhecimentos"] = Conhecimentos(*cte, true);
    }
    v["destino"] = destino;
    documento["viagem"].push_back(v);
  }
  // ordered_json keeps the fields in the order of assignment above. The replace handler swaps
  // invalid UTF-8 from the database for U+FFFD instead of throwing, so one bad character in a name
  // doesn't stop the trip.
  return documento.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Posts the trip and stores the returned code on the load, where AtualizarViagem and
// CancelarViagem pick it up for their addresses. A reply without cod_viagem is logged as 999, sets
// vErro and returns true. A 4xx status or a broken call fills the members and is rethrown as it
// is.
bool TAcessoMonitoramentoViagens::InserirViagem(double AIdAPI, const std::string& ARecurso) {
  Linha("Enviando Viagem", CorPadrao);
  // Comes before the document is built, so a resource that isn't registered ends the step without
  // running the trip's many queries.
  PreparaRecurso(AIdAPI, ARecurso, "enviarViagem", {}, true);
  const std::string documento = DocumentoViagem();
  const std::string identificador = "InserirViagem Romaneio: " + ChaveRomaneio();
  vMsgRetorno.clear();
  try {
    restRequest.Method = TRESTRequestMethod::rmPOST;
    restRequest.SetBody(documento, "application/json");
    restRequest.Execute();
    ValidaStatusCode(restResponse.StatusCode);
    const std::string codigo = getCamposJsonString(restResponse.Content, "cod_viagem");
    if (!codigo.empty()) {
      vStatusCode = restResponse.StatusCode;
      // Status and code go in one statement, so the load can't stand at 1 without the trip code
      // that the next step needs.
      Executa(
          "UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 1, ID_VIAGEM_TRAFEGUS = :CODIGO\n"
          " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
          {{"CODIGO", codigo}, {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio}});
      Linha("Viagem enviado com sucesso!", clGreen);
      vMsgRetorno = "Sucesso";
      // Raised only after the code has been stored, so it isn't set for a refused trip.
      vViagemFaturada = true;
      GravaLogIntegracao(ARecurso, 0, identificador, restResponse.Content, documento, ChaveRomaneio(),
                         restResponse.StatusCode, AIdAPI);
      return true;
    }
    // The refusal is read from the mensagem array here, not from error as in the registrations.
    Linha(ArrayTopo(restResponse.Content, "mensagem"), clRed);
    vErro = true;
    vMsgRetorno = "Falha";
    GravaLogIntegracao(ARecurso, 0, identificador, restResponse.Content, documento, ChaveRomaneio(), 999, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    vStatusCode = restResponse.StatusCode;
    vRecurso = "enviarViagem";
    vJsonEnvio = documento;
    vIdentificador = identificador;
    vMsgRetorno = "Falha";
    Linha("Atenção! Falha no Envio de Viagem - " + ArrayTopo(restResponse.Content, "mensagem"), clRed);
    // Not turned into EAbort, so the caller receives the text from ValidaStatusCode, as with the
    // vehicle, driver, assistant and carrier searches.
    throw;
  }
}
