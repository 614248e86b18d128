// The Sarvinho continuous forms (the firm's, Murtavel's and Corumel's): the items a page, the
// carried sum, the last item kept with its observations, Corumel's foot number, the job closed
// also when the print fails, and the plant dispatch by company; pages against golden grids.
#include <string>

#include "platform/base/exceptions.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Continuo.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Corumel.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Murtavel.h"
#include "printing/tests/layouts_fixture.h"

namespace {

struct TForma {
  const char* nome;
  void (*imprime)(TComponent*, TRDprint*, double);
  int colunas;
  int itensPorPagina;
  int primeiraLinha;    // the first item of page 1
  int linhaTransporte;  // "A TRANSPORTAR" of a full page
  int linhaHora;        // the header line with the entry time
};

const TForma Formas[] = {
    {"continuo", &imprime_nota_entrada_sarvinho_continuo, 160, 25, 28, 53, 17},
    {"murtavel", &imprime_nota_entrada_sarvinho_murtavel, 165, 24, 28, 52, 19},
    {"corumel", &imprime_nota_entrada_sarvinho_corumel, 165, 25, 26, 51, 16},
};

class FormaContinua : public LayoutsDbTest {
protected:
  FormaContinua() {
    server.exec(
        "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (3, 'SARVINHO ALIMENTOS', 'GO'),"
        " (4, 'SARVINHO TALDREM', 'GO'), (5, 'SARVINHO VASQUEN', 'MT'), (6, 'SARVINHO LOGÍSTICA', 'GO')"
        " ON CONFLICT DO NOTHING");
  }
  // The grid with the server's entry time of every page masked.
  static std::string SemHora(const TCharGridDocument& grade, int linha) {
    std::string texto = CharGridText(grade);
    const std::string marca = "\n" + std::to_string(linha) + "|";
    for (auto p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + 1)) {
      const auto hora = texto.rfind(':', texto.find('\n', p + 1));
      if (hora != std::string::npos && hora > p) texto.replace(hora - 5, 8, "HH:MM:SS");
    }
    return texto;
  }
  static std::string Texto(const TCharGridPage& pagina, int linha, int coluna) {
    for (const TCharGridText& t : pagina.Texts)
      if (t.Line == linha && t.Column == coluna) return t.Text;
    return {};
  }
};

TEST_F(FormaContinua, AFullPageThenTheSumCarriedToTheNext) {
  int chave = 88300;
  for (const TForma& forma : Formas) {
    SCOPED_TRACE(forma.nome);
    // A full page.
    server.exec(SqlNotaLayout(++chave, forma.itensPorPagina, 0, 0));
    forma.imprime(nullptr, &impressora, chave);
    ASSERT_EQ(capture.Grids.back().Pages.size(), 1u);
    EXPECT_EQ(capture.Grids.back().Setup.Columns, forma.colunas);
    const TCharGridPage& cheia = capture.Grids.back().Pages[0];
    EXPECT_NE(Texto(cheia, forma.primeiraLinha + forma.itensPorPagina - 1, forma.nome[0] == 'm' ? 1 : 2), "");
    EXPECT_EQ(UsoInterno(chave), "I");

    // One more item: page 2.
    server.exec(SqlNotaLayout(++chave, forma.itensPorPagina + 1, 0, 0));
    forma.imprime(nullptr, &impressora, chave);
    const TCharGridDocument& grade = capture.Grids.back();
    ASSERT_EQ(grade.Pages.size(), 2u);
    EXPECT_EQ(Texto(grade.Pages[0], forma.linhaTransporte, 10).substr(0, 28), "A TRANSPORTAR....           ");
    EXPECT_EQ(Texto(grade.Pages[1], forma.primeiraLinha, 10).substr(0, 28), "DE TRANSPORTE....           ");
    EXPECT_EQ(Texto(grade.Pages[1], forma.primeiraLinha, 10).substr(28),
              Texto(grade.Pages[0], forma.linhaTransporte, 10).substr(28));
    const std::string texto = SemHora(grade, forma.linhaHora);
    EXPECT_EQ(texto,
              GoldenGrid(std::string(forma.nome) + "_" + std::to_string(forma.itensPorPagina + 1) + "_itens", texto));
  }
  EXPECT_EQ(capture.SetupsShown.size(), 1u);
}

