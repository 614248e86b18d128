// The freight letter's reprint question drawn off screen at 1366x768: its text with the letter
// numbers, the "Modo Rascunho." box checked at start and the Yes and No buttons; the demo day's
// load on the load page with its notes' values and gross weights. The pictures are kept in
// RECV_SCREENSHOT_DIR when set.
#include "edoc/U_eDoc.h"
#include "edoc/testing/document_server_stub.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "platform/ui/check_message_box.h"

#include "ui_qt/tests/screenshot_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>

namespace {

class CTeScreenshotTest : public QtScreenshotTest {};

TEST_F(CTeScreenshotTest, TheReprintQuestionHoldsTheDraftBox) {
  Screen->SetSize(1366, 768);
  TCheckMessageBox caixa{.Text = "Carta Frete  Nº [187932, 187933] já impressa.\rDeseja reimprimir?",
                         .Caption = "Reimpressão de Carta frete",
                         .CheckCaption = "Modo Rascunho.",
                         .Checked = true};
  WhenShown("MessageDlgComCaixa", [&](QWidget& window) {
    EXPECT_EQ(window.windowTitle().toStdString(), "Reimpressão de Carta frete");
    QCheckBox* rascunho = Widget<QCheckBox>(window, "Caixa");
    EXPECT_TRUE(rascunho->isChecked());
    EXPECT_EQ(rascunho->text().toStdString(), "Modo Rascunho.");
    EXPECT_NE(Widget<QLabel>(window, "Texto")->text().toStdString().find("[187932, 187933]"), std::string::npos);
    ShootWhole(window, "MessageDlgComCaixa");
    rascunho->click();
    Widget<QAbstractButton>(window, "Sim")->click();
  });
  EXPECT_EQ(MessageDlgWithCheck(caixa), mrYes);
  EXPECT_FALSE(caixa.Checked);
}

TEST_F(CTeScreenshotTest, TheLoadPageShowsTheNotesWithTheirWeights) {
  CarregaDemo();
  TDocumentServerStub stub;
  stub.DefineVencimentoCertificado("15/12/2099 23:59:59");
  stub.Start();
  Executa("UPDATE NORVA_NFE.PARAMETROS SET EDOC_PORTA = :PORTA WHERE CODIGO_EMPRESA = 1",
          {{"PORTA", Variant(static_cast<double>(stub.Porta()))}});
  LimpaClausulaIn(14);
  InsereClausulaIn(14, Variant(87001.0));
  Screen->SetSize(1366, 768);
  ComponentPtr<TF_eDoc> form = MakeComponent<TF_eDoc>(nullptr);
  WhenShown("F_eDoc", [&](QWidget& window) {
    QApplication::processEvents();
    EXPECT_EQ(form->v_sequencial_romaneio_selecionado, 87001);
    EXPECT_TRUE(form->TabSheetViagem->TabVisible());
    EXPECT_EQ(form->Q_Viagem.RecordCount(), 3);
    EXPECT_TRUE(form->TabSheetMDFe->TabVisible());
    form->Q_Romaneio.Locate("ID_NOTA_FISCAL", Variant(87003.0));
    EXPECT_EQ(form->Q_Romaneio.FieldByName("PESO_BRUTO").DisplayText(), "18.360,000");
    EXPECT_EQ(form->Q_Romaneio.FieldByName("VALOR_TOTAL").DisplayText(), "153.420,75");
    form->Q_Romaneio.First();
    QApplication::processEvents();
    ShootWhole(window, "F_eDoc_Romaneio");
    form->Close();
  });
  form->gerenciarRomaneio();
}

}  // namespace
