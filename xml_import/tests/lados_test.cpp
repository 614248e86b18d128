// What the save writes beside the note: the distribution it fills itself (orders, freight),
// the return's bulletins and refund rule, the payable titles with their costs and approval.
#include "xml_import/tests/gravacao_fixture.h"

#include "platform/base/datetime.h"
#include "platform/base/rounding.h"

#include <cstdio>

using namespace xml_import_testing;

namespace {

// Two decimals with a point, the way PostgreSQL prints a numeric(…,2) as text, so computed amounts
// can be pasted into the expected strings: 2617.5 gives "2617.50".
std::string Dois(double v) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.2f", v);
  return texto;
}

class LadosXmlTest : public GravacaoXmlTest {
protected:
  // Registers the answer to the closing message, so it has to be called before Gravar, which
  // raises that message while it runs. The text must match in full.
  void Sucesso() { ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk); }
  // The payables replaced by rows of (value, days to due date, advance title or 0, approved).
  void Titulos(std::initializer_list<std::tuple<double, int, double, int>> linhas) {
    // The load has already put the document's own instalments in this table. They are removed one
    // by one from the top, so the rows given here are the only ones the save sees.
    TMemoryData& t = form->RxMTitulos;
    while (!t.IsEmpty()) {
      t.First();
      t.Delete();
    }
    for (const auto& [valor, dias, adiantamento, aprovado] : linhas) {
      t.Append();
      t.FieldByName("Fornecedor").SetAsFloat(2004);
      t.FieldByName("Valor").SetAsFloat(valor);
      // Due dates count from today rather than from the document's date. The query on the saved
      // titles gets the same day counts back as data_vencimento - data_emissao.
      t.FieldByName("DataVencimento").SetAsDateTime(Date() + dias);
      t.FieldByName("Aprovado").SetAsInteger(aprovado);
      // The third value serves twice: above zero it marks the row as an advance and names the
      // existing title to use. For an ordinary row SequencialTitulo is left unset.
      t.FieldByName("Adiantamento").SetAsInteger(adiantamento > 0 ? 1 : 0);
      if (adiantamento > 0) t.FieldByName("SequencialTitulo").SetAsFloat(adiantamento);
      t.Post();
    }
  }
  // Used as a scalar subquery, which PostgreSQL refuses if it returns more than one row. At most
  // one note numbered 123456 may therefore exist when a query uses it.
  static constexpr const char* kNota =
      "(SELECT sequencial_nota_entrada FROM norva_mat.nota_entrada WHERE nota_entrada = '123456')";
};

// Rows are entered out of due-date order on purpose. Sorted by days they are 10, 20 and 30, giving
// numbers 1, 2 and 3, and the 20-day advance keeps its own title, so 123456-2 is never written.
TEST_F(LadosXmlTest, ThePayablesBecomeTitlesNumberedByDueDateAndAnAdvanceIsTiedToTheNote) {
  Pronta();
  Adiantamento(60001, 500);
  // The three values add up to the note's total: (total - 800) + 500 + 300.
  const double total = form->nValotTotalNF;
  // Due in 30 days, an advance due in 20, due in 10: numbers 3 and 1, the advance uses up 2.
  Titulos({{total - 800, 30, 0, 1}, {500, 20, 60001, 0}, {300, 10, 0, 0}});
  Sucesso();
  // Gravar returns the error text, and an empty string means the save went through. The queries
  // below make sense only then, hence the ASSERT.
  ASSERT_EQ(Gravar(), "");
  EXPECT_EQ(
      Conta(std::string("SELECT string_agg(numero_titulo || ':' || valor || ':' || coalesce(situacao_aprovacao, '-')"
                        " || ':' || codigo_empresa_local || ':' || origem || ':' || (data_vencimento -"
                        " data_emissao), ',' ORDER BY numero_titulo) FROM norva_fin.titulo_pagar"
                        " WHERE sequencial_nota_entrada = ") +
            kNota + " AND sequencial_titulo_pagar <> 60001"),
      "123456-1:300.00:-:1:M:10,123456-3:" + Dois(total - 800) + ":A:1:M:30");
  // The advance is not copied into a new title: the existing row 60001 receives the note's
  // sequential.
  EXPECT_EQ(Conta(std::string("SELECT sequencial_nota_entrada = ") + kNota +
                  " FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 60001"),
            "t");
}

