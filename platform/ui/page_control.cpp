/*
 * Keeps an ordered list of tab sheets and shows one at a time. A sheet joins or leaves through its
 * own SetPageControl, which calls RemovePage on the old control and InsertPage on the new one.
 * Page changes go through SetActivePage, and SelectTab wraps that with the events of a user's
 * click.
 */
#include "platform/ui/page_control.h"

#include "platform/ui/form.h"

#include <algorithm>

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

TPageControl::~TPageControl() {
  // A sheet that outlives the control must not call RemovePage on it from its own destructor.
  for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
}

void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  // A sheet enters hidden, and SetActivePage makes it visible when its turn comes.
  page->SetVisibleValue(false);
  if (!activePage_ && page->TabVisible()) SetActivePage(page);
  Changed("Pages");
}

void TPageControl::RemovePage(TTabSheet* page) {
  if (page == activePage_) {
    // The search needs the page still in the list as its starting point. It returns the page
    // itself when no other has a visible tab, hence the comparison below.
    TTabSheet* next = FindNextPage(page);
    activePage_ = nullptr;
    // A form going away shows no other page: that page's handlers would read what is already freed.
    const TForm* form = ParentForm();
    if (next != page && !IsDestroying() && !(form && form->IsDestroying())) SetActivePage(next);
  }
  std::erase(pages_, page);
  Changed("Pages");
}

int TPageControl::ActivePageIndex() const {
  auto found = std::find(pages_.begin(), pages_.end(), activePage_);
  return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

void TPageControl::SetActivePageIndex(int index) {
  SetActivePage(index >= 0 && index < PageCount() ? pages_[index] : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->pageControl_ != this) return;
  if (page == activePage_) return;
  TForm* form = ParentForm();
  if (activePage_ && form && form->ActiveControl() && activePage_->ContainsControl(form->ActiveControl())) {
    form->FocusControl(CanFocus() ? this : nullptr);
    // If the focus is still inside the old page, the switch is dropped before any state changes;
    // SelectTab notices this by comparing activePage_ afterwards.
    if (form->ActiveControl() && activePage_->ContainsControl(form->ActiveControl())) return;
  }
  TTabSheet* old = activePage_;
  activePage_ = page;
  if (page) page->SetVisibleValue(true);
  if (old) old->SetVisibleValue(false);
  Changed("ActivePage");
  if (page && page->OnShow) page->OnShow(page);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool forward, bool tabVisibleOnly) const {
  if (pages_.empty()) return nullptr;
  auto count = static_cast<int>(pages_.size());
  auto found = std::find(pages_.begin(), pages_.end(), current);
  // An unknown page starts just outside the list, so the first step lands on index 0 going forward
  // or on the last page going backward.
  int start = found == pages_.end() ? (forward ? -1 : count) : static_cast<int>(found - pages_.begin());
  for (int step = 1; step <= count; ++step) {
    // Adding count keeps the index from going negative: with three pages, one step back from 0 is
    // -1, then 2. The last step returns to `current`, which can therefore be the result.
    TTabSheet* page = pages_[((start + (forward ? step : -step)) % count + count) % count];
    if (!tabVisibleOnly || page->TabVisible()) return page;
  }
  return nullptr;
}

bool TPageControl::SelectTab(TTabSheet* page) {
  if (!page || page->pageControl_ != this || !page->TabVisible()) return false;
  if (page == activePage_) return true;
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  if (!allow) return false;
  SetActivePage(page);
  if (activePage_ != page) return false;
  if (OnChange) OnChange(this);
  return true;
}

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {}

TTabSheet::~TTabSheet() { SetPageControl(nullptr); }

void TTabSheet::SetPageControl(TPageControl* pageControl) {
  if (pageControl == pageControl_) return;
  if (pageControl_) pageControl_->RemovePage(this);
  // This must be set before InsertPage, since SetActivePage ignores a sheet that belongs to
  // another control.
  pageControl_ = pageControl;
  SetParent(pageControl);
  if (pageControl_) pageControl_->InsertPage(this);
}

int TTabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  const auto& pages = pageControl_->pages_;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetTabVisible(bool visible) {
  if (visible == tabVisible_) return;
  tabVisible_ = visible;
  Changed("TabVisible");
  if (!pageControl_) return;
  if (!visible && pageControl_->activePage_ == this) {
    TTabSheet* next = pageControl_->FindNextPage(this);
    pageControl_->SetActivePage(next != this ? next : nullptr);
  } else if (visible && !pageControl_->activePage_) {
    pageControl_->SetActivePage(this);
  }
}
