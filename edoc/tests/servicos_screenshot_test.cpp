// The manager's side dialogs drawn off screen at 1366x768 over the demo rows: the NF-e and the
// CT-e voiding with their histories, the note-number confirmation and the manual NFS-e key. The pictures are kept in
// RECV_SCREENSHOT_DIR when set.
#include "edoc/U_Inutilizacao_CTe.h"
#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/U_eDocValidaNumeroNota.h"

#include "ui_qt/tests/screenshot_fixture.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

// Each test hands WhenShown its checks before calling the function that opens the dialog. The
// checks close the window themselves, so no user is needed to end it.
class EDocServicosScreenshotTest : public QtScreenshotTest {};

TEST_F(EDocServicosScreenshotTest, TheNFeVoidingListsTheCompanysVoidedRanges) {
  CarregaDemo();
  Screen->SetSize(1366, 768);
  WhenShown("F_Inutilizacao_eDoc", [&](QWidget& window) {
    QAbstractItemModel* model = Widget<QTableView>(window, "cxGrid1")->model();
    // An ASSERT leaves the lambda at once, so the cells below are read only when the demo rows
    // gave exactly three lines.
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Faixa Inicial");
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), "900");
    // Model indexes start at zero: this is the sixth column of the first row, while the header
    // checked above belongs to the second.
    EXPECT_EQ(model->data(model->index(0, 5)).toString(), "152260000861203");
    ShootWhole(window, "F_Inutilizacao_eDoc");
    window.close();
  });
  MostraInutilizacaoEDoc(nullptr, 0);
}

TEST_F(EDocServicosScreenshotTest, TheCTeVoidingProposesTheFirmsOwnCarrier) {
  CarregaDemo();
  Screen->SetSize(1366, 768);
  WhenShown("F_Inutilizacao_CTe", [&](QWidget& window) {
    // The call below passes no carrier, so the name on the label has to come from the dialog's own
    // lookup over the demo rows.
    EXPECT_EQ(Widget<QLabel>(window, "lblEmitente")->text(), "TRANSPORTES SERRA DOURADA LTDA");
    QAbstractItemModel* model = Widget<QTableView>(window, "cxGrid1")->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), "3310");
    ShootWhole(window, "F_Inutilizacao_CTe");
    window.close();
  });
  MostraInutilizacaoCTe(nullptr);
}

TEST_F(EDocServicosScreenshotTest, TheNumberConfirmationAndTheNFSeKeyDialogs) {
  // CarregaDemo is not called here: what these two dialogs are checked against comes from their
  // arguments.
  Screen->SetSize(1366, 768);
  WhenShown("F_eDocValidaNumeroNota", [&](QWidget& window) {
    // Types the same number that ConfirmaNumeroNota is given below, so the picture shows a
    // matching entry.
    Widget<QLineEdit>(window, "Edit1")->setText("87003");
    ShootWhole(window, "F_eDocValidaNumeroNota");
    window.close();
  });
  ConfirmaNumeroNota(nullptr, 87003);
  WhenShown("F_eDocSetaChaveNFSe", [&](QWidget& window) {
    EXPECT_EQ(Widget<QLineEdit>(window, "edNFSe")->text(), "412");
    EXPECT_TRUE(Widget<QLabel>(window, "Label2")->wordWrap());
    ShootWhole(window, "F_eDocSetaChaveNFSe");
    window.close();
  });
  InformaChaveNFSe(nullptr, "412");
}

}  // namespace
