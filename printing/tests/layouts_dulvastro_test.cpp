// The Dulvastro and Quelmor layouts and company 3's own: their pages against golden grids, the
// 20-line limit with the observations after one blank line, company 3's notes sent to its form
// by both, its amount in words cut at 80 characters and its two titles.
#include "platform/base/exceptions.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Dulvastro.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Empresa_3.h"
#include "printing/layouts/U_ImprimeNotaEntradaQuelmor.h"
#include "printing/tests/layouts_fixture.h"

namespace {

class Dulvastro : public LayoutsDbTest {
protected:
  // Company 3 is added only if the base data lacks it. Material 501 gets classification 61 with
  // code 'A1', which the test of company 3's form looks for on the item's line.
  Dulvastro() {
    server.exec(
        "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (3, 'DULVASTRO MATRIZ', 'GO')"
        " ON CONFLICT DO NOTHING;"
        "UPDATE norva_fis.classificacao_fiscal SET codigo_classificacao = 'A1' WHERE id_classificacao_fiscal = 61;"
        "UPDATE norva_mat.material SET id_classificacao_fiscal = 61 WHERE codigo_material = 501");
  }
  // SqlNotaLayout writes each note for company 1, so this has to run after the note is inserted
  // and before it is printed.
  void Empresa3(int chave) {
    server.exec("UPDATE norva_mat.nota_entrada SET codigo_empresa = 3 WHERE sequencial_nota_entrada = " +
                std::to_string(chave));
  }
};

TEST_F(Dulvastro, ThePagesOfBothForms) {
  // linhas is the page length each form sets up; both are 160 columns wide, so the length is what
  // tells their setups apart.
  const struct {
    const char* nome;
    void (*imprime)(TComponent*, TRDprint*, double);
    int linhas;
  } formas[] = {{"dulvastro", &imprime_nota_entrada_dulvastro, 86}, {"quelmor", &ImprimeNotaEntradaQuelmor, 100}};
  int chave = 88600;
  for (const auto& forma : formas) {
    SCOPED_TRACE(forma.nome);
    // Two titles are stored with the note so that their absence from the page, checked below,
    // means something.
    server.exec(SqlNotaLayout(++chave, 3, 2, 150));
    forma.imprime(nullptr, &impressora, chave);
    ASSERT_EQ(capture.Grids.size(), 1u);
    EXPECT_EQ(capture.Grids[0].Setup.Lines, forma.linhas);
    EXPECT_EQ(capture.Grids[0].Setup.Columns, 160);
    const std::string texto = CharGridText(capture.Grids[0]);
    EXPECT_EQ(texto, GoldenGrid(std::string(forma.nome) + "_3_itens_150_observacao", texto));
    // SqlNotaLayout numbers titles as key minus 80000, a slash and a counter, so note 88601 has
    // "8601/1", which these two forms must not print.
    EXPECT_EQ(texto.find(std::to_string(chave - 80000) + "/1"), std::string::npos) << "no titles";
    EXPECT_EQ(UsoInterno(chave), "I");
    capture.Grids.clear();
  }
}

TEST_F(Dulvastro, TwentyItemAndObservationLinesAfterOneBlankLine) {
  // Items and observation lines share 20 lines, and the blank line between them is not counted: 18
  // items and the two lines of 200 characters make 20 and print, while 267 characters need a third
  // line and are refused, as are 19 items with two lines. Without observations, 20 items print and
  // 21 do not.
  const struct {
    void (*imprime)(TComponent*, TRDprint*, double);
    int primeira;  // the first item's line
    int itens, observacao;
    bool recusada;
  } casos[] = {
      {&imprime_nota_entrada_dulvastro, 29, 20, 0, false}, {&imprime_nota_entrada_dulvastro, 29, 18, 200, false},
      {&imprime_nota_entrada_dulvastro, 29, 21, 0, true},  {&imprime_nota_entrada_dulvastro, 29, 18, 267, true},
      {&ImprimeNotaEntradaQuelmor, 26, 20, 0, false},      {&ImprimeNotaEntradaQuelmor, 26, 18, 200, false},
      {&ImprimeNotaEntradaQuelmor, 26, 19, 200, true},
  };
  int chave = 88610;
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.primeira) + ": " + std::to_string(caso.itens) + " itens, " +
                 std::to_string(caso.observacao) + " caracteres");
    server.exec(SqlNotaLayout(++chave, caso.itens, 0, caso.observacao));
    // Accepted cases leave their grid in the capture, and a refused one must find it empty.
    capture.Grids.clear();
    if (caso.recusada) {
      ui.ExpectMessage("A nota possui mais itens que o permitido!").OfType(mtInformation).Answer(mrOk);
      EXPECT_THROW(caso.imprime(nullptr, &impressora, chave), EAbort);
      ui.Verify();
      EXPECT_TRUE(capture.Grids.empty());
      EXPECT_EQ(UsoInterno(chave), "-");
      // A refused note has no page to look at, so the cell checks below are skipped.
      continue;
    }
    caso.imprime(nullptr, &impressora, chave);
    ASSERT_EQ(capture.Grids.size(), 1u);
    const TCharGridPage& pagina = capture.Grids[0].Pages[0];
    const int ultimo = caso.primeira + caso.itens - 1;
    // The two forms start this item text at different columns; the first item's line, 29 or 26,
    // tells which form is printing.
    EXPECT_NE(Celulas(pagina, ultimo, caso.primeira == 29 ? 12 : 11, 3), "");
    if (caso.observacao) {
      EXPECT_EQ(Celulas(pagina, ultimo + 1, 1, 30), "") << "the blank line";
      EXPECT_NE(Celulas(pagina, ultimo + 2, 22, 10), "");
      EXPECT_NE(Celulas(pagina, ultimo + 3, 22, 10), "");
    }
  }
}

