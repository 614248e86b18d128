// The webhook connection: the request it sends, what it returns or raises for each reply, and
// the log rows it leaves.
#include "integrations/Webhooks_API_Conn.h"

#include "integrations/tests/integracao_fixture.h"
#include "platform/base/exceptions.h"

namespace {

// Chama folds both outcomes of a call into one string, so a table of cases can compare a returned
// text and a raised failure in the same way. It opens a new TConexao for each call, so what one
// call leaves for the next, such as a pending row, passes through the database and not through the
// object.
class WebhookConnTest : public IntegracaoTest {
protected:
  // RequestJson's result, or "raise: " + the failure's message.
  std::string Chama(const std::string& retorno, int& status, const std::string& chave = "55",
                    const std::string& metodoLog = "I", long tempoLimite = 60000) {
    TConexao conexao;
    conexao.TempoLimiteMs = tempoLimite;
    TJSONObject corpo = RetornaHeadJson("Reclassificacao", "insert", chave);
    try {
      return conexao.RequestJson("zentrovawebhooks", "I", "webhooks/reclassificacao", chave, corpo, status, metodoLog,
                                 retorno);
    } catch (const Exception& e) {
      return "raise: " + e.Message();
    }
  }
};

// The replies differ in how far they get. Text without the two words is refused before a completed
// row is written, so it leaves one pending row. Text that has the words but fails later, such as
// the array or the "messages" key, which contains "message", leaves a completed row and then a
// pending one.
TEST_F(WebhookConnTest, EachReplyGivesItsResultLogRowsAndStamp) {
  const struct {
    const char* caso;
    TResposta resposta;
    // With "N" an ERRO status is raised as its message and an OK reply comes back as just its
    // status; with "S" the ERRO reply is returned as text, its first mensagem renamed to message
    // and a second one left alone.
    std::string retorno;
    std::string esperado;
    // A 500 is logged as pending on the server's side, while the 403 and the 302 are logged as
    // pending on the client's side.
    std::vector<std::string> situacoes;  // log rows, oldest first
    // Whether the resource's ponteiro_integracao is filled afterwards; refused replies fill it
    // too.
    bool carimba;
  } casos[] = {
      {"mensagem aceita", {200, R"({"status":"OK","mensagem":"x"})"}, "N", "OK", {"Integração Concluida"}, true},
      {"ERRO com N",
       {200, R"({"status":"ERRO","message":"y"})"},
       "N",
       "raise: y",
       {"Integração Concluida", "Integração Pendente (Cliente)"},
       true},
      {"ERRO sem N",
       {200, R"({"status":"ERRO","message":"y"})"},
       "S",
       R"({"status":"ERRO","message":"y"})",
       {"Integração Concluida"},
       true},
      {"duas mensagens",
       {200, R"({"status":"ERRO","mensagem":"a","mensagem":"b"})"},
       "S",
       R"({"status":"ERRO","message":"a","mensagem":"b"})",
       {"Integração Concluida"},
       true},
      {"sem as palavras",
       {200, R"({"ok":true})"},
       "N",
       std::string("raise: ") + MensagemJsonForaDoPadrao,
       {"Integração Pendente (Cliente)"},
       true},
      {"palavras sem objeto",
       {200, R"(["status","message"])"},
       "N",
       std::string("raise: ") + MensagemJsonForaDoPadrao,
       {"Integração Concluida", "Integração Pendente (Cliente)"},
       true},
      {"status sem message",
       {200, R"({"status":"ERRO","messages":1})"},
       "N",
       std::string("raise: ") + MensagemJsonForaDoPadrao,
       {"Integração Concluida", "Integração Pendente (Cliente)"},
       true},
      {"403 vazio", {403, ""}, "N", RetornaJsonErro("403 : Permissão negada"), {"Integração Pendente (Cliente)"}, true},
      {"500 com corpo",
       {500, "falhou no servidor"},
       "N",
       "falhou no servidor",
       {"Integração Pendente (Servidor)"},
       true},
      {"302 não seguido", {302, "movido", 0, "/outro"}, "N", "movido", {"Integração Pendente (Cliente)"}, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    // Every case uses key 55, so rows left by the previous case would be superseded by this one
    // and would also show up in the aggregated text below.
    Exec(
        "DELETE FROM norva_mat.integracao_log; DELETE FROM norva_mat.integracao_recurso; DELETE FROM "
        "norva_mat.integracao_api");
    ConfiguraWebhook(api.Url("/"));  // a trailing "/" gives one "/" before the path
    api.Resposta = caso.resposta;
    int status = 0;
    EXPECT_EQ(Chama(caso.retorno, status), caso.esperado);
    // The status is handed back through the reference even when the call raises.
    EXPECT_EQ(status, caso.resposta.Status);
    // The stub keeps the requests of all the cases, so the last one belongs to this case. For the
    // 302 it also shows that the redirect was not followed, as the path would then be /outro.
    const auto recebido = api.Recebidos().back();
    EXPECT_EQ(recebido.Metodo, "POST");
    EXPECT_EQ(recebido.Caminho, "/webhooks/reclassificacao");
    EXPECT_EQ(recebido.Corpo, R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":55})");
    EXPECT_EQ(recebido.Autorizacao, BasicAuthorization("integra", kSenha));
    std::string situacoes;
    for (const auto& s : caso.situacoes) situacoes += s + ";";
    EXPECT_EQ(Scalar("SELECT string_agg(situacao || ';', '' ORDER BY id_integracao_log) FROM norva_mat.integracao_log"),
              situacoes);
    // DISTINCT folds the rows into one value, so a case with two rows passes only if both have the
    // same identifier and key.
    EXPECT_EQ(Scalar("SELECT string_agg(DISTINCT identificador || '/' || chave, ',') FROM norva_mat.integracao_log"),
              "INCLUSÃO/55");
    EXPECT_EQ(Scalar("SELECT ponteiro_integracao IS NOT NULL FROM norva_mat.integracao_recurso"),
              caso.carimba ? "t" : "f");
  }
}

// The log keeps the raw reply apart from the failure's text. When the reply has no body, as with
// the 403, both columns hold the same generated error document.
TEST_F(WebhookConnTest, ReplyRowsKeepTheReplyAndRefusalsTheirMessage) {
  ConfiguraWebhook(api.Url(""));
  api.Resposta = {200, R"({"ok":1})"};
  int status = 0;
  Chama("N", status);
  EXPECT_EQ(
      Scalar(
          "SELECT json_retorno || '|' || mensagem_retorno || '|' || resolve_integracao FROM norva_mat.integracao_log"),
      std::string(R"({"ok":1}|)") + MensagemJsonForaDoPadrao + "|1");
  // Scalar reads one value, so the earlier row is removed before the second call writes its own.
  Exec("DELETE FROM norva_mat.integracao_log");
  api.Resposta = {403, ""};
  Chama("N", status);
  EXPECT_EQ(Scalar("SELECT json_retorno = mensagem_retorno FROM norva_mat.integracao_log"), "t");
  EXPECT_EQ(Scalar("SELECT mensagem_retorno FROM norva_mat.integracao_log"), RetornaJsonErro("403 : Permissão negada"));
}

// A refused connection and a timeout both raise, but only the refused connection gets its own
// situation in the log; the timeout is logged as an ordinary pending row.
TEST_F(WebhookConnTest, FailedExchangesRaiseAndAreLoggedByKind) {
  ConfiguraWebhook("http://127.0.0.1:" + std::to_string(PortaFechada()));
  int status = 0;
  EXPECT_EQ(Chama("N", status), "raise: Erro de comunicação HTTP: não foi possível conectar ao servidor");
  EXPECT_EQ(Scalar("SELECT situacao || '|' || json_retorno FROM norva_mat.integracao_log"),
            "Conexão Recusada (Servidor não está online)|" +
                RetornaJsonErro("Erro de comunicação HTTP: não foi possível conectar ao servidor"));
  // With no reply at all, the resource's last message says that no integration took place.
  EXPECT_EQ(Scalar("SELECT ultima_mensagem FROM norva_mat.integracao_recurso"), "Não Houve Integração");

  // Only the address changes, so the API and resource rows set up above stay in use.
  Exec("DELETE FROM norva_mat.integracao_log; UPDATE norva_mat.integracao_api SET url = '" + api.Url("") + "'");
  // The reply would be accepted if it came in time, but its 800 ms delay exceeds the 200 ms limit
  // passed below.
  api.Resposta = {200, R"({"status":"OK","message":""})", 800};
  EXPECT_EQ(Chama("N", status, "56", "I", 200), "raise: Erro de comunicação HTTP: o servidor não respondeu a tempo");
  EXPECT_EQ(Scalar("SELECT situacao FROM norva_mat.integracao_log"), "Integração Pendente (Cliente)");
}

// A missing address is reported through the returned document, not by an exception, and the call
// ends before anything is sent or logged.
TEST_F(WebhookConnTest, AnApiWithoutAddressGivesTheErrorDocumentAndNoRow) {
  Exec(
      "INSERT INTO norva_mat.integracao_api (id_integracao_api, nome) VALUES (1, 'ZentrovaWebhooks');"
      "INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
      "stored_procedure)"
      " VALUES (1, 1, 'Reclassificacao', 'webhooks/reclassificacao')");
  int status = 0;
  EXPECT_EQ(Chama("N", status), RetornaJsonErro("URL API não informado."));
  EXPECT_EQ(Linhas(), 0);
  EXPECT_TRUE(api.Recebidos().empty());
}

// Three failures on one key leave the newest pending, each older one pointing at the next;
// a success supersedes the last and, having superseded, leaves the resource's stamp alone.
TEST_F(WebhookConnTest, ALaterCallSupersedesThePendingRowsOfItsKey) {
  ConfiguraWebhook(api.Url(""));
  int status = 0;
  api.Resposta = {500, "fora"};
  // The rows get ids 1, 2 and 3, so the expected "0:2,0:3,1:-" reads as row 1 resolved by 2, row 2
  // resolved by 3 and row 3 still pending. The literal ids rely on a log that starts numbering at
  // 1.
  for (int i = 0; i < 3; ++i) Chama("N", status);
  Chama("N", status, "99");  // another key stays apart
  EXPECT_EQ(Scalar("SELECT string_agg(resolve_integracao || ':' || COALESCE(id_resolve_integracao::text, '-'), ',' "
                   "ORDER BY id_integracao_log) FROM norva_mat.integracao_log WHERE chave = '55'"),
            "0:2,0:3,1:-");
  // The marker text shows whether the next call writes to these columns; a stamp would replace it.
  Exec("UPDATE norva_mat.integracao_recurso SET ponteiro_integracao = 'antes', ultima_mensagem = 'antes'");
  api.Resposta = {200, R"({"status":"OK","message":"ok"})"};
  EXPECT_EQ(Chama("N", status), "OK");
  // Four rows: the three failures and the success, none of them pending.
  EXPECT_EQ(Scalar("SELECT string_agg(resolve_integracao::text, ',' ORDER BY id_integracao_log) FROM "
                   "norva_mat.integracao_log WHERE chave = '55'"),
            "0,0,0,0");
  EXPECT_EQ(Scalar("SELECT ponteiro_integracao || ultima_mensagem FROM norva_mat.integracao_recurso"), "antesantes");
  EXPECT_EQ(Linhas("chave = '99' AND resolve_integracao = 1"), 1);
  // A new failure with the same key and a different operation is another identifier.
  api.Resposta = {500, "fora"};
  // The identifier follows this last argument alone: the body sent still says insert, yet the row
  // is logged as EXCLUSÃO.
  Chama("N", status, "55", "D");
  EXPECT_EQ(Linhas("chave = '55' AND resolve_integracao = 1"), 1);
  EXPECT_EQ(Scalar("SELECT identificador FROM norva_mat.integracao_log WHERE resolve_integracao = 1 AND chave = '55'"),
            "EXCLUSÃO");
}

TEST_F(WebhookConnTest, CredentialsReachOnlyTheAuthorizationHeader) {
  ConfiguraWebhook(api.Url(""));
  int status = 0;
  // One accepted reply, one refused status and one unreadable body, so the search below covers the
  // rows of each outcome.
  for (const TResposta& r :
       {TResposta{200, R"({"status":"OK","message":""})"}, TResposta{401, ""}, TResposta{200, "x"}}) {
    api.Resposta = r;
    Chama("N", status);
  }
  EXPECT_EQ(Linhas(), 3);
  // concat_ws skips nulls. With the || operator a single null column would make the whole text
  // null, and that row would drop out of the count unnoticed.
  EXPECT_EQ(
      Linhas(std::string("concat_ws('|', identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno) "
                         "LIKE '%") +
             kSenha + "%'"),
      0);
  EXPECT_EQ(api.Recebidos().front().Corpo.find(kSenha), std::string::npos);
}

// The stored name is "ZentrovaWebhooks Prod", so the first lookups succeed by finding a part of it
// in another case, while RequestJson finds no API for the shorter name and returns the missing
// address document.
TEST_F(WebhookConnTest, LookupsMatchTheApiNameInAnyCaseAndInsideLongerNames) {
  ConfiguraWebhook(api.Url(""), "ZentrovaWebhooks Prod");
  TConexao conexao;
  EXPECT_TRUE(conexao.RecursoHabilitado("zentrovawebhooks", "RECLASSIFICACAO"));
  EXPECT_FALSE(conexao.RecursoHabilitado("Outra", "Reclassificacao"));
  EXPECT_EQ(conexao.RetornaNomeServico("ZENTROVAWEBHOOKS", "reclassificacao"), "webhooks/reclassificacao");
  // An unknown resource gives back the name it was asked for.
  EXPECT_EQ(conexao.RetornaNomeServico("ZentrovaWebhooks", "Inexistente"), "Inexistente");
  // RequestJson looks the API up by its exact name.
  int status = 0;
  TJSONObject corpo = TJSONObject::object();
  EXPECT_EQ(conexao.RequestJson("ZentrovaWebhooks", "I", "webhooks/reclassificacao", "1", corpo, status, "I", "N"),
            RetornaJsonErro("URL API não informado."));
}

// Only the first letter counts, so "Dx" behaves as "D". Unknown and empty text fall back to update
// with method 4, which keeps them apart from "U" and "G", whose operation is also update but whose
// methods are 1 and 2.
TEST(WebhookTexts, OperationsMethodsAndHead) {
  const struct {
    const char* letra;
    const char* operacao;
    int metodo;
  } casos[] = {{"I", "insert", 0}, {"U", "update", 1}, {"G", "update", 2}, {"D", "delete", 3},
               {"X", "update", 4}, {"", "update", 4},  {"Dx", "delete", 3}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.letra);
    EXPECT_EQ(RetornaOperacao(caso.letra), caso.operacao);
    EXPECT_EQ(RetornaMetodo(caso.letra), caso.metodo);
  }
  // The key goes in as text and comes out as a JSON number. Comparing the dumped text also fixes
  // the order of the fields.
  EXPECT_EQ(RetornaHeadJson("Reclassificacao", "delete", "123").dump(),
            R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":123})");
  EXPECT_EQ(RetornaJsonErro("Falhou \"x\""), R"({"errorCode":"404","status":"Erro","message":"Falhou \"x\""})");
}

}  // namespace
