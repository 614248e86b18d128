#include "framework/C_Filter5.h"

#include "platform/ui/declare.h"

TFilter5::TFilter5(TComponent* owner) : TForm(owner) {
  SetPosition(poScreenCenter);
  ToolBar1 = Add<TToolBar>(this, "ToolBar1", {.Align = alTop});
  AddToolButtons(this, ToolBar1, {},
                 {
                     {&SpeedButton2, "SpeedButton2", "&OK", Bind(this, &TFilter5::SpeedButton2Click)},
                     {&SpeedButton1, "SpeedButton1", "&Cancela", Bind(this, &TFilter5::SpeedButton1Click)},
                 });
  SetKeyPreview(true);
  OnKeyPress = Bind(this, &TFilter5::FormKeyPress);
}

// A speed button leaves the focus where it is: clearing it runs the field's exit first.
void TFilter5::SpeedButton2Click(TObject*) {
  SetActiveControl(nullptr);
  SetModalResult(mrOk);
}

void TFilter5::SpeedButton1Click(TObject*) { SetModalResult(mrCancel); }

void TFilter5::FormKeyPress(TObject*, char32_t& Key) { EnterToNextControl(Key); }
