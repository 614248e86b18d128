#include "integrations/monitoramento_acesso.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/json_values.h"

namespace {

constexpr TColor CorPadrao = clBlack;

std::string Decimal(double Valor) { return FormatFloat("0.##########", Valor); }

// The reply as recorded: without the token it carries.
std::string SemToken(const std::string& Resposta) {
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
    Status = valor.is_string() ? valor.get<std::string>() : valor.dump();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

TAcessoMonitoramentoViagens::TAcessoMonitoramentoViagens() : restRequest(restClient, restResponse) {
  restClient.FollowRedirects = true;
  OAuth2Authenticator.TokenType = "Bearer";
}

void TAcessoMonitoramentoViagens::Linha(const std::string& Texto, TColor Cor) {
  if (Log) Log(Texto, Cor);
}

std::string TAcessoMonitoramentoViagens::ChaveRomaneio() const { return Decimal(vSequencialRomaneio); }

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

void TAcessoMonitoramentoViagens::ResetaRequisicao() {
  restRequest.ResetToDefaults();
  restRequest.TimeoutMs = TempoLimiteMs;
  restResponse.ResetToDefaults();
}

void TAcessoMonitoramentoViagens::PreparaRecurso(double AIdAPI, const std::string& ARecurso,
                                                 const std::string& ANomeOperacao, const std::string& AEndereco) {
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  const TRecurso& r = Q_ParametrosIntegracao;
  if (r.UsuarioNulo || r.SenhaNula) {
    vStatusCode = 999;
    vRecurso = ANomeOperacao;
    vJsonEnvio.clear();
    vIdentificador = "Autenticação Pendente";
    Linha("Atenção, recurso login não parametrizado no Console de Integração", clRed);
    throw EAbort();
  }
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
}

bool TAcessoMonitoramentoViagens::Autenticacao(double AIdAPI, const std::string& ARecurso) {
  AbreParametrosIntegracao(AIdAPI, ARecurso);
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
  if (vErro) throw EAbort();

  if (LayoutIntegracao != "P" && LayoutIntegracao != "X") {
    HTTPBasicAuthenticator = THTTPBasicAuthenticator(r.Usuario, r.Senha);
    restClient.Authenticator = &HTTPBasicAuthenticator;
    return resultado;
  }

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
    accessToken = Trim(token->FieldByName("TOKEN").AsString());
  } else {
    std::string envio;
    int status = 0;
    try {
      restClient.ResetToDefaults();
      restClient.BaseURL = r.Recurso;
      ResetaRequisicao();
      restRequest.Method = TRESTRequestMethod::rmPOST;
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
      if (novo.empty()) throw Exception("Retorno sem o token de acesso");
      accessToken = novo;
      Executa("UPDATE NORVA_MAT.INTEGRACAO_API SET TOKEN = :TOKEN WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API",
              {{"TOKEN", novo}, {"ID_INTEGRACAO_API", r.IdIntegracaoApi}});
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
      GravaLogIntegracao(ARecurso, 0, "Atualização Token Falha", resposta, envio, ChaveRomaneio(), 999, AIdAPI);
    }
  }
  OAuth2Authenticator = TOAuth2Authenticator();
  OAuth2Authenticator.TokenType = "Bearer";
  OAuth2Authenticator.AccessToken = accessToken;
  restClient.Authenticator = &OAuth2Authenticator;
  return resultado;
}

void TAcessoMonitoramentoViagens::ValidaStatusCode(int Status) {
  if (Status == 400 || Status == 404) throw Exception("Falha de Comunicação, verifique a URL no Cadastro de API");
  if (Status == 401) throw Exception("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
  if (Status == 403) throw Exception("Falha de Comunicação, verifique as regras de Acesso a Internet");
  if (Status == 402 || (Status >= 405 && Status <= 499)) throw Exception("Falha de Comunicação");
}

double TAcessoMonitoramentoViagens::Sequence(const std::string& ANome_Sequence) {
  const std::string nome = Trim(ANome_Sequence);
  try {
    return Consulta("SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL")->FieldByName("SEQUENCIAL").AsFloat();
  } catch (const std::exception&) {
    throw Exception("Sequence " + nome + " não existe!");
  }
}

void TAcessoMonitoramentoViagens::GravaLogIntegracao(const std::string& ARecurso, int ATipo,
                                                     const std::string& AIdentificador, const std::string& ARetorno,
                                                     const std::string& AEnvio, const std::string& AChave, int AStatus,
                                                     double AIdAPI) {
  const std::string palavra = PalavraOperacaoLog(ATipo);
  const std::string identificador = AIdentificador.empty() ? palavra : AIdentificador + " " + palavra;
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  if (!Q_ParametrosIntegracao.Existe) return;
  TSituacaoIntegracao situacao = SituacaoPorStatus(AStatus);
  if (AStatus == 999) situacao = {"Integração Pendente (Falha)", "", 1};
  else if (AStatus == StatusConexaoRecusada) situacao = {"ERRO DESCONHECIDO", "", 1};
  const std::string mensagem = LayoutIntegracao == "T" ? vMsgRetorno : Copy(ARetorno, 1, 2000);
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
  if (ARecurso != "obterRotas")
    Executa("UPDATE NORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :PONTEIRO WHERE ID_INTEGRACAO_RECURSO = :ID",
            {{"PONTEIRO", agora}, {"ID", Q_ParametrosIntegracao.IdIntegracaoRecurso}});
}

void TAcessoMonitoramentoViagens::AtualizaStatusRomaneio(int Status) {
  Executa("UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :STATUS WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
          {{"STATUS", IntToStr(Status)}, {"ROMANEIO", vSequencialRomaneio}});
}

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
  objeto["idRoute"] = pois->Eof() ? std::string() : pois->FieldByName("ROTA_MONITORAMENTO_ID").AsString();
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
  } catch (const std::exception&) {
  }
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

std::string SubstituiTodos(std::string Texto, const std::string& De, const std::string& Para) {
  for (auto pos = Texto.find(De); pos != std::string::npos; pos = Texto.find(De, pos + Para.size()))
    Texto.replace(pos, De.size(), Para);
  return Texto;
}

}  // namespace

