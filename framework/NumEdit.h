#pragma once
// The numeric edit: a text edit whose Value is the number it shows ("1.234,56"). An empty
// text, or one that still shows the control's name, reads as 0. It takes digits, the
// decimal comma (with decimals), a minus sign and Backspace, and shows the value with its
// decimals (and thousands separators with ShowSeparator) once set or left.
#include "platform/ui/edits.h"

class TNumEdit : public TCustomEdit {
public:
  explicit TNumEdit(TComponent* owner) : TCustomEdit(owner) {}

  int Decimals() const { return decimals_; }
  void SetDecimals(int decimals);
  bool ShowSeparator() const { return showSeparator_; }
  void SetShowSeparator(bool show);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // EConvertError when the text is no number.
  double Value() const;
  void SetValue(double value);

  void DefaultKeyPress(char32_t& key) override;
  void DoExit() override;

private:
  std::string Mascara() const;

  int decimals_ = 2;
  bool showSeparator_ = false;
  TAlignment alignment_ = taRightJustify;
};
