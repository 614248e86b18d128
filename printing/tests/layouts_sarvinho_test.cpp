// The Sarvinho layout: its page against golden grids (the amount in words on one and on two
// lines with the titles beside it, four titles), the 20-line limit with the observations, a
// total of zero, and the plant dispatch by company.
#include "platform/base/exceptions.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Taldrem.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Vasquen.h"
#include "printing/tests/layouts_fixture.h"

namespace {

class Sarvinho : public LayoutsDbTest {
protected:
  Sarvinho() {
    // The plants the dispatch names, and another; company 5 only in this fixture.
    server.exec(
        "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (3, 'SARVINHO ALIMENTOS', 'GO'),"
        " (4, 'SARVINHO TALDREM', 'GO'), (5, 'SARVINHO VASQUEN', 'MT'), (6, 'SARVINHO LOGÍSTICA', 'GO')"
        " ON CONFLICT DO NOTHING");
  }
  // The grid with the server's entry time on `linha` masked.
  static std::string SemHora(const TCharGridDocument& grade, int linha) {
    std::string texto = CharGridText(grade);
    const std::string marca = std::to_string(linha) + "|";
    const auto hora = texto.find(":", texto.find(marca));
    if (hora != std::string::npos && texto.find('\n', texto.find(marca)) > hora) texto.replace(hora - 2, 8, "HH:MM:SS");
    return texto;
  }
};

TEST_F(Sarvinho, PrintsWordsOnOneLineAndThreeTitlesBesideThem) {
  server.exec(SqlNotaLayout(88211, 3, 2, 90));
  imprime_nota_entrada_sarvinho(nullptr, &impressora, 88211);

  ASSERT_EQ(capture.Grids.size(), 1u);
  const TCharGridDocument& grade = capture.Grids[0];
  EXPECT_EQ(grade.Setup.Lines, 86);
  EXPECT_EQ(grade.Setup.Columns, 160);
  EXPECT_EQ(grade.Setup.LineSpacing, Oito);
  EXPECT_EQ(grade.Setup.Pitch, S20cpp);
  const std::string texto = SemHora(grade, 21);
  EXPECT_EQ(texto, GoldenGrid("sarvinho_3_itens_2_titulos", texto));
  EXPECT_EQ(Celulas(grade.Pages[0], 27, 101, 7), "8211/1 ");
  EXPECT_EQ(Celulas(grade.Pages[0], 28, 101, 7), "8211/2 ");
  EXPECT_EQ(UsoInterno(88211), "I");
  EXPECT_EQ(capture.SetupsShown.size(), 1u);
}

TEST_F(Sarvinho, WordsOnTwoLinesMoveTheTitlesDownAndAFourthIsNotPrinted) {
  server.exec(SqlNotaLayout(88212, 2, 4, 0));
  server.exec("UPDATE norva_mat.nota_entrada SET valor_total = 1234567.89 WHERE sequencial_nota_entrada = 88212");
  imprime_nota_entrada_sarvinho(nullptr, &impressora, 88212);

  ASSERT_EQ(capture.Grids.size(), 1u);
  const TCharGridPage& pagina = capture.Grids[0].Pages[0];
  EXPECT_NE(Celulas(pagina, 28, 14, 10), "");
  EXPECT_EQ(Celulas(pagina, 27, 101, 7), "");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Celulas(pagina, 27 + i, 101, 7), "8212/" + std::to_string(i) + " ");
  const std::string texto = SemHora(capture.Grids[0], 21);
  EXPECT_EQ(texto.find("8212/4"), std::string::npos);
  EXPECT_EQ(texto, GoldenGrid("sarvinho_extenso_2_linhas_4_titulos", texto));
}

