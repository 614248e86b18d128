#include "framework/C_Filter.h"

TFilter::TFilter(TComponent* owner) : TForm(owner) {
  SetPosition(poScreenCenter);
  ToolBar1 = NewControl<TToolBar>(this, "ToolBar1", this);
  ToolBar1->SetAlign(alTop);
  B_OK = NewControl<TSpeedButton>(this, "B_OK", ToolBar1);
  B_OK->SetCaption("&OK");
  B_OK->SetBounds(0, 0, 76, 38);
  B_Cancela = NewControl<TSpeedButton>(this, "B_Cancela", ToolBar1);
  B_Cancela->SetCaption("&Cancela");
  B_Cancela->SetBounds(76, 0, 76, 38);
  SetKeyPreview(true);

  B_OK->OnClick = Bind(this, &TFilter::B_OKClick);
  B_Cancela->OnClick = Bind(this, &TFilter::B_CancelaClick);
  OnKeyPress = Bind(this, &TFilter::FormKeyPress);
}

void TFilter::B_OKClick(TObject*) { Close(); }

void TFilter::B_CancelaClick(TObject*) { Close(); }

void TFilter::FormKeyPress(TObject*, char32_t& Key) { EnterToNextControl(Key); }
