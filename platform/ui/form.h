#pragma once
// Forms: the windows of the screens, with their life cycle (OnCreate, OnShow, OnClose,
// OnDestroy), modal use through the driver, and the focus manager that runs the enter and
// exit events of the controls.
//
// A screen derives from TForm (or a framework base), creates its components in its
// constructor with their names, binds its handlers, and is created through MakeComponent,
// NewComponent or Application->CreateForm so that OnCreate runs once it is whole.
#include "platform/ui/control.h"
#include "platform/ui/modal_result.h"

#include <functional>

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TForm : public TWinControl {
public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnDestroy;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  // With key preview the form's OnKeyDown and OnKeyPress see every key before the
  // focused control does.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position);
  // How the window opens: at its size, minimised or filling the screen.
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);

  // Setting it while the form is modal ends the modal loop (subject to OnCloseQuery and
  // OnClose); a form shown modeless just keeps the value.
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  bool Modal() const { return modal_; }

  // Shows the form and runs the driver's loop until it closes; returns the modal result.
  int ShowModal();
  // Modal: ends with mrCancel. Modeless: OnCloseQuery, then OnClose with caHide, then
  // hides (caHide), frees once messages are processed (caFree) or stays (caNone).
  void Close();
  bool CloseQuery();
  // Frees the form when the application next processes its messages, so a handler of the
  // form may release it. Not for a form that a ComponentPtr holds.
  void Release();
  // Posts a close command: the form closes when messages are processed (a form that
  // refuses to open posts it from its OnShow and so closes at once).
  void PostClose();

  TWinControl* ActiveControl() const { return activeControl_; }
  // On a shown form this moves the focus, running exits and enters; nullptr clears the
  // focus, running the exits. A handler that raises (an EAbort in OnExit) keeps the focus
  // where it was and the exception goes on to the caller. On a hidden form it only
  // records the control focused when the form is shown.
  void SetActiveControl(TWinControl* control);
  // The next control in tab order after `current` (wrapping), able to take the focus.
  TWinControl* FindNextControl(TWinControl* current, bool forward = true, bool checkTabStop = true) const;
  void SelectNext(TWinControl* current, bool forward = true, bool checkTabStop = true);
  // The common Enter handling of the screens' key-preview handlers: Enter moves to the
  // next control; in a grid to its next column (wrapping to the first); a memo keeps it
  // as a line break. Returns true and clears `key` when it moved.
  bool EnterToNextControl(char32_t& key);

  // Keyboard input as the message loop delivers it to the focused control: menu
  // shortcuts first, then Tab and dialog keys, then OnKeyDown (the form's first with key
  // preview) and the control's own handling; KeyPress likewise for typed characters.
  // Returns false when a shortcut or dialog key consumed the key, so no character follows.
  bool KeyDown(Word& key, TShiftState shift);
  void KeyPress(char32_t& key);

  // Called by the controls and the focus chain.
  void FocusControl(TWinControl* control);
  void DefocusControl(TWinControl* control);

  void AfterConstruction() override;
  void SetVisible(bool visible) override;

protected:
  void BeforeDestruction() override;
  virtual void DoClose(TCloseAction& action);

private:
  void ShowForm();
  void HideForm();
  void CloseModal();
  void EnterActiveControl();
  void RequireConstructed() const;

  bool keyPreview_ = false;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  TWinControl* activeControl_ = nullptr;
  bool entered_ = false;          // the enter events of the active control have run
  bool changingFocus_ = false;    // exits are running
  bool focusRedirected_ = false;  // an exit handler asked for another control meanwhile
  TWinControl* redirectTo_ = nullptr;
};
