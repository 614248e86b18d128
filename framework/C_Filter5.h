#pragma once
// Base of the newer option dialogs: "&OK" leaves the field being typed (its exit handler
// runs, and a refused value keeps the dialog open) and ends with mrOk; "&Cancela" ends with
// mrCancel. The caller reads the choice from ShowModal.
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"

class TFilter5 : public TForm {
public:
  TToolBar* ToolBar1;
  TSpeedButton* SpeedButton2;  // "&OK"
  TSpeedButton* SpeedButton1;  // "&Cancela"

  explicit TFilter5(TComponent* owner);

  virtual void SpeedButton2Click(TObject* Sender);
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void FormKeyPress(TObject* Sender, char32_t& Key);
};
