// The Sarvinho plant layouts (Taldrem, Vasquen): the printed grid against golden files, the
// 20-line limit with the observations, the titles' slots, the mark and the printer choice.
#include "platform/base/exceptions.h"
#include "platform/db/query.h"
#include "platform/report/tests/pdf_text.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Taldrem.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Vasquen.h"
#include "printing/layouts/layouts_comum.h"
#include "printing/tests/layouts_fixture.h"

namespace {

using TLayout = void (*)(TComponent*, TRDprint*, double);

class PlantaSarvinho : public LayoutsDbTest {};

TEST_F(PlantaSarvinho, TaldremPrintsTheFormWithFiveTitlesAndTheItemsTwice) {
  // Six titles are given, one more than the five in the test's name, so the golden page also fixes
  // what happens to the surplus one.
  server.exec(SqlNotaLayout(88101, 3, 6, 130));
  imprime_nota_entrada_sarvinho_taldrem(nullptr, &impressora, 88101);

  ASSERT_EQ(capture.Grids.size(), 1u);
  const TCharGridDocument& grade = capture.Grids[0];
  EXPECT_EQ(grade.Setup.Lines, 96);
  EXPECT_EQ(grade.Setup.Columns, 150);
  EXPECT_EQ(grade.Setup.LineSpacing, Oito);
  EXPECT_EQ(grade.Setup.Pitch, S20cpp);
  // The entry time is the server's clock: its cells are compared by shape.
  std::string texto = CharGridText(grade);
  const auto hora = texto.find(":", texto.find("15|"));
  // Without this stop, a missing colon would give a start position far outside the text, and
  // replace would throw.
  ASSERT_NE(hora, std::string::npos);
  // Two characters back is the first digit of the hour. The mask has the same eight characters as
  // the time, so the columns after it do not move.
  texto.replace(hora - 2, 8, "HH:MM:SS");
  EXPECT_EQ(texto, GoldenGrid("taldrem_3_itens_6_titulos", texto));
  EXPECT_EQ(UsoInterno(88101), "I");
  EXPECT_EQ(capture.SetupsShown.size(), 1u);
  EXPECT_EQ(impressora.Tag, 1);

  // The same printer object: no second set-up dialog; the note is printed and marked again.
  imprime_nota_entrada_sarvinho_taldrem(nullptr, &impressora, 88101);
  // Tag is already 1, so the dialog is skipped, while the print job itself is sent again.
  EXPECT_EQ(capture.SetupsShown.size(), 1u);
  EXPECT_EQ(capture.PrintJobs.size(), 2u);

  // What reaches the paper: the PDF read back at the form's pitch.
  const auto paginas = PdfPageTexts(capture.PrintJobs[0].Pdf, "-fixed 3.6");
  // The 3.6 passed to the text reader is the width of one character in points: 72 points to the
  // inch divided by 20 characters.
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_NE(paginas[0].find("MARIA APARECIDA SOUZA"), std::string::npos);
  EXPECT_NE(paginas[0].find("381.205.764-62"), std::string::npos);
  EXPECT_NE(paginas[0].find("1.279,50"), std::string::npos);
}

TEST_F(PlantaSarvinho, VasquenPrintsFourTitlesTheDistrictAndNoRepeatedItems) {
  server.exec(SqlNotaLayout(88102, 3, 6, 0));
  // The note keeps a vehicle plate but has no carrier, so the carrier's fields have to be printed
  // without a row behind them.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET sequencial_transportadora = NULL, placa_veiculo = 'ABC1D23'"
      " WHERE sequencial_nota_entrada = 88102");
  imprime_nota_entrada_sarvinho_vasquen(nullptr, &impressora, 88102);

  ASSERT_EQ(capture.Grids.size(), 1u);
  std::string texto = CharGridText(capture.Grids[0]);
  const auto hora = texto.find(":", texto.find("15|"));
  ASSERT_NE(hora, std::string::npos);
  texto.replace(hora - 2, 8, "HH:MM:SS");
  EXPECT_EQ(texto, GoldenGrid("vasquen_3_itens_6_titulos_sem_transportadora", texto));
  EXPECT_EQ(UsoInterno(88102), "I");
}

