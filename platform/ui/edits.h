#pragma once
// Text edits: single-line edits, mask edits and memos. Typing goes through the key
// handlers and then the edit's own handling: a printable character replaces the selection
// or is appended, Backspace removes the last character, a read-only edit takes nothing.
// A code field names its search button; F3 clicks it when it is enabled.
#include "platform/ui/control.h"

#include "platform/base/string_list.h"

#include <string>

class TCustomEdit : public TWinControl {
public:
  explicit TCustomEdit(TComponent* owner);

  bool ReadOnly() const { return readOnly_; }
  virtual void SetReadOnly(bool readOnly);
  // In characters; 0 = no limit.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int maxLength);
  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char passwordChar);

  // The button that F3 clicks while this edit has the focus (the lookup of a code field).
  TControl* SearchButton() const { return searchButton_; }
  void SetSearchButton(TControl* button);

  TNotifyEvent OnChange;

  // Typing replaces all the text until the caret moves.
  void SelectAll() { allSelected_ = true; }
  bool AllSelected() const { return allSelected_; }
  void Deselect() { allSelected_ = false; }

  void DefaultKeyDown(Word& key, TShiftState shift) override;
  void DefaultKeyPress(char32_t& key) override;

protected:
  void TextChanged() override { Change(); }
  virtual void Change();
  // Whether a keystroke may change the text now (a data-aware edit asks its dataset).
  virtual bool CanModify() { return !readOnly_; }
  // The text that a keystroke leaves, to be stored.
  virtual void EditText(std::string text) { SetText(std::move(text)); }
  void Notification(TComponent* component) override;

private:
  bool readOnly_ = false;
  int maxLength_ = 0;
  char passwordChar_ = 0;
  bool allSelected_ = false;
  TControl* searchButton_ = nullptr;
};

class TEdit : public TCustomEdit {
public:
  using TCustomEdit::TCustomEdit;
};

// The mask ("!99/99/9999;1;_") is kept for the renderer; the text is stored as typed.
class TMaskEdit : public TCustomEdit {
public:
  using TCustomEdit::TCustomEdit;
  const std::string& EditMask() const { return editMask_; }
  void SetEditMask(std::string mask);

private:
  std::string editMask_;
};

class TMemo;

// The lines of a memo, read and written through the memo's text (lines end in "\r\n").
class TMemoLines {
public:
  explicit TMemoLines(TMemo& memo) : memo_(memo) {}
  int Count() const;
  std::string operator[](int index) const;
  void Add(std::string_view line);
  void Clear();
  TStringList Lines() const;
  void Assign(const TStringList& lines);

private:
  TMemo& memo_;
};

class TMemo : public TCustomEdit {
public:
  explicit TMemo(TComponent* owner);

  TMemoLines Lines() { return TMemoLines(*this); }
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool want) { wantReturns_ = want; }
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool want) { wantTabs_ = want; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap);

  bool WantsReturns() const override { return wantReturns_; }
  bool WantsTabs() const override { return wantTabs_; }
  void DefaultKeyPress(char32_t& key) override;

private:
  bool wantReturns_ = true;
  bool wantTabs_ = false;
  bool wordWrap_ = true;
};
