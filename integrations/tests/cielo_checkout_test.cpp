// The card checkout: what each operation sends, its checks, the token renewal and what the
// recorders write on the order and its card history.
#include "integrations/Cielo_API_Checkout.h"

#include "core/reclassificacao.h"
#include "integrations/entradas_integracoes.h"
#include "integrations/tests/integracao_fixture.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"

namespace {

constexpr const char* kToken = "TokenPortadorSecreto123";

// The workstation's clock moved by `dias`, as SQL text: the token's validity is read against it.
std::string Momento(double dias) { return FormatDateTime("yyyy-mm-dd hh:nn:ss", Now() + dias); }

class CieloCheckoutTest : public IntegracaoTest {
protected:
  void SetUp() override {
    IntegracaoTest::SetUp();
    Exec(
        "INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token, validade_token)"
        " VALUES (4, 'Cielo Checkout', '" +
        api.Url("/") + "', 'loja', '" + kSenha + "', '" + kToken + "', '" + Momento(1.0 / 24) +
        "');"
        "INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
        "stored_procedure)"
        " SELECT 40 + n, 4, nome, caminho FROM (VALUES (1, 'CriarLinkPagamento', 'api/public/v1/products'),"
        " (2, 'AtualizarLinkPagamento', 'api/public/v1/products'), (3, 'ConsultarLinkPagamento', "
        "'api/public/v1/products'),"
        " (4, 'ExcluirLinkPagamento', 'api/public/v1/products'), (5, 'ConsultarPagamentoCheckoutOrderNumber', "
        "'api/public/v2/orders'),"
        " (6, 'ConsultarPagamentoIDLink', 'api/public/v1/products'), (7, 'CapturarTransacao', 'api/public/v2/orders'),"
        " (8, 'CancelarTransacao', 'api/public/v2/orders'), (9, 'Token', 'api/public/v2/token')) r(n, nome, caminho);"
        "INSERT INTO norva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo_integracao_api, "
        "id_integracao_api,"
        " percentual_pre_autorizacao) VALUES (9, 'CARTÃO CHECKOUT', 1, 4, 10), (8, 'BOLETO', 0, NULL, NULL);"
        "INSERT INTO norva_ven.produto (sequencial_produto, descricao, peso_liquido, codigo_unidade_medida) VALUES"
        " (1, 'PICANHA BOVINA MATURADA ESPECIAL', NULL, 'KG'), (2, 'LINGUIÇA TOSCANA', 2.5, 'KG');"
        "INSERT INTO norva_ven.pedido (sequencial_pedido, numero_pedido, id_especie_cobranca, id_link, "
        "order_number_link,"
        " cartao_situacao, situacao, data_entrega) VALUES (60, 1234, 9, 'lnk-1', 'ord-9', 'P', 'E', localtimestamp - "
        "interval '1 day');"
        "INSERT INTO norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
        " valor_unitario, tipo_unidade_medida) VALUES (1, 60, 1, 10, 50, 'P'), (2, 60, 2, 4, 30, 'U');"
        "SELECT setval('norva_ven.sq_historico_transacao_cartao', 100)");
    api.Responde = [this](const TPedidoRecebido& r) {
      if (r.Caminho == "/api/public/v2/token") return tokenResposta;
      return api.Resposta;
    };
  }
  // The card history so far: "operation/status/value" per row, oldest first.
  std::string Historico() {
    return Scalar(
        "SELECT string_agg(operacao || '/' || status || '/' || COALESCE(valor::text, '-'), ',' ORDER BY "
        "id_historico_transacao_cartao) FROM norva_ven.historico_transacao_cartao");
  }
  std::string Pedido(const std::string& colunas) {
    return Scalar("SELECT " + colunas + " FROM norva_ven.pedido WHERE sequencial_pedido = 60");
  }
  // A link already sent for 682,00 and the order's titles worth `titulos`.
  void Enviado(const std::string& titulos) {
    Exec(
        "INSERT INTO norva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, "
        "valor,"
        " status, vigencia_autorizacao) VALUES (1, 60, 'A', 682, 1, localtimestamp + interval '1 day');"
        "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, valor) VALUES (1, " +
        titulos +
        ");"
        "INSERT INTO norva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido) VALUES (1, "
        "60)");
  }
  std::string Opera(std::string (TCieloCheckout::*operacao)(const std::string&, std::string&),
                    const std::string& id = "60") {
    TCieloCheckout checkout;
    checkout.TempoLimiteMs = 3000;
    std::string retorno;
    return (checkout.*operacao)(id, retorno);
  }

