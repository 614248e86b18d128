// The Palvorin layout: its page against a golden grid, the titles wrapping along their line,
// the 13-line limit with the observations.
#include "platform/base/exceptions.h"
#include "printing/layouts/U_ImpressaoNotaEntradaPalvorin.h"
#include "printing/tests/layouts_fixture.h"

namespace {

class Palvorin : public LayoutsDbTest {};

TEST_F(Palvorin, PrintsTheSupplierAndTitlesOfThirtyFourCharactersWrapToLineNineteen) {
  // Three items, four titles and 90 characters of observation.
  server.exec(SqlNotaLayout(88301, 3, 4, 90));
  // Titles of 34 characters: 14-character numbers, 10 of date, 6 of value, four blanks.
  server.exec(
      "UPDATE norva_fin.titulo_pagar SET numero_titulo = 'NF8301-PARC-0' || right(numero_titulo, 1)"
      " WHERE sequencial_nota_entrada = 88301 AND sequencial_especie_titulo = 91");
  ImpressaoNotaEntradaPalvorin(nullptr, &impressora, 88301);

  ASSERT_EQ(capture.Grids.size(), 1u);
  EXPECT_EQ(capture.Grids[0].Setup.Lines, 66);
  EXPECT_EQ(capture.Grids[0].Setup.Columns, 160);
  EXPECT_EQ(capture.Grids[0].Setup.LineSpacing, Seis);
  const std::string texto = CharGridText(capture.Grids[0]);
  EXPECT_EQ(texto, GoldenGrid("palvorin_3_itens_4_titulos_cnpj", texto));
  EXPECT_EQ(UsoInterno(88301), "I");
  EXPECT_EQ(capture.SetupsShown.size(), 1u);

  // A supplier with a CPF.
  server.exec(SqlNotaLayout(88302, 1, 0, 0));
  server.exec("UPDATE norva_mat.nota_entrada SET codigo_fornecedor = 22 WHERE sequencial_nota_entrada = 88302");
  ImpressaoNotaEntradaPalvorin(nullptr, &impressora, 88302);
  ASSERT_EQ(capture.Grids.size(), 2u);
  EXPECT_EQ(Celulas(capture.Grids[1].Pages[0], 12, 96, 14), "381.205.764-62");
  // The second print reuses the printer object, so the count of set-up dialogs stays at one.
  EXPECT_EQ(capture.SetupsShown.size(), 1u);
}

// Observations take one line for every 80 characters begun. Eleven items with 160 characters make
// 11 + 2 = 13 and pass; one character more makes 11 + 3 = 14 and is refused.
TEST_F(Palvorin, ThirteenLinesOfItemsAndObservationsAtMost) {
  const struct {
    int itens;
    int observacao;
    bool recusada;
  } casos[] = {{13, 0, false}, {14, 0, true}, {11, 161, true}, {11, 80, false}, {11, 160, false}};
  int chave = 88310;
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.itens) + " itens, " + std::to_string(caso.observacao) + " caracteres");
    server.exec(SqlNotaLayout(++chave, caso.itens, 0, caso.observacao));
    const std::size_t trabalhos = capture.Grids.size();
    if (caso.recusada) {
      // The expected message is registered before the call, because the layout shows it while
      // running and then stops with EAbort.
      ui.ExpectMessage("A nota possui mais itens que o permitido!").OfType(mtInformation).Answer(mrOk);
      EXPECT_THROW(ImpressaoNotaEntradaPalvorin(nullptr, &impressora, chave), EAbort);
      EXPECT_EQ(capture.Grids.size(), trabalhos);
      // A refused note keeps its empty mark, so it still counts as unprinted.
      EXPECT_EQ(UsoInterno(chave), "-");
    } else {
      ImpressaoNotaEntradaPalvorin(nullptr, &impressora, chave);
      ASSERT_EQ(capture.Grids.size(), trabalhos + 1);
      EXPECT_EQ(UsoInterno(chave), "I");
    }
  }
  ui.Verify();
}

// A cancelled printer set-up prints nothing, so the note is not marked printed and the next
// print asks for the printer again.
TEST_F(Palvorin, ACancelledSetUpLeavesTheNoteUnprintedAndAsksAgain) {
  server.exec(SqlNotaLayout(88301, 3, 4, 90));
  capture.OnSetup = [](TPrinterSetupChoice&) { return false; };
  EXPECT_THROW(ImpressaoNotaEntradaPalvorin(nullptr, &impressora, 88301), EAbort);
  EXPECT_TRUE(capture.Grids.empty());
  EXPECT_EQ(UsoInterno(88301), "-");
  // Tag is what remembers a finished set-up. It stays 0 after the cancel, so the next print asks
  // again, and the cancelled dialog is counted too, which makes two.
  EXPECT_EQ(impressora.Tag, 0);
  capture.OnSetup = [](TPrinterSetupChoice&) { return true; };
  ImpressaoNotaEntradaPalvorin(nullptr, &impressora, 88301);
  EXPECT_EQ(capture.SetupsShown.size(), 2u);
  EXPECT_EQ(capture.Grids.size(), 1u);
  EXPECT_EQ(UsoInterno(88301), "I");
}

}  // namespace
