// The reclassification webhook: the document built per type (golden JSON), what is sent and
// logged, and the dataset-to-JSON rule.
#include "integrations/Webhooks_API_Reclassificacao.h"

#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "integrations/Webhooks_API_Conn.h"
#include "integrations/entradas_integracoes.h"
#include "integrations/tests/integracao_fixture.h"
#include "platform/base/exceptions.h"

namespace {

// Note 500 of supplier 7: its item is material 100, whose product 1 is made of products 2, 3
// and 4; reception 10 of that note brought products 2, 3, 4 and 1 itself.
constexpr const char* kNotaComposta = R"(
  INSERT INTO norva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (7, 'Frigorífico Sul', 70);
  INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
    data_entrada) VALUES (500, 1, 7, 1234, '1', '2026-03-10 08:30:00');
  INSERT INTO norva_mat.material (codigo_material, nome) VALUES (100, 'Carcaça'), (200, 'Dianteiro'), (300, 'Traseiro'),
    (400, 'Ponta de agulha');
  INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material) VALUES (1, 500, 100);
  INSERT INTO norva_ven.produto (sequencial_produto, codigo_material, codigo_produto, romaneio_composicao,
    apuracao_quantidade_expedida) VALUES (1, 100, 'P100', 0, 0), (2, 200, 'P200', 1, 0), (3, 300, 'P300', 0, 1),
    (4, 400, 'P400', 0, NULL);
  INSERT INTO norva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_item, quantidade) VALUES
    (1, 1, 2, 2), (2, 1, 3, 3), (3, 2, 4, 5), (4, 1, 4, 1);
  INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, numero_nota_entrada, serie, id_entidade) VALUES (10, 1234, '1', 70);
)";
// Kept apart from kNotaComposta, so a test decides whether reception 10 has items. Weights add up
// per product in the document: 100.5 + 50 = 150.5 for product 2 and 20.25 + 10 = 30.25 for product
// 3. The quantities sent are not sums of these rows: 4 + 1 goes out as 10, 0 + 7 as 8 and 9 as 1.
constexpr const char* kItensRecepcao = R"(
  INSERT INTO norva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto,
    almoxarifado_recepcao, peso, quantidade) VALUES
    (1, 10, 2, 3, 100.5, 4), (2, 10, 2, 3, 50, 1), (3, 10, 3, 3, 20.25, 0), (4, 10, 3, 3, 10, 7), (5, 10, 4, 3, 8, 9),
    (6, 10, 1, 3, 1, 1);
)";

// One element of "itens", with its fields in the document's order, because the bodies are compared
// as text. The quantity and weight are pasted without quotes, so the spelling of the number counts
// too: 150.50 would not match "150.5". Both warehouses are fixed at 3 and both addresses at a
// single blank, so the rows behind an expected item must use warehouse 3.
std::string Item(const char* origem, const char* destino, const char* quantidade, const char* peso) {
  return std::string(R"({"codigo_produto_origem":")") + origem +
         R"(","codigo_almoxarifado_origem":3,"id_endereco_origem":" ","codigo_produto_destino":")" + destino +
         R"(","codigo_almoxarifado_destino":3,"id_endereco_destino":" ","quantidade":)" + quantidade + R"(,"peso":)" +
         peso + "}";
}

// Leaves each test with the composition note stored and a stub that accepts. The reception's items
// are missing on purpose: without them no document is built, so a test that expects a request must
// insert some first.
class ReclassificacaoTest : public IntegracaoTest {
protected:
  void SetUp() override {
    IntegracaoTest::SetUp();
    // Only the stub's root is given here; the path /webhooks/reclassificacao seen in the requests
    // does not come from this argument.
    ConfiguraWebhook(api.Url(""));
    Exec(kNotaComposta);
    // The reply that makes Post return "OK". Tests of refusals replace it before they post.
    api.Resposta = {200, R"({"status":"OK","message":"recebido"})"};
  }
  // Uses a new TReclassificacao for each call, so nothing is carried from one post to the next
  // within a test. The limit of 2000 ms keeps a stub that does not answer from holding up the run.
  std::string Post(const std::string& id, const std::string& operacao = "I", const std::string& tipo = "NF") {
    TReclassificacao reclassificacao;
    reclassificacao.TempoLimiteMs = 2000;
    return reclassificacao.Post_Reclassificacao(id, operacao, tipo, "N");
  }
};

