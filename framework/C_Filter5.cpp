#include "framework/C_Filter5.h"

TFilter5::TFilter5(TComponent* owner) : TForm(owner) {
  SetPosition(poScreenCenter);
  ToolBar1 = NewControl<TToolBar>(this, "ToolBar1", this);
  ToolBar1->SetAlign(alTop);
  SpeedButton2 = NewControl<TSpeedButton>(this, "SpeedButton2", ToolBar1);
  SpeedButton2->SetCaption("&OK");
  SpeedButton2->SetBounds(0, 0, 76, 38);
  SpeedButton1 = NewControl<TSpeedButton>(this, "SpeedButton1", ToolBar1);
  SpeedButton1->SetCaption("&Cancela");
  SpeedButton1->SetBounds(76, 0, 76, 38);
  SetKeyPreview(true);

  SpeedButton2->OnClick = Bind(this, &TFilter5::SpeedButton2Click);
  SpeedButton1->OnClick = Bind(this, &TFilter5::SpeedButton1Click);
  OnKeyPress = Bind(this, &TFilter5::FormKeyPress);
}

// A speed button leaves the focus where it is: clearing it runs the field's exit first.
void TFilter5::SpeedButton2Click(TObject*) {
  SetActiveControl(nullptr);
  SetModalResult(mrOk);
}

void TFilter5::SpeedButton1Click(TObject*) { SetModalResult(mrCancel); }

void TFilter5::FormKeyPress(TObject*, char32_t& Key) { EnterToNextControl(Key); }
