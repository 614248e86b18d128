#include "platform/ui/form.h"

#include "platform/ui/application.h"
#include "platform/ui/menus.h"
#include "platform/ui/page_control.h"

#include <algorithm>

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  SetVisibleValue(false);
  Screen->AddForm(this);
}

TForm::~TForm() {
  Application->CancelPosted(this);
  Screen->RemoveForm(this);
}

void TForm::AfterConstruction() {
  TWinControl::AfterConstruction();
  // An error in OnCreate is shown and the form is still created.
  Application->Deliver(this, [this] {
    if (OnCreate) OnCreate(this);
  });
}

void TForm::BeforeDestruction() {
  if (IsDestroying()) return;
  if (Visible() && Application->HasDriver()) Application->Driver().FormHidden(*this);
  Application->Deliver(this, [this] {
    if (OnDestroy) OnDestroy(this);
  });
  TWinControl::BeforeDestruction();
}

void TForm::RequireConstructed() const {
  if (!IsConstructed())
    throw EInvalidOperation("O formulário " + Name() + " não foi criado por MakeComponent, NewComponent ou CreateForm");
}

void TForm::SetPosition(TPosition position) {
  if (position == position_) return;
  position_ = position;
  Changed("Position");
}

void TForm::SetWindowState(TWindowState state) {
  if (state == windowState_) return;
  windowState_ = state;
  Changed("WindowState");
}

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  if (visible) {
    ShowForm();
    if (!modal_) Application->Driver().FormShown(*this);
  } else {
    HideForm();
  }
}

void TForm::ShowForm() {
  RequireConstructed();
  SetVisibleValue(true);
  if (OnShow) OnShow(this);
  if (Visible()) EnterActiveControl();
}

void TForm::HideForm() {
  if (!Visible()) return;
  SetVisibleValue(false);
  entered_ = false;
  if (OnHide) OnHide(this);
  if (!modal_ && Application->HasDriver()) Application->Driver().FormHidden(*this);
}

void TForm::EnterActiveControl() {
  if (entered_) return;
  if (!activeControl_ || !activeControl_->CanFocus()) activeControl_ = FindNextControl(nullptr);
  entered_ = true;
  if (!activeControl_) return;
  Changed("ActiveControl");
  std::vector<TWinControl*> chain;
  for (TWinControl* control = activeControl_; control && control != this; control = control->Parent())
    chain.push_back(control);
  Application->Deliver(activeControl_, [&] {
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->DoEnter();
  });
}

int TForm::ShowModal() {
  RequireConstructed();
  if (Visible() || modal_) throw EInvalidOperation("Não é possível tornar modal uma janela visível");
  TUiDriver& driver = Application->Driver();
  modal_ = true;
  modalResult_ = mrNone;
  struct ModalScope {
    TForm& form;
    bool started = false;
    ~ModalScope() {
      form.HideForm();
      form.modal_ = false;
      if (started && Application->HasDriver()) Application->Driver().ModalEnded(form);
    }
  } scope{*this};
  ShowForm();
  driver.ModalStarted(*this);
  scope.started = true;
  for (;;) {
    Application->ProcessMessages();
    if (modalResult_ != mrNone) {
      CloseModal();
      if (modalResult_ != mrNone) break;
      continue;
    }
    driver.WaitForInput(*this);
  }
  return modalResult_;
}

void TForm::CloseModal() {
  try {
    TCloseAction action = caNone;
    if (CloseQuery()) {
      action = caHide;
      DoClose(action);
    }
    if (action == caNone)
      modalResult_ = mrNone;
    else if (action == caFree)
      Release();
  } catch (...) {
    modalResult_ = mrNone;
    Application->HandleException(this);
  }
}

void TForm::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  HideForm();
  if (action == caFree) Release();
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

void TForm::Release() { Application->PostFree(this); }

void TForm::PostClose() {
  Application->Post(this, [this] { Close(); });
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control == activeControl_) return;
  if (control && control->ParentForm() != this)
    throw EInvalidOperation("O controle " + control->Name() + " não está no formulário " + Name());
  if (!Visible()) {
    activeControl_ = control;
    entered_ = false;
    Changed("ActiveControl");
    return;
  }
  if (control && !control->CanFocus())
    throw EInvalidOperation("Não é possível focar um controle desabilitado ou invisível");
  FocusControl(control);
}

void TForm::FocusControl(TWinControl* control) {
  if (!Visible()) {
    SetActiveControl(control);
    return;
  }
  if (changingFocus_) {
    // An exit handler moves the focus itself: back to the control it leaves (which keeps
    // it) or on to another one once the exits are done.
    focusRedirected_ = true;
    redirectTo_ = control;
    return;
  }
  if (control == activeControl_ && entered_) return;

  TWinControl* old = entered_ ? activeControl_ : nullptr;
  // The exits run from the control left up to the container it shares with the new one.
  std::vector<TWinControl*> exits;
  for (TWinControl* c = old; c && c != this && !(control && c->ContainsControl(control)); c = c->Parent())
    exits.push_back(c);
  changingFocus_ = true;
  focusRedirected_ = false;
  try {
    for (TWinControl* c : exits) c->DoExit();
  } catch (...) {
    changingFocus_ = false;
    throw;
  }
  changingFocus_ = false;
  if (focusRedirected_) {
    focusRedirected_ = false;
    if (redirectTo_ == old) return;
    if (redirectTo_ != control && (!redirectTo_ || redirectTo_->CanFocus())) control = redirectTo_;
  }

  activeControl_ = control;
  entered_ = true;
  Changed("ActiveControl");
  if (!control) return;
  // The enters run from below the shared container down to the new control.
  std::vector<TWinControl*> enters;
  for (TWinControl* c = control; c && c != this && !(old && c->ContainsControl(old)); c = c->Parent())
    enters.push_back(c);
  for (auto it = enters.rbegin(); it != enters.rend(); ++it) (*it)->DoEnter();
}

