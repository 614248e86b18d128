// The import form drawn off screen over the demo NF-e and CT-e, with the entry date and the
// category typed. The pictures are kept in RECV_SCREENSHOT_DIR when that is set.
// The form's headers before Qt's: the XML layer names a member "slots".
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "xml_import/U_Nota_Entrada_ExportarXml.h"
#include "xml_import/entradas_importacao.h"

#include "ui_qt/tests/screenshot_fixture.h"

#include "core/call_registry.h"
#include "framework/C_PesquisaGlobal5.h"

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Counts distinct colours on a grid of every third pixel both ways, which is cheap and enough to
// tell a drawn window from a blank one. A colour found only between the sampled pixels is missed,
// so the result is a lower bound. An image with no pixels gives 0.
int Colours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

// Reads in binary so the bytes reach the database or the parser unchanged. A file that cannot be
// opened gives an empty string, not an error, so a wrong path shows up later, in whatever uses the
// text.
std::string Le(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::ostringstream texto;
  texto << in.rdbuf();
  return texto.str();
}

// Gives each test a demo database and the import entries registered by name. A test sets its
// window callbacks first and then calls ChamaEntrada. The callbacks do the checking while the
// window is up and also close it.
class ImportacaoScreenshotTest : public QtScreenshotTest {
protected:
  ImportacaoScreenshotTest() {
    std::vector<std::filesystem::path> demo;
    for (const auto& f : std::filesystem::directory_iterator(std::string(RECV_SOURCE_DIR) + "/server/demo"))
      demo.push_back(f.path());
    // directory_iterator gives no fixed order, so the scripts are sorted by path; a script that
    // needs rows from an earlier one depends on this.
    std::sort(demo.begin(), demo.end());
    for (const auto& f : demo) server.exec(Le(f.string()));
    // Without the delete, the demo's own advances would stand beside the two that the advance
    // picker test inserts, and that test compares the full list of amounts. Its rows use 60010 and
    // 60011, outside the deleted range.
    server.exec(
        "UPDATE norva.config_norva SET inicio_imposto_entrada_auto = NULL;"
        "DELETE FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 60001 AND 60003");
    RegistraEntradasImportacaoXml();
  }
  // Takes out by name the entries that the tests here call, so they do not stay in the registry
  // after the fixture that set them up is gone.
  ~ImportacaoScreenshotTest() override {
    RemoveEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo");
    RemoveEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo");
    RemoveEntrada("TF_Nota_Entrada_ExportarXml");
  }

