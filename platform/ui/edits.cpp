#include "platform/ui/edits.h"

#include "platform/base/utf8.h"

#include "platform/base/text.h"

#include <algorithm>
#include <cstdlib>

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

namespace {

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

}  // namespace

void TCustomEdit::SetSel(int start, int length) {
  const int size = Length(Text());
  start = std::clamp(start, 0, size);
  length = std::clamp(length, 0, size - start);
  anchor_ = start;
  if (start == selStart_ && length == selLength_) return;
  selStart_ = start;
  selLength_ = length;
  Changed("Selection");
}

std::string TCustomEdit::SelText() const {
  const std::u32string text = DecodeUtf8(Text());
  return EncodeUtf8(std::u32string_view(text).substr(selStart_, selLength_));
}

void TCustomEdit::SelectAll() { SetSel(0, Length(Text())); }

bool TCustomEdit::AllSelected() const { return selStart_ == 0 && selLength_ == Length(Text()); }

void TCustomEdit::Deselect() { SetSel(Length(Text()), 0); }

void TCustomEdit::TextChanged() {
  if (!editing_) {
    selStart_ = Length(Text());
    selLength_ = 0;
    anchor_ = selStart_;
  }
  Change();
}

void TCustomEdit::ReplaceSelection(std::u32string_view inserted) {
  std::u32string text = DecodeUtf8(Text());
  text.replace(selStart_, selLength_, inserted);
  const int caret = selStart_ + static_cast<int>(inserted.size());
  editing_ = true;
  try {
    EditText(EncodeUtf8(text));
  } catch (...) {
    editing_ = false;
    throw;
  }
  editing_ = false;
  selLength_ = 0;
  SetSel(caret, 0);
  Changed("Selection");
}

bool TCustomEdit::MoveCaret(Word key, TShiftState shift) {
  if (key != VK_LEFT && key != VK_RIGHT && key != VK_HOME && key != VK_END) return false;
  if (!(shift.Empty() || shift == TShiftState{ssShift})) return false;
  const int size = Length(Text());
  const int anchor = anchor_;  // the end of the selection that stays; the caret is the other
  int caret = anchor == selStart_ ? selStart_ + selLength_ : selStart_;
  if (shift.Empty() && selLength_ > 0 && (key == VK_LEFT || key == VK_RIGHT)) {
    SetSel(key == VK_LEFT ? selStart_ : selStart_ + selLength_, 0);  // the selection collapses
    return true;
  }
  switch (key) {
    case VK_LEFT: caret = std::max(0, caret - 1); break;
    case VK_RIGHT: caret = std::min(size, caret + 1); break;
    case VK_HOME: caret = 0; break;
    default: caret = size; break;
  }
  if (shift.Empty()) {
    SetSel(caret, 0);
    return true;
  }
  SetSel(std::min(anchor, caret), std::abs(caret - anchor));
  anchor_ = anchor;
  return true;
}

void TCustomEdit::DefaultKeyDown(Word& key, TShiftState shift) {
  if (key == 'A' && shift == TShiftState{ssCtrl}) {
    SelectAll();
    key = 0;
    return;
  }
  if (key == VK_F3 && shift.Empty() && searchButton_) {
    if (searchButton_->Showing() && searchButton_->EnabledInForm()) searchButton_->Click();
    key = 0;
    return;
  }
  if (MoveCaret(key, shift)) {
    key = 0;
    return;
  }
  if (key == VK_DELETE && shift.Empty()) {
    if (!CanModify()) return;
    if (selLength_ == 0 && selStart_ >= Length(Text())) return;
    if (selLength_ == 0) selLength_ = 1;
    ReplaceSelection({});
    key = 0;
  }
}

void TCustomEdit::DefaultKeyPress(char32_t& key) {
  if (key == 0 || (key < U' ' && key != U'\b')) return;
  if (!CanModify()) {
    key = 0;
    return;
  }
  if (key == U'\b') {
    if (selLength_ == 0) {
      if (selStart_ == 0) return;
      --selStart_;
      selLength_ = 1;
    }
    ReplaceSelection({});
    return;
  }
  if (maxLength_ > 0 && Length(Text()) - selLength_ >= maxLength_) return;
  if (charCase_ == ecUpperCase) {
    std::string letra;
    AppendUtf8(letra, key);
    const std::u32string maiuscula = DecodeUtf8(UpperCase(letra));
    if (maiuscula.size() == 1) key = maiuscula[0];
  }
  ReplaceSelection(std::u32string_view(&key, 1));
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

void TMemo::SetLineLooks(std::vector<TMemoLineLook> looks) {
  if (looks == lineLooks_) return;
  lineLooks_ = std::move(looks);
  Changed("LineLooks");
}

void TMemo::AddLine(const std::string& text, TMemoLineLook look) {
  // The lines before it keep their looks; any without one so far is drawn as the memo is.
  const int antes = Lines().Count();
  Lines().Add(text);
  std::vector<TMemoLineLook> looks = lineLooks_;
  looks.resize(static_cast<std::size_t>(antes));
  looks.resize(static_cast<std::size_t>(Lines().Count()), look);
  SetLineLooks(std::move(looks));
}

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
  if (MaxLength() > 0 && Length(Text()) - SelLength() + 2 > MaxLength()) return;
  ReplaceSelection(U"\r\n");
}
