// The trip-monitoring form's REST access against a stub of the route planner: the status
// check, the form's log writer, the token cache, and the load confirmation and trip release
// with the load's state they keep.
#include "integrations/monitoramento_acesso.h"

#include "integrations/tests/integracao_fixture.h"
#include "platform/base/exceptions.h"

#include <cstdlib>

namespace {

constexpr const char* kUuid = "uuid-secreto-do-roteirizador";

class MonitoramentoTest : public IntegracaoTest {
protected:
  void SetUp() override {
    IntegracaoTest::SetUp();
    Exec(std::string("INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, dominio, url, usuario, senha)"
                     " VALUES (7, 'PathFind', ' OPER9 ', '") +
         api.Url() + "', ' roteiro ', ' " + kUuid +
         " ');"
         "INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
         " stored_procedure) VALUES"
         " (71, 7, 'Authenticate', '/auth'),"
         " (72, 7, 'confirmarCarregamento', '/rotas/confirmar'),"
         " (73, 7, 'liberarViagem', '/rotas/:idRoute/liberar'),"
         " (74, 7, 'consultaliberacaoViagem', '/rotas/:idRoute/status'),"
         " (75, 7, 'reverterliberacaoViagem', '/rotas/:idRoute/reverter'),"
         " (76, 7, 'obterRotas', '/rotas');"
         "INSERT INTO norva_ven.romaneio (sequencial_romaneio, codigo_empresa, status_monitoramento) VALUES (300, 1, "
         "NULL);"
         "INSERT INTO norva_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, rota_monitoramento_id,"
         " rota_monitoramento_poi) VALUES (301, 300, 1, 'R-77', 'POI-1'), (302, 300, 1, 'R-77', 'POI-1'),"
         " (303, 300, 1, 'R-77', 'POI-2')");
    acesso.vCodigoEmpresa = 1;
    acesso.vSequencialRomaneio = 300;
    acesso.LayoutIntegracao = "P";
    acesso.TempoLimiteMs = 3000;
    acesso.Log = [this](const std::string& texto, TColor cor) { linhas.push_back({texto, cor}); };
    api.Responde = [this](const TPedidoRecebido& r) {
      if (r.Caminho == "/auth") return TResposta(200, R"({"token":"tok-novo","validade":7200})");
      return resposta;
    };
  }
  // The token stored minutes ago.
  void TokenDe(int minutos) {
    Exec(
        "UPDATE norva_mat.integracao_api SET token = 'tok-guardado' WHERE id_integracao_api = 7;"
        "UPDATE norva_mat.integracao_recurso SET ponteiro_integracao = to_char(localtimestamp - interval '" +
        std::to_string(minutos) + " minutes', 'DD/MM/YYYY HH24:MI:SS') WHERE id_integracao_recurso = 71");
  }
  std::string Status() {
    return Scalar("SELECT status_monitoramento FROM norva_ven.romaneio WHERE sequencial_romaneio = 300");
  }
  std::string UltimaLinha() { return linhas.empty() ? "" : linhas.back().first; }
  // The call's result, or "abort" for the silent abort.
  std::string Chama(bool (TAcessoMonitoramentoViagens::*operacao)(double, const std::string&), const char* recurso) {
    try {
      return (acesso.*operacao)(7, recurso) ? "true" : "false";
    } catch (const EAbort&) {
      return "abort";
    }
  }

