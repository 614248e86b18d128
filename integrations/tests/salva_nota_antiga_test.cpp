// The older note detail's save, end to end with the module's reclassification webhook: the
// hook set as the module sets it and the note's document sent to a stub of the webhook API.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "core/cielo_checkout.h"
#include "core/reclassificacao.h"
#include "integrations/entradas_integracoes.h"
#include "integrations/tests/stub_api.h"
#include "platform/base/exceptions.h"

namespace {

// The api member is constructed before this constructor's body runs, so the stub's address is
// already known when the API row is inserted. The destructor puts both hooks back to null because
// they outlive the fixture, and a later test in the same process would otherwise still reach the
// webhook code.
class SalvaNotaAntigaWebhookTest : public DetalheTest {
protected:
  SalvaNotaAntigaWebhookTest() {
    // The composition runs both ways: product 1 takes one of product 2, and product 2 takes three
    // of product 1. Product 2 has romaneio_composicao set and fills both reception rows, so the
    // expected quantity is 3 + 3 = 6, not the received 2 + 1 = 3, while the weight is the plain
    // sum 30 + 15 = 45.
    server.exec(
        "INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'ZentrovaWebhooks', '" +
        api.Url("") +
        "');"
        "INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
        "stored_procedure)"
        " VALUES (1, 1, 'Reclassificacao', 'reclassificacao');"
        "INSERT INTO norva_fis.tipo_item_efd (id_tipo_item_efd) VALUES (4);"
        "INSERT INTO norva_mat.material (codigo_material, nome, id_tipo_item_efd) VALUES (501, 'TRASEIRO', 4), (502, "
        "'PICANHA', 4);"
        "INSERT INTO norva_ven.produto (sequencial_produto, codigo_material, romaneio_composicao) VALUES (1, 501, 0), "
        "(2, 502, 1);"
        "INSERT INTO norva_mat.conta_corrente_estoque (id_conta_corrente_estoque, sequencial_material) VALUES (1, 9);"
        "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material)"
        " VALUES (1, 101, 501);"
        "INSERT INTO norva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_nota_entrada,"
        " sequencial_item_entrada, codigo_material, sequencial_estoque) VALUES (1, 101, 1, 502, 9);"
        "INSERT INTO norva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_item, quantidade)"
        " VALUES (1, 1, 2, 1), (2, 2, 1, 3);"
        "INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, numero_nota_entrada, serie, id_entidade)"
        " VALUES (10, 5001, '1', 11);"
        "INSERT INTO norva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
        "sequencial_produto,"
        " almoxarifado_recepcao, peso, quantidade) VALUES (1, 10, 2, 7, 30, 2), (2, 10, 2, 7, 15, 1)");
    RegistraIntegracoes();
  }
  ~SalvaNotaAntigaWebhookTest() override {
    CriaReclassificacao = nullptr;
    CriaCieloCheckout = nullptr;
  }
  TStubApi api;
};

TEST_F(SalvaNotaAntigaWebhookTest, TheSaveSendsTheNoteOnceAndARefusalFailsIt) {
  Abre();
  NaNota(101, [&](TQuery&) {
    // An HTTP 200 alone does not count as acceptance: this body has neither of the expected
    // fields, so the send must raise.
    api.Resposta = {200, "sem as palavras"};
    detalhe->Tipo_Operacao = "D";
    detalhe->EnviaWebHooks = "S";
    try {
      detalhe->enviaReclassificacaoNota(0);
      ADD_FAILURE() << "the save should fail";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(),
                "Erro ao comunicar com o WebHooks Atenção Json fora do padrão esperado pelo Zentrova ERP! "
                "Campos esperados: status e message, por favor verifique!");
    }
    // The flag has to survive the refusal, since the next call sends only while it is still "S".
    EXPECT_EQ(detalhe->EnviaWebHooks, "S");

    // The key mensagem is accepted here in place of message, though the error text names only
    // message.
    api.Resposta = {200, R"({"status":"OK","mensagem":"ok"})"};
    detalhe->enviaReclassificacaoNota(0);
    EXPECT_EQ(detalhe->EnviaWebHooks, "N");
    detalhe->enviaReclassificacaoNota(0);  // sent once
  });
  // Three calls gave two requests, the refused one and the accepted one. ASSERT stops the test
  // here because back() on an empty vector is undefined.
  ASSERT_EQ(api.Recebidos().size(), 2u);
  const std::string corpo = api.Recebidos().back().Corpo;
  EXPECT_EQ(corpo.rfind(R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":101,)", 0), 0u) << corpo;
  // product 2 is shipped as its composition (3 parts) on each of its two rows
  EXPECT_NE(
      corpo.find(R"("itens":[{"codigo_produto_origem":"501","codigo_almoxarifado_origem":7,"id_endereco_origem":" ",)"
                 R"("codigo_produto_destino":"502","codigo_almoxarifado_destino":7,"id_endereco_destino":" ",)"
                 R"("quantidade":6,"peso":45}]}})"),
      std::string::npos)
      << corpo;
  // Both rows end at 0: the refusal's row is resolved by the accepted send of the same note, and
  // the third call adds no row.
  EXPECT_EQ(
      server.scalar("SELECT string_agg(identificador || '/' || resolve_integracao, ',' ORDER BY id_integracao_log) "
                    "FROM norva_mat.integracao_log"),
      "EXCLUSÃO/0,EXCLUSÃO/0");
}

}  // namespace