// Follows note 500 from its rows to the request and the log row, first as an insert and then as a
// delete.
TEST_F(ReclassificacaoTest, ACompositionReceptionIsPostedAsItsGoldenDocumentAndLogged) {
  Exec(kItensRecepcao);
  EXPECT_EQ(Post("500"), "OK");
  ASSERT_EQ(api.Recebidos().size(), 1u);
  const auto recebido = api.Recebidos()[0];
  EXPECT_EQ(recebido.Metodo, "POST");
  EXPECT_EQ(recebido.Caminho, "/webhooks/reclassificacao");
  // The note's item is the origin and the products received are the destinations. Codes are those
  // of the material (100, 200), not of the product (P100, P200). Item 6 is absent because product
  // 1 would be reclassified into itself.
  EXPECT_EQ(recebido.Corpo,
            R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":500,)"
            R"("dados":{"codigo_empresa":1,"data":"2026-03-10 08:30:00","documento":"NE500","itens":[)" +
                Item("100", "200", "10", "150.5") + "," + Item("100", "300", "8", "30.25") + "," +
                Item("100", "400", "1", "8") + "]}}");
  // A single row is expected here, so the query needs no order. A null in any of the three columns
  // would make the whole concatenation null and fail the comparison.
  EXPECT_EQ(Scalar("SELECT identificador || '|' || chave || '|' || situacao FROM norva_mat.integracao_log"),
            "INCLUSÃO|500|Integração Concluida");

  // The same note posted as "D" must change both the body's operation and the identifier logged.
  // The log now holds two rows, which is why the next query takes the newest by its key.
  EXPECT_EQ(Post("500", "D"), "OK");
  EXPECT_NE(api.Recebidos().back().Corpo.find(R"("operacao":"delete")"), std::string::npos);
  EXPECT_EQ(Scalar("SELECT identificador FROM norva_mat.integracao_log ORDER BY id_integracao_log DESC LIMIT 1"),
            "EXCLUSÃO");
}

TEST_F(ReclassificacaoTest, WhatSendsNothing) {
  // No reception: no document, so "OK" without a request or a row; likewise an id that is
  // no number (read as 0), and the resource switched off.
  EXPECT_EQ(Post("500"), "OK");
  EXPECT_EQ(Post("abc"), "OK");
  // From here on the items exist, so the null url alone explains why the last post sends nothing.
  Exec(kItensRecepcao);
  Exec("UPDATE norva_mat.integracao_api SET url = NULL");
  EXPECT_EQ(Post("500"), "OK");
  EXPECT_TRUE(api.Recebidos().empty());
  // One check at the end covers the three posts: none of them may have left a log row.
  EXPECT_EQ(Linhas(), 0);
}

// A key that reads as a number but is no JSON number would make the document invalid.
TEST_F(ReclassificacaoTest, AnIdThatIsNoJsonNumberSendsNothing) {
  // With the items in place note 500 would give a document, so the refusal can only come from the
  // form of the id.
  Exec(kItensRecepcao);
  // The message shows two blanks before 500: one belongs to the text, the other to the id, which
  // is reported untrimmed.
  EXPECT_EQ(Post(" 500"), "Identificador inválido para integração:  500");
  EXPECT_TRUE(api.Recebidos().empty());
  EXPECT_EQ(Linhas(), 0);
}

// The only item received is product 1, the same as the note's own, so no pair is left to send.
// SetUp stores the header of reception 10 for every test; it is the item row that turns the silent
// "OK" of an empty reception into this text.
TEST_F(ReclassificacaoTest, OnlyEqualProductsGiveTheMissingItemText) {
  Exec(
      "INSERT INTO norva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto,"
      " almoxarifado_recepcao, peso, quantidade) VALUES (6, 10, 1, 3, 1, 1)");
  EXPECT_EQ(Post("500"), "Não foi encontrado o item para a Reclassificacao informada: 500");
  EXPECT_TRUE(api.Recebidos().empty());
}

