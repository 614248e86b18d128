// The report dialog bases: a click on "&Visualiza" or "&Imprime" first runs the exit of the
// focused field, a click while one runs is refused silently, and the descendant's handler
// gets the button as Sender; showing enables both buttons (not in the grid-pack base).
#include "dialogs_fixture.h"

#include "framework/C_Print_Form.h"
#include "framework/C_Print_Form5.h"

#include "platform/ui/edits.h"

#include <vector>

namespace {

template <class Base>
class TF_Impressao : public Base {
public:
  TEdit* edtData;
  std::vector<std::string> log;

  explicit TF_Impressao(TComponent* owner) : Base(owner) {
    this->SetName("F_Impressao");
    edtData = NewControl<TEdit>(this, "edtData", this);
    edtData->OnExit = [this](TObject*) { log.push_back("edtDataExit " + edtData->Text()); };
  }

  void B_VisualizaClick(TObject* Sender) override {
    const std::string botao = static_cast<TComponent*>(Sender)->Name();
    log.push_back(botao);
    try {
      this->B_Imprime->Click();  // a second click while this one runs
      log.push_back("segundo clique aceito");
    } catch (const EAbort&) {
      log.push_back("segundo clique recusado");
    }
  }
};

TEST(PrintForm, ClicksRunTheFieldsExitAndRefuseReentry) {
  recv::testing::ScriptedDriver ui;
  auto form = MakeComponent<TF_Impressao<TF_Print_Form>>(nullptr);
  form->B_Visualiza->SetEnabled(false);
  form->B_Imprime->SetEnabled(false);
  ui.OnForm("F_Impressao")
      .Do([&](TForm&) { EXPECT_TRUE(form->B_Visualiza->Enabled() && form->B_Imprime->Enabled()); })
      .Type("edtData", "01/05/2024")
      .Click("B_Visualiza")
      .Click("B_Imprime")
      .Click("B_Sair");
  form->ShowModal();
  EXPECT_EQ(form->log, (std::vector<std::string>{"edtDataExit 01/05/2024", "B_Visualiza", "segundo clique recusado",
                                                 "B_Imprime", "segundo clique recusado"}));
  EXPECT_FALSE(form->PrintDialog1->Options().Contains(poPageNums));
}

TEST(PrintForm, AHandlerTheScreenSetsAfterCreationIsGuardedToo) {
  recv::testing::ScriptedDriver ui;
  auto form = MakeComponent<TF_Impressao<TF_Print_Form>>(nullptr);
  form->B_Imprime->OnClick = [&](TObject*) {
    form->log.push_back("imprime tardio");
    try {
      form->B_Imprime->Click();
    } catch (const EAbort&) {
      form->log.push_back("segundo clique recusado");
    }
  };
  ui.OnForm("F_Impressao").Type("edtData", "x").Click("B_Imprime").Click("B_Sair");
  form->ShowModal();
  EXPECT_EQ(form->log, (std::vector<std::string>{"edtDataExit x", "imprime tardio", "segundo clique recusado"}));
}

TEST(PrintForm, GridPackBaseLeavesTheButtonsAsTheyAreAndOffersPageNumbers) {
  recv::testing::ScriptedDriver ui;
  auto form = MakeComponent<TF_Impressao<TF_Print_Form5>>(nullptr);
  form->B_Imprime->SetEnabled(false);
  ui.OnForm("F_Impressao")
      .Do([&](TForm&) { EXPECT_FALSE(form->B_Imprime->Enabled()); })
      .Click("B_Visualiza")
      .Click("B_Sair");
  form->ShowModal();
  EXPECT_EQ(form->log, (std::vector<std::string>{"edtDataExit ", "B_Visualiza", "segundo clique recusado"}));
  EXPECT_TRUE(form->PrintDialog1->Options().Contains(poPageNums));
}

}  // namespace
