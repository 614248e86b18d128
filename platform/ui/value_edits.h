#pragma once
// Edits of typed values: dates and amounts. An empty text is date 0 (no date) and
// amount 0.
#include "platform/ui/edits.h"

#include "platform/base/datetime.h"

class TDateEdit : public TCustomEdit {
public:
  using TCustomEdit::TCustomEdit;

  // EConvertError when the text is not a date.
  TDateTime Date() const;
  // "dd/mm/yyyy"; 0 clears the text.
  void SetDate(TDateTime date);
  // Digits typed at the end take the slashes of "dd/mm/yyyy" by themselves.
  void DefaultKeyPress(char32_t& key) override;
};

// A time of day in hours and minutes ("hh:nn"); takes digits, ":" and Backspace. An empty
// text is 00:00.
class TTimeEdit : public TCustomEdit {
public:
  explicit TTimeEdit(TComponent* owner);

  // The time as a fraction of a day; EConvertError when the text is not a time.
  TDateTime Time() const;
  void SetTime(TDateTime time);
  void DefaultKeyPress(char32_t& key) override;
  void DoExit() override;
};

// An amount edit: takes digits, the decimal comma, a minus sign and Backspace; shows the
// value with DisplayFormat once left.
class TCurrencyEdit : public TCustomEdit {
public:
  explicit TCurrencyEdit(TComponent* owner);

  // The typed value; grouping dots are ignored. EConvertError when the text is no number.
  double Value() const;
  void SetValue(double value);
  const std::string& DisplayFormat() const { return displayFormat_; }
  void SetDisplayFormat(std::string format);
  int DecimalPlaces() const { return decimalPlaces_; }
  void SetDecimalPlaces(int places) { decimalPlaces_ = places; }

  void DefaultKeyPress(char32_t& key) override;
  void DoExit() override;

private:
  std::string displayFormat_ = ",0.00";
  int decimalPlaces_ = 2;
};

class TCalcEdit : public TCurrencyEdit {
public:
  using TCurrencyEdit::TCurrencyEdit;
};
