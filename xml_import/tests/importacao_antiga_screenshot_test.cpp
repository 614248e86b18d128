// The older screens' XML import drawn off screen at 1366x768: the dialog as "&Importa XML"
// shows it, and the import forms of the second and third generation over the demo NF-e and
// CT-e as the clerk first sees them (header, payables, referenced documents; the entry date
// typed). The pictures are kept in RECV_SCREENSHOT_DIR when that is set.
// The forms' headers before Qt's: the XML layer names a member "slots".
#include "xml_import/U_Dados_XML.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3.h"

#include "ui_qt/tests/screenshot_fixture.h"

#include "framework/C_PesquisaGlobal5.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Samples every third pixel both ways, so a 1366x768 image costs 456 x 256 lookups instead of over
// a million. The result is a lower bound, since a colour found only on skipped pixels is not
// counted. An empty image gives 0.
int Colours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

// Binary mode keeps the bytes as they are on disk, line ends and encoding included. A path that
// cannot be opened gives an empty string and no error, so a mistyped fixture name shows up later,
// as an empty script or document.
std::string Le(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::ostringstream texto;
  texto << in.rdbuf();
  return texto.str();
}

// Googletest builds a new fixture object for each test, so the constructor's database set-up runs
// again before every picture.
class ImportacaoAntigaScreenshotTest : public QtScreenshotTest {
protected:
  ImportacaoAntigaScreenshotTest() {
    std::vector<std::filesystem::path> demo;
    for (const auto& f : std::filesystem::directory_iterator(std::string(RECV_SOURCE_DIR) + "/server/demo"))
      demo.push_back(f.path());
    // The directory is listed in no guaranteed order; sorting fixes the order in which the scripts
    // run. The sort is by text, so a name starting "10_" would run before one starting "2_".
    std::sort(demo.begin(), demo.end());
    for (const auto& f : demo) server.exec(Le(f.string()));
    // Must follow the demo scripts, to override any start date they set. Without a WHERE it clears
    // the date in every configuration row.
    server.exec("UPDATE norva.config_norva SET inicio_imposto_entrada_auto = NULL");
    // The search dialog is a global that this class does not free, so a later test in the same
    // process may find it already made.
    if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  }

  // The window drawn again and kept whole (ShootWhole), with more than a few colours.
  void Grava(QWidget& window, const std::string& nome) {
    // Repaints at once, then lets the event loop run for 50 ms so that pending layout and paint
    // work is done before the capture.
    window.repaint();
    QTest::qWait(50);
    ShootWhole(window, nome);
    // Checks a fresh grab of the window, not the stored picture. Nine sampled colours are the
    // least that pass. A failure here does not stop the caller, which still goes on to close the
    // window.
    EXPECT_GT(Colours(window.grab().toImage()), 8) << "the window is not blank";
  }

  // The form made as the dialog makes it, shown; the entry date typed; the picture taken.
  template <class TForma>
  void Desenha(TForm* (*cria)(const TArgumentosChamada&), const char* documento, bool cte, const char* arquivo,
               const std::function<void(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&, QWidget&)>& confere) {
    TForm* f = cria({.Empresa = 1,
                     .Tipo = cte ? "CTE" : "NFE",
                     .Documento = Le(std::string(RECV_SOURCE_DIR) + "/xml_import/tests/fixtures/" + documento)});
    // A failed ASSERT leaves only this function; the test that called it carries on with its next
    // statement.
    ASSERT_NE(f, nullptr);
    auto& forma = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(*f);
    // Registered before ShowModal, which does not return until the form closes. The captured
    // locals stay alive for the callback because it runs inside that call.
    WhenShown(f->Name(), [&](QWidget& window) {
      QTest::qWait(50);
      QLineEdit* data = Widget<QLineEdit>(window, "edt_Data");
      data->setFocus();
      // The day comes first: 11 December 2026. It is typed before `confere` runs, so a category
      // typed there already finds an entry date.
      QTest::keyClicks(data, "11/12/2026");
      // Runs before the picture, so whatever it types or loads is in the image. An ASSERT failing
      // inside it leaves only that lambda, and the form is still drawn and closed.
      confere(forma, window);
      Grava(window, arquivo);
      // This click ends the modal loop; without it ShowModal would wait for ever.
      QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
    });
    f->ShowModal();
    // Release puts off the destruction and ProcessMessages lets it happen, so a second call in the
    // same test does not meet the earlier form. Neither `f` nor `forma` may be used after this.
    f->Release();
    Application->ProcessMessages();
  }
};

