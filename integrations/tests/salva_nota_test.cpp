// The unified note detail's close, end to end with the module's reclassification webhook: the
// hook set as the module sets it, the document sent to a stub of the webhook API from inside
// the save's transaction, and a refusal that fails the save while its log row stays.
#include "receipt/tests/nota_entrada_detalhe_fixture.h"

#include "core/cielo_checkout.h"
#include "core/reclassificacao.h"
#include "integrations/entradas_integracoes.h"
#include "integrations/tests/stub_api.h"
#include "platform/base/exceptions.h"

namespace {

class SalvaNotaWebhookTest : public NotaEntradaDetalheDbTest {
protected:
  SalvaNotaWebhookTest() {
    server.exec(
        "UPDATE norva_mat.nota_entrada SET total_produtos = 100, valor_total = 100 WHERE sequencial_nota_entrada = 101;"
        "INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (1, "
        "'ZentrovaWebhooks', '" +
        api.Url("") +
        "', 'integra', 'segredo');"
        "INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
        "stored_procedure)"
        " VALUES (1, 1, 'Reclassificacao', 'reclassificacao');"
        "INSERT INTO norva_fis.tipo_item_efd (id_tipo_item_efd) VALUES (4);"
        "UPDATE norva_mat.material SET id_tipo_item_efd = 4;"
        "INSERT INTO norva_ven.produto (sequencial_produto, codigo_material) VALUES (1, 501), (2, 502);"
        "INSERT INTO norva_mat.conta_corrente_estoque (id_conta_corrente_estoque, sequencial_material) VALUES (1, 9);"
        "INSERT INTO norva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_nota_entrada,"
        " sequencial_item_entrada, codigo_material, sequencial_estoque) VALUES (1, 101, 1, 502, 9);"
        // the reception of note 5001 brought product 2, a part of product 1 (the note's material 501)
        "INSERT INTO norva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_item, quantidade)"
        " VALUES (1, 1, 2, 1);"
        "INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, numero_nota_entrada, serie, id_entidade)"
        " VALUES (10, 5001, '1', 11);"
        "INSERT INTO norva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
        "sequencial_produto,"
        " almoxarifado_recepcao, peso, quantidade) VALUES (1, 10, 2, 601, 12.5, 1)");
    Item(101, 1, 100);
    Titulo(101, 1, 100);
    RegistraIntegracoes();
  }
  ~SalvaNotaWebhookTest() override {
    CriaReclassificacao = nullptr;
    CriaCieloCheckout = nullptr;
  }

  // Closes note 101 from the form; the error of the save, empty when it went through.
  std::string Fecha() {
    std::string erro;
    AbreLista();
    ui.OnForm("F_Nota_Entrada_Detalhe_Novo")
        .Do([&](TForm& form) {
          auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
          try {
            f.b_conferir_notaClick(f.b_conferir_nota);
          } catch (const Exception& e) {
            erro = e.Message();
          }
        })
        .Click("B_Sair");
    Posiciona(101);
    lista->B_AlteraClick(nullptr);
    ui.Verify();
    lista.reset();
    return erro;
  }

  TStubApi api;
};

TEST_F(SalvaNotaWebhookTest, TheCloseSendsTheNoteAndARefusalFailsIt) {
  api.Resposta = {200, R"({"status":"ERRO","message":"Produto 502 sem cadastro"})"};
  EXPECT_EQ(Fecha(), "Erro ao comunicar com o WebHooks Produto 502 sem cadastro");
  EXPECT_EQ(Situacao(101), "A");
  // the save rolled back; the webhook's log, on its own connection, stays pending
  EXPECT_EQ(
      server.scalar("SELECT COUNT(*) FROM norva_mat.integracao_log WHERE chave = '101' AND resolve_integracao = 1"),
      "1");

  api.Resposta = {200, R"({"status":"OK","message":"recebido"})"};
  EXPECT_EQ(Fecha(), "");
  EXPECT_EQ(Situacao(101), "F");
  ASSERT_EQ(api.Recebidos().size(), 2u);
  const std::string corpo = api.Recebidos().back().Corpo;
  EXPECT_EQ(
      corpo.rfind(
          R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":101,"dados":{"codigo_empresa":1,)", 0),
      0u)
      << corpo;
  EXPECT_NE(
      corpo.find(R"("documento":"NE101","itens":[{"codigo_produto_origem":"501","codigo_almoxarifado_origem":601,)"
                 R"("id_endereco_origem":" ","codigo_produto_destino":"502","codigo_almoxarifado_destino":601,)"
                 R"("id_endereco_destino":" ","quantidade":1,"peso":12.5}]}})"),
      std::string::npos)
      << corpo;
  EXPECT_EQ(server.scalar("SELECT COUNT(*) FROM norva_mat.integracao_log WHERE resolve_integracao = 1"), "0");
}

}  // namespace
