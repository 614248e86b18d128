// The Tesquira layout: its page against a golden grid, the note type's mark by the company's
// parameters, the payable titles on one line, the 13-item limit and the printer set-up after the
// job opens.
#include "platform/base/exceptions.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Tesquira.h"
#include "printing/tests/layouts_fixture.h"

namespace {

class Tesquira : public LayoutsDbTest {};

TEST_F(Tesquira, PrintsTheSupplierTheTitlesOnOneLineAndTheItems) {
  server.exec(SqlNotaLayout(88701, 3, 3, 250));
  server.exec("UPDATE norva_ven.parametros SET imprime_tipo_nota = 2 WHERE codigo_empresa = 1");
  imprime_nota_entrada_tesquira(nullptr, &impressora, 88701);

  ASSERT_EQ(capture.Grids.size(), 1u);
  const TCharGridDocument& grade = capture.Grids[0];
  EXPECT_EQ(grade.Setup.Lines, 72);
  EXPECT_EQ(grade.Setup.Columns, 170);
  EXPECT_EQ(grade.Setup.LineSpacing, Seis);
  const std::string texto = CharGridText(grade);
  EXPECT_EQ(texto, GoldenGrid("tesquira_3_itens_3_titulos", texto));
  const TCharGridPage& pagina = grade.Pages[0];
  EXPECT_EQ(Celulas(pagina, 8, 119, 2), "XX");
  EXPECT_EQ(Celulas(pagina, 24, 9, 90),
            "8701/1 - 09/02/2027 - 100,50  8701/2 - 11/03/2027 - 200,50  8701/3 - 10/04/2027 - 300,50");
  EXPECT_EQ(Celulas(pagina, 17, 9, 12), " 00001011 - ") << "the blank of the number's sign";
  EXPECT_EQ(Celulas(pagina, 30, 110, 5), "001,5");
  EXPECT_EQ(Celulas(pagina, 43, 7, 4), "EFGH");
  EXPECT_EQ(Celulas(pagina, 43, 87, 10), "") << "cut at 240";
  EXPECT_EQ(UsoInterno(88701), "I");
  // The set-up after the job opens, and once more before it closes on the printer's first print.
  EXPECT_EQ(capture.SetupsShown.size(), 2u);
  EXPECT_EQ(impressora.Tag, 1);

  imprime_nota_entrada_tesquira(nullptr, &impressora, 88701);
  EXPECT_EQ(capture.SetupsShown.size(), 3u);
  EXPECT_EQ(capture.Grids.size(), 2u);
}

TEST_F(Tesquira, TheTypeMarkAndTheTitlesLine) {
  const struct {
    const char* parametro;
    int titulos;
    bool marca;
  } casos[] = {{"2", 0, true}, {"3", 1, true}, {"1", 0, false}, {"NULL", 0, false}, {nullptr, 0, false}};
  int chave = 88710;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.parametro ? caso.parametro : "sem parâmetros");
    server.exec(SqlNotaLayout(++chave, 1, caso.titulos, 0));
    server.exec(caso.parametro ? std::string("UPDATE norva_ven.parametros SET imprime_tipo_nota = ") + caso.parametro
                               : std::string("DELETE FROM norva_ven.parametros WHERE codigo_empresa = 1"));
    imprime_nota_entrada_tesquira(nullptr, &impressora, chave);
    const TCharGridPage& pagina = capture.Grids.back().Pages[0];
    EXPECT_EQ(Celulas(pagina, 8, 119, 2), caso.marca ? "XX" : "");
    EXPECT_EQ(Celulas(pagina, 24, 9, 30),
              caso.titulos ? std::to_string(chave - 80000) + "/1 - 09/02/2027 - 100,50" : "");
  }
}

TEST_F(Tesquira, ThirteenItemsAtMost) {
  server.exec(SqlNotaLayout(88721, 13, 0, 0));
  imprime_nota_entrada_tesquira(nullptr, &impressora, 88721);
  ASSERT_EQ(capture.Grids.size(), 1u);
  EXPECT_NE(Celulas(capture.Grids[0].Pages[0], 40, 6, 3), "");

  server.exec(SqlNotaLayout(88722, 14, 0, 0));
  ui.ExpectMessage("A nota possui mais itens que o permitido!").OfType(mtInformation).Answer(mrOk);
  EXPECT_THROW(imprime_nota_entrada_tesquira(nullptr, &impressora, 88722), EAbort);
  ui.Verify();
  EXPECT_EQ(capture.Grids.size(), 1u);
  EXPECT_EQ(UsoInterno(88722), "-");
}

}  // namespace
