#pragma once
// Popup menus and their items. A shortcut ("Ctrl+S", "Ins", "Esc") reaches the items of
// the popup menus of the focused control and its parents, the form included; an item
// clicks only while it is enabled, visible or not.
#include "platform/ui/component.h"
#include "platform/ui/events.h"

#include <string>
#include <vector>

class TMenuItem : public TComponent {
public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  // A caption of "-" makes a separator line.
  bool IsLine() const { return caption_ == "-"; }
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  TNotifyEvent OnClick;
  // Runs OnClick when the item is enabled.
  virtual void Click();

  TMenuItem* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(index); }
  int IndexOf(const TMenuItem* item) const;
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  // The item with that shortcut here or below; nullptr when none.
  TMenuItem* FindShortCut(TShortCut shortCut) const;

private:
  std::string caption_;
  TShortCut shortCut_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

class TPopupMenu : public TComponent {
public:
  explicit TPopupMenu(TComponent* owner);

  // The top level items.
  TMenuItem* Items() const { return items_; }
  bool AutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool autoPopup) { autoPopup_ = autoPopup; }
  TNotifyEvent OnPopup;

  // Clicks the enabled item with this shortcut; false when none takes it.
  bool IsShortCut(TShortCut shortCut);

private:
  TMenuItem* items_;
  bool autoPopup_ = true;
};