  // Opens the import as the list does, types the entry date and the category, adds the rows
  // the lookup would have made and saves the picture. The older form (`V2`) keeps the rows
  // its own lookup built.
  void Desenha(const char* documento, const char* tipo, int categoria, const char* arquivo,
               std::function<void(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&, QWidget&)> confere, bool V2 = false) {
    const char* forma = V2 ? "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo" : "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";
    // Registered before ChamaEntrada because the callback has to be waiting when the window
    // appears. It captures the arguments and locals by reference, which holds while Desenha is
    // still running.
    WhenShown(forma, [&](QWidget& window) {
      // Either global is read through the V3 type, so one callback serves both forms. The pointers
      // are followed only here, once the window exists.
      TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f =
          V2 ? *F_Nota_Entrada_DE_PARA_Produtos_V2_Novo : *F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
      f.edt_Data->SetText("11/12/2026");
      f.edt_CategoriaEntrada->SetText(std::to_string(categoria));
      // Setting the text moves no focus, so the exit handler is called by hand to apply the
      // category. The NF-e test sees the effect in lblCategoria.
      f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada);
      TMemoryData& t = f.RxMemoryData;
      // Compares the global's spelling "NFe", not the argument `tipo`, which is "NFE". An NF-e
      // gets three rows, a CT-e one, and the older form none, since extra rows would upset the
      // count its own test checks.
      const int linhas = V2 ? 0 : TipoDocumentoXML == "NFe" ? 3 : 1;
      for (int i = 0; i < linhas; ++i) {
        t.Append();
        t.FieldByName("ProdutoDe")
            .SetAsString(TipoDocumentoXML == "NFe" ? (i == 0   ? "AB-12"
                                                      : i == 1 ? "HIPO-12"
                                                               : "FITA-48")
                                                   : "");
        t.FieldByName("ProdutoDescricao").SetAsString(TipoDocumentoXML == "NFe" ? "ITEM DA NOTA" : "FRETE");
        t.FieldByName("ProdutoQtde").SetAsFloat(TipoDocumentoXML == "NFe" ? 100 : 1);
        t.FieldByName("UnidadeMedida").SetAsString(TipoDocumentoXML == "NFe" ? "kg" : "");
        // The figures agree with the quantities above: 100 kg for 1000 in goods, or one unit of
        // freight for 1500.
        t.FieldByName("ProdutoValor").SetAsFloat(TipoDocumentoXML == "NFe" ? 1000 : 1500);
        t.FieldByName("CfopDe").SetAsString(TipoDocumentoXML == "NFe" ? "6101" : "5353");
        t.FieldByName("id_item").SetAsInteger(i + 1);
        t.Post();
      }
      // Lets pending events, painting among them, run before the checks and the picture.
      QTest::qWait(50);
      confere(f, window);
      ShootWhole(window, arquivo);
      EXPECT_GT(Colours(window.grab().toImage()), 8) << "the window is not blank";
      // Leaves through the form's own exit button. An ASSERT that fails inside `confere` returns
      // only from that lambda, so the picture and this click still happen.
      QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
    });
    ChamaEntrada(V2 ? "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo" : "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
                 {.Empresa = 1,
                  .ChaveNota = "",
                  .Tipo = tipo,
                  .Documento = Le(std::string(RECV_SOURCE_DIR) + "/xml_import/tests/fixtures/" + documento)});
    // Runs what the closed window left in the queue before the test moves on.
    Application->ProcessMessages();
  }
};

TEST_F(ImportacaoScreenshotTest, TheNFeFormShowsItsHeaderPayablesAndItems) {
  Desenha("nfe400_quimica_mt.xml", "NFE", 60001, "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo_NFe",
          [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, QWidget& window) {
            EXPECT_EQ(Widget<QLabel>(window, "L_Remetente")->text(), QStringLiteral("QUÍMICA SANTA LUZIA LTDA"));
            EXPECT_EQ(Widget<QLabel>(window, "lblCategoria")->text(),
                      QStringLiteral("COMPRA DE PRODUTOS QUÍMICOS (XML)"));
            EXPECT_EQ(f.RxMTitulos.RecordCount(), 3);
          });
}

// Tab from the header's first field reaches the item grid before any payable cell: a code
// typed after the header lands in the items.
TEST_F(ImportacaoScreenshotTest, TabFromTheHeaderReachesTheItemsBeforeThePayables) {
  Desenha("nfe400_quimica_mt.xml", "NFE", 60001, "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Tab",
          [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, QWidget& window) {
            // The test follows keyboard focus, so it waits up to two seconds for the window to
            // become active before sending any key.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000));
            QTest::mouseClick(Widget<QWidget>(window, "edt_Data"), Qt::LeftButton);
            ASSERT_EQ(f.ActiveControl(), f.edt_Data);
            std::vector<std::string> caminho;
            // Stops at whichever grid takes the focus first, or after 40 tabs so that a focus loop
            // cannot hang the test. Reaching cxGrid2 first also ends the loop, and the check below
            // then fails with the path taken.
            for (int i = 0; i < 40 && f.ActiveControl() != f.cxGrid1 && f.ActiveControl() != f.cxGrid2; ++i) {
              // The focused widget is asked for again on each turn because the previous Tab has
              // moved it.
              QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
              caminho.push_back(f.ActiveControl() ? f.ActiveControl()->Name() : "(nenhum)");
            }
            std::string passou;
            for (const std::string& nome : caminho) passou += " " + nome;
            EXPECT_EQ(f.ActiveControl(), f.cxGrid1) << "Tab went:" << passou;
          });
}

