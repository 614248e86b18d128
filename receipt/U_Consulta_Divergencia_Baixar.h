#pragma once
// The justification of a divergence write-off (F_Consulta_Divergencia_Baixar): a memo of at
// most 250 characters; OK with it empty is refused. Free of the note forms, so both
// generations of the goods-receipt screens share it.
#include "framework/C_Filter.h"

#include "platform/ui/edits.h"
#include "platform/ui/menus.h"

class TF_Consulta_Divergencia_Baixar : public TFilter {
public:
  TMemo* Memo1;
  TPopupMenu* PopupMenu1;
  TMenuItem* Cancela1;

  explicit TF_Consulta_Divergencia_Baixar(TComponent* AOwner);

  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
};
