#include "framework/C_Filter.h"

#include "platform/ui/declare.h"

TFilter::TFilter(TComponent* owner) : TForm(owner) {
  SetPosition(poScreenCenter);
  ToolBar1 = Add<TToolBar>(this, "ToolBar1", {.Align = alTop});
  AddToolButtons(this, ToolBar1, {},
                 {
                     {&B_OK, "B_OK", "&OK", Bind(this, &TFilter::B_OKClick)},
                     {&B_Cancela, "B_Cancela", "&Cancela", Bind(this, &TFilter::B_CancelaClick)},
                 });
  SetKeyPreview(true);
  OnKeyPress = Bind(this, &TFilter::FormKeyPress);
}

void TFilter::B_OKClick(TObject*) { Close(); }

void TFilter::B_CancelaClick(TObject*) { Close(); }

void TFilter::FormKeyPress(TObject*, char32_t& Key) { EnterToNextControl(Key); }