  TResposta tokenResposta{200, R"({"access_token":"novo-token","expires_in":1200})"};
};

TEST_F(CieloCheckoutTest, TheOrderIsReadInCentsGramsAndItemLines) {
  TPedido pedido;
  ASSERT_TRUE(LePedido(*dataBase, 60, pedido));
  EXPECT_EQ(pedido.NUMERO_PEDIDO, "1234");
  EXPECT_EQ(pedido.VALOR_TOTAL, "68200");  // (10 x 50 + 4 x 30) plus 10%
  EXPECT_EQ(pedido.VALOR_ENVIADO, "00");
  EXPECT_EQ(pedido.VALOR_TOTAL_NOTA, "00");
  EXPECT_EQ(pedido.PESO, "20000");  // 10 kg and 4 units of 2,5 kg
  EXPECT_EQ(pedido.DESCRICAO_PRODUTOS,
            "PICANHA BOVINA MATUR -     10,000(KG) - R$500,00|"
            "LINGUIÇA TOSCANA     -     10,000(KG) - R$300,00|");
  EXPECT_FALSE(LePedido(*dataBase, 61, pedido));

  const struct {
    double valor;
    const char* centavos;
    const char* gramas;
  } casos[] = {{0, "00", "000"},
               {0.5, "50", "500"},
               {0.05, "05", "050"},
               {1234.5, "123450", "1234500"},
               {12.345, "1235", "12345"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.valor);
    EXPECT_EQ(TextoCentavos(caso.valor), caso.centavos);
    EXPECT_EQ(TextoGramas(caso.valor), caso.gramas);
  }
}

TEST_F(CieloCheckoutTest, StatusWordsAndTheirNumbers) {
  const struct {
    const char* palavra;
    int numero;
  } casos[] = {{"PENDENTE", 1},       {"pending", 1},      {"Pago", 2},
               {"PAID", 2},           {"NEGADO", 3},       {"denied", 3},
               {"EXPIRED", 4},        {"Expirado", 4},     {"CANCELADO", 5},
               {"voided", 5},         {"ANULADO", 5},      {"NÃO FINALIZADO", 6},
               {"não finalizado", 0}, {"not finished", 6}, {"AUTHORIZED", 7},
               {"autorizado", 7},     {"ChargeBack", 8},   {"", 0},
               {"OUTRO", 0}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.palavra);
    EXPECT_EQ(RetornaStatusTransacao(caso.palavra), caso.numero);
  }
}

TEST_F(CieloCheckoutTest, CreatingALinkSendsTheLinkDocumentAndRecordsIt) {
  api.Resposta = {201, R"({"id":"lnk-77","shortUrl":"https://cielo.link/x7","price":68200,)"
                       R"("expirationDate":"2026-04-01T12:00:00-03:00"})"};
  EXPECT_EQ(Opera(&TCieloCheckout::CriarLinkPagamento), "OK");
  const auto r = api.Recebidos().back();
  EXPECT_EQ(r.Metodo, "POST");
  EXPECT_EQ(r.Caminho, "/api/public/v1/products");
  EXPECT_EQ(r.Autorizacao, std::string("Bearer ") + kToken);
  EXPECT_EQ(r.Corpo,
            R"x({"Type":"Asset","name":"Pedido (1234)","description":"PICANHA BOVINA MATUR -     10,000(KG) - )x"
            R"x(R$500,00|LINGUIÇA TOSCANA     -     10,000(KG) - R$300,00|","showDescription":"true",)x"
            R"x("price":"68200","weight":"20000","shipping":{"type":"Free"},"SoftDescriptor":"Pedido1234"})x");
  EXPECT_EQ(Pedido("concat_ws('|', id_link, url_link, situacao, cartao_situacao, percentual_pre_autorizacao)"),
            "lnk-77|https://cielo.link/x7|E|P|10.0000");
  EXPECT_EQ(Historico(), "A/1/682.00");
  EXPECT_EQ(Scalar("SELECT to_char(vigencia_autorizacao, 'YYYY-MM-DD HH24:MI') || '|' || link_preautorizacao FROM "
                   "norva_ven.historico_transacao_cartao"),
            "2026-04-01 15:00|https://cielo.link/x7");
  EXPECT_EQ(Scalar("SELECT tipo || '|' || mensagem FROM norva.notificacao"),
            "E|Para pagar o pedido 1234 com cartão de crédito, acesse: https://cielo.link/x7");
  EXPECT_EQ(Scalar("SELECT identificador || '|' || chave || '|' || situacao FROM norva_mat.integracao_log"),
            "INCLUSÃO|60|Integração Concluida");

  // An update has no "showDescription"; a deletion records the local cancel.
  api.Resposta = {200, R"({"id":"lnk-77","shortUrl":"https://cielo.link/x7","price":70000})"};
  EXPECT_EQ(Opera(&TCieloCheckout::AtualizarLinkPagamento), "OK");
  EXPECT_EQ(api.Recebidos().back().Caminho, "/api/public/v1/products/lnk-77");
  EXPECT_EQ(api.Recebidos().back().Corpo.find("showDescription"), std::string::npos);
  api.Resposta = {204, ""};
  EXPECT_EQ(Opera(&TCieloCheckout::ExcluirLinkPagamento), "OK");
  EXPECT_EQ(api.Recebidos().back().Metodo, "DELETE");
  EXPECT_EQ(Pedido("COALESCE(id_link, '-') || cartao_situacao"), "-C");
  EXPECT_EQ(Historico(), "A/1/682.00,A/1/700.00,C/5/-");
}