// Both layouts count one line for every 122 characters of observation begun. 19 items with 122
// characters make 20 lines and pass, 123 make 21 and are refused; 18 items pass with 244 and are
// refused with 245.
TEST_F(PlantaSarvinho, TwentyLinesOfItemsAndObservationsAtMost) {
  const struct {
    TLayout layout;
    int itens;
    int observacao;
    bool recusada;
  } casos[] = {
      {imprime_nota_entrada_sarvinho_taldrem, 20, 0, false},   {imprime_nota_entrada_sarvinho_taldrem, 21, 0, true},
      {imprime_nota_entrada_sarvinho_vasquen, 19, 123, true},  {imprime_nota_entrada_sarvinho_vasquen, 19, 122, false},
      {imprime_nota_entrada_sarvinho_taldrem, 18, 244, false}, {imprime_nota_entrada_sarvinho_taldrem, 18, 245, true},
  };
  int chave = 88110;
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.itens) + " itens, " + std::to_string(caso.observacao) + " caracteres");
    server.exec(SqlNotaLayout(++chave, caso.itens, 0, caso.observacao));
    // The captured grids add up over the cases, so the test compares with the count before this
    // print.
    const std::size_t trabalhos = capture.Grids.size();
    if (caso.recusada) {
      ui.ExpectMessage("A nota possui mais itens que o permitido!").OfType(mtInformation).Answer(mrOk);
      EXPECT_THROW(caso.layout(nullptr, &impressora, chave), EAbort);
      EXPECT_EQ(capture.Grids.size(), trabalhos);
      EXPECT_EQ(UsoInterno(chave), "-");
      EXPECT_TRUE(impressora.JobOpen());  // left open; the next Abrir discards it
    } else {
      // The printer object is shared by all cases, so the accepted print that follows two refused
      // ones also shows that their open jobs add no grid of their own.
      caso.layout(nullptr, &impressora, chave);
      ASSERT_EQ(capture.Grids.size(), trabalhos + 1);
      EXPECT_EQ(UsoInterno(chave), "I");
    }
  }
  ui.Verify();
}

// Here the layout returns normally, with neither a message nor an exception, unlike the refusal
// for too many lines.
TEST_F(PlantaSarvinho, ANoteWithoutClientPrintsAndMarksNothing) {
  server.exec(SqlNotaLayout(88103, 2, 0, 0));
  server.exec("UPDATE norva_mat.nota_entrada SET codigo_cliente = NULL WHERE sequencial_nota_entrada = 88103");
  imprime_nota_entrada_sarvinho_vasquen(nullptr, &impressora, 88103);
  EXPECT_TRUE(capture.Grids.empty());
  EXPECT_TRUE(capture.PrintJobs.empty());
  EXPECT_EQ(UsoInterno(88103), "-");
}

}  // namespace

namespace {

// The dispatch table holds plain function pointers, which cannot carry captured state, so the test
// layout leaves its arguments in these globals for the checks.
TComponent* donoChamado = nullptr;
TRDprint* impressoraChamada = nullptr;
double notaChamada = 0;
void LayoutDeTeste(TComponent* Owner, TRDprint* Impressora, double Nota) {
  donoChamado = Owner;
  impressoraChamada = Impressora;
  notaChamada = Nota;
}

class MolduraLayouts : public LayoutsDbTest {};

TEST_F(MolduraLayouts, TheCompanyDispatchCallsTheCompanysLayoutThenAbortsSilently) {
  server.exec(SqlNotaLayout(88701, 1, 0, 0));
  // The note's company is 1, which stands in the second row, so the search has to go past the
  // first entry.
  const TDespachoEmpresa tabela[] = {{4, LayoutDeTeste}, {1, LayoutDeTeste}};
  TComponent* dono = reinterpret_cast<TComponent*>(&impressora);  // only passed on
  // EAbort is the signal that the note has been handled: it unwinds the caller before its own
  // layout can print the note a second time.
  EXPECT_THROW(DespachaPorEmpresa(tabela, "PRG#7783", dono, &impressora, 88701), EAbort);
  EXPECT_EQ(donoChamado, dono);
  EXPECT_EQ(impressoraChamada, &impressora);
  EXPECT_EQ(notaChamada, 88701);

  // Another company, or a note not found: the caller's own layout goes on.
  notaChamada = 0;
  const TDespachoEmpresa outra[] = {{5, LayoutDeTeste}};
  EXPECT_NO_THROW(DespachaPorEmpresa(outra, "", nullptr, &impressora, 88701));
  // This table does list company 1, so it is the missing note, and not the company, that keeps the
  // layout from being called.
  EXPECT_NO_THROW(DespachaPorEmpresa(tabela, "", nullptr, &impressora, 99999));
  EXPECT_EQ(notaChamada, 0);
}

TEST_F(MolduraLayouts, TheMarksCommitAlsoCommitsTheCallersOpenWork) {
  server.exec(SqlNotaLayout(88702, 1, 0, 0));
  dataBase.StartTransaction();
  TQuery trabalho;
  // The query must run on the shared connection, so that its update belongs to the transaction
  // just opened.
  trabalho.SetDatabase(&dataBase);
  trabalho.SQL.SetText(
      "UPDATE norva_mat.nota_entrada SET especie_volumes = 'FARDOS' WHERE sequencial_nota_entrada = 88702");
  trabalho.ExecSQL();
  MarcaNotaImpressa("PRG#7783", 88702);
  // If the mark had left the transaction open, this rollback would discard 'FARDOS' and the check
  // below would fail. After the mark's commit nothing is open and the step is skipped.
  if (dataBase.InTransaction()) dataBase.Rollback();
  EXPECT_EQ(server.scalar("SELECT especie_volumes || ' ' || uso_interno FROM norva_mat.nota_entrada"
                          " WHERE sequencial_nota_entrada = 88702"),
            "FARDOS I");
}

}  // namespace