TEST_F(Sarvinho, TwentyItemAndObservationLinesAtMost) {
  const struct {
    int itens, observacao;
    bool recusada;
  } casos[] = {{20, 0, false}, {17, 200, false}, {21, 0, true}, {18, 200, true}, {17, 300, false}};
  int chave = 88220;
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.itens) + " itens, " + std::to_string(caso.observacao) + " caracteres");
    server.exec(SqlNotaLayout(++chave, caso.itens, 0, caso.observacao));
    const std::size_t trabalhos = capture.Grids.size();
    if (caso.recusada) {
      ui.ExpectMessage("A nota possui mais itens que o permitido!").OfType(mtInformation).Answer(mrOk);
      EXPECT_THROW(imprime_nota_entrada_sarvinho(nullptr, &impressora, chave), EAbort);
      ui.Verify();
      EXPECT_EQ(capture.Grids.size(), trabalhos);
      EXPECT_EQ(UsoInterno(chave), "-");
      continue;
    }
    imprime_nota_entrada_sarvinho(nullptr, &impressora, chave);
    ASSERT_EQ(capture.Grids.size(), trabalhos + 1);
    const TCharGridPage& pagina = capture.Grids.back().Pages[0];
    EXPECT_NE(Celulas(pagina, 52, 1, 11), std::string(11, ' ')) << "line 52 is the last one used";
    EXPECT_EQ(Celulas(pagina, 53, 1, 11), "");
    EXPECT_EQ(UsoInterno(chave), "I");
  }
}

TEST_F(Sarvinho, ATotalOfZeroPrintsNoWordsAndTheTitlesFromLine27) {
  server.exec(SqlNotaLayout(88230, 1, 2, 0));
  server.exec("UPDATE norva_mat.nota_entrada SET valor_total = 0 WHERE sequencial_nota_entrada = 88230");
  imprime_nota_entrada_sarvinho(nullptr, &impressora, 88230);
  ASSERT_EQ(capture.Grids.size(), 1u);
  const TCharGridPage& pagina = capture.Grids[0].Pages[0];
  EXPECT_EQ(Celulas(pagina, 27, 14, 10), std::string(10, ' '));
  EXPECT_EQ(Celulas(pagina, 27, 101, 7), "8230/1 ");
  EXPECT_EQ(Celulas(pagina, 28, 101, 7), "8230/2 ");
}

// Companies 4 and 5 print their plant's page only and end in the silent abort; any other
// company, and a key without a note, go on here.
TEST_F(Sarvinho, DispatchesThePlantsNotesByCompany) {
  const struct {
    int empresa;
    int linhas;  // the page printed: 96 the plant layouts', 86 this one's, 0 none
    void (*planta)(TComponent*, TRDprint*, double);
  } casos[] = {{3, 86, nullptr},
               {4, 96, &imprime_nota_entrada_sarvinho_taldrem},
               {5, 96, &imprime_nota_entrada_sarvinho_vasquen},
               {6, 86, nullptr},
               {0, 0, nullptr}};
  int chave = 88240;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.empresa);
    ++chave;
    if (caso.empresa) {
      server.exec(SqlNotaLayout(chave, 2, 1, 0));
      server.exec("UPDATE norva_mat.nota_entrada SET codigo_empresa = " + std::to_string(caso.empresa) +
                  " WHERE sequencial_nota_entrada = " + std::to_string(chave));
    }
    capture.Grids.clear();
    if (caso.planta)
      EXPECT_THROW(imprime_nota_entrada_sarvinho(nullptr, &impressora, chave), EAbort);
    else
      imprime_nota_entrada_sarvinho(nullptr, &impressora, chave);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(capture.Grids.size(), caso.linhas ? 1u : 0u);
    if (!caso.linhas) continue;
    EXPECT_EQ(capture.Grids[0].Setup.Lines, caso.linhas);
    EXPECT_EQ(UsoInterno(chave), "I");
    if (caso.planta) {
      const std::string impresso = SemHora(capture.Grids[0], 15);
      caso.planta(nullptr, &impressora, chave);
      ASSERT_EQ(capture.Grids.size(), 2u);
      EXPECT_EQ(impresso, SemHora(capture.Grids[1], 15)) << "the plant's own page";
    }
  }
}

}  // namespace