TEST_F(ImportacaoScreenshotTest, TheCTeFormShowsItsReferencedDocuments) {
  Desenha("cte300_transportadora.xml", "CTE", 60002, "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo_CTe",
          [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, QWidget& window) {
            EXPECT_EQ(f.RxMemoryDocRelacionados.RecordCount(), 2);
            EXPECT_EQ(f.RxMTitulos.RecordCount(), 3) << "the carrier's instalments";
            // A referenced document missing among the notes is drawn in red and the notice shows.
            bool falta = false;
            TMemoryData& d = f.RxMemoryDocRelacionados;
            // Walks every row, since either of the two documents may be the missing one. One
            // flagged row is enough.
            for (d.First(); !d.Eof(); d.Next())
              falta = falta || d.FieldByName("NotaEntradaNaoEncontrada").AsInteger() == 1;
            ASSERT_TRUE(falta);
            window.repaint();
            QTest::qWait(50);
            EXPECT_TRUE(f.pnlDocRefNaoEncontrado->Visible());
          });
}

TEST_F(ImportacaoScreenshotTest, TheLinksPanelShowsTheChosenPurchaseOrders) {
  Desenha("nfe400_quimica_mt.xml", "NFE", 60001, "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Vinculos",
          [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, QWidget& window) {
            EXPECT_TRUE(f.gbOrdemCompra->Visible());
            TMemoryData& o = f.RxMemoryOrdemCompra;
            if (!o.Active()) o.Open();
            for (const auto& [numero, conta, prazo] :
                 {std::tuple{"63001", 101, "30 DIAS, 60 DIAS"}, std::tuple{"63002", 102, "28/56 DDL"}}) {
              o.Append();
              o.FieldByName("ANO_ORDEM_COMPRA").SetAsFloat(2026);
              o.FieldByName("NUMERO_ORDEM_COMPRA").SetAsString(numero);
              o.FieldByName("CODIGO_EMPENHO").SetAsFloat(conta);
              o.FieldByName("PRAZO_PAGAMENTO").SetAsString(prazo);
              o.Post();
            }
            // Nothing here refreshes the memo, so the count shows that it follows the posted rows.
            // It has one line per order: the comma in "30 DIAS, 60 DIAS" does not start another.
            EXPECT_EQ(f.Memo_OrdemCompra->Lines().Count(), 2);
            window.repaint();
            QTest::qWait(50);
          });
}

TEST_F(ImportacaoScreenshotTest, TheOlderFormShowsEachFreightComponentAndThePaperNotes) {
  Desenha(
      "cte200_transportadora.xml", "CTE", 60002, "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo_CTe",
      [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Importação de XML CTe 2.00 e NFe 3.10"));
        // Desenha adds no rows for the older form, so these three come from the form's own reading
        // of the CT-e 2.00 document.
        EXPECT_EQ(f.RxMemoryData.RecordCount(), 3);
        EXPECT_EQ(f.RxMemoryDocRelacionados.RecordCount(), 4);
        EXPECT_FALSE(f.pnTopoDireito->Visible());
      },
      true);
}

