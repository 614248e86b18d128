// The Nuvestra layout: goods and services in their two areas, the page breaks that carry both
// sums, the services total and the ISS amount, the preview, the job closed in every case.
#include "printing/layouts/U_Impressao_Nota_Entrada_Nuvestra.h"
#include "printing/tests/layouts_fixture.h"

namespace {

class Nuvestra : public LayoutsDbTest {
protected:
  Nuvestra() {
    server.exec(
        "UPDATE norva_mat.material SET tipo_material = 'P';"
        "INSERT INTO norva_mat.material (codigo_material, nome, tipo_material) SELECT 900 + n,"
        " 'SERVICO DE MANUTENCAO ' || lpad(n::text, 2, '0'), 'S' FROM generate_series(1, 30) n;");
  }

  // Note `chave` with `mercadorias` goods and `servicos` services (ISS 11 lines of 2% each).
  void Nota(int chave, int mercadorias, int servicos) {
    server.exec(SqlNotaLayout(chave, mercadorias, 0, 0));
    server.exec(
        "UPDATE norva_mat.nota_entrada SET observacoes = 'PRIMEIRA LINHA' || chr(13) || chr(10) ||"
        " 'SEGUNDA LINHA' WHERE sequencial_nota_entrada = " +
        std::to_string(chave));
    for (int i = 1; i <= servicos; ++i)
      server.exec(
          "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
          " codigo_material, unidade_entrada, quantidade_und, valor_unitario_item, valor_total, detalhes)"
          " VALUES (" +
          std::to_string(chave * 100 + 50 + i) + ", " + std::to_string(chave) + ", " + std::to_string(900 + i) +
          ", 'SV', 1, " + std::to_string(i * 100) + ", " + std::to_string(i * 100) +
          ", 'TEXTO LIVRE QUE NAO SE IMPRIME');");
    if (servicos)
      server.exec(
          "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
          " codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado) VALUES (" +
          std::to_string(chave * 10 + 5) + ", " + std::to_string(chave) + ", 11, 1, 1000, 2, 20)");
  }

  // The lines of a page whose text starts at a column with the given beginning.
  static std::vector<int> Linhas(const TCharGridPage& pagina, int coluna, const std::string& inicio) {
    std::vector<int> linhas;
    for (const TCharGridText& t : pagina.Texts)
      if (t.Column == coluna && t.Text.starts_with(inicio)) linhas.push_back(t.Line);
    return linhas;
  }
};

TEST_F(Nuvestra, TwelveGoodsAndOneServiceGoldenGrid) {
  Nota(88501, 12, 1);
  imprime_nota_entrada_nuvestra(nullptr, &impressora, 88501);
  ASSERT_EQ(capture.Grids.size(), 1u);
  EXPECT_EQ(capture.Previews.size(), 1u);  // shown in the preview first
  EXPECT_TRUE(capture.SetupsShown.empty());
  EXPECT_EQ(capture.Grids[0].Setup.Columns, 166);
  EXPECT_EQ(capture.Grids[0].Setup.Pitch, S12cpp);
  const std::string texto = CharGridText(capture.Grids[0]);
  EXPECT_EQ(texto, GoldenGrid("nuvestra_12_mercadorias_1_servico", texto));
  EXPECT_EQ(UsoInterno(88501), "I");
}

TEST_F(Nuvestra, PagesOfTenGoodsAndThirteenServices) {
  const struct {
    int mercadorias;
    int servicos;
    std::size_t paginas;
    std::vector<int> mercadoriasUltima;  // goods lines (column 1) on the last page
    std::vector<int> servicosUltima;     // service lines (column 5) on the last page
  } casos[] = {
      {10, 0, 1, {26, 27, 28, 29, 30, 31, 32, 33, 34, 35}, {}},
      {11, 0, 2, {27}, {}},
      {0, 20, 2, {}, {43, 44, 45, 46, 47, 48, 49}},
      {12, 1, 2, {27, 28}, {42}},  // no service carried yet: the service opens its area
      {1, 14, 2, {26}, {43}},      // the good held back while more than 12 services remain
  };
  int chave = 88510;
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.mercadorias) + " mercadorias, " + std::to_string(caso.servicos) + " serviços");
    Nota(++chave, caso.mercadorias, caso.servicos);
    imprime_nota_entrada_nuvestra(nullptr, &impressora, chave);
    const TCharGridDocument& grade = capture.Grids.back();
    ASSERT_EQ(grade.Pages.size(), caso.paginas);
    int mercadorias = 0, servicos = 0;
    for (const TCharGridPage& pagina : grade.Pages) {
      for (const TCharGridText& t : pagina.Texts) {
        if (t.Column == 1 && t.Line >= 26 && t.Line <= 40) ++mercadorias;
        if (t.Column == 5 && t.Text.starts_with("SERVICO")) ++servicos;
      }
    }
    EXPECT_EQ(mercadorias, caso.mercadorias);
    EXPECT_EQ(servicos, caso.servicos);
    const TCharGridPage& ultima = grade.Pages.back();
    std::vector<int> linhasMercadorias;
    for (const TCharGridText& t : ultima.Texts)
      if (t.Column == 1 && t.Line >= 26 && t.Line <= 40) linhasMercadorias.push_back(t.Line);
    EXPECT_EQ(linhasMercadorias, caso.mercadoriasUltima);
    EXPECT_EQ(Linhas(ultima, 5, "SERVICO"), caso.servicosUltima);
    if (caso.paginas > 1) {
      const TCharGridPage& primeira = grade.Pages.front();
      if (caso.mercadorias > 10) {
        EXPECT_EQ(Linhas(primeira, 28, "A TRANSPORTAR"), std::vector<int>{36});
      }
      if (caso.mercadorias == 0) {
        EXPECT_EQ(Linhas(primeira, 28, "A TRANSPORTAR"), std::vector<int>{55});
      }
    }
    // Services total and ISS only for a note with services, on its last page.
    EXPECT_EQ(Celulas(ultima, 48, 84, 10) == "     20,00", caso.servicos > 0);
  }
}

TEST_F(Nuvestra, ANoteNotFoundClosesTheJobWithNothingInIt) {
  imprime_nota_entrada_nuvestra(nullptr, &impressora, 99999);
  EXPECT_FALSE(impressora.JobOpen());
  EXPECT_TRUE(capture.Grids.empty());
}

}  // namespace
