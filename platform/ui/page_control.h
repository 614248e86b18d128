#pragma once
// Page controls and their tab sheets. Only the active page is visible, so the controls
// of the other pages cannot take the focus. A tab clicked by the user runs OnChanging
// (which may refuse) and OnChange; setting ActivePage from code runs neither. A page
// whose tab is hidden cannot be chosen by the user.
#include "platform/ui/control.h"

#include <functional>
#include <vector>

class TTabSheet;

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TPageControl : public TWinControl {
public:
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const { return pages_.at(index); }
  TTabSheet* ActivePage() const { return activePage_; }
  // The focus held inside the page left moves to the page control first; when its exit
  // handler refuses (EAbort), the page stays and the exception goes on.
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  // The next page after `current` (wrapping), with a visible tab when asked.
  TTabSheet* FindNextPage(TTabSheet* current, bool forward = true, bool tabVisibleOnly = true) const;

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

  // The user clicks the tab of `page`. False when OnChanging or an exit refused it.
  bool SelectTab(TTabSheet* page);

private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);

  std::vector<TTabSheet*> pages_;
  TTabSheet* activePage_ = nullptr;
};

class TTabSheet : public TWinControl {
public:
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;

  TPageControl* PageControl() const { return pageControl_; }
  // Also makes the page control the sheet's parent.
  void SetPageControl(TPageControl* pageControl);
  int PageIndex() const;
  bool TabVisible() const { return tabVisible_; }
  // Hiding the tab of the active page moves on to the next page with a visible tab.
  void SetTabVisible(bool visible);

  // Runs whenever the sheet becomes the active page, from code or by the user.
  TNotifyEvent OnShow;

private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
  bool tabVisible_ = true;
};