TEST_F(CieloCheckoutTest, CaptureAndVoidPathsByTheAmounts) {
  const struct {
    const char* titulos;
    std::string resultado;
    const char* caminho;
  } casos[] = {
      {"682", "OK", "/api/public/v2/orders/ord-9/capture"},
      {"600", "OK", "/api/public/v2/orders/ord-9/capture?amount=60000"},
      {"700", "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.",
       ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.titulos);
    Exec(
        "DELETE FROM norva_ven.historico_transacao_cartao; DELETE FROM norva_fin.relacionamento_titulo_receber;"
        "DELETE FROM norva_fin.titulo_receber");
    Enviado(caso.titulos);
    const std::size_t antes = api.Recebidos().size();
    api.Resposta = {200, R"({"status":2})"};
    EXPECT_EQ(Opera(&TCieloCheckout::CapturarTransacao), caso.resultado);
    if (*caso.caminho) {
      EXPECT_EQ(api.Recebidos().back().Metodo, "PUT");
      EXPECT_EQ(api.Recebidos().back().Caminho, caso.caminho);
      EXPECT_EQ(api.Recebidos().back().Corpo, "{}");
      EXPECT_EQ(Historico(), std::string("A/1/682.00,V/2/") + caso.titulos + ".00");
      EXPECT_EQ(Pedido("cartao_situacao"), "A");
    } else {
      EXPECT_EQ(api.Recebidos().size(), antes);
    }
  }
  Exec(
      "DELETE FROM norva_ven.historico_transacao_cartao; DELETE FROM norva_fin.relacionamento_titulo_receber;"
      "DELETE FROM norva_fin.titulo_receber");
  Enviado("600");
  api.Resposta = {200, R"({"status":5})"};
  EXPECT_EQ(Opera(&TCieloCheckout::CancelarTransacao), "OK");
  EXPECT_EQ(api.Recebidos().back().Caminho, "/api/public/v2/orders/ord-9/void?amount=60000");
  EXPECT_EQ(Pedido("cartao_situacao"), "C");
  EXPECT_EQ(Opera(&TCieloCheckout::CancelarTransacao), "A Transação já está cancelado no sistema Cielo, Verifique.");
}

TEST_F(CieloCheckoutTest, ARecorderWritesOrderAndHistoryTogetherOrNeither) {
  Enviado("682");
  Exec("ALTER TABLE norva_ven.historico_transacao_cartao ADD CONSTRAINT sem_captura CHECK (operacao <> 'V')");
  api.Resposta = {200, R"({"status":2})"};
  EXPECT_NE(Opera(&TCieloCheckout::CapturarTransacao), "OK");
  EXPECT_EQ(Pedido("cartao_situacao"), "P");
  EXPECT_EQ(Historico(), "A/1/682.00");
}

TEST_F(CieloCheckoutTest, CaptureRepliesByStatus) {
  Enviado("682");
  const struct {
    const char* resposta;
    std::string resultado;
    bool grava;
  } casos[] = {
      {R"({"status":1})", "Erro ao capturar a transação: Transação em processamento", false},
      {R"({"status":6})", "Erro ao capturar a transação: Transação em processamento", false},
      {R"({"status":3})", "Erro ao capturar a transação: Transação não autorizada", false},
      {R"({"status":4})", "Erro ao capturar a transação: Transação expirada", false},
      {R"({"status":5})", "Erro ao capturar a transação: Transação cancelada pelo logista", false},
      {R"({"status":8})", "Erro ao capturar a transação: Transação cancelada pelo cliente", false},
      {R"({"status":0})", "OK", false},
      {R"({"status":"x"})", "'x' não é um número inteiro válido", false},
      {R"({"outro":1})", "Retorno da API sem o campo status. Por favor verifique.", false},
      {R"({"status":7})", "OK", true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.resposta);
    api.Resposta = {200, caso.resposta};
    EXPECT_EQ(Opera(&TCieloCheckout::CapturarTransacao), caso.resultado);
    EXPECT_EQ(Historico(), caso.grava ? "A/1/682.00,V/7/682.00" : "A/1/682.00");
  }
}