// The configured row keeps its url and only its name changes. Unlike a null url, which ends in a
// quiet "OK", a name that does not match exactly is reported to the caller as an error.
TEST_F(ReclassificacaoTest, AnApiFoundOnlyByALongerNameIsNotSentTo) {
  Exec(kItensRecepcao);
  Exec("UPDATE norva_mat.integracao_api SET nome = 'ZentrovaWebhooks Prod'");
  EXPECT_EQ(Post("500"), RetornaJsonErro("URL API não informado."));
  EXPECT_TRUE(api.Recebidos().empty());
}

// HTTP 200 alone is not success. A JSON reply whose status is not OK gives its message, a 200 that
// is not JSON gives the fixed text, and a 500 gives its raw body.
TEST_F(ReclassificacaoTest, PeerRefusalsComeBackAsTheirText) {
  Exec(kItensRecepcao);
  api.Resposta = {200, R"({"status":"ERRO","message":"Produto sem cadastro"})"};
  EXPECT_EQ(Post("500"), "Produto sem cadastro");
  api.Resposta = {200, "aceito"};
  EXPECT_EQ(Post("500"), MensagemJsonForaDoPadrao);
  api.Resposta = {500, "indisponível"};
  EXPECT_EQ(Post("500"), "indisponível");
}

// The caller's save sends its uncommitted rows; its rollback leaves the pending log row.
TEST_F(ReclassificacaoTest, ARolledBackCallerKeepsItsPendingRow) {
  // A failed exchange is needed here, because it is what leaves the log row pending.
  api.Resposta = {503, "fora do ar"};
  dataBase->StartTransaction();
  Executa(kItensRecepcao);
  // This text also proves that the uncommitted items were read: without them Post would return
  // "OK" and send nothing.
  EXPECT_EQ(Post("500"), "fora do ar");
  dataBase->Rollback();
  EXPECT_EQ(api.Recebidos().size(), 1u);
  // The row outlives the rollback, so it must be written outside the caller's transaction.
  EXPECT_EQ(Linhas("resolve_integracao = 1 AND chave = '500'"), 1);
}

TEST_F(ReclassificacaoTest, TheModuleHookCreatesTheWebhook) {
  Exec(kItensRecepcao);
  // Cleared first, so that the assertion below can only hold if the registration sets the hook.
  CriaReclassificacao = nullptr;
  RegistraIntegracoes();
  ASSERT_TRUE(CriaReclassificacao);
  EXPECT_EQ(CriaReclassificacao()->Post_Reclassificacao("500", "I", "NF", "N"), "OK");
  EXPECT_EQ(api.Recebidos().size(), 1u);
  // The hook is global and would otherwise stay set for the tests that follow.
  CriaReclassificacao = nullptr;
}

