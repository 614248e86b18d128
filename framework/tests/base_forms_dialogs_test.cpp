// The dialog bases through the scripted driver: the exit button and Esc, the module's
// current form and form-created flag, Enter between fields, and the OK/Cancel dialogs with
// the modal result their callers read.
#include "framework/C_Filter.h"
#include "framework/C_Filter5.h"
#include "framework/C_Single_Form.h"
#include "framework/C_Single_Form5.h"

#include "core/module_state.h"
#include "platform/ui/edits.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/scripted_driver.h"

#include <gtest/gtest.h>

namespace {

class TF_Mensagem : public TF_Single_Form {
public:
  TEdit* Edit1;
  TEdit* Edit2;
  explicit TF_Mensagem(TComponent* owner) : TF_Single_Form(owner) {
    SetName("F_Mensagem");
    B_Sair->SetCaption("&Ok");  // still closes
    Edit1 = NewControl<TEdit>(this, "Edit1", this);
    Edit2 = NewControl<TEdit>(this, "Edit2", this);
  }
};

class TF_Dados5 : public TF_Single_Form5 {
public:
  explicit TF_Dados5(TComponent* owner) : TF_Single_Form5(owner) { SetName("F_Dados5"); }
};

// The descendant runs the base's OK step first, then sets the modal result.
class TF_Opcoes : public TFilter {
public:
  TEdit* Edit1;
  explicit TF_Opcoes(TComponent* owner) : TFilter(owner) {
    SetName("F_Opcoes");
    Edit1 = NewControl<TEdit>(this, "Edit1", this);
  }
  void B_OKClick(TObject* Sender) override {
    TFilter::B_OKClick(Sender);
    SetModalResult(mrOk);
  }
};

class TF_Opcoes5 : public TFilter5 {
public:
  TEdit* Edit1;
  explicit TF_Opcoes5(TComponent* owner) : TFilter5(owner) {
    SetName("F_Opcoes5");
    Edit1 = NewControl<TEdit>(this, "Edit1", this);
    Edit1->OnExit = [this](TObject*) {
      if (Edit1->Text().empty()) {
        MessageDlg("Informe o valor!", mtWarning, {mbOK});
        Abort();
      }
    };
  }
};

TEST(DialogBasesTest, SingleFormClosesByItsButtonOrEscAndBecomesTheCurrentForm) {
  recv::testing::ScriptedDriver ui;
  auto form = MakeComponent<TF_Mensagem>(nullptr);
  ui.OnForm("F_Mensagem")
      .Do([](TForm&) { EXPECT_EQ(EstadoModulo().FormularioAtual, "F_Mensagem"); })
      .Focus("Edit1")
      .PressKey(VK_RETURN)
      .Do([&](TForm& f) { EXPECT_EQ(f.ActiveControl(), form->Edit2); })
      .Click("B_Sair");
  EXPECT_EQ(form->ShowModal(), mrCancel);
  ui.OnForm("F_Mensagem").PressKey(VK_ESCAPE);
  form->ShowModal();
}

TEST(DialogBasesTest, SingleForm5RecordsThatAFormWasCreated) {
  recv::testing::ScriptedDriver ui;
  EstadoModulo().FormularioCriado = false;
  auto form = MakeComponent<TF_Dados5>(nullptr);
  EXPECT_TRUE(EstadoModulo().FormularioCriado);
  ui.OnForm("F_Dados5").Do([](TForm&) { EXPECT_EQ(EstadoModulo().FormularioAtual, "F_Dados5"); }).Click("B_Sair");
  form->ShowModal();
}

TEST(DialogBasesTest, FilterReturnsTheResultItsDescendantSets) {
  recv::testing::ScriptedDriver ui;
  auto form = MakeComponent<TF_Opcoes>(nullptr);
  ui.OnForm("F_Opcoes").Type("Edit1", "x").Click("B_OK");
  EXPECT_EQ(form->ShowModal(), mrOk);
  ui.OnForm("F_Opcoes").Click("B_Cancela");
  EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST(DialogBasesTest, Filter5OkRunsThePendingExitFirst) {
  recv::testing::ScriptedDriver ui;
  auto form = MakeComponent<TF_Opcoes5>(nullptr);
  ui.OnForm("F_Opcoes5")
      .Focus("Edit1")
      .Click("SpeedButton2")  // the exit refuses the empty field: the dialog stays
      .Do([&](TForm& f) { EXPECT_EQ(f.ActiveControl(), form->Edit1); })
      .Type("Edit1", "10")
      .Click("SpeedButton2");
  ui.ExpectMessage("Informe o valor!");
  EXPECT_EQ(form->ShowModal(), mrOk);
  ui.OnForm("F_Opcoes5").Click("SpeedButton1");
  EXPECT_EQ(form->ShowModal(), mrCancel);
}

}  // namespace
