#pragma once
// Base of the option dialogs with "&OK" and "&Cancela". Both buttons close the dialog; a
// descendant replaces the handlers, runs these first and then sets the modal result that
// its caller reads. Enter moves to the next control (the next column in a grid).
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"

class TFilter : public TForm {
public:
  TToolBar* ToolBar1;
  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;

  explicit TFilter(TComponent* owner);

  virtual void B_OKClick(TObject* Sender);
  virtual void B_CancelaClick(TObject* Sender);
  virtual void FormKeyPress(TObject* Sender, char32_t& Key);
};
