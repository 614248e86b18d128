#pragma once
// Text edits: single-line edits, mask edits and memos. Typing goes through the key
// handlers and then the edit's own handling: a printable character replaces the selection
// or goes in at the caret, Backspace and Delete remove the selection or the character
// before or after the caret, Left, Right, Home and End move the caret (with Shift they
// extend the selection), a read-only edit takes nothing but caret moves.
// A code field names its search button; F3 clicks it when it is enabled.
#include "platform/ui/control.h"

#include "platform/base/string_list.h"
#include "platform/ui/graphics.h"
#include "platform/ui/keys.h"

#include <string>
#include <string_view>
#include <vector>

// Letters typed into an edit of ecUpperCase go in as capitals.
enum TEditCharCase { ecNormal, ecUpperCase };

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
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase charCase) { charCase_ = charCase; }

  // The button that F3 clicks while this edit has the focus (the lookup of a code field).
  TControl* SearchButton() const { return searchButton_; }
  void SetSearchButton(TControl* button);

  TNotifyEvent OnChange;

  // The caret and the selection, in characters: the selection runs from SelStart for
  // SelLength characters (0 = none, the caret at SelStart). Changing the text from code
  // leaves the caret at its end.
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSel(int start, int length);
  std::string SelText() const;
  // Typing replaces all the text until the caret moves.
  void SelectAll();
  bool AllSelected() const;
  // No selection, the caret at the end.
  void Deselect();

  void DefaultKeyDown(Word& key, TShiftState shift) override;
  void DefaultKeyPress(char32_t& key) override;

protected:
  void TextChanged() override;
  virtual void Change();
  // Whether a keystroke may change the text now (a data-aware edit asks its dataset).
  virtual bool CanModify() { return !readOnly_; }
  // The text that a keystroke leaves, to be stored.
  virtual void EditText(std::string text) { SetText(std::move(text)); }
  void Notification(TComponent* component) override;

  // Replaces the selection with `inserted` (Backspace and Delete pass nothing) and puts the
  // caret after it.
  void ReplaceSelection(std::u32string_view inserted);

private:
  bool MoveCaret(Word key, TShiftState shift);

  bool readOnly_ = false;
  int maxLength_ = 0;
  char passwordChar_ = 0;
  TEditCharCase charCase_ = ecNormal;
  int selStart_ = 0;
  int selLength_ = 0;
  int anchor_ = 0;        // where a Shift selection started
  bool editing_ = false;  // the text changes by a keystroke: the caret is placed by it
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

// How one line of a memo is drawn (a progress log's red and green lines).
struct TMemoLineLook {
  TColor Color = clDefault;  // the memo's own
  bool Bold = false;
  bool operator==(const TMemoLineLook&) const = default;
};

class TMemo : public TCustomEdit {
public:
  explicit TMemo(TComponent* owner);

  // The looks of the lines from the first on; a line without one is drawn as the memo is.
  const std::vector<TMemoLineLook>& LineLooks() const { return lineLooks_; }
  void SetLineLooks(std::vector<TMemoLineLook> looks);
  // Adds a text at the end drawn with `look` on each of its lines (a log's coloured entry).
  void AddLine(const std::string& text, TMemoLineLook look);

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
  std::vector<TMemoLineLook> lineLooks_;
};