bool TAcessoMonitoramentoViagens::LiberarViagem(double AIdAPI, const std::string& ARecurso) {
  const std::string nome = "liberarViagem";
  Linha("Enviando Liberação de Viagem", CorPadrao);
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
      Linha("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo "
            "sistema de monitoramento",
            clHighlight);
      GravaLogIntegracao(ARecurso, 0, "Liberação de Viagem Concluído", restResponse.Content, url, ChaveRomaneio(),
                         restResponse.StatusCode, AIdAPI);
      return true;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
  }
  vStatusCode = restResponse.StatusCode;
  vRecurso = nome;
  vJsonEnvio = "Apenas url: " + url;
  vIdentificador = "Liberação de Viagem Pendente";
  Linha("Atenção! Falha na Liberação da Viagem - " + restResponse.Content, clRed);
  throw EAbort();
}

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
  } catch (const std::exception&) {
  }
  vStatusCode = restResponse.StatusCode;
  vRecurso = nome;
  vJsonEnvio = "Apenas url: " + url;
  vIdentificador = "Processo de Liberação de Viagem Pendente";
  Linha("Atenção! Falha na Liberação da Viagem - " + restResponse.Content, clRed);
  throw EAbort();
}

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
      GravaLogIntegracao(ARecurso, 0, "Processo de Cancelamento da Liberação de Viagem Concluído",
                         restResponse.Content, url, ChaveRomaneio(), restResponse.StatusCode, AIdAPI);
      return true;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
  }
  vStatusCode = restResponse.StatusCode;
  vRecurso = nome;
  vJsonEnvio = "Apenas url: " + url;
  vIdentificador = "Processo de Cancelamento da Liberação de Viagem Pendente";
  Linha("Atenção! Falha no Cancelamento da Liberação da Viagem - " + restResponse.Content, clRed);
  vErro = true;
  return false;
}
