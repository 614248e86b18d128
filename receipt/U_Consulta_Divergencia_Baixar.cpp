/*
 * Collects a short typed reason and reports the outcome through the modal result: mrOk once the
 * memo holds text, mrCancel from the cancel handler, which the popup item's Esc shortcut also
 * reaches.
 */
#include "receipt/U_Consulta_Divergencia_Baixar.h"

#include "platform/base/text.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(TComponent* AOwner) : TFilter(AOwner) {
  using F = TF_Consulta_Divergencia_Baixar;
  SetName("F_Consulta_Divergencia_Baixar");
  SetCaption("Informe uma Justificativa...");
  SetWidth(420);
  SetHeight(200);
  Memo1 = Add<TMemo>(this, "Memo1", {.Align = alClient, .MaxLength = 250});
  PopupMenu1 = Add<TPopupMenu>(this, "PopupMenu1");
  AddMenuItems(this, PopupMenu1->Items(), {{&Cancela1, "Cancela1", "&Cancela", "Esc", Bind(this, &F::B_CancelaClick)}});
  SetPopupMenu(PopupMenu1);
}

void TF_Consulta_Divergencia_Baixar::B_OKClick(TObject*) {
  // Trim makes a memo holding just spaces count as empty. Returning before SetModalResult keeps
  // the form open, with the focus back in the memo.
  if (Trim(Memo1->Text()).empty()) {
    MessageDlg("Justificativa inválida !", mtWarning, {mbOK});
    if (Memo1->CanFocus()) Memo1->SetFocus();
    return;
  }
  SetModalResult(mrOk);
}

void TF_Consulta_Divergencia_Baixar::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }
