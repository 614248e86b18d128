// The progress bar as a QProgressBar: its range and position follow the model, and a
// routine that moves it is drawn at each pending-messages step.
#include "ui_qt/tests/qt_fixture.h"

#include "platform/ui/buttons.h"
#include "platform/ui/declare.h"
#include "platform/ui/form.h"
#include "platform/ui/progress_bar.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

TEST_F(QtDriverTest, AProgressBarIsDrawnAsItMovesThroughThePendingMessagesStep) {
  ComponentPtr<TForm> form = MakeComponent<TForm>(nullptr);
  form->SetName("F_Gerando");
  form->SetBounds(0, 0, 400, 120);
  TProgressBar* bar = Add<TProgressBar>(form.get(), "ProgressBar1", {.Bounds = {8, 8, 300, 20}});
  QProgressBar* widget = nullptr;
  std::vector<int> drawn;
  // The handler captures `widget` by reference because it is still null here. WhenShown fills it
  // in before the click that runs this loop.
  Add<TButton>(form.get(), "B_Gerar", {.Bounds = {8, 40, 90, 25}, .Caption = "&Gerar", .OnClick = [&](TObject*) {
                                         bar->SetMax(990);
                                         for (int item = 1; item <= 990; ++item) {
                                           bar->SetPosition(item);
                                           // 990 steps with a pause at each multiple of 330 give
                                           // three readings: 330, 660 and 990. Each is taken from
                                           // the widget right after the messages are processed, so
                                           // it records what the widget holds in mid-loop, not
                                           // only the final value.
                                           if (item % 330 == 0) {
                                             Application->ProcessMessages();
                                             drawn.push_back(widget->value());
                                           }
                                         }
                                       }});
  WhenShown("F_Gerando", [&](QWidget& window) {
    widget = Widget<QProgressBar>(window, "ProgressBar1");
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->value(), 0);
    QTest::mouseClick(Widget<QPushButton>(window, "B_Gerar"), Qt::LeftButton);
    EXPECT_EQ(widget->maximum(), 990);
    EXPECT_EQ(drawn, (std::vector<int>{330, 660, 990}));
    // The position has reached the maximum, 990 of 990, so the text reads 100%.
    EXPECT_EQ(widget->text(), "100%");
    // Ends the modal loop, so that ShowModal below returns and the test can finish.
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
}

}  // namespace