TEST_F(FormaContinua, TheLastItemMovesWithItsObservations) {
  // 20 items and 800 characters (7 lines): the 20th and its observations go to page 2.
  server.exec(SqlNotaLayout(88311, 20, 0, 800));
  imprime_nota_entrada_sarvinho_continuo(nullptr, &impressora, 88311);
  const TCharGridDocument& grade = capture.Grids.back();
  ASSERT_EQ(grade.Pages.size(), 2u);
  // The sum of the first 19 items by name: all but the last, SAL MINERAL (10,25), of 2.105,00.
  EXPECT_EQ(Texto(grade.Pages[0], 47, 10), "A TRANSPORTAR....           2.094,75");
  EXPECT_EQ(Texto(grade.Pages[1], 28, 10), "DE TRANSPORTE....           2.094,75");
  EXPECT_NE(Texto(grade.Pages[1], 29, 2), "");
  EXPECT_NE(Texto(grade.Pages[1], 36, 11), "");
  EXPECT_EQ(Texto(grade.Pages[1], 37, 11), "");
  EXPECT_EQ(Texto(grade.Pages[0], 57, 17), "********");
  EXPECT_EQ(Texto(grade.Pages[1], 57, 17), "1.000,00");
}

TEST_F(FormaContinua, CorumelRepeatsTheNumberAtTheFootOfTheLastPageOnly) {
  server.exec(SqlNotaLayout(88321, 26, 0, 0));
  imprime_nota_entrada_sarvinho_corumel(nullptr, &impressora, 88321);
  const TCharGridDocument& grade = capture.Grids.back();
  ASSERT_EQ(grade.Pages.size(), 2u);
  EXPECT_EQ(Texto(grade.Pages[0], 69, 108), "");
  EXPECT_EQ(Texto(grade.Pages[1], 69, 108), "008321");
  EXPECT_EQ(Texto(grade.Pages[0], 83, 147), "008321");
}

TEST_F(FormaContinua, AFailureAfterTheJobOpensStillClosesIt) {
  server.exec(SqlNotaLayout(88331, 3, 0, 0));
  server.exec(
      "CREATE FUNCTION public.recusa_marca() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'marca "
      "recusada';"
      " END $$;"
      "CREATE TRIGGER recusa_marca BEFORE UPDATE ON norva_mat.nota_entrada FOR EACH ROW EXECUTE FUNCTION "
      "public.recusa_marca()");
  EXPECT_THROW(imprime_nota_entrada_sarvinho_continuo(nullptr, &impressora, 88331), Exception);
  ASSERT_EQ(capture.Grids.size(), 1u) << "the page printed so far";
  EXPECT_FALSE(impressora.JobOpen());
  EXPECT_EQ(capture.SetupsShown.size(), 1u);
  EXPECT_EQ(UsoInterno(88331), "-");
}

// Companies 4 and 5 print their plant's page and end in the silent abort; others print here; a
// key without a note closes an empty job.
TEST_F(FormaContinua, DispatchesThePlantsNotesByCompany) {
  const struct {
    int empresa;
    int linhas;  // of the page printed: the plant layouts' 96, these forms' 88, none 0
    bool aborta;
  } casos[] = {{3, 88, false}, {4, 96, true}, {5, 96, true}, {6, 88, false}, {0, 0, false}};
  int chave = 88340;
  for (const TForma& forma : Formas) {
    for (const auto& caso : casos) {
      SCOPED_TRACE(std::string(forma.nome) + " empresa " + std::to_string(caso.empresa));
      ++chave;
      if (caso.empresa) {
        server.exec(SqlNotaLayout(chave, 2, 1, 0));
        server.exec("UPDATE norva_mat.nota_entrada SET codigo_empresa = " + std::to_string(caso.empresa) +
                    " WHERE sequencial_nota_entrada = " + std::to_string(chave));
      }
      capture.Grids.clear();
      if (caso.aborta) {
        EXPECT_THROW(forma.imprime(nullptr, &impressora, chave), EAbort);
      } else {
        forma.imprime(nullptr, &impressora, chave);
      }
      EXPECT_TRUE(ui.Messages().empty());
      ASSERT_EQ(capture.Grids.size(), caso.linhas ? 1u : 0u);
      if (caso.linhas) {
        EXPECT_EQ(capture.Grids[0].Setup.Lines, caso.linhas);
      }
      if (caso.empresa) {
        EXPECT_EQ(UsoInterno(chave), "I");
      }
    }
  }
}

}  // namespace