  TAcessoMonitoramentoViagens acesso;
  TResposta resposta{200, "{}"};
  std::vector<std::pair<std::string, TColor>> linhas;
};

TEST(MonitoramentoStatus, FourHundredsRaiseTheirCommunicationTexts) {
  const struct {
    int status;
    const char* texto;
  } casos[] = {
      {400, "Falha de Comunicação, verifique a URL no Cadastro de API"},
      {404, "Falha de Comunicação, verifique a URL no Cadastro de API"},
      {401, "Acesso não Autorizado, verifique as Credenciais no Cadastro de API"},
      {403, "Falha de Comunicação, verifique as regras de Acesso a Internet"},
      {402, "Falha de Comunicação"},
      {450, "Falha de Comunicação"},
      {500, ""},
      {201, ""},
      {302, ""},
  };
  for (const auto& c : casos) {
    std::string texto;
    try {
      TAcessoMonitoramentoViagens::ValidaStatusCode(c.status);
    } catch (const Exception& e) {
      texto = e.Message();
    }
    EXPECT_EQ(texto, c.texto) << c.status;
  }
}

TEST_F(MonitoramentoTest, LogRowsTakeTheirSituationAndCutTheMessage) {
  const struct {
    int status;
    const char* situacao;
    int resolve;
  } casos[] = {{201, "Integração Concluida", 0},
               {404, "Integração Pendente (Cliente)", 1},
               {450, "ERRO DESCONHECIDO", 1},
               {503, "Integração Pendente (Servidor)", 1},
               {999, "Integração Pendente (Falha)", 1}};
  for (const auto& c : casos) {
    Exec("DELETE FROM norva_mat.integracao_log");
    acesso.GravaLogIntegracao("confirmarCarregamento", 2, "Romaneio", "r", "e", "300", c.status, 7);
    EXPECT_EQ(
        Scalar("SELECT situacao || '|' || resolve_integracao || '|' || identificador FROM norva_mat.integracao_log"),
        std::string(c.situacao) + "|" + std::to_string(c.resolve) + "|Romaneio CONSULTA");
  }
  // a long reply: the message holds its first 2000 characters, or the run's word for Trafegus
  Exec("DELETE FROM norva_mat.integracao_log");
  const std::string longa(2500, 'x');
  acesso.GravaLogIntegracao("confirmarCarregamento", 0, "", longa, "", "300", 200, 7);
  EXPECT_EQ(Scalar("SELECT length(mensagem_retorno) || '|' || length(json_retorno) || '|' || identificador"
                   " FROM norva_mat.integracao_log"),
            "2000|2500|INCLUSÃO");
  acesso.LayoutIntegracao = "T";
  acesso.vMsgRetorno = "Sucesso";
  acesso.GravaLogIntegracao("confirmarCarregamento", 0, "", longa, "", "301", 200, 7);
  EXPECT_EQ(Scalar("SELECT mensagem_retorno FROM norva_mat.integracao_log WHERE chave = '301'"), "Sucesso");
  // the pointer moves, but not for the route import; an unknown resource records nothing
  EXPECT_NE(Scalar("SELECT ponteiro_integracao FROM norva_mat.integracao_recurso WHERE id_integracao_recurso = 72"),
            "");
  acesso.GravaLogIntegracao("obterRotas", 0, "", "", "", "300", 200, 7);
  EXPECT_EQ(Scalar("SELECT ponteiro_integracao FROM norva_mat.integracao_recurso WHERE id_integracao_recurso = 76"),
            "");
  acesso.GravaLogIntegracao("naoExiste", 0, "", "", "", "300", 200, 7);
  EXPECT_EQ(Linhas(), 3);
  std::string erro;
  try {
    TAcessoMonitoramentoViagens::Sequence(" norva_mat.sq_nao_existe ");
  } catch (const Exception& e) {
    erro = e.Message();
  }
  EXPECT_EQ(erro, "Sequence norva_mat.sq_nao_existe não existe!");
}

TEST_F(MonitoramentoTest, StoredTokenIsReusedForTwoHours) {
  TokenDe(100);
  EXPECT_TRUE(acesso.Autenticacao(7, "Authenticate"));
  resposta = TResposta(200);
  EXPECT_EQ(Chama(&TAcessoMonitoramentoViagens::ConfirmarCarregamento, "confirmarCarregamento"), "true");
  const auto recebidos = api.Recebidos();
  ASSERT_EQ(recebidos.size(), 1u);
  EXPECT_EQ(recebidos[0].Caminho, "/rotas/confirmar");
  EXPECT_EQ(recebidos[0].Autorizacao, "Bearer tok-guardado");
}

TEST_F(MonitoramentoTest, ExpiredTokenIsRequestedStoredAndLoggedWithoutSecrets) {
  TokenDe(121);
  EXPECT_TRUE(acesso.Autenticacao(7, "Authenticate"));
  const auto recebidos = api.Recebidos();
  ASSERT_EQ(recebidos.size(), 1u);
  EXPECT_EQ(recebidos[0].Caminho, "/auth");
  EXPECT_EQ(recebidos[0].Corpo,
            std::string(R"({"operationCode":"OPER9","userCode":"roteiro","uuid":")") + kUuid + "\"}");
  EXPECT_EQ(Scalar("SELECT token FROM norva_mat.integracao_api WHERE id_integracao_api = 7"), "tok-novo");
  EXPECT_EQ(Scalar("SELECT identificador || '|' || situacao FROM norva_mat.integracao_log"),
            "Atualização Token INCLUSÃO|Integração Concluida");
  EXPECT_EQ(
      Scalar("SELECT to_timestamp(ponteiro_integracao, 'DD/MM/YYYY HH24:MI:SS') > localtimestamp - interval '1 minute'"
             " FROM norva_mat.integracao_recurso WHERE id_integracao_recurso = 71"),
      "t");
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva_mat.integracao_log WHERE json_envio LIKE '%" + std::string(kUuid) +
                   "%' OR json_retorno LIKE '%tok-novo%' OR mensagem_retorno LIKE '%tok-novo%'"),
            "0");
  EXPECT_EQ(acesso.accessToken, "tok-novo");
}