TEST_F(CieloCheckoutTest, ThePaymentQueryByOrderNumberRecordsPaidInAnyCaseTwice) {
  api.Resposta = {
      200, R"({"cart":{"items":[{"unitPrice":68200}]},"payment":{"createdDate":"2026-03-10T10:00:00-03:00",)"
           R"("finishedDate":"2026-03-10T10:05:00-03:00","status":"Paid","authorizationCode":"A1","brand":"Visa"}})"};
  EXPECT_EQ(Opera(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber), "OK");
  EXPECT_EQ(api.Recebidos().back().Caminho, "/api/public/v2/orders/ord-9");
  EXPECT_EQ(api.Recebidos().back().Metodo, "GET");
  EXPECT_EQ(Pedido("cartao_situacao"), "A");
  EXPECT_EQ(Historico(), "F/2/682.00");
  EXPECT_EQ(Scalar("SELECT to_char(data_evento, 'YYYY-MM-DD HH24:MI') || '|' || to_char(vigencia_autorizacao, "
                   "'YYYY-MM-DD HH24:MI') || '|' || bandeira || '|' || codigo_autorizacao FROM "
                   "norva_ven.historico_transacao_cartao"),
            "2026-03-10 13:00|2026-03-25 13:05|Visa|A1");
  Exec("UPDATE norva_ven.pedido SET data_alteracao = NULL");
  EXPECT_EQ(Opera(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber), "OK");
  EXPECT_EQ(Historico(), "F/2/682.00,F/2/682.00");

  // A reply without a pair the recorder needs writes nothing.
  api.Resposta = {200, R"({"cart":{"items":[{"unitPrice":1}]}})"};
  EXPECT_EQ(Opera(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber),
            "Retorno da API sem o campo payment. Por favor verifique.");
  EXPECT_EQ(Historico(), "F/2/682.00,F/2/682.00");
  Exec("UPDATE norva_ven.pedido SET order_number_link = NULL");
  EXPECT_EQ(Opera(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber),
            "Order Number Link não gerado para o pedido, Verifique.");
}

TEST_F(CieloCheckoutTest, AnEmpty404OfAnExpiredLinkRecordsTheExpiry) {
  Exec(
      "INSERT INTO norva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, "
      "valor,"
      " status, vigencia_autorizacao) VALUES (1, 60, 'A', 682, 1, localtimestamp + interval '1 day')");
  api.Resposta = {404, ""};
  EXPECT_EQ(Opera(&TCieloCheckout::ConsultarPagamentoIDLink), RetornaJsonErro("Erro ao executar "));
  EXPECT_EQ(api.Recebidos().back().Caminho, "/api/public/v1/products/lnk-1/payments");
  EXPECT_EQ(Historico(), "A/1/682.00");

  Exec("UPDATE norva_ven.historico_transacao_cartao SET vigencia_autorizacao = localtimestamp - interval '1 minute'");
  EXPECT_EQ(Opera(&TCieloCheckout::ConsultarPagamentoIDLink), "OK");
  EXPECT_EQ(Historico(), "A/1/682.00,C/4/0.00");
  EXPECT_EQ(Pedido("situacao || cartao_situacao || order_number_link"), "CCord-9");

  api.Resposta = {200, R"({"orders":[{"orderNumber":"ord-10","payment":{"createdDate":"2026-03-10T10:00:00Z",)"
                       R"("status":"AUTHORIZED","price":68200}}]})"};
  EXPECT_EQ(Opera(&TCieloCheckout::ConsultarPagamentoIDLink), "OK");
  EXPECT_EQ(Pedido("situacao || cartao_situacao || order_number_link || (data_alteracao IS NOT NULL)"), "AAord-10true");
  EXPECT_EQ(Historico(), "A/1/682.00,C/4/0.00,P/7/682.00");
  api.Resposta = {200, R"({"orders":[]})"};
  EXPECT_EQ(Opera(&TCieloCheckout::ConsultarPagamentoIDLink), "OK");
  EXPECT_EQ(Historico(), "A/1/682.00,C/4/0.00,P/7/682.00");
}

