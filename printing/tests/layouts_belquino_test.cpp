// The Belquino layout: its page against a golden grid, the next number of a first print by the
// company's numbering, the stored number of a reprint, the 13-item limit and the three
// observation lines.
#include "platform/base/exceptions.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Belquino.h"
#include "printing/tests/layouts_fixture.h"

namespace {

class Belquino : public LayoutsDbTest {
protected:
  // Reads the note number at both places where the page prints it, rows 4 and 62, so one
  // comparison catches a page on which they differ.
  std::string Numeros(const TCharGridPage& pagina) {
    return Celulas(pagina, 4, 144, 6) + "/" + Celulas(pagina, 62, 144, 6);
  }
};

TEST_F(Belquino, PrintsTheNextNumberFirstAndTheStoredOneOnAReprint) {
  // Three items and 100 characters of observation, as the name of the golden grid says.
  server.exec(SqlNotaLayout(88501, 3, 0, 100));
  imprime_nota_entrada_belquino(nullptr, &impressora, 88501);

  ASSERT_EQ(capture.Grids.size(), 1u);
  const TCharGridDocument& grade = capture.Grids[0];
  EXPECT_EQ(grade.Setup.Lines, 66);
  EXPECT_EQ(grade.Setup.Columns, 160);
  EXPECT_EQ(grade.Setup.LineSpacing, Seis);
  const std::string texto = CharGridText(grade);
  EXPECT_EQ(texto, GoldenGrid("belquino_3_itens_100_observacao", texto));
  // The company's highest 'NF' note is this one (8501).
  EXPECT_EQ(Numeros(grade.Pages[0]), "008502/008502");
  // The 100 characters break at 80. As 80 = 3 x 26 + 2, the first line ends in AB, the second
  // holds the other 20 from C to V, and the third stays empty.
  EXPECT_EQ(Celulas(grade.Pages[0], 33, 7, 80),
            std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZAB"));
  EXPECT_EQ(Celulas(grade.Pages[0], 34, 7, 30), "CDEFGHIJKLMNOPQRSTUV");
  EXPECT_EQ(Celulas(grade.Pages[0], 35, 7, 10), "");
  // The first print leaves this mark, and it makes the next call a reprint with the stored number
  // 8501.
  EXPECT_EQ(UsoInterno(88501), "I");

  imprime_nota_entrada_belquino(nullptr, &impressora, 88501);
  ASSERT_EQ(capture.Grids.size(), 2u);
  EXPECT_EQ(Numeros(capture.Grids[1].Pages[0]), "008501/008501");
  // Two prints, but the setup was shown only once.
  EXPECT_EQ(capture.SetupsShown.size(), 1u);
}

TEST_F(Belquino, TheNumberFollowsTheCompanysNumbering) {
  // The cases run in this order on one database. The one that deletes the parameters row must stay
  // last, because the UPDATE of a later case would find no row to change.
  const struct {
    const char* descricao;
    const char* sql;
    const char* numero;
  } casos[] = {
      {"sem controle: a maior NF", "UPDATE norva_ven.parametros SET controla_numeracao_nota = 0", "008512"},
      {"controle: espécie e série dos parâmetros",
       "UPDATE norva_ven.parametros SET controla_numeracao_nota = 1, especie = 'NFe', serie = '1'", "005002"},
      {"controle sem notas da espécie",
       "UPDATE norva_ven.parametros SET controla_numeracao_nota = 1, especie = 'NFS', serie = '1'", "000001"},
      {"sem parâmetros", "DELETE FROM norva_ven.parametros WHERE codigo_empresa = 1", "000000"},
  };
  server.exec(SqlNotaLayout(88511, 1, 0, 0));
  // A returned note of a higher number does not count.
  server.exec(SqlNotaLayout(88590, 1, 0, 0));
  // If this note counted, the first case would give 008591 instead of 008512.
  server.exec("UPDATE norva_mat.nota_entrada SET origem = 'D' WHERE sequencial_nota_entrada = 88590");
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    server.exec(caso.sql);
    // Clearing the mark makes each case a first print; otherwise the second case would print the
    // stored number 8511.
    server.exec("UPDATE norva_mat.nota_entrada SET uso_interno = NULL WHERE sequencial_nota_entrada = 88511");
    imprime_nota_entrada_belquino(nullptr, &impressora, 88511);
    // The grids of all cases pile up in capture, so the last one is this case's.
    EXPECT_EQ(Numeros(capture.Grids.back().Pages[0]), std::string(caso.numero) + "/" + caso.numero);
  }
}

TEST_F(Belquino, ThirteenItemsAtMost) {
  // Of the 300 characters, three lines of 80 take 240, so the third line must be full.
  server.exec(SqlNotaLayout(88521, 13, 0, 300));
  imprime_nota_entrada_belquino(nullptr, &impressora, 88521);
  ASSERT_EQ(capture.Grids.size(), 1u);
  EXPECT_NE(Celulas(capture.Grids[0].Pages[0], 31, 2, 3), "");
  EXPECT_EQ(Celulas(capture.Grids[0].Pages[0], 35, 7, 80).size(), 80u) << "cut after 240 characters";

  server.exec(SqlNotaLayout(88522, 14, 0, 0));
  ui.ExpectMessage("A nota possui mais itens que o permitido!").OfType(mtInformation).Answer(mrOk);
  EXPECT_THROW(imprime_nota_entrada_belquino(nullptr, &impressora, 88522), EAbort);
  ui.Verify();
  // The count still stands at the 13-item note: the refused one sent nothing to the printer and,
  // as checked next, was not marked as printed.
  EXPECT_EQ(capture.Grids.size(), 1u);
  EXPECT_EQ(UsoInterno(88522), "-");
}

TEST_F(Belquino, ANoteWithoutCarrierPrintsOMesmo) {
  server.exec(SqlNotaLayout(88531, 1, 0, 0));
  server.exec(
      "UPDATE norva_mat.nota_entrada SET sequencial_transportadora = NULL WHERE sequencial_nota_entrada = 88531");
  imprime_nota_entrada_belquino(nullptr, &impressora, 88531);
  // The reference points into capture, so read the page before printing anything else.
  const TCharGridPage& pagina = capture.Grids.at(0).Pages[0];
  EXPECT_EQ(Celulas(pagina, 44, 2, 7), "O Mesmo");
  EXPECT_EQ(Celulas(pagina, 44, 99, 1), "2");
  EXPECT_EQ(Celulas(pagina, 44, 102, 3), "DVS");
  // The punctuation is printed even with no digits between.
  EXPECT_EQ(Celulas(pagina, 44, 128, 3), "..-");
}

}  // namespace
