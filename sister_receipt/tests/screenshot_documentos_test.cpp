// The event query and the correction letters of the demo's own NF-e drawn off screen at
// 1366x768, as the clerk sees them; the pictures are kept in RECV_SCREENSHOT_DIR when that is set.
#include "sister_receipt/U_CartaCorrecaoEletronica.h"
#include "sister_receipt/U_CartaCorrecaoEletronicaDetalhe.h"
#include "sister_receipt/U_Consultar_Eventos_NFe.h"

#include "edoc/testing/document_server_stub.h"
#include "ui_qt/tests/screenshot_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// Opens the forms over demo note 89001 and checks their texts before taking the pictures. A test
// registers its handlers with WhenShown first and only then makes the call that opens the form,
// because the handlers run while that call is still in progress. Where one form opens another, the
// inner form's handler is registered ahead of the outer one's. Two tests first change rows through
// the server connection, so the forms read the changed data.
class DocumentosIrmaDesenhoTest : public QtScreenshotTest {
protected:
  // The screen size is fixed before a form is built, since the width and height checks in the
  // tests compare against these same figures.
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
    // Model indexes count from zero: this is the third column of the second of the three events.
    EXPECT_EQ(model->data(model->index(1, 2)).toString(), "Carta de Correcao");
    ShootWhole(window, "F_Consultar_Eventos_NFe");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Visualiza"), Qt::LeftButton);
  });
  eventos->ConsultaEventosNFe(89001);
}

TEST_F(DocumentosIrmaDesenhoTest, TheLetterListShowsTheNfeAndItsLetters) {
  ComponentPtr<TF_CartaCorrecaoEletronica> cartas = MakeComponent<TF_CartaCorrecaoEletronica>(nullptr);
  WhenShown("F_CartaCorrecaoEletronica", [&](QWidget& window) {
    EXPECT_LE(window.width(), 1366);
    EXPECT_LE(window.height(), 768);
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit11")->text(), "284.300,00");
    QAbstractItemModel* model = Widget<QTableView>(window, "cxGrid1")->model();
    EXPECT_EQ(model->rowCount(), 2);
    // Both cells are read from index 1, the second of the two letters.
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), "152260000897313");
    EXPECT_EQ(model->data(model->index(1, 4)).toString(), "Placa do veículo correta: QTR-4B17.");
    ShootWhole(window, "F_CartaCorrecaoEletronica");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  // Filled by reference; this test ignores the count, and the rejected send below checks it.
  int qtde = 0;
  cartas->gerenciarCCE(89001, qtde);
}

TEST_F(DocumentosIrmaDesenhoTest, TheLetterDialogShowsARejectedSendInItsLog) {
  // The stub has to be started before its port is read into the parameters, and the parameters
  // have to be stored before the form opens.
  TDocumentServerStub stub;
  stub.Start();
  server.exec("UPDATE norva_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = " + std::to_string(stub.Porta()) +
              ", edoc_delimitador = '|' WHERE codigo_empresa = 1");
  // The key comes from the database, so the stub's document is filed under the key that note 89001
  // really has.
  const std::string chave =
      server.scalar("SELECT chave_acesso FROM norva_nfe.nota_fiscal WHERE id_nota_fiscal = 89001");
  stub.DefineDocumento(chave, "152260000897311|" + chave + "|Autorizado o uso da NF-e|AUTORIZADA|1|||");
  // Split at the '|' stored as delimiter above, this gives "REJEITADA", an empty field, "573" and
  // the message text.
  stub.DefineResposta("/envia", "REJEITADA||573|Rejeicao: Duplicidade de evento");
  ComponentPtr<TF_CartaCorrecaoEletronica> cartas = MakeComponent<TF_CartaCorrecaoEletronica>(nullptr);
  WhenShown("F_CartaCorrecaoEletronicaDetalhe", [&](QWidget& window) {
    EXPECT_LE(window.width(), 1366);
    EXPECT_LE(window.height(), 768);
    QTest::keyClicks(Widget<QPlainTextEdit>(window, "cxMemoTextoCorrecao"), "Placa do veiculo correta: QTR-4B17.");
    // The answer is arranged before the click, because the message appears while the click is
    // still being handled.
    AnswerMessage("OK");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Grava"), Qt::LeftButton);
    // A rejected send must leave the typed text in the memo.
    EXPECT_EQ(cartas->F_CartaCorrecaoEletronicaDetalhe->cxMemoTextoCorrecao->Text(),
              "Placa do veiculo correta: QTR-4B17.");
    EXPECT_TRUE(
        Widget<QPlainTextEdit>(window, "logProgresso")->toPlainText().contains("Falha no envio, CCe não registrada."));
    ShootWhole(window, "F_CartaCorrecaoEletronicaDetalhe");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  WhenShown("F_CartaCorrecaoEletronica", [&](QWidget& window) {
    QTest::mouseClick(Widget<QToolButton>(window, "B_Novo"), Qt::LeftButton);
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  int qtde = 0;
  cartas->gerenciarCCE(89001, qtde);
  // Still the two letters of the demo: the rejected one is not counted.
  EXPECT_EQ(qtde, 2);
}

TEST_F(DocumentosIrmaDesenhoTest, ThePrintDialogOffersTheCompanysPrinters) {
  // Ties the connected database user's employee row to entity 1007 before the dialog opens;
  // upper() on both sides makes the user name match whatever its case.
  server.exec("UPDATE norva_rh.funcionario SET id_entidade = 1007 WHERE upper(username) = upper(session_user::text)");
  ComponentPtr<TF_CartaCorrecaoEletronica> cartas = MakeComponent<TF_CartaCorrecaoEletronica>(nullptr);
  WhenShown("F_CartaCorrecaoEletronicaImpressao", [&](QWidget& window) {
    EXPECT_LE(window.width(), 1366);
    EXPECT_LE(window.height(), 768);
    // The first check is on the printer already selected when the dialog appears, the second on
    // the length of the list.
    EXPECT_EQ(Widget<QComboBox>(window, "cbImpressora")->currentText(), "EXPEDICAO-HP");
    EXPECT_EQ(Widget<QComboBox>(window, "cbImpressora")->count(), 3);
    ShootWhole(window, "F_CartaCorrecaoEletronicaImpressao");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  WhenShown("F_CartaCorrecaoEletronica", [&](QWidget& window) {
    QTest::mouseClick(Widget<QToolButton>(window, "B_Print"), Qt::LeftButton);
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  int qtde = 0;
  cartas->gerenciarCCE(89001, qtde);
}

}  // namespace