// The supplier's open advances offered at the load, picked in "Titulo Adiantamento": every
// caption whole and the amounts formatted, the window inside a 1366x768 screen.
TEST_F(ImportacaoScreenshotTest, TheAdvancePickerShowsItsCaptionsWholeAndItsAmounts) {
  // Inserted before the form opens because the advances are looked up at the load. 24000 tests the
  // thousands separator and 980.5 the padding to two decimals.
  server.exec(
      "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
      " numero_titulo, data_emissao, data_vencimento, data_baixa, valor, origem, situacao_aprovacao) VALUES"
      " (60010, 1, 2004, 'AD-60010', DATE '2026-11-20', DATE '2026-12-20', DATE '2026-11-21', 24000, 'A', 'A'),"
      " (60011, 1, 2004, 'AD-60011', DATE '2026-11-25', DATE '2026-12-25', DATE '2026-11-26', 980.5, 'A', 'A')");
  // The answer and both window callbacks are set up before ChamaEntrada, since the question and
  // the picker come up during that call.
  AnswerMessage("Sim");
  WhenShown("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3", [&](QWidget& window) {
    QTableView* grade = Widget<QTableView>(window, "DBGrid1");
    ASSERT_NE(grade, nullptr);
    QHeaderView* titulos = grade->horizontalHeader();
    for (int c = 0; c < titulos->count(); ++c) {
      const QString titulo = grade->model()->headerData(c, Qt::Horizontal).toString();
      // Each column must hold its caption's measured width plus 8 pixels of margin.
      EXPECT_GE(titulos->sectionSize(c), titulos->fontMetrics().horizontalAdvance(titulo) + 8) << titulo.toStdString();
    }
    // The amounts as amounts: grouped, two decimals, no leading zero on a zero amount.
    std::string valores;
    for (int r = 0; r < grade->model()->rowCount(); ++r)
      for (int c = 0; c < grade->model()->columnCount(); ++c) {
        const QString titulo = grade->model()->headerData(c, Qt::Horizontal).toString();
        if (titulo == QStringLiteral("Valor Título") || titulo == QStringLiteral("Ressarcimento em Aberto"))
          valores += grade->model()->index(r, c).data().toString().toStdString() + ";";
      }
    // Read row by row, with the title's value before its open reimbursement: 24.000,00 and 0,00
    // for AD-60010, then 980,50 and 0,00 for AD-60011. The text therefore fixes the row order too.
    EXPECT_EQ(valores, "24.000,00;0,00;980,50;0,00;");
    ShootWhole(window, "F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3");
    window.close();
  });
  WhenShown("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
            [&](QWidget& window) { QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton); });
  ChamaEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
               {.Empresa = 1,
                .ChaveNota = "",
                .Tipo = "NFE",
                .Documento = Le(std::string(RECV_SOURCE_DIR) + "/xml_import/tests/fixtures/nfe400_quimica_mt.xml")});
  Application->ProcessMessages();
}

}  // namespace

namespace {

// The XML export as the list opens it, over the demo's imported notes of the last two months:
// the amounts formatted, every caption whole (the toolbar's "Exportar" too).
TEST_F(ImportacaoScreenshotTest, TheXmlExportShowsTheNotesAmountsFormatted) {
  // Owns the export form, which the callback finds by name among its components, so it has to
  // outlive the call below.
  ComponentPtr<TComponent> lista = MakeComponent<TComponent>(nullptr);
  WhenShown("F_Nota_Entrada_ExportarXml", [&](QWidget& window) {
    auto& e = *lista->Find<TF_Nota_Entrada_ExportarXml>("F_Nota_Entrada_ExportarXml");
    // Counts back 60 days from the form's own end date, so the range follows whatever end date the
    // form opened with.
    e.DataInicialEd->SetDate(e.DataFinalEd->Date() - 60);
    QTest::qWait(50);
    QAbstractItemModel* notas = Widget<QTableView>(window, "grd_NotasEntrada")->model();
    ASSERT_GT(notas->rowCount(), 0);
    const int coluna = e.grd_NotasEntrada->ColumnByFieldName("VALOR_TOTAL")->Index();
    const QString valor = notas->data(notas->index(0, coluna)).toString();
    // A comma shows that the decimal format was applied; a bare number would have a point or no
    // separator.
    EXPECT_TRUE(valor.contains(',')) << valor.toStdString();
    auto* exportar = Widget<QToolButton>(window, "B_Grava");
    // The caption sits under the icon, so the width has to fit the text alone, while the height
    // has to fit icon and text together.
    EXPECT_GE(exportar->width(), exportar->fontMetrics().horizontalAdvance(QStringLiteral("Exportar")) + 4);
    EXPECT_GE(exportar->height(), exportar->iconSize().height() + exportar->fontMetrics().height())
        << "the caption's foot shows under the icon";
    ShootWhole(window, "F_Nota_Entrada_ExportarXml");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  ChamaEntrada("TF_Nota_Entrada_ExportarXml", {.Owner = lista.get(), .Empresa = 1});
}

}  // namespace
