/*
 * Date, time and amount edits that keep no value beside the text: the getters parse the text at
 * each call and the setters write it. DefaultKeyPress drops a character by setting key to 0, and
 * lets anything below a space, such as Backspace, through to TCustomEdit. The time and amount
 * edits rewrite their text when left, before the base exit runs.
 */
#include "platform/ui/value_edits.h"

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

TDateTime TDateEdit::Date() const {
  std::string text = Trim(Text());
  // A text holding only the mask's slashes counts as no date, like an empty one.
  if (text.empty() || text == "/  /") return 0;
  return StrToDate(text);
}

void TDateEdit::SetDate(TDateTime date) { SetText(date == 0 ? std::string() : DateToStr(date)); }

// The digits typed take the mask "99/99/9999": the slashes come by themselves after the day
// and the month, and nothing is typed past the year.
void TDateEdit::DefaultKeyPress(char32_t& key) {
  if (key >= U' ' && key != U'/' && (key < U'0' || key > U'9')) {
    key = 0;
    return;
  }
  const bool digit = key >= U'0' && key <= U'9';
  // With everything selected the key replaces the whole text, so the edit counts as empty and no
  // slash is due.
  const std::string before = AllSelected() ? std::string() : Text();
  const bool atEnd = AllSelected() || (SelLength() == 0 && SelStart() == Length(before));
  if (digit && atEnd) {
    if (before.size() >= 10) {
      key = 0;
      return;
    }
    // Typing 3 after "12" sends the slash through the base handler first and then the 3, giving
    // "12/3"; a slash typed by hand is not doubled.
    if ((before.size() == 2 || before.size() == 5) && before.back() != '/') {
      char32_t slash = U'/';
      TCustomEdit::DefaultKeyPress(slash);
    }
  }
  TCustomEdit::DefaultKeyPress(key);
}

TTimeEdit::TTimeEdit(TComponent* owner) : TCustomEdit(owner) { SetTime(0); }

TDateTime TTimeEdit::Time() const {
  const std::string text = Trim(Text());
  if (text.empty()) return 0;
  const TDateTime time = StrToTime(text);
  if (time < 0 || time >= 1) throw EConvertError("'" + text + "' não é uma hora válida");
  return time;
}

void TTimeEdit::SetTime(TDateTime time) { SetText(FormatDateTime("hh:nn", time)); }

void TTimeEdit::DefaultKeyPress(char32_t& key) {
  if (key >= U' ' && key != U':' && (key < U'0' || key > U'9')) {
    key = 0;
    return;
  }
  TCustomEdit::DefaultKeyPress(key);
}

// Left, the typed time shows as "hh:nn"; a text that is no time stays for the clerk to mend.
void TTimeEdit::DoExit() {
  TDateTime time = 0;
  try {
    time = Time();
  } catch (const EConvertError&) {
    TCustomEdit::DoExit();
    return;
  }
  SetTime(time);
  TCustomEdit::DoExit();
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
  // An empty text is written back as zero, while one that does not parse stays as typed.
  if (TryStrToFloat(StringReplace(Trim(Text()), ".", ""), value) || Trim(Text()).empty()) SetValue(value);
  TCustomEdit::DoExit();
}