TEST_F(CieloCheckoutTest, ATokenPastItsValidityIsRenewedFirst) {
  Exec("UPDATE norva_mat.integracao_api SET validade_token = '" + Momento(-1.0 / SecsPerDay) + "'");
  api.Resposta = {200, R"({"cart":{"items":[]},"payment":{"createdDate":"2026-03-10T10:00:00Z",)"
                       R"("finishedDate":"2026-03-10T10:00:00Z","status":"PENDING"}})"};
  EXPECT_EQ(Opera(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber),
            "Retorno da API sem o campo items. Por favor verifique.");
  const auto recebidos = api.Recebidos();
  ASSERT_EQ(recebidos.size(), 2u);
  EXPECT_EQ(recebidos[0].Metodo, "POST");
  EXPECT_EQ(recebidos[0].Caminho, "/api/public/v2/token");
  EXPECT_EQ(recebidos[0].Autorizacao, BasicAuthorization("loja", kSenha));
  EXPECT_EQ(recebidos[1].Autorizacao, "Bearer novo-token");
  EXPECT_EQ(Scalar("SELECT token FROM norva_mat.integracao_api"), "novo-token");
  const double segundos = std::stod(Scalar("SELECT extract(epoch FROM validade_token - '" + Momento(0) +
                                           "'::timestamp) FROM norva_mat.integracao_api"));
  EXPECT_NEAR(segundos, 1200, 5);
  EXPECT_EQ(Linhas("chave = '' OR chave IS NULL"), 0);  // the token request is not logged

  Exec("UPDATE norva_mat.integracao_api SET validade_token = NULL");
  tokenResposta = {401, ""};
  EXPECT_EQ(Opera(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber), "Falha ao gerar novo token.");
  EXPECT_EQ(api.Recebidos().size(), 3u);
}

TEST_F(CieloCheckoutTest, ChecksBeforeAnyCallAndResourcesOff) {
  EXPECT_EQ(Opera(&TCieloCheckout::CapturarTransacao, "abc"), "Pedido não foi encontrado, Verifique.");
  Exec("UPDATE norva_ven.pedido SET id_especie_cobranca = NULL");
  EXPECT_EQ(Opera(&TCieloCheckout::CapturarTransacao), "Pedido não foi encontrado, Verifique.");
  Exec("UPDATE norva_ven.pedido SET id_especie_cobranca = 8");
  EXPECT_EQ(Opera(&TCieloCheckout::CapturarTransacao),
            "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
  Exec("UPDATE norva_ven.pedido SET id_especie_cobranca = 9, id_link = ' '");
  EXPECT_EQ(Opera(&TCieloCheckout::ConsultarLinkPagamento), "ID Link Checkout Cielo não localizado, Verifique.");
  EXPECT_TRUE(api.Recebidos().empty());
  Exec("UPDATE norva_ven.pedido SET id_link = 'lnk-1'");
  // With its resource off nothing is sent and the recorder finds the caller's empty reply.
  Exec("DELETE FROM norva_mat.integracao_recurso WHERE nome_recurso IN ('CapturarTransacao', 'ExcluirLinkPagamento')");
  EXPECT_EQ(Opera(&TCieloCheckout::CapturarTransacao), "Retorno da API vazio. Por favor verifique.");
  EXPECT_EQ(Opera(&TCieloCheckout::ExcluirLinkPagamento), "OK");
  EXPECT_EQ(Pedido("cartao_situacao"), "C");
  EXPECT_TRUE(api.Recebidos().empty());
}

TEST_F(CieloCheckoutTest, NoCredentialReachesTheLog) {
  Exec("UPDATE norva_mat.integracao_api SET validade_token = NULL");
  api.Resposta = {500, "erro"};
  Opera(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber);
  api.Resposta = {200, "{}"};
  Opera(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber);
  EXPECT_GT(Linhas(), 0);
  for (const char* segredo : {kSenha, kToken, "novo-token"})
    EXPECT_EQ(
        Linhas(std::string("concat_ws('|', identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno) "
                           "LIKE '%") +
               segredo + "%'"),
        0)
        << segredo;
}

TEST_F(CieloCheckoutTest, TheModuleHookCreatesTheCheckout) {
  Enviado("682");
  CriaCieloCheckout = nullptr;
  RegistraIntegracoes();
  ASSERT_TRUE(CriaCieloCheckout);
  api.Resposta = {200, R"({"status":2})"};
  std::string retorno;
  EXPECT_EQ(CriaCieloCheckout()->CapturarTransacao("60", retorno), "OK");
  EXPECT_EQ(retorno, R"({"status":2})");
  CriaCieloCheckout = nullptr;
  CriaReclassificacao = nullptr;
}

}  // namespace
