// The import form as the clerk sees it over the day's NF-e 84601 (42 items, automatic entry
// taxes), drawn off screen at a desk's 1366x768: the header, the item grid from its first
// column with every title whole, the payables. Kept in RECV_SCREENSHOT_DIR when that is set
// (docs/images/xml-import.png is this picture).
// The form's headers before Qt's: the XML layer names a member "slots".
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "xml_import/entradas_importacao.h"

#include "ui_qt/tests/screenshot_fixture.h"

#include "core/call_registry.h"
#include "platform/ui/db_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

std::string Le(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::ostringstream texto;
  texto << in.rdbuf();
  return texto.str();
}

class DiaDoConferenteScreenshotTest : public QtScreenshotTest {
protected:
  DiaDoConferenteScreenshotTest() {
    std::vector<std::filesystem::path> demo;
    for (const auto& f : std::filesystem::directory_iterator(std::string(RECV_SOURCE_DIR) + "/server/demo"))
      demo.push_back(f.path());
    std::sort(demo.begin(), demo.end());
    for (const auto& f : demo) server.exec(Le(f.string()));
    server.exec("UPDATE norva.config_norva SET inicio_imposto_entrada_auto = DATE '2024-01-01'");
    RegistraEntradasImportacaoXml();
  }
  ~DiaDoConferenteScreenshotTest() override { RemoveEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"); }
};

TEST_F(DiaDoConferenteScreenshotTest, TheImportFormShowsTheDaysNfeWholeAtADesksSize) {
  WhenShown("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](QWidget& window) {
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f = *F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
    f.edt_Data->SetText(DateToStr(Date() - 1));
    f.edt_CategoriaEntrada->SetText("60001");
    f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada);
    QTest::qWait(50);
    EXPECT_EQ(f.RxMemoryData.RecordCount(), 42);
    // The items open on the first; Ctrl+End brings the last whole into view above the footer,
    // Ctrl+Home goes back.
    auto* itens = Widget<QTableView>(window, "cxGrid1");
    EXPECT_EQ(f.RxMemoryData.RecNo(), 1);
    EXPECT_EQ(itens->rowAt(0), 0);
    itens->setFocus();
    QTest::keyClick(itens, Qt::Key_End, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(f.RxMemoryData.RecNo(), 42);
    EXPECT_TRUE(itens->viewport()->rect().contains(itens->visualRect(itens->model()->index(41, 1))));
    QTest::keyClick(itens, Qt::Key_Home, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(f.RxMemoryData.RecNo(), 1);
    EXPECT_EQ(itens->rowAt(0), 0);
    EXPECT_EQ(Widget<QLabel>(window, "L_Remetente")->text(), QStringLiteral("QUÍMICA SANTA LUZIA LTDA"));
    // The window fills the desk; the payables and the purchase orders both show.
    EXPECT_GE(window.width(), 1300);
    EXPECT_TRUE(Widget<QTableView>(window, "cxGrid2")->isVisible());
    // Every column title of the item and payables grids fits its column.
    for (const char* nome : {"cxGrid1", "cxGrid2"}) {
      auto* grade = Widget<QTableView>(window, nome);
      QHeaderView* titulos = grade->horizontalHeader();
      const QFontMetrics medida(titulos->font());
      for (int c = 0; c < titulos->count(); ++c) {
        if (titulos->isSectionHidden(c)) continue;
        const QString titulo = grade->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_LE(medida.horizontalAdvance(titulo) + 8, titulos->sectionSize(c)) << nome << " " << titulo.toStdString();
      }
    }
    ShootWhole(window, "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Dia");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  // The supplier's open advances: not for this note.
  AnswerMessage("Não");
  ChamaEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
               {.Empresa = 1,
                .ChaveNota = "51261222904175000166550010000846011846018469",
                .Tipo = "NFE",
                .Documento = server.scalar("SELECT arquivo_xml FROM norva_fis.mde_xmlnfe"
                                           " WHERE chave = '51261222904175000166550010000846011846018469'")});
  Application->ProcessMessages();
}

}  // namespace
