// The bank register drawn off screen on the demo Bradesco: the bar-code types tab with its
// default type, the Cheque tab laid out like a cheque, the type editor with its map grouped
// by kind, the year dialog and the copy dialog. The pictures are kept in RECV_SCREENSHOT_DIR
// when that is set.
#include "ui_qt/tests/screenshot_fixture.h"

#include "banking/U_Banco.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>

namespace {

class BancoScreenshotTest : public QtScreenshotTest {
protected:
  BancoScreenshotTest() { CarregaDemo(); }
  void Sair(QWidget& window) { QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton); }
};

TEST_F(BancoScreenshotTest, TheBankShowsItsTypesChequeAndDialogs) {
  ComponentPtr<TF_Banco> lista = MakeComponent<TF_Banco>(nullptr);
  ASSERT_TRUE(lista->Q_Banco.Locate("CODIGO_BANCO", Variant(237.0)));
  TF_Banco_Detalhe& detalhe = *lista->F_Banco_Detalhe;
  WhenShown("F_TipoCodBar", [&](QWidget& window) {
    EXPECT_GT(Widget<QTableView>(window, "GridConfig")->model()->rowCount(), 0);
    ShootWhole(window, "F_TipoCodBar");
    Sair(window);
  });
  WhenShown("F_Detalhe_Banco_Cheque_Ano", [&](QWidget& window) {
    ShootWhole(window, "F_Detalhe_Banco_Cheque_Ano");
    Sair(window);
  });
  WhenShown("F_Copia_Config_Boleto", [&](QWidget& window) {
    ShootWhole(window, "F_Copia_Config_Boleto");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Cancela"), Qt::LeftButton);
  });
  WhenShown("F_Banco_Detalhe", [&](QWidget& window) {
    detalhe.PageControl1->SetActivePage(detalhe.TabTiposCodBar);
    QAbstractItemModel* tipos = Widget<QTableView>(window, "GridTipoCodBar")->model();
    ASSERT_EQ(tipos->rowCount(), 1);
    EXPECT_EQ(tipos->data(tipos->index(0, 1)).toString(), "PADRÃO");
    ShootWhole(window, "F_Banco_Detalhe_Tipos");
    QTest::mouseClick(Widget<QPushButton>(window, "B_ModificaTipo"), Qt::LeftButton);
    QTest::mouseClick(Widget<QPushButton>(window, "B_CopiaTipo"), Qt::LeftButton);
    detalhe.PageControl1->SetActivePage(detalhe.TabCheque);
    ShootWhole(window, "F_Banco_Detalhe_Cheque");
    QTest::mouseClick(Widget<QPushButton>(window, "B_Ano"), Qt::LeftButton);
    lista->Q_Banco.Cancel();
    Sair(window);
  });
  detalhe.AlteraRegistro(lista->Q_Banco);
}

}  // namespace