TEST_F(LadosXmlTest, TitleRefusalsLeaveNothing) {
  // A title of a supplier whose entity is inactive.
  Pronta();
  // One unapproved title for the whole note, so its value gives no reason for a refusal and only
  // the supplier changed below matters.
  Titulos({{form->nValotTotalNF, 10, 0, 0}});
  form->RxMTitulos.First();
  form->RxMTitulos.Edit();
  // 2003 is not the note's supplier, so the save first asks about the difference. That question is
  // answered yes below, which lets the save go on to the check of the inactive entity.
  form->RxMTitulos.FieldByName("Fornecedor").SetAsFloat(2003);
  form->RxMTitulos.Post();
  server.exec(
      "UPDATE norva_ven.entidade SET ativa = 0 WHERE id_entidade = (SELECT id_entidade FROM"
      " norva_mat.fornecedor WHERE codigo_fornecedor = 2003)");
  ui.ExpectMessageContaining("O Fornecedor informado no Título a Pagar é diferente").Answer(mrYes);
  EXPECT_EQ(Gravar(),
            "Erro ao importar nota 123456 -  - Atenção! Esse Fornecedor encontra-se inativado no Sistema."
            " Verificar o Cadastro de Entidades! ");
  // An advance on a note worth nothing.
  form.reset();
  // A new form with a freshly loaded note, so neither the changed supplier nor the old titles
  // carry over into the second refusal.
  Pronta();
  Adiantamento(60002, 100);
  Titulos({{0, 10, 60002, 0}});
  // The total is held both as a number and as the document's text, and both are set to zero so
  // that they agree.
  form->nValotTotalNF = 0;
  form->ValorTotal = "0";
  EXPECT_EQ(Gravar(),
            "Erro ao importar nota 123456 - Atenção! Não é possível adicionar título, pois o valor total da"
            " nota é igual a zero!");
  // Counted after both refusals, so one leftover note or title from either attempt would show
  // here.
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada WHERE nota_entrada = '123456'"), "0");
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_fin.titulo_pagar WHERE numero_titulo LIKE '123456-%'"), "0");
  // The advance must stay free for another note, so its link is still null, shown as '-'.
  EXPECT_EQ(Conta("SELECT coalesce(sequencial_nota_entrada::text, '-') FROM norva_fin.titulo_pagar"
                  " WHERE sequencial_titulo_pagar = 60002"),
            "-");
}

