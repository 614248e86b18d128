// The freight letter's reprint question drawn off screen at 1366x768: its text with the letter
// numbers, the "Modo Rascunho." box checked at start and the Yes and No buttons. The picture is
// kept in RECV_SCREENSHOT_DIR when set.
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
    Shoot(window, "MessageDlgComCaixa");
    rascunho->click();
    Widget<QAbstractButton>(window, "Sim")->click();
  });
  EXPECT_EQ(MessageDlgWithCheck(caixa), mrYes);
  EXPECT_FALSE(caixa.Checked);
}

}  // namespace
