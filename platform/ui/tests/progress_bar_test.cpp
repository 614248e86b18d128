// The progress bar: its position stays inside its range, and a routine that moves it
// row by row is seen moving at each pending-messages step.
#include "platform/ui/progress_bar.h"
#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/declare.h"
#include "platform/ui/form.h"
#include "platform/ui/testing/scripted_driver.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressBar, PositionStaysInsideTheRange) {
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TForm> form = MakeComponent<TForm>(nullptr);
  TProgressBar* bar = Add<TProgressBar>(form.get(), "ProgressBar1");
  struct Case {
    int min, max, position, shown;
  } cases[] = {{0, 100, 40, 40}, {0, 100, 140, 100}, {10, 20, 5, 10}, {0, 990, 990, 990}, {0, 0, 1, 0}};
  for (const Case& c : cases) {
    bar->SetMin(c.min);
    bar->SetMax(c.max);
    bar->SetPosition(c.position);
    EXPECT_EQ(bar->Position(), c.shown) << c.min << ".." << c.max << " at " << c.position;
  }
  bar->SetMax(100);
  bar->SetPosition(95);
  bar->SetMax(50);
  EXPECT_EQ(bar->Position(), 50) << "a smaller range brings the position in";
  bar->SetPosition(0);
  bar->SetStep(20);
  bar->StepIt();
  bar->StepBy(5);
  EXPECT_EQ(bar->Position(), 25);
}

// A routine that works through its rows, moving the bar and letting it be drawn.
class TF_Gerando : public TForm {
public:
  TProgressBar* ProgressBar1;
  TButton* B_Gerar;
  explicit TF_Gerando(TComponent* owner) : TForm(owner) {
    SetName("F_Gerando");
    ProgressBar1 = Add<TProgressBar>(this, "ProgressBar1");
    B_Gerar = Add<TButton>(this, "B_Gerar", {.Caption = "&Gerar", .OnClick = Bind(this, &TF_Gerando::B_GerarClick)});
  }
  void B_GerarClick(TObject*) {
    ProgressBar1->SetMax(8);
    for (int row = 1; row <= 8; ++row) {
      ProgressBar1->SetPosition(row);
      if (row % 2 == 0) Application->ProcessMessages();
    }
  }
};

TEST(ProgressBar, TheScriptSeesTheBarAtEachPendingMessagesStep) {
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_Gerando> form = MakeComponent<TF_Gerando>(nullptr);
  std::vector<int> seen;
  ui.WhenProcessingMessages([&] { seen.push_back(form->ProgressBar1->Position()); });
  ui.OnForm("F_Gerando").Click("B_Gerar");
  form->Show();
  EXPECT_EQ(seen, (std::vector<int>{2, 4, 6, 8}));
}

}  // namespace