TEST_F(ImportacaoAntigaScreenshotTest, TheDialogAsTheListShowsIt) {
  ComponentPtr<TF_Dados_XML> dialogo = MakeComponent<TF_Dados_XML>(nullptr);
  WhenShown("F_Dados_XML", [&](QWidget& window) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Dados XML"));
    EXPECT_EQ(Widget<QLabel>(window, "lblComando")->text(), QStringLiteral("Chave de Acesso"));
    QLineEdit* chave = Widget<QLineEdit>(window, "edt_ChaveAcesso");
    // The key is typed for the picture only; the next button pressed is the one that closes the
    // dialog.
    QTest::keyClicks(chave, "51261222904175000166550010001234561482130571");
    Grava(window, "F_Dados_XML");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  dialogo->ImportaXML(nullptr, 1);
}

TEST_F(ImportacaoAntigaScreenshotTest, TheThirdGenerationOverTheNFe) {
  Desenha<TF_Nota_Entrada_DE_PARA_Produtos_V3>(
      &CriaImportacaoXmlAntigaV3, "nfe400_quimica_mt.xml", false, "F_Nota_Entrada_DE_PARA_Produtos_V3_NFe",
      [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Importação de XML CTe 3.00 e NFe 4.00"));
        EXPECT_EQ(Widget<QLabel>(window, "L_Remetente")->text(), QStringLiteral("QUÍMICA SANTA LUZIA LTDA"));
        EXPECT_EQ(Widget<QLabel>(window, "L_Valor")->text(), QStringLiteral("11.814,22"));
        // The titles are there before any category is typed: they come with the header, unlike the
        // item rows.
        EXPECT_EQ(f.RxMTitulos.RecordCount(), 3);
        EXPECT_TRUE(f.Memo_OrdemCompra->Visible());
        EXPECT_FALSE(f.pnTopoDireito->Visible());
      });
}

TEST_F(ImportacaoAntigaScreenshotTest, TheThirdGenerationOverTheCTe) {
  Desenha<TF_Nota_Entrada_DE_PARA_Produtos_V3>(
      &CriaImportacaoXmlAntigaV3, "cte300_transportadora.xml", true, "F_Nota_Entrada_DE_PARA_Produtos_V3_CTe",
      [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, QWidget&) {
        EXPECT_EQ(f.RxMemoryDocRelacionados.RecordCount(), 2);
        EXPECT_TRUE(f.grpDocReferenciados->Visible());
        // UFIni is reached through the V3 class, hence the cast from the common form type the
        // callback receives.
        EXPECT_EQ(dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3&>(f).UFIni, "GO");
      });
}

TEST_F(ImportacaoAntigaScreenshotTest, TheSecondGenerationOverTheNFe) {
  Desenha<TF_Nota_Entrada_DE_PARA_Produtos_V2>(
      &CriaImportacaoXmlAntigaV2, "nfe310_quimica_mt.xml", false, "F_Nota_Entrada_DE_PARA_Produtos_V2_NFe",
      [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&, QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Importação de XML CTe 2.00 e NFe 3.10"));
        EXPECT_EQ(Widget<QLabel>(window, "L_Documento")->text(), QStringLiteral("65432"));
      });
}

// The first generation: its caption over the NF-e 2.00 (date from dEmi, the duplicatas as
// titles, the items loaded under the purchase category), and the CT-e 1.04.
TEST_F(ImportacaoAntigaScreenshotTest, TheFirstGenerationOverBothDocuments) {
  Desenha<TF_Nota_Entrada_DE_PARA_Produtos>(
      &CriaImportacaoXmlAntiga<TF_Nota_Entrada_DE_PARA_Produtos>, "nfe200_quimica_mt.xml", false,
      "F_Nota_Entrada_DE_PARA_Produtos_NFe", [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Importação de XML"));
        EXPECT_EQ(Widget<QLabel>(window, "L_Valor")->text(), QStringLiteral("197,50"));
        QLineEdit* categoria = Widget<QLineEdit>(window, "edt_CategoriaEntrada");
        categoria->setFocus();
        QTest::keyClicks(categoria, "60001");
        // Tab takes the focus away, and leaving the category field is what loads the items.
        // Without it the row counts below would still be those of the bare header.
        QTest::keyClick(categoria, Qt::Key_Tab);
        QTest::qWait(50);
        EXPECT_EQ(f.RxMemoryData.RecordCount(), 2);
        EXPECT_EQ(f.RxMTitulos.RecordCount(), 2);
      });
  Desenha<TF_Nota_Entrada_DE_PARA_Produtos>(
      &CriaImportacaoXmlAntiga<TF_Nota_Entrada_DE_PARA_Produtos>, "cte104_transportadora.xml", true,
      "F_Nota_Entrada_DE_PARA_Produtos_CTe", [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Importação de XML"));
        EXPECT_EQ(f.nEspecie, "CTE");
        EXPECT_EQ(f.RxMemoryDocRelacionados.RecordCount(), 4) << "the notes and the key under the sender";
        QLineEdit* categoria = Widget<QLineEdit>(window, "edt_CategoriaEntrada");
        categoria->setFocus();
        QTest::keyClicks(categoria, "60002");
        QTest::keyClick(categoria, Qt::Key_Tab);
        QTest::qWait(50);
        EXPECT_EQ(f.RxMemoryData.RecordCount(), 2) << "one row per component";
        EXPECT_EQ(f.RxMTitulos.RecordCount(), 3) << "the carrier's rule";
      });
}

// The clerk's next step: the purchase category typed, the grid half mapped from the learned
// mappings, the order the document's items name linked in the header's list.
TEST_F(ImportacaoAntigaScreenshotTest, TheThirdGenerationHalfMappedWithItsOrderLinked) {
  // The order the document's items name (xPed 2026/15), placed by phone.
  server.exec(
      "INSERT INTO norva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa,"
      " codigo_fornecedor, data_emissao, valor_total, codigo_indice, enviada, aprovado, direta)"
      " VALUES (2026, 15, 1, 2004, current_date - 25, 4800.00, 1, 0, 'S', 0);"
      "INSERT INTO norva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra,"
      " codigo_material, quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado)"
      " VALUES (86015, 2026, 15, 1402, 400, 0, 12.00, 4800.00, 1)");
  // The order has to be in the database before the category is typed, because a reference to an
  // unknown order is dropped from the list.
  Desenha<TF_Nota_Entrada_DE_PARA_Produtos_V3>(
      &CriaImportacaoXmlAntigaV3, "nfe400_quimica_mt.xml", false, "F_Nota_Entrada_DE_PARA_Produtos_V3_Itens",
      [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, QWidget& window) {
        QLineEdit* categoria = Widget<QLineEdit>(window, "edt_CategoriaEntrada");
        categoria->setFocus();
        QTest::keyClicks(categoria, "60001");
        QTest::keyClick(categoria, Qt::Key_Tab);
        QTest::qWait(50);
        ASSERT_GT(f.RxMemoryData.RecordCount(), 0);
        int mapeadas = 0;
        for (f.RxMemoryData.First(); !f.RxMemoryData.Eof(); f.RxMemoryData.Next())
          if (!f.RxMemoryData.FieldByName("ProdutoPara").AsString().empty()) ++mapeadas;
        EXPECT_GT(mapeadas, 0);
        // Together with the check above this asks only for at least one mapped and one unmapped
        // row: of 8 rows, 1 to 7 mapped would pass.
        EXPECT_LT(mapeadas, f.RxMemoryData.RecordCount()) << "half mapped";
        // The counting loop left the cursor past the last row; going back to the first gives the
        // picture a current row.
        f.RxMemoryData.First();
        // An ASSERT, so that the first line is not read from an empty list.
        ASSERT_EQ(f.Memo_OrdemCompra->Lines().Count(), 1);
        EXPECT_EQ(f.Memo_OrdemCompra->Lines()[0], "2026/15");
      });
}

// The freight CT-e under its freight category: the carrier's three instalments in the
// payables, the first pre-approved, the buttons off.
TEST_F(ImportacaoAntigaScreenshotTest, TheThirdGenerationsFreightTitlesByTheCarriersRule) {
  Desenha<TF_Nota_Entrada_DE_PARA_Produtos_V3>(
      &CriaImportacaoXmlAntigaV3, "cte300_transportadora.xml", true, "F_Nota_Entrada_DE_PARA_Produtos_V3_Titulos",
      [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, QWidget& window) {
        QLineEdit* categoria = Widget<QLineEdit>(window, "edt_CategoriaEntrada");
        categoria->setFocus();
        QTest::keyClicks(categoria, "60002");
        QTest::keyClick(categoria, Qt::Key_Tab);
        QTest::qWait(50);
        EXPECT_EQ(f.RxMTitulos.RecordCount(), 3);
        EXPECT_FALSE(f.sbInserirTitulo->Enabled());
      });
}

// The divergence report of the older form (its hidden "&Imprimir Divergencias") in the preview.
TEST_F(ImportacaoAntigaScreenshotTest, TheDivergenceReportOfTheOlderForm) {
  // Made directly and not through Desenha, because the form itself is not shown, only its preview.
  TForm* f = CriaImportacaoXmlAntigaV3(
      {.Empresa = 1,
       .Tipo = "NFE",
       .Documento = Le(std::string(RECV_SOURCE_DIR) + "/xml_import/tests/fixtures/nfe400_quimica_mt.xml")});
  ASSERT_NE(f, nullptr);
  // Takes ownership before the cast below, so the form is freed even if that cast throws.
  ComponentPtr<TForm> dono(f);
  auto& forma = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(*f);
  // The checks sit in a callback that would simply not run if no preview opened; this flag turns
  // that case into a failure.
  bool mostrado = false;
  WhenShown("F_Preview", [&](QWidget& window) {
    mostrado = true;
    QTest::qWait(50);
    Grava(window, "F_Nota_Entrada_DE_PARA_Produtos_V3_Divergencias");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  // The handler is called directly because the button is hidden and a mouse click could not reach
  // it.
  forma.B_NovoClick(forma.B_Novo);
  Application->ProcessMessages();
  EXPECT_TRUE(mostrado);
}

}  // namespace