TEST_F(LadosXmlTest, AFreightCategoryCostsTheFreightOnItsAccountAndTheTitlesShareIt) {
  Pronta(
      "UPDATE norva_mat.categoria_nota_entrada SET frete = 1, empenho_frete = 555, objeto_custo_frete = 77,"
      " obter_conta_doc_referenciado = 0 WHERE sequencial_categoria_entrada = 60001;"
      "INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (77, 'FRETES', 1)");
  // The expected freight cost is the sum of the net values of all item rows, taken before the save
  // runs.
  double frete = 0;
  TMemoryData& t = form->RxMemoryData;
  for (t.First(); !t.Eof(); t.Next()) frete += t.FieldByName("ProdutoValorLiquido").AsFloat();
  // A fault on the titles: nothing written, and the distribution the save made is taken back.
  server.exec(
      "CREATE FUNCTION public.falha_injetada() RETURNS trigger LANGUAGE plpgsql AS"
      " $$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$;"
      "CREATE TRIGGER f BEFORE INSERT ON norva_fin.titulo_pagar FOR EACH ROW EXECUTE FUNCTION public.falha_injetada()");
  // The trigger fails at the first title insert, and its text must come through in the message
  // Gravar returns.
  EXPECT_NE(Gravar().find("falha injetada"), std::string::npos);
  EXPECT_EQ(form->RxMDistribuicaoCusto.RecordCount(), 0);
  // With the trigger gone the same form is saved again. This works as a retry because the failed
  // attempt left no distribution rows behind.
  server.exec("DROP TRIGGER f ON norva_fin.titulo_pagar");
  Sucesso();
  ASSERT_EQ(Gravar(), "");
  EXPECT_EQ(Conta(std::string("SELECT string_agg(codigo_empenho || ':' || codigo_objeto_custo || ':' || valor, ',')"
                              " FROM norva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = ") +
                  kNota),
            "555:77:" + Dois(frete));
  // Every title's value lands on the freight's account and cost object.
  EXPECT_EQ(Conta(std::string("SELECT bool_and(c.codigo_empenho = 555 AND c.valor = t.valor) || ':' || count(*)"
                              " FROM norva_fin.titulo_pagar t JOIN norva_fin.custo_titulo_pagar c USING"
                              " (sequencial_titulo_pagar) WHERE t.sequencial_nota_entrada = ") +
                  kNota),
            "true:" + std::to_string(form->RxMTitulos.RecordCount()));
}

TEST_F(LadosXmlTest, AnEmptyDistributionTakesTheDirectOrdersCostLines) {
  // The two cost lines are 10 and 20, so the shares are 10/30 and 20/30. The item's own value of
  // 100 plays no part in them.
  server.exec(
      "INSERT INTO norva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor)"
      " VALUES (2026, 916, 1, 2004);"
      "INSERT INTO norva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,"
      " valor_total) VALUES (960003, 2026, 916, 1403, 100);"
      "INSERT INTO norva_mat.item_compra_custo (id_item_compra_custo, id_item_compra, codigo_empenho, valor)"
      " VALUES (1, 960003, 101, 10), (2, 960003, 102, 20)");
  Pronta();
  // The order is written as year/number and matches ano_ordem_compra 2026 and numero_ordem_compra
  // 916 inserted above.
  form->Memo_OrdemCompra->Lines().Add("2026/916");
  form->ordemCompraDireta = 1;
  // Each direct-application row of the material gets its own shares (a third and two thirds of
  // its value with its freight and taxes): rows of 2617.50 and 1000.00.
  TMemoryData& t = form->RxMemoryData;
  // Only rows converted to material 1403, the one on the order, are marked for direct application.
  // The others must get no cost lines.
  for (t.First(); !t.Eof(); t.Next())
    if (t.FieldByName("ProdutoPara").AsString() == "1403") {
      t.Edit();
      t.FieldByName("AplicacaoDireta").SetAsInteger(1);
      t.Post();
    }
  Sucesso();
  ASSERT_EQ(Gravar(), "");
  // Ordering by id shows the lines as they were written, one item row after the other: 2617.50
  // gives 872.50 and 1745.00, then 1000.00 gives 333.33 and 666.67, each pair adding up to its row
  // again.
  EXPECT_EQ(Conta(std::string("SELECT string_agg(codigo_empenho || ':' || valor, ',' ORDER BY"
                              " id_objeto_custo_item_entrada) FROM norva_mat.objeto_custo_item_entrada"
                              " WHERE sequencial_nota_entrada = ") +
                  kNota),
            "101:872.50,102:1745.00,101:333.33,102:666.67");
  // A distribution the clerk started gets nothing from the orders.
  form.reset();
  Pronta();
  form->Memo_OrdemCompra->Lines().Add("2026/916");
  form->ordemCompraDireta = 1;
  TMemoryData& itens = form->RxMemoryData;
  for (itens.First(); !itens.Eof(); itens.Next())
    if (itens.FieldByName("ProdutoPara").AsString() == "1403") {
      itens.Edit();
      itens.FieldByName("AplicacaoDireta").SetAsInteger(1);
      itens.Post();
    }
  TMemoryData& d = form->RxMDistribuicaoCusto;
  // Append needs an open table, and the distribution may still be closed at this point.
  if (!d.Active()) d.Open();
  d.Append();
  // The clerk's row is for 1401 while the order covers 1403. One row for any material is thus
  // enough to hold back the orders' lines for the whole note.
  d.FieldByName("ProdutoPara").SetAsString("1401");
  d.FieldByName("CodigoContaContabil").SetAsFloat(103);
  d.FieldByName("Valor").SetAsFloat(1);
  d.Post();
  // Called directly instead of through Gravar, so the count below shows the effect of this step
  // alone.
  form->rateiaCustoOrdensCompra();
  EXPECT_EQ(d.RecordCount(), 1);
}