TEST_F(MonitoramentoTest, TokenReplyWithoutTokenFailsAndStopsTheNextCall) {
  api.Responde = [](const TPedidoRecebido&) { return TResposta(200, R"({"erro":"usuario bloqueado"})"); };
  EXPECT_FALSE(acesso.Autenticacao(7, "Authenticate"));
  EXPECT_TRUE(acesso.vErro);
  EXPECT_EQ(UltimaLinha(), R"(Erro ao executar {"erro":"usuario bloqueado"})");
  EXPECT_EQ(linhas.back().second, clRed);
  EXPECT_EQ(acesso.vIdentificador, "Validação Token Pendente");
  EXPECT_EQ(Scalar("SELECT identificador || '|' || situacao FROM norva_mat.integracao_log"),
            "Atualização Token Falha INCLUSÃO|Integração Pendente (Falha)");
  EXPECT_EQ(
      Scalar("SELECT count(*) FROM norva_mat.integracao_log WHERE json_envio LIKE '%" + std::string(kUuid) + "%'"),
      "0");
  EXPECT_THROW(acesso.Autenticacao(7, "Authenticate"), EAbort);
}

TEST_F(MonitoramentoTest, OAuthAndBasicAuthentication) {
  acesso.LayoutIntegracao = "X";
  api.Responde = [](const TPedidoRecebido&) { return TResposta(200, R"({"access_token":"oauth-1"})"); };
  EXPECT_TRUE(acesso.Autenticacao(7, "Authenticate"));
  ASSERT_EQ(api.Recebidos().size(), 1u);
  EXPECT_EQ(api.Recebidos()[0].TipoConteudo, "application/x-www-form-urlencoded");
  EXPECT_NE(api.Recebidos()[0].Corpo.find("grant_type=password"), std::string::npos);
  EXPECT_EQ(acesso.accessToken, "oauth-1");
  EXPECT_EQ(Scalar("SELECT coalesce(json_envio, '') FROM norva_mat.integracao_log"), "");

  // Trafegus: basic credentials, no request
  TAcessoMonitoramentoViagens trafegus;
  trafegus.LayoutIntegracao = "T";
  EXPECT_TRUE(trafegus.Autenticacao(7, "Authenticate"));
  EXPECT_EQ(trafegus.restClient.Authenticator, &trafegus.HTTPBasicAuthenticator);
  EXPECT_EQ(trafegus.HTTPBasicAuthenticator.Password, kUuid);
  EXPECT_EQ(api.Recebidos().size(), 1u);
}

TEST_F(MonitoramentoTest, MissingLoginAndResourceWriteBothLinesAndAbort) {
  EXPECT_THROW(acesso.Autenticacao(8, "Authenticate"), EAbort);
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_EQ(linhas[0].first, "Atenção, recurso login não parametrizado no Console de Integração");
  EXPECT_EQ(linhas[1].first,
            "Atenção, recurso Authenticate não parametrizado na API 8, verifique no console de Integração.");
  EXPECT_EQ(acesso.vStatusCode, 999);
  EXPECT_TRUE(api.Recebidos().empty());
}

