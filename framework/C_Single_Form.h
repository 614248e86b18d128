#pragma once
// Base of the plain dialogs: "&Sair" closes, Esc (popup item Sair1) too, Enter moves to the
// next control, and showing the dialog makes it the module's current form. Descendants
// override FormCreate and FormShow and call these first.
#include "framework/C_Global_Form.h"

#include "platform/ui/menus.h"

class TF_Single_Form : public TF_Global_Form {
public:
  TPopupMenu* PopupMenu1;
  TMenuItem* Sair1;

  explicit TF_Single_Form(TComponent* owner);

  virtual void FormCreate(TObject* Sender);
  virtual void FormShow(TObject* Sender);
  virtual void FormKeyPress(TObject* Sender, char32_t& Key);
  void Sair1Click(TObject* Sender);
};
