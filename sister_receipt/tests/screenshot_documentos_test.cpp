// The event query of the demo's own NF-e drawn off screen at 1366x768, as the clerk sees it;
// the picture is kept in RECV_SCREENSHOT_DIR when that is set.
#include "sister_receipt/U_Consultar_Eventos_NFe.h"

#include "ui_qt/tests/screenshot_fixture.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

class DocumentosIrmaDesenhoTest : public QtScreenshotTest {
protected:
  DocumentosIrmaDesenhoTest() {
    CarregaDemo();
    Screen->SetSize(1366, 768);
  }
};

TEST_F(DocumentosIrmaDesenhoTest, TheEventQueryShowsTheNfeHeaderAndItsStoredEvents) {
  ComponentPtr<TF_Consultar_Eventos_NFe> eventos = MakeComponent<TF_Consultar_Eventos_NFe>(nullptr);
  WhenShown("F_Consultar_Eventos_NFe", [&](QWidget& window) {
    EXPECT_LE(window.width(), 1366);
    EXPECT_LE(window.height(), 768);
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit8")->text(), "284.300,00");
    QAbstractItemModel* model = Widget<QTableView>(window, "DBGrid1")->model();
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->data(model->index(1, 2)).toString(), "Carta de Correcao");
    Shoot(window, "F_Consultar_Eventos_NFe");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Visualiza"), Qt::LeftButton);
  });
  eventos->ConsultaEventosNFe(89001);
}

}  // namespace
