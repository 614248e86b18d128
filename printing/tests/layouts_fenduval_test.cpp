// The FenduvalTrocabela layout: 32 item lines a page with carried totals, the last item kept
// with the observations, the mark made before the job end.
#include <libpq-fe.h>

#include <memory>

#include "platform/base/exceptions.h"
#include "printing/layouts/U_ImpressaoNotaEntradaFenduvalTrocabela.h"
#include "printing/tests/layouts_fixture.h"

namespace {

class FenduvalTrocabela : public LayoutsDbTest {};

TEST_F(FenduvalTrocabela, ThirtyThreeItemsTakeTwoPagesWithTheSumCarried) {
  server.exec(SqlNotaLayout(88401, 33, 0, 140));
  ImpressaoNotaEntradaFenduvalTrocabela(nullptr, &impressora, 88401);

  ASSERT_EQ(capture.Grids.size(), 1u);
  EXPECT_EQ(capture.Grids[0].Setup.Columns, 165);
  std::string texto = CharGridText(capture.Grids[0]);
  for (auto hora = texto.find("16|"); hora != std::string::npos; hora = texto.find("16|", hora + 1)) {
    const auto doisPontos = texto.find(':', hora);
    texto.replace(doisPontos - 2, 8, "HH:MM:SS");
  }
  EXPECT_EQ(texto, GoldenGrid("fenduval_33_itens", texto));
  EXPECT_EQ(UsoInterno(88401), "I");
  EXPECT_EQ(capture.SetupsShown.size(), 1u);
}

TEST_F(FenduvalTrocabela, TheLastItemStaysWithTheObservations) {
  const struct {
    int itens;
    int observacao;
    std::size_t paginas;
    int linhaUltimoItem;  // on the last page
  } casos[] = {
      {32, 0, 1, 55},   {33, 0, 2, 25}, {30, 261, 2, 25},  // 30 item lines and 3 observation lines exceed 32
      {29, 390, 1, 52}, {0, 300, 1, 0},                    // no items: no observations either
  };
  int chave = 88410;
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.itens) + " itens, " + std::to_string(caso.observacao) + " caracteres");
    server.exec(SqlNotaLayout(++chave, caso.itens, 0, caso.observacao));
    ImpressaoNotaEntradaFenduvalTrocabela(nullptr, &impressora, chave);
    const TCharGridDocument& grade = capture.Grids.back();
    ASSERT_EQ(grade.Pages.size(), caso.paginas);
    int ultimoItem = 0;
    int observacoes = 0;
    for (const TCharGridText& t : grade.Pages.back().Texts) {
      if (t.Column == 2 && t.Line >= 24 && t.Line <= 56) ultimoItem = std::max(ultimoItem, t.Line);
      if (t.Column == 11 && t.Line < 59 && t.Text.find(' ') == std::string::npos)
        ++observacoes;  // item names have blanks
    }
    EXPECT_EQ(ultimoItem, caso.linhaUltimoItem);
    EXPECT_EQ(observacoes, caso.itens ? (caso.observacao + 129) / 130 : 0);
  }
}

TEST_F(FenduvalTrocabela, ANoteNotFoundPrintsNothingAndTheJobStillEnds) {
  ImpressaoNotaEntradaFenduvalTrocabela(nullptr, &impressora, 99999);
  EXPECT_TRUE(capture.Grids.empty());
  EXPECT_FALSE(impressora.JobOpen());
  EXPECT_EQ(impressora.Tag, 1);
}

TEST_F(FenduvalTrocabela, AFailedProbeWarnsAndThePrintGoesOn) {
  server.exec(SqlNotaLayout(88420, 2, 0, 0));
  dataBase.Close();
  dataBase.Params.SetValue("LOCK TIMEOUT", "1");
  dataBase.Open();
  // Another workstation holds the notes table: the probe gives up after the wait limit, warns,
  // and the print goes on to its header query, which meets the same lock.
  std::unique_ptr<PGconn, decltype(&PQfinish)> outra(PQconnectdb(server.conninfo().c_str()), &PQfinish);
  PQclear(PQexec(outra.get(), "BEGIN; LOCK TABLE norva_mat.nota_entrada IN ACCESS EXCLUSIVE MODE"));
  ui.ExpectMessage("Nota Fiscal não encontrada para impressão.").WithCaption(".:: Advertência ::.").OfType(mtWarning);
  EXPECT_THROW(ImpressaoNotaEntradaFenduvalTrocabela(nullptr, &impressora, 88420), Exception);
  PQclear(PQexec(outra.get(), "ROLLBACK"));
  ui.Verify();
  EXPECT_TRUE(capture.Grids.empty());

  // The lock gone, the same printer prints the note.
  ImpressaoNotaEntradaFenduvalTrocabela(nullptr, &impressora, 88420);
  EXPECT_EQ(capture.Grids.size(), 1u);
}

}  // namespace
