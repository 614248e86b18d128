// The REST connector: the request it sends, the expired-link rule, its error documents and
// its log rows (no supersede, stamp always, a failing log never fails the call).
#include "integrations/ZentrovaCheckout_API_Conn.h"

#include "integrations/tests/integracao_fixture.h"

namespace {

class CheckoutConnTest : public IntegracaoTest {
protected:
  void SetUp() override {
    IntegracaoTest::SetUp();
    Configura(api.Url("/v1/"));
  }
  void Configura(const std::string& url) {
    Exec(
        "DELETE FROM norva_mat.integracao_recurso; DELETE FROM norva_mat.integracao_api;"
        "INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token) VALUES (3, "
        "'Checkout', '" +
        url + "', 'loja', '" + kSenha +
        "', ' tok-abc ');"
        "INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
        "stored_procedure)"
        " VALUES (31, 3, 'ConsultarPagamentoIDLink', 'api/public/v1/products')");
  }
  struct TChamada {
    std::string resultado, retorno;
    int status;
  };
  TChamada Chama(const std::string& operacao, const std::string& parametro = "", bool verifica = false,
                 bool vigente = true, const std::string& recurso = "ConsultarPagamentoIDLink",
                 TAutenticacao autenticacao = TAutenticacao::OAUTH2) {
    TZentrovaCheckoutConn conector;
    conector.TempoLimiteMs = 2000;
    TChamada chamada{"", "x", 7};
    TJSONObject corpo = {{"a", 1}};
    chamada.resultado =
        conector.RequestJson("3", operacao, "api/public/v1/products", recurso, "42", corpo, parametro, chamada.status,
                             chamada.retorno, operacao, autenticacao, verifica, vigente);
    return chamada;
  }
};

TEST_F(CheckoutConnTest, TheRequestCarriesPathParameterBodyAndAuthentication) {
  api.Resposta = {200, R"({"id":"abc"})"};
  auto c = Chama("G", "abc-1/payments");
  EXPECT_EQ(c.resultado, "OK");
  EXPECT_EQ(c.retorno, R"({"id":"abc"})");
  EXPECT_EQ(c.status, 200);
  auto r = api.Recebidos().back();
  EXPECT_EQ(r.Metodo, "GET");
  EXPECT_EQ(r.Caminho, "/v1/api/public/v1/products/abc-1/payments");
  EXPECT_EQ(r.Corpo, "");  // a GET sends no body, whatever the document
  EXPECT_EQ(r.Autorizacao, "Bearer tok-abc");

  c = Chama("U", "", false, true, "ConsultarPagamentoIDLink", TAutenticacao::BASIC);
  r = api.Recebidos().back();
  EXPECT_EQ(r.Metodo, "PUT");
  EXPECT_EQ(r.Caminho, "/v1/api/public/v1/products");
  EXPECT_EQ(r.Corpo, R"({"a":1})");
  EXPECT_EQ(r.TipoConteudo, "application/json");
  EXPECT_EQ(r.Autorizacao, BasicAuthorization("loja", kSenha));
  EXPECT_EQ(
      Scalar("SELECT string_agg(identificador || '/' || chave || '/' || situacao || '/' || resolve_integracao, ',' "
             "ORDER BY id_integracao_log) FROM norva_mat.integracao_log"),
      "CONSULTA/42/Integração Concluida/0,ALTERAÇÃO/42/Integração Concluida/0");
  EXPECT_EQ(Linhas(std::string("concat_ws('|', json_envio, json_retorno, mensagem_retorno) LIKE '%") + kSenha + "%'"),
            0);
}

TEST_F(CheckoutConnTest, TheExpiredLinkRuleTurnsOnlyAnEmpty404OfAPassedValidityIntoTheDocument) {
  const struct {
    const char* caso;
    TResposta resposta;
    bool verifica, vigente;
    std::string resultado;
  } casos[] = {
      {"vencido", {404, ""}, true, false, "OK"},
      {"vigente", {404, ""}, true, true, RetornaJsonErro("Erro ao executar ")},
      {"com corpo", {404, "nada"}, true, false, RetornaJsonErro("Erro ao executar nada")},
      {"sem a regra", {404, ""}, false, false, RetornaJsonErro("Erro ao executar ")},
      {"400", {400, "ruim"}, true, false, RetornaJsonErro("Erro ao executar ruim")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Exec("DELETE FROM norva_mat.integracao_log");
    api.Resposta = caso.resposta;
    const auto c = Chama("G", "abc/payments", caso.verifica, caso.vigente);
    EXPECT_EQ(c.resultado, caso.resultado);
    EXPECT_EQ(c.status, caso.resposta.Status);
    EXPECT_EQ(Scalar("SELECT situacao || '|' || COALESCE(json_retorno, '') FROM norva_mat.integracao_log"),
              "Integração Pendente (Cliente)|" + (c.resultado == "OK" ? std::string() : c.resultado));
    if (c.resultado == "OK") {
      const TJSONObject expirado = TJSONObject::parse(c.retorno);
      EXPECT_EQ(expirado["orders"][0]["payment"]["status"], "EXPIRED");
      EXPECT_EQ(expirado["orders"][0]["payment"]["price"], "0");
      EXPECT_EQ(expirado["orders"][0]["orderNumber"], "");
    } else {
      EXPECT_EQ(c.retorno, caso.resposta.Corpo);
    }
  }
}

TEST_F(CheckoutConnTest, ServerErrorsAndNoReplyKeepStatusAndReply) {
  api.Resposta = {500, "caiu"};
  auto c = Chama("G");
  EXPECT_EQ(c.resultado, RetornaJsonErro("Erro ao executar "));
  EXPECT_EQ(c.status, 7);
  EXPECT_EQ(c.retorno, "");
  EXPECT_EQ(Scalar("SELECT situacao FROM norva_mat.integracao_log"), "ERRO DESCONHECIDO");  // the caller's status 7

  Configura("http://127.0.0.1:" + std::to_string(PortaFechada()));
  c = Chama("G");
  EXPECT_EQ(c.resultado, RetornaJsonErro("Erro ao executar "));
  EXPECT_EQ(c.status, 7);

  Exec("UPDATE norva_mat.integracao_api SET url = NULL");
  c = Chama("G");
  EXPECT_EQ(c.resultado, RetornaJsonErro("URL API não informado."));
  EXPECT_EQ(c.status, 500);
  EXPECT_EQ(c.retorno, RetornaJsonErro("URL API não informado."));
  EXPECT_EQ(Scalar("SELECT situacao FROM norva_mat.integracao_log ORDER BY id_integracao_log DESC LIMIT 1"),
            "Integração Pendente (Servidor)");
}

TEST_F(CheckoutConnTest, LogRowsAreNeverSupersededAndEveryCallStamps) {
  api.Resposta = {400, "x"};
  Chama("G");
  Exec("UPDATE norva_mat.integracao_recurso SET ponteiro_integracao = 'antes'");
  Chama("G");
  EXPECT_EQ(Linhas("resolve_integracao = 1 AND chave = '42'"), 2);
  EXPECT_NE(Scalar("SELECT ponteiro_integracao FROM norva_mat.integracao_recurso"), "antes");
  Chama("G", "", false, true, "");  // no resource name: not logged
  EXPECT_EQ(Linhas(), 2);
  EXPECT_EQ(api.Recebidos().size(), 3u);
}

TEST_F(CheckoutConnTest, AFailingLogWriterLeavesTheCallsOutcome) {
  Exec("DROP SEQUENCE norva_mat.sq_integracao_log");
  api.Resposta = {200, "{}"};
  const auto c = Chama("I");
  EXPECT_EQ(c.resultado, "OK");
  EXPECT_EQ(c.retorno, "{}");
  EXPECT_EQ(Linhas(), 0);
}

TEST_F(CheckoutConnTest, LookupsByKey) {
  TZentrovaCheckoutConn conector;
  EXPECT_TRUE(conector.RecursoHabilitado("3", "consultarpagamentoidlink"));
  EXPECT_FALSE(conector.RecursoHabilitado("4", "ConsultarPagamentoIDLink"));
  EXPECT_EQ(conector.RetornaNomeServico("3", "CONSULTARPAGAMENTOIDLINK"), "api/public/v1/products");
  EXPECT_EQ(conector.RetornaNomeServico("3", "Token"), "Token");
  EXPECT_THROW(conector.RetornaNomeServico("3a", "Token"), EConvertError);
  Exec("UPDATE norva_mat.integracao_api SET url = NULL");
  EXPECT_FALSE(conector.RecursoHabilitado("3", "ConsultarPagamentoIDLink"));
}

}  // namespace
