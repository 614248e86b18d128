// Each customer layout's first page drawn as the printer gets it (PNG at 96 dpi), kept in
// RECV_SCREENSHOT_DIR when that is set: the page has the form's size and ink where the note is.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/report/document_render.h"
#include "platform/report/tests/pdf_text.h"
#include "printing/layouts/U_ImpressaoNotaEntradaFenduvalTrocabela.h"
#include "printing/layouts/U_ImpressaoNotaEntradaPalvorin.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Belquino.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Dulvastro.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Empresa_3.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Lortenza.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Morvanta.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Nuvestra.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Pravelco.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Continuo.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Corumel.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Murtavel.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Taldrem.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Vasquen.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Tesquira.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Varnesca.h"
#include "printing/layouts/U_ImprimeNotaEntradaLortenzaNovo.h"
#include "printing/layouts/U_ImprimeNotaEntradaQuelmor.h"
#include "printing/tests/layouts_fixture.h"
#include "printing/tests/lista_de_teste.h"

namespace {

namespace fs = std::filesystem;

class LayoutsPaginas : public LayoutsDbTest {};

TEST_F(LayoutsPaginas, EachLayoutsFirstPageHasTheFormsSizeAndItsInk) {
  // Without the variable the images go to a temporary folder named after the test server, which
  // keeps runs on different servers apart.
  const char* mantida = std::getenv("RECV_SCREENSHOT_DIR");
  const fs::path pasta = mantida ? fs::path(mantida) : fs::temp_directory_path() / ("layouts_" + server.name());
  fs::create_directories(pasta);
  // Six items, five titles and 150 characters of observation stay within the strictest limit
  // tested for these layouts: Palvorin counts 6 + 2 lines of its 13.
  server.exec(SqlNotaLayout(88601, 6, 5, 150));
  // One note has to suit every layout in the table. Lortenza refuses to number a note whose
  // company has no sequence row, and Nuvestra sorts items into goods and services by the
  // material's type.
  server.exec(
      "UPDATE norva_mat.material SET tipo_material = 'P';"
      "INSERT INTO norva_mat.nota_saida_sequencia VALUES (1, 4511);"
      "UPDATE norva_fin.cliente SET endereco = 'RUA 7', numero = '120', bairro = 'SETOR SUL',"
      " cidade = 'RIO VERDE', cep = '75901000', fone = '(64) 99811-2233', inscricao_estadual = '5544332'"
      " WHERE codigo_cliente = 71");
  // The list and the note are shared by the whole loop, so the number and mark written by one
  // layout are still there for those after it.
  auto lista = MakeComponent<TListaDeTeste>(nullptr, 88601);
  const struct {
    const char* nome;
    void (*layout)(TComponent*, TRDprint*, double);
    // The divisor is written as a decimal to avoid integer division: 150 / 20.0 is 7.5 inches, or
    // 720 pixels at 96 dpi, where 150 / 20 would give 7.
    double largura;  // inches: columns / characters per inch
  } layouts[] = {
      {"sarvinho_taldrem", imprime_nota_entrada_sarvinho_taldrem, 150 / 20.0},
      {"sarvinho_vasquen", imprime_nota_entrada_sarvinho_vasquen, 150 / 20.0},
      {"palvorin", ImpressaoNotaEntradaPalvorin, 160 / 20.0},
      {"nuvestra", imprime_nota_entrada_nuvestra, 166 / 12.0},
      {"fenduval_trocabela", ImpressaoNotaEntradaFenduvalTrocabela, 165 / 20.0},
      {"lortenza", imprime_nota_entrada_lortenza, 137 / 17.0},
      {"lortenza_novo", ImprimeNotaEntradaLortenzaNovo, 137 / 17.0},
      {"pravelco", imprime_nota_entrada_pravelco, 166 / 12.0},
      {"sarvinho", imprime_nota_entrada_sarvinho, 160 / 20.0},
      {"sarvinho_continuo", imprime_nota_entrada_sarvinho_continuo, 160 / 20.0},
      {"sarvinho_murtavel", imprime_nota_entrada_sarvinho_murtavel, 165 / 20.0},
      {"sarvinho_corumel", imprime_nota_entrada_sarvinho_corumel, 165 / 20.0},
      {"belquino", imprime_nota_entrada_belquino, 160 / 20.0},
      {"dulvastro", imprime_nota_entrada_dulvastro, 160 / 20.0},
      {"empresa_3", imprime_nota_entrada_empresa_3, 160 / 20.0},
      {"quelmor", ImprimeNotaEntradaQuelmor, 160 / 20.0},
      {"varnesca", imprime_nota_entrada_varnesca, 83 / 10.0},
      {"morvanta", imprime_nota_entrada_morvanta, 175 / 20.0},
      {"tesquira", imprime_nota_entrada_tesquira, 170 / 20.0},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.nome);
    // A new printer object for each layout keeps the set-up remembered in Tag, and a job left
    // open, from passing to the next.
    TRDprint impressora;
    layout.layout(lista.get(), &impressora, 88601);
    ASSERT_FALSE(capture.Grids.empty());
    // Page index 0 is the first page. The last captured grid is taken because the earlier layouts'
    // grids remain in the list.
    const std::string png = RenderPng(LayoutCharGrid(capture.Grids.back()), 0, 96);
    // The temporary stream closes at the end of this statement, so the image is on disk before the
    // checks below can fail. Binary mode keeps the PNG bytes unchanged.
    std::ofstream(pasta / (std::string("layout_") + layout.nome + ".png"), std::ios::binary) << png;
    const TDecodedPng pagina = DecodePng(png);
    // Widths seldom fall on a whole pixel: 137 / 17 x 96 is about 773.6, hence the tolerance of
    // two.
    EXPECT_NEAR(pagina.Width, layout.largura * 96, 2);
    int tinta = 0;
    // Stepping by two both ways samples one pixel in four, so more than 500 hits stand for roughly
    // 2,000 pixels that are not pure white. A blank page counts zero.
    for (int y = 0; y < pagina.Height; y += 2)
      for (int x = 0; x < pagina.Width; x += 2) tinta += pagina.At(x, y) != 0xFFFFFF;
    EXPECT_GT(tinta, 500);
  }
}

}  // namespace
