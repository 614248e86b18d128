// The reclassification webhook announced from the note's save: its conditions in order, the
// one-shot announcement, a peer's error failing the save, and the call that waits for the
// integrations.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "core/reclassificacao.h"
#include "platform/base/exceptions.h"

#include <string>

namespace {

// Stands in for the real webhook client. It writes the arguments of each call to a string owned by
// the test and returns a fixed answer, so nothing goes over the network.
class ReclassificacaoTeste : public IReclassificacao {
public:
  ReclassificacaoTeste(std::string* chamadas, const std::string& resposta) : chamadas_(chamadas), resposta_(resposta) {}
  std::string Post_Reclassificacao(const std::string& Id, const std::string& Operacao, const std::string& Tipo,
                                   const std::string& Json) override {
    *chamadas_ += Id + "|" + Operacao + "|" + Tipo + "|" + Json + ";";
    return resposta_;
  }

private:
  // Not owned. The log lives in the test because the factory makes a new object on each call, and
  // the record has to outlive them.
  std::string* chamadas_;
  // A copy taken at construction, so a new answer set in the test reaches only objects made
  // afterwards.
  std::string resposta_;
};

class ReclassificacaoTest : public DetalheTest {
protected:
  ReclassificacaoTest() {
    // Fulfils every data condition for note 101: a resource whose API has an address, and an item
    // 501 with one composed item 502 under it. A test can then break one condition at a time.
    server.exec(
        "INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'ZentrovaWebhooks', "
        "'http://127.0.0.1:9');"
        "INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso)"
        " VALUES (1, 1, 'Reclassificacao');"
        "INSERT INTO norva_fis.tipo_item_efd (id_tipo_item_efd) VALUES (4);"
        "INSERT INTO norva_mat.material (codigo_material, nome, id_tipo_item_efd) VALUES"
        " (501, 'TRASEIRO', 4), (502, 'PICANHA', 4);"
        "INSERT INTO norva_ven.produto (sequencial_produto, codigo_material) VALUES (1, 501), (2, 502);"
        "INSERT INTO norva_mat.conta_corrente_estoque (id_conta_corrente_estoque, sequencial_material) VALUES (1, 9);"
        "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material)"
        " VALUES (1, 101, 501);"
        "INSERT INTO norva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_nota_entrada,"
        " sequencial_item_entrada, codigo_material, sequencial_estoque) VALUES (1, 101, 1, 502, 9)");
  }
  // The factory is shared beyond the fixture and may hold a lambda with references to a test's
  // locals, so it is emptied before the next test runs.
  ~ReclassificacaoTest() override { CriaReclassificacao = nullptr; }
};

TEST_F(ReclassificacaoTest, OnlyASaveWithEveryConditionAnnouncesAndOnlyOnce) {
  std::string chamadas;
  std::string resposta = "OK";
  // Captures by reference: the answer is read when the object is made, which lets the later
  // assignment of an error text take effect without replacing the factory.
  CriaReclassificacao = [&] { return std::make_unique<ReclassificacaoTeste>(&chamadas, resposta); };
  Abre();
  NaNota(101, [&](TQuery&) {
    struct Caso {
      const char* nome;
      int op;
      const char* operacao;
      const char* envia;
      const char* antes;  // a statement run first, empty for none
      const char* depois;
    };
    // Each case breaks exactly one condition and keeps the others fulfilled, so the missing call
    // can be traced to that condition.
    for (const Caso& caso :
         {Caso{"delete", 1, "I", "S", "", ""},
          Caso{"resource off", 0, "I", "S", "UPDATE norva_mat.integracao_api SET url = NULL",
               "UPDATE norva_mat.integracao_api SET url = 'http://127.0.0.1:9'"},
          Caso{"operation N", 0, "N", "S", "", ""}, Caso{"already sent", 0, "I", "N", "", ""},
          Caso{"no composed items", 0, "I", "S", "DELETE FROM norva_mat.item_entrada_composto",
               "INSERT INTO norva_mat.item_entrada_composto (id_item_entrada_composto,"
               " sequencial_nota_entrada, sequencial_item_entrada, codigo_material, sequencial_estoque)"
               " VALUES (1, 101, 1, 502, 9)"}}) {
      SCOPED_TRACE(caso.nome);
      if (*caso.antes) server.exec(caso.antes);
      detalhe->Tipo_Operacao = caso.operacao;
      detalhe->EnviaWebHooks = caso.envia;
      detalhe->enviaReclassificacaoNota(caso.op);
      // The log is never cleared, so this also proves that no earlier case made a call.
      EXPECT_EQ(chamadas, "");
      // Restores the data, otherwise the next case would be silent for this case's reason.
      if (*caso.depois) server.exec(caso.depois);
    }
    for (const char* operacao : {"I", "D"}) {
      detalhe->Tipo_Operacao = operacao;
      detalhe->EnviaWebHooks = "S";
      detalhe->enviaReclassificacaoNota(0);
      EXPECT_EQ(detalhe->EnviaWebHooks, "N");
      detalhe->enviaReclassificacaoNota(0);  // a second save sends nothing
    }
    // Four calls leave two entries, one per operation, because the first call of each pair sets
    // the flag to N.
    EXPECT_EQ(chamadas, "101|I|NF|N;101|D|NF|N;");

    resposta = "Erro 500: indisponível";
    detalhe->EnviaWebHooks = "S";
    try {
      detalhe->enviaReclassificacaoNota(0);
      ADD_FAILURE() << "the save should fail";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Erro ao comunicar com o WebHooks Erro 500: indisponível");
    }
    // After an error the flag stays S, so the announcement is still pending for the next save.
    EXPECT_EQ(detalhe->EnviaWebHooks, "S");
  });
}

// Sets no factory, so the call fails with the waiting message, wrapped in the same prefix as a
// peer's error.
TEST_F(ReclassificacaoTest, WithoutTheIntegrationsTheSaveFailsWithTheWaitingMessage) {
  Abre();
  NaNota(101, [&](TQuery&) {
    detalhe->Tipo_Operacao = "I";
    detalhe->EnviaWebHooks = "S";
    try {
      detalhe->enviaReclassificacaoNota(0);
      ADD_FAILURE() << "the save should fail";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(),
                "Erro ao comunicar com o WebHooks Esta função ainda não está disponível nesta versão do módulo.");
    }
    // With the resource off nothing is called at all.
    server.exec("UPDATE norva_mat.integracao_api SET url = NULL");
    // Made outside any try block: an exception here would fail the test.
    detalhe->enviaReclassificacaoNota(0);
  });
}

}  // namespace