// Covers the types OP, FAT and EP with one set of rows. The warehouse is set to 3 on compositions
// and products, the value Item() expects.
TEST_F(ReclassificacaoTest, TheOtherTypesBuildTheirDocuments) {
  Exec(R"(
    INSERT INTO norva_fis.tipo_item_efd (id_tipo_item_efd) VALUES (4);
    UPDATE norva_mat.material SET id_tipo_item_efd = 4;
    INSERT INTO norva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao) VALUES
      (80, 2, 'C', '2026-03-11 10:00:00'), (81, 2, 'D', '2026-03-12 11:00:00');
    INSERT INTO norva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) VALUES (1, 80, 1), (2, 81, 1);
    INSERT INTO norva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto) VALUES (1, 80, 2);
    INSERT INTO norva_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_almoxarifado, peso)
      VALUES (1, 80, 2, 3, 12.5), (2, 80, 2, 3, 7.5);
    UPDATE norva_ven.composicao SET codigo_almoxarifado = 3;
    UPDATE norva_ven.produto SET codigo_almoxarifado = 3;
    INSERT INTO norva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso) VALUES
      (1, 2, 1, 30), (2, 2, 1, 12);
    INSERT INTO norva_ven.tipo_movimento_produto (id_tipo_movimento_produto, classe) VALUES (1, 'R');
    INSERT INTO norva_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto, documento, operacao, quantidade,
      quantidade2, id_tipo_movimento_produto, id_pesagem_desossa) VALUES
      (1, 3, 81, 'S', 1, 1, 1, 1), (2, 3, 81, 'S', 1, 1, 1, 2), (3, 2, 81, 'S', 0, 1, 1, 1),
      (9, 2, NULL, 'E', 1, 1, NULL, NULL);
    INSERT INTO norva_ven.pedido (sequencial_pedido, codigo_empresa, data_emissao, sequencial_romaneio) VALUES
      (60, 1, '2026-03-13 09:00:00', 700), (61, 1, '2026-03-12 09:00:00', 700);
    INSERT INTO norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
      seq_conta_corrente_entrada) VALUES (1, 60, 2, 9), (2, 61, 2, 9);
    INSERT INTO norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
      codigo_almoxarifado, peso) VALUES (1, 1, 4, 3, 5), (2, 2, 4, 3, 6), (3, 2, 2, 3, 1);
  )");
  // OP 80 adds two lots: 12.5 + 7.5 = 20, quantity 2. FAT 700 takes its date from order 61, the
  // earlier one, but adds the lots of both orders: 5 + 6 = 11; lot 3 drops out because product 2
  // would go into itself. EP 81 adds two weighings: 30 + 12 = 42. Its third movement, of product 2
  // with quantidade 0, gives no item. OP and FAT use product codes, while EP takes the origin's
  // material code.
  const struct {
    const char* tipo;
    const char* id;
    std::string dados;
  } casos[] = {
      {"OP", "80",
       R"("codigo_empresa":2,"data":"2026-03-11 10:00:00","documento":"OP80","itens":[)" +
           Item("P100", "P200", "2", "20") + "]"},
      // only the first order by date and document heads a load; the moves are the whole load's
      {"FAT", "700",
       R"("codigo_empresa":1,"data":"2026-03-12 09:00:00","documento":"ROM700","itens":[)" +
           Item("P400", "P200", "2", "11") + "]"},
      // only the child moved out by a reclassification movement of the weighing counts
      {"EP", "81",
       R"("codigo_empresa":2,"data":"2026-03-12 11:00:00","documento":"EP81","itens":[)" +
           Item("300", "P100", "2", "42") + "]"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    // Fatal on purpose: if a post fails, the last request received would belong to the previous
    // case.
    ASSERT_EQ(Post(caso.id, "I", caso.tipo), "OK");
    ASSERT_FALSE(api.Recebidos().empty());
    EXPECT_EQ(api.Recebidos().back().Corpo,
              std::string(R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":)") + caso.id +
                  R"(,"dados":{)" + caso.dados + "}}");
  }
  EXPECT_EQ(Post("81", "I", "OP"), "OK");  // not a reclassification table: nothing sent
  // One request for each case in the table, so the post just above added none.
  EXPECT_EQ(api.Recebidos().size(), 3u);
}

// Runs on the plain base fixture, as no note is needed.
TEST_F(IntegracaoTest, EachFieldKindBecomesItsJsonValue) {
  auto q = Consulta(
      "SELECT CAST('Ação' AS VARCHAR(10)) TEXTO, CAST(NULL AS VARCHAR(10)) TEXTO_NULO, CAST(12 AS NUMERIC(10)) INTEIRO,"
      " CAST(2.75 AS NUMERIC(15,4)) DECIMAL, CAST(NULL AS NUMERIC(15,2)) NUMERO_NULO,"
      " CAST('2026-03-10 08:30:05' AS TIMESTAMP) MOMENTO, CAST(NULL AS TIMESTAMP) MOMENTO_NULO,"
      " CAST('2026-03-10' AS PG_CATALOG.DATE) DIA, CAST(NULL AS PG_CATALOG.DATE) DIA_NULO,"
      " CAST('07:08:09' AS TIME) HORA, CAST(NULL AS TIME) HORA_NULA, TRUE LIGADO, CAST(NULL AS BOOLEAN) LIGADO_NULO"
      " FROM DUAL");
  // Nulls depend on the kind: text becomes "", a number 0, while dates, times and booleans stay
  // null. Names are in lower case and in the order of the SELECT, and 2.75 from NUMERIC(15,4)
  // carries no trailing zeros.
  EXPECT_EQ(LinhaParaJson(*q).dump(),
            R"({"texto":"Ação","texto_nulo":"","inteiro":12,"decimal":2.75,"numero_nulo":0,)"
            R"("momento":"2026-03-10 08:30:05","momento_nulo":null,"dia":"2026-03-10","dia_nulo":null,)"
            R"("hora":"07:08:09","hora_nula":null,"ligado":true,"ligado_nulo":null})");
}

}  // namespace
