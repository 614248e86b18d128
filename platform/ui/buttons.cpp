/*
 * Turns clicks and keys on a button into the form's modal result, and reports property changes
 * through Changed.
 */
#include "platform/ui/buttons.h"

#include "platform/ui/form.h"

TButton::TButton(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

void TButton::Click() {
  // Set before the inherited Click, so whatever runs there finds the result in place and may still
  // replace it; a button left at mrNone writes mrNone too.
  if (TForm* form = ParentForm()) form->SetModalResult(modalResult_);
  TWinControl::Click();
}

bool TButton::DialogKey(Word key, TShiftState shift) {
  if ((key != VK_RETURN && key != VK_SPACE) || !shift.Empty()) return false;
  Click();
  return true;
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  switch (kind) {
    case bkOK: SetModalResult(mrOk); break;
    case bkCancel: SetModalResult(mrCancel); break;
    case bkYes: SetModalResult(mrYes); break;
    case bkNo: SetModalResult(mrNo); break;
    case bkAbort: SetModalResult(mrAbort); break;
    case bkRetry: SetModalResult(mrRetry); break;
    case bkIgnore: SetModalResult(mrIgnore); break;
    case bkAll: SetModalResult(mrAll); break;
    // These kinds keep the result already there: bkOK followed by bkCustom leaves mrOk.
    case bkClose:
    case bkCustom:
    case bkHelp: break;
  }
  Changed("Kind");
}

void TSpeedButton::SetFlat(bool flat) {
  // Setting the same value again reports nothing.
  if (flat == flat_) return;
  flat_ = flat;
  Changed("Flat");
}

void TSpeedButton::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  Changed("Down");
}

void TSpeedButton::SetIconName(std::string iconName) {
  if (iconName == iconName_) return;
  iconName_ = std::move(iconName);
  Changed("IconName");
}
