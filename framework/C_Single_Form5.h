#pragma once
// Base of the newer plain dialogs: creating one processes the pending messages and records
// that a form of the module exists; showing it makes it the module's current form; "&Sair"
// closes; Enter moves to the next control. Descendants override FormCreate, FormShow and
// FormDestroy and call these first.
#include "framework/C_Global_Form.h"

class TF_Single_Form5 : public TF_Global_Form {
public:
  explicit TF_Single_Form5(TComponent* owner);

  virtual void FormCreate(TObject* Sender);
  virtual void FormShow(TObject* Sender);
  virtual void FormDestroy(TObject* Sender);
  virtual void FormKeyPress(TObject* Sender, char32_t& Key);
};
