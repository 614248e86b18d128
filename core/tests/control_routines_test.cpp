// Opening and closing a form's controls for editing.
#include "core/control_routines.h"

#include <gtest/gtest.h>

#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"
#include "platform/ui/value_edits.h"

namespace {

// One control of each kind the routines tell apart, spread over the form, a panel and a group box.
// The member initialisers run in declaration order, so Panel1 and GroupBox1 must stay above the
// controls that are placed in them.
class TF_Controles : public TForm {
public:
  TPanel* Panel1 = NewControl<TPanel>(this, "Panel1", this);
  TGroupBox* GroupBox1 = NewControl<TGroupBox>(this, "GroupBox1", Panel1);
  TEdit* Edit1 = NewControl<TEdit>(this, "Edit1", this);
  TDBEdit* DBEdit1 = NewControl<TDBEdit>(this, "DBEdit1", GroupBox1);  // two levels down
  TMemo* Memo1 = NewControl<TMemo>(this, "Memo1", Panel1);
  TMaskEdit* MaskEdit1 = NewControl<TMaskEdit>(this, "MaskEdit1", Panel1);
  TDateEdit* DateEdit1 = NewControl<TDateEdit>(this, "DateEdit1", GroupBox1);
  TDBDateEdit* DBDateEdit1 = NewControl<TDBDateEdit>(this, "DBDateEdit1", Panel1);
  TCurrencyEdit* CurrencyEdit1 = NewControl<TCurrencyEdit>(this, "CurrencyEdit1", Panel1);
  TButton* Button1 = NewControl<TButton>(this, "Button1", GroupBox1);
  TBitBtn* BitBtn1 = NewControl<TBitBtn>(this, "BitBtn1", Panel1);
  TSpeedButton* SpeedButton1 = NewControl<TSpeedButton>(this, "SpeedButton1", Panel1);
  TRadioGroup* RadioGroup1 = NewControl<TRadioGroup>(this, "RadioGroup1", Panel1);
  TDBCheckBox* DBCheckBox1 = NewControl<TDBCheckBox>(this, "DBCheckBox1", GroupBox1);
  TDBLookupComboBox* Lookup1 = NewControl<TDBLookupComboBox>(this, "Lookup1", Panel1);
  TDBGrid* DBGrid1 = NewControl<TDBGrid>(this, "DBGrid1", Panel1);
  TComboBox* ComboBox1 = NewControl<TComboBox>(this, "ComboBox1", Panel1);
  TLabel* Label1 = NewControl<TLabel>(this, "Label1", Panel1);

  using TForm::TForm;
};

// Closing takes two forms: Edit1 and DBEdit1 become read-only but stay enabled, while the controls
// in the list are disabled.
TEST(HabilitaControles, EditsTurnReadOnlyAndTheRestDisabledAtEveryDepth) {
  auto form = MakeComponent<TF_Controles>(nullptr);
  const std::vector<TControl*> desabilitados = {
      form->DateEdit1,    form->DBDateEdit1, form->CurrencyEdit1, form->Button1, form->BitBtn1,
      form->SpeedButton1, form->RadioGroup1, form->DBCheckBox1,   form->Lookup1, form->DBGrid1};
  // The closed state comes first, so the second pass proves that everything is opened again and
  // not merely that it was open from the start.
  for (bool habilita : {false, true}) {
    HabilitaControles(form.get(), habilita);
    SCOPED_TRACE(habilita);
    EXPECT_EQ(form->Edit1->ReadOnly(), !habilita);
    EXPECT_EQ(form->DBEdit1->ReadOnly(), !habilita);
    EXPECT_TRUE(form->Edit1->Enabled());
    EXPECT_TRUE(form->DBEdit1->Enabled());
    for (TControl* controle : desabilitados) EXPECT_EQ(controle->Enabled(), habilita) << controle->Name();
    // Memos, mask edits, plain combos, labels and containers are not this routine's.
    EXPECT_FALSE(form->Memo1->ReadOnly());
    EXPECT_FALSE(form->MaskEdit1->ReadOnly());
    // Panel1 and GroupBox1 must stay enabled, since a disabled parent would also keep the focus
    // from the read-only edits inside it.
    for (TControl* outro : std::vector<TControl*>{form->Memo1, form->MaskEdit1, form->ComboBox1, form->Label1,
                                                  form->Panel1, form->GroupBox1})
      EXPECT_TRUE(outro->Enabled()) << outro->Name();
  }
  // A null container is accepted and does nothing; the test passes by returning from the call.
  HabilitaControles(nullptr, false);
}

TEST(HabilitaCampo, EditorsOpenWhiteInTheTabOrderAndCloseInTheMenuColour) {
  auto form = MakeComponent<TF_Controles>(nullptr);
  // Edit1 starts out disabled, so the Enabled check in the loop shows that opening a field also
  // enables it, beyond clearing read-only.
  form->Edit1->SetEnabled(false);
  for (TWinControl* editor : std::vector<TWinControl*>{form->Edit1, form->DBEdit1, form->Memo1, form->DateEdit1,
                                                       form->CurrencyEdit1, form->Lookup1}) {
    SCOPED_TRACE(editor->Name());
    // Each editor is closed before it is opened, so the white colour and the tab stop are seen to
    // come back from the closed state.
    HabilitaCampo(editor, false);
    EXPECT_EQ(editor->Color(), clMenu);
    EXPECT_FALSE(editor->TabStop());
    HabilitaCampo(editor, true);
    EXPECT_EQ(editor->Color(), clWhite);
    EXPECT_TRUE(editor->TabStop());
    EXPECT_TRUE(editor->Enabled());
  }
  HabilitaCampo(form->Edit1, false);
  EXPECT_TRUE(form->Edit1->ReadOnly());
  EXPECT_TRUE(form->Edit1->Enabled());  // read-only, not disabled
  // The lookup combo is made read-only here, whereas HabilitaControles disables the same control.
  HabilitaCampo(form->Lookup1, false);
  EXPECT_TRUE(form->Lookup1->ReadOnly());
  // A plain combo box is closed by disabling it, and HabilitaControles does not touch it at all.
  // The two routines are therefore not interchangeable.
  HabilitaCampo(form->ComboBox1, false);
  EXPECT_FALSE(form->ComboBox1->Enabled());

  // The colour is taken before the call because a button must come through unchanged, in colour as
  // well as in Enabled.
  const TColor cor = form->Button1->Color();
  HabilitaCampo(form->Button1, false);
  EXPECT_TRUE(form->Button1->Enabled());
  EXPECT_EQ(form->Button1->Color(), cor);
}

}  // namespace
