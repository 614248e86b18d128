#pragma once
// Buttons. A TButton (and TBitBtn) takes the focus when clicked, so the exit of the field
// left runs first, and sets its form's ModalResult when clicked; Enter on a focused button
// clicks it. A TSpeedButton (toolbars) never takes the focus: a click on it leaves the
// field's exit pending.
#include "platform/ui/control.h"
#include "platform/ui/modal_result.h"

#include <string>

class TButton : public TWinControl {
public:
  explicit TButton(TComponent* owner);

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }

  void Click() override;
  bool DialogKey(Word key, TShiftState shift) override;

private:
  TModalResult modalResult_ = mrNone;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

class TBitBtn : public TButton {
public:
  using TButton::TButton;
  TBitBtnKind Kind() const { return kind_; }
  // A kind other than bkCustom and bkHelp brings its modal result (bkOK mrOk ...).
  void SetKind(TBitBtnKind kind);

private:
  TBitBtnKind kind_ = bkCustom;
};

class TSpeedButton : public TGraphicControl {
public:
  using TGraphicControl::TGraphicControl;

  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  bool Down() const { return down_; }
  void SetDown(bool down);
  // The stock icon shown above the caption ("document-save"), by its icon-theme name.
  const std::string& IconName() const { return iconName_; }
  void SetIconName(std::string iconName);

private:
  bool flat_ = false;
  bool down_ = false;
  std::string iconName_;
};
