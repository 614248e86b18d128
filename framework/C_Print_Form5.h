#pragma once
// Base of the grid-pack report dialogs: the guarded "&Visualiza" and "&Imprime" of
// TF_Print_Form, a print dialog with page numbers, and a show step of its own that does
// nothing.
#include "framework/C_Print_Form.h"

class TF_Print_Form5 : public TF_Print_Form {
public:
  explicit TF_Print_Form5(TComponent* AOwner);

  void FormShow(TObject* Sender) override;
};
