#include "platform/ui/edits.h"

#include "platform/base/utf8.h"

#include "platform/base/text.h"

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetColor(clWindow);
}

void TCustomEdit::SetReadOnly(bool readOnly) {
  if (readOnly == readOnly_) return;
  readOnly_ = readOnly;
  Changed("ReadOnly");
}

void TCustomEdit::SetMaxLength(int maxLength) {
  if (maxLength == maxLength_) return;
  maxLength_ = maxLength;
  Changed("MaxLength");
}

void TCustomEdit::SetPasswordChar(char passwordChar) {
  if (passwordChar == passwordChar_) return;
  passwordChar_ = passwordChar;
  Changed("PasswordChar");
}

void TCustomEdit::SetSearchButton(TControl* button) {
  if (button == searchButton_) return;
  if (searchButton_) RemoveFreeNotification(searchButton_);
  searchButton_ = button;
  if (searchButton_) FreeNotification(searchButton_);
}

void TCustomEdit::Notification(TComponent* component) {
  TWinControl::Notification(component);
  if (component == searchButton_) searchButton_ = nullptr;
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::DefaultKeyDown(Word& key, TShiftState shift) {
  if (key == VK_F3 && shift.Empty() && searchButton_) {
    if (searchButton_->Showing() && searchButton_->EnabledInForm()) searchButton_->Click();
    key = 0;
    return;
  }
  if (key == VK_DELETE && shift.Empty() && allSelected_) {
    if (!CanModify()) return;
    allSelected_ = false;
    EditText(std::string());
    key = 0;
  }
}

void TCustomEdit::DefaultKeyPress(char32_t& key) {
  if (key == 0 || (key < U' ' && key != U'\b')) return;
  if (!CanModify()) {
    key = 0;
    return;
  }
  std::string text = allSelected_ ? std::string() : Text();
  if (key == U'\b') {
    if (!allSelected_) RemoveLastUtf8(text);
  } else {
    if (maxLength_ > 0 && Length(text) >= maxLength_) return;
    AppendUtf8(text, key);
  }
  allSelected_ = false;
  EditText(std::move(text));
}

void TMaskEdit::SetEditMask(std::string mask) {
  if (mask == editMask_) return;
  editMask_ = std::move(mask);
  Changed("EditMask");
}

namespace {

constexpr std::string_view kLineBreak = "\r\n";

TStringList SplitLines(const std::string& text) {
  TStringList lines;
  if (!text.empty()) lines.SetText(text);
  return lines;
}

std::string JoinLines(const TStringList& lines) {
  std::string text;
  for (int i = 0; i < lines.Count(); ++i) {
    if (i > 0) text += kLineBreak;
    text += lines[i];
  }
  return text;
}

}  // namespace

int TMemoLines::Count() const { return SplitLines(memo_.Text()).Count(); }

std::string TMemoLines::operator[](int index) const { return SplitLines(memo_.Text())[index]; }

void TMemoLines::Add(std::string_view line) {
  TStringList lines = SplitLines(memo_.Text());
  lines.Add(std::string(line));
  Assign(lines);
}

void TMemoLines::Clear() { memo_.SetText(std::string()); }

TStringList TMemoLines::Lines() const { return SplitLines(memo_.Text()); }

void TMemoLines::Assign(const TStringList& lines) { memo_.SetText(JoinLines(lines)); }

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner) {}

void TMemo::SetWordWrap(bool wrap) {
  if (wrap == wordWrap_) return;
  wordWrap_ = wrap;
  Changed("WordWrap");
}

void TMemo::DefaultKeyPress(char32_t& key) {
  if (key != U'\r' || !wantReturns_) {
    TCustomEdit::DefaultKeyPress(key);
    return;
  }
  if (!CanModify()) {
    key = 0;
    return;
  }
  std::string text = AllSelected() ? std::string() : Text();
  text += kLineBreak;
  if (MaxLength() > 0 && Length(text) > MaxLength()) return;
  Deselect();
  EditText(std::move(text));
}