TEST_F(LadosXmlTest, AReturnSettlesItsBulletinsAndACardPaidOrderFixesTheRefundRule) {
  server.exec(
      "INSERT INTO norva_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (91, 'CT'), (92, 'BO');"
      "INSERT INTO norva_ven.pedido (sequencial_pedido, id_especie_cobranca) VALUES (9101, 91), (9102, 92);"
      "INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao)"
      " VALUES (9201, 9101, 'D'), (9202, 9102, 'R'), (9203, 9102, NULL)");
  // The first pass uses bulletin 9201, whose order 9101 has the 'CT' charge type. The second uses
  // 9203 on order 9102, of type 'BO'. Bulletin 9202, operation 'R', is in both passes.
  for (const bool cartao : {true, false}) {
    form.reset();
    // Undoes the previous pass: bulletins are unlinked first, then titles and items go before the
    // note they refer to. Without this, kNota could find two notes and 9201 would still be linked.
    server.exec(
        "UPDATE norva_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = NULL, nota_entrada = NULL;"
        "DELETE FROM norva_fin.titulo_pagar WHERE numero_titulo LIKE '123456-%';"
        "DELETE FROM norva_mat.item_entrada WHERE sequencial_nota_entrada IN (SELECT sequencial_nota_entrada"
        " FROM norva_mat.nota_entrada WHERE nota_entrada = '123456');"
        "DELETE FROM norva_mat.nota_entrada WHERE nota_entrada = '123456'");
    Pronta();
    // Set by hand here in place of choosing a category that asks for bulletins.
    form->solicita_boletim_ocorrencia = 1;
    form->GRB_RegraFinanceira->SetVisible(true);
    form->cxDB_RegraFinanceira->SetEnabled(false);
    TMemoryData& b = form->RxMemoryBO;
    if (!b.Active()) b.Open();
    // Each pass pairs one bulletin that must be linked with the redelivery 9202 that must not, so
    // a save linking every listed row would fail.
    for (double id : {cartao ? 9201.0 : 9203.0, 9202.0}) {
      b.Append();
      b.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").SetAsFloat(id);
      b.Post();
    }
    ui.ExpectMessageContaining("Documento 123456").Answer(mrOk);
    ASSERT_EQ(Gravar(), "") << cartao;
    // Linking sets two columns: the note's sequential and nota_entrada, which receives 1 and not
    // the number 123456. A null operation, as on 9203, is linked like 'D'.
    EXPECT_EQ(Conta(std::string("SELECT string_agg(id_boletim_ocorrencia_dev || ':' || coalesce(nota_entrada, 0), ','"
                                " ORDER BY 1) FROM norva_ven.boletim_ocorrencia_dev WHERE sequencial_nota_entrada = ") +
                    kNota),
              cartao ? "9201:1" : "9203:1")
        << "a redelivery bulletin is never linked";
    // No rule is chosen in the test, so the 'R' comes from the save itself. With no 'CT' order
    // among the bulletins, the column stays null.
    EXPECT_EQ(Conta(std::string("SELECT coalesce(regra_financeira_devolucao, '-') FROM norva_mat.nota_entrada"
                                " WHERE sequencial_nota_entrada = ") +
                    kNota),
              cartao ? "R" : "-");
  }
}

}  // namespace
