#include "platform/ui/value_edits.h"

#include "platform/base/format.h"
#include "platform/base/text.h"

TDateTime TDateEdit::Date() const {
  std::string text = Trim(Text());
  if (text.empty() || text == "/  /") return 0;
  return StrToDate(text);
}

void TDateEdit::SetDate(TDateTime date) { SetText(date == 0 ? std::string() : DateToStr(date)); }

void TDateEdit::DefaultKeyPress(char32_t& key) {
  if (key >= U' ' && key != U'/' && (key < U'0' || key > U'9')) {
    key = 0;
    return;
  }
  TCustomEdit::DefaultKeyPress(key);
}

TCurrencyEdit::TCurrencyEdit(TComponent* owner) : TCustomEdit(owner) { SetText(FormatFloat(displayFormat_, 0)); }

double TCurrencyEdit::Value() const {
  std::string text = StringReplace(Trim(Text()), ".", "");
  return text.empty() ? 0 : StrToFloat(text);
}

void TCurrencyEdit::SetValue(double value) { SetText(FormatFloat(displayFormat_, value)); }

void TCurrencyEdit::SetDisplayFormat(std::string format) {
  displayFormat_ = std::move(format);
  Changed("DisplayFormat");
}

void TCurrencyEdit::DefaultKeyPress(char32_t& key) {
  if (key >= U' ' && key != U',' && key != U'-' && (key < U'0' || key > U'9')) {
    key = 0;
    return;
  }
  TCustomEdit::DefaultKeyPress(key);
}

void TCurrencyEdit::DoExit() {
  double value = 0;
  if (TryStrToFloat(StringReplace(Trim(Text()), ".", ""), value) || Trim(Text()).empty()) SetValue(value);
  TCustomEdit::DoExit();
}
