// The manager's dialogs drawn off screen at 1366x768 over the demo rows: the EPEC contingency
// list of company 1 and the observations of the demo outgoing note. The pictures are kept in
// RECV_SCREENSHOT_DIR when that is set.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDocObservacao.h"

#include "ui_qt/tests/screenshot_fixture.h"

#include "platform/ui/application.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>

namespace {

class EDocDialogosScreenshotTest : public QtScreenshotTest {};

TEST_F(EDocDialogosScreenshotTest, TheEpecListShowsThePendingNotesTickedWithTheirCounters) {
  CarregaDemo();
  Screen->SetSize(1366, 768);
  ComponentPtr<TF_eDoc> gerenciador = MakeComponent<TF_eDoc>(nullptr);
  gerenciador->comboModo->SetItems(TStringList({"Normal", "FS-DA", "SVC-AN", "EPEC"}));
  gerenciador->comboModo->SetItemIndex(0);
  WhenShown("F_eDocContingenciaEPEC", [&](QWidget& window) {
    auto* table = Widget<QTableView>(window, "cxGridNFe");
    QAbstractItemModel* model = table->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), "Documento");
    EXPECT_EQ(model->data(model->index(0, 4)).toString(), "87501");
    EXPECT_EQ(model->data(model->index(0, 12)).toString(), "86.340,20");
    EXPECT_EQ(Widget<QLabel>(window, "lblTransmQTD")->text(), "0 / 2");
    EXPECT_EQ(Widget<QLabel>(window, "lblErrosQTD")->text(), "2");
    Shoot(window, "F_eDocContingenciaEPEC");
    window.close();
  });
  MostraContingenciaEPEC(*gerenciador);
}

TEST_F(EDocDialogosScreenshotTest, TheObservationsOfTheOutgoingNote) {
  CarregaDemo();
  Screen->SetSize(1366, 768);
  ComponentPtr<TF_eDoc> gerenciador = MakeComponent<TF_eDoc>(nullptr);
  gerenciador->abrirObservacoes(87505, 0, 0);
  WhenShown("F_eDocObservacao", [&](QWidget& window) {
    EXPECT_TRUE(Widget<QPlainTextEdit>(window, "DBMemo1")->toPlainText().startsWith("Mercadoria refrigerada"));
    Shoot(window, "F_eDocObservacao");
    window.close();
  });
  MostraObservacoesEDoc(*gerenciador);
}

}  // namespace
