// The manager's dialogs drawn off screen at 1366x768 over the demo rows: the EPEC contingency
// list of company 1 and the observations of the demo outgoing note. The pictures are kept in
// RECV_SCREENSHOT_DIR when that is set.
#include "edoc/U_ExportacaoProdutosExpedidos.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDocObservacao.h"

#include "ui_qt/tests/screenshot_fixture.h"

#include "core/clausula_in.h"
#include "platform/ui/application.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>

namespace {

// Draws four dialogs over the demo rows, checks a few visible values in each and keeps a picture.
// Each test loads the demo, fixes the screen size, puts the form in the state the dialog reads
// from, and registers a callback with WhenShown before opening the window. The callback does the
// checks and the picture while the window is up, then closes it so that the opening call can
// return.
class EDocDialogosScreenshotTest : public QtScreenshotTest {};

TEST_F(EDocDialogosScreenshotTest, TheEpecListShowsThePendingNotesTickedWithTheirCounters) {
  CarregaDemo();
  Screen->SetSize(1366, 768);
  ComponentPtr<TF_eDoc> gerenciador = MakeComponent<TF_eDoc>(nullptr);
  // The manager is created but not shown in this test, so the mode list is filled by hand, with
  // "Normal" selected.
  gerenciador->comboModo->SetItems(TStringList({"Normal", "FS-DA", "SVC-AN", "EPEC"}));
  gerenciador->comboModo->SetItemIndex(0);
  WhenShown("F_eDocContingenciaEPEC", [&](QWidget& window) {
    auto* table = Widget<QTableView>(window, "cxGridNFe");
    QAbstractItemModel* model = table->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), "Documento");
    // Cells are read as the text the grid displays, so Brazilian formatting is part of the check:
    // a dot for thousands and a comma for decimals, as in "86.340,20".
    EXPECT_EQ(model->data(model->index(0, 4)).toString(), "87501");
    EXPECT_EQ(model->data(model->index(0, 12)).toString(), "86.340,20");
    // The counters are read before anything is sent, so the transmitted one stands at none of the
    // two listed rows.
    EXPECT_EQ(Widget<QLabel>(window, "lblTransmQTD")->text(), "0 / 2");
    EXPECT_EQ(Widget<QLabel>(window, "lblErrosQTD")->text(), "2");
    ShootWhole(window, "F_eDocContingenciaEPEC");
    window.close();
  });
  MostraContingenciaEPEC(*gerenciador);
}

TEST_F(EDocDialogosScreenshotTest, TheObservationsOfTheOutgoingNote) {
  CarregaDemo();
  Screen->SetSize(1366, 768);
  ComponentPtr<TF_eDoc> gerenciador = MakeComponent<TF_eDoc>(nullptr);
  // Choosing the note and showing its observations are separate steps: this call sets note 87505
  // on the manager, and MostraObservacoesEDoc later opens the dialog from the manager alone.
  gerenciador->abrirObservacoes(87505, 0, 0);
  WhenShown("F_eDocObservacao", [&](QWidget& window) {
    // Only the beginning is compared, so the rest of the demo text may change without breaking the
    // test.
    EXPECT_TRUE(Widget<QPlainTextEdit>(window, "DBMemo1")->toPlainText().startsWith("Mercadoria refrigerada"));
    ShootWhole(window, "F_eDocObservacao");
    window.close();
  });
  MostraObservacoesEDoc(*gerenciador);
}

}  // namespace

namespace {

// A suite name of its own lets the cancellation and box-transfer dialogs be run separately with a
// test filter.
class EDocCancelamentoScreenshotTest : public QtScreenshotTest {};

// The two reader-shipped notes of demo load 86101 in the cancellation, "Novo Faturamento".
TEST_F(EDocCancelamentoScreenshotTest, TheCancellationOfTwoNotesOfALoadShowsTheirGrid) {
  CarregaDemo();
  Screen->SetSize(1366, 768);
  ComponentPtr<TF_eDoc> gerenciador = MakeComponent<TF_eDoc>(nullptr);
  // The cancellation is to start from the load page, so that page is made the visible one before
  // selecionarNFe gathers the notes.
  gerenciador->TabSheetNFe->SetTabVisible(false);
  gerenciador->TabSheetRomaneio->SetTabVisible(true);
  // Key 14 is emptied first so that only load 86101 is in it, and this must happen before
  // Q_Romaneio opens.
  LimpaClausulaIn(14);
  InsereClausulaIn(14, Variant(86101.0));
  gerenciador->Q_Romaneio.Open();
  // Ticks every row of the load, posting each edit before moving on. selecionarNFe must come after
  // this loop, as it collects the ticked notes; the two notes become the two grid rows checked
  // below.
  for (gerenciador->Q_Romaneio.First(); !gerenciador->Q_Romaneio.Eof(); gerenciador->Q_Romaneio.Next()) {
    gerenciador->Q_Romaneio.Edit();
    gerenciador->Q_Romaneio.FieldByName("SEL").SetAsInteger(1);
    gerenciador->Q_Romaneio.Post();
  }
  gerenciador->selecionarNFe();
  WhenShown("F_eDocCancelamento", [&](QWidget& window) {
    // The dialog is looked up among the components the manager owns, which works only inside the
    // callback, while the dialog exists.
    auto& dialogo = *dynamic_cast<TF_eDocCancelamento*>(gerenciador->FindComponent("F_eDocCancelamento"));
    dialogo.MemoJustificativaCancelamento->SetText("Cliente pediu novo faturamento com outro endereço de entrega.");
    dialogo.rdbNovoFaturamento->SetChecked(true);
    // Lets the window handle what the new choice set off before the grid is read and drawn.
    Application->ProcessMessages();
    auto* table = Widget<QTableView>(window, "cxGrid2Level1NotasFat");
    ASSERT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(table->model()->data(table->model()->index(0, 0)).toString(), "86101");
    ShootWhole(window, "F_eDocCancelamento");
    window.close();
  });
  MostraCancelamentoEDoc(*gerenciador);
}

// The transfer form alone over two demo orders: the origin's boxes beside the empty destination.
TEST_F(EDocCancelamentoScreenshotTest, TheBoxTransferShowsTheOriginBoxesAndTheDestination) {
  CarregaDemo();
  Screen->SetSize(1366, 768);
  ComponentPtr<TF_ExportacaoProdutosExpedidos> form = MakeComponent<TF_ExportacaoProdutosExpedidos>(nullptr);
  // The unit's global is pointed at this form before its handlers run, since no other code opens
  // the form here.
  F_ExportacaoProdutosExpedidos = form.get();
  form->nedtPedOrigem->SetValue(86101);
  form->nedtPedDestino->SetValue(86103);
  WhenShown("F_ExportacaoProdutosExpedidos", [&](QWidget& window) {
    // The exit handlers are called directly because no focus moves between fields in this test;
    // they fill the two sides from the order numbers set above.
    form->Edt_ItemOrigemExit(form->Edt_ItemOrigem);
    form->Edt_ItemDestinoExit(form->Edt_ItemDestino);
    Application->ProcessMessages();
    auto* table = Widget<QTableView>(window, "cxGridOrigem");
    ASSERT_EQ(table->model()->rowCount(), 6);
    EXPECT_EQ(table->model()->data(table->model()->index(0, 3)).toString(), "24,5");
    EXPECT_EQ(table->model()->data(table->model()->index(0, 5)).toString(), "4507");
    ShootWhole(window, "F_ExportacaoProdutosExpedidos");
    window.close();
  });
  // Blocks until the callback closes the window, which is why the callback is registered first.
  form->ShowModal();
}

}  // namespace