void TForm::DefocusControl(TWinControl* control) {
  if (activeControl_ && control->ContainsControl(activeControl_)) {
    activeControl_ = nullptr;
    entered_ = false;
  }
  if (redirectTo_ && control->ContainsControl(redirectTo_)) redirectTo_ = nullptr;
}

namespace {

void CollectTabOrder(const TWinControl& parent, std::vector<TWinControl*>& list) {
  for (TWinControl* child : parent.TabList()) {
    list.push_back(child);
    CollectTabOrder(*child, list);
  }
}

}  // namespace

TWinControl* TForm::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const {
  std::vector<TWinControl*> list;
  CollectTabOrder(*this, list);
  if (list.empty()) return nullptr;
  auto count = static_cast<int>(list.size());
  int start = -1;
  if (current) {
    auto found = std::find(list.begin(), list.end(), current);
    if (found != list.end()) start = static_cast<int>(found - list.begin());
  }
  if (start < 0 && !forward) start = count;
  for (int step = 1; step <= count; ++step) {
    int index = ((start + (forward ? step : -step)) % count + count) % count;
    TWinControl* candidate = list[index];
    if (candidate != current && candidate->CanFocus() && (candidate->TabStop() || !checkTabStop)) return candidate;
  }
  return nullptr;
}

void TForm::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
  if (TWinControl* next = FindNextControl(current, forward, checkTabStop)) FocusControl(next);
}

bool TForm::EnterToNextControl(char32_t& key) {
  if (key != U'\r') return false;
  TWinControl* control = activeControl_;
  if (control && control->WantsReturns()) return false;
  key = 0;
  if (!control || !control->NextColumn()) SelectNext(control);
  return true;
}

namespace {

// The pages a tab-changing key turns: those holding `control` (the nearest), else the form's
// first ones on screen.
TPageControl* FirstPages(TWinControl& parent) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    auto* child = dynamic_cast<TWinControl*>(parent.Controls(i));
    if (!child || !child->Showing()) continue;
    if (auto* pages = dynamic_cast<TPageControl*>(child)) return pages;
    if (TPageControl* inner = FirstPages(*child)) return inner;
  }
  return nullptr;
}

TPageControl* PagesOf(TForm& form, TWinControl* control) {
  for (TWinControl* c = control; c && c != &form; c = c->Parent()) {
    if (auto* pages = dynamic_cast<TPageControl*>(c)) return pages;
    if (auto* sheet = dynamic_cast<TTabSheet*>(c); sheet && sheet->PageControl()) return sheet->PageControl();
  }
  return FirstPages(form);
}

}  // namespace

bool TForm::KeyDown(Word& key, TShiftState shift) {
  TWinControl* target = activeControl_ ? activeControl_ : this;
  if (target != this && target->WantsKeyFirst(key, shift)) {
    target->DefaultKeyDown(key, shift);
    return key != 0;
  }
  TShortCut shortCut = ShortCut(key, shift);
  for (TControl* control = target; control; control = control->Parent())
    if (control->PopupMenu() && control->PopupMenu()->IsShortCut(shortCut)) {
      key = 0;
      return false;
    }
  // Ctrl+Tab and Ctrl+PageDown go to the next tab, with Shift or PageUp to the one before,
  // as the tab's click does.
  const bool nextTab = shift == TShiftState{ssCtrl} && (key == VK_TAB || key == VK_NEXT);
  const bool priorTab =
      (shift == TShiftState{ssCtrl, ssShift} && key == VK_TAB) || (shift == TShiftState{ssCtrl} && key == VK_PRIOR);
  if (nextTab || priorTab) {
    if (TPageControl* pages = PagesOf(*this, target == this ? nullptr : target)) {
      key = 0;
      TTabSheet* page = pages->FindNextPage(pages->ActivePage(), nextTab);
      if (page && page != pages->ActivePage()) pages->SelectTab(page);
      return false;
    }
  }
  if (key == VK_TAB && !shift.Contains(ssCtrl) && !target->WantsTabs()) {
    SelectNext(target == this ? nullptr : target, !shift.Contains(ssShift));
    key = 0;
    return false;
  }
  if (target->DialogKey(key, shift)) {
    key = 0;
    return false;
  }
  if (keyPreview_ && target != this && OnKeyDown) {
    OnKeyDown(this, key, shift);
    if (key == 0) return true;
  }
  if (target->OnKeyDown) target->OnKeyDown(target, key, shift);
  if (key != 0) target->DefaultKeyDown(key, shift);
  return true;
}

void TForm::KeyPress(char32_t& key) {
  TWinControl* target = activeControl_ ? activeControl_ : this;
  if (keyPreview_ && target != this && OnKeyPress) {
    OnKeyPress(this, key);
    if (key == 0) return;
  }
  if (target->OnKeyPress) target->OnKeyPress(target, key);
  if (key != 0) target->DefaultKeyPress(key);
}