TEST_F(Dulvastro, CompanyThreesNotesPrintOnItsOwnForm) {
  server.exec(SqlNotaLayout(88631, 3, 3, 90));
  Empresa3(88631);
  imprime_nota_entrada_empresa_3(nullptr, &impressora, 88631);
  ASSERT_EQ(capture.Grids.size(), 1u);
  const TCharGridPage& pagina = capture.Grids[0].Pages[0];
  const std::string texto = CharGridText(capture.Grids[0]);
  EXPECT_EQ(texto, GoldenGrid("empresa_3_3_itens_3_titulos", texto));
  EXPECT_EQ(Celulas(pagina, 22, 1, 7), "8631/1 ");
  EXPECT_EQ(Celulas(pagina, 23, 1, 7), "8631/2 ");
  EXPECT_EQ(texto.find("8631/3"), std::string::npos);
  EXPECT_EQ(Celulas(pagina, 32, 65, 2), "A1");  // SAL MINERAL, the last by name

  // Through either firm's export: the same page, no message, the silent abort after it.
  for (auto* imprime : {&imprime_nota_entrada_dulvastro, &ImprimeNotaEntradaQuelmor}) {
    // The first grid stays in the capture as the reference, so the new page is the second one. It
    // is removed after the comparison, and the next export again expects two.
    EXPECT_THROW(imprime(nullptr, &impressora, 88631), EAbort);
    ASSERT_EQ(capture.Grids.size(), 2u);
    EXPECT_EQ(CharGridText(capture.Grids[1]), texto);
    capture.Grids.pop_back();
  }
  // Unlike the refusal for too many items, this abort shows the user nothing, as the note has
  // already been printed on the other form.
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(UsoInterno(88631), "I");
}

// Only company 3 leaves these forms: the plants 4 and 5 and any other company print here; a key
// without a note prints nothing.
TEST_F(Dulvastro, OnlyCompanyThreeIsSentAway) {
  // Companies 4 and 5 must exist before notes are moved to them; ON CONFLICT keeps rows that are
  // already there.
  server.exec(
      "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (4, 'PLANTA 4', 'GO'),"
      " (5, 'PLANTA 5', 'MT') ON CONFLICT DO NOTHING");
  const struct {
    void (*imprime)(TComponent*, TRDprint*, double);
    int linhas;
  } formas[] = {{&imprime_nota_entrada_dulvastro, 86}, {&ImprimeNotaEntradaQuelmor, 100}};
  int chave = 88650;
  for (const auto& forma : formas)
    for (int empresa : {4, 5, 1, 0}) {
      SCOPED_TRACE(std::to_string(forma.linhas) + " empresa " + std::to_string(empresa));
      // The key goes up even for company 0, for which no note is inserted, so that print meets a
      // key without a note.
      ++chave;
      if (empresa) {
        server.exec(SqlNotaLayout(chave, 2, 0, 0));
        server.exec("UPDATE norva_mat.nota_entrada SET codigo_empresa = " + std::to_string(empresa) +
                    " WHERE sequencial_nota_entrada = " + std::to_string(chave));
      }
      capture.Grids.clear();
      forma.imprime(nullptr, &impressora, chave);
      EXPECT_TRUE(ui.Messages().empty());
      ASSERT_EQ(capture.Grids.size(), empresa ? 1u : 0u);
      if (empresa) {
        // The page length shows that the form itself printed, not another one it passed the note
        // to.
        EXPECT_EQ(capture.Grids[0].Setup.Lines, forma.linhas);
      }
    }
}

TEST_F(Dulvastro, CompanyThreesWordsAreCutAtEightyInPlainCapitals) {
  // The zero total must print no words at all. Its empty inicio matches any text, so the
  // comparison with "" further down is what checks that case.
  const struct {
    double total;
    const char* inicio;
  } casos[] = {{1234567.89, "UM MILHAO, DUZENTOS E TRINTA E QUATRO MIL"}, {0, ""}};
  int chave = 88640;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.total);
    server.exec(SqlNotaLayout(++chave, 1, 0, 0));
    Empresa3(chave);
    // Replaces the 1279.5 that SqlNotaLayout writes. std::to_string gives six decimals,
    // 1234567.890000, the same amount to the database.
    server.exec("UPDATE norva_mat.nota_entrada SET valor_total = " + std::to_string(caso.total) +
                " WHERE sequencial_nota_entrada = " + std::to_string(chave));
    capture.Grids.clear();
    imprime_nota_entrada_empresa_3(nullptr, &impressora, chave);
    // at() throws if nothing was printed, so the test fails here instead of reading past an empty
    // list.
    const TCharGridPage& pagina = capture.Grids.at(0).Pages[0];
    // The 80 characters take columns 58 to 137, so anything printed from column 138 on would be
    // text that was not cut.
    const std::string palavras = Celulas(pagina, 22, 58, 80);
    EXPECT_EQ(palavras.substr(0, std::string(caso.inicio).size()), caso.inicio);
    EXPECT_EQ(Celulas(pagina, 22, 58, 80) == "", caso.total == 0);
    EXPECT_EQ(Celulas(pagina, 22, 138, 20), "") << "nothing after the 80th character";
  }

  // Twenty items leave no line for any observation.
  server.exec(SqlNotaLayout(88649, 20, 0, 1));
  // The single observation character needs a line of its own, which would be the 21st.
  Empresa3(88649);
  ui.ExpectMessage("A nota possui mais itens que o permitido!").OfType(mtInformation).Answer(mrOk);
  EXPECT_THROW(imprime_nota_entrada_empresa_3(nullptr, &impressora, 88649), EAbort);
  ui.Verify();
}

}  // namespace