TEST_F(MonitoramentoTest, LoadConfirmationSendsEachStopOnceAndMarksTheLoad) {
  TokenDe(10);
  acesso.Autenticacao(7, "Authenticate");
  resposta = TResposta(200, "ok");
  EXPECT_EQ(Chama(&TAcessoMonitoramentoViagens::ConfirmarCarregamento, "confirmarCarregamento"), "true");
  EXPECT_EQ(api.Recebidos().back().Corpo, R"([{"idRoute":"R-77","pois":["POI-1","POI-2"]}])");
  EXPECT_EQ(Status(), "1");
  EXPECT_EQ(UltimaLinha(), "Carregamento de Pedidos confirmado");
  EXPECT_EQ(Scalar("SELECT identificador || '|' || chave FROM norva_mat.integracao_log"),
            "Confirmação de Careregamento Concluído INCLUSÃO|300");

  // no stops: an empty list, still a success on 200; anything else fails and keeps the state
  Exec(
      "UPDATE norva_ven.pedido SET rota_monitoramento_poi = NULL; UPDATE norva_ven.romaneio SET status_monitoramento = "
      "'0'");
  EXPECT_EQ(Chama(&TAcessoMonitoramentoViagens::ConfirmarCarregamento, "confirmarCarregamento"), "true");
  EXPECT_EQ(api.Recebidos().back().Corpo, R"([{"idRoute":"","pois":[]}])");
  Exec("UPDATE norva_ven.romaneio SET status_monitoramento = '0'");
  resposta = TResposta(201, "criado");
  EXPECT_EQ(Chama(&TAcessoMonitoramentoViagens::ConfirmarCarregamento, "confirmarCarregamento"), "abort");
  EXPECT_EQ(UltimaLinha(),
            "Atenção! Falha na Confirmação do Carregamento de Pedidos - criado, verique no console de integração");
  EXPECT_EQ(Status(), "0");
  EXPECT_EQ(acesso.vIdentificador, "Confirmação de Careregamento Pendente");
  EXPECT_EQ(acesso.vRecurso, "confirmarCarregamento");
}

TEST_F(MonitoramentoTest, TripReleaseQueryAndReversal) {
  TokenDe(10);
  acesso.Autenticacao(7, "Authenticate");
  const struct {
    const char* caso;
    bool (TAcessoMonitoramentoViagens::*operacao)(double, const std::string&);
    const char* recurso;
    TResposta resposta;
    const char* caminho;
    const char* metodo;
    const char* resultado;
    const char* status;  // the load's state after the call, from "9"
    std::string linha;
  } casos[] = {
      {"liberação aceita",
       &TAcessoMonitoramentoViagens::LiberarViagem,
       "liberarViagem",
       {202, ""},
       "/rotas/R-77/liberar",
       "POST",
       "true",
       "2",
       "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de "
       "monitoramento"},
      {"liberação com 200",
       &TAcessoMonitoramentoViagens::LiberarViagem,
       "liberarViagem",
       {200, "aceito"},
       "/rotas/R-77/liberar",
       "POST",
       "abort",
       "9",
       "Atenção! Falha na Liberação da Viagem - aceito"},
      {"consulta DONE",
       &TAcessoMonitoramentoViagens::ConsultarLiberacaoViagem,
       "consultaliberacaoViagem",
       {200, R"({"status":"DONE"})"},
       "/rotas/R-77/status",
       "GET",
       "true",
       "3",
       "Processo de Liberação de Viagem Concluído"},
      {"consulta PENDING",
       &TAcessoMonitoramentoViagens::ConsultarLiberacaoViagem,
       "consultaliberacaoViagem",
       {200, R"({"status":"PENDING"})"},
       "/rotas/R-77/status",
       "GET",
       "true",
       "9",
       "Processo de Liberação Viagem pendente no Pathfind"},
      {"consulta aninhada",
       &TAcessoMonitoramentoViagens::ConsultarLiberacaoViagem,
       "consultaliberacaoViagem",
       {200, R"({"route":{"status":"DONE"}})"},
       "/rotas/R-77/status",
       "GET",
       "abort",
       "9",
       R"(Atenção! Falha na Liberação da Viagem - {"route":{"status":"DONE"}})"},
      {"reversão",
       &TAcessoMonitoramentoViagens::ReverterLiberacaoViagem,
       "reverterliberacaoViagem",
       {200, R"({"status":"REVERTED"})"},
       "/rotas/R-77/reverter",
       "POST",
       "true",
       "0",
       "Liberação de Viagem Cancelada"},
      {"reversão recusada",
       &TAcessoMonitoramentoViagens::ReverterLiberacaoViagem,
       "reverterliberacaoViagem",
       {409, R"({"status":"LOCKED"})"},
       "/rotas/R-77/reverter",
       "POST",
       "true",
       "9",
       R"(statuscode: 409 error: {"status":"LOCKED"})"},
      {"reversão sem status",
       &TAcessoMonitoramentoViagens::ReverterLiberacaoViagem,
       "reverterliberacaoViagem",
       {500, "erro"},
       "/rotas/R-77/reverter",
       "POST",
       "false",
       "9",
       "Atenção! Falha no Cancelamento da Liberação da Viagem - erro"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Exec("UPDATE norva_ven.romaneio SET status_monitoramento = '9'");
    acesso.vErro = false;
    resposta = c.resposta;
    EXPECT_EQ(Chama(c.operacao, c.recurso), c.resultado);
    EXPECT_EQ(api.Recebidos().back().Caminho, c.caminho);
    EXPECT_EQ(api.Recebidos().back().Metodo, c.metodo);
    EXPECT_EQ(Status(), c.status);
    EXPECT_EQ(UltimaLinha(), c.linha);
    if (std::string(c.resultado) != "true") {
      EXPECT_EQ(acesso.vJsonEnvio, "Apenas url: " + api.Url(c.caminho));
    }
  }
}

class TrafegusTest : public MonitoramentoTest {
protected:
  void SetUp() override {
    MonitoramentoTest::SetUp();
    setenv("RECV_TRAFEGUS_APP_CODE", "417", 1);
    Exec(std::string("INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                     " VALUES (8, 'Trafegus', '") +
         api.Url() +
         "', 'frigo', 'SenhaTrafegus');"
         "INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
         " stored_procedure) VALUES (81, 8, 'Authenticate', '/'), (82, 8, 'BuscarVeiculo', '/veiculo/'),"
         " (83, 8, 'EnviarVeiculo', '/veiculo'), (84, 8, 'BuscarMotorista', '/motorista/'),"
         " (85, 8, 'EnviarMotorista', '/motorista'), (86, 8, 'AtualizarViagem', '/viagem/:id_viagem/status'),"
         " (87, 8, 'cancelarViagem', '/viagem/:id_viagem/status'), (88, 8, 'BuscarAjudante', '/ajudante/'),"
         " (89, 8, 'EnviarAjudante', '/ajudante'), (90, 8, 'AtualizarMotorista', '/motorista/'),"
         " (91, 8, 'AtualizarVeiculo', '/veiculo/'), (92, 8, 'BuscarTransportador', '/transportador/'),"
         " (93, 8, 'EnviarTransportador', '/transportador');"
         "INSERT INTO norva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj)"
         " VALUES (980, 'Carlos Souza', 'F', '12345678909');"
         "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (50, 'Carlos Souza', 980);"
         "INSERT INTO norva_fro.equipamento (codigo_equipamento, numero_placa, tipo_rodado) VALUES (40, 'ABC 1D23', "
         "'00');"
         "UPDATE norva_ven.romaneio SET codigo_veiculo = 40, codigo_motorista = 50, id_viagem_trafegus = 9911,"
         " status_monitoramento = '1'");
    acesso.LayoutIntegracao = "T";
    acesso.AbreRomaneio();
    acesso.Autenticacao(8, "Authenticate");
  }
  void TearDown() override {
    unsetenv("RECV_TRAFEGUS_APP_CODE");
    MonitoramentoTest::TearDown();
  }
  std::string ChamaT(bool (TAcessoMonitoramentoViagens::*operacao)(double, const std::string&), const char* recurso) {
    try {
      return (acesso.*operacao)(8, recurso) ? "true" : "false";
    } catch (const EAbort&) {
      return "abort";
    } catch (const Exception& e) {
      return "raise: " + e.Message();
    }
  }
  std::vector<std::string> Pedidos() {
    std::vector<std::string> feitos;
    for (const auto& r : api.Recebidos()) feitos.push_back(r.Metodo + " " + r.Caminho);
    return feitos;
  }
};

TEST_F(TrafegusTest, VehicleIsFoundOrRegisteredWithTheApplicationHeader) {
  EXPECT_EQ(acesso.Q_Romaneio.PlacaVeiculo, "ABC1D23");
  EXPECT_EQ(acesso.Q_Romaneio.TipoRodado, "1");
  resposta = TResposta(200, R"({"veiculo":[{"codigo":"321"}]})");
  EXPECT_EQ(ChamaT(&TAcessoMonitoramentoViagens::BuscarVeiculoTrafegus, "BuscarVeiculo"), "true");
  EXPECT_EQ(Pedidos(), std::vector<std::string>{"GET /veiculo/ABC1D23"});
  EXPECT_EQ(api.Recebidos()[0].AppTrafegus, "417");
  EXPECT_EQ(api.Recebidos()[0].Autorizacao, BasicAuthorization("frigo", "SenhaTrafegus"));
  EXPECT_EQ(Scalar("SELECT id_integracao_trafegus FROM norva_fro.equipamento"), "321");
  EXPECT_EQ(Scalar("SELECT identificador FROM norva_mat.integracao_log"), "BuscarVeiculo Placa: ABC1D23 CONSULTA");

  // unknown: registered, and its code stored
  api.Responde = [](const TPedidoRecebido& r) {
    return r.Metodo == "GET" ? TResposta(200, R"({"veiculo":[]})") : TResposta(200, R"({"codigo_veiculo":"555"})");
  };
  EXPECT_EQ(ChamaT(&TAcessoMonitoramentoViagens::BuscarVeiculoTrafegus, "BuscarVeiculo"), "true");
  EXPECT_EQ(api.Recebidos().back().Metodo + " " + api.Recebidos().back().Caminho, "POST /veiculo");
  EXPECT_EQ(api.Recebidos().back().Corpo, R"({"veiculo":[{"placa":"ABC1D23","tipo_veiculo":"1"}]})");
  EXPECT_EQ(Scalar("SELECT id_integracao_trafegus FROM norva_fro.equipamento"), "555");
  EXPECT_FALSE(acesso.vErro);
  // credentials travel only in the header
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva_mat.integracao_log WHERE concat(json_envio, json_retorno,"
                   " mensagem_retorno, identificador) LIKE '%SenhaTrafegus%'"),
            "0");
}

TEST_F(TrafegusTest, DriverKnownIsStoredAndUnknownRejectedStopsTheSend) {
  resposta = TResposta(200, R"({"motorista":[{"codigo":"77"}]})");
  EXPECT_EQ(ChamaT(&TAcessoMonitoramentoViagens::BuscarMotorista, "BuscarMotorista"), "true");
  EXPECT_EQ(Pedidos(), std::vector<std::string>{"GET /motorista/12345678909"});
  EXPECT_EQ(Scalar("SELECT id_motorista_trafegus FROM norva_rh.funcionario"), "77");
  EXPECT_EQ(Scalar("SELECT identificador || '|' || chave FROM norva_mat.integracao_log"),
            "BuscarMotorista Romaneio: 300 CONSULTA|980");

  api.Responde = [](const TPedidoRecebido& r) {
    return r.Metodo == "GET" ? TResposta(200, "{}") : TResposta(200, R"({"error":["CPF inválido"]})");
  };
  EXPECT_EQ(ChamaT(&TAcessoMonitoramentoViagens::BuscarMotorista, "BuscarMotorista"), "true");
  EXPECT_EQ(api.Recebidos().back().Corpo, R"({"motorista":[{"cpf_motorista":"12345678909","nome":"Carlos Souza"}]})");
  EXPECT_EQ(UltimaLinha(), R"(Falha! ["CPF inválido"])");
  EXPECT_TRUE(acesso.vErro);
  EXPECT_EQ(acesso.vMsgRetorno, "Falha");

  // a 401 lookup raises its text after its own red line
  resposta = TResposta(401, "nao autorizado");
  api.Responde = nullptr;
  api.Resposta = resposta;
  EXPECT_EQ(ChamaT(&TAcessoMonitoramentoViagens::BuscarMotorista, "BuscarMotorista"),
            "raise: Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
  EXPECT_EQ(UltimaLinha(), "Atenção! Falha na Busca de Motorista - nao autorizado");
}

TEST_F(TrafegusTest, MissingApplicationCodeStopsBeforeAnyRequest) {
  unsetenv("RECV_TRAFEGUS_APP_CODE");
  EXPECT_EQ(ChamaT(&TAcessoMonitoramentoViagens::BuscarVeiculoTrafegus, "BuscarVeiculo"), "abort");
  EXPECT_EQ(UltimaLinha(), "Atenção, código de aplicação Trafegus não configurado");
  EXPECT_TRUE(api.Recebidos().empty());
}

TEST_F(TrafegusTest, TripStartAndCancelMoveTheStateOnlyOn201) {
  const struct {
    const char* caso;
    bool (TAcessoMonitoramentoViagens::*operacao)(double, const std::string&);
    const char* recurso;
    TResposta resposta;
    const char* corpo;
    const char* estado;
    const char* linha;
  } casos[] = {
      {"efetivada",
       &TAcessoMonitoramentoViagens::AtualizarViagem,
       "AtualizarViagem",
       {201, "{}"},
       R"( {"status_viagem": {"id_novo_status": 1}})",
       "2",
       "Viagem Efetivada com sucesso!"},
      {"efetivação recusada",
       &TAcessoMonitoramentoViagens::AtualizarViagem,
       "AtualizarViagem",
       {400, "invalida"},
       R"( {"status_viagem": {"id_novo_status": 1}})",
       "1",
       "invalida"},
      {"cancelada",
       &TAcessoMonitoramentoViagens::CancelarViagem,
       "cancelarViagem",
       {201, "{}"},
       R"( {"status_viagem": {"id_novo_status": 2}})",
       "3",
       "Viagem Cancelada com sucesso!"},
      {"cancelamento recusado",
       &TAcessoMonitoramentoViagens::CancelarViagem,
       "cancelarViagem",
       {409, "em curso"},
       R"( {"status_viagem": {"id_novo_status": 2}})",
       "1",
       "em curso"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Exec("UPDATE norva_ven.romaneio SET status_monitoramento = '1'");
    resposta = c.resposta;
    EXPECT_EQ(ChamaT(c.operacao, c.recurso), "true");
    EXPECT_EQ(api.Recebidos().back().Metodo + " " + api.Recebidos().back().Caminho, "PUT /viagem/9911/status");
    EXPECT_EQ(api.Recebidos().back().Corpo, c.corpo);
    EXPECT_EQ(Status(), c.estado);
    EXPECT_EQ(UltimaLinha(), c.linha);
  }
}

TEST_F(TrafegusTest, AssistantIsLookedUpAndItsFailedRegistrationDoesNotStopTheSend) {
  acesso.AbreAjudante();
  EXPECT_FALSE(acesso.Q_BuscaAjudanteRomaneio.PossuiEntregador);
  Exec(
      "INSERT INTO norva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj)"
      " VALUES (981, 'Pedro Lima', 'F', '98765432100');"
      "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (51, 'Pedro Lima', 981);"
      "UPDATE norva_ven.romaneio SET codigo_entregador = 51");
  acesso.AbreAjudante();
  EXPECT_TRUE(acesso.Q_BuscaAjudanteRomaneio.PossuiEntregador);

  resposta = TResposta(200, R"({"codigo":"64"})");
  EXPECT_EQ(ChamaT(&TAcessoMonitoramentoViagens::BuscarAjudante, "BuscarAjudante"), "true");
  EXPECT_EQ(Pedidos(), std::vector<std::string>{"GET /ajudante/98765432100"});
  EXPECT_EQ(Scalar("SELECT id_motorista_trafegus FROM norva_rh.funcionario WHERE codigo_funcionario = 51"), "64");
  EXPECT_EQ(Scalar("SELECT identificador || '|' || chave FROM norva_mat.integracao_log"),
            "BuscarAjudante Romaneio:300 CONSULTA|981");

  Exec("DELETE FROM norva_mat.integracao_log");
  api.Responde = [](const TPedidoRecebido& r) {
    return r.Metodo == "GET" ? TResposta(200, "{}") : TResposta(200, R"({"status":"recusado"})");
  };
  EXPECT_EQ(ChamaT(&TAcessoMonitoramentoViagens::BuscarAjudante, "BuscarAjudante"), "true");
  EXPECT_EQ(api.Recebidos().back().Corpo, R"({"ajudante":[{"cpf_ajudante":"98765432100","nome":"Pedro Lima"}]})");
  EXPECT_EQ(UltimaLinha(), R"(Falha! {"status":"recusado"})");
  EXPECT_FALSE(acesso.vErro);
  EXPECT_EQ(Scalar("SELECT string_agg(situacao, ',' ORDER BY id_integracao_log) FROM norva_mat.integracao_log"
                   " WHERE identificador LIKE 'EnviarAjudante%'"),
            "Integração Concluida,Integração Pendente (Falha)");
}

TEST_F(TrafegusTest, UpdatesPutABareObjectAndStoreTheCodeOn200) {
  Exec("UPDATE norva_rh.funcionario SET id_motorista_trafegus = 77");
  acesso.AbreRomaneio();
  resposta = TResposta(200, R"({"codigo":"78"})");
  EXPECT_EQ(ChamaT(&TAcessoMonitoramentoViagens::AtualizarMotorista, "AtualizarMotorista"), "true");
  EXPECT_EQ(Pedidos(), std::vector<std::string>{"PUT /motorista/77"});
  EXPECT_EQ(api.Recebidos()[0].Corpo, R"({"cpf_motorista":"12345678909","nome":"Carlos Souza"})");
  EXPECT_EQ(Scalar("SELECT id_motorista_trafegus FROM norva_rh.funcionario"), "78");
  EXPECT_EQ(Scalar("SELECT identificador FROM norva_mat.integracao_log"), "300 ALTERAÇÃO");

  resposta = TResposta(204, "");
  EXPECT_EQ(ChamaT(&TAcessoMonitoramentoViagens::AtualizarVeiculo, "AtualizarVeiculo"), "true");
  EXPECT_EQ(api.Recebidos().back().Caminho, "/veiculo/ABC1D23");
  EXPECT_EQ(Scalar("SELECT coalesce(id_integracao_trafegus::text, 'nada') FROM norva_fro.equipamento"), "nada");
  EXPECT_EQ(Linhas(), 1);
}

TEST_F(TrafegusTest, CarrierFoundStoresNothingAndUnknownIsRegistered) {
  Exec(
      "INSERT INTO norva_ven.transportadora (sequencial_transportadora, razao_social, cgc)"
      " VALUES (60, 'Transportes Cerrado Ltda', '11444777000161');"
      "INSERT INTO norva_ven.parametros (codigo_empresa, codigo_pgr_padrao) VALUES (1, '88')"
      " ON CONFLICT (codigo_empresa) DO UPDATE SET codigo_pgr_padrao = '88';"
      "UPDATE norva_ven.romaneio SET sequencial_transportadora = 60, situacao = 'A';"
      "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, valor_total, uf, uf_dest) VALUES"
      " (1, 300, 1500.25, 'GO', 'GO'), (2, 300, 820, 'GO', 'MT')");
  acesso.AbreViagem();
  EXPECT_EQ(acesso.Q_InserirViagemTrafegus.ViagTtraCodigo, "2");
  // as the data layer gives the number (the trip document turns its first "," into ".")
  EXPECT_EQ(acesso.Q_InserirViagemTrafegus.ViagValorCarga, "2320,25");
  EXPECT_EQ(acesso.Q_InserirViagemTrafegus.ViagPgpgCodigo, "88");

  resposta = TResposta(200, R"({"transportador":[{"codigo":"5"}]})");
  EXPECT_EQ(ChamaT(&TAcessoMonitoramentoViagens::BuscarTransportador, "BuscarTransportador"), "true");
  EXPECT_EQ(Pedidos(), std::vector<std::string>{"GET /transportador/11444777000161"});
  EXPECT_EQ(UltimaLinha(), "Transportador encontrado");

  api.Responde = [](const TPedidoRecebido& r) {
    return r.Metodo == "GET" ? TResposta(500, "indisponivel") : TResposta(200, R"({"codigo_transportador":"6"})");
  };
  EXPECT_EQ(ChamaT(&TAcessoMonitoramentoViagens::BuscarTransportador, "BuscarTransportador"), "true");
  EXPECT_EQ(api.Recebidos().back().Corpo,
            R"({"transportador":[{"documento_transportador":"11444777000161","tipo_pessoa":"pjur",)"
            R"("nome":"Transportes Cerrado Ltda","razao_social":"Transportes Cerrado Ltda"}]})");
  EXPECT_EQ(UltimaLinha(), "Transportador enviado com sucesso!");
  EXPECT_FALSE(acesso.vErro);
}

}  // namespace
